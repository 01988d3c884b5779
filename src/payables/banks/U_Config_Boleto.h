#pragma once
// One field row of a bar-code type: which column of the payment modality takes which digits of the
// bar code or of the typeable line. The field name must be a column of the modality table exactly as
// the server's dictionary holds it.

// platform
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// foundation
#include "foundation/C_DetailGrid2.h"

namespace kf::payables {

// The name bound as a parameter: a name that is no column, in another case or holding a quote fails,
// and so does any error of the test.
bool NomeCampoValido(const QString &NomeCampo);
// One more than the highest order among the type's rows of that TIPO; 1 when there is none.
int ProximaOrdemConfigBoleto(const QVariant &IdTipoCodBar, int Tipo);

class TF_Config_Boleto : public foundation::TF_DetailGrid2 {
public:
    // dsCampo: the type form's data source over the type's field rows.
    TF_Config_Boleto(ui::Component *owner, db::DataSource *dsCampo);
    const char *ClassName() const override { return "TF_Config_Boleto"; }

    db::DataSource *DS_ConfigBoleto;
    ui::TDBEdit *DBE_Ordem, *DBE_Campo, *DBE_Descricao, *DBE_Posicao, *DBE_Tamanho;
    ui::TSpeedButton *B_PesquisaCampo;
    ui::TcxDBRadioGroup *DBRG_Tipo;

    void DBE_CampoExit(ui::TObject *Sender);
    void DBE_CampoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void B_PesquisaCampoClick(ui::TObject *Sender);

private:
    void createControls();
};

} // namespace kf::payables

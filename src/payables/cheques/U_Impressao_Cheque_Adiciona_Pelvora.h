#pragma once
// Adds cheques of the chosen account to the cheque print's queue: the unprinted ones, or the ones
// printed within a period (to print them again).

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_Form.h"

namespace kf::payables {

class TF_Impressao_Cheque_Adiciona_Pelvora : public foundation::TF_Single_Form {
public:
    explicit TF_Impressao_Cheque_Adiciona_Pelvora(ui::Component *owner);
    const char *ClassName() const override { return "TF_Impressao_Cheque_Adiciona_Pelvora"; }

    ui::TSpeedButton *B_OK, *B_Cancela;
    ui::TPanel *Panel_Consulta;
    ui::TRadioGroup *RG_Cheques;
    ui::TLabel *Label_Periodo;
    ui::TDateEdit *DE_Inicial, *DE_Final;
    ui::TSpeedButton *B_Consulta;
    ui::TDBGrid *DBGrid1;
    db::Query *Q_Nao_Impresso, *Q_Impresso;
    db::DataSource *DS_Consulta;

    void RG_ChequesClick(ui::TObject *Sender);
    void B_ConsultaClick(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender);
    void B_CancelaClick(ui::TObject *Sender);
    void DBGrid1DblClick(ui::TObject *Sender);

private:
    void createControls();
    void reabre(db::Query &q);
    void habilitaOK();
};

} // namespace kf::payables

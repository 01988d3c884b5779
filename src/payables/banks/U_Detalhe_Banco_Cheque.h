#pragma once
// The cheque layout dialogs: one small form per item of the cheque mock-up, with the item's line and
// column bound to the bank row being edited, and for two items one more control. The seven dialogs
// differ only in the values of one table row each.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// foundation
#include "foundation/C_Form.h"

namespace kf::payables {

enum class ExtraCheque { Nenhum, Descricao, Caracteres };

struct DialogoCheque {
    const char *caption;
    const char *linha;  // column of "Linha"
    const char *coluna; // column of "Coluna"
    ExtraCheque extra;
    bool focaLinha; // the focus goes to "Linha" on show
};

// In the order of the mock-up's buttons: value, words 1 and 2, payee, city and date, due date, year.
enum ItemCheque { chValor, chExtenso, chExtenso2, chNominal, chData, chVencimento, chAno, chItens };
extern const DialogoCheque kDialogosCheque[chItens];

class TF_Detalhe_Banco_Cheque : public foundation::TF_Single_Form {
public:
    // dsBanco: the bank list's data source, whose row the bank editor has in insert or edit mode.
    TF_Detalhe_Banco_Cheque(ui::Component *owner, db::DataSource *dsBanco, ItemCheque item);
    const char *ClassName() const override { return "TF_Detalhe_Banco_Cheque"; }

    const DialogoCheque &Dialogo;
    ui::TLabel *Label_Linha, *Label_Coluna;
    ui::TcxDBSpinEdit *SE_Linha, *SE_Coluna;
    ui::TDBEdit *DBE_Descricao = nullptr;             // due-date dialog
    ui::TDBLookupComboBox *DBLC_Caracteres = nullptr; // year dialog
    db::Query *Q_Caracteres = nullptr;
    db::DataSource *DS_Caracteres = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;

private:
    void createControls(db::DataSource *dsBanco);
};

// The dialog of one item, owned by owner.
ui::Form *CriaDialogoCheque(int item, ui::Component *owner, db::DataSource *dsBanco);

} // namespace kf::payables

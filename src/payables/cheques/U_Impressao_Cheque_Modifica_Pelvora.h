#pragma once
// The payee of a queued cheque, changed in the work table only: the movement gets it when the
// cheque is printed.

// platform
#include "platform/ui/DBCtrls.h"

// foundation
#include "foundation/C_Detail_Grid.h"

namespace kf::payables {

class TF_Impressao_Cheque_Modifica_Pelvora : public foundation::TF_Detail_Grid {
public:
    // The cheque print owns the dialog; its work table is the record edited.
    explicit TF_Impressao_Cheque_Modifica_Pelvora(ui::Component *owner);
    const char *ClassName() const override { return "TF_Impressao_Cheque_Modifica_Pelvora"; }

    ui::TPanel *Panel_Cheque;
    ui::TLabel *Label_Numero, *Label_Nominal, *Label_Valor;
    ui::TDBEdit *DBE_Documento, *DBE_Nominal, *DBE_Valor;

private:
    void createControls();
};

} // namespace kf::payables

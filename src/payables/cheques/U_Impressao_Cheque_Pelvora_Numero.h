#pragma once
// Asks for the number of the first cheque copy.

// foundation
#include "foundation/C_Filter.h"
#include "foundation/NumEdit.h"

namespace kf::payables {

class TF_Impressao_Cheque_Pelvora_Numero : public foundation::TFilter {
public:
    explicit TF_Impressao_Cheque_Pelvora_Numero(ui::Component *owner);
    const char *ClassName() const override { return "TF_Impressao_Cheque_Pelvora_Numero"; }

    ui::TLabel *Label_Copia;
    foundation::TNumEdit *ED_Copia;

    void B_OKClick(ui::TObject *Sender) override;

private:
    void createControls();
};

} // namespace kf::payables

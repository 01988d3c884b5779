#pragma once
// The whole remark of a title's occurrence, read-only.

// platform
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_Form5.h"

namespace kf::payables {

class TF_Titulo_Pagar_Ocorrencia : public foundation::TF_Single_Form5 {
public:
    explicit TF_Titulo_Pagar_Ocorrencia(ui::Component *owner);
    const char *ClassName() const override { return "TF_Titulo_Pagar_Ocorrencia"; }

    ui::TMemo *Memo1;

    void FormCreate(ui::TObject *Sender) override;

private:
    void createControls();
};

extern TF_Titulo_Pagar_Ocorrencia *F_Titulo_Pagar_Ocorrencia;

} // namespace kf::payables

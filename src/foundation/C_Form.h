#pragma once
// TF_Single_Form: a simple screen with an exit button; Enter moves to the next field.

#include "foundation/C_Global_Form.h"
#include "platform/ui/Menus.h"

namespace kf::foundation {

class TF_Single_Form : public TF_Global_Form {
public:
    explicit TF_Single_Form(ui::Component *owner);
    const char *ClassName() const override { return "TF_Single_Form"; }

    ui::TSpeedButton *B_Sair;
    ui::TPopupMenu *PopupMenu3;
    ui::TMenuItem *Sair1;

    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormDestroy(ui::TObject *Sender);
    virtual void FormKeyPress(ui::TObject *Sender, QChar &Key);
    virtual void FormShow(ui::TObject *Sender);
    void B_SairClick(ui::TObject *Sender) override;
    virtual void Sair1Click(ui::TObject *Sender);
};

} // namespace kf::foundation

#pragma once
// TF_Single_Form5: a simple screen of the second generation; Enter stays in memos and grid sites.

#include "foundation/C_Global_Form5.h"
#include "platform/ui/Menus.h"

namespace kf::foundation {

class TF_Single_Form5 : public TF_Global_Form5 {
public:
    explicit TF_Single_Form5(ui::Component *owner);
    const char *ClassName() const override { return "TF_Single_Form5"; }

    ui::TSpeedButton *B_Sair;
    ui::TPopupMenu *PopupMenu3;
    ui::TMenuItem *Sair1;

    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormDestroy(ui::TObject *Sender);
    virtual void FormKeyPress(ui::TObject *Sender, QChar &Key);
    virtual void FormShow(ui::TObject *Sender);
    virtual void B_SairClick(ui::TObject *Sender);
    virtual void Sair1Click(ui::TObject *Sender);
};

} // namespace kf::foundation

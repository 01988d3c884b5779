/*
 * Adds an exit button and a popup menu to the TF_Global_Form5 frame and passes the form's events
 * to virtual handlers. The menu item, which carries the Escape shortcut, clicks the button, so
 * both ways out meet in B_SairClick, which closes the form.
 */
#include "foundation/C_Form5.h"

#include "platform/ui/Application.h"

namespace kf::foundation {

TF_Single_Form5::TF_Single_Form5(ui::Component *owner) : TF_Global_Form5(owner) {
    SetBorderStyle(ui::TFormBorderStyle::bsSizeable);
    SetKeyPreview(true);
    B_Sair =
        BotaoBarra(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
    B_Sair->SetLayout(ui::TButtonLayout::blGlyphTop);
    PopupMenu3 = new ui::TPopupMenu(this); // the form frees it
    PopupMenu3->SetName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), ui::ShortCut(ui::VK_ESCAPE, 0));
    SetPopupMenu(PopupMenu3);

    // Each lambda makes a virtual call when its event fires, so an override in a subclass runs
    // without being wired again.
    OnCreate = [this](ui::TObject *s) { FormCreate(s); };
    OnDestroy = [this](ui::TObject *s) { FormDestroy(s); };
    OnKeyPress = [this](ui::TObject *s, QChar &k) { FormKeyPress(s, k); };
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    B_Sair->OnClick = [this](ui::TObject *s) { B_SairClick(s); };
    Sair1->OnClick = [this](ui::TObject *s) { Sair1Click(s); };
}

void TF_Single_Form5::FormCreate(ui::TObject *) { ui::app().ProcessMessages(); }
void TF_Single_Form5::FormDestroy(ui::TObject *) {}
void TF_Single_Form5::FormKeyPress(ui::TObject *, QChar &Key) {
    TratarEnter(*this, Key, EnterMantido::GradeMemoESiteGrade);
}
void TF_Single_Form5::FormShow(ui::TObject *) {}
void TF_Single_Form5::B_SairClick(ui::TObject *) { Close(); }
// Clicking the button, not calling Close, keeps the menu in step with whatever the button's
// OnClick does.
void TF_Single_Form5::Sair1Click(ui::TObject *) { B_Sair->Click(); }

} // namespace kf::foundation

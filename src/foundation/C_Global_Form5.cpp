/*
 * Sets up the root frame with the shared tool bar and places a one-pixel white panel on it. The
 * frame starts centred with a single-line border, which a subclass may change afterwards, as
 * TF_Single_Form5 does.
 */
#include "foundation/C_Global_Form5.h"

namespace kf::foundation {

TF_Global_Form5::TF_Global_Form5(ui::Component *owner) : ui::Form(owner) {
    SetCaption(QStringLiteral("<Inserir um Título>"));
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    SetClientSize(398, 210);
    SetPosition(ui::TPosition::poScreenCenter);
    const BarraFerramentas b = MontarBarraFerramentas(this, 26);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Panel_Separator_1 = new ui::TPanel(this); // the form frees it
    Panel_Separator_1->SetName(QStringLiteral("Panel_Separator_1"));
    // The separator sits on the bar, so MontarBarraFerramentas has to run first.
    Panel_Separator_1->SetParent(ToolBar1);
    Panel_Separator_1->SetWidth(1);
    Panel_Separator_1->SetColor(Qt::white);
    Panel_Separator_1->SetBevelOuter(ui::TPanelBevel::bvNone);
    Panel_Separator_1->SetCaption(QString());
}

} // namespace kf::foundation

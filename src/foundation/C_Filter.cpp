/*
 * Builds a small fixed-size dialog with two buttons on a shared tool bar; both buttons just close
 * it, and key presses go to the common Enter handling.
 */
#include "foundation/C_Filter.h"

namespace kf::foundation {

TFilter::TFilter(ui::Component *owner) : ui::Form(owner) {
    SetCaption(QStringLiteral("Filter"));
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    SetClientSize(356, 148);
    SetPosition(ui::TPosition::poScreenCenter);
    // Lets the form's OnKeyPress see a key before the focused control does.
    SetKeyPreview(true);
    const BarraFerramentas b = MontarBarraFerramentas(this, 25);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    B_OK = BotaoBarra(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_OK->SetWidth(76);
    B_Cancela = BotaoBarra(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
    B_Cancela->SetWidth(76);

    // The lambdas call virtual methods, so an override in a subclass runs without wiring the
    // events again.
    OnKeyPress = [this](ui::TObject *s, QChar &k) { FormKeyPress(s, k); };
    B_OK->OnClick = [this](ui::TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject *s) { B_CancelaClick(s); };
}

void TFilter::FormKeyPress(ui::TObject *, QChar &Key) { TratarEnter(*this, Key, EnterMantido::GradeEMemo); }
void TFilter::B_OKClick(ui::TObject *) { Close(); }
void TFilter::B_CancelaClick(ui::TObject *) { Close(); }

} // namespace kf::foundation

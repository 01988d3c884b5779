/*
 * Builds the tool bar shared by the screens and decides what Enter does in them. Form constructors
 * call MontarBarraFerramentas and copy the returned pointers into their own fields; the form owns
 * the controls, and the struct only carries the pointers. BotaoBarra adds buttons to that bar, and
 * TratarEnter works on the Key of a key press handler, which it may clear.
 */
#include "foundation/C_Global_Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Grids.h"

namespace kf::foundation {

namespace {

template <class T> T *criar(ui::Component *owner, ui::WinControl *parent, const char *name) {
    auto *c = new T(owner); // the owner frees it
    c->SetName(QString::fromLatin1(name));
    c->SetParent(parent);
    return c;
}

// The grid-pack site is matched by its class name, as the grid pack names it.
bool eClasse(const ui::Control *c, const char *nome) { return qstrcmp(c->ClassName(), nome) == 0; }

} // namespace

// The strip takes the top, the line the bottom and the client-aligned bar the rest: 37 - 5 - 3
// leaves 29 pixels, enough for the 26-pixel buttons the root frames ask for.
BarraFerramentas MontarBarraFerramentas(ui::Form *form, int alturaBotoes) {
    BarraFerramentas b;
    b.Panel_ToolBar = criar<ui::TPanel>(form, form, "Panel_ToolBar");
    b.Panel_ToolBar->SetAlign(ui::TAlign::alTop);
    b.Panel_ToolBar->SetHeight(37);
    b.Panel_ToolBar->SetColor(Qt::white);
    b.Panel_ToolBar->SetBevelOuter(ui::TPanelBevel::bvNone);
    b.Panel_ToolBar->SetCaption(QString());
    b.Panel_TopToolBar = criar<ui::TPanel>(form, b.Panel_ToolBar, "Panel_TopToolBar");
    b.Panel_TopToolBar->SetAlign(ui::TAlign::alTop);
    b.Panel_TopToolBar->SetHeight(5);
    b.Panel_TopToolBar->SetColor(Qt::white);
    b.Panel_TopToolBar->SetBevelOuter(ui::TPanelBevel::bvNone);
    b.Panel_TopToolBar->SetCaption(QString());
    b.ToolBar1 = criar<ui::TToolBar>(form, b.Panel_ToolBar, "ToolBar1");
    b.ToolBar1->SetAlign(ui::TAlign::alClient);
    b.ToolBar1->SetColor(Qt::white);
    b.ToolBar1->SetButtonHeight(alturaBotoes);
    b.Bevel_Panel = criar<ui::TBevel>(form, b.Panel_ToolBar, "Bevel_Panel");
    b.Bevel_Panel->SetAlign(ui::TAlign::alBottom);
    b.Bevel_Panel->SetHeight(3);
    return b;
}

ui::TSpeedButton *BotaoBarra(ui::Form *form, ui::TToolBar *bar, const QString &name, const QString &caption,
                             const QString &hint) {
    auto *b = new ui::TSpeedButton(form); // the form frees it
    b->SetName(name);
    b->SetParent(bar);
    b->SetFlat(true);
    b->SetCaption(caption);
    b->SetHint(hint);
    return b;
}

// Each early return leaves Key as it was, so the active control still receives it. The modes build
// on each other: a grid keeps Enter in all three, a memo in all but SoGrade, a grid site only in
// GradeMemoESiteGrade.
void TratarEnter(ui::Form &form, QChar &Key, EnterMantido mantido) {
    if (Key != QLatin1Char('\r')) return;
    ui::Control *ativo = form.ActiveControl();
    if (!ativo) return;
    if (auto *grade = ui::As<ui::TDBGrid>(ativo)) {
        // The selected column moves right, from the last back to the first; the grid gets the key too.
        const int colunas = int(grade->Columns().size());
        // With 3 columns, index 1 moves to 2, and index 2 wraps to 0 because 2 + 1 is not below 3.
        grade->SetSelectedIndex(grade->SelectedIndex() + 1 < colunas ? grade->SelectedIndex() + 1 : 0);
        return;
    }
    if (mantido != EnterMantido::SoGrade && ui::Is<ui::TCustomMemo>(ativo)) return;
    if (mantido == EnterMantido::GradeMemoESiteGrade && eClasse(ativo, "TcxGridSite")) return;
    // The null character marks the key as handled, so the control being left does not act on Enter
    // as well.
    Key = QChar();
    form.SelectNext(ativo, true, true);
}

TF_Global_Form::TF_Global_Form(ui::Component *owner) : ui::Form(owner) {
    SetCaption(QStringLiteral("<Inserir um Título>"));
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    SetClientSize(400, 212);
    SetPosition(ui::TPosition::poScreenCenter);
    const BarraFerramentas b = MontarBarraFerramentas(this, 26);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
}

void TF_Global_Form::B_SairClick(ui::TObject *) { Close(); }

} // namespace kf::foundation

// Editable and locked states of a form's controls.
#include "foundation/RotinasBancoDados.h"

#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace kf::foundation {

namespace {

using namespace kf::ui;

// Compares the class name itself, so a descendant with its own name does not match, unlike with Is
// and As.
bool exata(const Control *c, const char *nome) { return qstrcmp(c->ClassName(), nome) == 0; }

// The grid pack's radio group, not its data-aware form (a sibling class in the original's tree).
bool radioGrupoCx(const Control *c) { return Is<TcxRadioGroup>(c) && !Is<TcxDBRadioGroup>(c); }

// The button-like controls that both tree walks switch through their enabled state, as they have
// no text to make read-only.
bool botaoOuMarca(const Control *c) {
    return Is<TButton>(c) || Is<TSpeedButton>(c) || Is<TCustomRadioGroup>(c) || Is<TCheckBox>(c) ||
           Is<TDBCheckBox>(c) || radioGrupoCx(c);
}

// The first matching rule wins. TEdit and TDBEdit are tested before TCustomEdit so that they
// become read-only and not disabled. A control that fits no rule is left alone.
void aplicarHabilitar(Control *c, bool h) {
    if (auto *e = As<TEdit>(c))
        e->SetReadOnly(!h);
    else if (auto *d = As<TDBEdit>(c))
        d->SetReadOnly(!h);
    else if (Is<TCustomEdit>(c))
        c->SetEnabled(h);
    else if (botaoOuMarca(c) || Is<TcxDBRadioGroup>(c) || Is<TcxDateEdit>(c) || Is<TDBLookupComboBox>(c))
        c->SetEnabled(h);
    else if (Is<TcxGrid>(c) || Is<TcxDBCheckBox>(c) || Is<TcxDBSpinEdit>(c))
        c->SetEnabled(h);
}

template <class F> void paraCadaFilho(WinControl *container, F f) {
    // The list is copied: a rule may not change it, but a handler run by a state change might.
    std::vector<Control *> filhos;
    for (int i = 0; i < container->ControlCount(); ++i) filhos.push_back(container->Controls(i));
    for (Control *c : filhos) f(c);
}

// Any modo other than 0 unlocks. Memos pass manterTabStop as true, so the Tab key still reaches
// them when locked; the other editors drop out of the tab order.
void editorComum(Control *c, int modo, bool manterTabStop) {
    const bool editavel = modo != 0;
    if (editavel) c->SetEnabled(true);
    if (auto *e = As<TCustomEdit>(c))
        e->SetReadOnly(!editavel);
    else if (auto *cb = As<TDBComboBox>(c))
        cb->SetReadOnly(!editavel);
    else if (auto *lk = As<TDBLookupComboBox>(c))
        lk->SetReadOnly(!editavel);
    c->SetTabStop(editavel || manterTabStop);
    c->SetColor(editavel ? clWhite : clMenu);
}

// With tocarEstado false, as for TcxDBMemo, only the read-only flag and the colour change; the
// enabled state and tab stop stay as they were.
void editorCx(TcxCustomEdit *c, int modo, bool tocarEstado) {
    const bool editavel = modo != 0;
    if (tocarEstado) {
        if (editavel) c->SetEnabled(true);
        c->SetTabStop(editavel);
    }
    c->SetReadOnly(!editavel);
    c->SetColor(editavel ? clWhite : clMenu);
}

} // namespace

void HabilitarControles(WinControl *Container, bool Habilitar) {
    if (!Container) return;
    paraCadaFilho(Container, [Habilitar](Control *c) {
        auto *w = As<WinControl>(c);
        // Children are handled before their container, and the container then gets its own rule
        // too, so a grid or radio group with child controls is still switched itself.
        if (w && w->ControlCount() >= 1) HabilitarControles(w, Habilitar);
        aplicarHabilitar(c, Habilitar);
    });
}

void ModoControles(WinControl *Container, int Modo) {
    if (!Container) return;
    paraCadaFilho(Container, [Modo](Control *c) {
        auto *w = As<WinControl>(c);
        // A control with two or more children is only walked through and gets no rule of its own.
        // Pass 0 or 1 as Modo: with 2 the editors would unlock while the buttons, which test for
        // 1, would be disabled.
        if (w && w->ControlCount() > 1)
            ModoControles(w, Modo);
        else if (Is<TCustomEdit>(c))
            ModoControle(c, Modo);
        else if (botaoOuMarca(c))
            c->SetEnabled(Modo == 1);
        else if (auto *r = As<TcxDBRadioGroup>(c))
            r->SetReadOnly(Modo == 0);
        else if (Is<TcxDateEdit>(c) || Is<TDBLookupComboBox>(c) || Is<TcxDBCalcEdit>(c) || Is<TDBComboBox>(c))
            ModoControle(c, Modo);
    });
}

void ModoControle(Control *Controle, int Modo) {
    if (!Controle) return;
    // A class not named here is left unchanged, even if ModoControles sent it: TNumEdit is a
    // TCustomEdit but reports its own class name. The static_casts rely on these exact names.
    if (exata(Controle, "TEdit") || exata(Controle, "TDBEdit") || exata(Controle, "TDBLookupComboBox") ||
        exata(Controle, "TDBDateEdit") || exata(Controle, "TDBComboBox"))
        editorComum(Controle, Modo, false);
    else if (exata(Controle, "TMemo") || exata(Controle, "TDBMemo"))
        editorComum(Controle, Modo, true);
    else if (exata(Controle, "TcxDateEdit") || exata(Controle, "TcxDBDateEdit") || exata(Controle, "TcxDBCalcEdit"))
        editorCx(static_cast<TcxCustomEdit *>(Controle), Modo, true);
    else if (exata(Controle, "TcxDBMemo"))
        editorCx(static_cast<TcxCustomEdit *>(Controle), Modo, false);
}

void HabilitarEdicaoControle(Control *Controle, bool Habilitar) { ModoControle(Controle, Habilitar ? 1 : 0); }

} // namespace kf::foundation

/*
 * Checks the routines that lock and unlock a form's controls, on one form with many kinds of
 * control. ModoControles takes 0 to lock and 1 to unlock, and mostly makes editors read-only;
 * HabilitarControles takes a flag, disables more of the classes and also enters the nested panel.
 * Both choose by the control's class, so the tests also list the controls that a routine leaves
 * alone. The fixture builds a new form for each test, and TearDown destroys it with its controls.
 */
#include "foundation/RotinasBancoDados.h"
#include "platform/ui/Application.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Grids.h"
#include "support/UiTesting.h"

#include <gtest/gtest.h>

using namespace kf::foundation;
using namespace kf::ui;

namespace {

struct Estado {
    bool enabled, readOnly, tabStop;
};

// The flag is read through whichever of these classes the control belongs to. A control of none of
// them reports false, so false in the table can also mean that it has no such flag, as with a
// button.
bool readOnlyOf(Control *c) {
    if (auto *e = As<TCustomEdit>(c)) return e->ReadOnly();
    if (auto *x = As<TcxCustomEdit>(c)) return x->ReadOnly();
    if (auto *cb = As<TDBComboBox>(c)) return cb->ReadOnly();
    if (auto *lk = As<TDBLookupComboBox>(c)) return lk->ReadOnly();
    return false;
}

class Controles : public ::testing::Test {
protected:
    void SetUp() override {
        kf::testsupport::ensureApplication();
        form = CreateForm<Form>(&app());
        outer = add<TPanel>(form, "Outer");
        edit = add<TEdit>(outer, "Edit");
        dbEdit = add<TDBEdit>(outer, "DBEdit");
        memo = add<TMemo>(outer, "Memo");
        mask = add<TMaskEdit>(outer, "Mask");
        button = add<TButton>(outer, "Button");
        speed = add<TSpeedButton>(outer, "Speed");
        check = add<TCheckBox>(outer, "Check");
        radio = add<TRadioGroup>(outer, "Radio");
        cxRadio = add<TcxRadioGroup>(outer, "CxRadio");
        cxDbRadio = add<TcxDBRadioGroup>(outer, "CxDBRadio");
        cxDate = add<TcxDateEdit>(outer, "CxDate");
        cxCalc = add<TcxDBCalcEdit>(outer, "CxCalc");
        cxMemo = add<TcxDBMemo>(outer, "CxMemo");
        dbCombo = add<TDBComboBox>(outer, "DBCombo");
        label = add<TLabel>(outer, "Label");
        // A panel with one edit: ModoControles does not enter it, HabilitarControles does.
        single = add<TPanel>(outer, "Single");
        inner = add<TEdit>(single, "Inner");
    }
    void TearDown() override { app().DestroyComponents(); }

    template <class T> T *add(WinControl *parent, const char *name) {
        // Owner and parent differ: the form owns each control and frees it, while the parent is
        // the panel it sits in, which decides whether a routine that walks the panels reaches it.
        auto *c = new T(form); // the form frees it
        c->SetName(name);
        c->SetParent(parent);
        return c;
    }

    // The pointers have no initial values; SetUp assigns them all before a test body runs.
    Form *form;
    TPanel *outer, *single;
    TEdit *edit, *inner;
    TDBEdit *dbEdit;
    TMemo *memo;
    TMaskEdit *mask;
    TButton *button;
    TSpeedButton *speed;
    TCheckBox *check;
    TRadioGroup *radio;
    TcxRadioGroup *cxRadio;
    TcxDBRadioGroup *cxDbRadio;
    TcxDateEdit *cxDate;
    TcxDBCalcEdit *cxCalc;
    TcxDBMemo *cxMemo;
    TDBComboBox *dbCombo;
    TLabel *label;
};

} // namespace

TEST_F(Controles, ModoControlesLocksByClass) {
    ModoControles(form, 0);
    struct Case {
        const char *name;
        Control *c;
        Estado expected;
    };
    // The values are enabled, read-only and tab stop. Editors are locked by read-only and usually
    // lose their tab stop, while buttons, check boxes and plain radio groups are disabled. The
    // triple true, false, true marks a control that was left as it was: the mask edit, the pack's
    // data-aware memo and the inner edit.
    const Case cases[] = {
        {"edit", edit, {true, true, false}},
        {"data-aware edit", dbEdit, {true, true, false}},
        {"memo keeps its tab stop", memo, {true, true, true}},
        {"mask edit: no exact rule", mask, {true, false, true}},
        {"button", button, {false, false, true}},
        {"speed button", speed, {false, false, false}},
        {"check box", check, {false, false, true}},
        {"radio group", radio, {false, false, true}},
        {"grid pack radio group", cxRadio, {false, false, true}},
        {"grid pack data-aware radio group: read-only", cxDbRadio, {true, true, true}},
        {"grid pack date edit", cxDate, {true, true, false}},
        {"calculator edit", cxCalc, {true, true, false}},
        {"data-aware memo of the pack is not reached", cxMemo, {true, false, true}},
        {"data-aware combo", dbCombo, {true, true, false}},
        {"edit inside a one-child panel is not entered", inner, {true, false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.c->Enabled(), c.expected.enabled);
        EXPECT_EQ(readOnlyOf(c.c), c.expected.readOnly);
        EXPECT_EQ(c.c->TabStop(), c.expected.tabStop);
    }
    EXPECT_EQ(edit->Color(), clMenu);
    EXPECT_EQ(memo->Color(), clMenu);

    // Runs on the locked form, so it has to undo each part of the lock: read-only, tab stop and
    // colour.
    ModoControles(form, 1);
    // The list type is spelled out because the pointers have different types, from which the loop
    // could not deduce one.
    for (Control *c : std::initializer_list<Control *>{edit, dbEdit, memo, cxDate, cxCalc, dbCombo}) {
        SCOPED_TRACE(c->Name().toStdString());
        EXPECT_TRUE(c->Enabled());
        EXPECT_FALSE(readOnlyOf(c));
        EXPECT_TRUE(c->TabStop());
        EXPECT_EQ(c->Color(), clWhite);
    }
    EXPECT_TRUE(button->Enabled());
    EXPECT_FALSE(cxDbRadio->ReadOnly());
}

TEST_F(Controles, LockingKeepsADisabledEditorDisabled) {
    // Locking sets read-only but must not switch on an editor that was disabled before.
    edit->SetEnabled(false);
    ModoControle(edit, 0);
    EXPECT_FALSE(edit->Enabled());
    // ModoControles passes this memo by, but the routine for a single control does lock it, by
    // read-only and colour.
    HabilitarEdicaoControle(cxMemo, false);
    EXPECT_TRUE(cxMemo->ReadOnly());
    EXPECT_EQ(cxMemo->Color(), clMenu);
    EXPECT_TRUE(cxMemo->TabStop()) << "the pack's memo keeps its tab stop";
    HabilitarEdicaoControle(cxMemo, true);
    EXPECT_FALSE(cxMemo->ReadOnly());
}

TEST_F(Controles, HabilitarControlesEntersEveryPanel) {
    // The rules differ from those of ModoControles. The mask edit, untouched there, is disabled
    // here; the date edit, read-only there, is disabled here; the calculator edit, locked there,
    // is left alone here.
    HabilitarControles(form, false);
    EXPECT_TRUE(inner->ReadOnly()) << "the one-child panel is entered";
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(edit->Enabled()) << "edits are made read-only, not disabled";
    EXPECT_FALSE(mask->Enabled()) << "other custom edits are disabled";
    EXPECT_FALSE(memo->Enabled());
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(cxDbRadio->Enabled());
    EXPECT_FALSE(cxDate->Enabled());
    EXPECT_TRUE(cxCalc->Enabled()) << "no rule for the calculator edit";
    EXPECT_TRUE(label->Enabled());
    // Unlocking has to enter the one-child panel too, or the inner edit would stay read-only.
    HabilitarControles(form, true);
    EXPECT_FALSE(inner->ReadOnly());
    EXPECT_TRUE(mask->Enabled());
    EXPECT_TRUE(button->Enabled());
}

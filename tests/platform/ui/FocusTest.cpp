// Focus: Enter and Tab in tab order, exit events, Abort in an exit handler, clearing ActiveControl.

#include "UiFixture.h"

#include "platform/rtl/Exceptions.h"

namespace kf::ui::testing {
namespace {

using kf::testsupport::pressKey;

// A form laid out like the record editors: two edits and a memo on a panel, a third edit below,
// with the Enter rule of the base forms (memos keep the key, everything else moves on).
class FocusTest : public UiTest {
protected:
    // The order of creation gives the tab order the tests count on: Edit1, Edit2 and Memo1 inside
    // the panel, then Edit3 on the form. The form is shown last, when all the controls exist, and
    // that puts the focus on Edit1.
    void SetUp() override {
        UiTest::SetUp();
        form = CreateForm<Form>(&app());
        form->SetName("F_Test");
        // Lets the form's OnKeyPress see a key before the focused control does; the Enter rule
        // below depends on it.
        form->SetKeyPreview(true);
        form->OnKeyPress = [this](TObject *, QChar &key) {
            if (key != QChar('\r')) return;
            Control *active = form->ActiveControl();
            // Returns with the key untouched, so the memo still receives it and inserts its line
            // break.
            if (Is<TCustomMemo>(active)) return;
            // The key is passed by reference, and clearing it consumes it. Without this the Enter
            // would also go on to a control after the focus has moved.
            key = QChar();
            form->SelectNext(active, true, true);
        };
        panel = make<TPanel>(form, form, "Panel1");
        panel->SetBounds(0, 0, 300, 200);
        edit1 = make<TEdit>(form, panel, "Edit1");
        edit2 = make<TEdit>(form, panel, "Edit2");
        memo = make<TMemo>(form, panel, "Memo1");
        edit3 = make<TEdit>(form, form, "Edit3");
        form->Show();
    }

    Form *form = nullptr;
    TPanel *panel = nullptr;
    TEdit *edit1 = nullptr, *edit2 = nullptr, *edit3 = nullptr;
    TMemo *memo = nullptr;
};

TEST_F(FocusTest, ShowingFocusesTheFirstControlInTabOrder) { EXPECT_EQ(form->ActiveControl(), edit1); }

// Each case sets its own starting focus, so the cases do not depend on one another. The memo's
// text at the end covers two of them: the Enter that moves from Edit2 into the memo must leave
// nothing there, and the Enter pressed in the memo must add exactly one line break.
TEST_F(FocusTest, EnterMovesInTabOrderAndAMemoKeepsIt) {
    struct Case {
        const char *name;
        Control *from;
        Control *expected;
    };
    const Case cases[] = {
        {"first edit to second", edit1, edit2},
        {"second edit to memo", edit2, memo},
        {"memo keeps the focus", memo, memo},
        {"last control wraps to the first", edit3, edit1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.from->SetFocus();
        pressKey(*form, Qt::Key_Return);
        EXPECT_EQ(form->ActiveControl(), c.expected);
    }
    EXPECT_EQ(memo->Text(), QString("\r\n")) << "the memo got its line break";
}

TEST_F(FocusTest, TabOrderSkipsWhatCannotTakeTheFocus) {
    struct Case {
        const char *name;
        std::function<void()> arrange;
        Control *expectedAfterEdit1;
    };
    const Case cases[] = {
        {"plain order", [] {}, edit2},
        {"disabled edit skipped", [this] { edit2->SetEnabled(false); }, memo},
        {"hidden edit skipped", [this] { edit2->SetVisible(false); }, memo},
        {"no tab stop skipped", [this] { edit2->SetTabStop(false); }, memo},
        {"tab order moved",
         [this] {
             // The second call pushes the memo back by one place: after memo to 0 the order is
             // Memo1, Edit1, Edit2, and after edit1 to 0 it is Edit1, Memo1, Edit2. The memo
             // therefore follows Edit1.
             memo->SetTabOrder(0);
             edit1->SetTabOrder(0);
         },
         memo},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_EQ(form->FindNextControl(edit1, true, true), c.expectedAfterEdit1);
        // Undoes whatever the case arranged, so the next one starts from the plain order. Setting
        // positions 0, 1 and 2 in ascending order brings back Edit1, Edit2, Memo1.
        edit2->SetEnabled(true);
        edit2->SetVisible(true);
        edit2->SetTabStop(true);
        edit1->SetTabOrder(0);
        edit2->SetTabOrder(1);
        memo->SetTabOrder(2);
    }
}

TEST_F(FocusTest, TabKeyMovesForwardAndShiftTabBack) {
    edit2->SetFocus();
    pressKey(*form, Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), memo);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, together with the Shift modifier.
    pressKey(*form, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), edit2);
}

// Enter in Edit1 starts a move to Edit2, and Edit1's exit handler can veto it by throwing. In each
// case the handler runs once; when it throws, Edit2 must not see an enter event, and only an
// exception other than Abort is counted by OnException.
TEST_F(FocusTest, ExitRunsWhenTheFocusLeavesAndAbortKeepsIt) {
    struct Case {
        const char *name;
        std::function<void()> exitAction;
        Control *expectedFocus;
        int expectedHandled; // exceptions that reached the application's handler
    };
    const Case cases[] = {
        {"plain exit moves on", [] {}, edit2, 0},
        {"Abort keeps the focus silently", [] { kf::rtl::Abort(); }, edit1, 0},
        {"an error keeps the focus and is reported",
         [] { throw kf::rtl::EConvertError("'x' is not a valid integer value"); }, edit1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int exits = 0, handled = 0, enters = 0;
        app().OnException = [&](TObject *, const std::exception &) { ++handled; };
        // The focus is placed before the handlers are installed, so only the move caused by Enter
        // is counted.
        edit1->SetFocus();
        edit1->OnExit = [&](TObject *) {
            ++exits;
            c.exitAction();
        };
        edit2->OnEnter = [&](TObject *) { ++enters; };
        pressKey(*form, Qt::Key_Return);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(form->ActiveControl(), c.expectedFocus);
        EXPECT_EQ(enters, c.expectedFocus == edit2 ? 1 : 0);
        EXPECT_EQ(handled, c.expectedHandled);
        // The handlers refer to variables of this pass. Left in place, they would be called by the
        // next pass's focus changes after those variables are gone.
        edit1->OnExit = nullptr;
        edit2->OnEnter = nullptr;
    }
}

// The Enter key heads for Edit2, but the exit handler's own choice wins and Edit2 never logs an
// enter. The panel's exit event appears only for Edit3, the one target outside the panel; going
// back to Edit1 gives an exit followed by a new enter.
TEST_F(FocusTest, AnExitHandlerThatGivesTheFocusAwaySendsItThere) {
    struct Case {
        const char *name;
        Control *target;
        QStringList log;
    };
    const Case cases[] = {
        {"to a control outside the panel", edit3, {"Edit1 exit", "Panel1 exit", "Edit3 enter"}},
        {"back to itself", edit1, {"Edit1 exit", "Edit1 enter"}},
        {"to the memo beside it", memo, {"Edit1 exit", "Memo1 enter"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        edit1->SetFocus();
        QStringList log;
        edit1->OnExit = [&](TObject *) {
            log << "Edit1 exit";
            // Moves the focus while the first move is still in progress.
            c.target->SetFocus();
        };
        panel->OnExit = [&](TObject *) { log << "Panel1 exit"; };
        // The casts give the list a single element type. Each handler copies the pointer e, since
        // the loop variable is gone by the time it runs, and refers to the log shared by the pass.
        for (Control *e : {static_cast<Control *>(edit1), static_cast<Control *>(edit2), static_cast<Control *>(edit3),
                           static_cast<Control *>(memo)})
            e->OnEnter = [&log, e](TObject *) { log << e->Name() + " enter"; };
        pressKey(*form, Qt::Key_Return); // towards Edit2
        EXPECT_EQ(form->ActiveControl(), c.target);
        EXPECT_EQ(log, c.log);
        // These handlers hold references to this pass's log, so they are removed before it goes
        // out of scope.
        edit1->OnExit = nullptr;
        panel->OnExit = nullptr;
        for (Control *e : {static_cast<Control *>(edit1), static_cast<Control *>(edit2), static_cast<Control *>(edit3),
                           static_cast<Control *>(memo)})
            e->OnEnter = nullptr;
    }
}

// Setting the active control to null counts as leaving Edit2, so its exit handler runs even though
// no other control takes over.
TEST_F(FocusTest, ClearingActiveControlRunsTheExitEvent) {
    int exits = 0;
    edit2->SetFocus();
    edit2->OnExit = [&](TObject *) { ++exits; };
    form->SetActiveControl(nullptr);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

// Events follow the nesting: going out, the edit comes before its panel, and coming in, the panel
// comes before the edit. Edit3 lies outside the panel and has no handlers, so it serves only as
// the place to go and leaves no entry in the log.
TEST_F(FocusTest, LeavingAContainerRunsItsExitAfterTheControlsAndEnteringRunsOutsideIn) {
    QStringList log;
    edit2->SetFocus();
    edit2->OnExit = [&](TObject *) { log << "Edit2 exit"; };
    panel->OnExit = [&](TObject *) { log << "Panel1 exit"; };
    panel->OnEnter = [&](TObject *) { log << "Panel1 enter"; };
    edit1->OnEnter = [&](TObject *) { log << "Edit1 enter"; };
    edit3->SetFocus();
    edit1->SetFocus();
    EXPECT_EQ(log, (QStringList{"Edit2 exit", "Panel1 exit", "Panel1 enter", "Edit1 enter"}));
}

// SetFocus throws straight to its caller, while CanFocus answers the same question without an
// exception. In the second half Edit1 itself stays enabled and visible; only its panel is
// disabled.
TEST_F(FocusTest, SetFocusOnAnInvisibleControlIsRefused) {
    edit3->SetVisible(false);
    EXPECT_THROW(edit3->SetFocus(), EInvalidOperation);
    panel->SetEnabled(false);
    EXPECT_FALSE(edit1->CanFocus()) << "a disabled parent keeps its children from the focus";
}

// TabSheet1 is the active page without any call to select it, so the search from Edit3 finds the
// edit on that page. Once the second page is active, the same search finds the other edit.
TEST_F(FocusTest, ControlsOnAnInactivePageAreOutOfTheTabOrder) {
    auto *pages = make<TPageControl>(form, form, "PageControl1");
    auto *sheet1 = make<TTabSheet>(form, pages, "TabSheet1");
    auto *sheet2 = make<TTabSheet>(form, pages, "TabSheet2");
    auto *onFirst = make<TEdit>(form, sheet1, "EditPage1");
    auto *onSecond = make<TEdit>(form, sheet2, "EditPage2");
    // Takes the page control itself out of the tab order; otherwise it could be the next stop
    // after Edit3 instead of the edit on its page.
    pages->SetTabStop(false);
    EXPECT_EQ(form->FindNextControl(edit3, true, true), onFirst);
    EXPECT_FALSE(onSecond->CanFocus());
    pages->SetActivePage(sheet2);
    EXPECT_EQ(form->FindNextControl(edit3, true, true), onSecond);
}

} // namespace
} // namespace kf::ui::testing

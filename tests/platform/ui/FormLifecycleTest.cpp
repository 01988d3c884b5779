// Forms: modal results, the order of the life-cycle events, close actions and release.

#include "UiFixture.h"

#include <QPointer>
#include <gtest/gtest-spi.h>

namespace kf::ui::testing {
namespace {

using kf::testsupport::ModalScript;

// The handlers are wired before OnCreate runs, as a form's constructor does.
struct Screen : Form {
    // Static because the handlers wired in the constructor capture nothing. It must point to a
    // live list before a Screen is created, since OnCreate already appends through it.
    static inline QStringList *log = nullptr;
    explicit Screen(Component *owner) : Form(owner) {
        // F_Screen is read when the event runs, not when the handler is wired, so the logged text
        // shows whether the global was already assigned at that moment.
        OnCreate = [](TObject *) { log->append(F_Screen ? "create (global set)" : "create (global unset)"); };
        OnShow = [](TObject *) { log->append("show"); };
        OnActivate = [](TObject *) { log->append("activate"); };
        OnCloseQuery = [](TObject *, bool &) { log->append("closequery"); };
        OnClose = [](TObject *, TCloseAction &) { log->append("close"); };
        OnHide = [](TObject *) { log->append("hide"); };
        OnDestroy = [](TObject *) { log->append("destroy"); };
    }
    static inline Screen *F_Screen = nullptr;
};

class FormLifecycleTest : public UiTest {};

// Each case gets a form of its own and frees it, so no result carries over to the next. The
// expected values are plain numbers, not the mr constants, so a constant whose value changes fails
// here: mrYes has to come back as 6.
TEST_F(FormLifecycleTest, ModalResultReachesTheCallerWithTheOriginalsNumbers) {
    struct Case {
        const char *name;
        std::function<void(Form &, TButton &)> close;
        TModalResult expected;
    };
    const Case cases[] = {
        {"driver answers Yes", [](Form &f, TButton &) { f.SetModalResult(mrYes); }, 6},
        {"driver answers No", [](Form &f, TButton &) { f.SetModalResult(mrNo); }, 7},
        {"button with ModalResult OK", [](Form &, TButton &b) { b.Click(); }, 1},
        {"Close on a modal form is Cancel", [](Form &f, TButton &) { f.Close(); }, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form *form = CreateForm<Form>(&app());
        auto *ok = make<TButton>(form, form, "B_OK");
        ok->SetModalResult(mrOk);
        // The script has to be in place before ShowModal, which does not return until something
        // closes the form. The step captures c and ok by reference, and both outlive the call.
        ModalScript script;
        script.Then([&](Form &f) { c.close(f, *ok); });
        EXPECT_EQ(form->ShowModal(), c.expected);
        EXPECT_FALSE(form->Visible());
        Free(form);
    }
}

TEST_F(FormLifecycleTest, EventsRunInTheOriginalsOrderAndTheGlobalIsSetBeforeOnCreate) {
    QStringList order;
    // Set before CreateForm, because the first entry is logged while the form is being created.
    Screen::log = &order;
    app().CreateForm(Screen::F_Screen);
    ModalScript script;
    script.ThenClose(mrOk);
    EXPECT_EQ(Screen::F_Screen->ShowModal(), mrOk);
    Free(Screen::F_Screen);
    // Compared only after Free, since "destroy" is the last entry. Comparing the whole list also
    // catches an event that runs twice or not at all.
    EXPECT_EQ(order,
              (QStringList{"create (global set)", "show", "activate", "closequery", "close", "hide", "destroy"}));
}

TEST_F(FormLifecycleTest, CloseActionNoneKeepsTheModalFormOpenUntilTheHandlerAllowsIt) {
    Form *form = CreateForm<Form>(&app());
    int closes = 0;
    // Only the first close is turned into caNone. Later calls leave the action as it came, so the
    // form may close.
    form->OnClose = [&](TObject *, TCloseAction &action) {
        if (++closes == 1) action = TCloseAction::caNone;
    };
    ModalScript script;
    script.Then([&](Form &f) {
        // processModalResult tries the close at once, which uses up the one refusal. The mrYes set
        // at the end of the step is then the result that closes the form, bringing closes to 2 by
        // the time ShowModal returns.
        f.SetModalResult(mrCancel);
        EXPECT_FALSE(f.processModalResult()) << "the first close was refused";
        EXPECT_EQ(f.ModalResult(), mrNone) << "a refused close clears the result";
        EXPECT_TRUE(f.Visible());
        f.SetModalResult(mrYes);
    });
    EXPECT_EQ(form->ShowModal(), mrYes);
    EXPECT_EQ(closes, 2);
}

TEST_F(FormLifecycleTest, CloseQueryRefusalKeepsAModelessFormShown) {
    Form *form = CreateForm<Form>(&app());
    bool allow = false;
    // The handler reads allow through a reference, so changing the variable is enough to let the
    // second Close through.
    form->OnCloseQuery = [&](TObject *, bool &canClose) { canClose = allow; };
    form->Show();
    form->Close();
    EXPECT_TRUE(form->Visible());
    allow = true;
    form->Close();
    EXPECT_FALSE(form->Visible());
}

TEST_F(FormLifecycleTest, CloseActionFreeAndReleaseFreeTheFormOnceMessagesRun) {
    struct Case {
        const char *name;
        bool modal;
    };
    for (const Case &c : {Case{"modeless close with caFree", false}, Case{"modal close with caFree", true}}) {
        SCOPED_TRACE(c.name);
        // QPointer turns null by itself when the form is destroyed, so it can still be tested
        // after the form is gone.
        QPointer<Form> form = CreateForm<Form>(&app());
        form->OnClose = [](TObject *, TCloseAction &action) { action = TCloseAction::caFree; };
        if (c.modal) {
            ModalScript script;
            script.ThenClose(mrOk);
            EXPECT_EQ(form->ShowModal(), mrOk);
        } else {
            form->Show();
            form->Close();
        }
        EXPECT_FALSE(form.isNull()) << "still alive until the event loop runs";
        // The free is deferred in both the modal and the modeless case, and handling the pending
        // messages is what carries it out.
        app().ProcessMessages();
        EXPECT_TRUE(form.isNull());
    }
}

TEST_F(FormLifecycleTest, ShowModalOfAVisibleFormIsRefused) {
    Form *form = CreateForm<Form>(&app());
    form->Show();
    EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

TEST_F(FormLifecycleTest, AnOwnedFormIsATopLevelWindowAndDiesWithItsOwner) {
    Form *owner = CreateForm<Form>(&app());
    // The owner decides how long the child lives, not where it is shown: its widget stays a
    // window, yet freeing the owner frees it too.
    QPointer<Form> child = CreateForm<Form>(owner);
    EXPECT_TRUE(child->widget()->isWindow());
    EXPECT_EQ(child->Owner(), owner);
    Free(owner);
    EXPECT_TRUE(child.isNull());
}

TEST_F(FormLifecycleTest, FormDestroyedWhileItsControlsAreParentedElsewhereLeavesNoDanglingLinks) {
    Form *form = CreateForm<Form>(&app());
    auto *panel = make<TPanel>(form, form, "Panel1");
    auto *edit = make<TEdit>(&app(), panel, "Edit1"); // owned by the application, shown on the form
    // This takes the panel along but not the edit, whose owner is the application. The edit must
    // then hold neither its old parent nor a widget, and still be freeable on its own.
    Free(form);
    EXPECT_EQ(edit->Parent(), nullptr);
    EXPECT_EQ(edit->widget(), nullptr);
    Free(edit);
}

TEST_F(FormLifecycleTest, TheModalScriptFailsOnAnUnexpectedFormAndOnAStepThatLeavesItOpen) {
    Form *form = CreateForm<Form>(&app());
    form->SetName("F_Inesperado");
    // The macro passes only if the block gives exactly one non-fatal failure containing this text.
    // The inner check must therefore hold: with no step scripted, ShowModal still returns, with
    // mrCancel.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            EXPECT_EQ(form->ShowModal(), mrCancel);
        },
        "unexpected modal form F_Inesperado");
    // Here a step exists but does nothing. The script has to report that and still end ShowModal,
    // leaving the form hidden.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.Then([](Form &) {});
            form->ShowModal();
        },
        "left open");
    EXPECT_FALSE(form->Visible());
}

} // namespace
} // namespace kf::ui::testing

// Exceptions of event handlers never reach Qt's event loop: Abort is silent, anything else goes
// to the application's exception handler (or an error box), and the form stays open.

#include "UiFixture.h"

#include "platform/rtl/Exceptions.h"
#include "support/UiTesting.h"

#include <QPushButton>
#include <QThread>
#include <stdexcept>

namespace kf::ui::testing {
namespace {

using kf::testsupport::ModalScript;
using kf::testsupport::ScriptedDialogs;

// Lets event handlers throw and checks where the exception ends up. A failing handler's exception
// goes to app().OnException when one is set and to an error box when none is, while Abort is
// swallowed. The tests enter by different routes: button clicks, form events, a menu shortcut, a
// timer and a direct call of Dispatch. Those that use a form also check that it is still visible
// afterwards.
class ExceptionsTest : public UiTest {};

// The handler receives the component whose event failed as its sender, so the log reads, for
// example, "bad thing from B_Grava".
TEST_F(ExceptionsTest, AButtonHandlerFailureReachesTheHandlerAndTheModalFormStaysOpen) {
    struct Case {
        const char *name;
        std::function<void()> fail;
        const char *expectedMessage; // nullptr: the handler is not called
    };
    const Case cases[] = {
        {"database error", [] { throw kf::rtl::EDatabaseError("ORA-00001: unique constraint violated"); },
         "ORA-00001: unique constraint violated"},
        {"standard exception", [] { throw std::runtime_error("bad thing"); }, "bad thing"},
        {"Abort shows nothing", [] { kf::rtl::Abort(); }, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList handled;
        app().OnException = [&](TObject *sender, const std::exception &e) {
            // The cast is unchecked and holds because the sender here is the button, a Component.
            handled << (ExceptionMessage(e) + " from " + static_cast<Component *>(sender)->Name());
        };
        Form *form = CreateForm<Form>(&app());
        auto *button = make<TButton>(form, form, "B_Grava");
        button->OnClick = [&](TObject *) { c.fail(); };
        // ShowModal does not return until the form has a modal result, so the steps to run
        // meanwhile are scripted beforehand.
        ModalScript script;
        script.Then([&](Form &f) {
            static_cast<QPushButton *>(button->widget())->click(); // as the user clicks it
            EXPECT_TRUE(f.Visible()) << "the form stays open";
            // A result other than mrNone would mean that the failure had ended the modal state.
            EXPECT_EQ(f.ModalResult(), mrNone);
            // Closes the form, so that ShowModal returns mrCancel to the check below.
            f.SetModalResult(mrCancel);
        });
        EXPECT_EQ(form->ShowModal(), mrCancel);
        if (c.expectedMessage)
            EXPECT_EQ(handled, QStringList{QString(c.expectedMessage) + " from B_Grava"});
        else
            EXPECT_TRUE(handled.isEmpty());
        Free(form);
    }
}

// OnException is not set in this test, so the message goes to a message box with the Error icon.
// The answer is scripted with AnswerMessageBox, as the box belongs to the MessageBox family.
TEST_F(ExceptionsTest, WithoutAHandlerTheErrorIsShownInAnErrorBox) {
    ScriptedDialogs dialogs;
    dialogs->AnswerMessageBox(IDOK);
    Form *form = CreateForm<Form>(&app());
    auto *button = make<TButton>(form, form, "B_OK");
    button->OnClick = [](TObject *) { throw kf::rtl::EConvertError("'abc' is not a valid date"); };
    form->Show();
    static_cast<QPushButton *>(button->widget())->click();
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_EQ(dialogs->Records()[0].text, QString("'abc' is not a valid date"));
    EXPECT_EQ(dialogs->Records()[0].icon, QString("Error"));
    EXPECT_TRUE(form->Visible());
}

// The handler throws while dealing with "first". The box must then show "handler broke", since a
// scripted answer has to match the whole text, and Dispatch reports the failure by returning false
// instead of letting an exception out.
TEST_F(ExceptionsTest, AFailingHandlerOfTheHandlerStillKeepsTheEventLoopSafe) {
    ScriptedDialogs dialogs;
    dialogs->AnswerMessageBox(IDOK, "handler broke");
    app().OnException = [](TObject *, const std::exception &) { throw std::runtime_error("handler broke"); };
    EXPECT_FALSE(app().Dispatch(nullptr, [] { throw std::runtime_error("first"); }));
}

// The first exception comes from OnShow and does not stop the form from being shown. The second
// comes from a menu item reached by its Ctrl+S shortcut, without the menu being opened.
TEST_F(ExceptionsTest, FormEventsAndMenuItemsAreDispatchedToo) {
    QStringList handled;
    app().OnException = [&](TObject *, const std::exception &e) { handled << ExceptionMessage(e); };
    Form *form = CreateForm<Form>(&app());
    form->OnShow = [](TObject *) { throw kf::rtl::Exception("show failed"); };
    auto *menu = make<TPopupMenu>(form, nullptr, "PopupMenu1");
    menu->AddItem("Grava1", "&Grava", ShortCut('S', ssCtrl))->OnClick = [](TObject *) {
        throw kf::rtl::Exception("menu failed");
    };
    form->SetPopupMenu(menu);
    form->Show();
    kf::testsupport::pressKey(*form, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(handled, (QStringList{"show failed", "menu failed"}));
    EXPECT_TRUE(form->Visible());
}

TEST_F(ExceptionsTest, TimerEventsAreDispatched) {
    QStringList handled;
    app().OnException = [&](TObject *, const std::exception &e) { handled << ExceptionMessage(e); };
    auto *timer = new TTimer(&app()); // the application frees it
    timer->SetInterval(1);
    timer->OnTimer = [timer](TObject *) {
        // Must come before the throw, as nothing after it would run; otherwise the timer could
        // fire again and log a second entry.
        timer->SetEnabled(false);
        throw kf::rtl::Exception("timer failed");
    };
    // Timer events arrive only while messages are processed, so the loop pumps them by hand. It
    // stops at the first logged error and gives up after 200 rounds of at least 2 ms, about 0.4 s,
    // so a silent timer fails the check instead of hanging the test.
    for (int i = 0; i < 200 && handled.isEmpty(); ++i) {
        QThread::msleep(2);
        app().ProcessMessages();
    }
    EXPECT_EQ(handled, QStringList{"timer failed"});
}

} // namespace
} // namespace kf::ui::testing

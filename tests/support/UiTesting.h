#pragma once
// Running forms under a test: the application object, dialogs answered from a script, modal forms
// worked by test steps, and keys sent to the focused control. Anything the script did not expect
// fails the running test with what was shown.

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>

namespace kf::testsupport {

// The application object on a QApplication (offscreen under CTest).
kf::ui::Application &ensureApplication();

// Installs a scripted dialog service for its lifetime; unexpected dialogs and answers left over
// at the end fail the test.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    kf::ui::ScriptedDialogService &service() { return *m_service; }
    kf::ui::ScriptedDialogService *operator->() { return m_service; }

private:
    kf::ui::ScriptedDialogService *m_service; // owned by the application while installed
    std::unique_ptr<kf::ui::DialogService> m_previous;
};

// Installs a modal driver for its lifetime: each ShowModal runs the next step with the form; the
// step works the controls and sets ModalResult. A modal form without a step, a step that leaves its
// form open, and steps never used fail the test.
class ModalScript {
public:
    using Step = std::function<void(kf::ui::Form &)>;
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;

    ModalScript &Then(Step step);
    // A step that just answers with a modal result.
    ModalScript &ThenClose(kf::ui::TModalResult result);
    int StepsLeft() const { return int(m_steps.size()); }

private:
    void run(kf::ui::Form &form);
    std::deque<Step> m_steps;
    kf::ui::Application::ModalDriver m_previous;
};

// Sends a key press to the form's focused control (its focus widget inside), routed as the window
// system's keys are. text: the character the key types (Enter "\r", Esc "\x1b").
void pressKey(kf::ui::Form &form, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString &text = QString());
// The character a plain key types, for pressKey.
QString keyText(int qtKey);
// The widget that gets the keys of control c.
QWidget *keyReceiver(kf::ui::Control &c);

} // namespace kf::testsupport

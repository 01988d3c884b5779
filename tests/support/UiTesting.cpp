/*
 * Drives forms from a test by standing in for the user. Two guard objects install themselves in
 * the application, one answering dialogs and one working modal forms, and each puts back what it
 * replaced when destroyed, so nested guards must end in reverse order. Key presses are built here
 * and sent straight to the widget that would hold the focus. Faults are recorded as non-fatal test
 * failures, so the test runs on.
 */
#include "support/UiTesting.h"

// Qt
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
// tests
#include <gtest/gtest.h>

namespace kf::testsupport {

using namespace kf::ui;

Application &ensureApplication() {
    // Qt reads this variable when the QApplication is constructed, so it must be set first; a
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return Application::instance();
}

ScriptedDialogs::ScriptedDialogs() {
    auto service = std::make_unique<ScriptedDialogService>();
    m_service = service.get();
    m_service->OnProblem = [](const QString &problem, const DialogRecord &) {
        ADD_FAILURE() << "dialog: " << problem.toStdString();
    };
    m_previous = ensureApplication().SetDialogs(std::move(service));
}

ScriptedDialogs::~ScriptedDialogs() {
    // Count before the service is swapped out below, since the application owns it and m_service
    // is only a borrowed pointer.
    if (m_service->PendingAnswers() > 0)
        ADD_FAILURE() << m_service->PendingAnswers() << " scripted dialog answer(s) never used";
    app().SetDialogs(std::move(m_previous));
}

ModalScript::ModalScript() {
    // The driver captures this, so it must be taken out again before the object dies.
    m_previous = ensureApplication().SetModalDriver([this](Form &form) { run(form); });
}

ModalScript::~ModalScript() {
    if (!m_steps.empty()) ADD_FAILURE() << m_steps.size() << " modal step(s) never used";
    app().SetModalDriver(std::move(m_previous));
}

ModalScript &ModalScript::Then(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}

ModalScript &ModalScript::ThenClose(TModalResult result) {
    return Then([result](Form &form) { form.SetModalResult(result); });
}

void ModalScript::run(Form &form) {
    if (m_steps.empty()) {
        ADD_FAILURE() << "unexpected modal form " << form.Name().toStdString() << " (" << form.ClassName()
                      << ", caption \"" << form.Caption().toStdString() << "\")";
        form.SetModalResult(mrCancel);
        return;
    }
    // Taken off the queue before it runs, so a step that opens another modal form gets the
    // following step for it, not itself again.
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(form);
    if (!form.processModalResult())
        ADD_FAILURE() << "modal form " << form.Name().toStdString() << " was left open by its step";
}

QWidget *keyReceiver(Control &c) {
    QWidget *w = c.widget();
    // Only an editable combo box has a line edit.
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit()) return combo->lineEdit();
    if (QWidget *proxy = w->focusProxy()) return proxy;
    return w;
}

QString keyText(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Space: return QStringLiteral(" ");
    default: break;
    }
    // These Qt key codes equal the character codes: Key_A is 0x41, 'A', which gives "a", with
    // Shift too.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return QString(QChar(qtKey)).toLower();
    return {};
}

void pressKey(Form &form, int qtKey, Qt::KeyboardModifiers modifiers, const QString &text) {
    Control *target = form.ActiveControl();
    QWidget *receiver = target ? keyReceiver(*target) : form.widget();
    const QString typed =
        text.isNull() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)) ? keyText(qtKey) : text;
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, typed);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, typed);
    QCoreApplication::sendEvent(receiver, &release);
}

} // namespace kf::testsupport

// Fontconfig keeps its configuration cache until the process ends; the leak checker is told so.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

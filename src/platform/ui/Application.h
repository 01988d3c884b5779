#pragma once
// The library's application object. It owns the library's forms and global objects (a form it owns
// is a top-level window), routes every exception that leaves an event handler, and holds the
// process-wide services: dialogs, the modal driver used under tests, cursor, clipboard, beep, the
// host executable's folder and the workstation name sources.

#include "platform/ui/Component.h"
#include "platform/ui/Events.h"

#include <QString>
#include <functional>
#include <memory>

namespace kf::ui {

class DialogService;
class Form;

class Application : public Component {
public:
    // The one application object; created on first use, freed only by the process.
    static Application &instance();
    // Makes sure the process has its QApplication (the host's when it has one; ours otherwise).
    static void EnsureQtApplication();

    const char *ClassName() const override { return "TApplication"; }

    // Creates the application object's window, so forms and dialogs can be shown.
    void CreateHandle();
    bool HandleAllocated() const { return m_handleAllocated; }

    // Creates a form owned by the application, setting the caller's global reference before the
    // form's OnCreate runs.
    template <class T> T *CreateForm(T *&reference);

    // Exceptions of event handlers: Abort is dropped; anything else goes to OnException, or is shown
    // in an error box when no handler is installed.
    TExceptionEvent OnException;
    void HandleException(TObject *sender, const std::exception &e);
    void HandleCurrentException(TObject *sender);
    // Runs an event handler the way the layer dispatches every event: true when it finished, false
    // when it raised (the exception was handled as above).
    bool Dispatch(TObject *sender, const std::function<void()> &handler);

    void ProcessMessages();

    QString Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }

    // The screen's cursor (an override cursor while not crDefault).
    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor);

    void SetClipboardText(const QString &text);
    QString ClipboardText() const;

    void Beep();
    int BeepCount() const { return m_beeps; }

    // The host executable and its folder (with a trailing separator).
    QString ExeName() const;
    QString ExeDir() const;

    // Workstation name sources: the machine's name and the process environment.
    QString ComputerName() const;
    void SetComputerName(const QString &name) { m_computerName = name; }
    QString EnvironmentVariable(const QString &name) const;

    // Every message, input, file and print dialog goes through this service.
    DialogService &Dialogs();
    // Takes ownership of service; gives back the previous one.
    std::unique_ptr<DialogService> SetDialogs(std::unique_ptr<DialogService> service);

    // When set, ShowModal hands the shown form to this function instead of running an event loop;
    // the function works the controls and closes the form (sets ModalResult).
    using ModalDriver = std::function<void(Form &)>;
    ModalDriver SetModalDriver(ModalDriver driver);
    const ModalDriver &modalDriver() const { return m_modalDriver; }

private:
    Application();
    void formCreated(Form *form);

    bool m_handleAllocated = false;
    QString m_title = QStringLiteral("Kovra");
    TCursor m_cursor = TCursor::crDefault;
    int m_beeps = 0;
    QString m_computerName;
    std::unique_ptr<DialogService> m_dialogs;
    ModalDriver m_modalDriver;
};

inline Application &app() { return Application::instance(); }

// Shows the hourglass for the lifetime of the guard, then the cursor it found.
class HourGlass {
public:
    HourGlass();
    ~HourGlass();
    HourGlass(const HourGlass &) = delete;
    HourGlass &operator=(const HourGlass &) = delete;

private:
    TCursor m_previous;
};

// The text of an exception as the layer shows it.
QString ExceptionMessage(const std::exception &e);

} // namespace kf::ui

#include "platform/ui/Form.h"

template <class T> T *kf::ui::Application::CreateForm(T *&reference) {
    reference = nullptr;
    T *form = new T(this);
    reference = form;
    formCreated(form);
    return form;
}

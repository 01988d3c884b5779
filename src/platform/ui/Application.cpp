/*
 * Provides the process-wide application object and the route taken by exceptions from event
 * handlers. Dispatch runs a handler, HandleCurrentException rethrows what was caught to recover
 * its type, and HandleException drops it, gives it to OnException or shows it through the dialog
 * service. The remaining methods wrap Qt's cursor, clipboard, beep and host details. The dialog
 * service and the modal driver can be swapped, each swap handing back the previous one.
 */
#include "platform/ui/Application.h"

// Qt
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QSysInfo>
// platform
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/QtDialogService.h"

namespace kf::ui {

namespace {

// Stays null when the host process already had an application object.
QApplication *g_ownQApplication = nullptr;

Qt::CursorShape shapeOf(TCursor cursor) {
    switch (cursor) {
    case TCursor::crHourGlass: return Qt::WaitCursor;
    case TCursor::crHandPoint: return Qt::PointingHandCursor;
    case TCursor::crArrow:
    case TCursor::crDefault: break;
    }
    return Qt::ArrowCursor;
}

} // namespace

void Application::EnsureQtApplication() {
    if (QCoreApplication::instance()) return;
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "kovrafin";
    static char *argv[] = {name, nullptr};
    g_ownQApplication = new QApplication(argc, argv); // kept for the life of the process
}

Application &Application::instance() {
    static Application *app = nullptr; // never freed: forms may outlive static destruction order
    if (!app) {
        EnsureQtApplication();
        // The pointer is set only after the constructor returns, so nothing the constructor runs
        // may call instance().
        app = new Application;
    }
    return *app;
}

Application::Application() : Component(nullptr), m_dialogs(std::make_unique<QtDialogService>()) {
    SetName(QStringLiteral("Application"));
    InputRouter::install();
}

void Application::CreateHandle() {
    EnsureQtApplication();
    InputRouter::install();
    m_handleAllocated = true;
}

void Application::formCreated(Form *form) { form->DoCreate(); }

QString ExceptionMessage(const std::exception &e) {
    // The library's exceptions carry a QString; for others, what() is read as UTF-8.
    if (auto *ours = dynamic_cast<const rtl::Exception *>(&e)) return ours->Message();
    return QString::fromUtf8(e.what());
}

void Application::HandleException(TObject *sender, const std::exception &e) {
    if (dynamic_cast<const rtl::EAbort *>(&e)) return;
    if (OnException) {
        try {
            OnException(sender, e);
            return;
        } catch (const rtl::EAbort &) {
            return;
        } catch (const std::exception &inner) {
            // When OnException itself raises, the box shows the new exception's message, not that
            // of the original.
            Dialogs().MessageBox(ExceptionMessage(inner), m_title, MB_OK | MB_ICONERROR);
            return;
        } catch (...) {
            Dialogs().MessageBox(QStringLiteral("Unknown exception"), m_title, MB_OK | MB_ICONERROR);
            return;
        }
    }
    Dialogs().MessageBox(ExceptionMessage(e), m_title, MB_OK | MB_ICONERROR);
}

// Call this only while an exception is being handled: a bare throw with none active ends the
// process.
void Application::HandleCurrentException(TObject *sender) {
    try {
        throw;
    } catch (const std::exception &e) {
        HandleException(sender, e);
    } catch (...) {
        // Wrapped so that OnException receives a std::exception here as well.
        HandleException(sender, rtl::Exception(QStringLiteral("Unknown exception")));
    }
}

// An empty handler raises std::bad_function_call, which is handled like any other exception.
bool Application::Dispatch(TObject *sender, const std::function<void()> &handler) {
    try {
        handler();
        return true;
    } catch (const rtl::EAbort &) {
        return false;
    } catch (...) {
        try {
            HandleCurrentException(sender);
        } catch (...) {
            // A failing dialog service must not let the exception into the event loop either.
        }
        return false;
    }
}

// User input is processed too, so other event handlers may run before this returns.
void Application::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Application::SetCursor(TCursor cursor) {
    if (cursor == m_cursor) return;
    // Qt stacks override cursors, and this keeps at most one entry of ours: going from crHourGlass
    // to crHandPoint pops one and pushes one, and going back to crDefault only pops.
    if (m_cursor != TCursor::crDefault) QGuiApplication::restoreOverrideCursor();
    m_cursor = cursor;
    if (cursor != TCursor::crDefault) QGuiApplication::setOverrideCursor(QCursor(shapeOf(cursor)));
}

void Application::SetClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }
QString Application::ClipboardText() const { return QGuiApplication::clipboard()->text(); }

void Application::Beep() {
    ++m_beeps;
    QApplication::beep();
}

QString Application::ExeName() const { return QCoreApplication::applicationFilePath(); }

QString Application::ExeDir() const {
    QString dir = QCoreApplication::applicationDirPath();
    // The root folder "/" already ends in a slash and gets no second one.
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

QString Application::ComputerName() const {
    // A name given to SetComputerName wins; setting an empty one brings back the host name.
    return m_computerName.isEmpty() ? QSysInfo::machineHostName() : m_computerName;
}

QString Application::EnvironmentVariable(const QString &name) const {
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

DialogService &Application::Dialogs() { return *m_dialogs; }

std::unique_ptr<DialogService> Application::SetDialogs(std::unique_ptr<DialogService> service) {
    std::swap(service, m_dialogs);
    // A null service restores the Qt one, so Dialogs() has an object to dereference. A reference
    // taken earlier from Dialogs() dangles once the returned pointer is dropped.
    if (!m_dialogs) m_dialogs = std::make_unique<QtDialogService>();
    return service;
}

Application::ModalDriver Application::SetModalDriver(ModalDriver driver) {
    std::swap(driver, m_modalDriver);
    return driver;
}

// Guards nest: an inner one finds crHourGlass and restores crHourGlass, which changes nothing, so
// the outermost brings back the original cursor.
HourGlass::HourGlass() : m_previous(app().Cursor()) { app().SetCursor(TCursor::crHourGlass); }
HourGlass::~HourGlass() { app().SetCursor(m_previous); }

} // namespace kf::ui

/*
 * Routes key presses and double-clicks from Qt widgets to the platform's controls and forms, and
 * tells a form when focus lands on one of its windowed controls. An application-wide event filter
 * sees each event before its widget does, finds the control and its parent form, and hands keys to
 * the form's handleKey. File-level state steers this: a guard count mutes focus reports, a bypass
 * flag lets events through unrouted, and the last event with its receiver marks repeats.
 */
#include "platform/ui/InputRouter.h"

// Qt
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
// platform
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace kf::ui {

namespace {

// A count rather than a flag, so guards may nest: focus reports resume when the last one is
// destroyed.
int g_focusGuard = 0;
bool g_bypass = false;
// The last key or mouse event routed and its receiver: Qt hands an ignored event on to the parent
// widgets, and those deliveries must not be routed a second time.
const QEvent *g_lastEvent = nullptr;
QPointer<QWidget> g_lastReceiver;

// The event pointer is only compared, never dereferenced, since the event may be gone by then.
bool isPropagation(const QEvent *event, QWidget *receiver) {
    if (event != g_lastEvent || !g_lastReceiver || receiver == g_lastReceiver) return false;
    return receiver->isAncestorOf(g_lastReceiver);
}

// This copy's router: lives as long as the QApplication, its parent, or until uninstall().
QPointer<InputRouter> g_router;

} // namespace

InputRouter::FocusGuard::FocusGuard() { ++g_focusGuard; }
InputRouter::FocusGuard::~FocusGuard() { --g_focusGuard; }

// Does nothing without a QApplication or when a router already exists, so a repeated call cannot
// filter events twice.
void InputRouter::install() {
    if (g_router || !qApp) return;
    InputRouter *router = new InputRouter;
    g_router = router;
    router->setParent(qApp);
    qApp->installEventFilter(router);
    QObject::connect(qApp, &QApplication::focusChanged, router,
                     [router](QWidget *old, QWidget *now) { router->focusChanged(old, now); });
}

// Deleting the router also drops its event filter and focus connection, and clears g_router so
// that install() can run again.
void InputRouter::uninstall() { delete g_router.data(); }

// Letters, digits and function keys map by offset: Qt::Key_C is 2 past Key_A, giving 'A' + 2 =
// 'C'. An unmapped key gives 0.
Word InputRouter::virtualKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return Word('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return Word('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return Word(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: return 0;
    }
}

TShiftState InputRouter::shiftState(Qt::KeyboardModifiers modifiers) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    return s;
}

// The old flag is restored rather than cleared, so a nested call leaves the outer delivery still
// bypassed.
void InputRouter::deliverUnrouted(QWidget *receiver, QKeyEvent *event) {
    const bool before = g_bypass;
    g_bypass = true;
    QCoreApplication::sendEvent(receiver, event);
    g_bypass = before;
}

bool InputRouter::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonDblClick) return false;
    if (g_bypass || !watched->isWidgetType()) return false;
    auto *receiver = static_cast<QWidget *>(watched);
    // Returning true stops the event here, so the parent widget never handles it.
    if (isPropagation(event, receiver)) return true; // already routed at the widget that first got it
    Control *control = Control::controlOf(receiver);
    Form *form = control ? control->ParentForm() : nullptr;
    if (!form) return false;
    g_lastEvent = event;
    g_lastReceiver = receiver;
    if (type == QEvent::MouseButtonDblClick) {
        QPointer<Control> c = control;
        app().Dispatch(control, [&] { c->DblClick(); });
        return false;
    }
    // Keys that reach the form's own widget go to its active control instead.
    Control *target = control == form ? form->ActiveControl() : control;
    return form->handleKey(target, receiver, static_cast<QKeyEvent *>(event));
}

void InputRouter::focusChanged(QWidget *, QWidget *now) {
    if (g_focusGuard > 0 || !now) return;
    Control *control = Control::controlOf(now);
    Form *form = control ? control->ParentForm() : nullptr;
    // Focus on the form itself or on a non-windowed control is not reported.
    if (!form || form == control || !control->IsWindowed()) return;
    form->focusArrived(control);
}

} // namespace kf::ui

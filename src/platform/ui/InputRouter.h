#pragma once
// Routes the window system's keys, double clicks and focus moves to the forms' controls, so that
// key preview, menu shortcuts, Tab order and exit events follow the form layer's rules.

#include "platform/ui/Events.h"

#include <QObject>

class QKeyEvent;
class QWidget;

namespace kf::ui {

class InputRouter : public QObject {
public:
    // Installs the router on the QApplication once.
    static void install();
    // Removes the router install() made, if any. A copy of this layer that is unloaded while the
    // QApplication lives on removes its own: each copy in the process (the host's, the library's)
    // has one, and only the copy that made a router may free it.
    static void uninstall();

    static Word virtualKey(int qtKey);
    static TShiftState shiftState(Qt::KeyboardModifiers modifiers);
    // Sends a key event to a widget without routing it again.
    static void deliverUnrouted(QWidget *receiver, QKeyEvent *event);

    // While alive, focus moves are the layer's own and are not routed.
    class FocusGuard {
    public:
        FocusGuard();
        ~FocusGuard();
        FocusGuard(const FocusGuard &) = delete;
        FocusGuard &operator=(const FocusGuard &) = delete;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InputRouter() = default;
    void focusChanged(QWidget *old, QWidget *now);
};

} // namespace kf::ui

/*
 * Runs a top-level window through its life: creation, showing, focus, keys, the modal loop and
 * closing. Window-system events enter through FormWidget, which points back to its form, while
 * focus requests end in changeActive and modal closes in processModalResult. A hidden form only
 * notes the wanted control in m_initial; activate turns that into a real focus change once the
 * window is shown. Many event handlers run inside app().Dispatch, and a false result is treated as
 * a handler that raised.
 */
#include "platform/ui/Form.h"

// Qt
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
// platform
#include "platform/rtl/OwnedText.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Menus.h"

namespace kf::ui {

namespace {

// The form's window: hands the window system's close and activation to the form.
class FormWidget : public QWidget {
public:
    // Null until the Form constructor sets it and again once ~Form starts, so events outside that
    // span do nothing.
    Form *form = nullptr;

protected:
    // The event is ignored first so that Qt does not hide the window itself; Form::Close alone
    // decides, and a refusal in OnCloseQuery leaves the window as it was.
    void closeEvent(QCloseEvent *event) override {
        event->ignore();
        if (form) app().Dispatch(form, [this] { form->Close(); });
    }
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::ActivationChange && form) form->windowActivated(isActiveWindow());
        QWidget::changeEvent(event);
    }
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        if (form && form->OnResize) app().Dispatch(form, [this] { form->OnResize(form); });
    }
};

// Brings the window to the front; the offscreen platform has no stacking to change.
void raiseWindow(QWidget *w) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    w->activateWindow();
}

FormWidget *newFormWidget() {
    auto *w = new FormWidget; // the form's Control base takes it over
    // The form can be hidden and shown again with the same widget, so a close must not delete it.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    return w;
}

} // namespace

QFont Form::DefaultFont() {
    QFont font;
    font.setFamilies(
        {rtl::OwnedText(QLatin1StringView("Arial")), rtl::OwnedText(QLatin1StringView("Liberation Sans"))});
    // 8 points at 96 pixels per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    font.setPixelSize(11);
    return font;
}

Form::Form(Component *owner) : WinControl(owner, newFormWidget()) {
    static_cast<FormWidget *>(widget())->form = this;
    SetTabStop(false);
    widget()->setFont(DefaultFont());
    widget()->resize(400, 300);
}

// The window is cut off first, so events during teardown no longer reach the form. The components
// go here, while the members of Form still exist for their destructors to use.
Form::~Form() {
    if (auto *w = static_cast<FormWidget *>(widget())) w->form = nullptr;
    DestroyComponents();
}

void Form::DoCreate() {
    if (m_created) return;
    // Set before the handler runs, so a nested DoCreate from OnCreate returns at once.
    m_created = true;
    if (OnCreate) app().Dispatch(this, [this] { OnCreate(this); });
}

// OnDestroy cannot wait for ~Form: by then the parts of a derived class are already destroyed.
void Form::BeforeDestruction() {
    if (OnDestroy) app().Dispatch(this, [this] { OnDestroy(this); });
}

void Form::SetCaption(const QString &caption) {
    Control::SetCaption(caption);
    widget()->setWindowTitle(caption);
}

// QWidget's width and height leave out the window frame, so they are the client size.
int Form::ClientWidth() const { return widget()->width(); }
int Form::ClientHeight() const { return widget()->height(); }
void Form::SetClientWidth(int width) { widget()->resize(width, widget()->height()); }
void Form::SetClientHeight(int height) { widget()->resize(widget()->width(), height); }
void Form::SetClientSize(int width, int height) { widget()->resize(width, height); }

void Form::SetBorderStyle(TFormBorderStyle style) {
    m_borderStyle = style;
    // Only bsNone changes the window; the other styles are just stored.
    widget()->setWindowFlag(Qt::FramelessWindowHint, style == TFormBorderStyle::bsNone);
}

// On a hidden form the control is noted without a check, since it may become focusable before
// activate tests it. Once visible, an unfocusable control raises, while null is accepted and
// clears the focus.
void Form::SetActiveControl(Control *control) {
    if (!m_visible) {
        m_initial = control;
        return;
    }
    if (control && !control->CanFocus())
        throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    changeActive(control);
}

bool Form::FocusControl(Control *control) {
    if (!m_visible) {
        m_initial = control;
        return true;
    }
    return changeActive(control);
}

namespace {

// The control and its parents below the form, innermost first.
std::vector<Control *> chainOf(Control *c) {
    // An edit in a panel on the form gives {edit, panel}; null gives an empty chain.
    std::vector<Control *> chain;
    for (; c && !dynamic_cast<Form *>(c); c = c->Parent()) chain.push_back(c);
    return chain;
}

// Depth first: a container comes just before its own children. Nothing is filtered here;
// FindNextControl tests CanFocus and TabStop.
void collectTabList(const WinControl *parent, std::vector<Control *> &out) {
    for (Control *c : parent->tabList()) {
        out.push_back(c);
        if (auto *w = dynamic_cast<WinControl *>(c)) collectTabList(w, out);
    }
}

} // namespace

// Exits run innermost first up to the first container both chains share, then m_active changes,
// then enters run outermost first. Moving from edit A in panel P to edit B in panel Q exits A and
// P and enters Q and B; if B is also in P, only A exits and only B enters.
bool Form::changeActive(Control *next) {
    if (m_changingFocus) {
        // An exit handler gives the focus to another control: it goes there instead.
        m_redirect = next;
        return true;
    }
    Control *old = m_active;
    if (next == old) {
        // Qt's own focus may have moved although ours did not, so it is put back without any
        // events.
        placeQtFocus();
        return true;
    }
    m_changingFocus = true;
    m_redirect = nullptr;
    const std::vector<Control *> oldChain = chainOf(old);
    std::vector<Control *> newChain = chainOf(next);
    auto inNew = [&](Control *c) { return std::find(newChain.begin(), newChain.end(), c) != newChain.end(); };
    // Counts the old controls to leave: {edit, panel, page} against {other, page} gives 2.
    std::size_t common = 0;
    while (common < oldChain.size() && !inNew(oldChain[common])) ++common;
    for (std::size_t i = 0; i < common; ++i) {
        QPointer<Control> leaving = oldChain[i];
        if (!app().Dispatch(leaving, [&] { leaving->DoExit(); })) {
            // m_active still names the old control, so placeQtFocus brings Qt's focus back to it.
            m_changingFocus = false;
            m_redirect = nullptr;
            placeQtFocus();
            return false;
        }
    }
    if (m_redirect && m_redirect->CanFocus()) {
        next = m_redirect;
        // inNew holds newChain by reference, so the search below already tests against the
        // redirect's chain.
        newChain = chainOf(next);
        // Containers the first target shared with the old control, but the new one does not, are
        // left too.
        std::size_t shared = common;
        while (shared < oldChain.size() && !inNew(oldChain[shared])) ++shared;
        // Continues from common, so no control exits twice. If the first target was in the same
        // panel (common 1) and the redirect is a button directly on the form, shared is 2 and the
        // panel exits now.
        for (; common < shared; ++common) {
            QPointer<Control> leaving = oldChain[common];
            if (!app().Dispatch(leaving, [&] { leaving->DoExit(); })) {
                m_changingFocus = false;
                m_redirect = nullptr;
                placeQtFocus();
                return false;
            }
        }
    }
    m_redirect = nullptr;
    m_active = next;
    m_initial = nullptr;
    // m_changingFocus is still set, so focusArrived ignores any report of this move.
    placeQtFocus();
    // Entered: the new chain below the first control that stayed (the controls left above are
    // entered again when the focus was given back to where it came from).
    const auto stayed = [&](const Control *c) {
        // Looks only at the old controls that did not exit. When an exit handler sends the focus
        // back to the old control itself, that control lies before common and is entered again.
        return std::find(oldChain.begin() + std::ptrdiff_t(common), oldChain.end(), c) != oldChain.end();
    };
    std::vector<Control *> entering;
    for (Control *c : newChain) {
        if (stayed(c)) break;
        entering.push_back(c);
    }
    // Cleared before the enter handlers, so one that moves the focus starts a real change instead
    // of a redirect. An enter that raises does not undo the move.
    m_changingFocus = false;
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        QPointer<Control> c = *it;
        app().Dispatch(c, [&] { c->DoEnter(); });
    }
    return true;
}

void Form::placeQtFocus() {
    InputRouter::FocusGuard guard;
    if (m_active && m_active->widget())
        m_active->widget()->setFocus(Qt::OtherFocusReason);
    else
        widget()->setFocus(Qt::OtherFocusReason);
}

// A click has already moved Qt's focus; if an exit raises, changeActive puts it back on the old
// control.
void Form::focusArrived(Control *control) {
    if (m_changingFocus || control == m_active || !m_visible) return;
    changeActive(control);
}

Control *Form::FindNextControl(Control *current, bool goForward, bool checkTabStop) const {
    std::vector<Control *> list;
    collectTabList(this, list);
    const int n = int(list.size());
    if (n == 0) return nullptr;
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (list[std::size_t(i)] == current) start = i;
    // With no known current control the start is chosen so that the first step lands on an end of
    // the list: with 3 controls, forward starts at 2 and steps to 0, backward starts at 0 and
    // steps to 2.
    if (start < 0) start = goForward ? n - 1 : 0;
    int i = start;
    for (int step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i - 1 + n) % n;
        Control *c = list[std::size_t(i)];
        if (c == current) break;
        if (c->CanFocus() && (!checkTabStop || c->TabStop())) return c;
    }
    return nullptr;
}

void Form::SelectNext(Control *current, bool goForward, bool checkTabStop) {
    if (Control *c = FindNextControl(current, goForward, checkTabStop)) FocusControl(c);
}

void Form::SelectFirst() { SelectNext(nullptr, true, true); }

void Form::SetModalResult(TModalResult result) {
    m_modalResult = result;
    // Without a running loop there is nothing to quit: a result set in OnShow is found by
    // ShowModal before it enters the loop.
    if (m_loop && result != mrNone) m_loop->quit();
}

void Form::activate() {
    // Both SetVisible and the window system's activation lead here; the flag keeps OnActivate to
    // one run per activation.
    if (m_isActive) return;
    m_isActive = true;
    if (OnActivate) app().Dispatch(this, [this] { OnActivate(this); });
    // OnActivate may have hidden the form again.
    if (!m_visible) return;
    if (!m_active) {
        Control *initial = m_initial;
        m_initial = nullptr;
        if (initial && initial->CanFocus())
            changeActive(initial);
        else
            SelectFirst();
    } else {
        placeQtFocus();
    }
}

void Form::windowActivated(bool active) {
    if (!active) {
        if (m_isActive && OnDeactivate) app().Dispatch(this, [this] { OnDeactivate(this); });
        m_isActive = false;
        return;
    }
    if (m_visible) activate();
}

void Form::SetVisible(bool visible) {
    QWidget *w = widget();
    if (visible == m_visible) {
        if (visible) raiseWindow(w);
        return;
    }
    // Set before show(), because windowActivated ignores a form that is not marked visible.
    m_visible = visible;
    if (visible) {
        if (m_position != TPosition::poDesigned) {
            if (QScreen *screen = QGuiApplication::primaryScreen()) {
                const QRect area = screen->availableGeometry();
                // On an available area of 1920 by 1040 at the origin the centre is (959, 519), so
                // a 400 by 300 window goes to (759, 369).
                w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
            }
        }
        w->show();
        raiseWindow(w);
        if (OnShow) app().Dispatch(this, [this] { OnShow(this); });
        if (m_visible) activate();
    } else {
        if (m_active) {
            // No exit events run on hiding. The control is kept as the initial one, so the next
            // activation enters it again if it can still take the focus.
            m_initial = m_active;
            m_active = nullptr;
        }
        m_isActive = false;
        w->hide();
        if (OnHide) app().Dispatch(this, [this] { OnHide(this); });
        if (m_loop) m_loop->quit();
    }
}

// Each turn of the loop first tries to close with the current result and waits for events only
// when there is none or the close was refused. The state is reset before SetVisible, so a result
// set in OnShow counts.
TModalResult Form::ShowModal() {
    if (m_visible || m_modal) throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    m_modal = true;
    m_modalClosed = false;
    m_releaseOnClose = false;
    m_modalResult = mrNone;
    widget()->setWindowModality(Qt::ApplicationModal);
    struct Restore {
        Form *form;
        // Runs on an exception too. m_loop is cleared before hiding, so SetVisible cannot quit a
        // loop that no longer exists.
        ~Restore() {
            form->m_modal = false;
            form->m_loop = nullptr;
            form->SetVisible(false);
            form->widget()->setWindowModality(Qt::NonModal);
        }
    };
    {
        Restore restore{this};
        SetVisible(true);
        if (Application::ModalDriver driver = app().modalDriver()) {
            driver(*this);
            // The driver may have run the close step itself; it must not run twice.
            if (!m_modalClosed) processModalResult();
        } else {
            while (!m_modalClosed) {
                // A form hidden without a result counts as cancelled.
                if (!m_visible && m_modalResult == mrNone) m_modalResult = mrCancel;
                if (m_modalResult != mrNone && processModalResult()) break;
                QEventLoop loop;
                m_loop = &loop;
                loop.exec();
                m_loop = nullptr;
            }
        }
    }
    // Deletion is only queued, so m_modalResult can still be read below.
    if (m_releaseOnClose) Release();
    return m_modalResult;
}

// Once accepted, further calls return true without running the close handlers again. A refusal
// resets the result to mrNone, so the form waits for a new one.
bool Form::processModalResult() {
    if (!m_modal || m_modalClosed) return m_modalClosed;
    if (m_modalResult == mrNone) return false;
    if (!closeModal()) {
        m_modalResult = mrNone;
        return false;
    }
    m_modalClosed = true;
    return true;
}

bool Form::closeModal() {
    bool canClose = true;
    // Starts as caNone, so a close query that raises or refuses leaves the form open; OnClose
    // starts from caHide.
    TCloseAction action = TCloseAction::caNone;
    const bool ran = app().Dispatch(this, [&] {
        canClose = CloseQuery();
        if (canClose) {
            action = TCloseAction::caHide;
            if (OnClose) OnClose(this, action);
        }
    });
    if (!ran || !canClose || action == TCloseAction::caNone) return false;
    if (action == TCloseAction::caFree) m_releaseOnClose = true;
    return true;
}

bool Form::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

// On a modal form a result already set is kept, and the close handlers run later in
// processModalResult. On a modeless form they are called directly, so their exceptions go to the
// caller; closeEvent wraps the call in Dispatch.
void Form::Close() {
    if (m_modal) {
        if (m_modalResult == mrNone) SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    switch (action) {
    case TCloseAction::caNone: break;
    case TCloseAction::caHide: Hide(); break;
    case TCloseAction::caMinimize: widget()->showMinimized(); break;
    case TCloseAction::caFree:
        Hide();
        Release();
        break;
    }
}

void Form::Release() {
    // Goes null if the form is deleted before the queued call runs, so two Release calls or an
    // earlier delete by the owner free it once.
    QPointer<Form> self(this);
    QMetaObject::invokeMethod(
        qApp,
        [self] {
            if (self) Free(self.data());
        },
        Qt::QueuedConnection);
}

bool Form::handleKey(Control *target, QWidget *receiver, QKeyEvent *event) {
    const Word vk = InputRouter::virtualKey(event->key());
    const TShiftState shift = InputRouter::shiftState(event->modifiers());
    if (!target) target = this;
    if (vk == VK_TAB && !(shift & (ssCtrl | ssAlt))) {
        // From the form itself the search has no current control, so Tab takes the first stop and
        // Shift+Tab the last.
        SelectNext(target == this ? nullptr : target, !(shift & ssShift), true);
        return true;
    }
    if (vk != 0) {
        const TShortCut sc = ShortCut(vk, shift);
        for (Control *c = target; c; c = c->Parent())
            if (c->PopupMenu() && c->PopupMenu()->IsShortCut(sc)) return true;
    }
    // A handler may delete the target; it is tested again before each later use.
    QPointer<Control> guard(target);
    Word key = vk;
    if (key != 0) {
        // A handler that raises consumes the key. If the form's handler leaves key at 0, the
        // target's KeyDown is skipped.
        if (m_keyPreview && target != this && !app().Dispatch(this, [&] { KeyDown(key, shift); })) return true;
        if (key != 0 && guard && !app().Dispatch(target, [&] { target->KeyDown(key, shift); })) return true;
    }
    // False when a handler cleared the key. KeyPress still runs for its character, but the widget
    // then does not get the key.
    const bool passDown = vk == 0 || key != 0;
    const QString text = event->text();
    // Keys without exactly one character, such as arrows, have no KeyPress.
    if (text.size() != 1 || !guard) return !passDown;
    QChar ch = text.at(0);
    if (m_keyPreview && target != this && !app().Dispatch(this, [&] { KeyPress(ch); })) return true;
    if (!ch.isNull() && guard && !app().Dispatch(target, [&] { target->KeyPress(ch); })) return true;
    if (ch.isNull() || !passDown || !guard) return true;
    if (ch != text.at(0)) {
        // A handler changed the character: the control gets the new one.
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(ch));
        InputRouter::deliverUnrouted(receiver, &changed);
        return true;
    }
    return false;
}

} // namespace kf::ui

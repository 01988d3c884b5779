#pragma once
// Forms: top-level windows with the original's life cycle. The owner frees the form; a form is
// always a window of its own, whoever owns it.
//
// ShowModal: OnShow, OnActivate, the first control gets the focus, then the modal loop (or the
// application's modal driver) runs until ModalResult is set and the close step accepts it
// (OnCloseQuery, OnClose; caNone keeps the form open). Close on a modal form sets ModalResult to
// mrCancel; on a modeless one it runs the close step and hides or releases the form.

#include "platform/ui/Control.h"

#include <QFont>
#include <QPointer>

class QEventLoop;
class QKeyEvent;

namespace kf::ui {

enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };

class Form : public WinControl {
public:
    explicit Form(Component *owner);
    ~Form() override;

    // The font every form starts with and its controls inherit: the one the forms' positions and
    // sizes were laid out for, 8 points at 96 pixels per inch, in Arial or its metric twin Liberation
    // Sans. Sized in pixels, as the positions are, so text and layout scale alike on any screen.
    static QFont DefaultFont();

    const char *ClassName() const override { return "TForm"; }
    Form *ParentForm() const override { return const_cast<Form *>(this); }

    // Runs OnCreate once; Application::CreateForm and CreateForm<T> call it after construction.
    void DoCreate();

    void SetCaption(const QString &caption) override;
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetClientSize(int width, int height);
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);

    bool KeyPreview() const { return m_keyPreview; }
    void SetKeyPreview(bool preview) { m_keyPreview = preview; }

    // The control with the focus. Setting nullptr takes the focus off the control: its exit runs
    // (a data-aware control commits its edit first). An exit that raises keeps the focus.
    Control *ActiveControl() const { return m_active ? m_active.data() : m_initial.data(); }
    void SetActiveControl(Control *control);
    // Moves the focus to control, running the exit and enter events of the controls left and
    // entered; false when an exit raised and the focus stayed where it was.
    bool FocusControl(Control *control);
    // The next (or previous) control in tab order after current, wrapping around; nullptr when none.
    Control *FindNextControl(Control *current, bool goForward, bool checkTabStop) const;
    void SelectNext(Control *current, bool goForward, bool checkTabStop);
    void SelectFirst();

    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult result);
    bool Modal() const { return m_modal; }
    bool Active() const { return m_isActive; }

    void SetVisible(bool visible) override;
    bool Visible() const override { return m_visible; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    TModalResult ShowModal();
    void Close();
    bool CloseQuery();
    // Frees the form once control returns to the event loop.
    void Release();
    // The close step of a modal form with ModalResult set: true when the form accepted to close.
    // The modal loop calls it; a modal driver may call it to see whether a close would succeed.
    bool processModalResult();

    TNotifyEvent OnCreate, OnShow, OnHide, OnActivate, OnDeactivate, OnDestroy, OnResize;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    void BeforeDestruction() override;

    // Keys reaching a control of this form: Tab moves, menu shortcuts (innermost popup menu first,
    // the form's own last), then OnKeyDown and OnKeyPress (the form's first when KeyPreview is on).
    // True when the key was consumed.
    bool handleKey(Control *target, QWidget *receiver, QKeyEvent *event);
    // Qt moved its focus into control (a click); runs our focus change or undoes Qt's.
    void focusArrived(Control *control);
    // Qt activation of the window.
    void windowActivated(bool active);

private:
    bool changeActive(Control *next);
    void placeQtFocus();
    void activate();
    bool closeModal();

    QPointer<Control> m_active;
    QPointer<Control> m_initial;
    QPointer<Control> m_redirect; // asked for by an exit handler while the focus was leaving
    bool m_visible = false;
    QEventLoop *m_loop = nullptr;
    TPosition m_position = TPosition::poDesigned;
    TFormBorderStyle m_borderStyle = TFormBorderStyle::bsSizeable;
    TModalResult m_modalResult = mrNone;
    bool m_created = false;
    bool m_keyPreview = false;
    bool m_modal = false;
    bool m_modalClosed = false;
    bool m_isActive = false;
    bool m_releaseOnClose = false;
    bool m_changingFocus = false;
};

// Creates a form owned by owner and runs its OnCreate.
template <class T, class... Args> T *CreateForm(Component *owner, Args &&...args) {
    T *form = new T(owner, std::forward<Args>(args)...);
    form->DoCreate();
    return form;
}

} // namespace kf::ui

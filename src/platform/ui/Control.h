#pragma once
// Visual controls: a Component that drives one Qt widget. The owner frees the control; the parent
// (a WinControl) holds it on screen, lays it out by Align and orders it for Tab and Enter moves.

#include "platform/ui/Component.h"
#include "platform/ui/Events.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace kf::ui {

class WinControl;
class Form;
class TPopupMenu;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class Control : public Component {
public:
    // Takes ownership of widget (it must have no parent yet).
    Control(Component *owner, QWidget *widget);
    ~Control() override;

    const char *ClassName() const override { return "TControl"; }

    QWidget *widget() const { return m_widget; }
    // The control that drives w, or the nearest one above it; nullptr outside the layer.
    static Control *controlOf(const QWidget *w);

    WinControl *Parent() const { return m_parent; }
    virtual void SetParent(WinControl *parent);
    // The form this control sits on (itself for a form).
    virtual Form *ParentForm() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    virtual bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible and enabled together with every parent up to the form.
    bool Showing() const;
    // Paints the control at once, without waiting for the event loop.
    void Repaint();

    QColor Color() const { return m_color; }
    void SetColor(const QColor &color);
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint);
    QFont Font() const { return m_widget ? m_widget->font() : QFont(); }
    void SetFont(const QFont &font);
    void SetFontColor(const QColor &color);
    void SetFontBold(bool bold);

    virtual QString Caption() const { return m_caption; }
    virtual void SetCaption(const QString &caption);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    virtual void SetBounds(int left, int top, int width, int height);
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);

    // Windowed controls take the focus and sit in the tab order; graphic ones (labels, speed
    // buttons, images) do not.
    virtual bool IsWindowed() const { return true; }
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop) { m_tabStop = tabStop; }
    int TabOrder() const;
    void SetTabOrder(int order);
    virtual bool CanFocus() const;
    bool Focused() const;
    // Raises "Cannot focus a disabled or invisible window" when the control cannot take the focus.
    void SetFocus();

    TPopupMenu *PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(TPopupMenu *menu);

    TNotifyEvent OnClick, OnDblClick, OnEnter, OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    // Runs OnClick (exceptions go to the caller, as when code calls Click).
    virtual void Click();
    virtual void DblClick();
    // Focus arrives and leaves; data-aware controls commit their edit in DoExit before OnExit.
    virtual void DoEnter();
    virtual void DoExit();
    // Key events after the form's preview; subclasses filter keys here (then call the base).
    virtual void KeyDown(Word &key, TShiftState shift);
    virtual void KeyPress(QChar &key);

    bool SetTextProperty(const QString &property, const QString &value) override;

protected:
    // Links the control to parent without moving its widget (containers that place their
    // children's widgets themselves, such as a page control's sheets).
    void setParentLink(WinControl *parent);
    // Subclasses show the caption and colour on their widget.
    virtual void applyCaption() {}
    virtual void applyColor();
    // Runs a user-initiated event: exceptions go to the application's handler.
    bool dispatch(const std::function<void()> &handler);

private:
    friend class WinControl;
    void showContextMenu(const QPoint &pos);

    QPointer<QWidget> m_widget;
    WinControl *m_parent = nullptr;
    TPopupMenu *m_popupMenu = nullptr;
    QString m_caption;
    QString m_hint;
    QColor m_color;
    TAlign m_align = TAlign::alNone;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_tabStop = true;
};

// A control that holds other controls.
class WinControl : public Control {
public:
    WinControl(Component *owner, QWidget *widget);
    ~WinControl() override;

    const char *ClassName() const override { return "TWinControl"; }

    int ControlCount() const { return int(m_controls.size()); }
    Control *Controls(int index) const { return m_controls.at(std::size_t(index)); }
    // The widget that children are placed in (the page of a tab sheet, the form's client area).
    virtual QWidget *clientWidget() const { return widget(); }
    // Children in tab order.
    const std::vector<Control *> &tabList() const { return m_tabList; }

    // Lays out the aligned children over the client area.
    virtual void Realign();

private:
    friend class Control;
    void insertControl(Control *c);
    void removeControl(Control *c);
    void setTabPosition(Control *c, int order);

    std::vector<Control *> m_controls;
    std::vector<Control *> m_tabList;
    QObject *m_resizeWatcher = nullptr;
};

// A windowed panel-like container with no behaviour of its own.
class TCustomControl : public WinControl {
public:
    using WinControl::WinControl;
    const char *ClassName() const override { return "TCustomControl"; }
};

} // namespace kf::ui

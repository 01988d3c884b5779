/*
 * Ties the layer's controls to Qt widgets. A registry maps each widget to its control, so
 * controlOf can find the control behind a Qt object. Control keeps properties and passes them to
 * its widget, while WinControl keeps the child and tab lists and lays out aligned children in
 * Realign. The visual parent is a link apart from the owner, so destructors have to undo both.
 * Changes of parent, visibility or alignment lead to Realign, as does a resize of the client
 * widget.
 */
#include "platform/ui/Control.h"

// Qt
#include <QEvent>
#include <QHash>
#include <QMenu>
// platform
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <algorithm>

namespace kf::ui {

namespace {

QHash<const QWidget *, Control *> &registry() {
    static QHash<const QWidget *, Control *> map;
    return map;
}

// Re-lays out a container's aligned children whenever its client area changes size.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(WinControl *control, QWidget *client) : QObject(client), m_control(control) {}
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) m_control->Realign();
        // Only observes: false lets the event go on to the client widget.
        return false;
    }

private:
    WinControl *m_control;
};

} // namespace

Control::Control(Component *owner, QWidget *widget) : Component(owner), m_widget(widget) {
    if (m_widget) {
        registry().insert(m_widget, this);
        // When destroyed fires, the QWidget part is already gone, so the address serves purely as
        // a lookup key and is not dereferenced.
        const QWidget *key = m_widget;
        QObject::connect(m_widget, &QObject::destroyed, [key] { registry().remove(key); });
        // Stays hidden until SetParent gives it a place and applies m_visible.
        m_widget->hide();
    }
}

Control::~Control() {
    // Owned components go first, while this control and its widget still exist. Deleting the
    // widget last fires destroyed, which clears its registry entry.
    DestroyComponents();
    if (m_parent) m_parent->removeControl(this);
    m_parent = nullptr;
    delete m_widget.data();
}

Control *Control::controlOf(const QWidget *w) {
    auto &map = registry();
    // Climbs from inner widgets, so a part inside a composite widget resolves to the control that
    // wraps it. Gives nullptr when no ancestor is registered.
    for (; w; w = w->parentWidget()) {
        auto it = map.constFind(w);
        if (it != map.constEnd()) return it.value();
    }
    return nullptr;
}

void Control::SetParent(WinControl *parent) {
    if (parent == m_parent) return;
    if (m_parent) {
        WinControl *old = m_parent;
        old->removeControl(this);
        old->Realign();
    }
    m_parent = parent;
    if (!m_widget) return;
    // Changing a widget's Qt parent moves it to the new parent's origin and hides it, so the
    // geometry is put back here and the visibility set below.
    const QRect geometry = m_widget->geometry();
    m_widget->setParent(parent ? parent->clientWidget() : nullptr);
    m_widget->setGeometry(geometry);
    if (parent) {
        parent->insertControl(this);
        m_widget->setVisible(m_visible);
        parent->Realign();
    }
}

// Changes only the logical parent and its lists; the widget's Qt parent, geometry and visibility
// stay as they are, and nothing is realigned.
void Control::setParentLink(WinControl *parent) {
    if (parent == m_parent) return;
    if (m_parent) m_parent->removeControl(this);
    m_parent = parent;
    if (parent) parent->insertControl(this);
}

Form *Control::ParentForm() const {
    // Starts at the control itself, so a form is its own parent form.
    for (const Control *c = this; c; c = c->Parent())
        if (auto *f = dynamic_cast<const Form *>(c)) return const_cast<Form *>(f);
    return nullptr;
}

void Control::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_widget) m_widget->setEnabled(enabled);
}

void Control::Repaint() {
    if (m_widget) m_widget->repaint();
}

void Control::SetVisible(bool visible) {
    m_visible = visible;
    // Without a parent only the flag is kept, since showing a parentless widget would open it as a
    // window of its own; SetParent applies the flag later.
    if (m_widget && m_parent) {
        m_widget->setVisible(visible);
        m_parent->Realign();
    }
}

// A disabled ancestor counts the same as a hidden one.
bool Control::Showing() const {
    for (const Control *c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void Control::SetColor(const QColor &color) {
    m_color = color;
    applyColor();
}

void Control::applyColor() {
    if (!m_widget || !m_color.isValid()) return;
    QPalette palette = m_widget->palette();
    // Widgets paint their background from different roles: plain ones from Window, text fields
    // from Base and buttons from Button. Setting all three covers each kind.
    palette.setColor(QPalette::Window, m_color);
    palette.setColor(QPalette::Base, m_color);
    palette.setColor(QPalette::Button, m_color);
    m_widget->setPalette(palette);
    // Child widgets do not fill their own background by default, so without this the Window colour
    // might not appear.
    m_widget->setAutoFillBackground(true);
}

void Control::SetHint(const QString &hint) {
    m_hint = hint;
    if (m_widget) m_widget->setToolTip(hint);
}

void Control::SetFont(const QFont &font) {
    if (m_widget) m_widget->setFont(font);
}

void Control::SetFontColor(const QColor &color) {
    if (!m_widget) return;
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    m_widget->setPalette(palette);
}

void Control::SetFontBold(bool bold) {
    if (!m_widget) return;
    // Works on a copy of the current font, so family and size are kept.
    QFont font = m_widget->font();
    font.setBold(bold);
    m_widget->setFont(font);
}

void Control::SetCaption(const QString &caption) {
    m_caption = caption;
    applyCaption();
}

int Control::Left() const { return m_widget ? m_widget->x() : 0; }
int Control::Top() const { return m_widget ? m_widget->y() : 0; }
int Control::Width() const { return m_widget ? m_widget->width() : 0; }
int Control::Height() const { return m_widget ? m_widget->height() : 0; }

void Control::SetBounds(int left, int top, int width, int height) {
    if (!m_widget) return;
    m_widget->setGeometry(left, top, width, height);
    // Realign decides where an aligned control goes, so only part of the requested bounds lasts:
    // an alTop control of height 40 keeps the 40 but takes the free width.
    if (m_parent && m_align != TAlign::alNone) m_parent->Realign();
}

void Control::SetAlign(TAlign align) {
    m_align = align;
    if (m_parent) m_parent->Realign();
}

int Control::TabOrder() const {
    if (!m_parent) return -1;
    const auto &list = m_parent->m_tabList;
    auto it = std::find(list.begin(), list.end(), this);
    // Controls that are not windowed are missing from the tab list and also give -1.
    return it == list.end() ? -1 : int(it - list.begin());
}

void Control::SetTabOrder(int order) {
    if (m_parent) m_parent->setTabPosition(this, order);
}

bool Control::CanFocus() const {
    const Form *form = ParentForm();
    return IsWindowed() && form && form->Visible() && Showing();
}

bool Control::Focused() const {
    const Form *form = ParentForm();
    return form && form->ActiveControl() == this;
}

void Control::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    // CanFocus has already established that there is a parent form.
    ParentForm()->FocusControl(this);
}

void Control::SetPopupMenu(TPopupMenu *menu) {
    m_popupMenu = menu;
    if (!m_widget) return;
    m_widget->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    // Drops the earlier connections of this signal; otherwise each further call would add another
    // handler and one click would open the menu several times.
    QObject::disconnect(m_widget, &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (menu)
        QObject::connect(m_widget, &QWidget::customContextMenuRequested, m_widget,
                         [this](const QPoint &pos) { showContextMenu(pos); });
}

void Control::showContextMenu(const QPoint &pos) {
    // The signal gives the position in widget coordinates, while the popup is placed on the
    // screen.
    if (m_popupMenu && m_widget) m_popupMenu->Popup(m_widget->mapToGlobal(pos));
}

void Control::Click() {
    if (OnClick) OnClick(this);
}

void Control::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void Control::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void Control::DoExit() {
    if (OnExit) OnExit(this);
}

// The key goes by reference, so a change made by the handler reaches the caller.
void Control::KeyDown(Word &key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void Control::KeyPress(QChar &key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

bool Control::SetTextProperty(const QString &property, const QString &value) {
    if (property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0)
        SetCaption(value);
    else if (property.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0)
        SetHint(value);
    else
        return false;
    return true;
}

bool Control::dispatch(const std::function<void()> &handler) { return app().Dispatch(this, handler); }

// WinControl

WinControl::WinControl(Component *owner, QWidget *widget) : Control(owner, widget) {}

WinControl::~WinControl() {
    // Must run here, as the lists belong to WinControl and are gone by the time ~Control runs.
    // Children with another owner survive, so their parent link is cleared to keep their
    // destructors from calling removeControl on a dead object.
    DestroyComponents();
    for (Control *c : m_controls) c->m_parent = nullptr;
    m_controls.clear();
    m_tabList.clear();
}

void WinControl::insertControl(Control *c) {
    m_controls.push_back(c);
    if (c->IsWindowed()) m_tabList.push_back(c);
    QWidget *client = clientWidget();
    // The watcher is installed with the first child, and later children share it.
    if (client && !m_resizeWatcher) {
        m_resizeWatcher = new ResizeWatcher(this, client); // the client widget owns it
        client->installEventFilter(m_resizeWatcher);
    }
}

void WinControl::removeControl(Control *c) {
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), c), m_controls.end());
    m_tabList.erase(std::remove(m_tabList.begin(), m_tabList.end(), c), m_tabList.end());
}

void WinControl::setTabPosition(Control *c, int order) {
    auto it = std::find(m_tabList.begin(), m_tabList.end(), c);
    if (it == m_tabList.end()) return;
    m_tabList.erase(it);
    // Clamped after the removal, so the end is a valid position: in A, B, C, moving A to 5 clamps
    // to 2 and gives B, C, A.
    order = std::clamp(order, 0, int(m_tabList.size()));
    m_tabList.insert(m_tabList.begin() + order, c);
}

// Each placed control cuts its strip from the free rectangle. In a 200 by 100 client, an alTop of
// height 20, an alBottom of height 10 and an alLeft of width 50 leave alClient 150 by 70 at (50,
// 20).
void WinControl::Realign() {
    QWidget *client = clientWidget();
    if (!client) return;
    QRect free = client->contentsRect();
    auto place = [&](TAlign align) {
        for (Control *c : m_controls) {
            // Hidden controls take no room, so their neighbours close the gap.
            if (c->Align() != align || !c->Visible() || !c->widget()) continue;
            QWidget *w = c->widget();
            switch (align) {
            case TAlign::alTop:
                w->setGeometry(free.left(), free.top(), free.width(), w->height());
                free.setTop(free.top() + w->height());
                break;
            case TAlign::alBottom:
                // QRect's bottom and right are inclusive, hence the + 1: with bottom 99 and height
                // 10 the control starts at 90, and the free bottom becomes 89.
                w->setGeometry(free.left(), free.bottom() + 1 - w->height(), free.width(), w->height());
                free.setBottom(free.bottom() - w->height());
                break;
            case TAlign::alLeft:
                w->setGeometry(free.left(), free.top(), w->width(), free.height());
                free.setLeft(free.left() + w->width());
                break;
            case TAlign::alRight:
                w->setGeometry(free.right() + 1 - w->width(), free.top(), w->width(), free.height());
                free.setRight(free.right() - w->width());
                break;
            // Takes the rest without reducing it, so several alClient controls share the same
            // rectangle.
            case TAlign::alClient: w->setGeometry(free); break;
            case TAlign::alNone: break;
            }
        }
    };
    // The order matters: top and bottom strips span the full width, left and right fit between
    // them, and the client gets what remains. Within one alignment, the control inserted first
    // lies nearest the edge.
    for (TAlign a : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) place(a);
}

} // namespace kf::ui

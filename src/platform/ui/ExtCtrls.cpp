/*
 * Wraps Qt widgets as the form layer's panels, bevels, images, tool bars, tabbed pages and timers.
 * Setters keep their own state and push it to the widget, while clicks, tab changes and timer
 * ticks come back as Qt signals and run their handlers through a dispatch call. The page control
 * and its sheets work as one unit: they share the page list, whose order matches the tab order,
 * the active page, and a syncing flag that must be on while code moves tabs, so that the tab
 * signal is not taken for a user's choice.
 */
#include "platform/ui/ExtCtrls.h"

// Qt
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
// platform
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"

namespace kf::ui {

namespace {

// A frame that paints its caption, as the original's panels do.
class PanelWidget : public QFrame {
public:
    QString caption;
    Qt::Alignment alignment = Qt::AlignCenter;

protected:
    // The frame is painted first so that the caption lies on top of it. Ampersands, which mark
    // accelerator keys in captions, are dropped from the drawn text only; the stored caption keeps
    // them.
    void paintEvent(QPaintEvent *event) override {
        QFrame::paintEvent(event);
        if (caption.isEmpty()) return;
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(contentsRect().adjusted(2, 0, -2, 0), int(alignment), QString(caption).remove(QLatin1Char('&')));
    }
};

} // namespace

// TCustomPanel

TCustomPanel::TCustomPanel(Component *owner) : WinControl(owner, new PanelWidget) {
    SetTabStop(false);
    SetBevelOuter(TPanelBevel::bvRaised);
}

void TCustomPanel::SetBevelOuter(TPanelBevel bevel) {
    auto *frame = static_cast<QFrame *>(widget());
    switch (bevel) {
    case TPanelBevel::bvNone: frame->setFrameStyle(QFrame::NoFrame); break;
    case TPanelBevel::bvLowered: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TPanelBevel::bvRaised: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
}

void TCustomPanel::SetAlignment(TAlignment alignment) {
    m_alignment = alignment;
    auto *w = static_cast<PanelWidget *>(widget());
    // Only the horizontal position follows the setting; the text is centred vertically in each
    // case.
    w->alignment = alignment == TAlignment::taLeftJustify    ? Qt::AlignLeft | Qt::AlignVCenter
                   : alignment == TAlignment::taRightJustify ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignCenter;
    w->update();
}

void TCustomPanel::applyCaption() {
    auto *w = static_cast<PanelWidget *>(widget());
    // A QFrame has no text of its own, so the widget gets a copy of the caption to paint, and
    // update() asks for the repaint.
    w->caption = Caption();
    w->update();
}

// TBevel

TBevel::TBevel(Component *owner) : TGraphicControl(owner, new QFrame) { SetShape(TBevelShape::bsBox); }

void TBevel::SetShape(TBevelShape shape) {
    auto *frame = static_cast<QFrame *>(widget());
    switch (shape) {
    case TBevelShape::bsBox:
    case TBevelShape::bsFrame: frame->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    case TBevelShape::bsTopLine:
    case TBevelShape::bsBottomLine: frame->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    case TBevelShape::bsLeftLine:
    case TBevelShape::bsRightLine: frame->setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
    case TBevelShape::bsSpacer: frame->setFrameStyle(QFrame::NoFrame); break;
    }
}

// TImage

TImage::TImage(Component *owner) : TGraphicControl(owner, new QLabel) {}

void TImage::SetPicture(const QImage &picture) {
    m_picture = picture;
    refresh();
}

void TImage::LoadFromFile(const QString &fileName) {
    QImage picture;
    // The file is read into a local image, so a failed load throws before the current picture is
    // touched.
    if (!picture.load(fileName)) throw rtl::EInOutError(QStringLiteral("Cannot open file \"%1\"").arg(fileName));
    SetPicture(picture);
}

void TImage::SetStretch(bool stretch) {
    m_stretch = stretch;
    // QLabel scales the pixmap to fill the whole label, without keeping its proportions.
    static_cast<QLabel *>(widget())->setScaledContents(stretch);
}

void TImage::refresh() { static_cast<QLabel *>(widget())->setPixmap(QPixmap::fromImage(m_picture)); }

// TToolBar

TToolBar::TToolBar(Component *owner) : WinControl(owner, new QFrame) { SetTabStop(false); }

void TToolBar::SetButtonHeight(int height) {
    m_buttonHeight = height;
    Realign();
}

void TToolBar::SetButtonWidth(int width) {
    m_buttonWidth = width;
    Realign();
}

// Lays the controls out from left to right in one row, at the common button height. Hidden
// controls take no space, and a control without a width gets the default one: with a default of
// 23, widths of 30, 0 and 8 start at x = 0, 30 and 53.
void TToolBar::Realign() {
    int x = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        Control *c = Controls(i);
        if (!c->Visible() || !c->widget()) continue;
        const int width = c->Width() > 0 ? c->Width() : m_buttonWidth;
        c->widget()->setGeometry(x, 0, width, m_buttonHeight);
        x += width;
    }
}

// TToolButton

TToolButton::TToolButton(Component *owner) : TGraphicControl(owner, new QToolButton) {
    auto *b = static_cast<QToolButton *>(widget());
    b->setAutoRaise(true);
    QObject::connect(b, &QToolButton::clicked, widget(), [this] { dispatch([this] { Click(); }); });
}

void TToolButton::SetStyle(TToolButtonStyle style) {
    m_style = style;
    auto *b = static_cast<QToolButton *>(widget());
    // The other styles act as a gap between buttons: disabled, without text and 8 pixels wide.
    // applyCaption checks the style too, so a caption set later does not bring text back.
    if (style != TToolButtonStyle::tbsButton) {
        b->setEnabled(false);
        b->setText(QString());
        SetWidth(8);
    }
}

void TToolButton::applyCaption() {
    if (m_style == TToolButtonStyle::tbsButton) static_cast<QToolButton *>(widget())->setText(Caption());
}

// TTabSheet

TTabSheet::TTabSheet(Component *owner) : WinControl(owner, new QWidget) { SetTabStop(false); }

TTabSheet::~TTabSheet() {
    // Leaves the page list first, so the page control keeps no pointer to a destroyed sheet.
    if (m_pageControl) m_pageControl->removePage(this);
}

void TTabSheet::SetPageControl(TPageControl *pageControl) {
    if (pageControl == m_pageControl) return;
    // The order matters: removePage finds the tab through PageIndex, which reads m_pageControl, so
    // the old link must still be set here, and the new one must be set before addPage runs.
    if (m_pageControl) m_pageControl->removePage(this);
    setParentLink(pageControl);
    m_pageControl = pageControl;
    if (pageControl) pageControl->addPage(this);
}

void TTabSheet::SetParent(WinControl *parent) {
    if (auto *pc = dynamic_cast<TPageControl *>(parent))
        SetPageControl(pc);
    else if (!parent)
        SetPageControl(nullptr);
    else
        WinControl::SetParent(parent);
}

// Inside a page control a sheet counts as visible only while it is the active page and its tab is
// shown.
bool TTabSheet::Visible() const {
    return m_pageControl ? m_pageControl->ActivePage() == this && m_tabVisible : WinControl::Visible();
}

void TTabSheet::SetTabVisible(bool visible) {
    m_tabVisible = visible;
    if (!m_pageControl) return;
    TPageControl *pc = m_pageControl;
    pc->m_syncing = true;
    pc->tabs()->setTabVisible(PageIndex(), visible);
    // Hiding the active page hands over to the first page with a visible tab, not to the nearest:
    // with A, B and C shown and C active, hiding C activates A. With none left there is no active
    // page. No OnShow or OnChange runs for this switch.
    if (!visible && pc->m_active == this) {
        pc->m_active = nullptr;
        for (TTabSheet *p : pc->m_pages)
            if (p->m_tabVisible) {
                pc->m_active = p;
                break;
            }
    }
    if (pc->m_active) pc->tabs()->setCurrentIndex(pc->m_active->PageIndex());
    pc->m_syncing = false;
}

// Position among all pages, hidden tabs included, which is also the index QTabWidget uses. With A,
// B hidden and C, the PageIndex of C is 2 but its TabIndex is 1.
int TTabSheet::PageIndex() const {
    if (!m_pageControl) return -1;
    const auto &pages = m_pageControl->m_pages;
    return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

int TTabSheet::TabIndex() const {
    if (!m_pageControl || !m_tabVisible) return -1;
    int index = 0;
    for (TTabSheet *p : m_pageControl->m_pages) {
        if (p == this) return index;
        if (p->m_tabVisible) ++index;
    }
    return -1;
}

void TTabSheet::applyCaption() {
    // A caption set before the sheet joins a page control is not lost: addPage reads it when it
    // makes the tab.
    if (m_pageControl) m_pageControl->tabs()->setTabText(PageIndex(), Caption());
}

// TPageControl

TPageControl::TPageControl(Component *owner) : WinControl(owner, new QTabWidget) {
    QObject::connect(tabs(), &QTabWidget::currentChanged, widget(), [this](int index) {
        // Qt sends this signal after the tab has already moved, also when code moved it; the flag
        // filters out those moves.
        if (m_syncing || index < 0 || std::size_t(index) >= m_pages.size()) return;
        TTabSheet *page = m_pages[std::size_t(index)];
        if (page == m_active) return;
        if (!SelectPageByUser(page)) {
            m_syncing = true;
            // The change was refused, so the tab goes back to the page that is still active, with
            // the flag on to keep this from asking again.
            tabs()->setCurrentIndex(m_active ? m_active->PageIndex() : -1);
            m_syncing = false;
        }
    });
}

TPageControl::~TPageControl() {
    // Cuts the back links, so sheets destroyed later do not call removePage on a page control that
    // is gone.
    for (TTabSheet *p : m_pages) p->m_pageControl = nullptr;
}

QTabWidget *TPageControl::tabs() const { return static_cast<QTabWidget *>(widget()); }

void TPageControl::addPage(TTabSheet *page) {
    m_pages.push_back(page);
    // QTabWidget makes the first tab added to it current and signals that, which must not run the
    // change events.
    m_syncing = true;
    tabs()->addTab(page->widget(), page->Caption());
    tabs()->setTabVisible(int(m_pages.size()) - 1, page->TabVisible());
    if (!m_active && page->TabVisible()) m_active = page;
    if (m_active) tabs()->setCurrentIndex(m_active->PageIndex());
    m_syncing = false;
}

void TPageControl::removePage(TTabSheet *page) {
    // Read before the page leaves the list, since the index comes from its place there. removeTab
    // does not delete the page's widget.
    const int index = page->PageIndex();
    m_syncing = true;
    if (index >= 0 && page->widget()) tabs()->removeTab(index);
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
    if (m_active == page) m_active = m_pages.empty() ? nullptr : m_pages.front();
    m_syncing = false;
}

TTabSheet *TPageControl::ActivePage() const { return m_active; }

// Switches pages by code: OnChanging and OnChange do not run, and OnShow runs only if the page
// really changes. A page of another page control is ignored; null leaves no page active.
void TPageControl::SetActivePage(TTabSheet *page) {
    if (page && page->PageControl() != this) return;
    const bool outra = page != m_active;
    m_active = page;
    m_syncing = true;
    tabs()->setCurrentIndex(page ? page->PageIndex() : -1);
    m_syncing = false;
    // Runs last, so the handler already finds the new page active and the flag off.
    if (outra && page && page->OnShow) page->OnShow(page);
}

int TPageControl::ActivePageIndex() const { return m_active ? m_active->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) {
    SetActivePage(index >= 0 && index < PageCount() ? m_pages[std::size_t(index)] : nullptr);
}

// Runs a user's tab change in the order OnChanging, OnShow, OnChange. During OnChanging,
// ActivePage still gives the old page. A handler that clears the allow flag, or a dispatch that
// returns false, keeps the old page and makes the caller move the tab back.
bool TPageControl::SelectPageByUser(TTabSheet *page) {
    bool allow = true;
    if (OnChanging && !dispatch([&] { OnChanging(this, allow); })) return false;
    if (!allow) return false;
    SetActivePage(page);
    if (OnChange) dispatch([this] { OnChange(this); });
    return true;
}

// TTimer

TTimer::TTimer(Component *owner) : Component(owner), m_timer(std::make_unique<QTimer>()) {
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
        // The handler is looked up at each tick, so it can be set or taken off while the timer
        // runs.
        if (OnTimer) app().Dispatch(this, [this] { OnTimer(this); });
    });
    restart();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
    m_interval = milliseconds;
    restart();
}

void TTimer::SetEnabled(bool enabled) {
    m_enabled = enabled;
    restart();
}

void TTimer::restart() {
    // Each change of interval or state starts a full new wait: a 1000 ms timer set to 500 after
    // 900 ms ticks 500 ms later. An interval of 0 means no ticks, whereas a QTimer started with 0
    // would fire on every pass of the event loop.
    m_timer->stop();
    if (m_enabled && m_interval > 0) m_timer->start(m_interval);
}

} // namespace kf::ui

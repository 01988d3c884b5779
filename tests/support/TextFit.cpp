/*
 * Finds texts that are cut short or run into something else, and returns one message for each
 * fault, so an empty list means none was found. For a window, captionOf measures each shown
 * caption widget; the width or height needed is compared with what the box gives, and labels,
 * check boxes and radio buttons are also checked against their shown siblings. For a prepared
 * report, the area of each text's letters is compared with the other texts and the images of its
 * page; only overlaps are reported there.
 */
#include "support/TextFit.h"

// Qt
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>
// platform
#include "platform/report/TextLayout.h"
#include "platform/ui/Control.h"

#include <algorithm>

namespace kf::testsupport {

namespace {

QString rectText(const QRect &r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString rectText(const QRectF &r) {
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// The control's name, else the widget's, else its class.
QString nameOf(const QWidget *w) {
    // The control found must have w itself as its widget, or the message would carry another
    // widget's name.
    if (const kf::ui::Control *c = kf::ui::Control::controlOf(w); c && c->widget() == w && !c->Name().isEmpty())
        return c->Name();
    if (!w->objectName().isEmpty()) return w->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

// A button's caption as drawn: "&&" is one ampersand, a single one marks the shortcut.
QString shownText(const QString &caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Drops the ampersand and copies whatever follows it: "&Save" gives "Save" and "R&&D"
        // gives "R&D". An ampersand at the very end has nothing after it and stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// Where a caption's text is drawn, in its parent's coordinates, and whether it fits its box.
struct Caption {
    QWidget *widget = nullptr;
    QString text;
    QRect drawn;       // the part of the widget the text covers
    // For a word-wrapped label these two hold heights instead, as its width is fixed.
    int needed = 0;    // width the text needs
    int available = 0; // width the widget gives it
};

// The horizontal span of a text of width needed aligned in box.
QRect alignedSpan(const QRect &box, int needed, Qt::Alignment alignment) {
    // Capped at the box, so a text too wide for it is not also taken to reach its neighbours. In a
    // box 100 wide at x = 10, a text of 40 starts at 70 when right-aligned and at 40 when centred.
    // QRect::right() is left + width - 1, hence the + 1 below.
    const int w = std::min(needed, box.width());
    int left = box.left();
    if (alignment & Qt::AlignRight)
        left = box.right() + 1 - w;
    else if (alignment & Qt::AlignHCenter)
        left = box.left() + (box.width() - w) / 2;
    return QRect(left, box.top(), w, box.height());
}

// Gives false for a widget that is no caption, a blank text, a rich-text label and a tool button
// showing just its icon. c may be partly filled by then, so its values count only when the result
// is true.
bool captionOf(QWidget *w, Caption &c) {
    c.widget = w;
    const QRect box = w->geometry();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        c.text = label->text();
        // Rich text holds markup, whose letters would be measured as if they were drawn.
        if (c.text.trimmed().isEmpty() || label->textFormat() == Qt::RichText) return false;
        // contentsRect is in the label's own coordinates; the shift brings it into the parent's,
        // where sibling geometries lie.
        const QRect contents = label->contentsRect().translated(box.topLeft());
        const QFontMetrics fm = label->fontMetrics();
        if (label->wordWrap()) {
            // A wrapped text keeps its width: it must fit the height.
            const QRect needed = fm.boundingRect(QRect(0, 0, contents.width(), 100000), Qt::TextWordWrap, c.text);
            c.needed = needed.height();
            c.available = contents.height();
            c.drawn =
                QRect(contents.left(), contents.top(), contents.width(), std::min(needed.height(), contents.height()));
            return true;
        }
        int width = 0;
        // Each line is measured apart, and the widest one decides.
        for (const QString &line : c.text.split(QLatin1Char('\n'))) width = std::max(width, fm.horizontalAdvance(line));
        c.needed = width;
        c.available = contents.width();
        c.drawn = alignedSpan(contents, width, label->alignment());
        return true;
    }
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        auto *button = static_cast<QAbstractButton *>(w);
        c.text = button->text();
        if (c.text.trimmed().isEmpty()) return false;
        // The size hint covers the indicator and its gap as well as the text, so it is compared
        // with the whole width of the box.
        c.needed = button->sizeHint().width();
        c.available = box.width();
        c.drawn = QRect(box.left(), box.top(), std::min(c.needed, box.width()), box.height());
        return true;
    }
    if (auto *push = qobject_cast<QPushButton *>(w)) {
        c.text = shownText(push->text());
        if (c.text.trimmed().isEmpty()) return false;
        QStyleOptionButton option;
        option.initFrom(push);
        c.needed = push->fontMetrics().horizontalAdvance(c.text);
        // The style decides how much of the button its frame leaves for the contents. It works
        // from the rectangle and state that initFrom copied into option.
        c.available = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        c.drawn = box;
        return true;
    }
    if (auto *tool = qobject_cast<QToolButton *>(w)) {
        c.text = shownText(tool->text());
        if (c.text.trimmed().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return false;
        c.needed = tool->fontMetrics().horizontalAdvance(c.text);
        // A button 100 wide with a 16-pixel icon beside its text leaves 100 - 4 - (16 + 4) = 76
        // for the text.
        c.available = box.width() - 4;
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
            c.available -= tool->iconSize().width() + 4;
        c.drawn = box;
        return true;
    }
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        c.text = group->title();
        if (c.text.trimmed().isEmpty()) return false;
        // Only the measured copy goes through shownText; the title in c.text keeps its ampersands
        // for the message.
        c.needed = group->fontMetrics().horizontalAdvance(shownText(c.text)) + 16;
        c.available = box.width();
        c.drawn = box;
        return true;
    }
    return false;
}

// Captions drawn beside their box's controls, whose text may run under a neighbour.
bool drawnBeside(const QWidget *w) {
    // For the other kinds captionOf gives the whole box as drawn, which says nothing about where
    // the letters are.
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QCheckBox *>(w) ||
           qobject_cast<const QRadioButton *>(w);
}

} // namespace

QStringList TextFaults(const QString &form, QWidget *window) {
    QStringList faults;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    auto shown = [&](const QWidget *w) {
        // isVisibleTo asks whether w would show if window did, so a window that is itself hidden
        // can be checked. Child windows are left out, as they are not laid out among the controls.
        return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0 && !w->isWindow();
    };
    for (QWidget *w : widgets) {
        Caption c;
        if (!shown(w) || !captionOf(w, c)) continue;
        const QString who = form + QStringLiteral(": ") + nameOf(w) + QStringLiteral(" \"") + c.text + QLatin1Char('"');
        if (c.needed > c.available)
            faults << who + QStringLiteral(" is cut short: it needs %1, its box %2 gives %3")
                                .arg(c.needed)
                                .arg(rectText(w->geometry()))
                                .arg(c.available);
        // Not an alternative to the check above: one caption can be both cut short and run under a
        // neighbour.
        if (!drawnBeside(w) || c.drawn.isEmpty()) continue;
        for (QWidget *other : widgets) {
            // Only siblings are compared, because their geometries share the parent's coordinates.
            if (other == w || other->parentWidget() != w->parentWidget() || !shown(other)) continue;
            if (c.drawn.intersects(other->geometry()))
                faults << who + QStringLiteral(" at %1 runs under %2 at %3")
                                    .arg(rectText(c.drawn), nameOf(other), rectText(other->geometry()));
        }
    }
    return faults;
}

QStringList TextFaults(const QString &report, const kf::report::PreparedReport &prepared) {
    using kf::report::PageItem;
    QStringList faults;
    // Where a text item's letters are, in the report's unit.
    auto inked = [&](const PageItem &item) {
        const double width = kf::report::textWidth(item.font, item.text, prepared.units);
        const QRectF r = item.rect;
        // Justified text is taken to fill its rectangle, and clipped text ends at the rectangle's
        // edge. Other text may run past it: 60 wide and right-aligned in a rectangle from 0 to 50,
        // it starts at -10.
        if (item.alignment == kf::report::Alignment::Justify || (item.clip && width >= r.width())) return r;
        const double left = item.alignment == kf::report::Alignment::Right    ? r.right() - width
                            : item.alignment == kf::report::Alignment::Center ? r.center().x() - width / 2
                                                                              : r.left();
        // At most one line high, so the blank lower part of a tall rectangle does not count as
        // letters.
        return QRectF(left, r.top(), width, std::min(r.height(), kf::report::lineHeight(item.font, prepared.units)));
    };
    // A hair of overlap is the rounding of two touching boxes.
    auto overlaps = [](const QRectF &a, const QRectF &b) {
        const QRectF i = a.intersected(b);
        // The overlap must exceed 0.5 in both directions, so boxes sharing a strip 0.3 high pass
        // however wide it is.
        return i.width() > 0.5 && i.height() > 0.5;
    };
    for (const kf::report::Page &page : prepared.pages) {
        for (const PageItem &item : page.items) {
            if (item.kind != PageItem::Kind::Text || item.text.trimmed().isEmpty()) continue;
            const QRectF ink = inked(item);
            for (const PageItem &other : page.items) {
                // Items of one element are not held against each other, while an item without an
                // element name is compared with all the rest. Two colliding texts are met from
                // both sides and give two faults; a text over an image gives one, as images are
                // skipped in the outer loop.
                if (&other == &item || (!item.element.isEmpty() && other.element == item.element)) continue;
                QRectF theirs;
                if (other.kind == PageItem::Kind::Text && !other.text.trimmed().isEmpty())
                    theirs = inked(other);
                else if (other.kind == PageItem::Kind::Image)
                    theirs = other.rect;
                else
                    continue;
                if (overlaps(ink, theirs))
                    faults << QStringLiteral("%1, page %2: %3 \"%4\" at %5 runs into %6 \"%7\" at %8")
                                  .arg(report)
                                  .arg(page.number)
                                  .arg(item.element, item.text, rectText(ink), other.element, other.text,
                                       rectText(theirs));
            }
        }
    }
    return faults;
}

} // namespace kf::testsupport

#pragma once
// A laid-out report: pages of drawing items with positions in the report's unit, measured from the
// paper's top-left corner. Tests read them; the outputs draw them.

#include "platform/report/Element.h"
#include "platform/report/Units.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace kf::report {

struct PageItem {
    enum class Kind { Text, Box, Line, Image };
    Kind kind = Kind::Text;
    QString element; // name of the element (or band) that made it
    QRectF rect;     // Text, Box, Image
    QLineF line;     // Line

    // Text: one line; Justify spreads it to the box's width (a paragraph's last line is Left).
    QString text;
    QFont font;
    QColor color = Qt::black; // text and pen colour
    Alignment alignment = Alignment::Left;
    bool clip = false; // clipped to its box

    QColor fill;         // Box: brush; invalid = hollow
    double penWidth = 0; // Box, Line: in points; 0 = no outline for a Box
    Qt::PenStyle penStyle = Qt::SolidLine;

    QImage image;    // Image: drawn into rect
    QRectF clipRect; // Image with clip: the element's box it may not leave
};

struct Page {
    int number = 0;
    QSizeF size; // in the report's unit
    std::vector<PageItem> items;
    QStringList texts() const;
    // The text items whose text equals text, in page order.
    std::vector<const PageItem *> find(const QString &text) const;
};

struct PreparedReport {
    Unit units = Unit::Pixels;
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    QString title;
    int copies = 1;
    std::vector<Page> pages;
    int pageCount() const { return int(pages.size()); }
    // Every text of every page, in order.
    QStringList texts() const;
};

} // namespace kf::report

#include "platform/report/Output.h"

// platform
#include "platform/rtl/Exceptions.h"
// this layer
#include "platform/report/TextLayout.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

namespace kf::report {

namespace {

QPageSize pageSize(Paper paper) {
    switch (paper) {
    case Paper::A4: return QPageSize(QPageSize::A4);
    case Paper::Letter: return QPageSize(QPageSize::Letter);
    case Paper::Legal: return QPageSize(QPageSize::Legal);
    }
    return QPageSize(QPageSize::A4);
}

QPageLayout::Orientation pageOrientation(Orientation orientation) {
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

struct DeviceMap {
    double scale;      // device pixels per unit
    double pointScale; // device pixels per point
    QRectF rect(const QRectF &r) const { return {r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale}; }
    QPointF point(const QPointF &p) const { return p * scale; }
};

QPen makePen(const PageItem &item, const DeviceMap &map) {
    QPen pen(item.color);
    pen.setWidthF(std::max(1.0, item.penWidth * map.pointScale));
    pen.setStyle(item.penStyle);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void drawJustified(QPainter &painter, const QRectF &rect, const QString &text) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QFontMetricsF metrics(painter.font(), painter.device());
    if (words.size() < 2) {
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
        return;
    }
    double used = 0;
    for (const QString &word : words) used += metrics.horizontalAdvance(word);
    const double gap =
        std::max(metrics.horizontalAdvance(QLatin1Char(' ')), (rect.width() - used) / double(words.size() - 1));
    double x = rect.left();
    const double baseline = rect.top() + metrics.ascent();
    for (const QString &word : words) {
        painter.drawText(QPointF(x, baseline), word);
        x += metrics.horizontalAdvance(word) + gap;
    }
}

void drawText(QPainter &painter, const PageItem &item, const DeviceMap &map) {
    QFont font = item.font;
    const double deviceDpi = painter.device()->logicalDpiY();
    font.setPointSizeF(item.font.pointSizeF() * map.pointScale * 72.0 / deviceDpi);
    painter.setFont(font);
    painter.setPen(item.color);
    const QRectF rect = map.rect(item.rect);
    if (item.alignment == Alignment::Justify) {
        drawJustified(painter, rect, item.text);
        return;
    }
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    flags |= item.alignment == Alignment::Right    ? Qt::AlignRight
             : item.alignment == Alignment::Center ? Qt::AlignHCenter
                                                   : Qt::AlignLeft;
    if (!item.clip) flags |= Qt::TextDontClip;
    painter.drawText(rect, flags, item.text);
}

} // namespace

void paintPage(QPainter &painter, const Page &page, Unit unit, double dpi) {
    ensureReportFonts();
    const DeviceMap map{dpi * pointsPerUnit(unit) / 72.0, dpi / 72.0};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text: drawText(painter, item, map); break;
        case PageItem::Kind::Box:
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.setPen(item.penWidth > 0 ? makePen(item, map) : QPen(Qt::NoPen));
            painter.drawRect(map.rect(item.rect));
            break;
        case PageItem::Kind::Line:
            painter.setPen(makePen(item, map));
            painter.drawLine(map.point(item.line.p1()), map.point(item.line.p2()));
            break;
        case PageItem::Kind::Image:
            // A natural-size picture larger than its element stays inside the element's box.
            if (item.clip) {
                painter.save();
                painter.setClipRect(map.rect(item.clipRect), Qt::IntersectClip);
                painter.drawImage(map.rect(item.rect), item.image);
                painter.restore();
            } else {
                painter.drawImage(map.rect(item.rect), item.image);
            }
            break;
        }
    }
    painter.restore();
}

namespace {

bool paintPdf(const PreparedReport &report, QPdfWriter &writer) {
    writer.setPageSize(pageSize(report.paper));
    writer.setPageOrientation(pageOrientation(report.orientation));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(report.title);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) writer.newPage();
        paintPage(painter, report.pages[i], report.units, writer.resolution());
    }
    return painter.end();
}

} // namespace

void writePdf(const PreparedReport &report, const QString &path) {
    // Opened here, so a file that cannot be made is our error, never a painter left without a device.
    QFile file(path);
    const auto cannot = [&path] { return rtl::EInOutError(QStringLiteral("Cannot create file \"%1\".").arg(path)); };
    if (!file.open(QIODevice::WriteOnly)) throw cannot();
    QPdfWriter writer(&file);
    if (!paintPdf(report, writer)) {
        file.remove();
        throw cannot();
    }
}

void writePdf(const PreparedReport &report, QIODevice &device) {
    QPdfWriter writer(&device);
    if (!device.isWritable() || !paintPdf(report, writer))
        throw rtl::EInOutError(QStringLiteral("Cannot write the PDF."));
}

void print(const PreparedReport &report, QPrinter &printer) {
    printer.setFullPage(true);
    printer.setPageSize(pageSize(report.paper));
    printer.setPageOrientation(pageOrientation(report.orientation));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // More than one copy is the report's own setting; otherwise the printer's (a print dialog's) stands.
    if (report.copies > 1) printer.setCopyCount(report.copies);
    if (!report.title.isEmpty()) printer.setDocName(report.title);
    QPainter painter;
    if (!painter.begin(&printer)) throw rtl::EInOutError(QStringLiteral("Printer not available."));
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) printer.newPage();
        paintPage(painter, report.pages[i], report.units, printer.resolution());
    }
    painter.end();
}

QImage pageImage(const PreparedReport &report, int pageIndex, double dpi, QImage::Format format) {
    const Page &page = report.pages.at(size_t(pageIndex));
    const double pixelsPerUnit = dpi * pointsPerUnit(report.units) / 72.0;
    QImage image(int(std::lround(page.size.width() * pixelsPerUnit)),
                 int(std::lround(page.size.height() * pixelsPerUnit)), QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintPage(painter, page, report.units, dpi);
    }
    if (format == QImage::Format_RGB32) return image;
    // One-bit images keep black and white sharp (bars, rules) instead of dithering edges.
    const bool oneBit = format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
    return image.convertToFormat(format, oneBit ? Qt::ThresholdDither | Qt::MonoOnly : Qt::AutoColor);
}

} // namespace kf::report

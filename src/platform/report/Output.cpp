/*
 * Sends laid-out pages to a PDF, a printer or an image through one routine, paintPage; what
 * differs is how the painter is set up and which resolution is passed. A DeviceMap made from that
 * resolution turns unit positions and point widths into device pixels. The PDF and printer paths
 * set paper, orientation and zero margins before the painter begins, then ask for a new page only
 * between pages. Writing to a path goes through a device that remembers its first error, so the
 * outcome is judged after painting.
 */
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
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Two factors, because positions are in the report's unit but pen widths and font sizes in points:
// at 300 dpi a unit worth 7.2 points gives scale 30, while pointScale is about 4.17.
struct DeviceMap {
    double scale;      // device pixels per unit
    double pointScale; // device pixels per point
    QRectF rect(const QRectF &r) const { return {r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale}; }
    QPointF point(const QPointF &p) const { return p * scale; }
};

QPen makePen(const PageItem &item, const DeviceMap &map) {
    QPen pen(item.color);
    // At least one device pixel wide: 0.5 points at 96 dpi is 0.67 and becomes 1, at 600 dpi it is
    // 4.17 and stays.
    pen.setWidthF(std::max(1.0, item.penWidth * map.pointScale));
    pen.setStyle(item.penStyle);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Draws word by word with equal gaps. The painter's font must already be set, since the words are
// measured with it on the painter's own device.
void drawJustified(QPainter &painter, const QRectF &rect, const QString &text) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QFontMetricsF metrics(painter.font(), painter.device());
    if (words.size() < 2) {
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
        return;
    }
    double used = 0;
    for (const QString &word : words) used += metrics.horizontalAdvance(word);
    // Three words totalling 60 in a box 100 wide get (100 - 60) / 2 = 20 per gap. Words too wide
    // for the box keep an ordinary space between them and run past its right edge.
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
    // Qt scales point sizes by the device's logical dpi, so the size is corrected by dpi / logical
    // dpi: 10 points painted at 192 dpi on a 96 dpi device become 20. When both agree it is
    // unchanged.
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

// Restores the painter's state at the end. Items are painted in list order, so later ones cover
// earlier ones.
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
            // Zero width has to be caught here, since makePen would raise it to a visible pixel.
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
                // Intersecting keeps a clip the caller may have set; the inner save and restore
                // stop this one from reaching later items.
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
    // Beginning opens the first page, so the layout must be set by now, and a report without pages
    // still gives one blank page.
    if (!painter.begin(&writer)) return false;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) writer.newPage();
        paintPage(painter, report.pages[i], report.units, writer.resolution());
    }
    return painter.end();
}

// A file descriptor as an unbuffered device that keeps the system's reason of the first failed write:
// the PDF engine does not look at what its writes return.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd) : m_fd(fd) {}
    int error() const { return m_error; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Loops because a write may take only part of the data; an interrupted call is retried. After
    // an error, later calls write nothing and return -1, so the first reason is the one kept.
    qint64 writeData(const char *data, qint64 size) override {
        qint64 left = size;
        while (left > 0 && m_error == 0) {
            const ssize_t n = ::write(m_fd, data, std::size_t(left));
            if (n < 0) {
                if (errno != EINTR) m_error = errno;
                continue;
            }
            if (n == 0) m_error = EIO;
            data += n;
            left -= n;
        }
        return m_error == 0 ? size : -1;
    }

private:
    int m_fd;
    int m_error = 0;
};

} // namespace

// The base is built before the members, so path is still whole for the message and is moved into
// m_path afterwards.
EPdfFileError::EPdfFileError(QString path, int errorCode)
    : rtl::EInOutError(
          QStringLiteral("Cannot write file \"%1\". %2").arg(path, QString::fromLocal8Bit(std::strerror(errorCode)))),
      m_path(std::move(path)), m_errorCode(errorCode) {}

void writePdf(const PreparedReport &report, const QString &path) {
    // Opened here, so a file that cannot be made is our error, never a painter left without a device.
    const QByteArray local = QFile::encodeName(path);
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        // Saved before the exception is built, as the calls made for that could change errno.
        const int error = errno;
        throw EPdfFileError(path, error);
    }
    // Only a file of our own making is removed after a failure, never a device named as the path.
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bool painted = false;
    int error = 0;
    {
        // This scope destroys the writer before the device it writes to, and both before the
        // descriptor is closed.
        DescriptorDevice device(fd);
        device.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        QPdfWriter writer(&device);
        painted = paintPdf(report, writer);
        error = device.error();
    }
    // Closing can report a delayed write error; it is kept only when there was no earlier one.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (!painted || error != 0) {
        if (regular) ::unlink(local.constData());
        throw EPdfFileError(path, error != 0 ? error : EIO);
    }
}

void writePdf(const PreparedReport &report, QIODevice &device) {
    QPdfWriter writer(&device);
    if (!device.isWritable() || !paintPdf(report, writer))
        throw rtl::EInOutError(QStringLiteral("Cannot write the PDF."));
}

void print(const PreparedReport &report, QPrinter &printer) {
    // Puts the origin at the paper's corner, from which item positions are measured, not at the
    // printable area's.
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
    // A bad index throws std::out_of_range; a negative one becomes a huge size_t and is caught
    // too.
    const Page &page = report.pages.at(size_t(pageIndex));
    const double pixelsPerUnit = dpi * pointsPerUnit(report.units) / 72.0;
    QImage image(int(std::lround(page.size.width() * pixelsPerUnit)),
                 int(std::lround(page.size.height() * pixelsPerUnit)), QImage::Format_RGB32);
    // drawText divides by the image's logical dpi, so the image must carry the requested one: 96 /
    // 0.0254 rounds to 3780 dots per metre.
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

#pragma once
// Drawing prepared pages: on any painter, into a PDF with real text, on a printer, into an image.

#include "platform/report/Page.h"

#include <QImage>
#include <QString>

class QIODevice;
class QPainter;
class QPrinter;

namespace kf::report {

// Draws a page with its top-left corner at the painter's origin, at dpi device pixels per inch (the
// painter's device's own resolution unless a preview zooms).
void paintPage(QPainter &painter, const Page &page, Unit unit, double dpi);

// One PDF page per report page, sized to the paper; raises EInOutError when the file cannot be written.
void writePdf(const PreparedReport &report, const QString &path);
// The same into an open device (a QSaveFile, a buffer); raises EInOutError when it cannot be written.
void writePdf(const PreparedReport &report, QIODevice &device);

// Prints every page with the report's paper and orientation, and its copies when more than one; raises EInOutError when the printer
// cannot be started.
void print(const PreparedReport &report, QPrinter &printer);

// A page as an image at dpi (96 gives screen pixels), white background; a one-bit format is cut at
// mid-grey rather than dithered.
QImage pageImage(const PreparedReport &report, int pageIndex, double dpi = 96,
                 QImage::Format format = QImage::Format_RGB32);

} // namespace kf::report

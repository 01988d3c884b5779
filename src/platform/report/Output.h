#pragma once
// Drawing prepared pages: on any painter, into a PDF with real text, on a printer, into an image.

#include "platform/report/Page.h"
#include "platform/rtl/Exceptions.h"

#include <QImage>
#include <QString>

class QIODevice;
class QPainter;
class QPrinter;

namespace kf::report {

// Draws a page with its top-left corner at the painter's origin, at dpi device pixels per inch (the
// painter's device's own resolution unless a preview zooms).
void paintPage(QPainter &painter, const Page &page, Unit unit, double dpi);

// A PDF file that could not be made or written whole: its path and the system's error number.
class EPdfFileError : public rtl::EInOutError {
public:
    EPdfFileError(QString path, int errorCode);
    const QString &Path() const { return m_path; }
    int ErrorCode() const { return m_errorCode; }

private:
    QString m_path;
    int m_errorCode;
};

// One PDF page per report page, sized to the paper; raises EPdfFileError when the file cannot be
// made or written whole, and removes what it wrote of it.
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

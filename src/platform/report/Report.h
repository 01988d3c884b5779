#pragma once
// A banded report: page setup, bands with their elements, the data pipeline it walks and its events.
// Prepare lays it out into pages (Page.h); the outputs draw those pages (Output.h).

#include "platform/report/Band.h"
#include "platform/report/Page.h"
#include "platform/report/Units.h"
#include "platform/rtl/DateTime.h"

#include <QFont>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPrinter;

namespace kf::report {

class DataPipeline;

struct PageSetup {
    Paper PaperSize = Paper::A4;
    report::Orientation Orientation = report::Orientation::Portrait;
    Unit Units = Unit::Pixels; // the unit of every band height and element position
    double LeftMargin = 10, RightMargin = 10, TopMargin = 10, BottomMargin = 10; // millimetres

    // Paper size in the report's unit, oriented.
    QSizeF paperSize() const;
    // The width of every band: the paper between the side margins; in screen pixels whole pixels, as
    // a screen designer measures them (A4 with 10 mm margins: 718 portrait, 1046 landscape).
    double bandWidth() const;
    double mm(double millimetres) const { return convert(millimetres, Unit::Millimetres, Units); }
};

class Report {
public:
    Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;
    virtual ~Report();

    PageSetup Page;
    QString ReportTitle;
    QFont Font;                      // taken by new text elements
    DataPipeline *DataSet = nullptr; // not owned; null prints the record bands once
    bool PrintIfEmpty = true;        // with an empty pipeline: the frame bands, else no page at all
    int Copies = 1;                  // printed copies
    // How the screen preview opens this report: zoomed to the page width or to the whole page; and
    // whether it offers saving the shown pages as a PDF file.
    enum class Zoom { PageWidth, WholePage };
    Zoom PreviewZoom = Zoom::PageWidth;
    bool PreviewSavesPdf = false;

    // Runs once before the layout; setting PrintReport to false gives no pages.
    std::function<void(Report &, bool &PrintReport)> BeforePrint;
    std::function<void(Report &)> AfterPrint;

    // The report owns its bands; they print in the order added within their kind.
    Band *addBand(BandKind kind, const QString &name = {});
    Band *band(const QString &name) const;
    std::vector<Band *> bands(BandKind kind) const;
    const std::vector<std::unique_ptr<Band>> &allBands() const { return m_bands; }
    Element *findElement(const QString &name) const;
    template <class T> T *find(const QString &name) const { return dynamic_cast<T *>(findElement(name)); }

    // Runs BeforePrint and lays out every page.
    PreparedReport Prepare();
    // Prepares and writes a PDF with real text; raises EInOutError when the file cannot be written.
    void ExportToPdf(const QString &path);
    // Prepares and prints: on the given printer, or on the default printer.
    void Print(QPrinter &printer);
    void Print();
    // Prepares and hands the pages to the preview the user interface installed (setPreviewHandler).
    void Preview();

    // State while the report prints, for events and elements.
    int PageNumber() const { return m_pageNumber; }
    int PageCount() const { return m_pageCount; } // 0 until the layout ends
    int RecordNumber() const { return m_recordNumber; }
    int CopyNumber() const { return m_copyNumber; } // 1-based, within a band's copies
    rtl::TDateTime PrintDateTime() const { return m_printDateTime; }
    // A field of a pipeline as the printing band sees it: a group footer sees the group's last record.
    QVariant fieldValue(DataPipeline *pipeline, const QString &field) const;

private:
    friend class LayoutEngine;
    std::vector<std::unique_ptr<Band>> m_bands;
    int m_pageNumber = 0;
    int m_pageCount = 0;
    int m_recordNumber = 0;
    int m_copyNumber = 1;
    rtl::TDateTime m_printDateTime = 0;
    bool m_useSnapshot = false;
    std::map<std::pair<DataPipeline *, QString>, QVariant> m_snapshot;
};

// The screen preview (the user interface layer installs it); an empty handler makes Preview do nothing
// beyond preparing.
using PreviewHandler = std::function<void(Report &, const PreparedReport &)>;
void setPreviewHandler(PreviewHandler handler);

} // namespace kf::report

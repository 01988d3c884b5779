/*
 * Lays a report out into pages and passes them to a PDF file, a printer or the preview. Every
 * output calls Prepare afresh, so exporting and then printing runs the events and the layout
 * twice. The preview handler is one process-wide function shared by the reports, while bands and
 * print state belong to each report.
 */
#include "platform/report/Report.h"

// this layer
#include "platform/report/LayoutEngine.h"
#include "platform/report/Output.h"
#include "platform/report/Pipeline.h"
#include "platform/report/TextLayout.h"
#include "platform/rtl/OwnedText.h"

#include <QPrinter>
#include <cmath>

namespace kf::report {

namespace {

// Built on first use, so a handler can be installed even during static initialisation.
PreviewHandler &previewHandler() {
    static PreviewHandler handler;
    return handler;
}

} // namespace

void setPreviewHandler(PreviewHandler handler) { previewHandler() = std::move(handler); }

QSizeF PageSetup::paperSize() const {
    QSizeF mmSize = paperSizeMm(PaperSize);
    if (Orientation == report::Orientation::Landscape) mmSize.transpose();
    return {mm(mmSize.width()), mm(mmSize.height())};
}

double PageSetup::bandWidth() const {
    QSizeF mmSize = paperSizeMm(PaperSize);
    if (Orientation == report::Orientation::Landscape) mmSize.transpose();
    const double width = mm(mmSize.width() - LeftMargin - RightMargin);
    // Rounds down, not to nearest: A4 landscape leaves 277 mm, or 1046.93 pixels, and gives 1046.
    // The small addend keeps a width that should be whole from losing a pixel to floating-point
    // error.
    return Units == Unit::Pixels ? std::floor(width + 1e-9) : width;
}

Report::Report() {
    ensureReportFonts();
    Font = QFont(rtl::OwnedText(QLatin1StringView("Arial")));
    Font.setPointSizeF(10);
}

Report::~Report() = default;

Band *Report::addBand(BandKind kind, const QString &name) {
    m_bands.push_back(std::make_unique<Band>(this, kind, name));
    return m_bands.back().get();
}

Band *Report::band(const QString &name) const {
    // With duplicate names the band added first wins.
    for (const auto &band : m_bands)
        if (band->Name == name) return band.get();
    return nullptr;
}

std::vector<Band *> Report::bands(BandKind kind) const {
    std::vector<Band *> result;
    for (const auto &band : m_bands)
        if (band->kind() == kind) result.push_back(band.get());
    return result;
}

Element *Report::findElement(const QString &name) const {
    for (const auto &band : m_bands)
        if (Element *element = band->find(name)) return element;
    return nullptr;
}

QVariant Report::fieldValue(DataPipeline *pipeline, const QString &field) const {
    if (!pipeline) return {};
    // A field missing from the snapshot falls through to the pipeline's current record.
    if (m_useSnapshot) {
        auto it = m_snapshot.find({pipeline, field});
        if (it != m_snapshot.end()) return it->second;
    }
    return pipeline->FieldValue(field);
}

PreparedReport Report::Prepare() {
    // Read once per run and before the event, so the handler and the whole layout see the same
    // time.
    m_printDateTime = rtl::Now();
    m_pageNumber = 0;
    m_pageCount = 0;
    bool printReport = true;
    if (BeforePrint) BeforePrint(*this, printReport);
    PreparedReport prepared;
    if (printReport)
        prepared = LayoutEngine(*this).run();
    else {
        // A cancelled report has no pages but still carries its paper, units and title.
        prepared.units = Page.Units;
        prepared.paper = Page.PaperSize;
        prepared.orientation = Page.Orientation;
        prepared.title = ReportTitle;
    }
    // Set before AfterPrint, so that its handler can read the final count.
    m_pageCount = prepared.pageCount();
    if (AfterPrint) AfterPrint(*this);
    return prepared;
}

void Report::ExportToPdf(const QString &path) { writePdf(Prepare(), path); }

void Report::Print(QPrinter &printer) { print(Prepare(), printer); }

void Report::Print() {
    QPrinter printer(QPrinter::HighResolution);
    Print(printer);
}

void Report::Preview() {
    PreparedReport prepared = Prepare();
    if (previewHandler()) previewHandler()(*this, prepared);
}

} // namespace kf::report

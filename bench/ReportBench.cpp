// A 1,000-row listing written to PDF: layout plus drawing, reported as pages per second.

#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace kf::report;

// A cursor over rows that are never stored: each value is worked out from m_row when asked for, so
// every pass that starts with First() yields the same data.
class Rows : public DataPipeline {
public:
    explicit Rows(int count) : m_count(count) {}
    void First() override { m_row = 0; }
    void Next() override { ++m_row; }
    // A count of zero gives an empty listing, since this holds straight after First().
    bool Eof() const override { return m_row >= m_count; }
    // Unmatched names fall through to the amount, so VALOR and ABERTO print the same figures:
    // 1000.00 on the first row, 4746.25 on the thousandth.
    QVariant FieldValue(const QString &field) const override {
        if (field == QLatin1String("CHAVE")) return m_row + 1;
        if (field == QLatin1String("FORNECEDOR")) return QStringLiteral("Fornecedor %1 Comércio Ltda").arg(m_row % 37);
        // Dates wrap after a year: row index 364 falls on 31 December 2026 and 365 is back on 1
        // January.
        if (field == QLatin1String("VENCIMENTO")) return QDate(2026, 1, 1).addDays(m_row % 365);
        return 1000.0 + m_row * 3.75;
    }

private:
    int m_count;
    int m_row = 0;
};

// The report is given the address of rows, so rows must outlive every export made from it.
void buildListing(Report &report, DataPipeline &rows) {
    report.DataSet = &rows;
    Band *header = report.addBand(BandKind::PageHeader);
    header->Height = 56;
    auto *title = header->add<Label>();
    title->Caption = QStringLiteral("Listagem de Títulos a Pagar");
    title->Left = 400;
    title->Width = 318;
    title->Alignment = Alignment::Right;
    Band *columns = report.addBand(BandKind::ColumnHeader);
    columns->Height = 18;
    columns->Color = Qt::lightGray;
    Band *detail = report.addBand(BandKind::Detail);
    detail->Height = 14;
    struct Column {
        const char *caption, *field;
        double width;
        Alignment alignment;
    } layout[] = {{"Chave", "CHAVE", 60, Alignment::Right},
                  {"Fornecedor", "FORNECEDOR", 250, Alignment::Left},
                  {"Vencimento", "VENCIMENTO", 80, Alignment::Left},
                  {"Valor", "VALOR", 100, Alignment::Right},
                  {"Vr. Aberto", "ABERTO", 100, Alignment::Right}};
    // Running left edge, moved on by each width plus a gap of 10: the columns start at 1, 71, 331,
    // 421 and 531.
    double left = 1;
    for (const Column &c : layout) {
        auto *label = columns->add<Label>();
        label->Caption = QString::fromUtf8(c.caption);
        auto *text = detail->add<DBText>();
        text->DataField = QString::fromUtf8(c.field);
        // Right alignment marks the amounts, but CHAVE is right-aligned too and is a whole-number
        // key, so it is kept out of the mask.
        text->Mask = c.alignment == Alignment::Right && text->DataField != QLatin1String("CHAVE")
                         ? QStringLiteral("##,##0.00")
                         : QString();
        // Caption and value get the same geometry, which keeps each heading over its column.
        for (TextElement *e : {static_cast<TextElement *>(label), static_cast<TextElement *>(text)}) {
            e->Left = left;
            e->Width = c.width;
            e->AutoSize = false;
            e->Alignment = c.alignment;
        }
        left += c.width + 10;
    }
    Band *summary = report.addBand(BandKind::Summary);
    summary->Height = 16;
    auto *total = summary->add<Calc>();
    total->DataField = QStringLiteral("VALOR");
    total->Mask = QStringLiteral("##,##0.00");
    total->Left = 400;
    Band *footer = report.addBand(BandKind::PageFooter);
    footer->Height = 34;
    auto *issued = footer->add<SysData>();
    issued->Data = SysDataKind::DateTime;
    issued->Text = QStringLiteral("Emissão: ");
    issued->Left = 425;
    auto *page = footer->add<SysData>();
    page->Data = SysDataKind::PageNumberOfCount;
    page->Left = 632;
}

void ListingToPdf(benchmark::State &state) {
    QTemporaryDir dir;
    Rows rows(int(state.range(0)));
    Report report;
    // Built once, outside the timed loop, so the iterations measure only repeated exports of one
    // report over the same file.
    buildListing(report, rows);
    int pages = 0;
    for (auto _ : state) {
        report.ExportToPdf(dir.filePath(QStringLiteral("listing.pdf")));
        // Summed over all iterations because the rate counter divides by the whole timed duration;
        // the "pages" counter is the length of a single listing.
        pages += report.PageCount();
    }
    state.counters["pages"] = double(report.PageCount());
    state.counters["pages_per_second"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(ListingToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Must come before the application object, which picks its platform plugin while being
    // constructed. A value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

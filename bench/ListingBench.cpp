// A 1,000-row grid listing (the page frame, column header and detail bands built from grid columns)
// written to PDF, reported as pages per second.

#include "foundation/U_Listagem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/report/Output.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace kf;

// The logo would need the shared database; the listing prints without it.
class Listing : public foundation::TF_Listagem {
protected:
    QImage companyLogo() override { return {}; }
};

// Defines the columns before opening the dataset, then adds one row per turn between Append and
// Post. Names repeat every 37 rows and due dates every 365, so row 366 carries the date of row 1.
void fill(db::MemoryDataset &data, int rows) {
    data.AddFieldDef(QStringLiteral("CHAVE"), db::FieldType::Integer);
    data.AddFieldDef(QStringLiteral("FORNECEDOR"), db::FieldType::String, 60);
    data.AddFieldDef(QStringLiteral("VENCIMENTO"), db::FieldType::Date);
    data.AddFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
    data.Open();
    for (int i = 0; i < rows; ++i) {
        data.Append();
        data.FieldByName(QStringLiteral("CHAVE")).SetAsInteger(i + 1);
        data.FieldByName(QStringLiteral("FORNECEDOR"))
            .SetAsString(QStringLiteral("Fornecedor %1 Comércio Ltda").arg(i % 37));
        data.FieldByName(QStringLiteral("VENCIMENTO")).SetAsDateTime(46023 + i % 365);
        data.FieldByName(QStringLiteral("VALOR")).SetAsFloat(1000.0 + i * 3.75);
        data.Post();
    }
    // Appending leaves the cursor on the last row, so it is put back on the first before the
    // listing reads the data.
    data.First();
}

// Describes the four printed columns. The first text of each entry must match a field name defined
// in fill. The grid only points to the dataset, so the dataset has to outlive it.
foundation::ListingGrid grid(db::DataSet &data) {
    foundation::ListingGrid g;
    g.DataSet = &data;
    using A = ui::TAlignment;
    g.Columns = {
        {QStringLiteral("CHAVE"), QStringLiteral("Chave"), 60, A::taRightJustify, A::taRightJustify, true},
        {QStringLiteral("FORNECEDOR"), QStringLiteral("Fornecedor"), 300, A::taLeftJustify, A::taLeftJustify, true},
        {QStringLiteral("VENCIMENTO"), QStringLiteral("Vencimento"), 90, A::taLeftJustify, A::taLeftJustify, true},
        {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100, A::taRightJustify, A::taRightJustify, true}};
    return g;
}

// The rows are created once, outside the timed loop. Each iteration builds a new listing, prepares
// its pages and writes them over the same PDF, so building the bands counts as part of the time.
void BM_ListingToPdf(benchmark::State &state) {
    db::MemoryDataset data;
    fill(data, int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
    int pages = 0;
    for (auto _ : state) {
        Listing listing;
        listing.CriaRelatorio(grid(data));
        // The title has to be set before Prepare, which produces the pages that are written.
        listing.QRLabel1->Caption = QStringLiteral("Listagem de Títulos a Pagar");
        const report::PreparedReport prepared = listing.Prepare();
        pages = prepared.pageCount();
        report::writePdf(prepared, path);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    // The rate needs the pages of all iterations: 20 pages in 50 iterations make 1000, which the
    // library divides by the measured time, so 2 s would give 500 pages/s.
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
// The argument reaches fill through state.range(0) as the number of rows.
BENCHMARK(BM_ListingToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come first. A
    // platform already set in the environment is kept; otherwise offscreen lets the run work
    // without a display.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

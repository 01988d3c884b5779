/*
 * Sends the listing to its outputs (PDF file, PDF device, printer, page image and preview) and
 * checks what arrives. PDFs are written to a temporary folder and read back with the helpers that
 * run the pdf command line tools; these give an empty string on failure, which then fails the
 * comparison. Images are checked by sampling pixels at places worked out from the fixture's
 * constants, at 96 dots an inch, where one report unit is one pixel. One test looks only at the
 * order of elements on a band.
 */
#include "ListingFixture.h"

#include "platform/report/Output.h"
#include "platform/rtl/Exceptions.h"

#include <QBuffer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kf::report::test {
namespace {

class Outputs : public Listing {
protected:
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char *name) const { return dir.filePath(name); }
    // Removes the folder and the files in it when the fixture goes.
    QTemporaryDir dir;
};

TEST_F(Outputs, PdfCarriesTheReportsTextOnOnePagePerReportPage) {
    struct Case {
        const char *name;
        Orientation orientation;
        int rows;
        QString pages;
        QString size;
    } cases[] = {
        {"one portrait page", Orientation::Portrait, 3, "1", "595 x 842 pts (A4)"},
        {"landscape pages", Orientation::Landscape, 100, "3", "842 x 595 pts (A4)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one report and one file name, so the second replaces both the table and
        // the PDF. Landscape leaves (721.9 - 111.8) / 14 = 43 lines a page, and 100 rows make 43 +
        // 43 + 14.
        useRows(c.rows);
        report.Page.Orientation = c.orientation;
        const QString file = path("listing.pdf");
        report.ExportToPdf(file);
        EXPECT_EQ(pdfInfo(file, "Pages"), c.pages);
        EXPECT_EQ(pdfInfo(file, "Page size"), c.size);
        const QString text = pdfText(file);
        for (const char *expected : {"Título do Relatório", "Código", "Nome 1", "Nome 3",
                                     "KOVRA - Sistemas Corporativos", "Emissão:", "15/12/2026 10:30:00", "Página:"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
        // Arial is drawn with its metric twin, embedded.
        EXPECT_TRUE(pdfFonts(file).contains("LiberationSans")) << pdfFonts(file).toStdString();
    }
}

TEST_F(Outputs, PdfThatCannotBeWrittenRaises) {
    useRows(1);
    EXPECT_THROW(report.ExportToPdf(path("missing-folder/listing.pdf")), rtl::EInOutError);
}

TEST_F(Outputs, PdfIntoADevice) {
    useRows(3);
    const PreparedReport prepared = report.Prepare();
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    writePdf(prepared, buffer);
    EXPECT_TRUE(buffer.data().startsWith("%PDF-"));
    QFile file(path("device.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(buffer.data());
    // Closing flushes the data to disk before pdfinfo, another process, opens the file.
    file.close();
    EXPECT_EQ(pdfInfo(file.fileName(), "Pages"), QString::number(prepared.pageCount()));
    QBuffer closed;
    EXPECT_THROW(writePdf(prepared, closed), rtl::EInOutError) << "a device not open for writing";
}

TEST_F(Outputs, PrinterGetsEveryPage) {
    useRows(100);
    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the test run with no printer installed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("printed.pdf"));
    printer.setCopyCount(3); // as a print dialog leaves it
    report.Print(printer);
    // With Copies left alone in the report, the count set on the printer stays.
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(pdfInfo(path("printed.pdf"), "Pages"), "2");
    const QString text = pdfText(path("printed.pdf"));
    EXPECT_TRUE(text.contains("Nome 100")) << text.toStdString();
    // The line break tells "Nome 1" from "Nome 10" to "Nome 19" and "Nome 100", which a plain
    // search would also accept.
    EXPECT_TRUE(text.contains("Nome 1\n")) << text.toStdString();

    // From here Copies is set in the report and wins over the printer's 3. This second run uses
    // the same output file, so the first PDF has to be read before it.
    report.Copies = 2;
    report.Page.Orientation = Orientation::Landscape;
    report.Print(printer);
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(Outputs, PageImageDrawsTheItemsAtScreenResolution) {
    useRows(3);
    auto *rule = header->add<Shape>("rule");
    rule->ShapeType = ShapeKind::HorizontalLine;
    rule->Top = 50;
    rule->Height = 2;
    rule->Width = 718;
    PreparedReport prepared = report.Prepare();
    const QImage image = pageImage(prepared, 0);
    // A4 at 96 dots an inch is 793.7 x 1122.5, rounded to whole pixels.
    EXPECT_EQ(image.size(), QSize(794, 1123));
    image.save(path("page.png"));
    // The copy above goes away with the temporary folder; this variable names a path where one can
    // be kept for looking at.
    if (qEnvironmentVariableIsSet("KF_KEEP_PAGE_IMAGE")) image.save(qEnvironmentVariable("KF_KEEP_PAGE_IMAGE"));
    // Counts pixels darker than mid-grey from "from" up to but not including "to". The light grey
    // band, at 192, does not count as ink.
    auto inkInRow = [&](int y, int from, int to) {
        int ink = 0;
        for (int x = from; x < to; ++x) ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    // The rule covers 87.8 to 89.8, and int(88.8) = 88 is the pixel row that lies fully inside it.
    const int ruleY = int(kMargin + 51);
    EXPECT_GT(inkInRow(ruleY, int(kMargin) + 1, int(kMargin) + 717), 700);
    EXPECT_EQ(inkInRow(ruleY + 3, int(kMargin) + 1, int(kMargin) + 380), 0);
    // The grey column header band is filled.
    EXPECT_EQ(image.pixelColor(int(kMargin) + 300, int(kMargin + kHeader + 9)), QColor(Qt::lightGray));
    // The first detail line has ink where "Nome 1" is written, not past it.
    const int textY = int(detailTop(0));
    int ink = 0;
    for (int y = textY; y < textY + 14; ++y) ink += inkInRow(y, int(kMargin + 61), int(kMargin + 120));
    EXPECT_GT(ink, 20);
    const QImage mono = pageImage(prepared, 0, 96, QImage::Format_Mono);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    // Cut at mid-grey: the rule stays black, the light grey band turns white (no dither pattern).
    EXPECT_EQ(qGray(mono.pixel(int(kMargin) + 300, ruleY)), 0);
    for (int x = int(kMargin) + 300; x < int(kMargin) + 310; ++x)
        EXPECT_EQ(qGray(mono.pixel(x, int(kMargin + kHeader + 9))), 255) << x;
}

TEST_F(Outputs, NaturalSizePictureStaysInsideItsElement) {
    useRows(0);
    // A 200 x 100 picture in a 40 x 20 box at natural size: only the box gets ink.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::black);
    auto *logo = header->add<Image>("logo");
    logo->Left = 100;
    logo->Top = 10;
    logo->Width = 40;
    logo->Height = 20;
    logo->Picture = picture;
    PreparedReport prepared = report.Prepare();
    const QImage image = pageImage(prepared, 0);
    const int x0 = int(kMargin) + 100, y0 = int(kMargin) + 10;
    // One sample at the centre of the box and one 2 pixels inside its lower right corner show that
    // the box is filled.
    EXPECT_LT(qGray(image.pixel(x0 + 20, y0 + 10)), 128);
    EXPECT_LT(qGray(image.pixel(x0 + 38, y0 + 18)), 128);
    EXPECT_EQ(qGray(image.pixel(x0 + 45, y0 + 10)), 255) << "right of the box";
    EXPECT_EQ(qGray(image.pixel(x0 + 20, y0 + 25)), 255) << "below the box";
    // Within the 200 x 100 the picture would cover if it were not cut to the box.
    EXPECT_EQ(qGray(image.pixel(x0 + 150, y0 + 80)), 255);
}

TEST_F(Outputs, ElementsDrawInTheirOrderOnTheBand) {
    useRows(0);
    auto *a = header->add<Label>("a");
    auto *b = header->add<Label>("b");
    auto *c = header->add<Label>("c");
    // Lists the three labels in the band's own order and skips the fixture's title, which is on
    // the same band.
    auto names = [&] {
        QStringList n;
        for (const auto &e : header->elements())
            if (e.get() == a || e.get() == b || e.get() == c) n << e->Name;
        return n.join(' ');
    };
    // The front is the end of the list, the back its start: "a b c" becomes "b c a", then "c b a".
    // Sending c back again changes nothing.
    header->BringToFront(a);
    EXPECT_EQ(names(), "b c a");
    header->SendToBack(c);
    EXPECT_EQ(names(), "c b a");
    header->SendToBack(c);
    EXPECT_EQ(names(), "c b a");
}

TEST_F(Outputs, PreviewHandsThePreparedPagesToTheInstalledPreview) {
    useRows(100);
    int pages = 0;
    Report *shown = nullptr;
    setPreviewHandler([&](Report &r, const PreparedReport &prepared) {
        shown = &r;
        pages = prepared.pageCount();
    });
    report.Preview();
    // The handler is shared by the program and refers to locals of this test, so it has to be
    // removed before they go.
    setPreviewHandler({});
    EXPECT_EQ(shown, &report);
    EXPECT_EQ(pages, 2);
}

} // namespace
} // namespace kf::report::test

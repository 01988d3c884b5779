/*
 * Checks what single report elements turn into on a prepared page: formatted texts, wrapped memo
 * lines, images, rules and frames, together with the page geometry they rest on. Each test builds
 * a small report, calls Prepare and inspects the resulting items, with positions measured from the
 * paper's corner. Expected line counts and heights are computed with the same text layout
 * functions and font, so they do not depend on the fonts installed. One test also draws the page
 * and looks for ink.
 */
#include "ReportTestSupport.h"

#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/report/TextLayout.h"

#include <QDate>
#include <gtest/gtest.h>

namespace kf::report::test {
namespace {

// With both format strings empty, the value's own type decides the output. The expected texts use
// a decimal comma and a point between thousands, although the masks are written the other way
// round: 1234.5 through "#,0.00" gives 1.234,50.
TEST(DisplayFormat, FieldsPrintThroughTheirMaskOrTheFieldsFormat) {
    struct Case {
        const char *name;
        QVariant value;
        QString mask;
        QString fieldFormat;
        QString expected;
    } cases[] = {
        {"money mask", 1234.5, "#,0.00;-#,0.00", "", "1.234,50"},
        {"negative section", -5.0, "#,0.00;-#,0.00", "", "-5,00"},
        {"field's own format when the element has none", 1234567.891, "", "##,##0.00", "1.234.567,89"},
        {"element mask wins over the field's", 2.5, "0.000", "##,##0.00", "2,500"},
        {"date in the short date format", QDate(2026, 3, 9), "", "", "09/03/2026"},
        {"date mask", QDate(2026, 3, 9), "dd/mm/yy", "", "09/03/26"},
        {"whole number without mask", 42, "", "", "42"},
        {"float without mask in general format", 1.5, "", "", "1,5"},
        {"text as stored", QStringLiteral("Ação"), "", "", "Ação"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One record with one field, so the whole report must come out as exactly one text.
        MemoryTable table({"F"}, {{c.value}});
        table.setDisplayFormat("F", c.fieldFormat);
        Report report;
        report.DataSet = &table;
        auto *detail = report.addBand(BandKind::Detail);
        detail->Height = 14;
        auto *text = detail->add<DBText>("F");
        text->DataField = "F";
        text->Mask = c.mask;
        EXPECT_EQ(report.Prepare().texts(), QStringList{c.expected});
    }
}

// The list must be empty, not hold empty strings: neither element may leave a text behind.
TEST(DisplayFormat, NullFieldAndEmptyCaptionPrintNothing) {
    MemoryTable table({"F"}, {{QVariant()}});
    Report report;
    report.DataSet = &table;
    auto *detail = report.addBand(BandKind::Detail);
    detail->Height = 14;
    detail->add<DBText>("F")->DataField = "F";
    detail->add<Label>("Empty");
    EXPECT_TRUE(report.Prepare().texts().isEmpty());
}

class MemoLayout : public ::testing::Test {
protected:
    // Units is millimetres, so every box below is in millimetres, while the font size stays in
    // points. The memo holds two paragraphs: a long one that must wrap at 60 mm and a short one.
    // The second band exists to show where the first one ends.
    void SetUp() override {
        report.Page.Units = Unit::Millimetres;
        band = report.addBand(BandKind::Detail, "Band");
        band->Height = 30;
        memo = band->add<Memo>("txtInstrucoes");
        memo->Left = 2.1;
        memo->Top = 8;
        memo->Width = 60;
        memo->Height = 20;
        memo->Font.setPointSizeF(7);
        memo->Alignment = Alignment::Justify;
        memo->Lines << "Conceder desconto de R$ 10,00 para pagamento até 10/01/2027 e após o vencimento "
                       "cobrar multa de 2% mais juros de mora diários sobre o valor do documento."
                    << "Não receber após 30 dias.";
        next = report.addBand(BandKind::Detail, "Next");
        next->Height = 5;
        next->add<Label>("After")->Caption = "After";
    }
    // Returns pointers into page.items, so the page must outlive the result; do not pass a
    // temporary.
    std::vector<const PageItem *> memoLines(const Page &page) const {
        std::vector<const PageItem *> lines;
        for (const PageItem &item : page.items)
            if (item.element == "txtInstrucoes" && item.kind == PageItem::Kind::Text) lines.push_back(&item);
        return lines;
    }

    Report report;
    // Handed out by addBand and add during SetUp; the fixture does not delete them.
    Band *band = nullptr, *next = nullptr;
    Memo *memo = nullptr;
};

TEST_F(MemoLayout, JustifiedLinesFillTheBoxAndParagraphEndsStayLeft) {
    PreparedReport prepared = report.Prepare();
    auto lines = memoLines(prepared.pages.at(0));
    // Two lines are paragraph ends, so four guarantees at least two justified ones to check.
    ASSERT_GE(lines.size(), 4u);
    const double lh = lineHeight(memo->Font, Unit::Millimetres);
    QStringList words;
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]->text.toStdString());
        EXPECT_LE(textWidth(memo->Font, lines[i]->text, Unit::Millimetres), 60 + 1e-9);
        // 10 is the page margin and 8 the memo's Top; each further line lies one line height
        // lower.
        EXPECT_NEAR(lines[i]->rect.top(), 10 + 8 + double(i) * lh, 1e-9);
        // Splitting also catches stray blanks: a line that kept the space it was broken at would
        // add an empty word, and the joined text would no longer match.
        words << lines[i]->text.split(' ');
    }
    // Every word once, in order; the two paragraph ends are left-aligned, the rest justified.
    EXPECT_EQ(words.join(' '), memo->Lines.join(' '));
    // Index of the line that closes the first paragraph. If none matches, it equals lines.size()
    // and the assertion below stops the test.
    const size_t end1 = size_t(
        std::find_if(lines.begin(), lines.end(), [](const PageItem *l) { return l->text.endsWith("documento."); }) -
        lines.begin());
    ASSERT_LT(end1, lines.size() - 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool paragraphEnd = i == end1 || i == lines.size() - 1;
        EXPECT_EQ(lines[i]->alignment, paragraphEnd ? Alignment::Left : Alignment::Justify) << i;
    }

    // Drawn: a justified line reaches the box's right edge, a paragraph end does not.
    const double dpi = 300;
    // Millimetres become pixels by / 25.4 * dpi, so 25.4 mm is 300 pixels here.
    QImage image = pageImage(prepared, 0, dpi);
    // Optional aid for looking at the result: the variable holds the path to which the page's top
    // left corner is saved.
    if (qEnvironmentVariableIsSet("KF_KEEP_MEMO_IMAGE"))
        image.copy(0, 0, 1000, 400).save(qEnvironmentVariable("KF_KEEP_MEMO_IMAGE"));
    // Gives the right edge of the drawn text in millimetres from the paper's left. The scan is 70
    // mm wide, ten more than the memo, so text running past the box is seen too. Only pixels
    // darker than mid grey count, and the added 0.5 takes the centre of the pixel.
    auto rightmostInk = [&](const PageItem *line) {
        const QRect r(int(line->rect.left() / 25.4 * dpi), int(line->rect.top() / 25.4 * dpi), int(70 / 25.4 * dpi),
                      int(line->rect.height() / 25.4 * dpi));
        int right = -1;
        for (int y = r.top(); y < r.bottom(); ++y)
            for (int x = r.left(); x < r.right() && x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) right = std::max(right, x);
        return (right + 0.5) / dpi * 25.4;
    };
    // The box ends at 72.1 mm; the tolerance of 0.6 mm is about 7 pixels at this resolution.
    EXPECT_NEAR(rightmostInk(lines[0]), 2.1 + 10 + 60, 0.6);
    // The last line must stop at least 15 mm before the box's edge, which stretched text would
    // not.
    EXPECT_LT(rightmostInk(lines.back()), 2.1 + 10 + 45);
}

TEST_F(MemoLayout, LinesPastTheBoxAreCutUnlessTheMemoStretches) {
    struct Case {
        const char *name;
        double height;
        bool stretch;
        bool allLines;
    } cases[] = {
        {"fixed box holds what fits", 7, false, false},
        {"stretching memo prints every line and pushes the next band", 7, true, true},
    };
    // The full number of lines, from the same text, font and width as the memo, serves as
    // reference for both cases.
    const size_t all = breakLines(memo->Font, memo->Lines.join('\n'), 60, Unit::Millimetres, true).size();
    const double lh = lineHeight(memo->Font, Unit::Millimetres);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        memo->Height = c.height;
        memo->AutoStretch = c.stretch;
        // Copied out of the temporary report, since memoLines returns pointers into this page.
        const Page page = report.Prepare().pages.at(0);
        const size_t shown = memoLines(page).size();
        // The cast drops the fraction, so a line that fits only in part is not expected: with a
        // line height of 3, a box of 7 would hold 2 lines.
        EXPECT_EQ(shown, c.allLines ? all : size_t(c.height / lh));
        // Stretching only raises the band: it stays at 30 unless the memo's top (8) plus its lines
        // reach lower.
        const double bandHeight = c.stretch ? std::max(30.0, 8 + double(all) * lh) : 30.0;
        EXPECT_NEAR(page.find("After").at(0)->rect.top(), 10 + bandHeight, 1e-9);
    }
}

// The long record sits between two short ones, so the test sees both the normal height before it
// and the shift after it. Units are left at pixels here.
TEST(WrappedText, AStretchingFieldGrowsItsDetailLineAndMovesTheNextOneDown) {
    const QString longText = "Título já liquidado no banco do fornecedor; conta corrente do favorecido não informada";
    MemoryTable table({"OBSERVACAO"}, {{"Curta"}, {longText}, {"Curta"}});
    Report report;
    report.DataSet = &table;
    Band *detail = report.addBand(BandKind::Detail);
    detail->Height = 14;
    auto *text = detail->add<DBText>("OBSERVACAO");
    text->DataField = "OBSERVACAO";
    text->Width = 150;
    text->Height = 13;
    text->Font.setPointSizeF(8);
    // The 150 pixel width has to stay fixed for the text to wrap at it; the height is what may
    // grow.
    text->AutoSize = false;
    text->WordWrap = true;
    text->AutoStretch = true;
    const Page page = report.Prepare().pages.at(0);
    const double lh = lineHeight(text->Font, Unit::Pixels);
    const size_t lines = breakLines(text->Font, longText, 150, Unit::Pixels, true).size();
    ASSERT_GE(lines, 3u);
    ASSERT_LT(lh, 13); // one line fits the box: short texts keep the band's height
    std::vector<double> tops;
    for (const PageItem &item : page.items) tops.push_back(item.rect.top());
    // One item for each printed line: one for the first record, the wrapped lines of the second,
    // and one for the third.
    ASSERT_EQ(tops.size(), 1 + lines + 1);
    // The margin is in millimetres, so it is converted to the report's pixels: 10 / 25.4 * 96 is
    // about 37.8.
    const double top = report.Page.mm(10);
    EXPECT_NEAR(tops[0], top, 1e-9);
    EXPECT_NEAR(tops[1], top + 14, 1e-9);
    // The long text starts at index 1, so index lines is its last line.
    EXPECT_NEAR(tops[lines], top + 14 + double(lines - 1) * lh, 1e-9);
    // The third record follows the stretched text directly. With 4 lines of 12 pixels it would
    // start 48 below the second record, not 14.
    EXPECT_NEAR(tops.back(), top + 14 + std::max(14.0, double(lines) * lh), 1e-9);
}

// In pixels the expected widths are whole: 277 mm at 96 per inch is 1046.93, and the result is
// 1046, not 1047. In the other units the fraction is kept.
TEST(PageSetup, BandWidthIsThePaperBetweenTheMarginsInTheReportsUnit) {
    struct Case {
        const char *name;
        Unit unit;
        Orientation orientation;
        double margin;
        double width;
    } cases[] = {
        {"A4 portrait in screen pixels", Unit::Pixels, Orientation::Portrait, 10, 718},
        {"A4 landscape in screen pixels: 328 wider", Unit::Pixels, Orientation::Landscape, 10, 1046},
        {"A4 portrait in millimetres", Unit::Millimetres, Orientation::Portrait, 10, 190},
        {"A4 landscape in millimetres", Unit::Millimetres, Orientation::Landscape, 10, 277},
        {"quarter-inch margins in inches", Unit::Inches, Orientation::Portrait, 6.35, 210 / 25.4 - 0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageSetup setup;
        setup.Units = c.unit;
        setup.Orientation = c.orientation;
        // Margins stay in millimetres whatever Units says: 6.35 mm is a quarter inch, so two of
        // them take 0.5 from the width in inches.
        setup.LeftMargin = setup.RightMargin = c.margin;
        EXPECT_NEAR(setup.bandWidth(), c.width, 1e-9);
    }
}

TEST(PageSetup, LandscapeTurnsThePaper) {
    Report report;
    report.Page.Orientation = Orientation::Landscape;
    report.addBand(BandKind::Detail)->Height = 10;
    PreparedReport prepared = report.Prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    // Unlike the band width in pixels, the paper size keeps its fraction: 297 mm gives about
    // 1122.52.
    EXPECT_NEAR(prepared.pages[0].size.width(), 297 / 25.4 * 96, 1e-9);
    EXPECT_NEAR(prepared.pages[0].size.height(), 210 / 25.4 * 96, 1e-9);
    EXPECT_EQ(prepared.orientation, Orientation::Landscape);
}

// Stacked sections of a bank slip in millimetres: top margin 5, two optional sections.
class Sections : public ::testing::Test {
protected:
    // With no bottom margin, all 297 mm of the paper's height below the top margin can be used.
    // The heights are chosen so that receipt and compensation slip fit on one page (5 + 97.1 + 100
    // = 202.1), while all four sections do not (341.3).
    void SetUp() override {
        report.Page.Units = Unit::Millimetres;
        report.Page.TopMargin = 5;
        report.Page.BottomMargin = 0;
        delivery = section(BandKind::Title, "Comprovante", 49.5);
        section(BandKind::Detail, "Recibo", 97.1);
        registration = section(BandKind::Detail, "Ficha", 89.7);
        section(BandKind::Summary, "Compensacao", 100.0);
        delivery->Enabled = registration->Enabled = false;
    }
    // The label keeps its default place in the band, so its printed top is also the top of the
    // section. Using the name as caption lets the test find it on the page.
    Band *section(BandKind kind, const char *name, double height) {
        Band *band = report.addBand(kind, name);
        band->Height = height;
        band->add<Label>(name)->Caption = name;
        return band;
    }
    Report report;
    Band *delivery = nullptr, *registration = nullptr;
};

TEST_F(Sections, EachSectionStartsWhereThePreviousPrintedOneEnds) {
    // compensationPage counts from 0, while pages is a number of pages. On page 2 the slip starts
    // again at the top margin, 5.
    struct Case {
        const char *name;
        bool optional;
        int pages;
        int compensationPage;
        double compensationTop;
    } cases[] = {
        {"defaults: receipt then compensation slip", false, 1, 0, 5 + 97.1},
        {"all four do not fit: the compensation slip goes to page 2", true, 2, 1, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both optional sections are switched together on the same report, so the second Prepare
        // must lay everything out anew.
        delivery->Enabled = registration->Enabled = c.optional;
        PreparedReport prepared = report.Prepare();
        ASSERT_EQ(prepared.pageCount(), c.pages);
        auto found = prepared.pages[size_t(c.compensationPage)].find("Compensacao");
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found[0]->rect.top(), c.compensationTop, 1e-9);
    }
}

// Boxes are given relative to their band, and the expected items are on the paper: with margins of
// 10, Left 1 and Top 2 become 11 and 12.
TEST(Drawing, ImagesShapesAndFramesBecomeItemsInTheirBoxes) {
    Report report;
    report.Page.Units = Unit::Millimetres;
    report.Page.TopMargin = report.Page.LeftMargin = 10;
    Band *band = report.addBand(BandKind::Detail);
    band->Height = 50;
    // 96 x 48 screen pixels are one inch by half an inch, hence 25.4 x 12.7 mm at natural size.
    QImage logo(96, 48, QImage::Format_RGB32);
    logo.fill(Qt::red);
    auto addImage = [&](const char *name, bool stretch, bool autoSize) {
        auto *image = band->add<Image>(name);
        image->Picture = logo;
        image->Left = 1;
        image->Top = 2;
        image->Width = 36;
        image->Height = 8;
        image->Stretch = stretch;
        image->AutoSize = autoSize;
    };
    addImage("stretched", true, false);
    // Without Stretch the picture keeps its natural size, even though its box is 36 x 8.
    addImage("natural", false, false);
    auto *rule = band->add<Shape>("rule");
    // The line runs through the middle of the box: 10 + 20 + 0.5 / 2 = 30.25.
    rule->ShapeType = ShapeKind::HorizontalLine;
    rule->Left = 0;
    rule->Top = 20;
    rule->Width = 190;
    rule->Height = 0.5;
    auto *code = band->add<Label>("code");
    code->Caption = "341-7";
    code->Left = 36;
    code->Top = 1.6;
    code->Width = 22.2;
    code->Height = 7.9;
    code->AutoSize = false;
    // Only two sides are drawn, so exactly two lines are expected: at x = 10 + 36 = 46 and at 46 +
    // 22.2 = 68.2, both from y = 11.6 to 19.5.
    code->Frame.DrawLeft = code->Frame.DrawRight = true;

    const Page page = report.Prepare().pages.at(0);
    // Filters by kind as well as name, because a framed label leaves both a text and lines under
    // one name.
    auto item = [&](const char *name, PageItem::Kind kind) {
        std::vector<const PageItem *> found;
        for (const PageItem &i : page.items)
            if (i.element == name && i.kind == kind) found.push_back(&i);
        return found;
    };
    struct Case {
        const char *name;
        QRectF expected;
    } images[] = {
        {"stretched", QRectF(11, 12, 36, 8)}, {"natural", QRectF(11, 12, 25.4, 12.7)}, // 96 x 48 screen pixels
    };
    for (const Case &c : images) {
        SCOPED_TRACE(c.name);
        auto found = item(c.name, PageItem::Kind::Image);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found[0]->rect.left(), c.expected.left(), 1e-9);
        EXPECT_NEAR(found[0]->rect.top(), c.expected.top(), 1e-9);
        EXPECT_NEAR(found[0]->rect.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(found[0]->rect.height(), c.expected.height(), 1e-9);
    }
    auto lines = item("rule", PageItem::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // Compares end points in order, so a line drawn from right to left would fail.
    auto expectLine = [](const PageItem *pageItem, QLineF expected) {
        EXPECT_NEAR(pageItem->line.x1(), expected.x1(), 1e-9);
        EXPECT_NEAR(pageItem->line.y1(), expected.y1(), 1e-9);
        EXPECT_NEAR(pageItem->line.x2(), expected.x2(), 1e-9);
        EXPECT_NEAR(pageItem->line.y2(), expected.y2(), 1e-9);
    };
    expectLine(lines[0], QLineF(10, 30.25, 200, 30.25)); // through the middle of its box
    auto frame = item("code", PageItem::Kind::Line);
    ASSERT_EQ(frame.size(), 2u);
    expectLine(frame[0], QLineF(46, 11.6, 46, 19.5));
    expectLine(frame[1], QLineF(68.2, 11.6, 68.2, 19.5));
}

} // namespace
} // namespace kf::report::test

/*
 * Checks what a report does as it walks its records: when group headers and footers print, how
 * totals add up and reset, what empty data gives, and how band copies are stacked. Later tests
 * cover the aggregate functions, the position a data source is left in, elements with their own
 * data source, and check boxes. Most compare the flat list of printed texts, which shows order and
 * values at once.
 */
#include "ReportTestSupport.h"

#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace kf::report::test {
namespace {

// Payments grouped by supplier, a footer total per supplier and a grand total; screen pixels.
class Groups : public ::testing::Test {
protected:
    // The rows are ordered by supplier key, with groups of two, one and two records, so a
    // single-record group is covered too. VALOR adds up to 160.75.
    void SetUp() override {
        table = std::make_unique<MemoryTable>(
            QStringList{"FORNECEDOR", "NOME", "VALOR"},
            std::vector<std::vector<QVariant>>{
                {10, "Alfa", 100.0}, {10, "Alfa", 50.5}, {20, "Beta", 7.0}, {30, "Gama", 1.25}, {30, "Gama", 2.0}});
        report.DataSet = table.get();
        groupHeader = report.addBand(BandKind::GroupHeader, "GroupHeader");
        groupHeader->Height = 16;
        groupHeader->GroupField = "FORNECEDOR";
        auto *name = groupHeader->add<DBText>("NOME");
        name->DataField = "NOME";
        auto *detail = report.addBand(BandKind::Detail, "Detail");
        detail->Height = 14;
        auto *value = detail->add<DBText>("VALOR");
        value->DataField = "VALOR";
        value->Mask = "###,###,##0.00";
        groupFooter = report.addBand(BandKind::GroupFooter, "GroupFooter");
        groupFooter->Height = 16;
        // Pairs the footer with the header whose key change closes the group.
        groupHeader->Footer = groupFooter;
        // Shows which record the footer reads. It must be the last one of the group being closed,
        // although the key change is known only from the next record.
        auto *lastName = groupFooter->add<DBText>("FooterNome");
        lastName->DataField = "NOME";
        auto *sum = groupFooter->add<Calc>("GroupSum");
        sum->DataField = "VALOR";
        sum->Mask = "###,###,##0.00";
        // Without the reset the second footer would show 157,50 instead of 7,00. The grand total
        // below leaves this unset and runs over all groups.
        sum->ResetAfterPrint = true;
        sum->Left = 100;
        auto *summary = report.addBand(BandKind::Summary, "Summary");
        summary->Height = 16;
        auto *total = summary->add<Calc>("Total");
        total->DataField = "VALOR";
        total->Mask = "###,###,##0.00";
        auto *count = summary->add<Calc>("Count");
        // No DataField is needed here: it counts records, 5 in this table.
        count->Function = CalcFunction::Count;
        count->Left = 200;
    }

    Report report;
    std::unique_ptr<MemoryTable> table;
    Band *groupHeader = nullptr, *groupFooter = nullptr;
};

TEST_F(Groups, HeadersFootersAndTotalsFollowTheGroupKey) {
    // For each group: header name, values, footer name and sum. The grand total and the record
    // count close the list.
    const QStringList expected{"Alfa", "100,00", "50,50", "Alfa", "150,50", "Beta", "7,00",   "Beta",
                               "7,00", "Gama",   "1,25",  "2,00", "Gama",   "3,25", "160,75", "5"};
    EXPECT_EQ(report.Prepare().texts(), expected);
}

// Of the 16 texts the last two are the grand total and the count. Totals carried over from the
// first run would give 321,50 and 10.
TEST_F(Groups, PrintingTwiceFromTheSameReportStartsTotalsAgain) {
    report.Prepare();
    EXPECT_EQ(report.Prepare().texts().mid(14), (QStringList{"160,75", "5"}));
}

// Three pages for three groups also means that the first header must not leave a blank page before
// it. The summary adds none, as it follows the last group.
TEST_F(Groups, ForceNewPageStartsEachGroupOnItsOwnPage) {
    groupHeader->ForceNewPage = true;
    PreparedReport prepared = report.Prepare();
    ASSERT_EQ(prepared.pageCount(), 3);
    EXPECT_EQ(prepared.pages[0].texts().front(), "Alfa");
    EXPECT_EQ(prepared.pages[1].texts(), (QStringList{"Beta", "7,00", "Beta", "7,00"}));
    EXPECT_EQ(prepared.pages[2].texts().front(), "Gama");
}

TEST_F(Groups, GroupKeyFunctionGroupsByComputedValue) {
    // GroupField is still set, so this also shows that the function takes precedence. It reads the
    // table's current record, which the report moves along during the walk.
    groupHeader->GroupKey = [this] { return table->FieldValue("VALOR").toDouble() > 10; };
    const QStringList texts = report.Prepare().texts();
    // Two groups: the first two rows (above 10), then the rest.
    EXPECT_EQ(texts.mid(0, 5), (QStringList{"Alfa", "100,00", "50,50", "Alfa", "150,50"}));
    // Two suppliers share this group: the header shows its first record's name, Beta, the footer
    // its last, Gama, and the sum is 7 + 1.25 + 2 = 10.25.
    EXPECT_EQ(texts.mid(5, 6), (QStringList{"Beta", "7,00", "1,25", "2,00", "Gama", "10,25"}));
}

TEST(EmptyData, PrintIfEmptyDecidesBetweenNoPagesAndTheFrame) {
    // When printing is allowed with no records, the detail band leaves no text, but page header
    // and summary still appear, and the total goes through its mask as 0,00.
    struct Case {
        const char *name;
        bool printIfEmpty;
        int pages;
        QStringList texts;
    } cases[] = {
        {"nothing printed when empty", false, 0, {}},
        {"header, empty body and a total of zeros", true, 1, {"Listagem", "Total", "0,00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTable table({"VALOR"}, {});
        Report report;
        report.DataSet = &table;
        report.PrintIfEmpty = c.printIfEmpty;
        auto *header = report.addBand(BandKind::PageHeader);
        header->Height = 20;
        header->add<Label>()->Caption = "Listagem";
        auto *detail = report.addBand(BandKind::Detail);
        detail->Height = 14;
        detail->add<DBText>("VALOR")->DataField = "VALOR";
        auto *summary = report.addBand(BandKind::Summary);
        summary->Height = 14;
        summary->add<Label>()->Caption = "Total";
        auto *total = summary->add<Calc>();
        total->DataField = "VALOR";
        total->Mask = "##,##0.00";
        total->Left = 100;
        PreparedReport prepared = report.Prepare();
        EXPECT_EQ(prepared.pageCount(), c.pages);
        EXPECT_EQ(prepared.texts(), c.texts);
    }
}

// No data source is set, so the detail band prints once, and both texts come from its two copies.
TEST(Copies, ABandPrintsItsCopiesOneBelowTheOther) {
    Report report;
    auto *receipt = report.addBand(BandKind::Detail, "Receipt");
    receipt->Height = 120;
    receipt->Copies = 2;
    auto *via = receipt->add<Label>("Via");
    via->Top = 5;
    // Runs before each copy. CopyNumber counts from 1, so the caption changes between the copies
    // of the same label.
    receipt->BeforePrint = [&](Band &, bool &) {
        via->Caption = report.CopyNumber() == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via");
    };
    PreparedReport prepared = report.Prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    auto first = prepared.pages[0].find("1ª Via"), second = prepared.pages[0].find("2ª Via");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // The label sits at the same height in each copy, so the distance is exactly one band height.
    EXPECT_NEAR(second[0]->rect.top() - first[0]->rect.top(), 120, 1e-6);
}

} // namespace
} // namespace kf::report::test

namespace kf::report::test {
namespace {

// The null in the second record separates the rules: it counts as a record (4) but not as a value.
// The average is 13.5 / 3 = 4.5, not 13.5 / 4, and the minimum is 1.5, not 0.
TEST(Aggregates, EachFunctionOverThePrintedRecords) {
    struct Case {
        const char *name;
        CalcFunction function;
        QString expected;
    } cases[] = {
        {"sum skips nulls", CalcFunction::Sum, "13,50"},
        {"count counts records", CalcFunction::Count, "4"},
        {"minimum", CalcFunction::Min, "1,50"},
        {"maximum", CalcFunction::Max, "10,00"},
        {"average over the values present", CalcFunction::Average, "4,50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTable table({"V"}, {{10.0}, {QVariant()}, {2.0}, {1.5}});
        Report report;
        report.DataSet = &table;
        report.addBand(BandKind::Detail)->Height = 10;
        auto *summary = report.addBand(BandKind::Summary);
        summary->Height = 10;
        auto *calc = summary->add<Calc>();
        calc->Function = c.function;
        calc->DataField = "V";
        // The count is left without a mask so that it prints as 4, not 4,00.
        if (c.function != CalcFunction::Count) calc->Mask = "0.00";
        EXPECT_EQ(report.Prepare().texts(), QStringList{c.expected});
    }
}

// However the walk goes, begin and end must be called once each on the data source. That includes
// a walk without records and one cut short by an exception from a band event.
TEST(Pipelines, EveryWalkEndsAndLeavesTheDataWhereItWas) {
    struct Case {
        const char *name;
        bool failInBand;
        bool printIfEmpty;
        int rows;
    } cases[] = {
        {"whole walk", false, true, 3},
        {"empty data, nothing printed", false, false, 0},
        {"a band event fails", true, true, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<QVariant>> rows;
        for (int i = 0; i < c.rows; ++i) rows.push_back({i});
        MemoryTable table({"N"}, rows);
        // Starts away from the first row, so that the final check can tell a restored position
        // from a rewind.
        table.moveTo(1);
        Report report;
        report.DataSet = &table;
        report.PrintIfEmpty = c.printIfEmpty;
        Band *detail = report.addBand(BandKind::Detail);
        detail->Height = 10;
        if (c.failInBand)
            detail->BeforePrint = [&](Band &, bool &) {
                // Fails in the middle of the walk, after one record has been printed.
                if (report.RecordNumber() == 2) throw rtl::EAbort();
            };
        if (c.failInBand)
            EXPECT_THROW(report.Prepare(), rtl::EAbort);
        else
            EXPECT_NO_THROW(report.Prepare());
        EXPECT_EQ(table.beginCalls, 1);
        EXPECT_EQ(table.endCalls, 1);
        EXPECT_EQ(table.row(), 1u);
    }
}

TEST(Pipelines, AnElementReadsItsOwnPipelinesCurrentRecord) {
    MemoryTable receipts({"NOME"}, {{"Alfa"}, {"Beta"}});
    MemoryTable company({"RAZAO_SOCIAL"}, {{"Empresa Modelo"}});
    // Positions the second source by hand. The report walks only receipts, so the company stays on
    // this record and its name repeats beside each receipt.
    company.First();
    Report report;
    report.DataSet = &receipts;
    auto *detail = report.addBand(BandKind::Detail);
    detail->Height = 20;
    detail->add<DBText>()->DataField = "NOME";
    auto *firm = detail->add<DBText>();
    firm->DataSet = &company;
    firm->DataField = "RAZAO_SOCIAL";
    firm->Left = 100;
    EXPECT_EQ(report.Prepare().texts(), (QStringList{"Alfa", "Empresa Modelo", "Beta", "Empresa Modelo"}));
}

TEST(CheckBoxes, CheckedBoxIsCrossedAndCaptionFollowsTheBox) {
    Report report;
    auto *band = report.addBand(BandKind::Title);
    band->Height = 20;
    auto *open = band->add<CheckBox>("Abertos");
    open->Caption = "Abertos";
    open->Checked = true;
    auto *paid = band->add<CheckBox>("Liquidados");
    paid->Caption = "Liquidados";
    paid->Left = 100;
    const Page page = report.Prepare().pages.at(0);
    auto count = [&](const char *element, PageItem::Kind kind) {
        return std::count_if(page.items.begin(), page.items.end(),
                             [&](const PageItem &i) { return i.element == element && i.kind == kind; });
    };
    // The cross is two lines, so an unchecked box has none but still prints its outline.
    EXPECT_EQ(count("Abertos", PageItem::Kind::Line), 2);
    EXPECT_EQ(count("Liquidados", PageItem::Kind::Line), 0);
    EXPECT_EQ(count("Liquidados", PageItem::Kind::Box), 1);
    const PageItem *caption = page.find("Liquidados").at(0);
    // The box starts at the margin plus Left 100, and the caption must start to the right of that.
    // Page.mm turns the 10 mm margin into pixels first.
    EXPECT_GT(caption->rect.left(), report.Page.mm(10) + 100);
}

} // namespace
} // namespace kf::report::test

/*
 * Prepares a small listing report and checks what lands on its pages: which texts, in what order,
 * at which place and on how many pages. Tests pick a row count with useRows, adjust bands or
 * elements where needed, call Prepare, and read the result through page.find, which goes by text,
 * or itemsOf, which goes by element name. Expected places come from the fixture's detailTop and
 * footerTop and so follow its band heights. Expected line counts are written out by hand and have
 * to be worked out again when a height changes.
 */
#include "ListingFixture.h"

#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace kf::report::test {
namespace {

TEST_F(Listing, PageItemsHoldTheTextsInBandOrder) {
    useRows(2);
    PreparedReport prepared = report.Prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    // The order runs down the page: title, captions, CODIGO before NOME for both rows, then the
    // footer texts as the fixture added them. The last "1" is the page number, not a code.
    EXPECT_EQ(prepared.pages[0].texts(),
              (QStringList{"Título do Relatório", "Código", "Nome", "1", "Nome 1", "2", "Nome 2",
                           "KOVRA - Sistemas Corporativos", "Emissão:", "15/12/2026 10:30:00", "Página:", "1"}));
}

TEST_F(Listing, ItemsSitAtTheirBandsPlaceOnThePaper) {
    useRows(3);
    // Held by value, since the PreparedReport it comes from is a temporary that ends with this
    // statement.
    const Page page = report.Prepare().pages.at(0);
    struct Case {
        const char *name;
        QString text;
        double left, top;
    } cases[] = {
        {"column caption under the page header", "Nome", kMargin + 61, kMargin + kHeader + 2},
        {"first detail line", "Nome 1", kMargin + 61, detailTop(0)},
        {"third detail line", "Nome 3", kMargin + 61, detailTop(2)},
        {"footer at the bottom margin", "Emissão:", kMargin + 425, footerTop() + 10},
        {"date and time beside it", "15/12/2026 10:30:00", kMargin + 484, footerTop() + 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The whole text has to match: "Nome" is expected once although three detail lines begin
        // with it.
        auto found = page.find(c.text);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found[0]->rect.left(), c.left, 1e-6);
        EXPECT_NEAR(found[0]->rect.top(), c.top, 1e-6);
    }
    // A right-aligned, auto-sized text keeps its right edge.
    auto pageNumber = page.find(QStringLiteral("1"));
    ASSERT_EQ(pageNumber.size(), 2u); // the first code and the page number
    // The element spans 688 to 718 in its band, so the edge lies at 37.8 + 718 = 755.8 on the
    // paper. The width check shows that the item shrank to its text instead of keeping the full
    // 30.
    EXPECT_NEAR(pageNumber[1]->rect.right(), kMargin + 688 + 30, 1e-6);
    EXPECT_LT(pageNumber[1]->rect.width(), 30);
}

TEST_F(Listing, BreaksPagesAndRepeatsPageAndColumnHeaders) {
    useRows(150);
    PreparedReport prepared = report.Prepare();
    // (1050.7 - 111.8) / 14 = 67 lines a page.
    ASSERT_EQ(prepared.pageCount(), 3);
    // Rows 1 to 67, 68 to 134 and 135 to 150, so the pages start with the codes 1, 68 and 135.
    const int perPage[] = {67, 67, 16};
    int code = 1;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const Page &page = prepared.pages[size_t(p)];
        EXPECT_EQ(page.number, p + 1);
        EXPECT_EQ(page.find(QStringLiteral("Título do Relatório")).size(), 1u);
        EXPECT_EQ(page.find(QStringLiteral("Código")).size(), 1u);
        auto codes = itemsOf(page, QStringLiteral("CODIGO"));
        ASSERT_EQ(int(codes.size()), perPage[p]);
        EXPECT_EQ(codes.front()->text, QString::number(code));
        EXPECT_NEAR(codes.front()->rect.top(), detailTop(0), 1e-6);
        EXPECT_LE(codes.back()->rect.top() + kDetail, footerTop() + 1e-6);
        code += perPage[p];
        EXPECT_EQ(itemsOf(page, QStringLiteral("QRSysData2")).at(0)->text, QString::number(p + 1));
    }
}

TEST_F(Listing, PageNumberOfCountIsFilledInAfterTheLastPage) {
    useRows(150);
    auto *page = report.find<SysData>(QStringLiteral("QRSysData2"));
    page->Data = SysDataKind::PageNumberOfCount;
    // Text goes in front of the value, so the second page reads "Pág. 2 de 3".
    page->Text = QStringLiteral("Pág. ");
    auto *count = footer->add<SysData>(QStringLiteral("Count"));
    count->Data = SysDataKind::PageCount;
    count->Left = 300;
    PreparedReport prepared = report.Prepare();
    ASSERT_EQ(prepared.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const auto items = itemsOf(prepared.pages[size_t(p)], QStringLiteral("QRSysData2"));
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->text, QStringLiteral("Pág. %1 de 3").arg(p + 1));
        EXPECT_NEAR(items[0]->rect.right(), kMargin + 688 + 30, 1e-6); // re-measured, right edge kept
        EXPECT_EQ(itemsOf(prepared.pages[size_t(p)], QStringLiteral("Count")).at(0)->text, QStringLiteral("3"));
    }
    EXPECT_EQ(report.PageCount(), 3);
}

TEST_F(Listing, BeforePrintEventsHideBandsAndChangeTexts) {
    struct Case {
        const char *name;
        std::function<void(Report &)> arrange;
        QStringList detailTexts; // the CODIGO and NOME items, in order
        int pages;
    } cases[] = {
        {"no handler", [](Report &) {}, {"1", "Nome 1", "2", "Nome 2", "3", "Nome 3"}, 1},
        {"band hidden for one record, the next moves up",
         [](Report &r) {
             // A hidden band takes up no room: with record 2 left out, record 3 moves from 139.8
             // up to 125.8. The handler holds the report by reference and is stored in that same
             // report, so it must not be used beyond it.
             r.band(QStringLiteral("DetailBand1"))->BeforePrint = [&r](Band &, bool &print) {
                 print = r.DataSet->FieldValue(QStringLiteral("CODIGO")).toInt() != 2;
             };
         },
         {"1", "Nome 1", "3", "Nome 3"},
         1},
        {"text set per record",
         [](Report &r) {
             r.band(QStringLiteral("DetailBand1"))->BeforePrint = [&r](Band &, bool &) {
                 // DataField keeps its value from one record to the next, so the handler sets it
                 // both ways; without the second branch record 3 would still show its code.
                 r.find<DBText>(QStringLiteral("NOME"))->DataField =
                     r.RecordNumber() == 2 ? QStringLiteral("CODIGO") : QStringLiteral("NOME");
             };
         },
         {"1", "Nome 1", "2", "2", "3", "Nome 3"},
         1},
        {"element OnPrint rewrites its text",
         [](Report &r) {
             r.find<DBText>(QStringLiteral("NOME"))->OnPrint = [](Element &, QString &text) { text = text.toUpper(); };
         },
         {"1", "NOME 1", "2", "NOME 2", "3", "NOME 3"},
         1},
        {"report refused", [](Report &r) { r.BeforePrint = [](Report &, bool &print) { print = false; }; }, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListingReport local; // each case on its own report
        // Building local sets the fixed clock again and its destructor clears it, so the outer
        // fixture's fixed time is gone after the first round.
        local.useRows(3);
        c.arrange(local.report);
        PreparedReport prepared = local.report.Prepare();
        ASSERT_EQ(prepared.pageCount(), c.pages);
        // A refused report has no pages, and pages[0] below would be out of range.
        if (c.pages == 0) continue;
        QStringList texts;
        for (const PageItem &item : prepared.pages[0].items)
            if (item.element == "CODIGO" || item.element == "NOME") texts << item.text;
        EXPECT_EQ(texts, c.detailTexts);
        auto codes = itemsOf(prepared.pages[0], QStringLiteral("CODIGO"));
        for (size_t i = 0; i < codes.size(); ++i) EXPECT_NEAR(codes[i]->rect.top(), detailTop(int(i)), 1e-6);
    }
}

} // namespace
} // namespace kf::report::test

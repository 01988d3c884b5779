/*
 * Builds the listing report that the layout and output tests share, together with the arithmetic
 * that says where its bands fall on the paper. The constructor fixes the clock and lays out four
 * bands; useRows then supplies the data and has to run before the report is prepared. Places on
 * the paper are the margin plus the heights of the bands above, plus the element's own offset in
 * its band. The clock is shared by the whole program, so the destructor resets it and copying is
 * ruled out.
 */
#pragma once
// A listing in screen pixels on A4 with 10 mm margins: page header with a title, a grey column
// header, one detail line per row and a page footer with the issue date and the page number.

#include "ReportTestSupport.h"

#include "platform/report/Report.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>
#include <memory>

namespace kf::report::test {

struct ListingReport {
    static constexpr double kMargin = 10 / 25.4 * 96; // 10 mm in screen pixels
    static constexpr double kPageHeight = 297 / 25.4 * 96;
    static constexpr double kHeader = 56, kColumns = 18, kDetail = 14, kFooter = 34;
    // 1122.5 - 37.8 - 34 = 1050.7: the footer is measured up from the bottom margin, however few
    // lines the page has.
    static double footerTop() { return kPageHeight - kMargin - kFooter; }
    static double detailTop(int line) { return kMargin + kHeader + kColumns + kDetail * line; }

    ListingReport() {
        rtl::setClock([] { return rtl::EncodeDateTime(2026, 12, 15, 10, 30, 0, 0); });
        header = report.addBand(BandKind::PageHeader, QStringLiteral("QRBand2"));
        header->Height = kHeader;
        title = header->add<Label>(QStringLiteral("QRLabel1"));
        title->Caption = QStringLiteral("Título do Relatório");
        title->Left = 400;
        // 400 + 318 = 718 pixels, the 190 mm left between the margins, so the title ends flush
        // with the page number (688 + 30).
        title->Width = 318;
        title->Top = 20;
        title->Alignment = Alignment::Right;

        columns = report.addBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"));
        columns->Height = kColumns;
        columns->Color = Qt::lightGray;
        detail = report.addBand(BandKind::Detail, QStringLiteral("DetailBand1"));
        detail->Height = kDetail;
        // Needs both columns and detail, so it comes after the two bands are made.
        addColumn(QStringLiteral("Código"), QStringLiteral("CODIGO"), 1, 50);
        addColumn(QStringLiteral("Nome"), QStringLiteral("NOME"), 61, 200);

        footer = report.addBand(BandKind::PageFooter, QStringLiteral("QRBand4"));
        footer->Height = kFooter;
        addFooterText<Label>(QStringLiteral("QRLabel4"), 2)->Caption = QStringLiteral("KOVRA - Sistemas Corporativos");
        addFooterText<Label>(QStringLiteral("QRLabel5"), 425)->Caption = QStringLiteral("Emissão:");
        addFooterText<SysData>(QStringLiteral("QRSysData1"), 484)->Data = SysDataKind::DateTime;
        addFooterText<Label>(QStringLiteral("QRLabel6"), 632)->Caption = QStringLiteral("Página:");
        auto *page = addFooterText<SysData>(QStringLiteral("QRSysData2"), 688);
        page->Data = SysDataKind::PageNumber;
        page->Width = 30;
        page->Alignment = Alignment::Right;
    }
    ~ListingReport() { rtl::setClock({}); }
    ListingReport(const ListingReport &) = delete;
    ListingReport &operator=(const ListingReport &) = delete;

    void addColumn(const QString &caption, const QString &field, double left, double width) {
        // The prefix keeps the caption's name apart from the field's, so itemsOf(page, "CODIGO")
        // yields detail items without the caption.
        auto *label = columns->add<Label>(QStringLiteral("L_") + field);
        label->Caption = caption;
        label->Left = left;
        label->Width = width;
        label->Top = 2;
        label->AutoSize = false;
        auto *text = detail->add<DBText>(field);
        text->DataField = field;
        text->Left = left;
        text->Width = width;
        text->AutoSize = false;
    }
    // Needs footer to be set. Returns the new element so that the caller can fill in what depends
    // on its type.
    template <class T> T *addFooterText(const QString &name, double left) {
        T *text = footer->add<T>(name);
        text->Left = left;
        text->Top = 10;
        return text;
    }
    // Rows CODIGO 1..n, NOME "Nome 1".."Nome n".
    void useRows(int count) {
        std::vector<std::vector<QVariant>> rows;
        for (int i = 1; i <= count; ++i) rows.push_back({i, QStringLiteral("Nome %1").arg(i)});
        // Replacing the table destroys the one from an earlier call, so DataSet must be pointed at
        // the new one right after.
        table = std::make_unique<MemoryTable>(QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOME")}, rows);
        report.DataSet = table.get();
    }
    // The pointers lead into page.items, so the page must outlive the result; never pass a
    // temporary.
    static std::vector<const PageItem *> itemsOf(const Page &page, const QString &element) {
        std::vector<const PageItem *> result;
        for (const PageItem &item : page.items)
            if (item.element == element && item.kind == PageItem::Kind::Text) result.push_back(&item);
        return result;
    }

    Report report;
    std::unique_ptr<MemoryTable> table;
    Band *header = nullptr, *columns = nullptr, *detail = nullptr, *footer = nullptr;
    Label *title = nullptr;
};

// GoogleTest builds a new fixture object for each test, so changes one test makes to the report do
// not reach the next.
class Listing : public ::testing::Test, public ListingReport {};

} // namespace kf::report::test

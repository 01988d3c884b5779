// The report page frames and the grid listings: columns placed from a grid, the landscape turn and
// the footer move, dropped columns, hidden columns, alignment, the logo loaded once, page texts, PDF.

#include "foundation/U_Listagem.h"
#include "foundation/U_Listagem5.h"
#include "foundation/U_Relatorio_Default.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/db/DataSource.h"
#include "platform/report/Output.h"
#include "platform/ui/Application.h"
#include "support/UiTesting.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace kf::foundation {
namespace {

using namespace kf::report;
using ui::TAlignment;
using Kind = ListingGrid::Kind;

// Checks the report page frames and the two grid listings by reading the elements placed in their
// bands, the pages they prepare and the PDF they write. A test describes a grid with grid(), gives
// it to CriaRelatorio and looks at the header and detail bands; layout needs no rows, while tests
// of page contents call addRows first and then Prepare or ExportToPdf. TestListing wraps either
// listing so that its logo is this small blue picture and each request for it is counted. The
// widths behind most numbers are 718 for a portrait band and 1046 for a landscape one.
QImage sampleLogo() {
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    return logo;
}

// Listings whose logo comes from the test: counted, and failing when asked to.
template <class Base> class TestListing : public Base {
public:
    // Counts requests, not successes: a call that throws has already been counted.
    int logoCalls = 0;
    // Must be set before Prepare, which is when the logo is asked for.
    bool failLogo = false;

protected:
    QImage companyLogo() override {
        ++logoCalls;
        if (failLogo) throw std::runtime_error("no logo table");
        return sampleLogo();
    }
};
using Listagem = TestListing<TF_Listagem>;
using Listagem5 = TestListing<TF_Listagem5>;

// Holds one open dataset with a field of each type that the alignment rules tell apart. The
// listings and grids only point at it, so it must outlive them; being a fixture member, it does.
class ReportBasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.AddFieldDef(QStringLiteral("CODIGO"), db::FieldType::Integer);
        data.AddFieldDef(QStringLiteral("NOME"), db::FieldType::String, 40);
        data.AddFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
        data.AddFieldDef(QStringLiteral("EMISSAO"), db::FieldType::DateTime);
        data.AddFieldDef(QStringLiteral("OBS"), db::FieldType::Memo);
        data.Open();
    }
    // Fills CODIGO, NOME and VALOR and leaves EMISSAO and OBS without a value. Row 3 gets 3,
    // "Fornecedor 3" and 31.5. The cursor ends on the first row.
    void addRows(int count) {
        for (int i = 1; i <= count; ++i) {
            data.Append();
            data.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(i);
            data.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Fornecedor %1").arg(i));
            data.FieldByName(QStringLiteral("VALOR")).SetAsFloat(i * 10.5);
            data.Post();
        }
        data.First();
    }
    // Describes a grid with one column per width, captioned "Coluna 1", "Coluna 2" and so on. The
    // columns all show NOME until a test changes them, so a test about positions needs to give
    // widths only.
    ListingGrid grid(Kind kind, std::vector<int> widths) {
        ListingGrid g;
        g.GridKind = kind;
        g.DataSet = &data;
        int i = 0;
        for (int width : widths) {
            ListingGrid::Column c;
            c.FieldName = QStringLiteral("NOME");
            c.TitleCaption = QStringLiteral("Coluna %1").arg(++i);
            c.Width = width;
            g.Columns.push_back(c);
        }
        return g;
    }
    // Keeps the order in which the elements were added to the band, so a comparison checks the
    // sequence of columns as well as their places.
    static std::vector<double> lefts(const Band &band) {
        std::vector<double> result;
        for (const auto &e : band.elements()) result.push_back(e->Left);
        return result;
    }
    static std::vector<double> footerLefts(const Element *a, const Element *b, const Element *c, const Element *d) {
        return {a->Left, b->Left, c->Left, d->Left};
    }

    db::MemoryDataset data;
};

// A report's text in a box of its own: the reports' font at the size asked, bold and italic as asked,
// the box as given and not sized to its text.
TEST(ReportText, KeepsTheBoxAndTheFontItIsGiven) {
    Report report;
    Band *band = report.addBand(BandKind::Detail, QStringLiteral("Detalhe"));
    // The numbers are left, top, width and height, then the font size; the two flags are bold and
    // italic.
    auto *label = reportframe::addText<Label>(*band, QStringLiteral("QRL_Banco"), 10, 20, 300, 14, 9, true, true);
    // Leaves out the name and both flags, to show that the element stays unnamed and the font
    // neither bold nor italic.
    auto *field = reportframe::addText<DBText>(*band, {}, 1, 2, 3, 4, 7);
    // The returned pointer is the element the band itself holds, so it can be found there by name.
    EXPECT_EQ(band->find(QStringLiteral("QRL_Banco")), label);
    EXPECT_EQ(label->Font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(label->Font.pointSize(), 9);
    EXPECT_TRUE(label->Font.bold());
    EXPECT_TRUE(label->Font.italic());
    EXPECT_EQ((std::vector<double>{label->Left, label->Top, label->Width, label->Height}),
              (std::vector<double>{10, 20, 300, 14}));
    // Sizing to the text would change the box that the caller gave.
    EXPECT_FALSE(label->AutoSize);
    EXPECT_TRUE(field->Name.isEmpty());
    EXPECT_EQ(field->Font.pointSize(), 7);
    EXPECT_FALSE(field->Font.bold());
    EXPECT_FALSE(field->Font.italic());
    EXPECT_EQ((std::vector<double>{field->Left, field->Top, field->Width, field->Height}),
              (std::vector<double>{1, 2, 3, 4}));
    EXPECT_FALSE(field->AutoSize);
}

TEST_F(ReportBasesTest, FramesHaveTheirBandsAndItems) {
    // The two frames are alike but not equal: band height, footer positions, logo position and the
    // blank before the system name differ, so each has its own expected values.
    TF_Relatorio_Default first;
    TF_Relatorio_Default5 second;
    EXPECT_DOUBLE_EQ(first.Page.bandWidth(), 718);
    EXPECT_EQ(first.QRBand2->Height, 56);
    EXPECT_EQ(first.QRBand4->Height, 34);
    EXPECT_EQ(second.QRBand4->Height, 33);
    EXPECT_EQ(first.QRLabel1->Caption, QStringLiteral("Título do Relatório"));
    EXPECT_EQ(first.QRLabel4->Caption, QStringLiteral("KOVRA - Sistemas Corporativos"));
    EXPECT_EQ(second.QRLabel4->Caption, QStringLiteral(" KOVRA - Sistemas Corporativos"));
    EXPECT_EQ(footerLefts(first.QRLabel5, first.QRSysData1, first.QRLabel6, first.QRSysData2),
              (std::vector<double>{425, 484, 632, 688}));
    EXPECT_EQ(footerLefts(second.QRLabel5, second.QRSysData1, second.QRLabel6, second.QRSysData2),
              (std::vector<double>{388, 446, 624, 672}));
    EXPECT_EQ(first.QRImage1->Left, 2);
    EXPECT_EQ(second.QRImage1->Left, 4);
    // The title's right edge meets the band width exactly.
    EXPECT_DOUBLE_EQ(first.QRLabel1->Left + first.QRLabel1->Width, 718);
}

TEST_F(ReportBasesTest, ColumnsTurnTheListingToLandscapeOnceAndDropWhatDoesNotFit) {
    struct Case {
        const char *name;
        std::vector<int> widths;
        std::vector<double> expectedLefts;
        bool landscape;
    };
    // The first column starts at 1 and each next one 10 past the right edge of the last: 1 + 300 +
    // 10 = 311, then 621, then 931. A right edge of 311 + 407 = 718 still fits portrait, while 621
    // + 300 = 921 turns the page. At 931 a width of 300 would reach 1231, past 1046, and is
    // dropped; a width of 50 ends at 981 and takes the same place, as a dropped column uses no
    // room.
    const Case cases[] = {
        {"fits in portrait", {300, 300}, {1, 311}, false},
        {"right edge exactly at the portrait width", {300, 407}, {1, 311}, false},
        {"passing the portrait width turns landscape", {300, 300, 300}, {1, 311, 621}, true},
        {"a column past the landscape width is dropped", {300, 300, 300, 300}, {1, 311, 621}, true},
        {"a later column that fits after a drop is kept", {300, 300, 300, 300, 50}, {1, 311, 621, 931}, true},
        {"a first column wider than landscape is dropped", {1100, 200}, {1}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("TF_Listagem");
            Listagem listing;
            listing.CriaRelatorio(grid(Kind::DBGrid, c.widths));
            EXPECT_EQ(lefts(*listing.ColumnHeaderBand1), c.expectedLefts);
            EXPECT_EQ(lefts(*listing.DetailBand1), c.expectedLefts);
            EXPECT_EQ(listing.Page.Orientation == Orientation::Landscape, c.landscape);
            // The footer moves by the gain in width, 1046 - 718 = 328. With four columns of 300
            // both the third and the fourth pass 718, yet the shift stays 328 and not twice that,
            // since the page turns once.
            const double shift = c.landscape ? 328 : 0;
            // The base positions are this listing's own and differ from the 425, 484, 632 and 688
            // of the plain frame.
            EXPECT_EQ(footerLefts(listing.QRLabel5, listing.QRSysData1, listing.QRLabel6, listing.QRSysData2),
                      (std::vector<double>{435 + shift, 496 + shift, 624 + shift, 676 + shift}));
            EXPECT_EQ(listing.QRLabel4->Left, 2) << "the system name stays";
        }
        {
            SCOPED_TRACE("TF_Listagem5");
            Listagem5 listing;
            listing.CriaRelatorio(grid(Kind::DBGrid, c.widths));
            EXPECT_EQ(lefts(*listing.DetailBand1), c.expectedLefts);
            EXPECT_EQ(listing.Page.Orientation == Orientation::Landscape, c.landscape);
            // The same shift applies to the second listing, from its own starting positions.
            const double shift = c.landscape ? 328 : 0;
            EXPECT_EQ(footerLefts(listing.QRLabel5, listing.QRSysData1, listing.QRLabel6, listing.QRSysData2),
                      (std::vector<double>{393 + shift, 451 + shift, 624 + shift, 672 + shift}));
        }
    }
}

TEST_F(ReportBasesTest, LandscapeBandWidthIs1046) {
    Listagem listing;
    // The second column starts at 711 and would end at 1011, beyond 718 but inside 1046, so the
    // listing turns and keeps both.
    listing.CriaRelatorio(grid(Kind::DBGrid, {700, 300}));
    EXPECT_DOUBLE_EQ(listing.DetailBand1->width(), 1046);
    // This difference is the footer shift that the column test above relies on.
    EXPECT_DOUBLE_EQ(listing.DetailBand1->width() - 718, 328);
}

TEST_F(ReportBasesTest, ColumnTakesCaptionWidthFieldAndBoldTransparentTitle) {
    Listagem listing;
    ListingGrid g = grid(Kind::DBGrid, {120});
    g.Columns[0].FieldName = QStringLiteral("VALOR");
    g.Columns[0].TitleCaption = QStringLiteral("Valor");
    listing.CriaRelatorio(g);
    ASSERT_EQ(listing.ColumnHeaderBand1->elements().size(), 1u);
    auto *label = dynamic_cast<Label *>(listing.ColumnHeaderBand1->elements()[0].get());
    auto *text = dynamic_cast<DBText *>(listing.DetailBand1->elements()[0].get());
    // Stops here if either element has another type, since both pointers are used below.
    ASSERT_TRUE(label && text);
    EXPECT_EQ(label->Caption, QStringLiteral("Valor"));
    EXPECT_EQ(label->Width, 120);
    EXPECT_FALSE(label->AutoSize);
    EXPECT_TRUE(label->Font.bold());
    // An invalid QColor means that no background is painted behind the title.
    EXPECT_FALSE(label->Color.isValid());
    EXPECT_EQ(text->DataField, QStringLiteral("VALOR"));
    // The detail text reads from the listing's dataset, which CriaRelatorio takes from the grid.
    EXPECT_EQ(text->DataSet, listing.DataSet);
    EXPECT_FALSE(text->AutoSize);
    EXPECT_EQ(text->Width, label->Width);
}

TEST_F(ReportBasesTest, HiddenColumnsFollowEachListing) {
    struct Case {
        const char *name;
        bool second; // TF_Listagem5
        Kind kind;
        size_t printed;
    };
    // The middle one of three columns is hidden, so 3 means it was printed and 2 that it was left
    // out. The second listing minds the flag for banded views but not for the other two kinds.
    const Case cases[] = {
        {"TF_Listagem leaves a hidden grid column out", false, Kind::DBGrid, 2},
        {"TF_Listagem5 prints a hidden grid column", true, Kind::DBGrid, 3},
        {"TF_Listagem5 prints a hidden table-view column", true, Kind::TableView, 3},
        {"TF_Listagem5 leaves a hidden banded-view column out", true, Kind::BandedTableView, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListingGrid g = grid(c.kind, {100, 100, 100});
        g.Columns[1].Visible = false;
        if (c.second) {
            Listagem5 listing;
            listing.CriaRelatorio(g);
            EXPECT_EQ(listing.DetailBand1->elements().size(), c.printed);
        } else {
            Listagem listing;
            listing.CriaRelatorio(g);
            EXPECT_EQ(listing.DetailBand1->elements().size(), c.printed);
        }
    }
}

TEST_F(ReportBasesTest, FirstListingTakesTheGridsAlignments) {
    // This listing copies the title's alignment to the header and the column's to the detail line,
    // each on its own. The field's type plays no part, so the numeric VALOR stays left.
    Listagem listing;
    ListingGrid g = grid(Kind::DBGrid, {100, 100});
    g.Columns[0].TitleAlignment = TAlignment::taCenter;
    g.Columns[0].Alignment = TAlignment::taRightJustify;
    g.Columns[1].FieldName = QStringLiteral("VALOR"); // numeric, but the grid says left
    listing.CriaRelatorio(g);
    auto alignment = [](const Band &band, int i) {
        return static_cast<const TextElement *>(band.elements()[std::size_t(i)].get())->Alignment;
    };
    EXPECT_EQ(alignment(*listing.ColumnHeaderBand1, 0), Alignment::Center);
    EXPECT_EQ(alignment(*listing.DetailBand1, 0), Alignment::Right);
    EXPECT_EQ(alignment(*listing.ColumnHeaderBand1, 1), Alignment::Left);
    EXPECT_EQ(alignment(*listing.DetailBand1, 1), Alignment::Left);
}

TEST_F(ReportBasesTest, SecondListingAlignsByFieldTypeAndGridKind) {
    struct Case {
        const char *name;
        Kind kind;
        const char *field;
        Alignment expected;
    };
    // In a data grid only the numbers go right. In the two view kinds text and date-time go right
    // as well, while a memo stays left. A field name the dataset does not know falls back to left
    // instead of failing.
    const Case cases[] = {
        {"grid integer is right", Kind::DBGrid, "CODIGO", Alignment::Right},
        {"grid float is right", Kind::DBGrid, "VALOR", Alignment::Right},
        {"grid text is left", Kind::DBGrid, "NOME", Alignment::Left},
        {"grid date-time is left", Kind::DBGrid, "EMISSAO", Alignment::Left},
        {"table-view text is right", Kind::TableView, "NOME", Alignment::Right},
        {"banded-view date-time is right", Kind::BandedTableView, "EMISSAO", Alignment::Right},
        {"table-view memo is left", Kind::TableView, "OBS", Alignment::Left},
        {"unknown field is left", Kind::TableView, "NAO_EXISTE", Alignment::Left},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new listing for each case, so that element 0 is the column of that case.
        Listagem5 listing;
        ListingGrid g = grid(c.kind, {100});
        g.Columns[0].FieldName = QString::fromLatin1(c.field);
        g.Columns[0].Alignment = TAlignment::taCenter; // ignored by this listing
        listing.CriaRelatorio(g);
        auto *label = static_cast<TextElement *>(listing.ColumnHeaderBand1->elements()[0].get());
        auto *text = static_cast<TextElement *>(listing.DetailBand1->elements()[0].get());
        // Title and value share one alignment here, unlike the first listing, where the grid sets
        // them apart.
        EXPECT_EQ(label->Alignment, c.expected);
        EXPECT_EQ(text->Alignment, c.expected);
    }
}

TEST_F(ReportBasesTest, WithoutADataSetNothingIsBuilt) {
    Listagem listing;
    ListingGrid g = grid(Kind::DBGrid, {100});
    // Without a dataset CriaRelatorio must leave the listing as it was: no elements and no dataset
    // of its own.
    g.DataSet = nullptr;
    listing.CriaRelatorio(g);
    EXPECT_TRUE(listing.DetailBand1->elements().empty());
    EXPECT_EQ(listing.DataSet, nullptr);
}

TEST_F(ReportBasesTest, LogoIsLoadedOncePerReport) {
    addRows(200); // several pages: the second frame's page header asks on each one
    struct Case {
        const char *name;
        bool second;
    };
    for (const Case &c : {Case{"TF_Listagem", false}, Case{"TF_Listagem5", true}}) {
        SCOPED_TRACE(c.name);
        // A generic lambda, because the two listing types differ. A failed ASSERT inside leaves
        // the lambda only, so the other listing is still checked.
        auto check = [&](auto &listing) {
            listing.CriaRelatorio(grid(Kind::DBGrid, {200}));
            const PreparedReport first = listing.Prepare();
            ASSERT_GT(first.pageCount(), 1);
            // Prepares the same listing again: neither the further pages nor a second run may ask
            // for the logo anew.
            listing.Prepare();
            EXPECT_EQ(listing.logoCalls, 1);
            EXPECT_EQ(listing.QRImage1->Tag, 1);
            // Looks at index 1, the second page, where the picture must be drawn although it was
            // loaded only once.
            int images = 0;
            for (const PageItem &item : first.pages[1].items)
                if (item.kind == PageItem::Kind::Image && item.element == QStringLiteral("QRImage1")) ++images;
            EXPECT_EQ(images, 1) << "the logo prints on later pages too";
        };
        if (c.second) {
            Listagem5 listing;
            check(listing);
        } else {
            Listagem listing;
            check(listing);
        }
    }
}

TEST_F(ReportBasesTest, FailingOrDisabledLogoLeavesThePictureEmpty) {
    addRows(2);
    Listagem5 failing;
    failing.failLogo = true;
    failing.CriaRelatorio(grid(Kind::DBGrid, {200}));
    // Declared outside the macro, whose statement runs in a block of its own, so that the result
    // can still be read afterwards.
    PreparedReport prepared;
    // An exception from the logo must not leave Prepare: the page is made without the picture, and
    // the failed load is not tried again.
    EXPECT_NO_THROW(prepared = failing.Prepare());
    EXPECT_EQ(prepared.pageCount(), 1);
    EXPECT_TRUE(failing.QRImage1->Picture.isNull());
    EXPECT_EQ(failing.logoCalls, 1);

    Listagem disabled;
    // Switched off before preparing, so the logo is not even asked for.
    disabled.QRImage1->Enabled = false;
    disabled.CriaRelatorio(grid(Kind::DBGrid, {200}));
    disabled.Prepare();
    EXPECT_EQ(disabled.logoCalls, 0);
}

TEST_F(ReportBasesTest, PageTextsInOrder) {
    addRows(3);
    Listagem listing;
    ListingGrid g = grid(Kind::DBGrid, {60, 200});
    g.Columns[0].FieldName = QStringLiteral("CODIGO");
    g.Columns[0].TitleCaption = QStringLiteral("Código");
    g.Columns[1].TitleCaption = QStringLiteral("Nome");
    listing.CriaRelatorio(g);
    // Set after CriaRelatorio and before Prepare, so the prepared page carries the new title.
    listing.QRLabel1->Caption = QStringLiteral("Listagem de Fornecedores");
    const PreparedReport prepared = listing.Prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    const QStringList texts = prepared.pages[0].texts();
    // The order follows the page from top to bottom: title, column titles, the rows with code and
    // name in turn, then the footer.
    const QStringList expected = {
        QStringLiteral("Listagem de Fornecedores"),
        QStringLiteral("Código"),
        QStringLiteral("Nome"),
        QStringLiteral("1"),
        QStringLiteral("Fornecedor 1"),
        QStringLiteral("2"),
        QStringLiteral("Fornecedor 2"),
        QStringLiteral("3"),
        QStringLiteral("Fornecedor 3"),
        QStringLiteral("KOVRA - Sistemas Corporativos"),
        QStringLiteral("Emissão:"),
        QStringLiteral("Página:"),
    };
    // Start of the next search. Each text is sought after the last one found, so other texts, such
    // as the printed date, may lie between them, and the code "1" cannot match anything before
    // "Nome".
    qsizetype at = 0;
    for (const QString &text : expected) {
        const qsizetype found = texts.indexOf(text, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << text.toStdString()
                            << "\nin: " << texts.join(QStringLiteral(" | ")).toStdString();
        // After a miss the position stays put, so the remaining texts are still checked from the
        // last match.
        if (found >= 0) at = found + 1;
    }
    EXPECT_EQ(texts.last(), QStringLiteral("1")) << "the page number closes the footer";
}

TEST_F(ReportBasesTest, PdfHoldsTheListingsTexts) {
    addRows(3);
    Listagem5 listing;
    ListingGrid g = grid(Kind::TableView, {200});
    g.Columns[0].TitleCaption = QStringLiteral("Fornecedor");
    listing.CriaRelatorio(g);
    listing.QRLabel1->Caption = QStringLiteral("Relação de Fornecedores");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
    // Exports without a call to Prepare in the test, so the whole way from rows to file is
    // covered.
    listing.ExportToPdf(path);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Takes one text from each part of the page: title, last row and footer.
    for (const char *expected :
         {"Relação de Fornecedores", "Fornecedor 3", "KOVRA - Sistemas Corporativos", "Emissão:", "Página:"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << text.toStdString();
    }
}

TEST_F(ReportBasesTest, ListingsReadTheFormLayersGrids) {
    // The grids below are real interface controls and need a running application object.
    kf::testsupport::ensureApplication();
    db::DataSource source;
    source.SetDataSet(&data);
    data.FieldByName(QStringLiteral("VALOR")).SetDisplayLabel(QStringLiteral("Valor Pago"));
    // Declared after the data source, so it is destroyed first, while the source the grids point
    // at still exists.
    ui::Component owner;
    auto *dbGrid = new ui::TDBGrid(&owner);
    dbGrid->SetDataSource(&source);
    dbGrid->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
    // AddColumn returns the column itself, so it can be hidden at once. The views further down
    // hand back a column whose Visible flag sits in its settings().
    dbGrid->AddColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"), 60).Visible = false;
    // Given no caption, so that the label set on the VALOR field above has to fill in.
    dbGrid->AddColumn(QStringLiteral("VALOR"), QString(), 80);
    auto *view = new ui::TcxGridDBTableView(&owner);
    view->SetDataSource(&source);
    view->CreateColumn(QStringLiteral("cxNome"), QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
    view->CreateColumn(QStringLiteral("cxCodigo"), QStringLiteral("CODIGO"), QStringLiteral("Código"), 60)
        ->settings()
        .Visible = false;
    auto *banded = new ui::TcxGridDBBandedTableView(&owner);
    banded->SetDataSource(&source);
    banded->CreateColumn(QStringLiteral("bdNome"), QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
    banded->CreateColumn(QStringLiteral("bdCodigo"), QStringLiteral("CODIGO"), QStringLiteral("Código"), 60)
        ->settings()
        .Visible = false;

    Listagem first;
    first.CriaRelatorio(*dbGrid);
    // NOME and VALOR remain once CODIGO is left out, which makes VALOR element 1 in the next
    // check.
    ASSERT_EQ(first.ColumnHeaderBand1->elements().size(), 2u) << "the hidden column is left out";
    EXPECT_EQ(static_cast<Label *>(first.ColumnHeaderBand1->elements()[1].get())->Caption, QStringLiteral("Valor Pago"))
        << "a column without a caption takes the field's label";
    // The function picks the CriaRelatorio overload, since the three grids have unrelated argument
    // types and cannot share one table column.
    struct Second {
        const char *name;
        std::function<void(Listagem5 &)> build;
        size_t printed;
        Alignment textAlignment;
    };
    // The data grid prints all three columns and the table view both of its own, hidden ones
    // included; the banded view drops its hidden one and keeps 1. NOME is text, so it is left in
    // the data grid and right in the two views.
    const Second cases[] = {
        {"data grid", [&](Listagem5 &l) { l.CriaRelatorio(*dbGrid); }, 3, Alignment::Left},
        {"table view", [&](Listagem5 &l) { l.CriaRelatorio(*view); }, 2, Alignment::Right},
        {"banded view", [&](Listagem5 &l) { l.CriaRelatorio(*banded); }, 1, Alignment::Right},
    };
    for (const Second &c : cases) {
        SCOPED_TRACE(c.name);
        Listagem5 listing;
        c.build(listing);
        // NOME was added first to each grid, so element 0 below is that column; the count is
        // asserted first so that the access is in range.
        ASSERT_EQ(listing.DetailBand1->elements().size(), c.printed);
        EXPECT_EQ(static_cast<TextElement *>(listing.DetailBand1->elements()[0].get())->Alignment, c.textAlignment)
            << "the text column NOME";
    }
}

} // namespace
} // namespace kf::foundation

// A sample screen (tool bar, edits, grid, page control) written as a PNG by the test helper.

#include "UiFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Grids.h"
#include "support/FormSnapshot.h"

#include <QFileInfo>
#include <QImage>

namespace kf::ui::testing {
namespace {

// Builds a form in code, fills its grid from an in-memory dataset, saves the form as a PNG and
// reads the image back. The grid text is checked before saving; the image size, one pixel and a
// button position are checked after. The form belongs to the application, so the fixture's
// TearDown frees it and the test deletes nothing.
class SampleFormPngTest : public UiTest {};

TEST_F(SampleFormPngTest, WritesAPictureOfTheForm) {
    Form *form = CreateForm<Form>(&app());
    form->SetName("F_Amostra");
    form->SetCaption("Título a Pagar");
    form->SetClientSize(640, 420);
    auto *toolPanel = make<TPanel>(form, form, "Panel_ToolBar");
    toolPanel->SetHeight(37);
    toolPanel->SetAlign(TAlign::alTop);
    toolPanel->SetBevelOuter(TPanelBevel::bvNone);
    toolPanel->SetColor(clWhite);
    // The form owns the tool bar but the panel is its parent, so alClient fills the panel's 37
    // pixels, not the form.
    auto *toolBar = make<TToolBar>(form, toolPanel, "ToolBar1");
    toolBar->SetAlign(TAlign::alClient);
    toolBar->SetButtonHeight(26);
    for (const char *caption : {"&Novo", "&Grava", "&Sair"}) {
        auto *b = make<TSpeedButton>(form, toolBar, "B_");
        b->SetCaption(caption);
        b->SetFlat(true);
        b->SetFontBold(true);
        b->SetFontColor(clNavy);
        // The last check rests on this width: the third button starts at 2 * 76 = 152.
        b->SetWidth(76);
    }
    auto *pages = make<TPageControl>(form, form, "PageControl1");
    pages->SetAlign(TAlign::alClient);
    auto *sheet = make<TTabSheet>(form, pages, "TabSheet1");
    sheet->SetCaption("Dados");
    make<TTabSheet>(form, pages, "TabSheet2")->SetCaption("Histórico");
    auto *label = make<TLabel>(form, sheet, "Label1");
    label->SetCaption("Número do título");
    label->SetBounds(12, 12, 160, 18);
    auto *edit = make<TEdit>(form, sheet, "DBEdit1");
    edit->SetBounds(12, 32, 200, 22);
    edit->SetText("000123");
    // Both edits hold fixed text and are not tied to the dataset, so this amount need not match
    // the grid's.
    auto *value = make<TEdit>(form, sheet, "DBEdit2");
    value->SetBounds(230, 32, 120, 22);
    value->SetText("1.234,56");

    auto *titles = new kf::db::MemoryDataset(form);
    titles->AddFieldDef("NUMERO_TITULO", kf::db::FieldType::String, 20);
    titles->AddFieldDef("VALOR", kf::db::FieldType::Float);
    titles->Open();
    // Both pairs must deduce the same type for the list to compile, so write a whole amount as
    // 100.0, not 100.
    for (auto [numero, valor] : {std::pair{"NF-001", 1234.5}, std::pair{"NF-002", 99.9}}) {
        titles->Append();
        titles->FieldByName("NUMERO_TITULO").SetAsString(numero);
        titles->FieldByName("VALOR").SetAsFloat(valor);
        titles->Post();
    }
    auto *source = new kf::db::DataSource(titles);
    source->SetDataSet(titles);
    auto *grid = make<TDBGrid>(form, sheet, "DBGrid1");
    grid->SetBounds(12, 70, 400, 200);
    grid->SetDataSource(source);
    grid->AddColumn("NUMERO_TITULO", "Número", 120);
    grid->AddColumn("VALOR", "Valor", 100).DisplayFormat = "#,##0.00";
    grid->ApplyColumns();
    // Row 0, column 1 is the first record's VALOR: 1234.5 under "#,##0.00" comes out with a point
    // for thousands and a comma for decimals.
    EXPECT_EQ(grid->engine().CellText(0, 1), QString("1.234,50"));

    const QString path = QStringLiteral(KF_BINARY_DIR "/screens/sample_form.png");
    kf::testsupport::SaveFormPng(*form, path);
    QImage picture(path);
    // A file that is absent or unreadable gives a null image, so stop before reading its pixels.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 640);
    EXPECT_EQ(picture.height(), 420);
    EXPECT_EQ(picture.pixelColor(5, 3), clWhite) << "the tool bar panel is white";
    EXPECT_EQ(toolBar->Controls(2)->Left(), 152) << "tool bar buttons sit side by side";
}

} // namespace
} // namespace kf::ui::testing

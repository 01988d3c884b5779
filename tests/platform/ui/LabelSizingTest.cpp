// A label's box: an auto-sized caption follows its text at the font it is drawn in (a right-justified
// one keeps its right edge), a field's text keeps the box the form gives it, and every form starts
// with the font its positions were laid out for.

#include "UiFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QtMath>

namespace kf::ui::testing {
namespace {

class LabelSizingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = CreateForm<Form>(&app());
    }
    template <class T> T *placed(int left, int top, int width, int height) {
        auto *c = new T(form);
        c->SetParent(form);
        c->SetBounds(left, top, width, height);
        return c;
    }
    // The width the text's letters take at the control's font, to the next whole pixel.
    static int textWidth(const Control &c, const QString &text) {
        return qCeil(QFontMetricsF(c.widget()->font()).horizontalAdvance(text));
    }
    Form *form = nullptr;
};

TEST_F(LabelSizingTest, FormsStartWithTheFontTheirPositionsWereLaidOutFor) {
    const QFontInfo info(form->widget()->font());
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans")) << "Arial's metric twin, installed with the build";
    auto *label = placed<TLabel>(8, 8, 140, 13);
    EXPECT_EQ(QFontInfo(label->widget()->font()).family(), info.family()) << "controls inherit it";
}

TEST_F(LabelSizingTest, AnAutoSizedCaptionFollowsItsTextAndFont) {
    struct Case {
        const char *name;
        TAlignment alignment;
        int left, width; // as placed
        bool keepsRightEdge;
    };
    const Case cases[] = {
        {"left-justified: the left edge stays", TAlignment::taLeftJustify, 100, 140, false},
        {"right-justified: the right edge stays", TAlignment::taRightJustify, 100, 140, true},
        {"placed narrower than its text", TAlignment::taLeftJustify, 100, 10, false},
    };
    const QString caption = QStringLiteral("Vencimento Original");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *label = placed<TLabel>(c.left, 8, c.width, 13);
        label->SetAlignment(c.alignment);
        label->SetCaption(caption);
        const int right = c.left + c.width;
        EXPECT_EQ(label->Width(), textWidth(*label, caption));
        EXPECT_EQ(c.keepsRightEdge ? label->Left() + label->Width() : label->Left(), c.keepsRightEdge ? right : c.left);

        label->SetFontBold(true); // a wider font: the box grows with it
        EXPECT_EQ(label->Width(), textWidth(*label, caption));
        EXPECT_GT(label->Width(), QFontMetrics(form->widget()->font()).horizontalAdvance(caption));

        label->SetBounds(c.left, 8, 500, 40); // the box snaps back to the text
        EXPECT_EQ(label->Width(), textWidth(*label, caption));
        EXPECT_LT(label->Height(), 40);
    }
}

TEST_F(LabelSizingTest, AFieldsTextAndALabelWithoutAutoSizeKeepTheirBox) {
    auto *data = new db::MemoryDataset(form);
    data->AddFieldDef(QStringLiteral("RAZAO_SOCIAL"), db::FieldType::String, 60);
    data->Open();
    data->Append();
    data->FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .SetAsString(QStringLiteral("Kovra Demonstração Indústria e Comércio Ltda"));
    data->Post();
    auto *source = new db::DataSource(data);
    source->SetDataSet(data);

    auto *text = placed<TDBText>(88, 26, 120, 13);
    EXPECT_FALSE(text->AutoSize());
    text->SetDataSource(source);
    text->SetDataField(QStringLiteral("RAZAO_SOCIAL"));
    EXPECT_EQ(text->Caption(), QStringLiteral("Kovra Demonstração Indústria e Comércio Ltda"));
    EXPECT_EQ(text->widget()->geometry(), QRect(88, 26, 120, 13))
        << "the text is cut at the box, not run under its neighbour";

    auto *label = placed<TLabel>(8, 8, 30, 13);
    label->SetAutoSize(false);
    label->SetCaption(QStringLiteral("Observação Pagamento Eletrônico"));
    EXPECT_EQ(label->widget()->geometry(), QRect(8, 8, 30, 13));
    label->SetAutoSize(true);
    EXPECT_EQ(label->Width(), textWidth(*label, label->Caption()));
}

} // namespace
} // namespace kf::ui::testing

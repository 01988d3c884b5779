// Data-aware controls over a memory dataset: edits write their field on exit and before a post, a
// text the field refuses keeps the focus, check boxes and lookups write their values.

#include "UiFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/DBCtrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace kf::ui::testing {
namespace {

using kf::db::DataSetState;
using kf::db::FieldType;
using kf::testsupport::pressKey;

// A title row with a name, an amount and a flag, shown on a form with two edits and a check box.
class DataAwareTest : public UiTest {
protected:
    // Posts one row before the controls are bound, so the dataset starts in Browse and a later
    // Edit state comes from what a test does. The three controls share one data source, which is
    // how a change made through one of them reaches the others.
    void SetUp() override {
        UiTest::SetUp();
        form = CreateForm<Form>(&app());
        table = new kf::db::MemoryDataset(form); // the form's QObject tree does not own it; freed below
        table->AddFieldDef("NOME", FieldType::String, 40);
        table->AddFieldDef("VALOR", FieldType::Float);
        table->AddFieldDef("PAGFOR", FieldType::String, 1);
        table->Open();
        table->Append();
        table->FieldByName("NOME").SetAsString("ACME LTDA");
        table->FieldByName("VALOR").SetAsFloat(1234.5);
        table->FieldByName("PAGFOR").SetAsString("N");
        table->Post();
        source = new kf::db::DataSource(table);
        source->SetDataSet(table);
        nome = make<TDBEdit>(form, form, "DBEdit1");
        nome->SetDataSource(source);
        nome->SetDataField("NOME");
        valor = make<TDBEdit>(form, form, "DBEdit2");
        valor->SetDataSource(source);
        valor->SetDataField("VALOR");
        pagfor = make<TDBCheckBox>(form, form, "DBCheckBox1");
        // The values are set before the box is bound to its field, so the N of the row is already
        // known as the unticked value when it is first shown.
        pagfor->ValueChecked = "S";
        pagfor->ValueUnchecked = "N";
        pagfor->SetDataSource(source);
        pagfor->SetDataField("PAGFOR");
        form->Show();
    }
    void TearDown() override { UiTest::TearDown(); }

    // Sends one key press per character to the form, which must have the focus on the edit meant.
    // The key code is counted from A or 0 and the text carries the character as written: b becomes
    // Key_B with the text b, and 7 becomes Key_7. Unaccented letters and digits are what this
    // arithmetic covers.
    void type(const QString &text) {
        for (QChar ch : text)
            pressKey(*form,
                     ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : Qt::Key_0 + (ch.unicode() - '0'),
                     Qt::NoModifier, QString(ch));
    }

    Form *form = nullptr;
    kf::db::MemoryDataset *table = nullptr;
    kf::db::DataSource *source = nullptr;
    TDBEdit *nome = nullptr, *valor = nullptr;
    TDBCheckBox *pagfor = nullptr;
};

TEST_F(DataAwareTest, EditsShowTheirFields) {
    EXPECT_EQ(nome->Text(), QString("ACME LTDA"));
    EXPECT_FALSE(valor->Text().isEmpty());
    EXPECT_FALSE(pagfor->Checked());
}

TEST_F(DataAwareTest, TypingPutsTheDatasetInEditAndExitWritesTheField) {
    struct Case {
        const char *name;
        const char *field;
        const char *typed;
    };
    const Case cases[] = {{"text field", "NOME", "b"}, {"number field", "VALOR", "7"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TDBEdit *edit = QString(c.field) == "NOME" ? nome : valor;
        edit->SetFocus();
        // Drops any selection and goes to the end, so the typed character is added to the text
        // instead of replacing it: ACME LTDA becomes ACME LTDAb.
        edit->lineEdit()->end(false);
        const QString before = edit->Text();
        // Kept apart from the text shown, since a number may be displayed differently from what
        // the field returns.
        const QString stored = table->FieldByName(c.field).AsString();
        type(c.typed);
        EXPECT_EQ(table->State(), DataSetState::Edit);
        EXPECT_EQ(table->FieldByName(c.field).AsString(), stored) << "nothing is written while the focus stays";
        // Moving the focus away is what writes the field; until then the typed text lives in the
        // edit alone.
        pagfor->SetFocus();
        EXPECT_EQ(table->FieldByName(c.field).AsString(), before + c.typed);
        // Drops the change and leaves the Edit state, so the next case starts from the stored row
        // and has to enter Edit by itself.
        table->Cancel();
    }
}

TEST_F(DataAwareTest, ATextTheFieldRefusesKeepsTheFocusAndIsReported) {
    QStringList handled;
    // The error raised while leaving the edit ends up in this handler, where its message is kept
    // for the checks.
    app().OnException = [&](TObject *, const std::exception &e) { handled << ExceptionMessage(e); };
    valor->SetFocus();
    valor->lineEdit()->selectAll();
    // VALOR is a Float field and x is no number, so the write on exit fails and the focus comes
    // back to the edit.
    type("x");
    pagfor->SetFocus();
    EXPECT_EQ(form->ActiveControl(), valor);
    ASSERT_EQ(handled.size(), 1);
    EXPECT_TRUE(handled[0].contains("x")) << handled[0].toStdString();
}

TEST_F(DataAwareTest, APostWritesThePendingTextOfTheFocusedEdit) {
    nome->SetFocus();
    nome->lineEdit()->selectAll();
    type("z");
    // The focus has not moved, so no exit has written the text. The post itself collects it from
    // the edit before the row is stored.
    table->Post();
    EXPECT_EQ(table->FieldByName("NOME").AsString(), QString("z"));
}

TEST_F(DataAwareTest, ScrollingShowsTheNewRecord) {
    // Appending makes the new row the current one, so the edits leave the first row without being
    // touched.
    table->Append();
    table->FieldByName("NOME").SetAsString("BETA SA");
    table->Post();
    EXPECT_EQ(nome->Text(), QString("BETA SA"));
    table->First();
    EXPECT_EQ(nome->Text(), QString("ACME LTDA"));
}

TEST_F(DataAwareTest, CheckBoxWritesItsValues) {
    // A box does not wait for the focus to leave: the click writes S at once, and so does a change
    // by code with N.
    pagfor->checkBox()->click();
    EXPECT_EQ(table->FieldByName("PAGFOR").AsString(), QString("S"));
    pagfor->SetChecked(false);
    EXPECT_EQ(table->FieldByName("PAGFOR").AsString(), QString("N"));
}

TEST_F(DataAwareTest, AClickWhileTheBoxOrGroupShowsItsFieldIsMarkedAsTheRows) {
    auto *grupo = make<TDBRadioGroup>(form, form, "DBRadioGroup1");
    grupo->SetItems({"Sim", "Não"});
    // Goes by position with the items: Sim stands for S and Não for N.
    grupo->Values = QStringList{"S", "N"};
    grupo->SetDataSource(source);
    grupo->SetDataField("PAGFOR");
    QStringList cliques;
    // The list type is spelled out because the two pointers differ in type and need a common base.
    for (Control *c : std::initializer_list<Control *>{pagfor, grupo})
        c->OnClick = [c, &cliques](TObject *) {
            // The showingField property is read while OnClick runs, which is when it tells a row
            // being shown (linha) from a choice being made (escolha).
            cliques << c->Name() + (c->widget()->property("showingField").toBool() ? ": linha" : ": escolha");
        };
    table->Edit();
    table->FieldByName("PAGFOR").SetAsString("S");
    // A single change of the field clicks both controls. This check fixes the order, the box
    // before the group; the later ones do not, and look for each entry wherever it stands.
    EXPECT_EQ(cliques, QStringList({"DBCheckBox1: linha", "DBRadioGroup1: linha"}));
    cliques.clear();
    grupo->SetItemIndex(1); // the choice writes "N", which the box shows
    EXPECT_EQ(cliques.size(), 2);
    EXPECT_TRUE(cliques.contains("DBRadioGroup1: escolha"));
    EXPECT_TRUE(cliques.contains("DBCheckBox1: linha"));
    cliques.clear();
    pagfor->checkBox()->click(); // the tick writes "S", which the group shows
    EXPECT_EQ(cliques.size(), 2);
    EXPECT_TRUE(cliques.contains("DBCheckBox1: escolha"));
    EXPECT_TRUE(cliques.contains("DBRadioGroup1: linha"));
}

TEST_F(DataAwareTest, LookupShowsTheListTextOfTheKeyAndWritesTheChosenKey) {
    auto *banks = new kf::db::MemoryDataset(form);
    banks->AddFieldDef("CODIGO_BANCO", FieldType::Integer);
    banks->AddFieldDef("NOME", FieldType::String, 30);
    banks->Open();
    for (auto [code, name] : {std::pair{237, "BRADESCO"}, std::pair{341, "ITAU"}}) {
        banks->Append();
        banks->FieldByName("CODIGO_BANCO").SetAsInteger(code);
        banks->FieldByName("NOME").SetAsString(name);
        banks->Post();
    }
    auto *bankSource = new kf::db::DataSource(banks);
    bankSource->SetDataSet(banks);
    // The table is closed to add the key field and opens empty again, so a row has to be appended
    // for the lookup to show.
    table->Close();
    table->AddFieldDef("CODIGO_BANCO", FieldType::Integer);
    table->Open();
    table->Append();
    // The row is left unposted, so the dataset is still inserting when the lookup writes to it.
    table->FieldByName("CODIGO_BANCO").SetAsInteger(341);
    auto *lookup = make<TDBLookupComboBox>(form, form, "Combo_Banco");
    lookup->KeyField = "CODIGO_BANCO";
    lookup->ListField = "NOME";
    lookup->SetListSource(bankSource);
    lookup->SetDataSource(source);
    lookup->SetDataField("CODIGO_BANCO");
    EXPECT_EQ(lookup->Text(), QString("ITAU"));
    // Index 0 is the first row of the list, BRADESCO, and choosing it writes that row's key, 237,
    // and not the name.
    lookup->SelectIndex(0);
    EXPECT_EQ(table->FieldByName("CODIGO_BANCO").AsInteger(), 237);
}

} // namespace
} // namespace kf::ui::testing

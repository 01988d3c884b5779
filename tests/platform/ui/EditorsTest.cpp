// Date, currency and spin edits and the grid pack's editors, plain and bound to fields.

#include "UiFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Editors.h"

#include <QLineEdit>
#include <QGridLayout>
#include <QRadioButton>

namespace kf::ui::testing {
namespace {

using kf::db::FieldType;

// Checks editors in two roles: standing alone, and bound to a field of a one-row dataset held in
// memory. A bound editor is tied to the row through SetDataSource and SetDataField, after which
// the tests act on the editor or its Qt widget and read the result back from the field. The shared
// record is posted before a test begins, so changes start from known values. Several tests also
// log the events, since the order of field write, OnChange and OnClick is part of what is
// promised.
class EditorsTest : public UiTest {
protected:
    // The base SetUp has to run before the form is created with app(). The fields are defined
    // before Open, and the row is filled between Append and Post. TIPO_CHAVE starts as "02" and
    // PAGAMENTO_FGTS as "N"; DATA_VENCIMENTO is left unset for the date test.
    void SetUp() override {
        UiTest::SetUp();
        form = CreateForm<Form>(&app());
        row = new kf::db::MemoryDataset(form);
        row->AddFieldDef("TIPO_CHAVE", FieldType::String, 2);
        row->AddFieldDef("PAGAMENTO_FGTS", FieldType::String, 1);
        row->AddFieldDef("DATA_VENCIMENTO", FieldType::Date);
        row->Open();
        row->Append();
        row->FieldByName("TIPO_CHAVE").SetAsString("02");
        row->FieldByName("PAGAMENTO_FGTS").SetAsString("N");
        row->Post();
        source = new kf::db::DataSource(row);
        source->SetDataSet(row);
        form->Show();
    }

    Form *form = nullptr;
    kf::db::MemoryDataset *row = nullptr;
    kf::db::DataSource *source = nullptr;
};

// Code that tests for TCustomEdit catches the plain date and currency edits and TDBDateEdit, but
// none of the Tcx editors listed. TcxDBCalcEdit answers to neither class.
TEST_F(EditorsTest, TheClassTreeSeparatesTheLibrariesEdits) {
    struct Case {
        const char *name;
        Control *control;
        bool isCustomEdit, isCxDateEdit;
    };
    const Case cases[] = {
        {"TDateEdit is a custom edit", new TDateEdit(form), true, false},
        {"TCurrencyEdit is a custom edit", new TCurrencyEdit(form), true, false},
        {"TDBDateEdit is a custom edit", new TDBDateEdit(form), true, false},
        {"TcxDateEdit is not", new TcxDateEdit(form), false, true},
        {"TcxDBDateEdit is a TcxDateEdit", new TcxDBDateEdit(form), false, true},
        {"TcxDBCalcEdit is neither", new TcxDBCalcEdit(form), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Is<TCustomEdit>(c.control), c.isCustomEdit);
        EXPECT_EQ(Is<TcxDateEdit>(c.control), c.isCxDateEdit);
    }
    EXPECT_STREQ((new TcxDBRadioGroup(form))->ClassName(), "TcxDBRadioGroup");
}

TEST_F(EditorsTest, RadioGroupWithItemValuesFollowsAndWritesItsField) {
    auto *group = make<TcxDBRadioGroup>(form, form, "cxTipoChave");
    group->SetItems(std::vector<TcxRadioGroupItem>{
        {"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}});
    int changes = 0;
    // Set before the group is bound, so that a change event raised merely by loading the field
    // would be counted.
    group->Properties.OnChange = [&](TObject *) { ++changes; };
    group->SetDataSource(source);
    group->SetDataField("TIPO_CHAVE");
    // The field holds "02", which is the value of the second item, hence index 1.
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(changes, 0) << "showing the field's value is no change";
    // Relies on the radio buttons being found in item order: position 3 is the item with the value
    // "04".
    auto *radio = static_cast<QRadioButton *>(group->editor()->findChildren<QRadioButton *>().at(3));
    radio->click();
    // Nothing here calls Edit or Post: the click alone puts the new value into the field.
    EXPECT_EQ(row->FieldByName("TIPO_CHAVE").AsString(), QString("04"));
    EXPECT_EQ(changes, 1);
    group->SetItemEnabled(0, false);
    EXPECT_FALSE(group->ItemEnabled(0));
    EXPECT_FALSE(group->editor()->findChildren<QRadioButton *>().at(0)->isEnabled());
    group->SetReadOnly(true);
    // Without the read-only setting this click would store "03".
    group->editor()->findChildren<QRadioButton *>().at(2)->click();
    EXPECT_EQ(row->FieldByName("TIPO_CHAVE").AsString(), QString("04")) << "read-only keeps the value";
}

// One user click gives OnChange first and OnClick second. The click handler reads the field itself
// and already finds "03", so handlers of OnClick can rely on the field being written.
TEST_F(EditorsTest, RadioGroupClickIsTheUsersPickAfterTheChange) {
    auto *group = make<TcxDBRadioGroup>(form, form, "RG_Origem");
    group->SetItems(std::vector<TcxRadioGroupItem>{{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}});
    group->SetDataSource(source);
    group->SetDataField("TIPO_CHAVE");
    QStringList log;
    group->Properties.OnChange = [&](TObject *) { log << "change " + group->EditValue().toString(); };
    group->OnClick = [&](TObject *) { log << "click " + row->FieldByName("TIPO_CHAVE").AsString(); };
    group->editor()->findChildren<QRadioButton *>().at(2)->click();
    EXPECT_EQ(log, (QStringList{"change 03", "click 03"}));
    log.clear();
    group->SetItemIndex(0);
    EXPECT_EQ(log, (QStringList{"change 01"})) << "a pick by code is no click";
    log.clear();
    group->SetItemEnabled(1, false);
    group->editor()->findChildren<QRadioButton *>().at(1)->click();
    EXPECT_TRUE(log.isEmpty()) << "a disabled item cannot be picked";
}

// Items fill a column from top to bottom before the next one starts. Five items in two columns
// need three rows, so M, T and A take column 0 and D and P take column 1.
TEST_F(EditorsTest, RadioGroupItemsRunDownTheColumns) {
    auto *group = make<TcxRadioGroup>(form, form, "RG_Colunas");
    group->SetBounds(0, 0, 300, 120);
    group->Properties.Columns = 2;
    group->SetItems(QStringList{"M", "T", "A", "D", "P"});
    auto *grid = qobject_cast<QGridLayout *>(group->editor()->layout());
    // The cast gives null for any other kind of layout, and the loop below dereferences the
    // result.
    ASSERT_NE(grid, nullptr);
    QStringList cells; // row,column of each item
    for (QRadioButton *b : group->editor()->findChildren<QRadioButton *>()) {
        int itemRow = 0, column = 0, rows = 0, columns = 0;
        // The last two outputs are the row and column spans, which the call requires but the test
        // does not use.
        grid->getItemPosition(grid->indexOf(b), &itemRow, &column, &rows, &columns);
        cells << QString("%1,%2").arg(itemRow).arg(column);
    }
    EXPECT_EQ(cells, (QStringList{"0,0", "1,0", "2,0", "0,1", "1,1"}));
}

// The stored "N" shows as unchecked, and checking the box stores "S". Setting the state by code is
// enough to write the field and raise OnChange once.
TEST_F(EditorsTest, CheckBoxWritesItsCheckedValue) {
    auto *box = make<TcxDBCheckBox>(form, form, "ckPagFGTSBB");
    box->SetDataSource(source);
    box->SetDataField("PAGAMENTO_FGTS");
    EXPECT_FALSE(box->Checked());
    int changes = 0;
    box->Properties.OnChange = [&](TObject *) { ++changes; };
    box->SetChecked(true);
    EXPECT_EQ(row->FieldByName("PAGAMENTO_FGTS").AsString(), QString("S"));
    EXPECT_EQ(changes, 1);
}

// The typed text is converted when the focus leaves the editor. 31/02/2026 is no calendar day, so
// the conversion fails, the error reaches OnException once and the focus stays on the date edit.
TEST_F(EditorsTest, DateEditWritesOnExitAndABadDateKeepsTheFocus) {
    struct Case {
        const char *name;
        const char *typed;
        bool accepted;
    };
    for (const Case &c : {Case{"valid date", "15/12/2026", true}, Case{"bad date", "31/02/2026", false}}) {
        SCOPED_TRACE(c.name);
        int handled = 0;
        app().OnException = [&](TObject *, const std::exception &) { ++handled; };
        auto *date = make<TcxDBDateEdit>(form, form, "cxDateEdit1");
        auto *other = make<TEdit>(form, form, "Edit1");
        date->SetDataSource(source);
        date->SetDataField("DATA_VENCIMENTO");
        date->SetFocus();
        auto *edit = static_cast<QLineEdit *>(date->editor());
        edit->setText(c.typed);
        // QLineEdit::setText clears the modified flag, so it is set again by hand to make the text
        // look typed by a user.
        edit->setModified(true);
        other->SetFocus();
        // The two pointer types have no common type of their own, so one is cast to Control for
        // the conditional to compile.
        EXPECT_EQ(form->ActiveControl(), c.accepted ? static_cast<Control *>(other) : date);
        EXPECT_EQ(handled, c.accepted ? 0 : 1);
        if (c.accepted) {
            EXPECT_EQ(row->FieldByName("DATA_VENCIMENTO").AsDateTime(), rtl::EncodeDate(2026, 12, 15));
        }
        // Drops the pending edit, so the date stored by the first pass does not carry over into
        // the second.
        row->Cancel();
        // Both controls are created again under the same names in the next pass.
        Free(other);
        Free(date);
    }
}

TEST_F(EditorsTest, PlainDateAndCurrencyEdits) {
    auto *date = make<TDateEdit>(form, form, "DateEdit1");
    EXPECT_EQ(date->Date(), 0.0) << "empty";
    date->SetDate(rtl::EncodeDate(2026, 1, 31));
    EXPECT_EQ(date->Text(), QString("31/01/2026"));
    EXPECT_EQ(date->Date(), rtl::EncodeDate(2026, 1, 31));
    auto *value = make<TCurrencyEdit>(form, form, "CurrencyEdit1");
    value->SetValue(1234.5);
    EXPECT_EQ(value->Text(), QString("1.234,50"));
    auto *spin = make<TSpinEdit>(form, form, "SpinEdit1");
    // The limits are in place before the value is set, which is what brings 40 down to 12.
    spin->MinValue = 1;
    spin->MaxValue = 12;
    spin->SetValue(40);
    EXPECT_EQ(spin->Value(), 12);
}

} // namespace
} // namespace kf::ui::testing

/*
 * Drives the shared base forms with key presses and button clicks and checks where Enter leads,
 * how the print button guards against a second click, how the exit button closes, and what a new
 * form looks like. Two templates build the same small form on a given base class, press Enter and
 * return what they saw, so their tests come down to one expected result per base. The application
 * object owns the forms and must exist before them, which SetUp ensures. A form that a test
 * doesn't free is destroyed in TearDown.
 */
#include "foundation/C_Filter.h"
#include "foundation/C_Form.h"
#include "foundation/C_Form5.h"
#include "foundation/C_Print_Form.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemoryDataset.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grids.h"
#include "support/UiTesting.h"

#include <gtest/gtest.h>

using namespace kf::foundation;
namespace ui = kf::ui;

namespace {

class BaseForms : public ::testing::Test {
protected:
    void SetUp() override { kf::testsupport::ensureApplication(); }
    void TearDown() override {
        // Removed before the forms are destroyed: the guard test installs a lambda that refers to
        // its local error list, which no longer exists by now.
        ui::app().OnException = nullptr;
        ui::app().DestroyComponents();
        // Runs what is still queued, so that it doesn't reach the next test.
        ui::app().ProcessMessages();
    }
};

// A print dialog whose preview handler clicks the button again while it runs.
class ReentrantPrint : public TF_Print_Form {
public:
    using TF_Print_Form::TF_Print_Form;
    void B_VisualizaClick(ui::TObject *) override {
        // Counted before the nested click and the throw, so a run that fails counts too.
        ++runs;
        // A second click reaching the button through the event loop while this one runs.
        if (clickAgain) ui::app().Dispatch(B_Visualiza, [this] { B_Visualiza->Click(); });
        if (fail) throw kf::rtl::Exception("falhou");
    }
    int runs = 0;
    // Stays set during the nested click, so a guard that let that click through would recurse
    // without end instead of just counting 2.
    bool clickAgain = false;
    bool fail = false;
};

// Each base with a memo and an edit after it; Enter in the memo either stays or moves on.
template <class F> struct EnterCase {
    static bool movesFromMemo() {
        auto *form = ui::CreateForm<F>(&ui::app());
        auto *memo = new ui::TMemo(form);
        memo->SetParent(form);
        auto *edit = new ui::TEdit(form);
        edit->SetParent(form);
        form->Show();
        memo->SetFocus();
        kf::testsupport::pressKey(*form, Qt::Key_Return);
        // Compared before the form is freed, since the form owns the edit as well.
        const bool moved = form->ActiveControl() == edit;
        ui::Free(form);
        return moved;
    }
};

// Enter in a data grid: the selected column index after each of three presses from the second of
// three columns, and whether the grid kept the focus.
template <class F> struct GridEnterCase {
    static QList<int> columnsAfterEnter(bool &keptFocus) {
        auto *form = ui::CreateForm<F>(&ui::app());
        auto *rows = new kf::db::MemoryDataset(form);
        for (const char *name : {"A", "B", "C"}) rows->AddFieldDef(name, kf::db::FieldType::String, 5);
        rows->Open();
        rows->Append();
        rows->FieldByName("A").SetAsString("x");
        rows->Post();
        auto *source = new kf::db::DataSource(form);
        source->SetDataSet(rows);
        auto *grid = new ui::TDBGrid(form);
        grid->SetParent(form);
        grid->SetDataSource(source);
        for (const char *name : {"A", "B", "C"}) grid->AddColumn(name, name, 40);
        grid->ApplyColumns();
        // Gives Enter somewhere to go: if the form moved the focus on, this edit would take it and
        // keptFocus would be false.
        auto *edit = new ui::TEdit(form);
        edit->SetParent(form);
        form->Show();
        grid->SetFocus();
        // Starting at the middle column makes three presses cover a plain step, the wrap and a
        // step after the wrap.
        grid->SetSelectedIndex(1);
        QList<int> seen;
        for (int i = 0; i < 3; ++i) {
            kf::testsupport::pressKey(*form, Qt::Key_Return);
            seen << grid->SelectedIndex();
        }
        keptFocus = form->ActiveControl() == grid;
        ui::Free(form);
        return seen;
    }
};

} // namespace

TEST_F(BaseForms, EnterInADataGridMovesItsColumnAndWrapsPerBase) {
    // Indexes count from 0: from column 1 Enter goes to 2, the last one, then wraps to 0 and goes
    // on to 1.
    const QList<int> expected{2, 0, 1};
    bool kept = false;
    EXPECT_EQ(GridEnterCase<TF_Single_Form>::columnsAfterEnter(kept), expected);
    EXPECT_TRUE(kept);
    EXPECT_EQ(GridEnterCase<TF_Print_Form>::columnsAfterEnter(kept), expected);
    EXPECT_TRUE(kept);
    EXPECT_EQ(GridEnterCase<TFilter>::columnsAfterEnter(kept), expected);
    EXPECT_TRUE(kept);
    EXPECT_EQ(GridEnterCase<TF_Single_Form5>::columnsAfterEnter(kept), expected);
    EXPECT_TRUE(kept);
}

TEST_F(BaseForms, PrintGuardIgnoresASecondClickAndRecoversAfterAFailure) {
    auto *form = ui::CreateForm<ReentrantPrint>(&ui::app());
    form->Show();
    form->clickAgain = true;
    // Dispatch returns true when the call runs through, and false when an exception leaves it and
    // goes to OnException, as the failing click below shows.
    EXPECT_TRUE(ui::app().Dispatch(form->B_Visualiza, [form] { form->B_Visualiza->Click(); }));
    EXPECT_EQ(form->runs, 1) << "the click inside the running handler did nothing";

    form->clickAgain = false;
    form->fail = true;
    QStringList errors;
    ui::app().OnException = [&](ui::TObject *, const std::exception &e) { errors << e.what(); };
    // The exception passes through the guard, which must still let go. Otherwise the next click
    // would be ignored and runs would stay at 2.
    EXPECT_FALSE(ui::app().Dispatch(form->B_Visualiza, [form] { form->B_Visualiza->Click(); }));
    EXPECT_EQ(errors, QStringList({"falhou"}));
    form->fail = false;
    EXPECT_TRUE(ui::app().Dispatch(form->B_Visualiza, [form] { form->B_Visualiza->Click(); }));
    // One run from the first click, one that failed and one after it; the nested click added none.
    EXPECT_EQ(form->runs, 3) << "a click after the failure works again";
    EXPECT_TRUE(form->B_Imprime->Enabled());
    EXPECT_TRUE(form->B_Visualiza->Enabled());
}

TEST_F(BaseForms, EnterInAMemoPerBase) {
    // The helper is the same for the four bases, so a different answer comes from the base class
    // alone.
    EXPECT_TRUE(EnterCase<TF_Single_Form>::movesFromMemo());
    EXPECT_TRUE(EnterCase<TF_Print_Form>::movesFromMemo());
    EXPECT_FALSE(EnterCase<TFilter>::movesFromMemo());
    EXPECT_FALSE(EnterCase<TF_Single_Form5>::movesFromMemo());
}

TEST_F(BaseForms, EnterInAnEditMovesToTheNextControl) {
    auto *form = ui::CreateForm<TF_Single_Form>(&ui::app());
    auto *a = new ui::TEdit(form);
    a->SetParent(form);
    auto *b = new ui::TEdit(form);
    b->SetParent(form);
    form->Show();
    a->SetFocus();
    kf::testsupport::pressKey(*form, Qt::Key_Return);
    EXPECT_EQ(form->ActiveControl(), b);
}

TEST_F(BaseForms, ExitButtonOfAModelessFormClosesItOnce) {
    auto *form = ui::CreateForm<TF_Single_Form>(&ui::app());
    int closes = 0;
    // The handler leaves the close action as it receives it. The form then ends hidden and not
    // freed, which is why the same object can be shown again below.
    form->OnClose = [&](ui::TObject *, ui::TCloseAction &) { ++closes; };
    form->Show();
    form->B_Sair->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form->Visible());
    form->Show();
    form->Sair1->Click();
    EXPECT_EQ(closes, 2) << "the menu item clicks the exit button";
}

TEST_F(BaseForms, Frames) {
    // None of the forms here is shown, so the values are those that creation alone gives.
    auto *global = ui::CreateForm<TF_Global_Form>(&ui::app());
    EXPECT_EQ(global->Caption(), QString::fromUtf8("<Inserir um Título>"));
    EXPECT_EQ(global->ClientWidth(), 400);
    EXPECT_EQ(global->Panel_ToolBar->Height(), 37);
    auto *filter = ui::CreateForm<TFilter>(&ui::app());
    EXPECT_EQ(filter->Caption(), "Filter");
    EXPECT_EQ(filter->ToolBar1->ButtonHeight(), 25);
    EXPECT_EQ(filter->B_OK->Width(), 76);
    auto *print = ui::CreateForm<TF_Print_Form>(&ui::app());
    EXPECT_EQ(print->Imprime1->ShortCut(), ui::ShortCut('P', ui::ssCtrl));
    // The button is found under its member's name, so a renaming has to change both.
    EXPECT_EQ(print->FindComponent("B_Sair"), print->B_Sair);
}

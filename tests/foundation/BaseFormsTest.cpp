#include "foundation/C_Filter.h"
#include "foundation/C_Form.h"
#include "foundation/C_Form5.h"
#include "foundation/C_Print_Form.h"
#include "platform/ui/Application.h"
#include "support/UiTesting.h"

#include <gtest/gtest.h>

using namespace kf::foundation;
namespace ui = kf::ui;

namespace {

class BaseForms : public ::testing::Test {
protected:
    void SetUp() override { kf::testsupport::ensureApplication(); }
    void TearDown() override {
        ui::app().OnException = nullptr;
        ui::app().DestroyComponents();
        ui::app().ProcessMessages();
    }
};

// A print dialog whose preview handler clicks the button again while it runs.
class ReentrantPrint : public TF_Print_Form {
public:
    using TF_Print_Form::TF_Print_Form;
    void B_VisualizaClick(ui::TObject *) override {
        ++runs;
        // A second click reaching the button through the event loop while this one runs.
        if (clickAgain) ui::app().Dispatch(B_Visualiza, [this] { B_Visualiza->Click(); });
        if (fail) throw kf::rtl::Exception("falhou");
    }
    int runs = 0;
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
        const bool moved = form->ActiveControl() == edit;
        ui::Free(form);
        return moved;
    }
};

} // namespace

TEST_F(BaseForms, PrintGuardIgnoresASecondClickAndRecoversAfterAFailure) {
    auto *form = ui::CreateForm<ReentrantPrint>(&ui::app());
    form->Show();
    form->clickAgain = true;
    EXPECT_TRUE(ui::app().Dispatch(form->B_Visualiza, [form] { form->B_Visualiza->Click(); }));
    EXPECT_EQ(form->runs, 1) << "the click inside the running handler did nothing";

    form->clickAgain = false;
    form->fail = true;
    QStringList errors;
    ui::app().OnException = [&](ui::TObject *, const std::exception &e) { errors << e.what(); };
    EXPECT_FALSE(ui::app().Dispatch(form->B_Visualiza, [form] { form->B_Visualiza->Click(); }));
    EXPECT_EQ(errors, QStringList({"falhou"}));
    form->fail = false;
    EXPECT_TRUE(ui::app().Dispatch(form->B_Visualiza, [form] { form->B_Visualiza->Click(); }));
    EXPECT_EQ(form->runs, 3) << "a click after the failure works again";
    EXPECT_TRUE(form->B_Imprime->Enabled());
    EXPECT_TRUE(form->B_Visualiza->Enabled());
}

TEST_F(BaseForms, EnterInAMemoPerBase) {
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
    EXPECT_EQ(print->FindComponent("B_Sair"), print->B_Sair);
}

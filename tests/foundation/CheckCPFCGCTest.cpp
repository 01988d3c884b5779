/*
 * Checks the CPF and CGC validators first as plain functions of a text, then attached to an edit,
 * where they judge its text as the focus leaves. A valid text lets the focus go and runs the
 * edit's own exit handler; an invalid one keeps the focus and calls OnError, or beeps when there
 * is none. The attached tests share a form with two edits, and a counter in the first edit's exit
 * handler shows when the validator passes the call on and when it has given the handler back.
 */
#include "foundation/CheckCGC.h"
#include "foundation/CheckCPF.h"

#include "platform/ui/Application.h"
#include "platform/ui/StdCtrls.h"
#include "support/UiTesting.h"

#include <gtest/gtest.h>

using namespace kf::foundation;

TEST(CheckCPFCGC, Verdicts) {
    struct Case {
        const char *text;
        bool cpf, cgc;
    };
    // Each text goes to both validators. For 123456789 the weights 10 to 2 sum 210, 210 mod 11 =
    // 1, and a remainder below 2 gives the digit 0; the weights 11 to 2 over those and the 0 sum
    // 255, 255 mod 11 = 2, so the second digit is 11 - 2 = 9. Repeated digits such as
    // 111.111.111-11 pass, as no rule beyond the check digits rejects them.
    const Case cases[] = {
        {"123.456.789-09", true, false},
        {"12345678909", true, false},
        {"123.456.789-00", false, false},
        {"111.111.111-11", true, false},
        {"12.345.678/0001-95", false, true},
        {"12345678000195", false, true},
        {"12.345.678/0001-90", false, false},
        {"00.000.000/0000-00", false, true},
        {"000.000.000-00", true, false},
        {"", true, true},
        {" .-", true, true},
        {"/", false, true},
        {"123.456.789-0", false, false},
        {"123.456.789-09a", false, false},
        {"123456789012345", false, false},
        {"12.345.678/0001-951", false, false},
        {"12,345", false, false},
        // The alphanumeric CNPJ, each character its code less 48 (A 17, B 18, C 19, D 20, E 21): the
        // weights 5 4 3 2 9 8 7 6 5 4 3 2 over 1 2 A B C 3 4 5 0 1 D E sum 459, 459 mod 11 = 8, so the
        // first digit is 11 - 8 = 3; the weights 6 5 4 3 2 9 8 7 6 5 4 3 2 over those and the 3 sum
        // 424, 424 mod 11 = 6, so the second is 5.
        {"12ABC34501DE35", false, true},
        {"12.ABC.345/01DE-35", false, true},
        {"12ABC34501DE36", false, false},
        {"12ABC34501DE45", false, false},
        {"12ABC34501DE3", false, false},
        {"12ABC34501DE355", false, false},
        {"12abc34501de35", false, false},
        {"12ABC34501DEA5", false, false},
    };
    // One validator of each kind serves all the rows, so a verdict must depend on the text passed
    // and not on an earlier call.
    TCheckCPF cpf;
    TCheckCGC cgc;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // A text of separators alone counts as empty and so as valid, but the slash is a separator
        // just for the CGC: "/" fails here and passes there.
        EXPECT_EQ(cpf.IsValid(c.text), c.cpf);
        EXPECT_EQ(cgc.IsValid(c.text), c.cgc);
    }
}

TEST(CheckCPFCGC, ValidFollowsTheLastNumberAssigned) {
    TCheckCPF cpf;
    EXPECT_FALSE(cpf.Valid()) << "nothing assigned yet";
    cpf.SetCPF("123.456.789-09");
    EXPECT_TRUE(cpf.Valid());
    // The call checks the stored number again and takes the result, whatever its argument.
    cpf.SetValid(false);
    EXPECT_TRUE(cpf.Valid()) << "the assigned value is ignored";
    cpf.SetCPF("123.456.789-00");
    EXPECT_FALSE(cpf.Valid());
    cpf.SetValid(true);
    EXPECT_FALSE(cpf.Valid());

    TCheckCGC cgc;
    // Nothing was assigned, yet the call runs the check on the empty number, which makes Valid
    // true; without such a call it starts as false, as seen for the CPF above.
    cgc.SetValid(false);
    EXPECT_TRUE(cgc.Valid()) << "an empty number checks as valid";
    cgc.SetCGC("12.345.678/0001-90");
    EXPECT_FALSE(cgc.Valid());
}

namespace {

class CheckAttached : public ::testing::Test {
protected:
    void SetUp() override {
        kf::testsupport::ensureApplication();
        form = kf::ui::CreateForm<kf::ui::Form>(&kf::ui::app());
        first = new kf::ui::TEdit(form); // the form frees both
        first->SetParent(form);
        second = new kf::ui::TEdit(form);
        second->SetParent(form);
        // Set before a validator is attached, because the validator takes the handler over, calls
        // it on a valid exit and puts it back when it lets go.
        first->OnExit = [this](kf::ui::TObject *) { ++ownExits; };
        form->Show();
    }
    // The validators are locals of the test bodies, so they are gone before the form and its
    // edits.
    void TearDown() override { kf::ui::app().DestroyComponents(); }

    kf::ui::Form *form = nullptr;
    kf::ui::TEdit *first = nullptr, *second = nullptr;
    int ownExits = 0;
};

} // namespace

TEST_F(CheckAttached, ValidExitCallsTheEditsOwnHandlerAndInvalidKeepsTheFocus) {
    TCheckCPF cpf;
    int errors = 0;
    cpf.OnError = [&](kf::ui::TObject *sender) {
        ++errors;
        EXPECT_EQ(sender, first);
    };
    cpf.SetFocusControl(first);
    first->SetFocus();
    first->SetText("123.456.789-00");
    EXPECT_FALSE(form->FocusControl(second));
    EXPECT_EQ(form->ActiveControl(), first) << "an invalid number keeps the focus";
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(ownExits, 0) << "the edit's handler is not called";

    first->SetText("123.456.789-09");
    EXPECT_TRUE(form->FocusControl(second));
    EXPECT_EQ(ownExits, 1);

    // Attaching to another edit releases the first. The second is still empty, which is valid, so
    // the focus can leave it; the exit from the first then raises the count from 1 to 2.
    cpf.SetFocusControl(second);
    second->SetFocus();
    EXPECT_TRUE(form->FocusControl(first));
    EXPECT_TRUE(form->FocusControl(second));
    EXPECT_EQ(ownExits, 2) << "the first edit has its handler back";
}

TEST_F(CheckAttached, WithoutOnErrorItBeeps) {
    TCheckCGC cgc;
    cgc.SetFocusControl(first);
    first->SetFocus();
    first->SetText("12.345.678/0001-90");
    // The count belongs to the application and runs on across tests, so only the difference is
    // checked.
    const int beeps = kf::ui::app().BeepCount();
    EXPECT_FALSE(form->FocusControl(second));
    EXPECT_EQ(kf::ui::app().BeepCount(), beeps + 1);
}

TEST_F(CheckAttached, FreeingTheEditClearsTheReferenceAndFreeingTheCheckRestoresTheHandler) {
    {
        TCheckCPF cpf;
        cpf.SetFocusControl(second);
        // Freed while still attached: the validator must drop its pointer, or its destructor would
        // reach for a freed edit.
        kf::ui::Free(second);
        second = nullptr;
        EXPECT_EQ(cpf.FocusControl(), nullptr);
    }
    {
        TCheckCPF cpf;
        cpf.SetFocusControl(first);
    }
    first->SetFocus();
    // No valid number, so the focus could not leave if the destroyed validator still had a hold on
    // the edit.
    first->SetText("x");
    auto *third = new kf::ui::TEdit(form);
    third->SetParent(form);
    EXPECT_TRUE(form->FocusControl(third));
    EXPECT_EQ(ownExits, 1) << "the freed check left the edit's own handler in place";
}

// The numeric edit: reading numbers from text, the key filter, range checks on exit and the display.

#include "foundation/NumEdit.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "support/UiTesting.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace kf::foundation {
namespace {

using namespace kf::ui;

// Counts the beeps instead of sounding them.
class CountingNumEdit : public TNumEdit {
public:
    using TNumEdit::TNumEdit;
    // Reset by the tests just before the action they measure.
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

// Puts the numeric edit beside a plain one on a shown form, so that leaving the edit is a real
// change of focus.
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        kf::testsupport::ensureApplication();
        form = CreateForm<Form>(&app());
        edit = new CountingNumEdit(form);
        edit->SetName(QStringLiteral("NumEdit1"));
        edit->SetParent(form);
        other = new TEdit(form);
        other->SetName(QStringLiteral("Edit1"));
        other->SetParent(form);
        form->Show();
    }
    // The form belongs to the application and is destroyed through it, together with the edits it
    // owns. The three pointers are not valid again until the next SetUp.
    void TearDown() override {
        app().DestroyComponents();
        app().ProcessMessages();
    }
    // Types one character the way the form delivers it: the filter first, then the edit window.
    void type(QChar ch) {
        // KeyPress takes the key by reference and may change it: a full stop comes back as a
        // comma, and a null character means the key was refused or already handled.
        QChar key = ch;
        edit->KeyPress(key);
        if (key.isNull()) return;
        if (key == QChar(8))
            edit->lineEdit()->backspace();
        else
            edit->lineEdit()->insert(QString(key));
    }

    Form *form = nullptr;
    CountingNumEdit *edit = nullptr;
    TEdit *other = nullptr;
};

TEST(NumEditParse, ReadsDigitsAndTheFirstSeparator) {
    struct Case {
        const char *name;
        const char *text;
        double value;
    };
    // The first comma is the decimal one; later commas are skipped, but their digits still count,
    // so "1,2,3" reads as 1.23. A minus counts only in front: "12-5" reads as 125.
    const Case cases[] = {
        {"thousands dot and decimal comma", "1.234,56", 1234.56},
        {"leading minus", "-12,5", -12.5},
        {"minus inside is ignored", "12-5", 125},
        {"second separator is skipped", "1,2,3", 1.23},
        {"letters and blanks are skipped", " R$ 7,5 ", 7.5},
        {"empty text", "", 0},
        {"minus alone", "-", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(TNumEdit::ParseValue(QString::fromUtf8(c.text)), c.value);
    }
}

TEST_F(NumEditTest, KeyFilter) {
    struct Case {
        const char *name;
        int decimals;
        const char *text;
        int caret; // -1: the whole text selected
        char key;
        const char *expected;
        int beeps;
        int caretAfter; // -1: not checked
    };
    // A digit typed among the decimals pushes out the last one: 7 after the comma of "10,25" drops
    // the 5 and gives "10,72". At the very end there is no place left, so it beeps. A comma typed
    // into "12345" after the 1 keeps two decimals and cuts the rest, giving "1,23". The minus
    // switches the sign and moves the caret by one, so that it stays at the same digit.
    const Case cases[] = {
        {"full stop types the decimal comma", 2, "10", 2, '.', "10,", 0, 3},
        {"caret at the end with every decimal beeps", 2, "10,25", 5, '7', "10,25", 1, -1},
        {"caret after the comma drops the last digit", 2, "10,25", 3, '7', "10,72", 0, 4},
        {"comma beeps without decimals", 0, "10", 2, ',', "10", 1, -1},
        {"letter beeps", 2, "10", 2, 'a', "10", 1, -1},
        {"minus makes a positive value negative", 2, "15,00", 2, '-', "-15,00", 0, 3},
        {"minus makes a negative value positive", 2, "-15,00", 3, '-', "15,00", 0, 2},
        {"minus leaves zero alone", 2, "0,00", 1, '-', "0,00", 0, -1},
        {"minus replaces a whole selection", 2, "15,00", -1, '-', "-", 0, -1},
        {"nothing goes in front of the sign", 2, "-15,00", 0, '3', "-15,00", 1, -1},
        {"second comma jumps after the first", 2, "10,25", 1, ',', "10,25", 0, 3},
        {"comma cuts what passes the decimals", 2, "12345", 1, ',', "1,23", 0, 2},
        {"digit before the comma is typed", 2, "10,25", 1, '5', "150,25", 0, 2},
        {"backspace is always allowed", 2, "10,25", 5, '\b', "10,2", 0, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Goes before the text, because changing the decimals rewrites it.
        edit->SetDecimals(c.decimals);
        edit->lineEdit()->setText(QString::fromUtf8(c.text));
        if (c.caret < 0)
            edit->lineEdit()->selectAll();
        else
            edit->lineEdit()->setCursorPosition(c.caret);
        // Cleared after the preparation, so that only the typed key counts.
        edit->beeps = 0;
        type(QLatin1Char(c.key));
        EXPECT_EQ(edit->Text(), QString::fromUtf8(c.expected));
        EXPECT_EQ(edit->beeps, c.beeps);
        if (c.caretAfter >= 0) {
            EXPECT_EQ(edit->lineEdit()->cursorPosition(), c.caretAfter);
        }
    }
}

TEST_F(NumEditTest, MinusTwiceGivesTheValueBack) {
    edit->SetValue(15);
    // Between the 5 and the comma, to show that the sign does not depend on the caret being in
    // front.
    edit->lineEdit()->setCursorPosition(2);
    type(QLatin1Char('-'));
    EXPECT_EQ(edit->Text(), QStringLiteral("-15,00"));
    type(QLatin1Char('-'));
    EXPECT_EQ(edit->Text(), QStringLiteral("15,00"));
    EXPECT_DOUBLE_EQ(edit->Value(), 15);
}

TEST_F(NumEditTest, RangeCheckOnExit) {
    struct Case {
        const char *name;
        double minValue, maxValue, value;
        bool leaves;
    };
    // The check is off only when both bounds are 0. If one of them is set, the other's 0 is a real
    // bound: with minimum 5 and maximum 0 the value 7 is above the maximum, and even a plausible
    // value cannot leave.
    const Case cases[] = {
        {"above the maximum", 1, 10, 11, false},
        {"inside the range", 1, 10, 5, true},
        {"below the minimum", 1, 10, 0.5, false},
        {"no range when both bounds are 0", 0, 0, -1e9, true},
        {"minimum alone keeps 0 as the maximum", 5, 0, 7, false},
        {"minimum alone and a value under it", 5, 0, 3, false},
        {"maximum alone keeps 0 as the minimum", 0, 10, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended with the focus in the other edit, and the check happens on leaving
        // this one.
        ASSERT_TRUE(form->FocusControl(edit));
        edit->MinValue = c.minValue;
        edit->MaxValue = c.maxValue;
        edit->SetValue(c.value);
        int outOfRange = 0, exits = 0;
        edit->OnOutOfRange = [&](TObject *sender) {
            EXPECT_EQ(sender, edit);
            ++outOfRange;
        };
        edit->OnExit = [&](TObject *) { ++exits; };
        // FocusControl returns false when the edit refuses to be left.
        EXPECT_EQ(form->FocusControl(other), c.leaves);
        EXPECT_EQ(form->ActiveControl(), c.leaves ? static_cast<Control *>(other) : edit);
        // OnExit runs only for a value in range; otherwise OnOutOfRange runs in its place, once.
        EXPECT_EQ(exits, c.leaves ? 1 : 0);
        EXPECT_EQ(outOfRange, c.leaves ? 0 : 1);
        if (!c.leaves) {
            // The whole text is selected, so that typing replaces the refused value.
            EXPECT_EQ(edit->lineEdit()->selectedText(), edit->Text());
        }
        // The handler refers to counters of this pass and must not run again after it. The bounds
        // go back to 0 so that the focus can leave in the last step.
        edit->OnExit = nullptr;
        edit->MinValue = edit->MaxValue = 0;
        form->FocusControl(other);
    }
}

TEST_F(NumEditTest, OutOfRangeWithoutHandlerBeeps) {
    ASSERT_TRUE(form->FocusControl(edit));
    edit->MinValue = 1;
    edit->MaxValue = 10;
    edit->SetValue(11);
    edit->beeps = 0;
    // Without a handler the edit still keeps the focus, and one beep tells the user.
    EXPECT_FALSE(form->FocusControl(other));
    EXPECT_EQ(edit->beeps, 1);
}

TEST_F(NumEditTest, DisplayHasSeparatorsAndEditingHasNone) {
    // The thousands separators belong to the display; Text stays without them even when the focus
    // is elsewhere.
    form->FocusControl(other);
    edit->SetValue(1234567.8);
    EXPECT_EQ(edit->Text(), QStringLiteral("1234567,80"));
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("1.234.567,80"));
    edit->SetShowSeparator(false);
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("1234567,80"));

    edit->lineEdit()->setText(QStringLiteral("1.234,5"));
    // Entering the edit rewrites the text from its value: "1.234,5" loses the dot, gets its second
    // decimal and is selected.
    ASSERT_TRUE(form->FocusControl(edit));
    EXPECT_EQ(edit->Text(), QStringLiteral("1234,50"));
    EXPECT_EQ(edit->lineEdit()->selectedText(), edit->Text());
}

TEST_F(NumEditTest, DecimalsRewriteTheText) {
    edit->SetValue(2.5);
    edit->SetDecimals(0);
    // The half is rounded up, and the rounded text is all that is kept: going to three decimals
    // gives "3,000", not "2,500".
    EXPECT_EQ(edit->Text(), QStringLiteral("3"));
    edit->SetDecimals(3);
    EXPECT_EQ(edit->Text(), QStringLiteral("3,000"));
}

TEST_F(NumEditTest, TextEqualToTheNameReadsAsZero) {
    // Without this rule the digit in the name would be read as the value 1.
    edit->lineEdit()->setText(QStringLiteral("NumEdit1"));
    EXPECT_DOUBLE_EQ(edit->Value(), 0);
}

TEST_F(NumEditTest, KeysThroughTheForm) {
    ASSERT_TRUE(form->FocusControl(edit));
    edit->SetValue(10);
    // The caret stands before the comma of "10,00". The full stop jumps over the existing comma,
    // the 5 pushes out the last zero and gives "10,50", and the minus then turns the sign.
    edit->lineEdit()->setCursorPosition(2);
    kf::testsupport::pressKey(*form, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    kf::testsupport::pressKey(*form, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    EXPECT_EQ(edit->Text(), QStringLiteral("10,50"));
    kf::testsupport::pressKey(*form, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    EXPECT_EQ(edit->Text(), QStringLiteral("-10,50"));
}

} // namespace
} // namespace kf::foundation

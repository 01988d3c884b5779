// Controls: class names and the class tree, click events of check boxes and radio groups, page
// control events, edit limits and masks.

#include "UiFixture.h"

#include "platform/ui/BiDiMode.h"
#include "platform/ui/EditMask.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace kf::ui::testing {
namespace {

// Drives the controls both by code and through the Qt widgets inside them, and checks which events
// run and what state is left. SetUp makes one form, on which the fixture's tests build their
// controls; a Qt call such as click() or setCurrentIndex() plays the user, a Set method plays the
// program, and some events tell the two apart. Counters and lists captured by the handlers record
// what ran. The edit mask tests need no form, since they call the conversion functions directly.
class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = CreateForm<Form>(&app());
    }
    Form *form = nullptr;
};

TEST_F(ControlsTest, ClassNamesAreExactAndIsATestsFollowTheClassTree) {
    struct Case {
        const char *name;
        Control *control;
        const char *className;
        bool isCustomEdit, isCustomMemo, isEdit, isWindowed;
    };
    // A mask edit is a TCustomEdit but no TEdit, and a memo is both a TCustomEdit and a
    // TCustomMemo, so code that tests for TEdit misses both. The speed button and the label are
    // the two here without a window of their own.
    const Case cases[] = {
        {"edit", new TEdit(form), "TEdit", true, false, true, true},
        {"mask edit", new TMaskEdit(form), "TMaskEdit", true, false, false, true},
        {"memo", new TMemo(form), "TMemo", true, true, false, true},
        {"speed button", new TSpeedButton(form), "TSpeedButton", false, false, false, false},
        {"label", new TLabel(form), "TLabel", false, false, false, false},
        {"check box", new TCheckBox(form), "TCheckBox", false, false, false, true},
        {"radio group", new TRadioGroup(form), "TRadioGroup", false, false, false, true},
        {"combo box", new TComboBox(form), "TComboBox", false, false, false, true},
        {"page control", new TPageControl(form), "TPageControl", false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(c.control->ClassName(), c.className);
        EXPECT_EQ(Is<TCustomEdit>(c.control), c.isCustomEdit);
        EXPECT_EQ(Is<TCustomMemo>(c.control), c.isCustomMemo);
        EXPECT_EQ(Is<TEdit>(c.control), c.isEdit);
        EXPECT_EQ(c.control->IsWindowed(), c.isWindowed);
    }
}

TEST_F(ControlsTest, CheckBoxRunsOnClickOnEveryChangeByCodeOrUser) {
    auto *box = make<TCheckBox>(form, form, "CheckBox1");
    int clicks = 0;
    box->OnClick = [&](TObject *) { ++clicks; };
    box->SetChecked(true);
    box->SetChecked(true);
    EXPECT_EQ(clicks, 1) << "setting the same state is no change";
    box->checkBox()->click();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, RadioGroupItemIndexAndPerItemEnabledState) {
    auto *group = make<TRadioGroup>(form, form, "cxTipoChave");
    group->SetItems({"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória"});
    int clicks = 0;
    group->OnClick = [&](TObject *) { ++clicks; };
    // Filling the list chooses nothing: -1 stands for no choice until an index is set.
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItemIndex(2);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    group->SetItemEnabled(3, false);
    EXPECT_FALSE(group->ItemEnabled(3));
    EXPECT_TRUE(group->ItemEnabled(0));
    // Four items have the indexes 0 to 3, so 9 is out of range and is not brought back to the last
    // one.
    group->SetItemIndex(9);
    EXPECT_EQ(group->ItemIndex(), -1) << "an index past the items clears the choice";
}

TEST_F(ControlsTest, RadioButtonsOfOneParentExcludeEachOther) {
    auto *a = make<TRadioButton>(form, form, "RadioButton1");
    auto *b = make<TRadioButton>(form, form, "RadioButton2");
    a->SetChecked(true);
    // The second button is set by code, with no click, and still unticks the first because both
    // have the form as parent.
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
}

TEST_F(ControlsTest, PageControlRunsItsEventsOnlyForTheUsersChangeAndHidesTabs) {
    auto *pages = make<TPageControl>(form, form, "PageControl1");
    auto *itau = make<TTabSheet>(form, pages, "TabItau");
    auto *pix = make<TTabSheet>(form, pages, "tbPIX");
    auto *other = make<TTabSheet>(form, pages, "TabCreditoCCItau");
    pix->SetCaption("Pix");
    // Sheets take their tabs in the order they are made: TabItau is 0, tbPIX is 1 and
    // TabCreditoCCItau is 2.
    EXPECT_EQ(pages->tabs()->tabText(1), QString("Pix"));
    int changes = 0;
    bool allow = true;
    pages->OnChange = [&](TObject *) { ++changes; };
    // The handler answers through the ok reference, so changing allow later turns the same handler
    // into a refusal.
    pages->OnChanging = [&](TObject *, bool &ok) { ok = allow; };
    // Leaves tab 0, so that choosing it below is a real change; Qt signals nothing when the
    // current index is set again.
    pages->SetActivePage(pix);
    EXPECT_EQ(changes, 0) << "a change by code runs no event";
    pages->tabs()->setCurrentIndex(0); // as a click on the tab
    EXPECT_EQ(pages->ActivePage(), itau);
    EXPECT_EQ(changes, 1);
    allow = false;
    pages->tabs()->setCurrentIndex(2);
    EXPECT_EQ(pages->ActivePage(), itau) << "OnChanging refused";
    EXPECT_EQ(pages->tabs()->currentIndex(), 0);
    // A hidden sheet has no tab and reports -1. With this one gone, pix is the one visible sheet
    // left when TabItau is hidden too.
    other->SetTabVisible(false);
    EXPECT_EQ(other->TabIndex(), -1);
    EXPECT_EQ(pix->TabIndex(), 1);
    itau->SetTabVisible(false);
    EXPECT_EQ(pages->ActivePage(), pix) << "hiding the active tab selects the next visible one";
}

TEST_F(ControlsTest, ASheetsOnShowRunsWhenItBecomesTheActivePage) {
    auto *pages = make<TPageControl>(form, form, "PageControl1");
    auto *brasil = make<TTabSheet>(form, pages, "TabBrasil");
    auto *real = make<TTabSheet>(form, pages, "TabReal");
    QStringList mostradas;
    // The sender's name tells which sheet was shown. Unlike OnChange of the page control, OnShow
    // runs for a change by code as well.
    for (TTabSheet *t : {brasil, real}) t->OnShow = [&mostradas](TObject *s) { mostradas << s->objectName(); };
    pages->SetActivePage(real);
    pages->SetActivePage(real);
    EXPECT_EQ(mostradas, QStringList({"TabReal"})) << "by code, once per change";
    pages->tabs()->setCurrentIndex(0); // as a click on the tab
    EXPECT_EQ(mostradas, QStringList({"TabReal", "TabBrasil"}));
}

TEST_F(ControlsTest, ARightToLeftButtonDrawsItsCaptionFromTheRightEdgeAndStaysAButton) {
    auto *button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(8, 8, 300, 22);
    button->SetCaption(QStringLiteral("No&me da Empresa"));
    int clicks = 0;
    button->OnClick = [&](TObject *) { ++clicks; };
    auto *push = static_cast<QPushButton *>(button->widget());
    EXPECT_EQ(BiDiMode(*button), TBiDiMode::bdLeftToRight);
    EXPECT_EQ(push->text(), QStringLiteral("No&me da Empresa"));

    // From here a label inside the push button draws the caption, and the push button's own text
    // is emptied so that it is not drawn twice.
    SetBiDiMode(*button, TBiDiMode::bdRightToLeft);
    EXPECT_EQ(BiDiMode(*button), TBiDiMode::bdRightToLeft);
    // The form is shown before the label is measured, because a layout may not have placed its
    // widgets until then.
    form->Show();
    QLabel *text = push->findChild<QLabel *>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Nome da Empresa")) << "the accelerator's mark is not drawn";
    EXPECT_TRUE(push->text().isEmpty()) << "the caption is drawn once, by the label";
    EXPECT_EQ(button->Caption(), QStringLiteral("No&me da Empresa"));
    // Qt takes a button's shortcut from the & in its text. That text is now empty, so the shortcut
    // has to be set apart from it: No&me gives Alt+M.
    EXPECT_EQ(push->shortcut(), QKeySequence(Qt::ALT | Qt::Key_M));
    // Set against the right edge, the text keeps the order it is written in (a bracket stays first).
    EXPECT_EQ(text->layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(text->alignment() & Qt::AlignRight);
    // The button is 300 wide, so the label's right side must be at 294 or beyond.
    EXPECT_GE(text->geometry().right(), push->width() - 6) << "the label reaches the right edge";
    // childAt passes over widgets that are transparent to the mouse. At x 280 and y 11, over the
    // label, it finds no child, so the click reaches the button.
    EXPECT_EQ(push->childAt(QPoint(push->width() - 20, 11)), nullptr) << "a click on the text is the button's";
    push->click();
    EXPECT_EQ(clicks, 1);

    button->SetCaption(QStringLiteral("Nominal"));
    EXPECT_EQ(text->text(), QStringLiteral("Nominal"));
    // Going back removes the label, so the text pointer must not be used after this line.
    SetBiDiMode(*button, TBiDiMode::bdLeftToRight);
    EXPECT_EQ(push->findChild<QLabel *>(), nullptr);
    EXPECT_EQ(push->text(), QStringLiteral("Nominal"));
}

TEST_F(ControlsTest, EditMaxLengthAndOnChange) {
    auto *edit = make<TEdit>(form, form, "memoChave");
    int changes = 0;
    edit->OnChange = [&](TObject *) { ++changes; };
    edit->SetMaxLength(14);
    // Eighteen digits go in as one insertion and are cut to 14, which counts as one change; the
    // SetText below is the second, and it leaves the modified mark set.
    edit->lineEdit()->insert("123456789012345678");
    EXPECT_EQ(edit->Text(), QString("12345678901234"));
    edit->SetText("abc");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(edit->Modified()) << "the typed change marks it";
}

TEST_F(ControlsTest, MemoLimitsTypedTextToMaxLength) {
    auto *memo = make<TMemo>(form, form, "memoChave");
    memo->SetMaxLength(5);
    memo->plainText()->insertPlainText("abcdefgh");
    EXPECT_EQ(memo->Text(), QString("abcde"));
}

// Guards a fault: a paste of a million characters into a key memo froze the editor for over half a
// minute, the text laid out whole and cut to the maximum length only after. What the edit holds is
// watched at every change (the memo's document before it lays the change out, the edit's text), so
// the text cut after it was laid out fails, not only a text that ends too long.
TEST_F(ControlsTest, APasteTakesAtMostTheRoomTheMaximumLengthLeavesAtOnce) {
    auto *edit = make<TEdit>(form, form, "edtChave");
    auto *memo = make<TMemo>(form, form, "memoChave");
    // The greatest length seen during a paste. A text that was too long for a moment shows here
    // even if the final one fits.
    qsizetype maior = 0;
    QTextDocument *documento = memo->plainText()->document();
    // The connections are kept so that they can be cut at the end: the handlers refer to locals of
    // this test, while the controls live on with the form.
    const QMetaObject::Connection vigias[] = {
        QObject::connect(documento, &QTextDocument::contentsChange, form->widget(),
                         [&](int, int, int) { maior = std::max<qsizetype>(maior, documento->characterCount() - 1); }),
        QObject::connect(edit->lineEdit(), &QLineEdit::textChanged, form->widget(),
                         [&](const QString &texto) { maior = std::max(maior, texto.size()); })};
    struct Caso {
        const char *nome;
        TCustomEdit *controle;
        std::function<void()> cola;
    };
    const Caso casos[] = {
        {"a memo", memo, [&] { memo->plainText()->paste(); }},
        {"an edit", edit, [&] { edit->lineEdit()->paste(); }},
    };
    const QString milhao(1000000, QLatin1Char('x'));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.controle->SetMaxLength(77);
        c.controle->SetText(QStringLiteral("ab"));
        QGuiApplication::clipboard()->setText(milhao);
        // The cursor goes behind the ab set above, so the paste has 77 - 2 = 75 characters of room
        // and the result starts with ab.
        if (memo == c.controle)
            memo->plainText()->moveCursor(QTextCursor::End);
        else
            edit->lineEdit()->end(false);
        // Cleared after the preparation, so that what SetText put in does not count as part of the
        // paste.
        maior = 0;
        c.cola();
        EXPECT_LE(maior, 77) << "the text laid out at a step of the paste";
        EXPECT_EQ(c.controle->Text().size(), 77);
        EXPECT_EQ(c.controle->Text(), QStringLiteral("ab") + QString(75, QLatin1Char('x')));
        // Full: a second paste takes nothing; a selection gives its room.
        c.cola();
        EXPECT_LE(maior, 77) << "the text laid out at a step of the second paste";
        EXPECT_EQ(c.controle->Text().size(), 77);
        // With the whole text selected the paste replaces it, so the room is the full 77 and 12345
        // goes in uncut although the edit was full.
        c.controle->SelectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
        c.cola();
        EXPECT_EQ(c.controle->Text(), QStringLiteral("12345"));
    }
    // Without a maximum length a paste goes in whole.
    memo->SetMaxLength(0);
    memo->SetText(QString());
    QGuiApplication::clipboard()->setText(QString(500, QLatin1Char('y')));
    memo->plainText()->paste();
    EXPECT_EQ(memo->Text().size(), 500);
    for (const QMetaObject::Connection &v : vigias) QObject::disconnect(v);
}

TEST_F(ControlsTest, AMemoThatWantsNoReturnsTakesNoLineBreak) {
    auto *memo = make<TMemo>(form, form, "memoChave");
    memo->SetMaxLength(10);
    memo->SetWantReturns(false);
    // Shown and focused first, because the key presses below are sent to the form and have to
    // reach the memo.
    form->Show();
    memo->SetFocus();
    // Twelve letters with five kinds of line break between them. Without the breaks they are cut
    // to 10, which ends at j; cutting first would leave fewer letters.
    QGuiApplication::clipboard()->setText(QStringLiteral("ab\r\ncd\nef\rgh\u2028ij\u2029kl"));
    memo->plainText()->paste();
    EXPECT_EQ(memo->Text(), QStringLiteral("abcdefghij")) << "the breaks go before the text is cut to its length";
    memo->SetText(QStringLiteral("ab"));
    memo->plainText()->moveCursor(QTextCursor::End);
    kf::testsupport::pressKey(*form, Qt::Key_Return);
    // A letter after the Return shows that the memo still takes typing and that just the break was
    // refused.
    kf::testsupport::pressKey(*form, Qt::Key_C);
    EXPECT_EQ(memo->Text(), QStringLiteral("abc"));
    // A memo that wants them keeps them.
    memo->SetWantReturns(true);
    memo->SetText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("ab\ncd"));
    memo->plainText()->paste();
    // The single line feed from the clipboard comes back from Text as a carriage return and line
    // feed.
    EXPECT_EQ(memo->Text(), QStringLiteral("ab\r\ncd"));
}

TEST(EditMask, OriginalMasksBecomeQtInputMasks) {
    struct Case {
        const char *name;
        const char *editMask;
        const char *inputMask;
        bool saveLiterals;
    };
    // The parts of an edit mask are split by semicolons: the mask, 1 or 0 for saving the literals,
    // and the blank character. The digits change roles, as 0 is a required digit in the edit mask
    // but an optional one in Qt, where 9 is the required one. So 00000-000;0;_ becomes 99999-999;_
    // with saveLiterals false. A leading ! is dropped, and a literal that Qt would read as a mask
    // character, such as h, gets a backslash.
    const Case cases[] = {
        {"date", "!99/99/9999;1;_", "00/00/0000;_", true},
        {"required digits", "00000-000;0;_", "99999-999;_", false},
        {"CNPJ", "00.000.000/0000-00;0;_", "99.999.999/9999-99;_", false},
        {"letters and case", ">LL<ll;1; ", ">AA<aa; ", true},
        {"escaped Qt meta literal", "\\A0;1;_", "\\A9;_", true},
        {"Qt meta as a plain literal is escaped", "0h0;1;_", "9\\h9;_", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ConvertedMask m = ConvertEditMask(c.editMask);
        EXPECT_EQ(m.inputMask, QString(c.inputMask));
        EXPECT_EQ(m.saveLiterals, c.saveLiterals);
    }
}

TEST(EditMask, TextKeepsLiteralsOnlyWhenTheMaskSavesThem) {
    struct Case {
        const char *name;
        const char *editMask;
        const char *shown;
        const char *text;
    };
    // With 0 in the second part the hyphen and the blanks are taken out, so 013__-___ gives 013.
    // With 1 the slashes of the date stay.
    const Case cases[] = {
        {"postal code without literals", "00000-000;0;_", "01310-100", "01310100"},
        {"date with literals", "!99/99/9999;1;_", "15/12/2026", "15/12/2026"},
        {"blanks dropped without literals", "00000-000;0;_", "013__-___", "013"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MaskedText(ConvertEditMask(c.editMask), c.shown), QString(c.text));
    }
}

} // namespace
} // namespace kf::ui::testing

// Keys: menu shortcuts where the menu belongs (the innermost wins), key preview, and events taken
// off and put back.

#include "UiFixture.h"

#include "platform/ui/Menus.h"

#include <QToolButton>

namespace kf::ui::testing {
namespace {

using kf::testsupport::pressKey;

// Like the search form: a panel with its own menu holding the search edit, a grid-like list with
// the form's menu, and the same shortcut (Enter) in both menus.
class KeysTest : public UiTest {
protected:
    // Enter is in both menus and F3 only in the form's. The edit sits inside the panel and the
    // list directly on the form, so the focused control decides which menus are searched, and in
    // what order.
    void SetUp() override {
        UiTest::SetUp();
        form = CreateForm<Form>(&app());
        panel = make<TPanel>(form, form, "Panel1");
        wordSearch = make<TEdit>(form, panel, "Word_Search");
        list = make<TListBox>(form, form, "DBGrid1");
        formMenu = make<TPopupMenu>(form, nullptr, "PopupMenu1");
        panelMenu = make<TPopupMenu>(form, nullptr, "PopupMenu2");
        ok1 = formMenu->AddItem("OK1", "OK", ShortCut(VK_RETURN, 0));
        search1 = formMenu->AddItem("Pesquisar1", "&Pesquisar", ShortCut(VK_F3, 0));
        search2 = panelMenu->AddItem("Pesquisar2", "&Localizar", ShortCut(VK_RETURN, 0));
        ok1->OnClick = [this](TObject *) { log << "OK1"; };
        search1->OnClick = [this](TObject *) { log << "Pesquisar1"; };
        search2->OnClick = [this](TObject *) { log << "Pesquisar2"; };
        form->SetPopupMenu(formMenu);
        panel->SetPopupMenu(panelMenu);
        form->Show();
    }

    Form *form = nullptr;
    TPanel *panel = nullptr;
    TEdit *wordSearch = nullptr;
    TListBox *list = nullptr;
    TPopupMenu *formMenu = nullptr, *panelMenu = nullptr;
    TMenuItem *ok1 = nullptr, *search1 = nullptr, *search2 = nullptr;
    QStringList log;
};

TEST_F(KeysTest, ShortcutReachesTheInnermostMenuOfTheFocusedControl) {
    struct Case {
        const char *name;
        std::function<void()> arrange;
        Control *focus;
        int key;
        const char *expected;
    };
    // With the edit focused, F3 finds nothing in the panel's menu and goes on to the form's. A
    // disabled item counts as no match, so Enter then reaches OK1.
    const Case cases[] = {
        {"Enter inside the panel runs the panel's item", [] {}, wordSearch, Qt::Key_Return, "Pesquisar2"},
        {"Enter in the list runs the form's item", [] {}, list, Qt::Key_Return, "OK1"},
        {"F3 inside the panel falls through to the form's menu", [] {}, wordSearch, Qt::Key_F3, "Pesquisar1"},
        {"a disabled inner item lets the outer menu take the key", [this] { search2->SetEnabled(false); }, wordSearch,
         Qt::Key_Return, "OK1"},
        {"a disabled item with no other taker does nothing", [this] { search1->SetEnabled(false); }, list, Qt::Key_F3,
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.arrange();
        c.focus->SetFocus();
        pressKey(*form, c.key);
        // Joining the log also catches a key that runs two items: the text would hold both names.
        // An empty text means that no item ran.
        EXPECT_EQ(log.join(","), QString(c.expected));
        // Undoes what arrange may have disabled, so that each case starts with both items enabled.
        search1->SetEnabled(true);
        search2->SetEnabled(true);
    }
}

TEST_F(KeysTest, AShortcutConsumesTheKeySoTheControlDoesNotTypeIt) {
    // X without a modifier is a key the edit would otherwise type. The empty text shows that the
    // shortcut used it up.
    panelMenu->AddItem("Letter", "x", ShortCut('X', 0))->OnClick = [this](TObject *) { log << "x"; };
    wordSearch->SetFocus();
    pressKey(*form, Qt::Key_X);
    EXPECT_EQ(log, QStringList{"x"});
    EXPECT_EQ(wordSearch->Text(), QString());
}

TEST_F(KeysTest, KeyPreviewRunsTheFormsHandlerFirstAndCanChangeOrSwallowTheKey) {
    struct Case {
        const char *name;
        bool preview;
        QChar formTurnsInto; // what the form's handler makes of 'a'
        const char *expectedLog;
        const char *expectedText;
    };
    // In the first case the form's handler would turn a into A, so a plain a in the edit shows
    // that it never ran. In the last, a null character stops the key before the edit's own
    // handler.
    const Case cases[] = {
        {"without preview only the control sees it", false, QChar('A'), "edit", "a"},
        {"preview sees it first", true, QChar('a'), "form,edit", "a"},
        {"preview changes the character", true, QChar('A'), "form,edit", "A"},
        {"preview swallows the key", true, QChar(), "form", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        wordSearch->SetText(QString());
        form->SetKeyPreview(c.preview);
        // Set anew on each pass, because the handler refers to the case of that pass.
        form->OnKeyPress = [&](TObject *, QChar &key) {
            log << "form";
            key = c.formTurnsInto;
        };
        wordSearch->OnKeyPress = [&](TObject *, QChar &) { log << "edit"; };
        wordSearch->SetFocus();
        pressKey(*form, Qt::Key_A);
        EXPECT_EQ(log.join(","), QString(c.expectedLog));
        EXPECT_EQ(wordSearch->Text(), QString(c.expectedText));
    }
}

TEST_F(KeysTest, KeyDownWithZeroKeyStopsTheControlsOwnHandling) {
    wordSearch->SetFocus();
    // The handler gets a key code, not a character, so it compares with the capital Q though the
    // key is pressed without Shift. Setting the code to zero drops the key; W passes unchanged and
    // is typed as w.
    wordSearch->OnKeyDown = [](TObject *, Word &key, TShiftState) {
        if (key == 'Q') key = 0;
    };
    pressKey(*form, Qt::Key_Q);
    pressKey(*form, Qt::Key_W);
    EXPECT_EQ(wordSearch->Text(), QString("w"));
}

TEST_F(KeysTest, AHandlerTakenOffAndPutBackFiresAgain) {
    auto *button = make<TSpeedButton>(form, form, "B_Grava");
    int clicks = 0;
    button->OnClick = [&](TObject *) { ++clicks; };
    button->button()->click();
    // A move does not promise to leave its source empty, so the assignment of nullptr below is
    // what takes the handler off.
    TNotifyEvent kept = std::move(button->OnClick);
    button->OnClick = nullptr;
    button->button()->click();
    EXPECT_EQ(clicks, 1) << "no handler while it is off";
    button->OnClick = kept;
    button->button()->click();
    EXPECT_EQ(clicks, 2);
}

// Needs no form or fixture, as it only converts between text and numbers.
TEST(ShortCutText, RoundTripsTheOriginalsNames) {
    struct Case {
        const char *text;
        TShortCut shortCut;
    };
    // A shortcut is a key code with modifier bits added by or, so Ctrl+S is 'S' | scCtrl and a
    // plain key is the code alone.
    const Case cases[] = {
        {"Enter", VK_RETURN},
        {"Esc", VK_ESCAPE},
        {"Ins", VK_INSERT},
        {"F3", VK_F3},
        {"Ctrl+S", TShortCut('S' | scCtrl)},
        {"Ctrl+Del", TShortCut(VK_DELETE | scCtrl)},
        {"Alt+Enter", TShortCut(VK_RETURN | scAlt)},
        {"Ctrl+P", TShortCut('P' | scCtrl)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Testing both directions means that each text has to be read and also written back in
        // exactly this form.
        EXPECT_EQ(TextToShortCut(c.text), c.shortCut);
        EXPECT_EQ(ShortCutToText(c.shortCut), QString(c.text));
    }
    // Building a shortcut from a shift state must give the same number as adding the modifier bit
    // by hand.
    EXPECT_EQ(ShortCut(VK_DELETE, ssCtrl), TShortCut(VK_DELETE | scCtrl));
}

} // namespace
} // namespace kf::ui::testing

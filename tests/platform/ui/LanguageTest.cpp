// The language dispatcher: switching languages changes a form's captions, an empty translation
// falls back to Portuguese, and string ids follow the language.

#include "UiFixture.h"

#include "platform/ui/LangDispatcher.h"
#include "platform/ui/Menus.h"

namespace kf::ui::testing {
namespace {

// The record editor's menu items with their translation table.
class LanguageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The application owns the dispatcher, so it outlives the form and the translator that the
        // form owns.
        dispatcher = make<TsiLangDispatcher>(&app(), nullptr, "siLangDispatcher_Main");
        form = CreateForm<Form>(&app());
        form->SetName("F_DetailGrid2");
        auto *menu1 = make<TPopupMenu>(form, nullptr, "PopupMenu1");
        auto *menu2 = make<TPopupMenu>(form, nullptr, "PopupMenu2");
        novo1 = menu1->AddItem("Novo1", "&Novo");
        grava1 = menu1->AddItem("Grava1", "&Grava");
        sair1 = menu1->AddItem("Sair1", "&Sair");
        adiciona1 = menu2->AddItem("Adiciona1", "&Adiciona");
        exclui1 = menu2->AddItem("Exclui1", "&Exclui");
        lang = new TsiLang(form, dispatcher); // the form frees it
        lang->SetName("siLang_F_DetailGrid2");
        // Each entry is tied to a menu item by the item's name, so the two must match. The texts
        // stand in the order of the language numbers: 1 Portuguese, 2 Spanish, 3 English.
        lang->AddCaption("Novo1", {"&Novo", "&Nuevo", "&New"});
        lang->AddCaption("Sair1", {"&Sair", "&Salir", "E&xit"});
        lang->AddCaption("Adiciona1", {"&Adiciona", "&Añade", "&Adds"});
        lang->AddCaption("Exclui1", {"&Exclui", "&Borra", "&Delete"});
        // The empty texts are deliberate test data: this item has to keep its Portuguese caption
        // in the other languages.
        lang->AddCaption("Grava1", {"&Grava", "", ""});
        lang->AddString("Pergunta", {"Deseja excluir registro?", "", "Delete the record?"});
    }

    TsiLangDispatcher *dispatcher = nullptr;
    Form *form = nullptr;
    TsiLang *lang = nullptr;
    TMenuItem *novo1 = nullptr, *grava1 = nullptr, *sair1 = nullptr, *adiciona1 = nullptr, *exclui1 = nullptr;
};

TEST_F(LanguageTest, SwitchingTheLanguageChangesTheTablesCaptions) {
    struct Case {
        const char *name;
        int language;
        QStringList captions; // Novo1, Sair1, Adiciona1, Exclui1, Grava1
    };
    // The cases run on one form, one after the other, so each switch starts from the captions the
    // last one left. The third shows that Portuguese can be restored from English.
    const Case cases[] = {
        {"Spanish", 2, {"&Nuevo", "&Salir", "&Añade", "&Borra", "&Grava"}},
        {"English", 3, {"&New", "E&xit", "&Adds", "&Delete", "&Grava"}},
        {"back to Portuguese", 1, {"&Novo", "&Sair", "&Adiciona", "&Exclui", "&Grava"}},
        {"out of range selects Portuguese", 7, {"&Novo", "&Sair", "&Adiciona", "&Exclui", "&Grava"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher->SetActiveLanguage(c.language);
        // The items are listed in the order noted beside the captions field; the two have to stay
        // the same.
        EXPECT_EQ((QStringList{novo1->Caption(), sair1->Caption(), adiciona1->Caption(), exclui1->Caption(),
                               grava1->Caption()}),
                  c.captions);
    }
}

TEST_F(LanguageTest, StringIdsFollowTheLanguageAndFallBackToPortuguese) {
    dispatcher->SetActiveLanguage(langEnglish);
    EXPECT_EQ(lang->GetText("Pergunta"), QString("Delete the record?"));
    // The Spanish text of this id is empty, so the Portuguese question comes back. An id that is
    // not in the table gives an empty string instead.
    dispatcher->SetActiveLanguage(langSpanish);
    EXPECT_EQ(lang->GetText("Pergunta"), QString("Deseja excluir registro?"));
    EXPECT_EQ(lang->GetText("unknown"), QString());
}

TEST_F(LanguageTest, AFreedTranslatorLeavesTheDispatcherWorking) {
    // Frees the translator along with the form, so lang must not be used from here on. The switch
    // that follows has to work without reaching it.
    Free(form);
    dispatcher->SetActiveLanguage(langEnglish);
    EXPECT_EQ(dispatcher->ActiveLanguage(), langEnglish);
}

} // namespace
} // namespace kf::ui::testing

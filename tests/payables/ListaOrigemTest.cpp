// A forecast changed from the title list: among the origins only "Outras Despesas" can be picked,
// and the pick is saved with the title through the list's own update.

#include "payables/ListaFixture.h"

#include "host/schema/PayablesOrigins.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Application.h"

#include <QRadioButton>

namespace kf::payables::testing {
namespace {

// Runs one edit of a forecast title through the list and its modal detail editor, then reads the
// saved origin back from the database. Exceptions raised inside Dispatch are collected in erros.
// The steps to run while the editor is open are queued in modal, so they must be registered before
// the click on B_Altera that opens it.
class ListaOrigem : public ListaTest {
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        modal.emplace();
        kf::ui::app().OnException = [this](kf::ui::TObject *, const std::exception &e) { erros << kf::ui::ExceptionMessage(e); };
    }
    void TearDown() override
    {
        // The handler captures this, so it is cleared before the fixture is torn down.
        kf::ui::app().OnException = nullptr;
        modal.reset();
        ListaTest::TearDown();
    }
    std::optional<kf::testsupport::ModalScript> modal;
    QStringList erros;
};

TEST_F(ListaOrigem, PrevisaoSoVaiParaOutrasDespesasEGrava)
{
    abre();
    todos();
    linha(demo::kTituloPrevisao);
    modal->Then([&](kf::ui::Form &) {
        TF_Titulo_Pagar_Detalhe &editor = *F_Titulo_Pagar_Detalhe;
        ASSERT_TRUE(editor.RG_Origem->Enabled());
        // One digit per origin in item order: 0001000 means seven items with only index 3 enabled.
        QString habilitados;
        for (int i = 0; i < editor.RG_Origem->ItemCount(); ++i)
            habilitados += editor.RG_Origem->ItemEnabled(i) ? u'1' : u'0';
        EXPECT_EQ(habilitados, QStringLiteral("0001000"));
        const auto botoes = editor.RG_Origem->editor()->findChildren<QRadioButton *>();
        botoes[0]->click(); // disabled: nothing happens
        EXPECT_EQ(lista->Q_TituloPagar->FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("P"));
        botoes[3]->click();
        EXPECT_EQ(lista->Q_TituloPagar->FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("D"));
        kf::ui::app().Dispatch(nullptr, [&] { editor.B_Grava->Click(); });
    });
    kf::ui::app().Dispatch(nullptr, [&] { lista->B_Altera->Click(); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    // Reads the table instead of the list's current record, so an edit left only in the form would
    // fail here.
    EXPECT_EQ(valor(QStringLiteral("SELECT ORIGEM FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3771")).toString(),
              QStringLiteral("D"));
}

} // namespace
} // namespace kf::payables::testing

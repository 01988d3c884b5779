#pragma once
// The bank list with its editor over the demo banks: a bank opened as the editor's show leaves it,
// with its types, products and statement mapping read.

#include "tests/payables/BancoFixture.h"

#include "payables/banks/U_Banco.h"
#include "payables/banks/U_Banco_Detalhe.h"
#include "payables/banks/U_TipoCodBar.h"

#include <memory>

namespace kf::payables::testing {

class BancoEditorTest : public BancoTest {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        lista.reset(ui::CreateForm<TF_Banco>(nullptr));
        lista->Q_Banco->Open();
        editor = lista->F_Banco_Detalhe;
    }
    void TearDown() override {
        editor = nullptr;
        lista.reset();
        BancoTest::TearDown();
    }
    // The bank in edit mode with its pages read, as the editor's show leaves it.
    void abre(int codigo) {
        ASSERT_TRUE(banco().Locate(QStringLiteral("CODIGO_BANCO"), codigo)) << codigo;
        banco().Edit();
        editor->MainTable = &banco();
        editor->FormShow(nullptr);
    }
    db::Query &banco() { return *lista->Q_Banco; }
    db::Query &tipos() { return *editor->Q_TipoCodBar; }
    std::unique_ptr<TF_Banco, void (*)(ui::Component *)> lista{nullptr, ui::Free};
    TF_Banco_Detalhe *editor = nullptr;
};

} // namespace kf::payables::testing

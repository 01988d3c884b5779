/*
 * Checks the five global field lists that tie keys to data set columns, API names and JSON types.
 * CarregarCamposJSON fills the globals before each test and LiberarCamposJSON releases them after
 * it, so the lists can be read only between the two calls. IndexOf turns a key into a position,
 * and Objects gives the field description at that position.
 */
#include "foundation/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

using namespace kf::foundation;

class CamposJSON : public testing::Test {
protected:
    void SetUp() override { CarregarCamposJSON(); }
    void TearDown() override { LiberarCamposJSON(); }
};

TEST_F(CamposJSON, ListsHoldTheirItemsInOrder) {
    // Fatal, because the lines below read through this pointer.
    ASSERT_NE(CamposTitulo, nullptr);
    // Positions count from 0, so 59 entries end at 58, and the 15 of CamposConvenio end at 14.
    EXPECT_EQ(CamposTitulo->Count(), 59);
    EXPECT_EQ(CamposImpressao->Count(), 1);
    EXPECT_EQ(CamposCedente->Count(), 11);
    EXPECT_EQ(CamposConta->Count(), 10);
    EXPECT_EQ(CamposConvenio->Count(), 15);
    EXPECT_EQ(CamposTitulo->Strings(0), "LOCAL_PAGAMENTO");
    EXPECT_EQ(CamposTitulo->Objects(0)->NomeColunaAPI(), "TituloLocalPagamento");
    EXPECT_EQ(CamposTitulo->Strings(58), "hibrido");
    EXPECT_EQ(CamposImpressao->Objects(0)->TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
    EXPECT_EQ(CamposConvenio->Strings(14), "ConvenioNossoNumeroBanco");
    EXPECT_EQ(CamposConvenio->Objects(14)->TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);
    EXPECT_EQ(CamposCedente->Objects(0)->NomeColunaDataSet(), "");
    EXPECT_EQ(CamposCedente->Objects(0)->NomeColunaAPI(), "");
}

TEST_F(CamposJSON, LookUps) {
    int valor = CamposTitulo->IndexOf("VALOR");
    // IndexOf gives -1 for a missing key, which must not reach Objects.
    ASSERT_GE(valor, 0);
    EXPECT_EQ(CamposTitulo->Objects(valor)->NomeColunaAPI(), "TituloValor");
    EXPECT_EQ(CamposTitulo->Objects(valor)->TipoDoCampoJSON(), TJSONTipoCampo::tpMoney);

    int hibrido = CamposTitulo->IndexOf("hibrido");
    EXPECT_EQ(CamposTitulo->Objects(hibrido)->NomeColunaAPI(), "hibrido");
    EXPECT_EQ(CamposTitulo->Objects(hibrido)->TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);

    // The first of the items with an empty key is item 26.
    int vazio = CamposTitulo->IndexOf("");
    EXPECT_EQ(vazio, 25);
    EXPECT_EQ(CamposTitulo->Objects(vazio)->NomeColunaAPI(), "TituloCodDesconto");

    int especie = CamposTitulo->IndexOf("TituloDocEspecie");
    EXPECT_EQ(CamposTitulo->Objects(especie)->NomeColunaDataSet(), "TituloDocEspecie");
    EXPECT_EQ(CamposTitulo->IndexOf("valor"), -1) << "keys match exactly";
}

TEST_F(CamposJSON, UnloadingTwiceDoesNothing) {
    LiberarCamposJSON();
    EXPECT_EQ(CamposTitulo, nullptr);
    EXPECT_EQ(CamposConvenio, nullptr);
    // The pointers are already null here, and the call has to cope with that; TearDown then makes
    // a third call.
    LiberarCamposJSON();
    EXPECT_EQ(CamposImpressao, nullptr);
}

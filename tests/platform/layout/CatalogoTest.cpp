/*
 * Builds two small record tables, one only read and one only written, and adds both to a
 * catalogue. The test then takes the views back by position, in the order of adding. Between them
 * the rows show the target, text source and number source flags both set and unset.
 */
#include "platform/layout/Catalogo.h"

#include "FamiliaTeste.h"

#include <gtest/gtest.h>

namespace kf::layout {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing::SoEscrita;
using testing::Teste;
using testing::Valores;

QString conta(const Valores &v) { return v.value(u"conta"_s); }

// Conta names a target in its last member and leaves both sources null; it spans columns 2 to 6,
// the record's length.
constexpr Campo<Teste> kLido[] = {
    {"Tipo", 1, 1, Tipo::Constante, Regra::Literal, "", "1"},
    {"Conta", 2, 5, Tipo::Numerico, Regra::Zeros, "conta", {}, nullptr, nullptr, FormaNumero::Inteiro, "conta"},
};
// Each row fills one source slot: Conta the text one, Valor the number one, whose columns 6 to 8
// close the record.
constexpr Campo<SoEscrita> kEscrito[] = {
    {"Conta", 1, 5, Tipo::Numerico, Regra::Zeros, "conta", {}, conta},
    {"Valor",
     6,
     3,
     Tipo::Numerico,
     Regra::Zeros,
     "valor",
     {},
     nullptr,
     [](const Valores &v) { return v.value(u"valor"_s).toDouble(); }},
};
// No length rule is given here, so each record takes its family's: Conferido from Teste, Exato
// from SoEscrita.
const Registro<Teste> kRetorno{"retorno", 6, kLido};
const Registro<SoEscrita> kRemessa{"remessa", 8, kEscrito};

// Tables of families with different sources and targets in one list, each row with what a walk
// needs: its position, its rule and whether it has a source or a target.
TEST(RecordCatalogue, KeepsEveryFamilysTablesWithTheirRows) {
    Catalogo catalogo;
    catalogo.adiciona("leitura", kRetorno);
    catalogo.adiciona("escrita", kRemessa);
    EXPECT_TRUE(catalogo.temFamilia("leitura"));
    EXPECT_TRUE(catalogo.temFamilia("escrita"));
    EXPECT_FALSE(catalogo.temFamilia("outra"));
    // A wrong count ends the test here, before the indexing below could run past the end.
    ASSERT_EQ(catalogo.registros().size(), 2u);

    const VistaRegistro &retorno = catalogo.registros()[0];
    EXPECT_EQ(retorno.familia, "leitura");
    EXPECT_EQ(retorno.nome, "retorno");
    EXPECT_EQ(retorno.tamanho, 6);
    EXPECT_EQ(retorno.comprimento, Comprimento::Conferido);
    ASSERT_EQ(retorno.campos.size(), 2u);
    EXPECT_EQ(retorno.campos[0].literal, "1");
    EXPECT_FALSE(retorno.campos[0].alvo);
    EXPECT_EQ(retorno.campos[1].nome, "Conta");
    EXPECT_EQ(retorno.campos[1].inicio, 2);
    EXPECT_EQ(retorno.campos[1].tamanho, 5);
    EXPECT_TRUE(retorno.campos[1].alvo);
    EXPECT_FALSE(retorno.campos[1].fonte);

    const VistaRegistro &remessa = catalogo.registros()[1];
    EXPECT_EQ(remessa.comprimento, Comprimento::Exato);
    ASSERT_EQ(remessa.campos.size(), 2u);
    EXPECT_TRUE(remessa.campos[0].fonte);
    EXPECT_FALSE(remessa.campos[0].numero);
    EXPECT_TRUE(remessa.campos[1].numero);
    EXPECT_FALSE(remessa.campos[1].fonte);
    EXPECT_FALSE(remessa.campos[1].alvo);
}

} // namespace
} // namespace kf::layout

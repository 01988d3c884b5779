/*
 * Checks how replacement rows are laid over a reference record of 12 columns. Three overrides are
 * built at compile time, and each result must still cover the whole record; the first test then
 * reads their field names in column order. The second test passes rows to the checking function
 * and expects the reason why they cannot stand in for whole fields.
 */
#include "platform/layout/Sobreposicao.h"

#include "FamiliaTeste.h"

#include <gtest/gtest.h>

#include <vector>

namespace kf::layout {
namespace {

using testing::Teste;
using C = Campo<Teste>;

// Fixes type and rule, so that the rows below differ only in name and columns.
constexpr C A(std::string_view nome, int inicio, int tamanho) {
    return {nome, inicio, tamanho, Tipo::Alfa, Regra::Brancos, {}};
}

// A reference record of 12 columns.
constexpr C kReferencia[] = {A("Tipo", 1, 1), A("Conta", 2, 6), A("Digito", 8, 1), A("Nome", 9, 4)};

// One field replaced, one split in two, and a run of two fields taken by one row.
constexpr auto kTrocado = Sobrepoe(kReferencia, {A("Numero", 2, 6)});
// The rows are given in reverse on purpose: 11 to 12 comes before 9 to 10, and the result must
// still be in column order.
constexpr auto kPartido = Sobrepoe(kReferencia, {A("Sobrenome", 11, 2), A("Prenome", 9, 2)});
// Columns 2 to 8 are exactly Conta (2 to 7) plus Digito (8).
constexpr auto kJuntos = Sobrepoe(kReferencia, {A("ContaComDigito", 2, 7)});
static_assert(CobreRegistro(kTrocado.campos(), 12));
static_assert(CobreRegistro(kPartido.campos(), 12));
static_assert(CobreRegistro(kJuntos.campos(), 12));

// Copies views, not characters; the names here are literals, so the views stay valid.
std::vector<std::string_view> nomes(std::span<const C> campos) {
    std::vector<std::string_view> out;
    for (const C &c : campos) out.push_back(c.nome);
    return out;
}

TEST(RecordOverride, RowsReplaceTheFieldsTheyCoverInColumnOrder) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(nomes(kTrocado.campos()), (V{"Tipo", "Numero", "Digito", "Nome"}));
    EXPECT_EQ(nomes(kPartido.campos()), (V{"Tipo", "Conta", "Digito", "Prenome", "Sobrenome"}));
    EXPECT_EQ(nomes(kJuntos.campos()), (V{"Tipo", "ContaComDigito", "Nome"}));
    EXPECT_EQ(kPartido.campos()[4].inicio, 11);
}

TEST(RecordOverride, RefusesRowsThatCannotReplaceWholeFields) {
    // Against Conta at 2 to 7 and Nome at 9 to 12, width 3 stops at column 4 and width 8 reaches
    // into column 9, so both cut a field. The sharing rows meet on column 11, and 9 + 5 - 1 = 13
    // lies past the record.
    struct Caso {
        const char *nome;
        std::vector<C> sobre;
        FalhaSobreposicao esperada;
    } casos[] = {
        {"one whole field", {A("Numero", 2, 6)}, FalhaSobreposicao::Nenhuma},
        {"half of a field", {A("Numero", 2, 3)}, FalhaSobreposicao::MeioCoberto},
        {"a field and part of the next", {A("Numero", 2, 8)}, FalhaSobreposicao::MeioCoberto},
        {"two rows sharing a column", {A("Prenome", 9, 3), A("Sobrenome", 11, 2)}, FalhaSobreposicao::Sobreposicao},
        {"a row past the last column", {A("Nome", 9, 5)}, FalhaSobreposicao::Fora},
        {"a row before the first column", {A("Tipo", 0, 2)}, FalhaSobreposicao::Fora},
        {"a row of no width", {A("Nada", 2, 0)}, FalhaSobreposicao::Fora},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ConfereSobreposicao<Teste>(kReferencia, c.sobre), c.esperada);
    }
}

} // namespace
} // namespace kf::layout

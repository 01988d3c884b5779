/*
 * Checks tables that describe fixed-column records, partly by the compiler and partly at run time.
 * Two runs of fields are joined into one constexpr table, and static assertions test whether it
 * fills 12 columns. The tests then check the order of the joined fields, the fault reported for
 * small tables of 10 columns, and the bytes cut out of a sample line. Columns count from 1
 * throughout.
 */
#include "platform/layout/Registro.h"

#include "FamiliaTeste.h"

#include <gtest/gtest.h>

#include <vector>

namespace kf::layout {
namespace {

using testing::Teste;
using C = Campo<Teste>;

// Takes column 1 and columns 2 to 7. Checked alone against 12 columns it stops short, which is the
// Largura fault asserted below.
constexpr C kInicio[] = {
    {"Tipo", 1, 1, Tipo::Constante, Regra::Literal, "", "0"},
    {"Conta", 2, 6, Tipo::Numerico, Regra::Zeros, "conta"},
};
// Starts at 8, right after Conta (2 + 6), and ends on column 12 (8 + 5 - 1).
constexpr C kFim[] = {{"Nome", 8, 5, Tipo::Alfa, Regra::Direita, "nome"}};
constexpr auto kJuntos = JuntaCampos(kInicio, kFim);

// A table checks itself where it is declared.
static_assert(CobreRegistro(kJuntos, 12));
// The same table must fail for one column more, or the assertion above would prove little.
static_assert(!CobreRegistro(kJuntos, 13));
static_assert(ConfereCampos(kInicio, 12) == Falha::Largura);

TEST(RecordTable, JoinedRunsKeepTheirOrder) {
    ASSERT_EQ(kJuntos.size(), 3u);
    EXPECT_EQ(kJuntos[0].nome, "Tipo");
    EXPECT_EQ(kJuntos[1].inicio, 2);
    EXPECT_EQ(kJuntos[2].nome, "Nome");
    EXPECT_EQ(kJuntos[2].inicio, 8);
}

// The first fault in column order, for a record of 10 columns.
TEST(RecordTable, FindsTheFirstFaultOfATable) {
    // The gap and overlap tables still end on column 10, so a check of the last column alone would
    // pass them. In the table with a field of no width, B alone fills columns 1 to 10, so only a
    // test of the width itself finds the fault.
    struct Caso {
        const char *nome;
        std::vector<C> campos;
        Falha esperada;
    } casos[] = {
        {"fields one after the other to the last column",
         {{"A", 1, 4, Tipo::Alfa, Regra::Brancos, ""}, {"B", 5, 6, Tipo::Constante, Regra::Literal, "", "BBBBBB"}},
         Falha::Nenhuma},
        {"a column left between two fields",
         {{"A", 1, 4, Tipo::Alfa, Regra::Brancos, ""}, {"B", 6, 5, Tipo::Alfa, Regra::Brancos, ""}},
         Falha::Lacuna},
        {"a field starting inside the previous one",
         {{"A", 1, 4, Tipo::Alfa, Regra::Brancos, ""}, {"B", 4, 7, Tipo::Alfa, Regra::Brancos, ""}},
         Falha::Sobreposicao},
        {"the first field not at column 1", {{"A", 2, 9, Tipo::Alfa, Regra::Brancos, ""}}, Falha::Lacuna},
        {"a field of no width",
         {{"A", 1, 0, Tipo::Alfa, Regra::Brancos, ""}, {"B", 1, 10, Tipo::Alfa, Regra::Brancos, ""}},
         Falha::SemLargura},
        {"a literal shorter than its field",
         {{"A", 1, 10, Tipo::Constante, Regra::Literal, "", "123456789"}},
         Falha::Literal},
        {"fields ending before the last column", {{"A", 1, 9, Tipo::Alfa, Regra::Brancos, ""}}, Falha::Largura},
        {"fields ending past the last column", {{"A", 1, 11, Tipo::Alfa, Regra::Brancos, ""}}, Falha::Largura},
        {"no fields at all", {}, Falha::Largura},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ConfereCampos(c.campos, 10), c.esperada);
    }
}

// A read field is cut out of the line by its first column and width, as Copy cuts.
TEST(RecordTable, CutsAReadFieldOutOfTheLine) {
    // Twelve bytes, the last one a space that belongs to the final field. Column 10 is the S, so
    // six columns from there give only "SE ".
    const QByteArrayView linha = "0001234JOSE ";
    struct Caso {
        const char *nome;
        int inicio, tamanho;
        const char *esperado;
    } casos[] = {
        {"the first column", 1, 1, "0"},
        {"a field inside the line", 2, 6, "001234"},
        {"the field that ends on the line's last column", 8, 5, "JOSE "},
        {"a line that ends inside the field gives the part it has", 10, 6, "SE "},
        {"a line that ends before the field gives nothing", 13, 3, ""},
        {"a field of no width gives nothing", 2, 0, ""},
        {"a column before the first counts from the first", 0, 2, "00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Corta(linha, c.inicio, c.tamanho), QByteArrayView(c.esperado));
    }
    // The overload that takes a field must agree with the numeric one: kJuntos[1] starts at 2 and
    // is 6 wide, like the second case.
    EXPECT_EQ(Corta(linha, kJuntos[1]), QByteArrayView("001234"));
}

} // namespace
} // namespace kf::layout

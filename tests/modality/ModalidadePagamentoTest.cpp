// The modality record: the group test, the columns and the value lists.

#include "modality/ModalidadePagamento.h"

#include <gtest/gtest.h>

namespace kf::modality {
namespace {

// NoGrupo answers by looking for the code inside the group's text. Two rules are pinned: a part of
// a code counts, so "4" is in "45", and an empty code is in no group. A bare substring search
// would find the empty text everywhere, so the empty case needs its own answer.
TEST(ModalidadePagamento, AGroupHoldsACodeThatOccursInItsText) {
    struct Caso {
        const char *codigo;
        const char *grupo;
        bool dentro;
    };
    const Caso casos[] = {
        {"43", "01, 03, 05, 41, 43", true},
        {"01", "01, 03, 05, 41, 43", true},
        {"02", "01, 03, 05, 41, 43", false},
        {"071", "01, 03, 05, 41, 43", false}, // a Citibank code
        {"071", "30, 31", false},
        {"", "01, 03, 05, 41, 43", false}, // an empty code is in no group
        {"", "45", false},
        {"4", "45", true}, // a substring test, as the editor makes it
        {"45", "45, 47", true},
        {"47", "45", false},
        {"17", "16, 17, 18", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " in " + c.grupo);
        EXPECT_EQ(NoGrupo(QString::fromUtf8(c.codigo), QString::fromUtf8(c.grupo)), c.dentro);
    }
}

// The same stored value reads differently by bank, so the caption list is chosen by bank first and
// searched by value after. "1" is CNPJ for banks 1 and 356 but CPF for 409, 756 and 41. A value
// outside the list, such as "5" for bank 1, gives an empty caption and no error.
TEST(ModalidadePagamento, TheContributorTypeReadsAsThePageNumbersIt) {
    struct Caso {
        int banco;
        const char *valor;
        const char *legenda;
    };
    const Caso casos[] = {
        {1, "1", "CNPJ"},   {1, "2", "CPF"},          {356, "1", "CNPJ"}, {409, "1", "CPF"},
        {409, "2", "CNPJ"}, {756, "1", "CPF"},        {41, "1", "CPF"},   {637, "2", "CNPJ"},
        {1, "8", "DEBCAD"}, {409, "9", "REFERÊNCIA"}, {1, "5", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.valor);
        EXPECT_EQ(Legenda(TipoContribuinteDoBanco(c.banco), QLatin1String(c.valor)), QString::fromUtf8(c.legenda));
    }
}

TEST(ModalidadePagamento, TheColumnsAreFoundByNameInAnyCase) {
    struct Caso {
        const char *nome;
        bool achada;
        // Compared where the column is found; in the CONTA_CORRENTE row it is a filler.
        TipoColuna tipo;
    };
    // CONTA_CORRENTE is the beginning of CONTA_CORRENTE_FORNECEDOR and must still not be found, so
    // the search has to match the whole name and ignore nothing but case.
    const Caso casos[] = {
        {"CONTA_CORRENTE_FORNECEDOR", true, TipoColuna::Texto}, {"codigo_banco_fornecedor", true, TipoColuna::Numero},
        {"Modalidade_Pagamento", true, TipoColuna::Texto},      {"HORA_CONSULTA_SALDO", true, TipoColuna::Hora},
        {"LINHA_DIGITAVEL_BLOCO4", true, TipoColuna::Texto},    {"CONTA_CORRENTE", false, TipoColuna::Texto},
        {"CODIGO_PARAMETRO_PAG_INSS", true, TipoColuna::Texto},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ColunaModalidade *coluna = Coluna(QLatin1String(c.nome));
        // A wrong answer ends the test here. A null pointer that was expected passes, and the
        // condition below keeps it from being read.
        ASSERT_EQ(coluna != nullptr, c.achada);
        if (coluna) {
            EXPECT_EQ(coluna->tipo, c.tipo);
        }
    }
    // The derived INSS code is the query's, never a stored column.
    for (const ColunaModalidade &c : ColunasModalidade()) EXPECT_STRNE(c.nome, "CODIGO_PARAMETRO_PAG_INSS");
}

TEST(ModalidadePagamento, ListsKeepTheirStoredValuesAndCaptions) {
    struct Caso {
        const char *nome;
        ListaValores lista;
        const char *valor;
        const char *legenda;
    };
    // Some values appear under two lists on purpose: "05" has a caption among the Banrisul key
    // types and none in the general list, and "0" is a DPVAT instalment but no Real one. Captions
    // are compared letter for letter, so respelling one in the list fails here.
    const Caso casos[] = {
        {"Santander account", listas::TipoContaSantander(), "PP", "2 - Poupança"},
        {"Banrisul clearing", listas::CompensacaoBanrisul(), "009", "PIX"},
        {"Banrisul key type", listas::TipoChaveBanrisul(), "05", "Dados Bancários"},
        {"Itaú key type", listas::TipoChave(), "05", ""},
        {"HSBC finality, as written", listas::FinalidadeHsbc(), "22", "Paramento de Tributos de Impostos"},
        {"Unibanco finality, as written", listas::FinalidadeCreditoUnibanco(), "4", "Seviços"},
        {"Safra document", listas::TipoDocumentoSafra(), "NP", "Nota Promissória"},
        {"DPVAT instalment", listas::ParcelaComDpvat(), "0", "Pagamento de DPVAT"},
        {"Real instalment", listas::ParcelaReal(), "0", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Legenda(c.lista, QLatin1String(c.valor)), QString::fromUtf8(c.legenda));
    }
}

} // namespace
} // namespace kf::modality

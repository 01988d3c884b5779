/*
 * Checks the 400-character lines that the Safra layout writes for header, detail and trailer,
 * together with the helpers that choose a detail's form and build its registration number. A
 * detail starts from the payer row of parametro() and the title of titulo(); each case overlays
 * some columns, linha() computes the amounts and builds the line, and campo() cuts out the fields
 * to compare. Dates are fixed day numbers passed in as arguments, so the expected text doesn't
 * depend on the day the tests run.
 */
#include "remittance/tables/LayoutSafra400.h"

#include "platform/rtl/DateTime.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace kf::remittance {
namespace {

// 12, 13, 15, 17 and 20 March 2026 as day numbers.
constexpr rtl::TDateTime kDia12 = 46093;
constexpr rtl::TDateTime kDia13 = 46094;
constexpr rtl::TDateTime kHoje = 46096;
constexpr rtl::TDateTime kPagamento = 46098;
constexpr rtl::TDateTime kVencimento = 46101;

// Positions count from 1, as in a bank layout, while QString::mid counts from 0, hence the minus
// one. mid() returns less text when the line ends early, so a line that is too short shows up as a
// mismatch and not as a crash.
QString campo(const QString &linha, int inicio, int tamanho) { return linha.mid(inicio - 1, tamanho); }

// The payer's side of each line. The values are narrower than their fields on purpose: "1234" has
// to come out as 00001234 and "0123" as 0000123, which makes the zero filling visible in the
// detail and in the header.
MapItemRow parametro() {
    return MapItemRow{
        {"identificacao_empresa", "1234"}, {"codigo_agencia", "0123"}, {"razao_social_empresa", "Empresa Teste Ltda"},
        {"codigo_banco", "422"},           {"BANCO", "Banco Safra"},   {"TIPO_INSCRICAO_EMPRESA", "2"},
        {"CNPJ_EMPRESA", "11222333000181"}};
}

// A clean title paid by TED to an Itaú account of a company.
MapItemRow titulo() {
    // Columns left out here, such as valor_documento, DESPESAS and ABATIMENTO, are part of the
    // baseline: adding one changes what the cases that don't mention it expect. The supplier's
    // number has 15 digits and the line carries 14, the thirteenth being dropped: 123456780001095
    // becomes 12345678000195.
    return MapItemRow{{"tipo", "D"},
                      {"sequencial_item_pagamento", 77.0},
                      {"sequencial_titulo_pagar", 10.0},
                      {"razao_social_fornecedor", "Fornecedor Ação"},
                      {"tipo_pessoa", "J"},
                      {"cpf_fornecedor", "123456780001095"},
                      {"TIPO_DOCUMENTO", "nf"},
                      {"numero_titulo", "12-34/5"},
                      {"MODALIDADE_PAGAMENTO", "TED"},
                      {"INDICATIVO_FORMA_PAGAMENTO", "3"},
                      {"data_vencimento_sem_formato", kVencimento},
                      {"data_pagamento_sem_formato", kPagamento},
                      {"codigo_banco_fornecedor", "341"},
                      {"codigo_agencia_fornecedor", "1234"},
                      {"DIGITO_AGENCIA_FORNECEDOR", "5"},
                      {"conta_corrente", "98765"},
                      {"CODIGO_ISPB", "60701190"},
                      {"VALOR_BRUTO", 100.0}};
}

// Its 44 digits fill positions 304 to 347 of a boleto line exactly, so the next field still starts
// at 348.
const char kCodigoBarras[] = "34191790010104351004791020150008291070026000";

// Builds a detail with record number 2, which ends the line as 000002. The dataPagamento argument
// goes only into the calculation of the amounts; the item's own payment date column stays as
// titulo() or the case set it.
QString linha(const MapItemRow &item, rtl::TDateTime dataPagamento = kPagamento) {
    return safra::Detalhe(item, parametro(), 2,
                          classico::CalculaValores(item, dataPagamento, kHoje, classico::ZeraValores::Safra));
}

// A piece of the line: where it starts, counted from 1, and its whole text. The width compared is
// the length of the text, so the trailing spaces and leading zeros written in a case are part of
// what is checked.
struct Expect {
    int inicio;
    const char *texto;
};

// Amounts are in cents over 13 digits: 100.00 is 0000000010000. The boleto with a document value
// of 200.00, DESPESAS of 5.00 and ABATIMENTO of 10.00 expects 20500 at 127, 1000 at 251, 500 at
// 348 and 20000 at 367. The cheque also has DESPESAS of 5.00 but keeps 10000 at 127. Names are
// upper-cased before their accents are removed, so "Ação" ends as "AcaO".
TEST(Safra400Detail, FieldsByFormAndPayee) {
    struct Case {
        const char *name;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        std::initializer_list<Expect> esperado;
    } cases[] = {
        {"TED to a company's account",
         {},
         {{1, "102"},
          {4, "11222333000181"},
          {18, "00001234"},
          {26, "   "},
          {29, "0000123"},
          {36, "  "},
          {38, "D000000000000000000000077"},
          {63, "12345678000195"},
          {77, "NF "},
          {80, "12345     "},
          {90, "1"},
          {91, "                "},
          {107, "2C03"},
          {111, "0000000010"},
          {121, "200326"},
          {127, "0000000010000"},
          {140, "TED"},
          {143, "341"},
          {146, "0001234"},
          {153, "000"},
          {156, "0000098765"},
          {166, "                    "},
          {186, "0000123"},
          {193, "                "},
          {209, "60701190"},
          {217, "                               "},
          {248, "0000000000000000"},
          {264, "FORNECEDOR AcaO               "},
          {294, "                                                      "},
          {348, "0000000000000"},
          {361, "170326"},
          {367, "0000000010000"},
          {380, "R$  "},
          {384, "        "},
          {392, "5"},
          {393, "  "},
          {395, "000002"}}},
        {"a beneficiary on the modality: its number, name and person type",
         {{"RAZAO_SOCIAL_FAVORECIDO", "Maria Beneficiária"},
          {"tipo_pessoa_favorecido", "F"},
          {"cpf_favorecido", "529982247000025"}},
         {{63, "52998224700025"}, {107, "1"}, {264, "MARIA BENEFICIaRIA            "}}},
        {"a person supplier's CPF: base, three zeros, check digits",
         {{"tipo_pessoa", "F"}, {"cpf_fornecedor", "529982247000025"}},
         {{63, "52998224700025"}, {107, "1"}}},
        {"a company's CNPJ: its 14 digits",
         {{"cpf_fornecedor", "112223330001081"}},
         {{63, "11222333000181"}, {107, "2"}}},
        {"CC and DOC are credits too", {{"MODALIDADE_PAGAMENTO", "CC"}}, {{107, "2"}, {140, "CC 341"}}},
        {"a cheque: zeros for the account, the gross amount",
         {{"MODALIDADE_PAGAMENTO", "CHQ"}, {"DESPESAS", 5.0}},
         {{107, " C"},
          {127, "0000000010000"},
          {140, "CHQ"},
          {143, "00000000000000000000000"},
          {166, "                    "},
          {186, "0000000"},
          {193, "                                                       "},
          {248, "0000000000000000"},
          {264, "FORNECEDOR AcaO               "},
          {294, "                                                      "},
          {348, "0000000000000"},
          {361, "170326"},
          {367, "0000000010000"},
          {380, "R$  "},
          {384, "           "},
          {395, "000002"}}},
        {"a boleto: the document value, reductions and additions, the bar code",
         {{"MODALIDADE_PAGAMENTO", "COB"},
          {"codigo_banco_fornecedor", "001"},
          {"VALOR_BRUTO", 200.0},
          {"valor_documento", 200.0},
          {"DESPESAS", 5.0},
          {"ABATIMENTO", 10.0},
          {"nosso_numero", "ABCDEFGHIJKLMNO12345678"},
          {"CODIGO_BARRA_BOLETO", kCodigoBarras}},
         {{107, " C"},
          {127, "0000000020500"},
          {140, "COB"},
          {143, "001"},
          {146, "0000000"},
          {153, "000"},
          {156, "0000000000"},
          {166, "                    "},
          {186, "0000123"},
          {193, "0000000012345678"},
          {209, "                                       "},
          {248, "001"},
          {251, "0000000001000"},
          {264, "FORNECEDOR AcaO               "},
          {294, "          "},
          {304, kCodigoBarras},
          {348, "0000000000500"},
          {361, "170326"},
          {367, "0000000020000"},
          {380, "R$  "},
          {384, "           "},
          {395, "000002"}}},
        {"a boleto without a document value writes no reductions nor additions",
         {{"MODALIDADE_PAGAMENTO", "CAB"}, {"valor_documento", 0.0}, {"DESPESAS", 5.0}, {"ABATIMENTO", 10.0}},
         {{127, "0000000010000CAB"}, {251, "0000000000000"}, {348, "0000000000000"}}},
        {"an empty modality is found in no list: a boleto",
         {{"MODALIDADE_PAGAMENTO", ""}},
         {{107, " "}, {140, "   341"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh title for each case, so that no column set by one case reaches the next.
        MapItemRow item = titulo();
        // Replaces a column that titulo() already has, such as MODALIDADE_PAGAMENTO, or adds one
        // that it lacks, such as valor_documento.
        for (const auto &[k, v] : c.campos) item.set(k, v);
        const QString l = linha(item);
        // An EXPECT and not an ASSERT: when the length is wrong the fields are still compared, and
        // the first one that differs shows where the line went out of step.
        EXPECT_EQ(l.size(), 400);
        for (const Expect &e : c.esperado) {
            SCOPED_TRACE(e.inicio);
            const QString texto = QString::fromUtf8(e.texto);
            EXPECT_EQ(campo(l, e.inicio, int(texto.size())), texto);
        }
    }
}

// A value wider than its field isn't cut, so the line grows to 401 characters and what follows
// moves one place right. Each case therefore looks at the field that overflows, whose start hasn't
// moved. In the boleto the discount of 1.50 a day, times the minus two days from 15 March (kHoje)
// to 13 March, gives -3.00: a minus sign before 13 digits, 14 characters in all.
TEST(Safra400Detail, OutOfLayoutValuesChangeTheLineLength) {
    struct Case {
        const char *name;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        rtl::TDateTime pagamento;
        int tamanho;
        int inicio;
        const char *texto;
    } cases[] = {
        // The amount keeps its sign and its last digit: never cut to 13.
        {"a negative daily discount of a boleto lengthens its line",
         {{"MODALIDADE_PAGAMENTO", "COB"},
          {"valor_documento", 100.0},
          {"DESCONTO_DIARIO", 1.5},
          {"DATA_VENCIMENTO_ORIGINAL", kDia13}},
         kDia12,
         401,
         251,
         "-0000000000300"},
        {"a payee's bank of four digits", {{"codigo_banco_fornecedor", "0341"}}, kPagamento, 401, 143, "0341"},
        {"a document kind of four letters", {{"TIPO_DOCUMENTO", "dupl"}}, kPagamento, 401, 77, "DUPL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MapItemRow item = titulo();
        for (const auto &[k, v] : c.campos) item.set(k, v);
        const QString l = linha(item, c.pagamento);
        EXPECT_EQ(l.size(), c.tamanho);
        EXPECT_EQ(campo(l, c.inicio, int(strlen(c.texto))), QLatin1String(c.texto));
    }
}

TEST(Safra400HeaderTrailer, Fields) {
    MapItemRow pagamento{{"numero_pagamento", "42"}};
    // The payment number "42" ends up as 000042 near the end of the line, just before the header's
    // own record number 000001.
    const QString h = safra::Header(parametro(), pagamento, kHoje);
    // The fixed positions below mean nothing on a line of another length, so the test stops here
    // in that case.
    ASSERT_EQ(h.size(), 400);
    EXPECT_EQ(h.left(100), QStringLiteral("01REMESSA11PAGTOS FORNECED00001234S  0000123  EMPRESA TESTE LTDA") +
                               QString(12, ' ') + QStringLiteral("422BANCO SAFRA    150326"));
    EXPECT_EQ(h.mid(100, 287), QString(287, ' '));
    EXPECT_EQ(h.right(13), QStringLiteral("S000042000001"));

    // The pieces checked below follow one another without a gap from 1 to 400, so a field that
    // moves breaks at least one of them. The total 450.15 is written twice, as 45015 at 125 and at
    // 365; the last two arguments, 5 and 10, become 500 at 249 and 1000 at 346, and the first
    // gives the closing 000005.
    const QString t = safra::Trailer(5, 450.15, 5, 10);
    ASSERT_EQ(t.size(), 400);
    EXPECT_EQ(t.left(1), "9");
    EXPECT_EQ(t.mid(1, 123), QString(123, ' '));
    EXPECT_EQ(campo(t, 125, 15), "000000000045015");
    EXPECT_EQ(campo(t, 140, 109), QString(109, ' '));
    EXPECT_EQ(campo(t, 249, 15), "000000000000500");
    EXPECT_EQ(campo(t, 264, 82), QString(82, ' '));
    EXPECT_EQ(campo(t, 346, 15), "000000000001000");
    EXPECT_EQ(campo(t, 361, 4), "    ");
    EXPECT_EQ(campo(t, 365, 15), "000000000045015");
    EXPECT_EQ(campo(t, 380, 21), QString(15, ' ') + "000005");
}

// Boleto is what remains when a modality is in neither the credit list nor the cheque list, so an
// empty one ends there too.
TEST(Safra400, ModalityListsAreMatchedAsText) {
    EXPECT_EQ(safra::FormaDetalhe("TED"), safra::Forma::Credito);
    EXPECT_EQ(safra::FormaDetalhe("DOC"), safra::Forma::Credito);
    EXPECT_EQ(safra::FormaDetalhe("CHQ"), safra::Forma::Cheque);
    EXPECT_EQ(safra::FormaDetalhe("COB"), safra::Forma::Boleto);
    EXPECT_EQ(safra::FormaDetalhe(""), safra::Forma::Boleto);
    // A plain text search finds an empty string in any text. The empty modality has to count as
    // not contained, or it would be taken for a credit.
    EXPECT_FALSE(safra::ModalidadeContida("", "CC, DOC, TED"));
    // Companies and persons follow the same pattern, the first twelve digits and then the last
    // two: 529982247000 and 25 for the person below.
    EXPECT_EQ(safra::Inscricao("112223330001081"), "11222333000181");
    EXPECT_EQ(safra::Inscricao("529982247000025"), "52998224700025");
}

} // namespace
} // namespace kf::remittance

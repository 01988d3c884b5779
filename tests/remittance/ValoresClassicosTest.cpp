/*
 * Checks how the additions and reductions of a title are worked out from its fields, how they
 * enter the payment value, and how amounts are written as cent texts. A case row from titulo goes
 * through CalculaValores together with a payment date, today and a layout variant, and the
 * returned Valores is compared with fixed numbers. Today is passed in as a constant, so the
 * expected day counts stay fixed. The first test holds the layout variants to one and the same
 * result; the second covers the last step, where they part.
 */
#include "remittance/tables/ValoresClassicos.h"

#include "platform/rtl/DateTime.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace kf::remittance {
namespace {

using classico::ZeraValores;

// 10, 15 and 17 March 2026 as day numbers.
constexpr rtl::TDateTime kDia10 = 46091;
// Kept apart from the payment date on purpose of the day counts: an original due date of kHoje + 4
// is 4 days from today but only 2 from kPagamento, so a wrong starting day shows in the result.
constexpr rtl::TDateTime kHoje = 46096;
constexpr rtl::TDateTime kPagamento = 46098;

using Campos = std::initializer_list<std::pair<QString, QVariant>>;

// The case's fields are set after the defaults, so a field named in both takes the case's value.
// With the default gross of 100, 10 percent and a fixed 10 are the same amount; a case that must
// tell them apart sets its own gross, as 200 does to get 20.
MapItemRow titulo(Campos campos) {
    MapItemRow item{{"tipo", "D"}, {"modalidade_pagamento", "01"}, {"VALOR_BRUTO", 100.0}};
    for (const auto &[k, v] : campos) item.set(k, v);
    return item;
}

TEST(ValoresClassicos, AdditionsAndReductionsOfATitle) {
    struct Case {
        const char *name;
        Campos campos;
        // Decides whether DESCONTO counts: its date must be the payment date or later. For 46098,
        // discount dates 46098 and 46099 count, while 46097 or no date gives 0.
        rtl::TDateTime pagamento;
        // Expenses always count, the fine and interest only with days of delay. When expenses and
        // a fine meet, the interest drops out: 10 + 5 = 15, not 18. Without a fine it stays, 10 +
        // 3 = 13, and without expenses both stay, 5 + 3 = 8.
        double acrescimos;
        // The daily discount is the rate times the days from today to the original due date: 1.5 *
        // 4 = 6, and 1.5 * -3 = -4.5 for 46093, with no floor at zero. It is added to a fixed
        // discount, 2 + 6 = 8, but a rebate with a valid discount shuts it out: 5 + 2 = 7.
        double descontos;
    } cases[] = {
        {"expenses with a fine: the fine takes the interest's place",
         {{"DESPESAS", 10.0}, {"MULTA", 5.0}, {"VALOR_MORA", 3.0}, {"DIAS_ATRASO", 4.0}, {"MORA_DIARIA", 0.75}},
         kPagamento,
         15,
         0},
        {"no expenses: fine and interest",
         {{"MULTA", 5.0}, {"VALOR_MORA", 3.0}, {"DIAS_ATRASO", 4.0}, {"MORA_DIARIA", 0.75}},
         kPagamento,
         8,
         0},
        {"expenses and daily interest without a fine",
         {{"DESPESAS", 10.0}, {"VALOR_MORA", 3.0}, {"DIAS_ATRASO", 4.0}, {"MORA_DIARIA", 0.75}},
         kPagamento,
         13,
         0},
        {"not late: expenses only", {{"DESPESAS", 10.0}, {"MULTA", 5.0}, {"VALOR_MORA", 3.0}}, kPagamento, 10, 0},
        {"percentage discount on the payment date",
         {{"VALOR_BRUTO", 200.0}, {"DESCONTO", 10.0}, {"TIPO_DESCONTO", "P"}, {"DATA_DESCONTO1", kPagamento}},
         kPagamento,
         0,
         20},
        {"discount date the day before: nothing",
         {{"DESCONTO", 10.0}, {"TIPO_DESCONTO", "P"}, {"DATA_DESCONTO1", kPagamento - 1}},
         kPagamento,
         0,
         0},
        {"a null discount date counts as before", {{"DESCONTO", 10.0}, {"TIPO_DESCONTO", "V"}}, kPagamento, 0, 0},
        {"daily discount counted from today",
         {{"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", kHoje + 4}},
         kPagamento,
         0,
         6},
        {"without a rebate the fixed and the daily discount both apply",
         {{"DESCONTO", 2.0},
          {"DATA_DESCONTO1", kPagamento},
          {"DESCONTO_DIARIO", 1.5},
          {"DATA_VENCIMENTO_ORIGINAL", kHoje + 4}},
         kPagamento,
         0,
         8},
        {"a rebate with a valid discount adds the discount",
         {{"ABATIMENTO", 5.0}, {"DESCONTO", 2.0}, {"DATA_DESCONTO1", kPagamento}},
         kPagamento,
         0,
         7},
        {"a rebate with no discount takes the daily discount",
         {{"ABATIMENTO", 5.0}, {"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", kHoje + 4}},
         kPagamento,
         0,
         11},
        {"a rebate with a valid discount excludes the daily one",
         {{"ABATIMENTO", 5.0},
          {"DESCONTO", 2.0},
          {"DATA_DESCONTO1", kPagamento},
          {"DESCONTO_DIARIO", 1.5},
          {"DATA_VENCIMENTO_ORIGINAL", kHoje + 4}},
         kPagamento,
         0,
         7},
        {"an original due date before today gives a negative daily discount",
         {{"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", kDia10 + 2}},
         kDia10,
         0,
         -4.5},
        {"a transfer has no amounts", {{"tipo", "T"}, {"DESPESAS", 10.0}, {"ABATIMENTO", 5.0}}, kPagamento, 0, 0},
        // The values the Unibanco layout reads: A + B as additions, C + D as reductions.
        {"expenses 10, late, fine 2, interest 1.5: A 10 and B 2",
         {{"DESPESAS", 10.0}, {"DIAS_ATRASO", 3.0}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}},
         kPagamento,
         12,
         0},
        {"no expenses, late, fine 2, interest 1.5: A 2 and B 1.5",
         {{"DIAS_ATRASO", 3.0}, {"MULTA", 2.0}, {"VALOR_MORA", 1.5}},
         kPagamento,
         3.5,
         0},
        {"no rebate, a valid discount date, 10 percent of 500: C 50",
         {{"VALOR_BRUTO", 500.0}, {"DESCONTO", 10.0}, {"TIPO_DESCONTO", "P"}, {"DATA_DESCONTO1", kPagamento + 1}},
         kPagamento,
         0,
         50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // These rows have modality 01 or a transfer and no valor_documento, so the step that
        // differs by layout must leave them alone and the three variants must agree.
        for (ZeraValores zera : {ZeraValores::Pagfor, ZeraValores::Safra, ZeraValores::Nenhum}) {
            SCOPED_TRACE(int(zera));
            const classico::Valores v = classico::CalculaValores(titulo(c.campos), c.pagamento, kHoje, zera);
            EXPECT_DOUBLE_EQ(v.Acrescimos, c.acrescimos);
            EXPECT_DOUBLE_EQ(v.Descontos, c.descontos);
        }
    }
}

// The last step by layout: a boleto without a document value loses both amounts where its layout
// says so.
TEST(ValoresClassicos, BoletoWithoutDocumentValueByLayout) {
    struct Case {
        const char *name;
        const char *modalidade;
        double valorDocumento;
        // One expectation per layout variant, since the same row can lose its amounts in one and
        // keep them in another: 31 without a value is cleared for Pagfor only, COB and CAB for
        // Safra only.
        bool pagfor, safra, nenhum; // true: amounts kept
    } cases[] = {
        {"PAGFOR boleto without value", "31", 0, false, true, true},
        {"PAGFOR boleto with value", "31", 150, true, true, true},
        {"Safra COB without value", "COB", 0, true, false, true},
        {"Safra CAB without value", "CAB", 0, true, false, true},
        {"Safra COB with value", "COB", 150, true, true, true},
        {"a credit without value keeps its amounts", "TED", 0, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Expenses of 10 and a rebate of 5 make both amounts nonzero before the last step, so a
        // cleared amount can be told from one that was never there.
        const MapItemRow item = titulo({{"modalidade_pagamento", c.modalidade},
                                        {"valor_documento", c.valorDocumento},
                                        {"DESPESAS", 10.0},
                                        {"ABATIMENTO", 5.0}});
        const std::pair<ZeraValores, bool> layouts[] = {
            {ZeraValores::Pagfor, c.pagfor}, {ZeraValores::Safra, c.safra}, {ZeraValores::Nenhum, c.nenhum}};
        for (const auto &[zera, mantidos] : layouts) {
            SCOPED_TRACE(int(zera));
            const classico::Valores v = classico::CalculaValores(item, kPagamento, kHoje, zera);
            // Both amounts go together: either 10 and 5 are kept or both are 0. These are whole
            // numbers that a double holds exactly, so plain equality is enough.
            EXPECT_EQ(v.Acrescimos, mantidos ? 10 : 0);
            EXPECT_EQ(v.Descontos, mantidos ? 5 : 0);
        }
    }
}

TEST(ValoresClassicos, PaymentValueAndAmountForms) {
    // The additions are taken off and the reductions added: 1000 - 10 + 50.
    EXPECT_DOUBLE_EQ(classico::ValorPagamento(1000, {10, 50}), 1040);
    EXPECT_DOUBLE_EQ(classico::ValorPagamento(1000, {0, 50}), 1050);
    struct Case {
        double valor;
        // Centavos gives at least three digits, so 0.5 becomes 050 and 0 becomes 000. The other
        // two forms hold the same cents, filled with zeros on the left to 13 and 15 digits.
        const char *centavos, *valor13, *valor15;
    } cases[] = {
        {1050, "105000", "0000000105000", "000000000105000"},
        {1234.56, "123456", "0000000123456", "000000000123456"},
        {0, "000", "0000000000000", "000000000000000"},
        {0.5, "050", "0000000000050", "000000000000050"},
        // Never cut: the sign makes the text one longer.
        {-4.5, "-450", "-0000000000450", "-000000000000450"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(classico::Centavos(c.valor), QLatin1String(c.centavos));
        EXPECT_EQ(classico::Valor13(c.valor), QLatin1String(c.valor13));
        EXPECT_EQ(classico::Valor15(c.valor), QLatin1String(c.valor15));
    }
}

} // namespace
} // namespace kf::remittance

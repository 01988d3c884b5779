/*
 * Checks the 500-column lines of the Pagfor layout that pagfor::Header, Detalhe and Trailer
 * return. The detail tests start from one plain title, change a few of its values and read the
 * result by column, so a case lists just what differs from that title. The amounts, the fields by
 * kind of payment, the values that alter the line's length and a conversion error are tested
 * apart. Today's date is passed in and not read from the clock, which keeps the day counts fixed.
 */
#include "remittance/tables/LayoutPagfor500.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace kf::remittance {
namespace {

// 15 and 17 March 2026 as day numbers (literals: no date routine runs during static initialisation).
constexpr rtl::TDateTime kHoje = 46096;
constexpr rtl::TDateTime kPagamento = 46098;

// Layout columns count from 1 and QString::mid from 0, hence the subtraction. A line that ends too
// early gives a shorter text, so the comparison fails instead of seeing blanks.
QString campo(const QString &linha, int inicio, int tamanho) { return linha.mid(inicio - 1, tamanho); }

MapItemRow parametro() {
    return MapItemRow{{"identificacao_empresa", "1234"},
                      {"cnpj_empresa", "11.222.333/0001-81"},
                      {"razao_social_empresa", "Empresa Teste Ltda"},
                      {"conta_complementar", "55"}};
}

// The payment day is held twice, as the text written to the file and as the day number that
// discount dates are compared with. Both mean 17 March 2026 and have to be changed together.
MapItemRow pagamento() {
    return MapItemRow{
        {"numero_pagamento", "42"}, {"Data_Pagamento_Arquivo", "20260317"}, {"data_pagamento", kPagamento}};
}

// A clean title paid by credit to a Bradesco account.
MapItemRow titulo() {
    // No fine, interest, discount or rebate is set, so the gross of 100.00 is the starting point
    // of the amount cases. Bank 237 with modality 01 selects the credit in account; a case that
    // changes either one gets other contents in the bank and complementary columns.
    return MapItemRow{{"tipo", "D"},
                      {"tipo_pessoa", "J"},
                      {"cgc_fornecedor", "12.345.678/0001-95"},
                      {"razao_social_fornecedor", "Fornecedor Ação"},
                      {"endereco_fornecedor", "Rua das Flores, 10"},
                      {"cep_fornecedor", "01310-100"},
                      {"modalidade_pagamento", "01"},
                      {"codigo_banco_fornecedor", "237"},
                      {"codigo_agencia_fornecedor", "1234"},
                      {"digito_agencia_fornecedor", "5"},
                      {"conta_corrente", "98765"},
                      {"digito_conta_corrente", "0"},
                      {"sequencial_item_pagamento", 77.0},
                      {"data_vencimento", "20260320"},
                      {"data_emissao", "20260301"},
                      {"VALOR_BRUTO", 100.0},
                      {"tipo_documento", "01"},
                      {"numero_titulo", "12-34/5"},
                      {"tipo_conta", "1"}};
}

// The document amount is the gross less the additions plus the reductions. Expenses of 10 and a
// fine of 5 give 100 - 15 = 85.00, and a discount of 7.50 gives 107.50. With both kinds, 100 - 10
// + 5 = 95.00 is written, but the additions column shows zeros. A reduction also needs a date: the
// discount's own if the row has one, otherwise the due date.
TEST(Pagfor500Amounts, AdditionsReductionsAndDocumentAmount) {
    // A discount counts up to and including its date, compared with the payment date, while the
    // daily discount runs from today: 4 days at 1.50 make 6.00, where counting from the payment
    // date would give 2 days and 3.00. A percentage is taken from the gross, so 10 on 200.00 is
    // 20.00. Zero days late drops the fine and the interest but keeps the expenses.
    struct Case {
        const char *name;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        const char *documento;    // 195-204
        const char *desconto;     // 220-234
        const char *acrescimo;    // 235-249
        const char *dataDesconto; // 182-189
    } cases[] = {
        {"expenses with a fine beside them: the fine takes the interest's place",
         {{"DESPESAS", 10.0}, {"MULTA", 5.0}, {"VALOR_MORA", 3.0}, {"DIAS_ATRASO", 4.0}, {"MORA_DIARIA", 0.75}},
         "0000008500",
         "000000000000000",
         "000000000001500",
         "00000000"},
        {"no expenses: fine and interest",
         {{"DESPESAS", 0.0}, {"MULTA", 5.0}, {"VALOR_MORA", 3.0}, {"DIAS_ATRASO", 4.0}, {"MORA_DIARIA", 0.75}},
         "0000009200",
         "000000000000000",
         "000000000000800",
         "00000000"},
        {"not late: expenses only",
         {{"DESPESAS", 10.0}, {"MULTA", 5.0}, {"VALOR_MORA", 3.0}, {"DIAS_ATRASO", 0.0}},
         "0000009000",
         "000000000000000",
         "000000000001000",
         "00000000"},
        {"percentage discount on the payment date",
         {{"VALOR_BRUTO", 200.0},
          {"DESCONTO", 10.0},
          {"TIPO_DESCONTO", "P"},
          {"DATA_DESCONTO1", kPagamento},
          {"data_desconto", "20260317"}},
         "0000022000",
         "000000000002000",
         "000000000000000",
         "20260317"},
        {"discount date passed and no daily discount: no reduction",
         {{"VALOR_BRUTO", 200.0}, {"DESCONTO", 10.0}, {"TIPO_DESCONTO", "P"}, {"DATA_DESCONTO1", kPagamento - 1}},
         "0000020000",
         "000000000000000",
         "000000000000000",
         "00000000"},
        {"a null discount date counts as before the payment date",
         {{"DESCONTO", 10.0}, {"TIPO_DESCONTO", "V"}},
         "0000010000",
         "000000000000000",
         "000000000000000",
         "00000000"},
        {"reduction without a discount date takes the due date",
         {{"DESCONTO", 7.5}, {"TIPO_DESCONTO", "V"}, {"DATA_DESCONTO1", kPagamento + 3}},
         "0000010750",
         "000000000000750",
         "000000000000000",
         "20260320"},
        {"daily discount counts the days from today, not from the payment date",
         {{"DESCONTO_DIARIO", 1.5}, {"DATA_VENCIMENTO_ORIGINAL", kHoje + 4}},
         "0000010600",
         "000000000000600",
         "000000000000000",
         "20260320"},
        {"rebate and an addition: only the reduction is reported, the document amount has both",
         {{"DESPESAS", 10.0}, {"ABATIMENTO", 5.0}},
         "0000009500",
         "000000000000500",
         "000000000000000",
         "20260320"},
        {"rebate with a discount still valid adds the discount",
         {{"ABATIMENTO", 5.0}, {"DESCONTO", 2.0}, {"DATA_DESCONTO1", kPagamento}, {"data_desconto", "20260317"}},
         "0000010700",
         "000000000000700",
         "000000000000000",
         "20260317"},
        {"boleto of modality 31 without a document amount reports no amounts",
         {{"modalidade_pagamento", "31"},
          {"valor_documento", 0.0},
          {"DESPESAS", 10.0},
          {"ABATIMENTO", 5.0},
          {"carteira", "9"},
          {"nosso_numero", "123"},
          {"fator_vencimento", "1234"},
          {"campo_livre", "X"},
          {"DIGITO_CODIGO_BARRA", "1"},
          {"CODIGO_INDICE", "2"}},
         "0000000000",
         "000000000000000",
         "000000000000000",
         "00000000"},
        {"transfer: no amounts and no document amount",
         {{"tipo", "T"}, {"DESPESAS", 10.0}, {"ABATIMENTO", 5.0}},
         "0000000000",
         "000000000000000",
         "000000000000000",
         "00000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh title, so values set for one do not reach the next; set
        // also replaces defaults such as the gross.
        MapItemRow item = titulo();
        for (const auto &[k, v] : c.campos) item.set(k, v);
        const QString linha = pagfor::Detalhe(item, parametro(), pagamento(), 2, kHoje);
        // The length comes first because one field too long or too short moves all the columns
        // behind it, and the checks below would then report the wrong field.
        ASSERT_EQ(linha.size(), 500);
        EXPECT_EQ(campo(linha, 195, 10), QLatin1String(c.documento));
        EXPECT_EQ(campo(linha, 220, 15), QLatin1String(c.desconto));
        EXPECT_EQ(campo(linha, 235, 15), QLatin1String(c.acrescimo));
        EXPECT_EQ(campo(linha, 182, 8), QLatin1String(c.dataDesconto));
        // the gross in cents: 100.00 by default, 200.00 where a case sets it
        EXPECT_EQ(campo(linha, 205, 15),
                  QLatin1String(item.number("VALOR_BRUTO") == 200.0 ? "000000000020000" : "000000000010000"));
    }
}

// The line starts with 1, then 2 for a company or 1 for a person, then 15 digits of the document,
// so a 14-digit CNPJ gets a leading zero. Modality decides what follows: credit in account writes
// agency and account, while a boleto of modality 30 has zeros there and the tracking code in place
// of the key D77. Modality 31 adds wallet 009 and our number 000000000123 from column 136.
TEST(Pagfor500Detail, FieldsByPayeeAndModality) {
    // Holds a first column and the text expected from there on. The text sets how much is
    // compared, so it may span several fields; the split literals mark where some of them meet.
    struct Expect {
        int inicio;
        const char *texto;
    };
    // For modality 31 the amount in 195 to 204 comes from valor_documento: 150.00 gives
    // 0000015000, although the gross is still 100.00. The title number appears twice in the first
    // case, as its digits alone, zero-filled to 10, and from column 416 with its marks, as
    // 12-34/5.
    struct Case {
        const char *name;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        std::initializer_list<Expect> esperado;
    } cases[] = {
        {"company payee, credit in a Bradesco account",
         {},
         {{1, "12012345678000195"},
          {18, "FORNECEDOR AcaO               RUA DAS FLORES, 10"},
          {48, "RUA DAS FLORES, 10"},
          {88, "013101002370123450000000098765"
               "0 D77             "},
          {250, "010000012345  01"},
          {264, "0120260317"},
          {277, "01"},
          {289, "000    "},
          {414, "0012-34/5"},
          {473, "00000 1000005"},
          {495, "000002"}}},
        {"person payee: the delivered 15 characters of the CPF",
         {{"tipo_pessoa", "F"}, {"cpf_fornecedor", "123456789000012"}},
         {{2, "1123456789000012"}}},
        {"boleto of modality 30 of another bank",
         {{"modalidade_pagamento", "30"},
          {"codigo_banco_fornecedor", "341"},
          {"codigo_rastreamento", " RAST123 "},
          {"campo_livre", "1234567890123456789012345"},
          {"DIGITO_CODIGO_BARRA", "7"},
          {"MOEDA", "9"},
          {"RECONHECIMENTO_DIVIDA", "N"},
          {"CODIGO_MOTIVO_ALEGACAO", "12"}},
         {{96, "34100000 0000000000000  RAST123         "},
          {250, "040000000000"},
          {289, "5"},
          {374, "1234567890123456789012345"
                "7"
                "9"
                "N "
                "12  "
                "       "
                "00"}}},
        {"boleto of modality 30 of Bradesco: no bar-code pieces",
         {{"modalidade_pagamento", "30"}, {"codigo_rastreamento", "R"}, {"campo_livre", "1234"}},
         {{374, "                                        00"}}},
        {"boleto of modality 31 of Bradesco: wallet, our number, due factor, bar-code pieces",
         {{"modalidade_pagamento", "31"},
          {"carteira", "9"},
          {"nosso_numero", "123"},
          {"fator_vencimento", "812"},
          {"valor_documento", 150.0},
          {"campo_livre", "abc"},
          {"DIGITO_CODIGO_BARRA", "1"},
          {"CODIGO_INDICE", "2"}},
         {{96, "237012345"
               "0000000098765"
               "0 "},
          {136, "009000000000123"},
          {190, "008120000015000"},
          {374, "ABC                      12             00"},
          {479, "0"}}},
        {"DOC of modality 03",
         {{"modalidade_pagamento", "03"},
          {"codigo_banco_fornecedor", "1"},
          {"campo_livre", "ccc"},
          {"finalidade_doc", "1"},
          {"tipo_conta_titulo_pagar", "CC"}},
         {{96, "001"}, {374, "C00000001CC                             00"}}},
        {"payment order of modality 02",
         {{"modalidade_pagamento", "02"}, {"Instrucao", "pagar no caixa"}},
         {{96, "2370123450000000000000  "}, {374, "PAGAR NO CAIXA                          00"}}},
        {"origin L is tagged", {{"origem", "L"}}, {{473, "00298"}}},
        {"balance enquiry time", {{"hora_consulta_saldo", "0930"}}, {{292, "0930"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MapItemRow item = titulo();
        for (const auto &[k, v] : c.campos) item.set(k, v);
        const QString linha = pagfor::Detalhe(item, parametro(), pagamento(), 2, kHoje);
        EXPECT_EQ(linha.size(), 500);
        for (const Expect &e : c.esperado) {
            // Nested in the case's trace, so a failure shows both the case and the column.
            SCOPED_TRACE(e.inicio);
            const QString texto = QString::fromUtf8(e.texto);
            EXPECT_EQ(campo(linha, e.inicio, int(texto.size())), texto);
        }
    }
}

// The line is neither padded nor cut to 500 at the end, so its length shows what each value did.
// An unknown modality writes neither the 3 columns of the bank nor the 40 of the complementary
// text, hence 457. A six-digit agency overruns its 5 columns by one, and the 40-character title
// number adds five.
TEST(Pagfor500Detail, OutOfLayoutValuesChangeTheLineLength) {
    struct Case {
        const char *name;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        int tamanho;
    } cases[] = {
        {"a modality without bank or complementary text is 43 characters short", {{"modalidade_pagamento", "99"}}, 457},
        {"an agency of six digits lengthens the line", {{"codigo_agencia_fornecedor", "123456"}}, 501},
        {"a title number of 40 characters lengthens the line", {{"numero_titulo", QString(40, 'A')}}, 505},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MapItemRow item = titulo();
        for (const auto &[k, v] : c.campos) item.set(k, v);
        EXPECT_EQ(pagfor::Detalhe(item, parametro(), pagamento(), 2, kHoje).size(), c.tamanho);
    }
}

// Text that is no number must stop the line. Read as zero it would mean a title paid on time, and
// the fine and interest would vanish without notice.
TEST(Pagfor500Detail, NonNumericDaysLateRaises) {
    MapItemRow item = titulo();
    item.set("DIAS_ATRASO", "x");
    EXPECT_THROW(pagfor::Detalhe(item, parametro(), pagamento(), 2, kHoje), rtl::EConvertError);
}

TEST(Pagfor500HeaderTrailer, Fields) {
    // The time is given as an argument, with one-digit hour, minute and second, to show that each
    // is filled to two digits: 9:05:07 becomes 090507. The company number 1234 is filled to 8
    // columns and the payment number 42 to 5.
    const QString h = pagfor::Header(parametro(), pagamento(), rtl::EncodeDateTime(2026, 3, 15, 9, 5, 7, 0));
    ASSERT_EQ(h.size(), 500);
    EXPECT_EQ(h.left(106), QStringLiteral("0000012342011222333000181EMPRESA TESTE LTDA") + QString(22, ' ') +
                               QStringLiteral("201000420000020260315090507") + QString(13, ' ') + QStringLiteral("0"));
    // The three checks cover 106, 388 and 6 columns, which make up the 500, so no column of the
    // header goes unchecked.
    EXPECT_EQ(h.mid(106, 388), QString(388, ' '));
    EXPECT_EQ(h.right(6), QStringLiteral("000001"));

    // The first argument is written twice, in columns 2 to 7 and in the last six. The total is in
    // cents over 17 columns, so 1234.5 ends in 123450.
    const QString t = pagfor::Trailer(5, 1234.5, 3);
    ASSERT_EQ(t.size(), 500);
    EXPECT_EQ(t.left(24), QStringLiteral("900000500000000000123450"));
    EXPECT_EQ(t.mid(24, 470), QString(470, ' '));
    EXPECT_EQ(t.right(6), QStringLiteral("000005"));
}

} // namespace
} // namespace kf::remittance

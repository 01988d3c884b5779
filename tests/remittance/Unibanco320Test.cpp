/*
 * Checks the 320-character lines of the Unibanco layout: header, trailer, and a detail whose
 * fields change with the payment modality. Each detail case overlays columns on the row of item(),
 * and detalhe() builds the line with a fixed control function, so the placing of the control field
 * is tested apart from its value. The data that feeds that field and the shaping of its result to
 * 18 digits have a test of their own.
 */
#include "remittance/tables/LayoutUnibanco320.h"

#include "platform/rtl/DateTime.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kf::remittance {
namespace {

constexpr rtl::TDateTime kHoje = 46096;      // 15 March 2026
constexpr rtl::TDateTime kPagamento = 46098; // 17 March 2026

// Turns the layout's positions, counted from 1, into the 0-based index of mid(). Beyond the end of
// the line it yields less text, which then fails the comparison.
QString campo(const QString &linha, int inicio, int tamanho) { return linha.mid(inicio - 1, tamanho); }

// Agency, account and digit are written one after the other, as 0123, 456789 and 5: 01234567895 in
// the header. A detail of modality 01 has the first two from position 2 and the digit at 12.
MapItemRow parametro() {
    return MapItemRow{{"codigo_agencia", "0123"},
                      {"numero_conta", "456789"},
                      {"digito_conta", "5"},
                      {"razao_social_empresa", "Empresa Teste Ltda"}};
}

// An item of modality 01, the starting point of the cases. Some values need work before they fit:
// the CNPJ loses its punctuation, the postal code is split around its hyphen, and the accents are
// removed. The payee's digit is a letter, so a field that accepted only numbers would show.
MapItemRow item() {
    return MapItemRow{{"tipo", "D"},
                      {"modalidade_pagamento", "01"},
                      {"sequencial_item_pagamento", 77.0},
                      {"codigo_compensacao", "3"},
                      {"finalidade_doc", "1"},
                      {"razao_social_favorecido", "Fornecedor Ação"},
                      {"tipo_pessoa_favorecido", "J"},
                      {"cnpj_favorecido", "12.345.678/0001-95"},
                      {"endereco_fornecedor", "Rua das Flores, 10"},
                      {"cidade_fornecedor", "Santos"},
                      {"uf_fornecedor", "SP"},
                      {"cep_fornecedor", "11010-123"},
                      {"codigo_banco_fornecedor", "409"},
                      {"nome_banco_fornecedor", "UNIBANCO"},
                      {"codigo_agencia_fornecedor", "1234"},
                      {"digito_agencia_fornecedor", "5"},
                      {"conta_corrente", "12345"},
                      {"digito_conta_corrente", "X"},
                      {"numero_titulo", "NF-ção"},
                      {"VALOR_BRUTO", 100.0}};
}

QString detalhe(const MapItemRow &linhaItem) {
    // Stands in for the control calculation and ignores its three arguments. The 18
    // different-looking digits make a shifted or cut field easy to see at positions 263 to 280;
    // modality 30 must leave those positions blank.
    const unibanco::Controle controle = [](const QString &, const QString &, const QString &) {
        return QStringLiteral("123456789012345678");
    };
    // The two dates are the payment day and today, in that order, while the line of modality 01
    // shows them the other way round: 150326170326 at 83. The 2 is the record number that closes
    // the line.
    return unibanco::Detalhe({linhaItem, parametro(), kPagamento, kHoje, 2, {}}, controle);
}

struct Expect {
    int inicio;
    const char *texto;
};

// Modality 05 writes the revenue over 13 digits and then the percentage over five: 450.00 of
// 10000.00 is 4.50 percent, so 0000001000000 is followed by 00450. Modality 31 joins bank 341, a
// 9, the check digit 7, the factor 1000, the amount over ten digits and the free field in
// capitals. A two-character account digit is split: with "12", account 12345 becomes 0000123451
// and the 2 goes to 314.
TEST(Unibanco320Detail, FieldsByModality) {
    struct Case {
        const char *name;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        int tamanho;
        std::initializer_list<Expect> esperado;
    } cases[] = {
        {"01: the payer, the payee's account and digit, the name, the address, the control field",
         {},
         320,
         {{1, "20123456789"},
          {12, "5"},
          {13, "                 123"},
          {33, "040912340000012345"},
          {51, "4031"},
          {55, "0000000010000"},
          {68, "000000000000077"},
          {83, "150326170326"},
          // Upper-cased before its accents go: a lower-case accented letter stays lower case.
          {95, "FORNECEDOR AcaO               "},
          {125, "RUA DAS FLORES, 10            SANTOS         SP11010"},
          {197, "AGENCIA UNIBANCO    000"},
          {220, "NF-caO         14"},
          {248, "00000000000010 "},
          {263, "123456789012345678"
                "02"
                "12345678000195"},
          {307, "11010 5X000002"}}},
        {"01 with a two-character account digit splits it",
         {{"digito_conta_corrente", "12"}},
         320,
         {{41, "0000123451"}, {314, "2"}}},
        {"01 whose payee bank is named ITAU",
         {{"nome_banco_fornecedor", "ITAU"}},
         320,
         {{197, "AGENCIA ITAU        "}}},
        {"a person payee", {{"tipo_pessoa_favorecido", "F"}}, 320, {{281, "01"}}},
        {"02 with finality 3",
         {{"modalidade_pagamento", "02"}, {"finalidade_doc", "3"}},
         320,
         {{13, "                    04091234"}, {41, "0000012345"}, {307, "00617  X"}}},
        {"02 with finality 7", {{"modalidade_pagamento", "02"}, {"finalidade_doc", "7"}}, 320, {{307, "       X"}}},
        {"03 to bank 409",
         {{"modalidade_pagamento", "03"}, {"numero_titulo_banco", "OC-12.345"}, {"data_vencimento_original", kHoje}},
         320,
         {{54, "0"}, {220, "00000000001234514"}, {237, "77445150326"}, {281, "00000000000000000077"}}},
        {"03 to another bank",
         {{"modalidade_pagamento", "03"}, {"codigo_banco_fornecedor", "341"}},
         320,
         {{237, "77500"}}},
        {"04: ten zeros for the account",
         {{"modalidade_pagamento", "04"}},
         320,
         {{30, "1230409123400000000004"},
          {177, "                                           NF-caO"},
          {297, "                  000002"}}},
        {"05: the revenue and V's percentage of it",
         {{"modalidade_pagamento", "05"},
          {"VALOR_BRUTO", 450.0},
          {"valor_receita_bruta_acumulada", 10000.0},
          {"id_contribuinte", "11.222.333/0001-81"},
          {"nome_contribuinte", "Receita Federal"},
          {"codigo_receita_tributo", "6106"},
          {"exercicio", "2026"},
          {"MULTA", 1.5},
          {"VALOR_MORA", 0.25}},
         320,
         {{33, "000000100000000450"},
          {55, "0000000045000"
               "2"
               "11222333000181"},
          {95, "RECEITA FEDERAL"},
          {125, "610600002026"
                "0000000045000"
                "0000000000150"
                "0000000000025"},
          {235, "141          00000000077"}}},
        {"06 with contributor type 1",
         {{"modalidade_pagamento", "06"},
          {"tipo_contribuinte", "1"},
          {"numero_referencia_tributo", "123"},
          {"data_vencimento_sem_formato", kHoje}},
         320,
         {{33, "00000000000000123 "}, {68, "2"}, {235, "141  20260315"}}},
        {"06 with contributor type 2", {{"modalidade_pagamento", "06"}, {"tipo_contribuinte", "2"}}, 320, {{68, "1"}}},
        {"06 with another contributor type",
         {{"modalidade_pagamento", "06"}, {"tipo_contribuinte", "3"}},
         320,
         {{68, "0"}}},
        {"07: the gross amount, reductions and additions",
         {{"modalidade_pagamento", "07"}, {"tipo_documento", "2"}, {"exercicio", "2026"}},
         320,
         {{68, "2"},
          {129, "002026"
                "0000000010000"
                "0000000000000"
                "0000000000000"},
          {235, "142"}}},
        {"30: the payer three times, no control field",
         {{"modalidade_pagamento", "30"}, {"nosso_numero", "12345678901234"}, {"valor_documento", 100.0}},
         320,
         {{1, "1012345678950123456789501234567895"
              "01       "},
          {44, "0000000000000000000000077"
               "1401"
               "12345678901"
               "170326"
               "0000000010000"},
          {168, "    "},
          {263, "                  "}}},
        {"31: the bar code of its parts",
         {{"modalidade_pagamento", "31"},
          {"codigo_banco_fornecedor", "341"},
          {"digito_codigo_barra", "7"},
          {"fator_vencimento", "1000"},
          {"valor_documento", 100.0},
          {"campo_livre", "abc"},
          {"nosso_numero", "NN123"},
          {"data_vencimento_sem_formato", kHoje}},
         320,
         {{33, "0341              "},
          {125, "34197100000000100"
                "00ABC"},
          {197, "NN123"},
          {220, "NF-CAO         14     150326"},
          {281, "01234000000000012345"}}},
        {"31 with a free field of 26 characters lengthens the line",
         {{"modalidade_pagamento", "31"}, {"campo_livre", "12345678901234567890123456"}},
         321,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Overlays go on a new copy of the row, so a case depends only on item() and its own
        // columns and the cases can be reordered.
        MapItemRow linhaItem = item();
        for (const auto &[k, v] : c.campos) linhaItem.set(k, v);
        const QString l = detalhe(linhaItem);
        EXPECT_EQ(l.size(), c.tamanho);
        // The record number is at 315 only when nothing before it has overflowed. The free field
        // of 26 characters pushes it one place right, so that case checks the length alone.
        if (c.tamanho == 320) {
            EXPECT_EQ(campo(l, 315, 6), "000002");
        }
        for (const Expect &e : c.esperado) {
            SCOPED_TRACE(e.inicio);
            // strlen counts bytes and campo() counts characters, so the expected texts have to
            // stay in plain ASCII, as they are now. An accented letter would ask for more
            // characters than the text has.
            EXPECT_EQ(campo(l, e.inicio, int(std::strlen(e.texto))), QString::fromUtf8(e.texto));
        }
    }
}

// The data is the payee's bank over four digits, the agency over four and the account over ten:
// 0409, 1234 and 0000012345. Modality 04 puts zeros in place of the account, 31 keeps only the
// bank, and 07 has zeros throughout, yet each still gives 18 digits.
TEST(Unibanco320, ControlFieldDatumAndResult) {
    struct Case {
        const char *modalidade;
        const char *dados;
    } cases[] = {
        {"01", "040912340000012345"}, {"02", "040912340000012345"},
        {"04", "040912340000000000"}, {"07", "000000000000000000"},
        {"31", "040900000000000000"}, {"05", ""}, // no other item's datum: the field is all zeros
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modalidade);
        MapItemRow linhaItem = item();
        // The rest of the row stays that of item(), so the differences between the results come
        // from the modality alone.
        linhaItem.set("modalidade_pagamento", c.modalidade);
        EXPECT_EQ(unibanco::DadosFavorecido(linhaItem), QLatin1String(c.dados));
    }
    // The result always has to fill the 18 positions of the field. A value that already has 18
    // digits passes unchanged, leading zeros included.
    EXPECT_EQ(unibanco::CampoControle("000000000000370368"), "000000000000370368");
    EXPECT_EQ(unibanco::CampoControle("1234567890123456789"), "123456789012345678") << "19 digits keep the first 18";
    // With 20 digits, the first and the last are dropped and the 18 between them remain.
    EXPECT_EQ(unibanco::CampoControle("12345678901234567890"), "234567890123456789");
    // An empty result becomes zeros and not spaces, so the field keeps its width and stays
    // numeric.
    EXPECT_EQ(unibanco::CampoControle(""), "000000000000000000");
}

TEST(Unibanco320HeaderTrailer, Fields) {
    const QString h = unibanco::Header(parametro(), kHoje);
    // Stops the test on a wrong length, because the three slices that follow (90, 224 and 6
    // characters) cover the line only when they add up to 320.
    ASSERT_EQ(h.size(), 320);
    EXPECT_EQ(h.left(90), QStringLiteral("01REMESSA08CONTAS A PAGAR01234567895EMPRESA TESTE LTDA            "
                                         "409UNIBANCO       150326"));
    EXPECT_EQ(h.mid(90, 224), QString(224, ' '));
    EXPECT_EQ(h.right(6), "000001");
    // The line reads as 9, the count 000003, the total over 13 digits (1234.56 is 0000000123456)
    // and 000005. After 288 spaces the 000005 comes again as the closing record number, which
    // makes 320 characters.
    const QString t = unibanco::Trailer("3", 1234.56, 5);
    EXPECT_EQ(t, QStringLiteral("90000030000000123456000005") + QString(288, ' ') + QStringLiteral("000005"));
}

} // namespace
} // namespace kf::remittance

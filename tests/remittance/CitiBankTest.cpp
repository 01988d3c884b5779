#include "remittance/tables/LayoutCitiBank.h"

#include "platform/rtl/DateTime.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kf::remittance {
namespace {

constexpr rtl::TDateTime kPagamento = 46098; // 17 March 2026

QString campo(const QString &linha, int inicio, int tamanho) { return linha.mid(inicio - 1, tamanho); }

MapItemRow parametro() { return MapItemRow{{"numero_conta", "12345678"}}; }

// A payee at Itaú.
MapItemRow item() {
    return MapItemRow{{"tipo", "D"},
                      {"sequencial_item_pagamento", 88.0},
                      {"codigo_compensacao", "7"},
                      {"cnpj_favorecido", "12.345.678/0001-95"},
                      {"Tipo_Documento", " 1 "},
                      {"razao_social_favorecido", "Fornecedor Ação"},
                      {"endereco_fornecedor", "Rua das Flores, 10"},
                      {"cidade_fornecedor", "São Paulo"},
                      {"uf_fornecedor", "sp"},
                      {"cep_fornecedor", "01310-100"},
                      {"codigo_banco_fornecedor", "341"},
                      {"codigo_agencia_fornecedor", "1234"},
                      {"conta_corrente", "98765"},
                      {"codigo_filial", ""},
                      {"linha_digitavel_boleto", ""}};
}

struct Expect {
    int inicio;
    const char *texto;
};

TEST(CitiBankPay, FieldsByPayeeBank) {
    const QString nome80 = QStringLiteral("FORNECEDOR AcaO") + QString(65, ' ');
    struct Case {
        const char *name;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        int tamanho;
        std::initializer_list<Expect> esperado;
    } cases[] = {
        {"a payee at another bank",
         {},
         600,
         {{1, "PAY076"},
          {7, "0012345678"},
          {17, "260317"},
          {23, "007"},
          {26, "000000000000088"},
          {41, "00000002"},
          {49, "12345678000195"},
          {63, "BRL"},
          {66, "          "},
          {76, "000000000105000"},
          {91, "000000"},
          {157, "000000"},
          {163, "0101"},
          {247, "RUA DAS FLORES, 10            "},
          {277, "SaO PAULO      "},
          {292, "SP01310100"},
          {302, "00000000000"},
          {313, "3411234    000000000098765"},
          {339, " 01"},
          {389, "000000000000000000000000000000000000000000000"},
          {434, "000000000000"},
          {446, "000"},
          {449, "00000000000000000000000000000000000000000000000000"}}},
        {"a payee at Citibank: the account in the bank's own block",
         {{"codigo_banco_fornecedor", "745"}, {"conta_corrente", "123456"}},
         600,
         {{313, "0000000    000000000000000"}, {434, "000012345601"}}},
        {"a bank code 0745 is another bank",
         {{"codigo_banco_fornecedor", "0745"}, {"conta_corrente", "123456"}},
         600,
         {{313, "0741234    000000000123456"}, {434, "000000000000"}}},
        {"a destination branch of one space", {{"codigo_filial", " "}}, 600, {{446, "00 "}}},
        {"a typeable line longer than 50 is cut to 50",
         {{"linha_digitavel_boleto", "34191790010104351004791020150008291070026000123456789"}},
         600,
         {{449, "34191790010104351004791020150008291070026000123456"}, {499, " "}}},
        {"a short typeable line is zero-filled",
         {{"linha_digitavel_boleto", "123"}},
         600,
         {{449, "00000000000000000000000000000000000000000000000123"}}},
        {"a document kind of three characters lengthens the line",
         {{"Tipo_Documento", " 123 "}},
         601,
         {{163, "12301"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MapItemRow linhaItem = item();
        for (const auto &[k, v] : c.campos) linhaItem.set(k, v);
        const QString l = citibank::Pay(linhaItem, parametro(), kPagamento, 2, 1050);
        EXPECT_EQ(l.size(), c.tamanho);
        if (c.tamanho == 600) {
            EXPECT_EQ(campo(l, 167, 80), nome80);
            EXPECT_EQ(campo(l, 97, 60), QString(60, ' '));
            EXPECT_EQ(campo(l, 342, 47), QString(47, ' '));
            EXPECT_EQ(campo(l, 499, 102), QString(102, ' '));
        }
        for (const Expect &e : c.esperado) {
            SCOPED_TRACE(e.inicio);
            EXPECT_EQ(campo(l, e.inicio, int(std::strlen(e.texto))), QString::fromUtf8(e.texto));
        }
    }
}

TEST(CitiBankTrl, CountTotalAndCountAgain) {
    const QString t = citibank::Trl(QStringLiteral("3"), 1234.5);
    EXPECT_EQ(t, QStringLiteral("TRL000000000000003000000000123450000000000000000000000000000003") + QString(37, ' '));
}

} // namespace
} // namespace kf::remittance

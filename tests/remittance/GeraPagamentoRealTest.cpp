// The Real CNAB 240 remittance on a small host database: the golden file read at the layout's
// positions, the classic amounts netted into the payment value, the gross sum the check compares,
// routing, versions, the vehicle-tax block, the batch query and the pre-check.

#include "Cnab240Fixture.h"
#include "CamposEsperados.h"

#include "remittance/tables/LayoutBrasil.h"
#include "remittance/tables/LayoutReal.h"

#include "platform/db/StatementLog.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>

namespace kf::remittance::testing {
namespace {

// Checks the 240-character remittance written for bank 356: its columns, how additions and
// discounts change the amount paid, and which input stops a run. Items go in through credito,
// boleto, itemDe or the two helpers of GeraReal; gera writes the file, and linhas or enviaDourado
// hands back lines for faixa to cut. Two sums run side by side: the segments and batch trailers
// carry net amounts, while the closing check compares the gross with the payment's total. A run
// that passes leaves situacao at E, and a refused one records nothing. The last test reads the
// layout tables directly, without a database.
const QString kModalidadeLancamentoVazia =
    QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");

// The item helpers are public because the case lambdas receive a plain GeraReal reference, and a
// test class derived from it cannot reach protected members through one. SetUp can stay protected,
// as the tests call it on themselves.
class GeraReal : public Cnab240Fixture {
protected:
    void SetUp() override {
        Cnab240Fixture::SetUp();
        // Selecting the bank comes after the base SetUp, whose prepared fixture it acts on; this
        // is also why a loop that calls SetUp again gets this bank back without a further step.
        banco(kReal);
    }

public:
    // Adds a vehicle-tax item of the given modality, complete enough to be written without further
    // fields. Callers pass just what differs.
    void veiculo(const char *modalidade, std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {{"modalidade_pagamento", modalidade},
                                                 {"valor_bruto", 345.67},
                                                 {"nome_contribuinte", "Empresa"},
                                                 {"codigo_receita_tributo", "1007"},
                                                 {"tipo_contribuinte", "2"},
                                                 {"id_contribuinte", "11.444.777/0001-61"},
                                                 {"exercicio", "2026"},
                                                 {"renavam", "00123456789"},
                                                 {"unidade_federativa", "SP"},
                                                 {"codigo_municipio", "7107"},
                                                 {"placa", "ABC1234"},
                                                 {"numero_parcela_notificacao", "1"}};
        // The caller's pairs go behind the defaults, and the later of two equal names wins: the
        // modality 27 case passes the plate XYZ-9A8 and reads 0000098, not the digits of ABC1234.
        for (const auto &p : valores) v.append(p);
        itemDe(v);
    }
    // Adds a modality 23 item whose codes carry letters and punctuation, so that the file shows
    // them reduced to digits: DA-987 becomes 0000000000987 and N 12 becomes 0000000000012. Fine
    // and interest come without dias_atraso, so they are reported in columns of their own and the
    // paid value stays at 400.00.
    void gare() {
        itemDe({{"modalidade_pagamento", "23"},
                {"valor_bruto", 400.0},
                {"valor_mora", 1.0},
                {"valor_outras_entidades", 0.5},
                {"multa", 3.0},
                {"nome_contribuinte", "Empresa"},
                {"codigo_receita_tributo", "0462"},
                {"tipo_contribuinte", "2"},
                {"id_contribuinte", "11222333000181"},
                {"inscricao_estadual_tributo", "110.042.490.114"},
                {"codigo_divida_ativa", "DA-987"},
                {"exercicio", "032026"},
                {"numero_parcela_notificacao", "N 12"},
                {"data_vencimento_sem_formato", kVencimento}});
    }
};

TEST_F(GeraReal, GoldenFileReadAtTheLayoutsPositions) {
    // Additions 10.00 + 2.00, discounts 5.00 + 3.00: paid 996.00.
    credito({{"valor_bruto", 1000.0},
             {"despesas", 10.0},
             {"dias_atraso", 3},
             {"multa", 2.0},
             {"valor_mora", 1.5},
             {"abatimento", 5.0},
             {"desconto", 3.0},
             {"data_desconto1", kVencimento}});
    // Fine and interest: paid 198.20.
    credito({{"valor_bruto", 200.0}, {"dias_atraso", 2}, {"multa", 1.0}, {"valor_mora", 0.8}, {"mora_diaria", 0.4}});
    // This item is added before the GARE but written after it: the batches come out by modality,
    // not by insertion. References do follow insertion, which makes the GARE 504 although it is in
    // batch 2.
    veiculo("26");
    gare();
    boleto({{"valor_bruto", 320.0},
            {"valor_documento", 320.0},
            {"nosso_numero", "NN505"},
            {"data_vencimento_sem_formato", kVencimento}});
    // The check compares the gross sum with the payment's total.
    const QList<QByteArray> l =
        enviaDourado({.golden = "REAL_LOTES.REM", .registros = 17, .controle = 10, .valor = 2265.67});
    // Batches of 6, 3, 3 and 3 records between the file header and trailer give 1 + 15 + 1 = 17.
    // The indexes below depend on these sizes.
    ASSERT_EQ(l.size(), 17);
    EXPECT_EQ(faixa(l[0], 1, 8), "35600000");
    EXPECT_EQ(faixa(l[0], 33, 52), "01230987654PG       ");
    EXPECT_EQ(faixa(l[0], 103, 132), "ABN AMRO REAL S.A.            ");
    EXPECT_EQ(faixa(l[0], 158, 191), "000042"
                                     "040"
                                     "00000"
                                     "                    ");
    EXPECT_EQ(faixa(l[0], 212, 240), QByteArray(29, ' '));
    EXPECT_EQ(faixa(l[1], 1, 17), "35600011C0101030 ");
    EXPECT_EQ(faixa(l[1], 33, 52), "01230987654PG       ");
    // The payee's columns run on without spaces: clearing code 018, bank 237, agency 01234, a 5,
    // then the account filled to twelve digits, 000000098765.
    EXPECT_EQ(faixa(l[2], 1, 43), "3560001300001A000"
                                  "018"
                                  "237012345000000098765"
                                  "0 ");
    // Columns 094-101 take the due date, 20 March, and not the payment date of the 14th. The
    // amount at 120-134 is the net one.
    EXPECT_EQ(faixa(l[2], 74, 134), "501                 "
                                    "20032026"
                                    "BRL"
                                    "000000000000000"
                                    "000000000099600");
    EXPECT_EQ(faixa(l[2], 218, 230), "            0");
    EXPECT_EQ(faixa(l[3], 1, 14), "3560001300002B");
    // The payee's kind and CNPJ, the fixture's 12.345.678/0001-95 without its punctuation.
    EXPECT_EQ(faixa(l[3], 18, 32), "2"
                                   "12345678000195");
    // Segment B shows the parts behind 996.00: the rebate 5.00 at 151-165, rebate and discount
    // together 8.00 at 166-180, the interest 1.50 at 181-195 and the fine 2.00 at 196-210. The
    // interest is reported although it is not netted, because expenses and a fine are both
    // present: 1000.00 - 12.00 + 8.00.
    EXPECT_EQ(faixa(l[3], 128, 240), "00000000"
                                     "000000000000000"
                                     "000000000000500"
                                     "000000000000800"
                                     "000000000000150"
                                     "000000000000200" +
                                         QByteArray(15, ' ') + "0" + QByteArray(14, ' '));
    // Without expenses the interest counts beside the fine: 200.00 - 1.00 - 0.80 = 198.20.
    EXPECT_EQ(faixa(l[4], 120, 134), "000000000019820");
    EXPECT_EQ(faixa(l[5], 166, 180), "000000000000000");
    // The trailer sums net values, 996.00 + 198.20 = 1194.20, while the same two items enter the
    // closing check with 1200.00.
    EXPECT_EQ(faixa(l[6], 1, 65), "35600015         000006"
                                  "000000000000119420"
                                  "000000000000000000"
                                  "000000");
    EXPECT_EQ(faixa(l[6], 66, 240), QByteArray(175, ' '));
    // GARE 23.
    EXPECT_EQ(faixa(l[7], 12, 16), "23010");
    EXPECT_EQ(faixa(l[8], 1, 37), "3560002300001N000"
                                  "504                 ");
    // The two values of 400.00 are 15 digits wide, but the interest and the fine behind them have
    // 14, at 202-215 and 216-229. The revenue code is filled with spaces on the right, the numbers
    // with zeros on the left.
    EXPECT_EQ(faixa(l[8], 96, 240), "000000000040000"
                                    "0462  "
                                    "02"
                                    "11222333000181"
                                    "23"
                                    "20032026"
                                    "110042490114"
                                    "0000000000987"
                                    "032026"
                                    "0000000000012"
                                    "000000000040000"
                                    "00000000000100"
                                    "00000000000300"
                                    " "
                                    "          ");
    // Vehicle tax 26.
    EXPECT_EQ(faixa(l[10], 12, 16), "26010");
    // The renavam keeps the first nine of its eleven digits, leading zeros included, and the town
    // 7107 is filled to five. Of the two single digits behind the plate, the first is the
    // instalment and the second, at 163, the mark of modality 26.
    EXPECT_EQ(faixa(l[11], 96, 240), "000000000034567"
                                     "1007  "
                                     "02"
                                     "11444777000161"
                                     "26"
                                     "2026"
                                     "001234567"
                                     "SP"
                                     "07107"
                                     "0001234"
                                     "1"
                                     "1" +
                                         QByteArray(77, ' '));
    // Boleto: J alone, the payment value, valor_documento and no currency.
    EXPECT_EQ(faixa(l[13], 12, 16), "31030");
    EXPECT_EQ(faixa(l[14], 1, 61), "3560004300001J000"
                                   "34197987600000320001090000012345678901234567");
    // With nothing added or deducted, the payment value at 100-114 and valor_documento at 153-167
    // are both 320.00; AdditionsAndDiscounts is the test that tells them apart.
    EXPECT_EQ(faixa(l[14], 92, 167), "20032026"
                                     "000000000032000"
                                     "000000000000000"
                                     "000000000000000"
                                     "14032026"
                                     "000000000032000");
    EXPECT_EQ(faixa(l[14], 183, 240), "505                 "
                                      "NN505               " +
                                          QByteArray(18, ' '));
    // One J is the whole detail of a boleto here, so the count is 3 with the batch's header and
    // trailer.
    EXPECT_EQ(faixa(l[15], 18, 65), "000003"
                                    "000000000000032000"
                                    "000000000000000000"
                                    "000000");
    // Four batches and 17 records, the file's own header and trailer among them.
    EXPECT_EQ(faixa(l[16], 1, 35), "35699999"
                                   "         "
                                   "000004"
                                   "000017"
                                   "000000");
}

// A title's additions and discounts, as a boleto's segment J writes them (100-114 the payment
// value, 115-129 the discounts, 130-144 the additions). Today is 15 March 2026, the payment 14 March.
TEST_F(GeraReal, AdditionsAndDiscounts) {
    // Expected texts are cents in 15 digits, listed in column order. The paid value is 100.00 less
    // additions plus discounts: additions of 12.00 leave 88.00. The daily discount runs from
    // today, not from the payment date: 15 to 20 March is 5 days at 0.10, so 3.00 + 0.50 gives
    // 103.50. Beside expenses the interest counts in the case that has a daily rate and no fine:
    // 10.00 + 1.50 leaves 88.50.
    struct Caso {
        const char *name;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        const char *pago, *descontos, *acrescimos;
    } casos[] = {
        {"expenses and the fine, no interest",
         {{"despesas", 10.0}, {"dias_atraso", 3}, {"multa", 2.0}, {"valor_mora", 1.5}},
         "000000000008800",
         "000000000000000",
         "000000000001200"},
        {"without expenses, the fine and the interest",
         {{"dias_atraso", 3}, {"multa", 2.0}, {"valor_mora", 1.5}},
         "000000000009650",
         "000000000000000",
         "000000000000350"},
        {"expenses without a fine take the interest when there is a daily rate",
         {{"despesas", 10.0}, {"dias_atraso", 3}, {"valor_mora", 1.5}, {"mora_diaria", 0.5}},
         "000000000008850",
         "000000000000000",
         "000000000001150"},
        {"nothing late: the fine is not added",
         {{"multa", 2.0}, {"valor_mora", 1.5}},
         "000000000010000",
         "000000000000000",
         "000000000000000"},
        {"a rebate and the dated discount: the daily discount is left out",
         {{"abatimento", 5.0}, {"desconto", 3.0}, {"data_desconto1", kVencimento}, {"desconto_diario", 0.1}},
         "000000000010800",
         "000000000000800",
         "000000000000000"},
        {"without the rebate: the dated discount and five days of the daily one",
         {{"desconto", 3.0}, {"data_desconto1", kVencimento}, {"desconto_diario", 0.1}},
         "000000000010350",
         "000000000000350",
         "000000000000000"},
        {"a percentage discount of the gross",
         {{"desconto", 2.0}, {"tipo_desconto", "P"}, {"data_desconto1", kVencimento}},
         "000000000010200",
         "000000000000200",
         "000000000000000"},
        {"a transfer has neither",
         {{"tipo", "T"}, {"despesas", 10.0}, {"dias_atraso", 3}, {"abatimento", 5.0}},
         "000000000010000",
         "000000000000000",
         "000000000000000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case: the previous item would otherwise join the same batch and
        // be written as well.
        TearDown();
        SetUp();
        // A complete boleto of 100.00. The original due date is needed by the daily discount, and
        // it lies after today so that the count of days stays positive.
        QList<std::pair<QString, QVariant>> v = {{"modalidade_pagamento", "31"},
                                                 {"codigo_banco_fornecedor", "341"},
                                                 {"campo_livre", "1090000012345678901234567"},
                                                 {"digito_codigo_barra", "7"},
                                                 {"fator_vencimento", "9876"},
                                                 {"valor_documento", 100.0},
                                                 {"data_vencimento_original", kVencimento}};
        for (const auto &p : c.campos) v.append(p);
        itemDe(v);
        ASSERT_NO_THROW(gera()) << log().join(" | ").toStdString();
        const QList<QByteArray> l = linhas();
        // File header, batch header, J and the two trailers: this makes l[2] the segment to read.
        ASSERT_EQ(l.size(), 5);
        EXPECT_EQ(faixa(l[2], 100, 114), c.pago);
        EXPECT_EQ(faixa(l[2], 115, 129), c.descontos);
        EXPECT_EQ(faixa(l[2], 130, 144), c.acrescimos);
        // valor_documento at 153-167 stays at 100.00 in every case, since additions and discounts
        // act on 100-114 alone.
        EXPECT_EQ(faixa(l[2], 153, 167), "000000000010000");
        EXPECT_EQ(situacao(), "E") << "the check compares gross amounts";
    }
}

using Caso = CasoArquivo<GeraReal>;

// The lambdas capture nothing and reach the fixture through t, and gera is handed over as a
// callable for geraCasos to run. Line indexes inside an entry count from the file header at 0.
TEST_F(GeraReal, LayoutCases) {
    const Caso casos[] = {
        {"segment A carries the payment value, ValorGravado the gross, and the check passes",
         [](GeraReal &t) {
             t.credito({{"despesas", 10.0}, {"dias_atraso", 3}, {"multa", 2.0}});
         },
         [](GeraReal &t, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[2], 120, 134), "000000000008800");
             // The net 100.00 - 12.00 = 88.00 stands in both the segment and the trailer.
             // ValorGravado must go on adding the gross: with 88.00 against a total of 100.00 the
             // check would refuse this file.
             EXPECT_EQ(faixa(l[4], 24, 41), "000000000000008800");
             EXPECT_DOUBLE_EQ(t.senha.ValorGravado, 100);
             EXPECT_DOUBLE_EQ(t.senha.ValorTotal, 100);
         }},
        {"modalities 10 and 21 write A and B with the payee's bank data",
         [](GeraReal &t) {
             t.credito({{"modalidade_pagamento", "10"}});
             t.credito({{"modalidade_pagamento", "21"}, {"codigo_compensacao", "700"}});
         },
         [](GeraReal &, const QList<QByteArray> &l) {
             // Two batches of header, A, B and trailer between the file's own two records make 10
             // lines and put the second A at l[6].
             ASSERT_EQ(l.size(), 10);
             EXPECT_EQ(faixa(l[2], 14, 43), "A000"
                                            "018"
                                            "237012345000000098765"
                                            "0 ");
             EXPECT_EQ(faixa(l[3], 14, 14), "B");
             // The item's codigo_compensacao, 700, takes the place of the 018 that the first item
             // gets without one.
             EXPECT_EQ(faixa(l[6], 14, 43), "A000"
                                            "700"
                                            "237012345000000098765"
                                            "0 ");
             EXPECT_EQ(faixa(l[7], 14, 14), "B");
         }},
        {"a boleto batch of two counts 4",
         [](GeraReal &t) {
             t.boleto({{"valor_documento", 100.0}});
             t.boleto({{"valor_documento", 100.0}});
         },
         [](GeraReal &, const QList<QByteArray> &l) {
             // With one J for each item, a batch of n counts n + 2, here 4, and the file has 6
             // lines.
             ASSERT_EQ(l.size(), 6);
             EXPECT_EQ(faixa(l[3], 9, 14), "00002J");
             EXPECT_EQ(faixa(l[4], 18, 23), "000004");
         }},
        {"versions by the modality as a number: 010 for 11 and 25, 030 for 01 and 30",
         [](GeraReal &t) {
             t.credito();
             t.itemDe({{"modalidade_pagamento", "11"}, {"codigo_barra_boleto", "8580"}});
             t.veiculo("25");
             t.boleto({{"modalidade_pagamento", "30"}, {"valor_documento", 100.0}});
         },
         [](GeraReal &, const QList<QByteArray> &l) {
             // The credit batch has 4 records and the other three have 3 each, so the batch
             // headers stand at 1, 5, 8 and 11.
             ASSERT_EQ(l.size(), 15);
             EXPECT_EQ(faixa(l[1], 12, 16), "01030");
             EXPECT_EQ(faixa(l[5], 12, 16), "11010");
             EXPECT_EQ(faixa(l[8], 12, 16), "25010");
             EXPECT_EQ(faixa(l[11], 12, 16), "30030");
         }},
        {"modality 26 marks 163, 25 and 27 leave it blank; the plate keeps its digits",
         [](GeraReal &t) {
             t.veiculo("25");
             t.veiculo("26");
             t.veiculo("27", {{"placa", "XYZ-9A8"}});
         },
         [](GeraReal &, const QList<QByteArray> &l) {
             // Each batch is header, N and trailer, which puts the three N records at 2, 5 and 8.
             ASSERT_EQ(l.size(), 11);
             EXPECT_EQ(faixa(l[2], 155, 164), "0001234"
                                              "1"
                                              "  ");
             EXPECT_EQ(faixa(l[5], 155, 164), "0001234"
                                              "1"
                                              "1 ");
             // Digits are picked from the whole plate, not just its end: XYZ-9A8 loses the letter
             // between them and gives 98, filled to seven.
             EXPECT_EQ(faixa(l[8], 155, 164), "0000098"
                                              "1"
                                              "  ");
         }},
        {"an FGTS bill: O, then W with 356 and the next number",
         [](GeraReal &t) {
             t.itemDe({{"modalidade_pagamento", "11"},
                       {"pagamento_fgts", "1"},
                       {"codigo_barra_boleto", "8580"},
                       {"valor_bruto", 50.0},
                       {"id_contribuinte", "12.345.678/0001-99"}});
         },
         [](GeraReal &, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 6);
             EXPECT_EQ(faixa(l[2], 1, 14), "3560001300001O");
             EXPECT_EQ(faixa(l[2], 108, 122), "000000000005000");
             // W takes the next number in the batch and counts in the trailer, so this single bill
             // makes 4 records.
             EXPECT_EQ(faixa(l[3], 1, 16), "3560001300002W11");
             EXPECT_EQ(faixa(l[3], 187, 200), "12345678000199");
             EXPECT_EQ(faixa(l[4], 18, 23), "000004");
         }},
        {"DARF Simples: the payment value over the gross revenue",
         [](GeraReal &t) {
             t.itemDe({{"modalidade_pagamento", "18"},
                       {"valor_bruto", 1234.56},
                       {"despesas", 34.56},
                       {"valor_receita_bruta_acumulada", 500000.0},
                       {"codigo_receita_tributo", "6106"}});
         },
         [](GeraReal &, const QList<QByteArray> &l) {
             // Paid 1200.00 of 500000.00: 24 ten-thousandths.
             EXPECT_EQ(faixa(l[2], 96, 116), "000000000120000"
                                             "6106  ");
             // 1234.56 - 34.56 = 1200.00 is paid, and over 500000.00 that is 0.24 %, written 24.
             // The gross would give 24.69 and round to 25, so the case shows which of the two is
             // divided.
             EXPECT_EQ(faixa(l[2], 158, 179), "0000024"
                                              "000000000120000");
         }},
    };
    geraCasos(*this, casos, [this] { gera(); });
}

TEST_F(GeraReal, BatchQueryPutsTheServiceFirstAndAnEmptyOneSelectsNothing) {
    credito();
    // The null service forms a batch of its own, but its item query compares with = and so matches
    // no row, not even this one.
    credito({{"finalidade_doc", QVariant()}});
    auto &statements = db::StatementLog::instance();
    statements.Clear();
    // Recording starts after the items are in, so the list holds the statements of the run and not
    // the inserts that prepared it.
    statements.SetEnabled(true);
    gera();
    statements.SetEnabled(false);
    const QString lote =
        envio.SQLBaseArquivo +
        "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC\n  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n";
    EXPECT_TRUE(statements.Statements().contains(lote)) << statements.Dump().toStdString();
    // A null form added to the query would make the empty service select its item; this loop
    // guards against that in the whole run, not just in the batch query.
    for (const QString &s : statements.Statements()) EXPECT_FALSE(s.contains("is null")) << s.toStdString();
    // The batch of the empty service is its header and trailer, so the written gross falls short
    // of the payment's total and the check refuses the file.
    const QList<QByteArray> l = linhas();
    // The batch of the empty service comes first with header and trailer at l[1] and l[2], and the
    // full one follows with four records: 1 + 2 + 4 + 1 = 8.
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(faixa(l[2], 8, 8), "5");
    EXPECT_EQ(faixa(l[2], 18, 41), "000002"
                                   "000000000000000000");
    EXPECT_EQ(faixa(l[4], 74, 77), "501 ");
    // The first text is the check's refusal, the second names the file. The refused file stays on
    // disk, as linhas has just read it.
    EXPECT_EQ(mensagens.textos.size(), 2);
    EXPECT_FALSE(mensagens.textos.value(0).contains("gerado"));
    EXPECT_EQ(mensagens.textos.value(1), avisoRecusa(diretorio + "PG150300.REM"));
    nadaRegistrado();
}

// Two ways to stop that end in different exceptions: the pre-check logs its reason and aborts,
// while a modality that cannot be converted surfaces as the conversion error itself. Both must
// leave the payment unrecorded.
TEST_F(GeraReal, NegativeAmountsAndAModalityThatIsNoNumberRecordNothing) {
    {
        // One day before today at 1.00 a day: a discount of -1.00, which the pre-check refuses (it was
        // written with its minus sign into segment B 166-180).
        SCOPED_TRACE("a daily discount counted from a past original due date is negative");
        credito({{"desconto_diario", 1.0}, {"data_vencimento_original", kDataPagamento}});
        EXPECT_THROW(gera(), rtl::EAbort);
        // EAbort is checked by type alone; the reason is read from the log table, where the amount
        // carries a decimal comma.
        EXPECT_EQ(valor("SELECT OBSERVACAO FROM KOVRA_FIN.LOG_REMESSA_PAGFOR").toString(),
                  QStringLiteral("Descontos negativos (-1,00)! Verifique os acréscimos e os descontos do título."));
        // The refusal comes before the file is created, so the directory is still empty.
        EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
        nadaRegistrado();
    }
    // Without a new fixture the first half's item would be refused again, and the conversion error
    // would not be reached.
    TearDown();
    SetUp();
    {
        SCOPED_TRACE("a modality that is no number fails the batch version");
        credito({{"modalidade_pagamento", "AB"}});
        // The version is chosen by comparing the modality as a number, so AB cannot be given one.
        EXPECT_THROW(gera(), rtl::EConvertError);
        nadaRegistrado();
    }
}

TEST_F(GeraReal, PreCheck) {
    // The CNPJ weights over its first twelve ones sum to 58, and 58 mod 11 is 3, so the first
    // check digit would have to be 11 - 3 = 8, not 1.
    const QString kCnpjInvalido = QStringLiteral("CNPJ 11.111.111/1111-11 está inválido!");
    using Recusa = CasoRecusa<GeraReal>;
    // Each entry prepares its own data and lists the messages expected. The CNPJ entries set the
    // switch in the database themselves, which works because the loop rebuilds the fixture before
    // each one.
    const Recusa casos[] = {
        {"an empty modality logs ModalidadeLancamentoVazia",
         [](GeraReal &t) {
             t.credito({{"modalidade_pagamento", ""}, {"tipo", "T"}});
         },
         {kModalidadeLancamentoVazia}},
        {"an invalid CNPJ when the switch is 1",
         [](GeraReal &t) {
             t.exec("UPDATE KOVRA.CONFIG_KOVRA SET VALIDAR_CNPJ_CPF = 1");
             t.exec("INSERT INTO KOVRA_MAT.FORNECEDOR VALUES (7, 'Fornecedor', 'J')");
             t.credito({{"cgc_fornecedor", "11.111.111/1111-11"}});
         },
         {kCnpjInvalido}},
        // The item query holds no supplier's CNPJ: the one segment B writes is the one checked.
        {"an invalid written CNPJ when the switch is 1",
         [](GeraReal &t) {
             t.exec("UPDATE KOVRA.CONFIG_KOVRA SET VALIDAR_CNPJ_CPF = 1");
             t.exec("INSERT INTO KOVRA_MAT.FORNECEDOR VALUES (7, 'Fornecedor', 'J')");
             t.credito({{"cnpj_favorecido", "11.111.111/1111-11"}});
         },
         {kCnpjInvalido}},
        {"a blank written CNPJ when the switch is 0",
         [](GeraReal &t) {
             // The switch is left alone here: a missing CNPJ is refused without the digit check,
             // and three spaces count as missing.
             t.credito({{"cnpj_favorecido", "   "}});
         },
         {QStringLiteral("É necessário informar o CNPJ/CPF do favorecido!")}},
        {"modality 19 cannot be written",
         [](GeraReal &t) {
             t.itemDe({{"modalidade_pagamento", "19"}});
         },
         {semLeiaute("19")}},
        {"DARF Simples without its gross revenue",
         [](GeraReal &t) {
             t.itemDe({{"modalidade_pagamento", "18"}});
         },
         {QStringLiteral("É necessário informar a \"Receita Bruta Acumulada\" na modalidade de pagamento!")}},
        {"the log of an earlier run is emptied first",
         [](GeraReal &t) {
             // If this row outlived the start of the run, the log would hold two messages where
             // one is expected.
             t.exec("INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR (OBSERVACAO) VALUES ('anterior')");
             t.itemDe({{"modalidade_pagamento", "19"}});
         },
         {semLeiaute("19")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.name);
        TearDown();
        // The rebuild also undoes what an entry wrote directly through exec, such as the switch
        // and the supplier row.
        SetUp();
        c.prepara(*this);
        recusadoNoPreCheck(c.esperadas);
    }
}

// Real's tables are Banco do Brasil's resolved ones with Real's rows: a position takes Real's
// field, else Banco do Brasil's, else the reference's.
TEST(TabelasReal, OverridesOfBancoDoBrasilsResolvedTables) {
    // Each row gives a label, the resolved table, first column, width, fill rule and literal text,
    // with empty braces where the rule has no fixed text. The last two rows belong together: this
    // bank has six zeros at 060-065 while Banco do Brasil's own trailer still has blanks at
    // 060-230, so resolving the overrides must not change the table they start from.
    VerificaCampos({
        {"A 001: Real's bank", real::SegmentoA(), 1, 3, Regra::Literal, "356"},
        {"A 018: Real's clearing code", real::SegmentoA(), 18, 3, Regra::Zeros, {}},
        {"A 074: Banco do Brasil's trimmed reference", real::SegmentoA(), 74, 20, Regra::ApararDireita, {}},
        {"A 218: Banco do Brasil's blanks", real::SegmentoA(), 218, 12, Regra::Brancos, {}},
        {"A 230: the reference's notice", real::SegmentoA(), 230, 1, Regra::Literal, "0"},
        {"header 212: Real's blanks over Banco do Brasil's 000", real::HeaderArquivo(), 212, 29, Regra::Brancos, {}},
        {"header 167: Banco do Brasil's density", real::HeaderArquivo(), 167, 5, Regra::Literal, "00000"},
        {"J 092: Banco do Brasil's due date", real::SegmentoJ(), 92, 8, Regra::Zeros, {}},
        {"J 223: Real's blank currency", real::SegmentoJ(), 223, 2, Regra::Brancos, {}},
        {"DARF 111: Real's space-filled revenue", real::SegmentoNDarf(), 111, 6, Regra::Direita, {}},
        {"DARF 143: Banco do Brasil's zero-filled reference", real::SegmentoNDarf(), 143, 17, Regra::Zeros, {}},
        {"trailer 060: the boleto form's zeros", real::TrailerLote(), 60, 6, Regra::Literal, "000000"},
        {"Banco do Brasil's trailer 060: blanks", brasil::TrailerLote(), 60, 171, Regra::Brancos, {}},
    });
}

} // namespace
} // namespace kf::remittance::testing

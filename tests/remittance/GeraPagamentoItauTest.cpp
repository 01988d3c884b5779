// Itaú's CNAB 240 remittance on a small host database: the golden file read at the layout's
// positions, the payee's account field, the amounts, the trailer forms, the edge cases and the
// pre-check.

#include "remittance/tables/LayoutItau.h"

#include "Cnab240Fixture.h"

#include "platform/db/StatementLog.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace kf::remittance::testing {
namespace {

// Pins down, column by column, the 240-character remittance written for bank 341, and what a
// refused or failed run leaves behind. The database tests share one path: banco selects the
// layout, de adds payment items by modality, and a run through gera or enviaDourado gives lines
// that faixa cuts by first and last column, counted from 1 and inclusive. Two tests need no
// database and call functions of the itau namespace directly. Loops that call TearDown and SetUp
// themselves do so to keep items and messages of one case out of the next. The last two tests put
// a second bank's generator through the same steps.
class GeraItau : public Cnab240Fixture {
protected:
    void SetUp() override {
        // The base call comes first because banco chooses the layout on the fixture it has
        // prepared. A test that needs another bank calls banco again after SetUp.
        Cnab240Fixture::SetUp();
        banco(kItau);
    }
};

// Seven items of six modalities fix what l[0] to l[29] are: the file header, batches of 6, 3, 4,
// 5, 4 and 6 records, and the file trailer, 1 + 28 + 1 = 30. The indexes below rest on that count,
// so one more segment or item shifts the lines behind it. References run from 501 in order of
// insertion, which ties 503, 504 and 505 to the bill, the DARF and the boleto.
TEST_F(GeraItau, GoldenFileWithEveryBatchKind) {
    de("01", {{"codigo_banco_fornecedor", "341"},
              {"codigo_agencia_fornecedor", "1234"},
              {"conta_corrente", "56789"},
              {"digito_conta_corrente", "5"},
              {"valor_bruto", 150.25}});
    // The bank is left out, so the fixture's 237 applies, and the digit has two characters.
    // Together they take the other form of the account field, read at 024-043 of l[4].
    de("01", {{"tipo", "T"},
              {"sequencial_titulo_pagar", 0},
              {"codigo_agencia_fornecedor", "1234"},
              {"digito_conta_corrente", "X1"},
              {"valor_bruto", 99.9}});
    de("13", {{"linha_digitavel_boleto", "846700000017884000138000260123456789012345678901"},
              {"nome_contribuinte", "Companhia de Luz"},
              {"valor_bruto", 88.4}});
    de("16", {{"valor_bruto", 500.0},
              {"despesas", 3.0},
              {"tipo_contribuinte", "2"},
              {"id_contribuinte", "11.222.333/0001-81"},
              {"codigo_receita_tributo", "0561"},
              {"exercicio", "31012026"},
              {"numero_referencia_tributo", "REF1"},
              {"nome_contribuinte", "Empresa"}});
    // The fine and the interest count because dias_atraso is set. The discount still applies
    // because its date, 20 March, lies after the payment on the 14th.
    de("31", {{"valor_bruto", 100.0},
              {"dias_atraso", 3},
              {"multa", 2.0},
              {"valor_mora", 1.0},
              {"desconto", 10.0},
              {"data_desconto1", kVencimento},
              {"valor_documento", 100.0},
              {"codigo_banco_fornecedor", "341"},
              {"digito_codigo_barra", "7"},
              {"fator_vencimento", "9876"},
              {"campo_livre", "1090000012345678901234567"},
              {"tipo_pessoa_pagador", "J"},
              {"cnpj_cpf_pagador", "11.222.333/0001-81"},
              {"razao_social_pagador", "Ação Pagadora"}});
    de("45",
       {{"valor_bruto", 320.0}, {"codigo_ispb", "60746948"}, {"tipo_chave", "04"}, {"chave_pix", "chave.pix@são.br"}});
    de("47", {{"valor_bruto", 250.0},
              {"codigo_ispb", "60701190"},
              {"pix_qrcode", "00020126580014br.gov.bcb.pix0136chave"},
              {"chave_pix", "chave-aleatoria-123"}});
    // The gross of every item written, against valor_total.
    const QList<QByteArray> l = enviaDourado({.golden = "ITAU_LOTES.REM", .valor = 1508.55});

    // Batches 01, 13, 16, 31, 45, 47.
    ASSERT_EQ(l.size(), 30);
    // Bank, batch 0000 and record type 0 come first; column 018 is the company's kind and 019-032
    // its CNPJ as 14 bare digits.
    EXPECT_EQ(faixa(l[0], 1, 32), "34100000"
                                  "      080"
                                  "211222333000181");
    EXPECT_EQ(faixa(l[0], 33, 72), QByteArray(20, ' ') + "01234 000000987654 3");
    EXPECT_EQ(faixa(l[0], 103, 132), "BANCO ITAU SA                 ");
    // The run's clock stands at 15 March 2026, 09:05:07, one day after the payment date, so a
    // payment date written here by mistake would show.
    EXPECT_EQ(faixa(l[0], 143, 171), "1"
                                     "15032026"
                                     "090507"
                                     "000000000"
                                     "00000");
    EXPECT_EQ(faixa(l[0], 172, 240), QByteArray(69, ' ')) << "no PIX marker";
    // Columns 010-011 are the service, 012-013 the modality and 014-016 the version: 01, 01 and
    // 040.
    EXPECT_EQ(faixa(l[1], 1, 17), "34100011C0101040 ");
    EXPECT_EQ(faixa(l[1], 33, 72), QByteArray(20, ' ') + "01234 000000987654 3");
    EXPECT_EQ(faixa(l[1], 173, 177), "00000");
    EXPECT_EQ(faixa(l[1], 223, 240), QByteArray(18, ' '));
    // Credits: the payee at 341 in the bank's own form, the other one as agency, account and digits.
    EXPECT_EQ(faixa(l[2], 1, 43), "3410001300001A000"
                                  "000"
                                  "341"
                                  "01234 000000056789 5");
    // Amounts are whole cents filled with zeros to 15 digits, so 150.25 becomes 000000000015025.
    // The date at 094-101 is the payment's, 14 March, not the due date of the 20th.
    EXPECT_EQ(faixa(l[2], 74, 134), pad("501", 20) + "14032026"
                                                     "009"
                                                     "000000000000000"
                                                     "000000000015025");
    EXPECT_EQ(faixa(l[2], 178, 230), QByteArray(20, ' ') +
                                         "000000"
                                         "12345678000195" +
                                         QByteArray(12, ' ') + "0");
    EXPECT_EQ(faixa(l[3], 1, 32), "3410001300002B"
                                  "   "
                                  "212345678000195");
    EXPECT_EQ(faixa(l[3], 118, 240), "01310100"
                                     "SP" +
                                         QByteArray(113, ' '));
    // The same twenty columns for bank 237: X1 takes both places behind the account, so the space
    // that precedes a one-character digit is gone.
    EXPECT_EQ(faixa(l[4], 9, 43), "00003A000"
                                  "000"
                                  "237"
                                  "01234 000000098765X1");
    // The count of 6 takes in the batch's own header and trailer besides two pairs of A and B. The
    // total is 150.25 + 99.90 = 250.15.
    EXPECT_EQ(faixa(l[6], 18, 240), "000006"
                                    "000000000000025015" +
                                        QByteArray(18, '0') + QByteArray(171, ' ') + QByteArray(10, ' '));
    // Bill with its typeable line: segment O, its trailer with the total twice.
    EXPECT_EQ(faixa(l[7], 12, 16), "13040");
    EXPECT_EQ(faixa(l[8], 1, 65), "3410002300001O000"
                                  "846700000017884000138000260123456789012345678901");
    // The name keeps its lower case here, while the DARF's segment N upper-cases it. The due date
    // stands before the two amounts and the payment date after them.
    EXPECT_EQ(faixa(l[8], 66, 194), pad("Companhia de Luz", 30) +
                                        "20032026"
                                        "REA"
                                        "000000000008840"
                                        "000000000008840"
                                        "14032026"
                                        "000000000000000" +
                                        QByteArray(15, ' ') + pad("503", 20));
    // The total is written twice in different widths, 18 digits at 024-041 and 15 at 042-056, so
    // the two fields cannot share one format.
    EXPECT_EQ(faixa(l[9], 18, 57), "000003"
                                   "000000000000008840"
                                   "000000000008840"
                                   " ");
    // DARF: segment N with code 02 and the tribute segment B; the N trailer.
    EXPECT_EQ(faixa(l[11], 1, 63), "3410003300001N000"
                                   "02"
                                   "0561"
                                   "2"
                                   "11222333000181"
                                   "31012026"
                                   "0000000000000REF1");
    // The expenses are taken out of the gross, not put on top: principal 500.00, additions 3.00,
    // paid 500.00 - 3.00 = 497.00. The zeros between principal and additions at 078-091 keep their
    // place even when there is nothing to report.
    EXPECT_EQ(faixa(l[11], 64, 135), "00000000050000"
                                     "00000000000000"
                                     "00000000000300"
                                     "00000000049700"
                                     "20032026"
                                     "14032026");
    EXPECT_EQ(faixa(l[11], 166, 215), pad("EMPRESA", 30) + pad("504", 20));
    // The tribute form of segment B leaves 015-032 blank, where the credit batch writes the
    // payee's kind and CNPJ, but it keeps the postal code and state at 118-127.
    EXPECT_EQ(faixa(l[12], 1, 32), "3410003300002B" + QByteArray(18, ' '));
    EXPECT_EQ(faixa(l[12], 118, 240), "01310100"
                                      "SP" +
                                          QByteArray(113, ' '));
    // This trailer uses 14-digit fields, so its columns do not line up with the credit trailer's
    // 18-digit total. The paid 497.00 stands at 024-037 and again at 066-079, the additions at
    // 052-065.
    EXPECT_EQ(faixa(l[13], 18, 80), "000004"
                                    "00000000049700"
                                    "00000000000000"
                                    "00000000000300"
                                    "00000000049700"
                                    " ");
    // Boleto: J, J-52, B; gross 100.00 less additions 3.00 plus the discount 10.00.
    EXPECT_EQ(faixa(l[15], 1, 61), "3410004300001J000"
                                   "34197987600000100001090000012345678901234567");
    // The paid 107.00 stands at 100-114 and 153-167, on either side of the discount and the
    // additions. The barcode above still holds valor_documento, 100.00 as 0000010000, so the
    // netting must not reach it.
    EXPECT_EQ(faixa(l[15], 92, 182), "20032026"
                                     "000000000010700"
                                     "000000000001000"
                                     "000000000000300"
                                     "14032026"
                                     "000000000010700"
                                     "000000000000000");
    EXPECT_EQ(faixa(l[15], 183, 230), "505" + QByteArray(45, ' '));
    // The payer's kind J becomes 2 at column 020. J-52 and the B behind it take numbers 2 and 3 of
    // the batch, which is why one boleto makes the trailer count 5 records.
    EXPECT_EQ(faixa(l[16], 1, 20), "3410004300002J00052"
                                   "2");
    EXPECT_EQ(faixa(l[17], 9, 17), "00003B   ");
    // The batch total follows the net 107.00, not the gross of 100.00 that enters valor_total.
    EXPECT_EQ(faixa(l[18], 18, 41), "000005"
                                    "000000000000010700");
    // PIX transfer to a key.
    EXPECT_EQ(faixa(l[20], 9, 43), "00001A000"
                                   "009" +
                                       QByteArray(23, ' '));
    // The ISPB fills 105-112 and the key type 113-114; five zeros then bring the amount to
    // 120-134, the same place as in an ordinary credit.
    EXPECT_EQ(faixa(l[20], 105, 134), "607469480400000"
                                      "000000000032000");
    EXPECT_EQ(faixa(l[21], 15, 17), "04 ");
    // Full upper-casing would turn byte E3 into C3 and so alter the key. One character is one byte
    // in the file, which is why the 16 characters of the key span exactly 128-143.
    EXPECT_EQ(faixa(l[21], 128, 143), "CHAVE.PIX@S\xe3O.BR") << "a to z upper-cased, the accent kept";
    EXPECT_EQ(faixa(l[22], 18, 41), "000004"
                                    "000000000000032000");
    // PIX QR code: A, B, J, J-52, the trailer of the J52 mark in the credit form.
    EXPECT_EQ(faixa(l[24], 9, 43), "00001A000"
                                   "000"
                                   "237"
                                   "01234 000000098765 0");
    EXPECT_EQ(faixa(l[24], 105, 134), "607011900400000"
                                      "000000000025000");
    EXPECT_EQ(faixa(l[25], 9, 17), "00002B   ");
    // A QR payment has no barcode, so its 44 columns are zeros.
    EXPECT_EQ(faixa(l[26], 9, 61), "00003J000" + QByteArray(44, '0'));
    EXPECT_EQ(faixa(l[26], 100, 114), "000000000025000");
    EXPECT_EQ(faixa(l[26], 153, 167), "000000000025000");
    EXPECT_EQ(faixa(l[27], 9, 19), "00004J00052");
    // The payload has 77 columns at 132-208 and the key 32 at 209-240, which brings the line to
    // exactly 240. A longer payload pushes the key to the right and lengthens the line.
    EXPECT_EQ(faixa(l[27], 132, 240),
              pad("00020126580014br.gov.bcb.pix0136chave", 77) + pad("chave-aleatoria-123", 32));
    // A and J both carry 250.00 for the one item, but the trailer adds it once.
    EXPECT_EQ(faixa(l[28], 18, 41), "000006"
                                    "000000000000025000");
    // Six batches and 30 records; the record count includes the file header and this trailer.
    EXPECT_EQ(faixa(l[29], 1, 240), "34199999"
                                    "         "
                                    "000006"
                                    "000030" +
                                        QByteArray(211, ' '));
}

// Bank, modality and digit length choose the form. At 341 the agency is a 0 and its first four
// characters, so 98765 gives 09876; elsewhere it is filled or cut to five, so 123456 gives 12345.
// Another bank's account 1234567890123 keeps its first twelve digits. At 341, modalities 02 and 10
// ignore the account and digit given and write zeros.
TEST(ItauContaFavorecido, TheBanksOwnFormAt024To043) {
    struct Caso {
        const char *name;
        const char *banco, *modalidade, *digito;
        const char *conta;
        const char *esperado;
        // It stands last with a default so that the rows which do not vary the agency can leave it
        // out of their braces.
        const char *agencia = "1234";
    } casos[] = {
        {"payee at another bank", "237", "01", "5", "56789", "01234 000000056789 5"},
        {"payee at 341", "341", "01", "5", "56789", "01234 000000056789 5"},
        {"a two-character digit at another bank", "237", "01", "X1", "56789", "01234 000000056789X1"},
        {"a two-character digit at 341: its first", "341", "01", "X1", "56789", "01234 000000056789 X"},
        {"no digit at another bank", "237", "01", "", "56789", "01234 000000056789  "},
        {"341, modality 02: twelve zeros, a space, a zero", "341", "02", "5", "56789", "01234 000000000000 0"},
        {"341, modality 10: the same", "341", "10", "5", "98765", "01234 000000000000 0"},
        {"341 with a six-digit account: not cut", "341", "01", "5", "123456", "01234 0000000123456 5"},
        {"another bank: agency cut to 5, account to 12", "237", "01", "5", "1234567890123", "12345 123456789012 5",
         "123456"},
        {"341: agency cut to 4", "341", "01", "5", "56789", "09876 000000056789 5", "98765"},
        {"the digit trimmed first", "237", "01", " 7 ", "56789", "01234 000000056789 7"},
        {"a two-character digit after trimming, at 341", "341", "01", " X1 ", "56789", "01234 000000056789 X"},
        {"no digit at 341", "341", "01", "", "56789", "01234 000000056789  "},
        {"no account at another bank", "237", "01", "5", "", "01234 000000000000 5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.name);
        MapItemRow item{{"codigo_banco_fornecedor", c.banco},
                        {"codigo_agencia_fornecedor", c.agencia},
                        {"conta_corrente", c.conta},
                        {"digito_conta_corrente", c.digito}};
        // The digit is trimmed before its length picks the form: 7 between spaces counts as one
        // character and goes behind a space, while X1 between spaces counts as two and is cut to X
        // at 341.
        EXPECT_EQ(itau::ContaFavorecido(item, QString::fromLatin1(c.modalidade)), QString::fromLatin1(c.esperado));
    }
}

// Charges depend on each other. With expenses 5.00 and a fine of 2.00 the additions are 7.00 and
// the interest is dropped; without expenses they are 2.00 + 1.00 = 3.00. A rebate skips the
// comparison of today with the due date, so a due date one day past counts as minus one day, and
// 2.00 - 1.00 leaves 1.00.
TEST(ItauValores, ClassicAmountsWithTheDailyDiscountBeforeTheDueDate) {
    // Both dates are passed in, so the result does not hang on the clock. Keeping them a day apart
    // shows which one the daily discount counts from: 15 to 20 March is 5 days, 5.00, where the
    // payment date would give 6.00.
    const rtl::TDateTime pagamento = kDataPagamento, hoje = kDataPagamento + 1;
    struct Caso {
        const char *name;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        double acrescimos, descontos;
    } casos[] = {
        {"late, expenses and a fine: the interest is not counted",
         {{"despesas", 5.0}, {"multa", 2.0}, {"valor_mora", 1.0}, {"dias_atraso", 3}},
         7.0,
         0},
        {"late without expenses: fine and interest", {{"multa", 2.0}, {"valor_mora", 1.0}, {"dias_atraso", 3}}, 3.0, 0},
        {"the discount still applicable", {{"desconto", 10.0}, {"data_desconto1", kVencimento}}, 0, 10.0},
        {"a daily discount while today is before the due date",
         {{"desconto_diario", 1.0}, {"data_vencimento_original", kVencimento}},
         0,
         5.0},
        {"no daily discount once today has reached the due date",
         {{"desconto_diario", 1.0}, {"data_vencimento_original", kDataPagamento}},
         0,
         0},
        {"with a rebate the daily discount does not ask for today",
         {{"abatimento", 2.0}, {"desconto_diario", 1.0}, {"data_vencimento_original", kDataPagamento}},
         0,
         1.0},
        {"a transfer has neither", {{"tipo", "T"}, {"despesas", 5.0}, {"abatimento", 2.0}}, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.name);
        MapItemRow item{{"tipo", "D"}, {"valor_bruto", 100.0}};
        // The case's fields go in after the defaults, which lets the transfer case turn tipo from
        // D into T.
        for (const auto &[k, v] : c.campos) item.set(k, v);
        const ValoresItem v = itau::ValoresItau(item, pagamento, hoje);
        // The value stays at the gross 100.00 whatever the charges are: additions and discounts
        // come back beside it and are not netted in.
        EXPECT_DOUBLE_EQ(v.valor, 100.0);
        EXPECT_DOUBLE_EQ(v.acrescimos, c.acrescimos);
        EXPECT_DOUBLE_EQ(v.descontos, c.descontos);
    }
}

using CasoItau = CasoArquivo<GeraItau>;

// Each entry pairs a lambda that adds items with one that reads the written lines. Neither
// captures anything, so both get the fixture as t. The closing false stands on the two entries
// whose file the final check refuses.
TEST_F(GeraItau, EdgeCases) {
    const CasoItau casos[] = {
        {"a boleto batch of n items counts 3n + 2",
         [](GeraItau &t) {
             for (int i = 0; i < 2; ++i)
                 t.de("30", {{"valor_documento", 100.0},
                             {"codigo_banco_fornecedor", "341"},
                             {"fator_vencimento", "1000"},
                             {"campo_livre", "1"}});
         },
         [](GeraItau &, const QList<QByteArray> &l) {
             // Each item writes J, J-52 and B, so two give 6 detail records. With the batch header
             // and trailer that is 8, and with the file's own two records 10 lines.
             ASSERT_EQ(l.size(), 10);
             EXPECT_EQ(faixa(l[7], 9, 14), "00006B");
             EXPECT_EQ(faixa(l[8], 18, 23), "000008");
         }},
        {"an IPVA batch: the N trailer with its deductions at 038-051, the plate's digits",
         [](GeraItau &t) {
             t.de("25", {{"valor_bruto", 300.0},
                         {"abatimento", 12.5},
                         {"placa", "ABC1234"},
                         {"numero_parcela_notificacao", "3"},
                         {"renavam", "12345678901"},
                         {"unidade_federativa", "SP"},
                         {"codigo_municipio", "3550-308"},
                         {"exercicio", "2026"},
                         {"id_contribuinte", "123.456.789-09"},
                         {"tipo_contribuinte", "1"}});
         },
         [](GeraItau &, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 6);
             // Codes lose their punctuation and are then cut or filled to width: the renavam keeps
             // its first nine digits, 3550-308 becomes 35503, and ABC1234 leaves 1234 filled to
             // seven. The rebate is added back to the gross: 300.00 + 12.50 = 312.50.
             EXPECT_EQ(faixa(l[2], 14, 80), "N000"
                                            "07"
                                            "    "
                                            "1"
                                            "00012345678909"
                                            "2026"
                                            "123456789"
                                            "SP"
                                            "35503"
                                            "0001234"
                                            "3"
                                            "00000000031250");
             EXPECT_EQ(faixa(l[2], 81, 94), "00000000001250");
             // The totals at 024-037 and 066-079 are the 312.50 before the rebate, unlike the DARF
             // trailer, which sums what is paid.
             EXPECT_EQ(faixa(l[4], 18, 80), "000004"
                                            "00000000031250"
                                            "00000000001250"
                                            "00000000000000"
                                            "00000000031250"
                                            " ");
         }},
        {"a DPVAT item has code 08 and the trailer of the vehicle mark",
         [](GeraItau &t) {
             t.de("27", {{"valor_bruto", 80.0}});
         },
         [](GeraItau &, const QList<QByteArray> &l) {
             // Without a rebate 038-051 is zero, which tells this trailer from the GPS form: that
             // one would repeat 80.00 there.
             EXPECT_EQ(faixa(l[2], 18, 19), "08");
             EXPECT_EQ(faixa(l[4], 24, 51), "00000000008000"
                                            "00000000000000");
         }},
        {"a GPS batch repeats the batch total at 038-051",
         [](GeraItau &t) {
             t.de("17", {{"valor_bruto", 300.0},
                         {"despesas", 10.0},
                         {"codigo_parametro_pag_inss", "2100"},
                         {"exercicio", "032026"}});
         },
         [](GeraItau &, const QList<QByteArray> &l) {
             // The expenses are taken out as in the DARF: 300.00 - 10.00 = 290.00 at 086-099.
             EXPECT_EQ(faixa(l[2], 18, 107), "01"
                                             "2100"
                                             "032026"
                                             "00000000000000"
                                             "00000000030000"
                                             "00000000001000"
                                             "00000000000000"
                                             "00000000029000"
                                             "14032026");
             EXPECT_EQ(faixa(l[4], 18, 79), "000004"
                                            "00000000029000"
                                            "00000000029000"
                                            "00000000001000"
                                            "00000000029000");
         }},
        {"a state tax: its block and the tribute segment B with telephone, additions and fees",
         [](GeraItau &t) {
             t.de("22", {{"valor_bruto", 200.0},
                         {"despesas", 4.0},
                         {"fone_fornecedor", "(11) 3333-4444"},
                         {"valor_honorario", 1.5},
                         {"inscricao_estadual_tributo", "110.042.490.114"}});
         },
         [](GeraItau &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[2], 18, 19), "05");
             EXPECT_EQ(faixa(l[2], 39, 50), "110042490114");
             EXPECT_EQ(faixa(l[2], 83, 96), "00000000020000");
             // The paid value drops by the expenses alone, 200.00 - 4.00 = 196.00. The fee of 1.50
             // is reported in segment B at 153-166 and is not netted.
             EXPECT_EQ(faixa(l[2], 125, 138), "00000000019600");
             EXPECT_EQ(faixa(l[3], 128, 167), "1133334444 "
                                              "00000000000400"
                                              "00000000000150"
                                              " ");
         }},
        {"a batch whose finalidade_doc is empty is header and trailer in the previous mark's form",
         [](GeraItau &t) {
             // This bill has to be there first: its trailer form is the one that the next batch,
             // having no item of its own, takes over.
             t.de("13", {{"linha_digitavel_boleto", "8"}});
             // A comparison with a null parameter is not true for any row, so batch 16 finds no
             // item and no segment changes the trailer's mark.
             t.de("16", {{"tipo", "T"}, {"sequencial_titulo_pagar", 0}, {"finalidade_doc", QVariant()}});
         },
         [](GeraItau &t, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 7);
             EXPECT_EQ(faixa(l[4], 1, 16), "34100021C0016040");
             // 18 zeros, 15 zeros and a blank are the bill trailer's columns 024-057 with both
             // totals at nothing. The count of 2 is the batch's header and trailer.
             EXPECT_EQ(faixa(l[5], 1, 57), "34100025"
                                           "         "
                                           "000002" +
                                               QByteArray(18, '0') + QByteArray(15, '0') + " ");
             // The transfer counts in valor_total and was not written: the check refuses the file.
             EXPECT_EQ(t.mensagens.textos, QStringList{"O Valor Total a Pagar não confere com a soma \rdos valores "
                                                       "de pagamento de cada título!"});
             t.nadaRegistrado();
         },
         false},
        {"a QR code of 78 characters lengthens segment J-52 and the check refuses the file",
         [](GeraItau &t) {
             t.de("47", {{"pix_qrcode", QString(78, QLatin1Char('Q'))}});
         },
         [](GeraItau &t, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 8);
             EXPECT_EQ(l[5].size(), 241);
             EXPECT_EQ(t.mensagens.textos,
                       QStringList{QStringLiteral(
                           "Arquivo com erro na linha 6 (Tamanho inválido).\rTente gerá-lo novamente!")});
             t.nadaRegistrado();
         },
         false},
        {"a DARF Simples percentage rounds halves to even: 2.5 ten-thousandths is 2",
         [](GeraItau &t) {
             // 0.25 of 1000.00 is 0.025 %, or 2.5 in hundredths of a percent. Rounding halves up
             // would write 3, so this case tells the two rules apart.
             t.de("18", {{"valor_bruto", 0.25}, {"valor_receita_bruta_acumulada", 1000.0}});
         },
         [](GeraItau &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[2], 47, 59), "000100000"
                                            "0002");
         }},
        {"and 3.5 is 4",
         [](GeraItau &t) {
             // 3.5 of 10000.00 is 0.035 %. Rounding halves up gives 4 as well; the case shows that
             // halves are not simply cut off.
             t.de("18", {{"valor_bruto", 3.5}, {"valor_receita_bruta_acumulada", 10000.0}});
         },
         [](GeraItau &, const QList<QByteArray> &l) { EXPECT_EQ(faixa(l[2], 56, 59), "0004"); }},
    };
    geraCasos(*this, casos, [this] { gera(); });
}

// An item can yield more than one message, as the bill does with two, so the pre-check goes on
// after its first finding and esperadas is a list.
TEST_F(GeraItau, PreCheckRefusesWhatTheLayoutCannotWrite) {
    struct Caso {
        const char *name;
        const char *modalidade;
        std::initializer_list<std::pair<QString, QVariant>> campos;
        QStringList esperadas;
    } casos[] = {
        {"a modality outside the routing table",
         "11",
         {},
         {"Modalidade de pagamento 11 não é aceita no leiaute deste banco!"}},
        {"Santander's identified credit order",
         "35",
         {},
         {"Modalidade de pagamento 35 não é aceita no leiaute deste banco!"}},
        {"DARF Simples without revenue",
         "18",
         {},
         {"É necessário informar a \"Receita Bruta Acumulada\" na modalidade de pagamento!"}},
        {"a bill without its typeable line, no modality and no service",
         "13",
         {{"finalidade_doc", QVariant()}},
         {"\"Tipo de Serviço\" inválido ou não preenchido!",
          "\"Pagamento\" obriga que seja informado a linha digitável do boleto!"}},
        // 100 of a revenue of 50 is 200.00 %, five digits for segment N 56-59.
        {"a DARF Simples percentage of five digits",
         "18",
         {{"valor_bruto", 100.0}, {"valor_receita_bruta_acumulada", 50.0}},
         {"O campo \"Percentual\" (20000) não cabe nas 4 posições do Itaú segmento N DARF Simples!"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so the loop tears down before it sets up. An
        // item left from the previous case would bring its own messages into this one.
        TearDown();
        SetUp();
        de(c.modalidade, c.campos);
        recusadoNoPreCheck(c.esperadas);
    }
}

// Both generators add the finalidade_doc line first, without an "is null" form; Santander pads it
// to 53 characters.
TEST_F(GeraItau, BatchItemQueriesAsWritten) {
    struct Caso {
        const BancoCnab240 &banco;
        const char *primeira;
    } casos[] = {
        {kItau, "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC\n"},
        {kSantander, "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC             \n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco.nome);
        TearDown();
        SetUp();
        // It has to follow SetUp, which has just selected 341 again.
        banco(c.banco);
        de("01");
        auto &log = db::StatementLog::instance();
        // The log is a single shared instance. Emptying it and switching it on just before gera
        // keeps out the statements of other tests and of the items added above.
        log.Clear();
        log.SetEnabled(true);
        gera();
        log.SetEnabled(false);
        const QString esperada = envio.SQLBaseArquivo + QLatin1String(c.primeira) +
                                 "  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n";
        // The search compares whole statements, so line breaks, padding and the space before the
        // last line break all count.
        EXPECT_TRUE(log.Statements().contains(esperada)) << log.Dump().toStdString();
        EXPECT_EQ(situacao(), "E");
    }
}

// A file-size limit stops the writing for root too: it is told in the library's words, naming the file
// and the reason, nothing is recorded and no partial file stays.
TEST_F(GeraItau, WriteFailureIsToldAndRecordsNothing) {
    for (const BancoCnab240 *b : {&kItau, &kSantander}) {
        SCOPED_TRACE(b->nome);
        TearDown();
        SetUp();
        banco(*b);
        de("01");
        struct rlimit antes {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
        // A write past the limit raises SIGXFSZ, whose default action ends the process. Ignored,
        // it lets the write fail with an error that the generator can report.
        const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
        // The soft limit alone is lowered: with the hard one unchanged, the old value can be put
        // back without special rights.
        struct rlimit limite = antes;
        limite.rlim_cur = 300; // the file header fits, the batch header does not
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        EXPECT_THROW(gera(), rtl::EAbort);
        // The limit holds for the whole process, so it is lifted before the checks, whose own
        // output might go to a file. EXPECT_THROW, unlike ASSERT_THROW, lets the run reach this
        // line even when the expected exception does not come.
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, sinal);
        EXPECT_EQ(mensagens.textos, QStringList{"Não foi possível gravar o arquivo " + diretorio + b->arquivo +
                                                ": o arquivo passou do tamanho que o sistema permite. O pagamento "
                                                "não foi registrado."});
        EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
        nadaRegistrado();
    }
}

} // namespace
} // namespace kf::remittance::testing

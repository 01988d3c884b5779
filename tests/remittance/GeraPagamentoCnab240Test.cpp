// The generic CNAB 240 remittance on a small host database: the golden file and its positions, the
// edge cases, the due-date factor, the batch query, the pre-check and the write failures.

#include "Cnab240Fixture.h"

#include "platform/db/StatementLog.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace kf::remittance::testing {
namespace {

// Tests a fixed-width payment file through its columns: rows go into the fixture's database,
// gera() writes the file, and the lines read back are compared range by range. A refused run is
// judged by its messages, its log and what was recorded. The pairs given to credito, boleto and
// itemDe set columns of the new row; names, addresses and accounts that a test expects without
// setting them come from the fixture. faixa(line, from, to) counts from 1 and includes both ends,
// so 1 to 8 is eight characters. Tests that loop over cases themselves rebuild the database
// between cases, because rows left by one would enter the next file.
const QString kModalidade = QStringLiteral(" não é aceita no leiaute deste banco!");
const QString kReceita =
    QStringLiteral("É necessário informar a \"Receita Bruta Acumulada\" na modalidade de pagamento!");

// The family's own bank, Caixa: the fixture's row.
class GeraCnab240 : public Cnab240Fixture {
protected:
    // A credit batch of two, a boleto batch of two, DARF, GPS, DARF Simples and an FGTS bill.
    void lotesCompletos() {
        // The order of these calls fixes the keys expected later: the credit becomes D501, the
        // transfer T502, the boletos follow from D503, the FGTS bill is D505 and the DARF D506.
        // The file is ordered by modality instead, so the boletos, inserted third and fourth, come
        // out in the last batch. Moving a call changes the keys and the golden file.
        credito({{"valor_bruto", 150.25}, {"abatimento", 5.0}, {"valor_mora", 1.25}});
        // Has the same abatimento as the item above and differs in being a transfer, so the two
        // segment B records show which columns depend on the type.
        credito({{"tipo", "T"}, {"sequencial_titulo_pagar", 0}, {"valor_bruto", 99.9}, {"abatimento", 5.0}});
        boleto({{"valor_bruto", 320.0}, {"valor_documento", 320.0}});
        // The factor 0000 and the digit 1 must not reach the file: they make the writer derive the
        // factor from the due date and work out the digit anew. The despesas of 3.00 are taken out
        // of the 200.00 to give the title amount, 197.00.
        boleto({{"valor_bruto", 200.0}, {"despesas", 3.0}, {"digito_codigo_barra", "1"}, {"fator_vencimento", "0000"}});
        itemDe({{"modalidade_pagamento", "11"},
                {"pagamento_fgts", "1"},
                {"valor_bruto", 123.45},
                {"razao_social_favorecido", "Caixa FGTS"},
                {"codigo_barra_boleto", "85800000001234500001234567890123456789012345"},
                {"data_vencimento_boleto", kVencimento},
                {"data_pagamento_boleto", kDataPagamento},
                {"nosso_numero", "NN123"},
                {"numero_lacre_conect_social", "123456789"},
                {"digito_lacre_conect_social", "01"}});
        // The fine, the interest and the other-entities value are all different, so the expected
        // columns show where each one goes: 0.50 and 0.25 are added into one field of 0.75, while
        // the fine of 1.00 stays alone.
        itemDe({{"modalidade_pagamento", "16"},
                {"valor_bruto", 500.0},
                {"multa", 1.0},
                {"valor_mora", 0.5},
                {"valor_outras_entidades", 0.25},
                {"nome_contribuinte", "Empresa Demonstração Ltda"},
                {"codigo_receita_tributo", "0561"},
                {"tipo_contribuinte", "2"},
                {"id_contribuinte", "11.222.333/0001-81"},
                {"exercicio", "31012026"},
                {"numero_referencia_tributo", "REF1"},
                {"data_vencimento_sem_formato", kVencimento}});
        // Here valor_outras_entidades has a field of its own, unlike in the DARF. The taxpayer is
        // a CPF, which has to be padded to the 14 digits of a CNPJ.
        itemDe({{"modalidade_pagamento", "17"},
                {"valor_bruto", 300.0},
                {"valor_outras_entidades", 10.0},
                {"nome_contribuinte", "Empresa"},
                {"codigo_receita_tributo", "2100"},
                {"tipo_contribuinte", "1"},
                {"id_contribuinte", "123.456.789-09"},
                {"exercicio", "032026"}});
        // The accumulated revenue is the divisor of the percentage in the segment, which is why
        // the pre-check test below expects a refusal when it is 0 or absent.
        itemDe({{"modalidade_pagamento", "18"},
                {"valor_bruto", 1234.56},
                {"valor_receita_bruta_acumulada", 500000.0},
                {"nome_contribuinte", "Empresa"},
                {"codigo_receita_tributo", "6106"},
                {"tipo_contribuinte", "2"},
                {"id_contribuinte", "11222333000181"},
                {"exercicio", "28022026"}});
    }
};

TEST_F(GeraCnab240, GoldenFileWithEveryRecordNumberAndCount) {
    // The 13 details are four credit records (A and B twice), O and W for the FGTS bill, one N for
    // each of the three taxes, and four boleto records (J and J-52 twice). Adding an item to
    // lotesCompletos shifts the line indexes used from there on, besides both counts.
    lotesCompletos();
    // 27 records, of which the file header and trailer and six batch headers and trailers are
    // control records: 13 details.
    const QList<QByteArray> l = enviaDourado({.golden = "CNAB240_LOTES.REM", .registros = 27, .controle = 14});

    // Batches by modality: 01, 11, 16, 17, 18, 31.
    ASSERT_EQ(l.size(), 27);
    // File header.
    EXPECT_EQ(faixa(l[0], 1, 8), "10400000");
    // One digit for the kind of registration, 2 for a CNPJ, then its 14 digits without
    // punctuation.
    EXPECT_EQ(faixa(l[0], 18, 32), "211222333000181");
    // The same number appears in two forms: left-aligned as it stands here, and padded to nine
    // digits in the batch header, 000123456. Neither form can be reused for the other record.
    EXPECT_EQ(faixa(l[0], 33, 52), "123456              ");
    // Five digits of branch and its check digit, twelve of account and its check digit at 071.
    // Position 072 stays blank unless the account digit has two characters.
    EXPECT_EQ(faixa(l[0], 53, 72), "012345000000987654"
                                   "3 ");
    // In this conversion plain letters become upper case, while an accented letter loses its
    // accent and stays in lower case: "Demonstração" ends as "DEMONSTRAcaO". The mixed case is
    // expected output, and putting it right here would hide a change in the bytes sent.
    EXPECT_EQ(faixa(l[0], 73, 102), "EMPRESA DEMONSTRAcaO LTDA     ");
    EXPECT_EQ(faixa(l[0], 103, 132), "CAIXA ECONoMICA FEDERAL       ");
    EXPECT_EQ(faixa(l[0], 143, 191), "1"
                                     "15032026"
                                     "090507"
                                     "000042"
                                     "040"
                                     "01600"
                                     "PIX                 ");
    // Credit batch: header, A and B of two items, trailer with 2n + 2.
    EXPECT_EQ(faixa(l[1], 1, 17), "10400011C0101045 ");
    // See the file header above, where this number has no leading zeros.
    EXPECT_EQ(faixa(l[1], 33, 52), "000123456           ");
    EXPECT_EQ(faixa(l[1], 143, 172), "RUA DAS FLORES, 100           ");
    EXPECT_EQ(faixa(l[1], 193, 224), "SaO PAULO           "
                                     "01310"
                                     "100"
                                     "SP"
                                     "01");
    EXPECT_EQ(faixa(l[2], 1, 17), "1040001300001A000");
    // The payee's clearing code and bank come first, three digits each; then branch, account and
    // digits follow the same pattern as the payer's in the file header, with the last position
    // blank.
    EXPECT_EQ(faixa(l[2], 18, 43), "018237012345000000098765"
                                   "0 ");
    EXPECT_EQ(faixa(l[2], 44, 73), "FORNECEDOR SaO JOaO           ");
    // The amount is the gross 150.25 written in cents; the 5.00 of abatement and the 1.25 of
    // interest do not change it and appear in segment B.
    EXPECT_EQ(faixa(l[2], 74, 134), "D501                "
                                    "14032026"
                                    "BRL"
                                    "000000000000000"
                                    "000000000015025");
    EXPECT_EQ(faixa(l[2], 218, 230), "01"
                                     "00001"
                                     "  "
                                     "   "
                                     "0");
    EXPECT_EQ(faixa(l[3], 1, 14), "1040001300002B");
    EXPECT_EQ(faixa(l[3], 18, 32), "212345678000195");
    // The city is "SAO PAULO" here but "SaO PAULO" in the batch header, because segment B uses the
    // other text conversion, which puts accented letters in upper case too.
    EXPECT_EQ(faixa(l[3], 83, 127), "BELA VISTA     "
                                    "SAO PAULO           "
                                    "01310"
                                    "100"
                                    "SP");
    // After the due date come four amounts of 15 digits: gross 150.25, abatement 5.00, discount
    // 5.00 and interest 1.25. The one abatimento of the row fills both the second and the third.
    EXPECT_EQ(faixa(l[3], 128, 195), "20032026"
                                     "000000000015025"
                                     "000000000000500"
                                     "000000000000500"
                                     "000000000000125");
    // Record numbers run on through the batch and do not restart for an item: the first item took
    // 00001 and 00002. The next batch begins again at 00001.
    EXPECT_EQ(faixa(l[4], 9, 14), "00003A");
    EXPECT_EQ(faixa(l[4], 74, 93), "T502                ") << "a transfer's key";
    EXPECT_EQ(faixa(l[5], 9, 14), "00004B");
    // This item has an abatimento of 5.00 as well, so the zeros come from its type and not from an
    // empty column.
    EXPECT_EQ(faixa(l[5], 166, 180), "000000000000000") << "a transfer has no discount";
    // The count includes the batch's own header and trailer: two items of two records plus 2 is 6.
    // The total is the sum of the gross amounts, 150.25 + 99.90 = 250.15, in 18 digits.
    EXPECT_EQ(faixa(l[6], 1, 41), "104"
                                  "0001"
                                  "5"
                                  "         "
                                  "000006"
                                  "000000000000025015");
    // FGTS bill: O then W.
    EXPECT_EQ(faixa(l[7], 1, 16), "10400021C0111012");
    EXPECT_EQ(faixa(l[8], 9, 61), "00001O000"
                                  "85800000001234500001234567890123456789012345");
    EXPECT_EQ(faixa(l[8], 92, 162), "20032026"
                                    "14032026"
                                    "000000000012345"
                                    "D505                "
                                    "NN123               ");
    EXPECT_EQ(faixa(l[9], 1, 16), "1040002300002W11");
    EXPECT_EQ(faixa(l[9], 177, 189), "01"
                                     "123456789"
                                     "01");
    // Two records for one bill, O and W, plus header and trailer give 4, and the amount is counted
    // once.
    EXPECT_EQ(faixa(l[10], 18, 41), "000004"
                                    "000000000000012345");
    // DARF.
    EXPECT_EQ(faixa(l[11], 12, 16), "16012");
    EXPECT_EQ(faixa(l[12], 9, 37), "00001N000"
                                   "D506                ");
    EXPECT_EQ(faixa(l[12], 88, 110), "14032026"
                                     "000000000050000");
    // The amounts are 500.00, the fine of 1.00 and 0.75, which is 0.50 of interest plus 0.25 from
    // valor_outras_entidades. The 16 in the middle repeats the modality, and the CNPJ has lost its
    // punctuation.
    EXPECT_EQ(faixa(l[12], 111, 212), "0561  "
                                      "02"
                                      "11222333000181"
                                      "16"
                                      "31012026"
                                      "REF1             "
                                      "000000000050000"
                                      "000000000000100"
                                      "000000000000075"
                                      "20032026");
    EXPECT_EQ(faixa(l[13], 18, 23), "000003");
    // GPS.
    EXPECT_EQ(faixa(l[15], 111, 185), "2100  "
                                      "01"
                                      "00012345678909"
                                      "17"
                                      "032026"
                                      "000000000030000"
                                      "000000000001000"
                                      "000000000000000");
    // DARF Simples: 1234.56 of 500000.00 is 24.69 ten-thousandths, rounded to 25.
    EXPECT_EQ(faixa(l[18], 111, 209), "6106  "
                                      "02"
                                      "11222333000181"
                                      "18"
                                      "28022026"
                                      "000000050000000"
                                      "0000025"
                                      "000000000123456"
                                      "000000000000000"
                                      "000000000000000");
    // Boletos: J with the stored check digit, then J with the recomputed one.
    EXPECT_EQ(faixa(l[20], 12, 16), "31040");
    EXPECT_EQ(faixa(l[20], 223, 224), "  ");
    // The 44 digits are bank, currency, check digit, factor, amount and free field. Modulo 11 over
    // the other 43 would give 9, so the 7 in the fifth place shows that the stored digit is
    // carried over and not worked out.
    EXPECT_EQ(faixa(l[21], 9, 61), "00001J000"
                                   "34197987600000320001090000012345678901234567");
    EXPECT_EQ(faixa(l[21], 62, 91), "CEDENTE AcaO LTDA             ");
    EXPECT_EQ(faixa(l[21], 92, 167), "20032026"
                                     "000000000032000"
                                     "000000000000000"
                                     "000000000000000"
                                     "14032026"
                                     "000000000032000");
    EXPECT_EQ(faixa(l[21], 183, 224), "D503                "
                                      "                    "
                                      "09");
    // The J-52 record takes a record number of its own, and its 52 stands at 018-019. The 2 at 020
    // is the payer's kind of registration; the number after it has 15 positions, so a CNPJ gets
    // one leading zero and a CPF four.
    EXPECT_EQ(faixa(l[22], 9, 20), "00002J 00522");
    EXPECT_EQ(faixa(l[22], 21, 35), "011222333000181");
    EXPECT_EQ(faixa(l[22], 36, 91), "ACAO PAGADORA                           "
                                    "1"
                                    "000012345678909");
    EXPECT_EQ(faixa(l[22], 132, 147), "2098765432000110");
    // The due date, 20 March 2026, is 391 days after 22 February 2025, when the factor was 1000,
    // hence 1391. The weighted sum of the other digits is 597, which leaves 3 when divided by 11,
    // and 11 - 3 gives the check digit 8.
    EXPECT_EQ(faixa(l[23], 9, 61), "00003J000"
                                   "34198139100000200001090000012345678901234567");
    // Title amount, discount and additions: 197.00 + 3.00 gives back the 200.00 in the bar code.
    // The batch total adds that gross amount, 320.00 + 200.00 = 520.00.
    EXPECT_EQ(faixa(l[23], 100, 144), "000000000019700"
                                      "000000000000000"
                                      "000000000000300");
    EXPECT_EQ(faixa(l[24], 9, 13), "00004");
    EXPECT_EQ(faixa(l[25], 18, 41), "000006"
                                    "000000000000052000");
    // File trailer: six batches, 27 records.
    EXPECT_EQ(faixa(l[26], 1, 35), "10499999"
                                   "         "
                                   "000006"
                                   "000027"
                                   "000000");
}

using CasoBorda = CasoArquivo<GeraCnab240>;

TEST_F(GeraCnab240, EdgeCases) {
    // The three parts of a case are its name, the change made to the database and the check on the
    // lines of the file; a case with an empty second part runs on the fixture's rows as they are.
    const CasoBorda casos[] = {
        {"a batch whose item query is empty gives header and trailer with 000002 and a zero total",
         [](GeraCnab240 &t) {
             t.credito();
             // Has to follow credito(), since an UPDATE reaches just the rows that already exist.
             // Moving the date by one day leaves the batch listed while its item query finds
             // nothing.
             t.exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET DATA_PAGAMENTO = DATA_PAGAMENTO + 1");
         },
         [](GeraCnab240 &, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 4);
             EXPECT_EQ(faixa(l[2], 8, 41), "5         000002000000000000000000");
             EXPECT_EQ(faixa(l[3], 18, 29), "000001000004");
         }},
        {"no Q_Lote row gives the file trailer alone", [](GeraCnab240 &) {},
         [](GeraCnab240 &, const QList<QByteArray> &l) {
             // One line means that the file header is left out too, not just the batches; the
             // trailer counts itself, hence zero batches and one record.
             ASSERT_EQ(l.size(), 1);
             EXPECT_EQ(faixa(l[0], 1, 35), "10499999         000000000001000000");
         }},
        {"a one-character digito_conta leaves 072 blank", [](GeraCnab240 &t) { t.credito(); },
         [](GeraCnab240 &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[0], 71, 72), "3 ");
             EXPECT_EQ(faixa(l[1], 71, 72), "3 ");
         }},
        {"a two-character digito_conta fills 071 and 072 in upper case",
         [](GeraCnab240 &t) {
             t.exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIGITO_CONTA = '3x'");
             t.credito();
         },
         [](GeraCnab240 &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[0], 71, 72), "3X");
             EXPECT_EQ(faixa(l[1], 71, 72), "3X");
         }},
        {"REMESSA_PIX other than 1 leaves 172-174 blank",
         [](GeraCnab240 &t) {
             t.exec("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET REMESSA_PIX = 0");
             t.credito();
         },
         [](GeraCnab240 &, const QList<QByteArray> &l) { EXPECT_EQ(faixa(l[0], 172, 191), QByteArray(20, ' ')); }},
        {"a null REMESSA_PIX leaves 172-174 blank",
         [](GeraCnab240 &t) {
             t.exec("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET REMESSA_PIX = NULL");
             t.credito();
         },
         [](GeraCnab240 &, const QList<QByteArray> &l) { EXPECT_EQ(faixa(l[0], 172, 174), "   "); }},
        {"a paying bank 41 writes its own version at 014-016 of a credit batch header",
         [](GeraCnab240 &t) {
             // The version 89 differs from the fixture's 040 and from the fixed 045, so the 089 in
             // both headers can come from this column alone. Bank and version are padded to three
             // digits.
             t.exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CODIGO_BANCO = 41, "
                    "VERSAO_LEIAUTE_ARQUIVO_PAGFOR = '89'");
             t.credito();
         },
         [](GeraCnab240 &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[0], 1, 3), "041");
             EXPECT_EQ(faixa(l[0], 164, 166), "089");
             EXPECT_EQ(faixa(l[1], 12, 16), "01089");
         }},
        {"any other paying bank writes 045 for credits", [](GeraCnab240 &t) { t.credito(); },
         [](GeraCnab240 &, const QList<QByteArray> &l) { EXPECT_EQ(faixa(l[1], 12, 16), "01045"); }},
        {"Ação is AcaO under T1 in the headers and ACAO under T2 in segments B and J-52",
         [](GeraCnab240 &t) {
             t.exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET RAZAO_SOCIAL_EMPRESA = 'Ação'");
             t.credito({{"endereco_fornecedor", "Ação"}});
             t.boleto({{"razao_social_pagador", "Ação"}, {"valor_documento", 100.0}});
         },
         [](GeraCnab240 &, const QList<QByteArray> &l) {
             // File header, four records of the credit batch, four of the boleto batch and the
             // trailer. Index 3 is therefore segment B and index 7 the J-52.
             ASSERT_EQ(l.size(), 10);
             EXPECT_EQ(faixa(l[0], 73, 102), "AcaO                          ");
             EXPECT_EQ(faixa(l[1], 73, 102), "AcaO                          ");
             EXPECT_EQ(faixa(l[3], 33, 62), "ACAO                          ");
             EXPECT_EQ(faixa(l[7], 36, 75), "ACAO                                    ");
         }},
    };
    geraCasos(*this, casos, [this] { gera(); });
}

// The factor has four digits and counts days, 1000 being 3 July 2000. It reaches 9999 on 21
// February 2025 and goes back to 1000 the next day, so 1 March 2025, seven days later, is 1007.
// The first and third cases must give the same bar code although their dates are almost 25 years
// apart.
TEST_F(GeraCnab240, DueDateFactorAndRecomputedCheckDigit) {
    struct Caso {
        const char *name;
        rtl::TDateTime vencimento;
        const char *codigo; // file positions 018-061
    } casos[] = {
        {"3 July 2000", 36710, "34191100000000200001090000012345678901234567"},
        {"21 February 2025", 45709, "34195999900000200001090000012345678901234567"},
        {"22 February 2025 starts again at 1000", 45710, "34191100000000200001090000012345678901234567"},
        {"1 March 2025", 45717, "34199100700000200001090000012345678901234567"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already called SetUp() before the body and will call TearDown() after it.
        // Tearing down first keeps the calls in pairs and leaves the last case's fixture for that
        // final call.
        TearDown();
        SetUp();
        boleto({{"valor_bruto", 200.0}, {"data_vencimento_original", c.vencimento}});
        ASSERT_NO_THROW(gera()) << mensagens.textos.join(" | ").toStdString();
        const QList<QByteArray> l = linhasCrLf(arquivo());
        ASSERT_EQ(l.size(), 6);
        // With 1 March 2025 the weighted sum is 552, which leaves 2, so the check digit is 11 - 2
        // = 9. With factor 1000 the sum is 517, which leaves 0; the result 11 is not a digit, and
        // 1 is written in its place.
        EXPECT_EQ(faixa(l[2], 18, 61), c.codigo);
        EXPECT_TRUE(EstruturaCnab240(arquivo()));
    }
}

TEST_F(GeraCnab240, BatchItemQueryAsWritten) {
    credito();
    // An invalid QVariant stands for a database null, which puts this credit in a batch of its
    // own, apart from the one above.
    credito({{"finalidade_doc", QVariant()}});
    auto &log = db::StatementLog::instance();
    // The log is cleared and switched on after the rows are inserted and switched off right after
    // the run, so that the fixture's own statements stay out of it.
    log.Clear();
    log.SetEnabled(true);
    gera();
    log.SetEnabled(false);
    const QString base = envio.SQLBaseArquivo;
    const QStringList sql = log.Statements();
    // In SQL a comparison with null is never true, so binding a null to "=" would select no item.
    // The text itself has to change to "is null", without the second parameter.
    const QString nulo =
        base + "WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n  AND V.FINALIDADE_DOC is null \n";
    const QString comFinalidade =
        base + "WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n  AND V.FINALIDADE_DOC = :FINALIDADE_DOC \n";
    // QStringList::contains compares whole strings, so the blanks before the line breaks and the
    // final line break are part of what is checked.
    EXPECT_TRUE(sql.contains(nulo)) << log.Dump().toStdString();
    EXPECT_TRUE(sql.contains(comFinalidade)) << log.Dump().toStdString();
    // The null batch sorts first and selects its item.
    const QList<QByteArray> l = linhasCrLf(arquivo());
    ASSERT_EQ(l.size(), 10);
    // Positions 010-011 hold finalidade_doc and 012-013 the modality, so 0001 is a null purpose
    // followed by modality 01.
    EXPECT_EQ(faixa(l[1], 10, 13), "0001") << "finalidade_doc null written as zeros";
    EXPECT_EQ(faixa(l[2], 74, 77), "D502");
    EXPECT_EQ(faixa(l[6], 74, 77), "D501");
    EXPECT_TRUE(EstruturaCnab240(arquivo()));
}

TEST_F(GeraCnab240, PreCheckRefusesWhatTheLayoutCannotWrite) {
    using Caso = CasoRecusa<GeraCnab240>;
    const Caso casos[] = {
        {"VersaoOuDensidadeVazia once per item when the bank row lacks its version",
         [](GeraCnab240 &t) {
             t.exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET VERSAO_LEIAUTE_ARQUIVO_PAGFOR = NULL");
             t.credito();
             // The second, identical item is what makes the message appear twice in the expected
             // list: the refusal is told per item and not merged per bank.
             t.credito();
         },
         {QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                         "corretamente no Cadastro do Banco 104"),
          QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                         "corretamente no Cadastro do Banco 104")}},
        {"VersaoOuDensidadeVazia when the bank row lacks its density",
         [](GeraCnab240 &t) {
             t.exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DENSIDADE_GRAVACAO_PAGFOR = NULL");
             t.credito();
         },
         {QStringLiteral("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                         "corretamente no Cadastro do Banco 104")}},
        {"modality 02 has no segment",
         [](GeraCnab240 &t) {
             // The expected text is put together from the modality's number and kModalidade, which
             // begins with a blank for that reason.
             t.credito({{"modalidade_pagamento", "02"}});
         },
         {"Modalidade de pagamento 02" + kModalidade}},
        {"modality 21 of a transfer has no segment",
         [](GeraCnab240 &t) {
             t.credito({{"modalidade_pagamento", "21"}, {"tipo", "T"}});
         },
         {"Modalidade de pagamento 21" + kModalidade}},
        {"modality 45 has no segment",
         [](GeraCnab240 &t) {
             t.credito({{"modalidade_pagamento", "45"}});
         },
         {"Modalidade de pagamento 45" + kModalidade}},
        {"DARF Simples with revenue 0",
         [](GeraCnab240 &t) {
             t.itemDe({{"modalidade_pagamento", "18"}, {"valor_receita_bruta_acumulada", 0.0}});
         },
         {kReceita}},
        {"DARF Simples without revenue",
         [](GeraCnab240 &t) {
             // The revenue column is left out instead of set to 0, and must lead to the same
             // message: null and zero are refused alike.
             t.itemDe({{"modalidade_pagamento", "18"}});
         },
         {kReceita}},
        // Cut to segment A 30-41, it would be another account; written whole, a line of 241.
        {"a 13-digit conta_corrente is refused, naming its field",
         [](GeraCnab240 &t) {
             t.credito({{"conta_corrente", "1234567890123"}});
         },
         {QStringLiteral("O campo \"ContaFavorecido\" (1234567890123) não cabe nas 12 posições do CNAB 240 "
                         "segmento A!")}},
    };
    // The cases share one fixture object, so without this reset the rows and messages of a refused
    // case would be added to those of the next.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.prepara(*this);
        recusadoNoPreCheck(c.esperadas);
    }
}

// The profile's CNPJ and CPF rules do not run; the layout checks the payee's CNPJ it writes in
// segment B (11.111.111/1111-11 has the check digits 8 and 1, not 1 and 1), whatever the configuration.
TEST_F(GeraCnab240, NoCnpjOrCpfRuleRunsButThePayeesCnpjIsChecked) {
    // The two halves cross the setting with the data. Here the check is switched on and the
    // supplier's number is bad, yet the run must succeed, because the payee's number, the one
    // written in segment B, is valid.
    exec("UPDATE KOVRA.CONFIG_KOVRA SET VALIDAR_CNPJ_CPF = 1");
    credito({{"cgc_fornecedor", "11.111.111/1111-11"}, {"cnpj_favorecido", "12.345.678/0001-95"}});
    gera();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR"), 0);
    EXPECT_EQ(situacao(), "E");

    TearDown();
    SetUp();
    exec("UPDATE KOVRA.CONFIG_KOVRA SET VALIDAR_CNPJ_CPF = 0");
    // Now the setting is off and the payee's number is bad as well, so a refusal can only come
    // from the layout's own check.
    credito({{"cgc_fornecedor", "11.111.111/1111-11"}, {"cnpj_favorecido", "11.111.111/1111-11"}});
    EXPECT_THROW(gera(), rtl::EAbort);
    EXPECT_EQ(log(), QStringList{"CNPJ/CPF 11.111.111/1111-11 do favorecido está inválido!"});
    nadaRegistrado();
}

// A file-size limit fails the writing for root too; it is told in the library's words, naming the file
// and the reason, and refuses the run. (A full device cannot stand behind the built name here: the
// existing-file dialog asks again until the name is new.)
TEST_F(GeraCnab240, WriteFailureIsToldAndRecordsNothing) {
    credito();
    {
        SCOPED_TRACE("file-size limit");
        mensagens.textos.clear();
        struct rlimit antes {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
        // By default SIGXFSZ ends the process, and the test program with it. Ignored, it lets the
        // write fail with an error that the writer can report.
        const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite = antes;
        // A record is 240 characters plus CR and LF, 242 bytes, so the second one would end at
        // 484. Only the soft limit is lowered; the hard one keeps its value, so the old limit can
        // be set again without privileges.
        limite.rlim_cur = 300; // the file header fits, the batch header does not
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        EXPECT_THROW(gera(), rtl::EAbort);
        // The limit holds for every file the process writes, so it is lifted as soon as gera()
        // returns, before the checks on the message and the database.
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, sinal);
        EXPECT_EQ(mensagens.textos, QStringList{"Não foi possível gravar o arquivo " + diretorio +
                                                "PG150300.REM: o arquivo passou do tamanho que o sistema permite. "
                                                "O pagamento não foi registrado."});
        nadaRegistrado();
    }
}

} // namespace
} // namespace kf::remittance::testing

// The HSBC CNAB 240 remittance on a small host database: the golden file read at the layout's
// positions, one record number per item, segment D, the payee's account by modality, the classic
// amounts in the HSBC form, the company's inscription, the batch query and the existing-file prompt.

#include "Cnab240Fixture.h"
#include "CamposEsperados.h"

#include "remittance/tables/LayoutHSBC.h"

#include "platform/db/StatementLog.h"
#include "platform/rtl/Exceptions.h"

namespace kf::remittance::testing {
namespace {

// Builds small HSBC payments in a host database, generates the remittance and reads the file back
// at the layout's positions. The fixture prepares the base rows and selects HSBC; credito and
// boletoHSBC each add one item and then overwrite its columns, so a test names only the values it
// cares about. One test compares a full golden file, a table of cases changes one condition at a
// time, and the others cover the file prompt, the SQL text and the layout tables. Items must be
// added before gera runs.
class GeraHSBC : public Cnab240Fixture {
protected:
    void SetUp() override {
        // The base set-up runs first, and the bank is chosen on top of it.
        Cnab240Fixture::SetUp();
        banco(kHSBC);
    }

public:
    // A credit of modality 01 with the payee's account in HSBC's split.
    void credito(std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {
            {"conta_corrente_hsbc", "98765"}, {"digito_conta_corrente_hsbc", " 0"}, {"data_vencimento", "20032026"}};
        // The caller's values go after the defaults and the updates run in list order, so a column
        // given twice ends with the caller's value.
        for (const auto &p : valores) v.append(p);
        // This call inserts the row with the base values. The HSBC columns are set afterwards by
        // UPDATE.
        Cnab240Fixture::credito({});
        // The new row is found by the highest ORDEM, so this must run straight after the insert
        // and before another item is added.
        const int ordem = conta("SELECT MAX(ORDEM) FROM KOVRA_FIN.ITEM_REMESSA");
        for (const auto &[coluna, valor] : v) {
            QSqlQuery q(host);
            // A column name cannot be a bound parameter, so it is put into the text with arg; the
            // value and the key are bound. An empty QVariant therefore stores NULL, which the
            // empty service case below relies on.
            q.prepare(db::oracle::MapSchemaNames(
                QStringLiteral("UPDATE KOVRA_FIN.ITEM_REMESSA SET %1 = ? WHERE ORDEM = ?").arg(coluna)));
            q.addBindValue(valor);
            q.addBindValue(ordem);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        // valor_total is the same on all rows: the sum of the gross values of the items so far. It
        // is worked out again after each item, since valor_bruto may just have changed and the
        // older rows hold the previous sum.
        exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET valor_total = (SELECT SUM(valor_bruto) FROM KOVRA_FIN.ITEM_REMESSA)");
    }
    void boletoHSBC(std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        // These defaults are applied the same way as in credito: a later pair for the same column
        // wins.
        QList<std::pair<QString, QVariant>> v = {{"valor_documento", 320.0}, {"data_vencimento", "20032026"}};
        for (const auto &p : valores) v.append(p);
        Cnab240Fixture::boleto({});
        for (const auto &[coluna, valor] : v) {
            QSqlQuery q(host);
            // The row is looked up again in each UPDATE, again by the highest ORDEM, which is the
            // boleto inserted above.
            q.prepare(db::oracle::MapSchemaNames(
                QStringLiteral("UPDATE KOVRA_FIN.ITEM_REMESSA SET %1 = ? WHERE ORDEM = (SELECT MAX(ORDEM) FROM "
                               "KOVRA_FIN.ITEM_REMESSA)")
                    .arg(coluna)));
            q.addBindValue(valor);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET valor_total = (SELECT SUM(valor_bruto) FROM KOVRA_FIN.ITEM_REMESSA)");
    }
};

TEST_F(GeraHSBC, GoldenFileReadAtTheLayoutsPositions) {
    // The items are added out of batch order, 34 before 07 and the boleto last, while the file has
    // to come out as 01, 07, 31, 34.
    credito({{"codigo_banco_fornecedor", "399"}, {"valor_bruto", 150.25}});
    credito({{"valor_bruto", 99.9}, {"despesas", 10.0}, {"dias_atraso", 3}, {"multa", 2.0}});
    credito({{"modalidade_pagamento", "34"}, {"valor_bruto", 300.0}, {"codigo_parametro_pag_inss", "2100"}});
    credito({{"modalidade_pagamento", "07"}, {"valor_bruto", 50.0}});
    boletoHSBC({{"finalidade_doc", "98"}, {"valor_bruto", 320.0}, {"abatimento", 5.0}});
    // The expected value is the sum of the gross amounts, before any deduction: 150.25 + 99.90 +
    // 300.00 + 50.00 + 320.00 = 920.15. The 20 records are 2 for the file, 6 for batch 01, 4 for
    // 07, 3 for 31 and 5 for 34.
    const QList<QByteArray> l = enviaDourado({.golden = "HSBC_LOTES.REM",
                                              .estrutura = {.numeroPorItem = true},
                                              .registros = 20,
                                              .controle = 10,
                                              .valor = 920.15});

    // Batches 01, 07, 31, 34.
    ASSERT_EQ(l.size(), 20);
    // The 14 blanks after 001234 fill a field 20 wide, which keeps the agency at position 53.
    EXPECT_EQ(faixa(l[0], 1, 72), "39900000         211222333000181"
                                  "001234"
                                  "              "
                                  "01234"
                                  " "
                                  "000001234567"
                                  "X ");
    EXPECT_EQ(faixa(l[0], 143, 191), "1"
                                     "15032026"
                                     "090507"
                                     "000042"
                                     "020"
                                     "01600"
                                     "CPG"
                                     "Y2K"
                                     "              ");
    EXPECT_EQ(faixa(l[1], 1, 17), "39900011C0101020 ");
    EXPECT_EQ(faixa(l[1], 223, 240), "N" + QByteArray(17, ' '));
    // A and B of one item share its number.
    EXPECT_EQ(faixa(l[2], 1, 43), "3990001300001A000"
                                  "018"
                                  "399"
                                  "01234"
                                  " "
                                  "000000098765"
                                  "0 ");
    // The due date set by credito lands at 94, after the 16-wide reference and four blanks.
    EXPECT_EQ(faixa(l[2], 74, 135), "501             "
                                    "    "
                                    "20032026"
                                    "R$ " +
                                        QByteArray(17, ' ') +
                                        "0000000015025"
                                        "N");
    EXPECT_EQ(faixa(l[2], 136, 229), QByteArray(94, ' '));
    EXPECT_EQ(faixa(l[3], 1, 32), "3990001300001B   212345678000195");
    EXPECT_EQ(faixa(l[3], 118, 240), "01310"
                                     "100"
                                     "SP" +
                                         QByteArray(113, ' '));
    EXPECT_EQ(faixa(l[4], 1, 14), "3990001300002A");
    // 99.90 - 10.00 - 2.00 = 87.90. The batch trailer checked next adds this net amount to the
    // first item's: 150.25 + 87.90 = 238.15.
    EXPECT_EQ(faixa(l[4], 122, 134), "0000000008790") << "99.90 less expenses and the fine";
    EXPECT_EQ(faixa(l[5], 1, 14), "3990001300002B");
    EXPECT_EQ(faixa(l[6], 1, 41), "39900015         000006   000000000023815");
    EXPECT_EQ(faixa(l[6], 42, 240), QByteArray(199, ' '));
    // Modality 07: the account of ones.
    EXPECT_EQ(faixa(l[8], 24, 43), "00000"
                                   " "
                                   "111111111111"
                                   "1 ");
    // The boleto: J alone, the bar code from its stored pieces.
    EXPECT_EQ(faixa(l[11], 10, 16), "0131020");
    // The pieces join as 3419, the check digit 7, 9876, the document amount 320.00 as 0000032000
    // and the last 25 digits.
    EXPECT_EQ(faixa(l[12], 1, 61), "3990003300001J000"
                                   "34197987600000320001090000012345678901234567");
    // The first amount is the gross plus the discount, 320.00 + 5.00 = 325.00; the discount
    // follows, then the additions, and the amount paid is back at 320.00. The trailer below totals
    // the 325.00, not the 320.00.
    EXPECT_EQ(faixa(l[12], 92, 182), "20032026"
                                     "  "
                                     "0000000032500"
                                     "  "
                                     "0000000000500"
                                     "  "
                                     "0000000000000"
                                     "14032026"
                                     "  "
                                     "0000000032000"
                                     "  "
                                     "0000000000000");
    EXPECT_EQ(faixa(l[12], 183, 240), "505" + QByteArray(37, ' ') +
                                          "  "
                                          "N" +
                                          QByteArray(15, ' '));
    EXPECT_EQ(faixa(l[13], 18, 60), "000003   000000000032500 000000000000000   ");
    // INSS: A with the zero account, B, then D with A's amount.
    EXPECT_EQ(faixa(l[15], 9, 43), "00001A000"
                                   "018"
                                   "237"
                                   "00000"
                                   " "
                                   "000000000000"
                                   "0 ");
    EXPECT_EQ(faixa(l[15], 122, 134), "0000000030000");
    EXPECT_EQ(faixa(l[16], 9, 14), "00001B");
    // D shares number 00001 with A and B. The month and year 032026 follow the payment code, and
    // the three amounts are 15 digits wide where A uses 13.
    EXPECT_EQ(faixa(l[17], 1, 108), "3990004300001D" + QByteArray(25, ' ') +
                                        "12345678000195"
                                        "2100"
                                        "032026"
                                        "000000000030000"
                                        "000000000000000"
                                        "000000000000000");
    EXPECT_EQ(faixa(l[17], 109, 240), QByteArray(132, ' '));
    EXPECT_EQ(faixa(l[18], 18, 41), "000005   000000000030000");
    EXPECT_EQ(faixa(l[19], 1, 40), "39999999         000004000020" + QByteArray(11, ' '));
}

using Caso = CasoArquivo<GeraHSBC>;

TEST_F(GeraHSBC, LayoutCases) {
    // Each case is a title, a lambda that fills the database and one that reads the lines. The two
    // cases that end in false are those whose file is refused and where nothing is recorded.
    const Caso casos[] = {
        {"two items number 00001 and 00002 and the batch counts 2n + 2",
         [](GeraHSBC &t) {
             t.credito();
             t.credito();
             t.credito();
         },
         [](GeraHSBC &, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 10);
             const char *numeros[] = {"00001A", "00001B", "00002A", "00002B", "00003A", "00003B"};
             for (int i = 0; i < 6; ++i) EXPECT_EQ(faixa(l[2 + i], 9, 14), numeros[i]);
             // Two records for each of the three items plus the batch header and trailer: 2 x 3 +
             // 2 = 8.
             EXPECT_EQ(faixa(l[8], 18, 23), "000008");
         }},
        {"modality 02: twelve zeros, digit 0, its own agency",
         [](GeraHSBC &t) {
             t.credito({{"modalidade_pagamento", "02"}, {"codigo_agencia_fornecedor", "4321"}});
         },
         [](GeraHSBC &, const QList<QByteArray> &l) {
             // Only the account and its digit are zeroed. The agency is kept and padded to five
             // digits, unlike modality 34, which zeroes it too.
             EXPECT_EQ(faixa(l[2], 24, 43), "04321"
                                            " "
                                            "000000000000"
                                            "0 ");
         }},
        {"expenses and the fine: additions 12.00, A 88.00, the batch 88.00, ValorGravado 100.00",
         [](GeraHSBC &t) {
             // The item also has interest of 1.50, and it must not count: once there are expenses,
             // the additions are expenses plus fine, 10.00 + 2.00.
             t.credito({{"despesas", 10.0}, {"dias_atraso", 3}, {"multa", 2.0}, {"valor_mora", 1.5}});
         },
         [](GeraHSBC &t, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[2], 122, 134), "0000000008800");
             EXPECT_EQ(faixa(l[4], 27, 41), "000000000008800");
             // ValorGravado takes the gross 100.00 and not the 88.00 written to the file.
             EXPECT_DOUBLE_EQ(t.senha.ValorGravado, 100);
         }},
        {"without expenses: the fine and the interest",
         [](GeraHSBC &t) {
             // With no expenses the interest does count: 100.00 - 2.00 - 1.50 = 96.50.
             t.credito({{"dias_atraso", 3}, {"multa", 2.0}, {"valor_mora", 1.5}});
         },
         [](GeraHSBC &, const QList<QByteArray> &l) { EXPECT_EQ(faixa(l[2], 122, 134), "0000000009650"); }},
        {"an INSS item's D repeats A's amount and carries the additions",
         [](GeraHSBC &t) {
             t.credito({{"modalidade_pagamento", "34"},
                        {"codigo_parametro_pag_inss", "1007"},
                        {"despesas", 4.0},
                        {"dias_atraso", 1}});
         },
         [](GeraHSBC &, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 7);
             EXPECT_EQ(faixa(l[2], 122, 134), "0000000009600");
             // D's first amount is already net, 100.00 - 4.00 = 96.00, and the 4.00 is shown again
             // in the third amount, at positions 94 to 108.
             EXPECT_EQ(faixa(l[4], 54, 108), "1007"
                                             "032026"
                                             "000000000009600"
                                             "000000000000000"
                                             "000000000000400");
             EXPECT_EQ(faixa(l[5], 18, 23), "000005");
         }},
        {"a boleto with discounts 5.00 and additions 2.00: the discount only",
         [](GeraHSBC &t) {
             t.boletoHSBC({{"abatimento", 5.0}, {"despesas", 2.0}});
         },
         [](GeraHSBC &, const QList<QByteArray> &l) {
             // The additions still lower the first amount, 100.00 + 5.00 - 2.00 = 103.00, but
             // their own field stays at zero when there is a discount.
             EXPECT_EQ(faixa(l[2], 102, 144), "0000000010300"
                                              "  "
                                              "0000000000500"
                                              "  "
                                              "0000000000000");
             EXPECT_EQ(faixa(l[3], 27, 41), "000000000010300");
         }},
        {"a boleto without discounts: the additions",
         [](GeraHSBC &t) {
             t.boletoHSBC({{"despesas", 2.0}});
         },
         [](GeraHSBC &, const QList<QByteArray> &l) {
             // 100.00 - 2.00 = 98.00, and with no discount the 2.00 now appears in the additions
             // field.
             EXPECT_EQ(faixa(l[2], 102, 144), "0000000009800"
                                              "  "
                                              "0000000000000"
                                              "  "
                                              "0000000000200");
         }},
        {"a company whose number is a CPF keeps the last 14 of its 15 digits",
         [](GeraHSBC &t) {
             t.exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CNPJ_EMPRESA = '123.456.789-09'");
             t.credito();
         },
         [](GeraHSBC &, const QList<QByteArray> &l) {
             // The CPF has 11 digits. Padded to 15 it is 000012345678909, and the last 14 go after
             // the type digit 2. The file header and the batch header must agree.
             EXPECT_EQ(faixa(l[0], 18, 32), "200012345678909");
             EXPECT_EQ(faixa(l[1], 18, 32), "200012345678909");
         }},
        {"an empty DIGITO_CODIGO_BARRA leaves the J line one character short and the check reports it",
         [](GeraHSBC &t) {
             t.boletoHSBC({{"digito_codigo_barra", ""}});
         },
         [](GeraHSBC &t, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 5);
             // The check digit is written as stored, without padding, so an empty one moves the
             // rest of the line one place left. At position 22 the 9 of 9876 stands where the
             // digit would be.
             EXPECT_EQ(l[2].size(), 239);
             EXPECT_EQ(faixa(l[2], 18, 25), "3419"
                                            "9876");
             EXPECT_EQ(t.mensagens.textos,
                       QStringList{QStringLiteral(
                           "Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!")});
             // The generated file can still be read here, yet the database must show no trace of
             // the sending.
             t.nadaRegistrado();
         },
         false},
        {"a batch with an empty service is its header and trailer, and the check refuses the file",
         [](GeraHSBC &t) {
             t.credito();
             // An empty QVariant makes the service NULL. In SQL an equality test on NULL is never
             // true, so the batch's item query finds no row for it.
             t.credito({{"finalidade_doc", QVariant()}});
         },
         [](GeraHSBC &t, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 8);
             // The empty batch comes first in the file: l[1] is its header and l[2] its trailer,
             // with 2 records and a zero total. The good item follows from l[3] on.
             EXPECT_EQ(faixa(l[2], 8, 41), "5         000002   000000000000000");
             EXPECT_EQ(faixa(l[4], 9, 14), "00001A");
             t.nadaRegistrado();
         },
         false},
    };
    // The cases run on one fixture object, and counts such as 10 or 7 lines hold only if a case
    // starts without the items of the one before.
    geraCasos(*this, casos, [this] { gera(); }, {.estrutura = {.numeroPorItem = true}});
}

TEST_F(GeraHSBC, ExistingFileIsOfferedOnceAndThePickedFileReplaced) {
    credito();
    // Both names exist beforehand, the default one and the one to be picked, so the test also
    // shows that the picked name is not questioned again.
    for (const char *nome : {"PG150300.REM", "ESCOLHIDO.REM"}) {
        QFile f(diretorio + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo\r\n");
    }
    dialogo.respostas = {diretorio + "ESCOLHIDO.REM"};
    gera();
    EXPECT_EQ(dialogo.ofertas, QStringList{diretorio + "PG150300.REM"});
    EXPECT_EQ(mensagens.textos,
              (QStringList{"O arquivo " + diretorio +
                               QStringLiteral("PG150300.REM já existe no diretório! Por favor, digite outro nome!"),
                           "Arquivo " + diretorio + "ESCOLHIDO.REM gerado !"}));
    // The file with the default name keeps its old content.
    EXPECT_EQ(arquivo(), "antigo\r\n");
    // 6 records of 240 characters plus CR and LF, 1452 bytes. The old content is gone, so the file
    // was replaced and not appended to.
    EXPECT_EQ(arquivo("ESCOLHIDO.REM").size(), 6 * 242);
    EXPECT_EQ(nomeArquivo(), "ESCOLHIDO");
}

TEST_F(GeraHSBC, BatchQueryPutsTheServiceFirst) {
    credito();
    auto &statements = db::StatementLog::instance();
    // The log is one shared instance, so it is emptied before use and switched on only around
    // gera. The insert and updates of credito stay out of it.
    statements.Clear();
    statements.SetEnabled(true);
    gera();
    statements.SetEnabled(false);
    // The match is on the exact text, including the blank before the last line break, so even a
    // change of spacing in the query fails here.
    EXPECT_TRUE(statements.Statements().contains(
        envio.SQLBaseArquivo +
        "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC\n  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n"))
        << statements.Dump().toStdString();
}

// HSBC's tables are the reference ones with HSBC's rows: a position takes HSBC's field, else the
// reference's.
TEST(TabelasHSBC, OverridesOfTheReferenceTables) {
    // Each row gives a label, the table, the start position, the width, the rule and the literal,
    // which is {} when the rule has none. The width must agree with the start: B 128 with 113
    // characters ends at 240.
    VerificaCampos({
        {"A 001: HSBC's bank", hsbc::SegmentoA(), 1, 3, Regra::Literal, "399"},
        {"A 018: the clearing code under T1", hsbc::SegmentoA(), 18, 3, Regra::CortarMaiusculas, {}},
        {"A 044: the reference's payee name", hsbc::SegmentoA(), 44, 30, Regra::CortarMaiusculas, {}},
        {"A 074: the trimmed reference, 16 wide", hsbc::SegmentoA(), 74, 16, Regra::ApararDireita, {}},
        {"A 178: the reference's blanks", hsbc::SegmentoA(), 178, 40, Regra::Brancos, {}},
        {"B 128: blanks to the end", hsbc::SegmentoB(), 128, 113, Regra::Brancos, {}},
        {"J 022: the check digit as it is", hsbc::SegmentoJ(), 22, 1, Regra::Calculado, {}},
        {"J 062: the reference's assignor", hsbc::SegmentoJ(), 62, 30, Regra::CortarMaiusculas, {}},
        {"header 172: CPG", hsbc::HeaderArquivo(), 172, 3, Regra::Literal, "CPG"},
        {"header 103: the reference's bank name", hsbc::HeaderArquivo(), 103, 30, Regra::CortarMaiusculas, {}},
        {"batch header 223: N", hsbc::HeaderLote(), 223, 1, Regra::Literal, "N"},
        {"credit trailer 042: blanks", hsbc::TrailerLote(), 42, 199, Regra::Brancos, {}},
        {"boleto trailer 043: zeros", hsbc::TrailerLoteBoleto(), 43, 15, Regra::Literal, "000000000000000"},
    });
}

} // namespace
} // namespace kf::remittance::testing

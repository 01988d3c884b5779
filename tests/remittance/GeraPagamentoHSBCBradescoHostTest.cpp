// The HSBC and Bradesco CNAB 240 demo batches sent through the host's own forms and queries on the
// host database.

#include "remittance/generators/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoHSBC.h"

#include "EstruturaCnab240.h"
#include "LinhasArquivo.h"
#include "RemessaHostFixture.h"

#include <QFile>

namespace kf::remittance::testing {
namespace {

// Sends one HSBC and one Bradesco demo payment through envia, then checks both the file on disk
// and what the host database recorded. Each test goes in the same order: send, message text,
// golden bytes, CNAB 240 structure, chosen fields, then the payment row and the counters of both
// accounts. The fields are read with faixa, whose positions start at 1 and include both ends.
// leArquivo gives an empty array when the file cannot be opened, so a file that was not written
// fails the later line count instead of stopping the read.
QByteArray leArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(RemessaHostFixture, HsbcDemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoHsbc, GeraPagamentoEletronicoHSBC);
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    const QByteArray bytes = leArquivo(caminho);
    comparaGolden(bytes, "HSBC_HOST_DEMO.REM");
    // The A, B and D records of one item carry the same number in this file, so the structure
    // check is told to count by item. The Bradesco file below gives the second record of an item
    // number 00002 and uses the default.
    EXPECT_TRUE(EstruturaCnab240(bytes, {.numeroPorItem = true}));

    // Batches 01, 31 and 34.
    const QList<QByteArray> l = linhasCrLf(bytes);
    // ASSERT ends the test on a wrong count, because the indexes below reach l[15]. The 16 lines
    // are the file header, 6 for batch 01, 3 for batch 31, 5 for batch 34 and the file trailer.
    ASSERT_EQ(l.size(), 16);
    EXPECT_EQ(faixa(l[0], 1, 72), "39900000         211444777000161"
                                  "123456"
                                  "              "
                                  "00987"
                                  " "
                                  "000000654321"
                                  "9 ");
    EXPECT_EQ(faixa(l[0], 158, 177), "000039"
                                     "020"
                                     "01600"
                                     "CPG"
                                     "Y2K");
    EXPECT_EQ(faixa(l[2], 1, 43), "3990001300001A000"
                                  "000"
                                  "399"
                                  "00987"
                                  " "
                                  "000000011223"
                                  "5 ");
    // Amounts are in cents with no decimal point, padded with zeros to 13 digits: 1500.00 is
    // 0000000150000.
    EXPECT_EQ(faixa(l[2], 74, 134), "391" + QByteArray(17, ' ') +
                                        "16032026"
                                        "R$ " +
                                        QByteArray(17, ' ') + "0000000150000");
    // B repeats the 00001 of its A record; the number moves to 00002 only with the next item.
    EXPECT_EQ(faixa(l[3], 9, 14), "00001B");
    EXPECT_EQ(faixa(l[4], 9, 43), "00002A000"
                                  "018"
                                  "341"
                                  "00745"
                                  " "
                                  "000000054321"
                                  "2 ");
    EXPECT_EQ(faixa(l[4], 122, 135), "0000000023850"
                                     "N")
        << "250.50 less expenses 10.00 and the fine 2.00";
    // The count of 6 takes in the batch's own header and trailer. The total adds the net amounts:
    // 1500.00 + 238.50 = 1738.50.
    EXPECT_EQ(faixa(l[6], 18, 41), "000006   000000000173850");
    EXPECT_EQ(faixa(l[7], 10, 16), "0131020");
    // The 44 digits hold the amount in cents after the first nine: 0000061000 is 610.00, which
    // both amount fields checked below must match.
    EXPECT_EQ(faixa(l[8], 9, 61), "00001J000"
                                  "34197139100000610001234567890123456789012345");
    EXPECT_EQ(faixa(l[8], 92, 114), "20032026"
                                    "  "
                                    "0000000061000");
    EXPECT_EQ(faixa(l[8], 145, 167), "14032026"
                                     "  "
                                     "0000000061000");
    EXPECT_EQ(faixa(l[9], 18, 57), "000003   000000000061000 000000000000000");
    // In batch 34 the bank code stays, while agency, account and digit are filled with zeros.
    EXPECT_EQ(faixa(l[11], 9, 43), "00001A000"
                                   "000"
                                   "399"
                                   "00000"
                                   " "
                                   "000000000000"
                                   "0 ");
    EXPECT_EQ(faixa(l[12], 19, 32), "11222333000181");
    EXPECT_EQ(faixa(l[12], 118, 127), "13050"
                                      "000"
                                      "SP");
    // D is the third record of the item and still has number 00001. It repeats the inscription
    // read from B above, and its first amount, 430.00, is the one the batch trailer totals.
    EXPECT_EQ(faixa(l[13], 1, 108), "3990003300001D" + QByteArray(25, ' ') +
                                        "11222333000181"
                                        "2100"
                                        "032026"
                                        "000000000043000"
                                        "000000000000000"
                                        "000000000000000");
    EXPECT_EQ(faixa(l[14], 18, 41), "000005   000000000043000");
    // 3 batches and 16 records, with the file header and this trailer counted.
    EXPECT_EQ(faixa(l[15], 1, 29), "39999999         000003000016");

    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoHsbc), "E");
    // The row keeps the file name without directory or extension.
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoHsbc), "PG150300");
    EXPECT_EQ(sequencia(demo::kContaHsbc), 1);
    // Only the counter of the account that paid moves; the other bank's stays at 0.
    EXPECT_EQ(sequencia(demo::kContaBradescoCnab240), 0);
    EXPECT_TRUE(previas.empty());
}

TEST_F(RemessaHostFixture, BradescoCnab240DemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoBradescoCnab240, GeraPagamentoEletronicoBradescoCNAB240);
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    const QByteArray bytes = leArquivo(caminho);
    comparaGolden(bytes, "BRADESCO240_HOST_DEMO.REM");
    EXPECT_TRUE(EstruturaCnab240(bytes));

    // Batches 11, 31, 41 and 45.
    const QList<QByteArray> l = linhasCrLf(bytes);
    // Header and trailer of the file, three batches of 4 lines (11, 31 and 41) and one of 6 (45)
    // make 20.
    ASSERT_EQ(l.size(), 20);
    EXPECT_EQ(faixa(l[0], 1, 52), "23700000         211444777000161"
                                  "011110              ");
    EXPECT_EQ(faixa(l[0], 103, 132), "BANCO BRADESCO                ");
    EXPECT_EQ(faixa(l[0], 158, 191), "000037"
                                     "089"
                                     "01600"
                                     "PIX                 ");
    EXPECT_EQ(faixa(l[1], 1, 52), "23700011C0111012 211444777000161"
                                  "011110              ");
    EXPECT_EQ(faixa(l[1], 223, 224), "01");
    // Two dates come before the amount, which is 15 digits wide in this record: 830.25 is
    // 000000000083025.
    EXPECT_EQ(faixa(l[2], 92, 142), "20032026"
                                    "14032026"
                                    "000000000083025"
                                    "D374                ");
    EXPECT_EQ(faixa(l[3], 1, 16), "2370001300002W11");
    EXPECT_EQ(faixa(l[3], 177, 216), "01"
                                     "0115  "
                                     "1 "
                                     "11444777000161"
                                     "1234567890123456");
    EXPECT_EQ(faixa(l[5], 12, 16), "31040");
    EXPECT_EQ(faixa(l[6], 9, 61), "00001J000"
                                  "23795139100000980402345090000012345600987650");
    // The 52 in positions 18 and 19 tells this second J record from the first, which starts its
    // bar code at 18.
    EXPECT_EQ(faixa(l[7], 9, 35), "00002J 00522011444777000161");
    EXPECT_EQ(faixa(l[9], 10, 16), "1041045");
    EXPECT_EQ(faixa(l[10], 18, 43), "018"
                                    "341007450000000054321"
                                    "2 ");
    EXPECT_EQ(faixa(l[10], 218, 230), "  "
                                      "00010"
                                      "CC"
                                      "   "
                                      "0");
    EXPECT_EQ(faixa(l[13], 10, 16), "0145045");
    // The account fields stay blank here; the payee is identified by the string checked next,
    // which starts with the 14-digit inscription.
    EXPECT_EQ(faixa(l[14], 18, 43), "009" + QByteArray(23, ' '));
    EXPECT_EQ(faixa(l[14], 178, 226), "1122233300018160701190CC" + QByteArray(25, ' '));
    EXPECT_EQ(faixa(l[15], 15, 62), "03 "
                                    "2"
                                    "11222333000181"
                                    "AV. INDUSTRIAL, 500           ");
    // B repeats the 24 characters that A carries from position 178, so a change to one has to be
    // made in both.
    EXPECT_EQ(faixa(l[15], 63, 87), "1122233300018160701190CC ");
    EXPECT_EQ(faixa(l[15], 128, 142), "11222333000181 ");
    // The J record of this batch has zeros over the whole width of the bar code.
    EXPECT_EQ(faixa(l[16], 18, 61), QByteArray(44, '0'));
    EXPECT_EQ(faixa(l[17], 15, 19), " 0152");
    // Six records from batch header to trailer, and a total 18 digits wide: 345.60.
    EXPECT_EQ(faixa(l[18], 18, 41), "000006"
                                    "000000000000034560");
    EXPECT_EQ(faixa(l[19], 1, 29), "23799999         000004000020");

    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradescoCnab240), "E");
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradescoCnab240), "PG150300");
    EXPECT_EQ(sequencia(demo::kContaBradescoCnab240), 1);
    EXPECT_EQ(sequencia(demo::kContaHsbc), 0);
    EXPECT_TRUE(previas.empty());
}

} // namespace
} // namespace kf::remittance::testing

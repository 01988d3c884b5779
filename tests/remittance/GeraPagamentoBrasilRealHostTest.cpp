// The Banco do Brasil and Real demo batches sent through the host's own forms and queries on the
// host database.

#include "remittance/generators/U_GeraPagamentoEletronicoBrasil.h"
#include "remittance/generators/U_GeraPagamentoEletronicoReal.h"

#include "EstruturaCnab240.h"
#include "LinhasArquivo.h"
#include "RemessaHostFixture.h"

#include <QFile>

namespace kf::remittance::testing {
namespace {

// An unreadable file gives an empty array, which then fails the golden comparison and the
// assertion on the number of lines.
QByteArray leArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is compared as a whole with its golden copy and for its structure, and then column by
// column, so that a failure names the field. The ranges given to faixa() count from 1 and include
// both ends: 1 to 72 expects 72 characters.
TEST_F(RemessaHostFixture, BrasilDemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoBrasil, GeraPagamentoEletronicoBrasil);
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    const QByteArray bytes = leArquivo(caminho);
    comparaGolden(bytes, "BRASIL_HOST_DEMO.REM");
    EXPECT_TRUE(EstruturaCnab240(bytes));

    // Batches 01, 11 and 31.
    const QList<QByteArray> l = linhasCrLf(bytes);
    // One file header, batches of 6, 4 and 4 lines with their own headers and trailers, and one
    // file trailer make 16 lines. The fixed indexes below rely on this order.
    ASSERT_EQ(l.size(), 16);
    EXPECT_EQ(faixa(l[0], 1, 72), "00100000         211444777000161"
                                  "0000033330126       "
                                  "030642000000045678X ");
    EXPECT_EQ(faixa(l[0], 103, 171), "BANCO DO BRASIL               "
                                     "          "
                                     "1"
                                     "15032026"
                                     "090507"
                                     "000030"
                                     "030"
                                     "00000");
    EXPECT_EQ(faixa(l[1], 1, 17), "00100011C0101020 ");
    // Columns 18 to 20 depend on where the payee banks: 000 here, at the paying bank 001, and 700
    // for the next payee, at bank 341.
    EXPECT_EQ(faixa(l[2], 1, 43), "0010001300001A000"
                                  "000"
                                  "001030642000000011223X ")
        << "the payee at bank 1";
    EXPECT_EQ(faixa(l[2], 74, 134), "301                 "
                                    "14032026"
                                    "BRL"
                                    "000000000000000"
                                    "000000000150000");
    EXPECT_EQ(faixa(l[3], 128, 135), "16032026");
    EXPECT_EQ(faixa(l[4], 18, 43), "700"
                                   "341007450000000054321"
                                   "2 ")
        << "a DOC below 5000";
    // The batch trailer counts its own header and itself among the 6 lines. The total is in cents
    // over 18 digits: 1500.00 + 250.50 = 1750.50, written as 175050.
    EXPECT_EQ(faixa(l[6], 18, 65), "000006"
                                   "000000000000175050"
                                   "000000000000000000"
                                   "      ");
    // Columns 12 and 13 of a batch header tell the batches apart: 01 in the first, 11 here and 31
    // in the third.
    EXPECT_EQ(faixa(l[7], 12, 16), "11020");
    EXPECT_EQ(faixa(l[8], 92, 142), "20032026"
                                    "14032026"
                                    "000000000083025"
                                    "304                 ");
    // The line number in columns 9 to 13 starts again in each batch, so this second detail of
    // batch 2 has 00002, although it is the tenth line of the file.
    EXPECT_EQ(faixa(l[9], 1, 16), "0010002300002W11");
    EXPECT_EQ(faixa(l[9], 177, 240), "01"
                                     "0115  "
                                     "1 "
                                     "11444777000161"
                                     "1234567890123456"
                                     "123456789"
                                     "07"
                                     "             ");
    EXPECT_EQ(faixa(l[11], 10, 16), "9831020");
    // Digits 10 to 19 of the bar code are 0000098040, the same 980.40 that the next check finds as
    // the amount in columns 100 to 114 and that the batch trailer gives as its total.
    EXPECT_EQ(faixa(l[12], 18, 61), "23793139100000980402372009001234567890123450");
    EXPECT_EQ(faixa(l[12], 92, 114), "20032026"
                                     "000000000098040");
    EXPECT_EQ(faixa(l[12], 183, 222), "303                 "
                                      "00123456789         ");
    EXPECT_EQ(faixa(l[13], 1, 20), "0010003300002J 00522");
    EXPECT_EQ(faixa(l[14], 18, 65), "000004"
                                    "000000000000098040"
                                    "000000000000000000"
                                    "000000");
    // The file trailer closes with 3 batches and 16 lines, the file header and the trailer itself
    // included.
    EXPECT_EQ(faixa(l[15], 1, 29), "00199999         000003000016");

    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBrasil), "E");
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBrasil), "PG150300");
    // The paying account's sequence moves to 1 while that of the other bank's account stays at 0,
    // so the update must be limited to the account of this payment.
    EXPECT_EQ(sequencia(demo::kContaBrasil), 1);
    EXPECT_EQ(sequencia(demo::kContaReal), 0);
    EXPECT_TRUE(previas.empty());
}

// Follows the same path as the Banco do Brasil test with the other generator. The file starts with
// 356 and not 001, and its batches have 6, 3 and 3 lines, which with the file's header and trailer
// make 14.
TEST_F(RemessaHostFixture, RealDemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoReal, GeraPagamentoEletronicoReal);
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    const QByteArray bytes = leArquivo(caminho);
    comparaGolden(bytes, "REAL_HOST_DEMO.REM");
    EXPECT_TRUE(EstruturaCnab240(bytes));

    // Batches 01, 26 and 31.
    const QList<QByteArray> l = linhasCrLf(bytes);
    ASSERT_EQ(l.size(), 14);
    EXPECT_EQ(faixa(l[0], 1, 52), "35600000         211444777000161"
                                  "04560987654PG       ");
    EXPECT_EQ(faixa(l[0], 103, 171), "ABN AMRO REAL S.A.            "
                                     "          "
                                     "1"
                                     "15032026"
                                     "090507"
                                     "000035"
                                     "040"
                                     "00000");
    EXPECT_EQ(faixa(l[1], 1, 17), "35600011C0101030 ");
    // Paid late: expenses 10.00 and the fine 2.00 added, the rebate 5.00 and the discount 3.00 taken.
    EXPECT_EQ(faixa(l[2], 1, 43), "3560001300001A000"
                                  "018"
                                  "237023456000000098765"
                                  "4 ");
    // The adjustments come to 10.00 + 2.00 - 5.00 - 3.00 = 4.00, so a title of 992.00 is paid as
    // 996.00, written 99600.
    EXPECT_EQ(faixa(l[2], 94, 134), "10032026"
                                    "BRL"
                                    "000000000000000"
                                    "000000000099600");
    // The rebate of 5.00 stands alone as 500 and is also within the 800, which is 5.00 + 3.00 with
    // the discount. The fine of 2.00 appears in both of the last two amounts, while the expenses
    // of 10.00 have no amount of their own in these columns.
    EXPECT_EQ(faixa(l[3], 128, 210), "00000000"
                                     "000000000000000"
                                     "000000000000500"
                                     "000000000000800"
                                     "000000000000200"
                                     "000000000000200");
    EXPECT_EQ(faixa(l[4], 18, 20), "700");
    EXPECT_EQ(faixa(l[4], 120, 134), "000000000025050");
    // The batch total adds the adjusted amount and not the title's own: 996.00 + 250.50 = 1246.50,
    // written as 124650.
    EXPECT_EQ(faixa(l[6], 18, 65), "000006"
                                   "000000000000124650"
                                   "000000000000000000"
                                   "000000");
    EXPECT_EQ(faixa(l[7], 12, 16), "26010");
    EXPECT_EQ(faixa(l[8], 96, 164), "000000000034567"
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
                                    "1"
                                    " ");
    EXPECT_EQ(faixa(l[10], 12, 16), "31030");
    // As in the other bank's file, digits 10 to 19 of the bar code hold the amount, 0000061000.
    // The same 610.00 must appear in both amount fields checked next.
    EXPECT_EQ(faixa(l[11], 18, 61), "34197139100000610001234567890123456789012345");
    EXPECT_EQ(faixa(l[11], 100, 114), "000000000061000");
    EXPECT_EQ(faixa(l[11], 153, 167), "000000000061000");
    EXPECT_EQ(faixa(l[12], 18, 23), "000003");
    EXPECT_EQ(faixa(l[13], 1, 29), "35699999         000003000014");

    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoReal), "E");
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoReal), "PG150300");
    EXPECT_EQ(sequencia(demo::kContaReal), 1);
    // The mirror of the check in the Banco do Brasil test: here that bank's account is the one
    // that must not move.
    EXPECT_EQ(sequencia(demo::kContaBrasil), 0);
    EXPECT_TRUE(previas.empty());
}

} // namespace
} // namespace kf::remittance::testing

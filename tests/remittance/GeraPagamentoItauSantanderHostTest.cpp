// The Itaú and Santander demo batches sent through the host's own forms and queries on the host
// database.

#include "remittance/generators/U_GeraPagamentoEletronicoItau.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSantander.h"

#include "RemessaHostFixture.h"

#include "EstruturaCnab240.h"
#include "LinhasArquivo.h"

#include <QFile>

namespace kf::remittance::testing {
namespace {

// Sends one Itaú and one Santander demo payment through envia and checks the file written and the
// state left in the host database. Both tests compare the message and the golden bytes first, then
// the CNAB 240 structure, and only then read single fields, so the field checks explain what a
// golden difference means. At the end they read the payment row and both accounts' counters.
// leArquivo returns an empty array if the file cannot be opened.
QByteArray leArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(RemessaHostFixture, ItauDemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoItau, GeraPagamentoEletronicoItau);
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    const QByteArray bytes = leArquivo(caminho);
    comparaGolden(bytes, "ITAU_HOST_DEMO.REM");
    EXPECT_TRUE(EstruturaCnab240(bytes));

    // Batches 01, 13, 16, 31, 45.
    const QList<QByteArray> l = linhasCrLf(bytes);
    ASSERT_EQ(l.size(), 24);
    EXPECT_EQ(faixa(l[0], 1, 17), "34100000      080");
    // The digit is in the last position with a blank before it; the same form is expected for the
    // payees below.
    EXPECT_EQ(faixa(l[0], 53, 72), "00745 000000012345 1");
    EXPECT_EQ(faixa(l[2], 18, 43), "000"
                                   "341"
                                   "00745 000000054321 2")
        << "a payee at Itaú";
    EXPECT_EQ(faixa(l[4], 18, 43), "000"
                                   "237"
                                   "02345 000000098765 4")
        << "a payee at Bradesco";
    // This record has 48 digits from position 18, four more than a boleto's bar code.
    EXPECT_EQ(faixa(l[8], 14, 65), "O000"
                                   "836200000018899001380002601234567890123456789012");
    EXPECT_EQ(faixa(l[11], 14, 24), "N0000202202");
    // The late boleto: 480.00 less the fine 9.60 and two days of interest at 0.50.
    EXPECT_EQ(faixa(l[15], 100, 144), "000000000046940"
                                      "000000000000000"
                                      "000000000001060");
    // The trailer totals the reduced 469.40, not the 480.00.
    EXPECT_EQ(faixa(l[18], 18, 41), "000005"
                                    "000000000000046940");
    EXPECT_EQ(faixa(l[20], 18, 43), "009" + QByteArray(23, ' '));
    EXPECT_EQ(faixa(l[20], 105, 119), "607469480400000") << "the payee bank's ISPB";
    EXPECT_EQ(faixa(l[21], 15, 17), "02 ");
    // The cedilla is a single byte, E7, and stays in lower case among capitals. Written as two
    // UTF-8 bytes, it would push the rest of the line one position to the right.
    EXPECT_EQ(faixa(l[21], 128, 153), "FINANCEIRO@A\xe7OFORTE.COM.BR");

    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoItau), "E");
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoItau), "PG150300");
    EXPECT_EQ(sequencia(demo::kContaItau), 1);
    // Sending for one account must leave the other bank's counter alone.
    EXPECT_EQ(sequencia(demo::kContaSantander), 0);
    EXPECT_TRUE(previas.empty());
    EXPECT_TRUE(ofertas.isEmpty());
}

TEST_F(RemessaHostFixture, SantanderDemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoSantander, GeraPagamentoEletronicoSantander);
    // This bank's file ends in TXT, and the message checked next has no blank before the
    // exclamation mark.
    const QString caminho = diretorio + "PG150300.TXT";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado!"});
    const QByteArray bytes = leArquivo(caminho);
    comparaGolden(bytes, "SANTANDER_HOST_DEMO.TXT");
    EXPECT_TRUE(EstruturaCnab240(bytes));

    // Batches 01, 11, 22, 31, 35.
    const QList<QByteArray> l = linhasCrLf(bytes);
    // The batches take 6, 3, 4, 4 and 3 lines, and the file header and trailer bring the total to
    // 22.
    ASSERT_EQ(l.size(), 22);
    EXPECT_EQ(faixa(l[0], 1, 3), "033");
    EXPECT_EQ(faixa(l[0], 33, 72), "00000000000330012345"
                                   "01111"
                                   "0"
                                   "000000130001"
                                   "5"
                                   " ");
    // The first two digits are the batch's form of payment and the last three the layout version,
    // which changes between batches: 031 here, 010 for 11 and 22, 030 for 31 and 35.
    EXPECT_EQ(faixa(l[1], 12, 16), "01031");
    // The first credit's gross in segment A; in segment B its value with the discount added back, as
    // the layout works it out (gross less additions plus discounts).
    EXPECT_EQ(faixa(l[2], 120, 134), "000000000090000");
    // 905.00 against 900.00 in segment A, a discount of 5.00.
    EXPECT_EQ(faixa(l[3], 136, 150), "000000000090500");
    EXPECT_EQ(faixa(l[3], 226, 229), "0183");
    EXPECT_EQ(faixa(l[6], 18, 41), "000006"
                                   "000000000000102540");
    EXPECT_EQ(faixa(l[7], 12, 16), "11010");
    EXPECT_EQ(faixa(l[10], 12, 16), "22010");
    EXPECT_EQ(faixa(l[11], 133, 154), "22"
                                      "20032026"
                                      "110042490114");
    EXPECT_EQ(faixa(l[14], 12, 16), "31030");
    EXPECT_EQ(faixa(l[18], 12, 16), "35030");
    EXPECT_EQ(faixa(l[19], 14, 14), "I");
    EXPECT_EQ(faixa(l[21], 18, 29), "000005"
                                    "000022");

    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoSantander), "E");
    // The name is stored without its extension, so TXT does not show here.
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoSantander), "PG150300");
    EXPECT_EQ(sequencia(demo::kContaSantander), 1);
    EXPECT_EQ(sequencia(demo::kContaItau), 0);
    EXPECT_TRUE(previas.empty());
}

} // namespace
} // namespace kf::remittance::testing

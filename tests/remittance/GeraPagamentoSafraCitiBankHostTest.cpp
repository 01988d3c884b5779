// The demo Safra and Citibank batches sent through the host's own forms and queries on the host
// database.

#include "remittance/generators/U_GeraPagamentoEletronicoCitiBank.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSafra.h"

#include "LinhasArquivo.h"
#include "RemessaHostFixture.h"

#include <QFile>

namespace kf::remittance::testing {
namespace {

// A file that cannot be opened gives an empty array, so a missing remittance shows as a
// golden-file mismatch.
QByteArray leArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// recebido() belongs after envia(): it reads the messages, the payment row and the sequences that
// the send left behind, then hands the bytes back for checks at single positions. A second message
// or a preview makes it fail, not just wrong bytes.
class GeraBancosHost : public RemessaHostFixture {
protected:
    // The file written and recorded for the payment: its bytes against the golden file.
    QByteArray recebido(int pagamentoDemo, int contaDemo, const char *golden) {
        const QString caminho = diretorio + "PG150300.REM";
        EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
        EXPECT_TRUE(previas.empty());
        const QByteArray bytes = leArquivo(caminho);
        comparaGolden(bytes, golden);
        EXPECT_EQ(pagamento("SITUACAO", pagamentoDemo), "E");
        EXPECT_EQ(pagamento("NOME_ARQUIVO", pagamentoDemo), "PG150300");
        EXPECT_EQ(sequencia(contaDemo), 1);
        EXPECT_EQ(sequencia(demo::kContaBradesco), 0) << "only the paying account's sequence moves";
        return bytes;
    }
};

TEST_F(GeraBancosHost, SafraDemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoSafra, GeraPagamentoEletronicoSafra);
    const QList<QByteArray> l = linhasCrLf(recebido(demo::kPagamentoSafra, demo::kContaSafra, "SAFRA_HOST_DEMO.REM"));
    ASSERT_EQ(l.size(), 5) << "header, the TED, the cheque, the boleto, trailer";
    for (const QByteArray &x : l) EXPECT_EQ(x.size(), 400);
    EXPECT_EQ(l[0].left(26), "01REMESSA11PAGTOS FORNECED");
    // pos() takes a 1-based start and a length: 395 with length 6 ends at 400, the last character
    // of the record.
    EXPECT_EQ(pos(l[0], 77, 18), "422SAFRA          ");
    EXPECT_EQ(pos(l[0], 95, 6), "150326");
    EXPECT_EQ(pos(l[1], 140, 3), "TED");
    EXPECT_EQ(pos(l[2], 140, 3), "CHQ");
    EXPECT_EQ(pos(l[3], 140, 3), "COB");
    EXPECT_EQ(pos(l[1], 4, 14), "11444777000161");
    EXPECT_EQ(pos(l[1], 63, 14), "11222333000181") << "a company's 14 digits";
    EXPECT_EQ(pos(l[2], 63, 14), "52998224700025") << "a person's base, three zeros, the check digits";
    EXPECT_EQ(pos(l[1], 107, 1), "2");
    EXPECT_EQ(pos(l[1], 209, 8), "60701190") << "the payee's bank's ISPB";
    EXPECT_EQ(pos(l[1], 121, 6), "160326");
    EXPECT_EQ(pos(l[1], 361, 6), "140326");
    // The boleto: 980.40 - 4.50 + 12.30 at 127, the gross at 367, its amounts in the trailer.
    EXPECT_EQ(pos(l[3], 127, 13), "0000000098820");
    EXPECT_EQ(pos(l[3], 367, 13), "0000000098040");
    // The detail's amounts, in cents, tie together: 98040 at 367 plus 1230 at 251 less 450 at 348
    // gives 98820 at 127. The trailer holds them crosswise: 249 sums what the detail has at 348,
    // and 346 what it has at 251.
    EXPECT_EQ(pos(l[3], 251, 13), "0000000001230");
    EXPECT_EQ(pos(l[3], 348, 13), "0000000000450");
    EXPECT_EQ(pos(l[4], 249, 15), "000000000000450");
    EXPECT_EQ(pos(l[4], 346, 15), "000000000001230");
    // 1200.00 + 350.75 + 980.40
    EXPECT_EQ(pos(l[4], 125, 15), "000000000253115");
    EXPECT_EQ(pos(l[4], 395, 6), "000005");
}

TEST_F(GeraBancosHost, CitibankDemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoCitibank, GeraPagamentoEletronicoCitiBank);
    const QList<QByteArray> l =
        linhasCrLf(recebido(demo::kPagamentoCitibank, demo::kContaCitibank, "CITIBANK_HOST_DEMO.REM"));
    ASSERT_EQ(l.size(), 4) << "three PAY lines and the TRL line";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].size(), 600);
        // Numbering starts at 2 on the first PAY line, so i = 0 expects 00000002 and i = 2 expects
        // 00000004.
        EXPECT_EQ(pos(l[i], 41, 8), "0000000" + QByteArray::number(i + 2));
        EXPECT_EQ(pos(l[i], 7, 10), "0001234567");
        EXPECT_EQ(pos(l[i], 17, 6), "260314");
    }
    // The credit at Citibank: V = 1000 + 50 of rebate; the account in the bank's own block.
    EXPECT_EQ(pos(l[0], 76, 15), "000000000105000");
    // The two account blocks exclude each other: the Citibank payee has zeros at 313 and the
    // account at 434, the payee at bank 341 has bank and account at 313 and zeros at 434.
    EXPECT_EQ(pos(l[0], 313, 26), "0000000    000000000000000");
    EXPECT_EQ(pos(l[0], 434, 12), "000012345601");
    EXPECT_EQ(pos(l[1], 313, 26), "3410745    000000000054321");
    EXPECT_EQ(pos(l[1], 434, 12), "000000000000");
    EXPECT_EQ(pos(l[1], 23, 3), "007");
    EXPECT_EQ(pos(l[2], 446, 3), "012") << "the administrative cheque's destination branch";
    // The TRL line checked below is 3 letters, four 15-digit numbers and 37 spaces, 100
    // characters. Its second number, 168050, is a gross sum, so the 50.00 of rebate inside the
    // first line's 1050.00 stays out of it.
    EXPECT_EQ(pos(l[0], 49, 14), "11222333000181");
    // Three payments of 1000.00 + 250.50 + 430.00 gross.
    EXPECT_EQ(l[3], "TRL000000000000003000000000168050000000000000000000000000000003" + QByteArray(37, ' '));
}

} // namespace
} // namespace kf::remittance::testing

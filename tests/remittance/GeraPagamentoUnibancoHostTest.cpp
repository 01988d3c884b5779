// The demo Unibanco batch sent through the host's own forms and queries on the host database.

#include "remittance/generators/U_GeraPagamentoEletronicoUnibanco.h"

#include "LinhasArquivo.h"
#include "RemessaHostFixture.h"

#include <QFile>

namespace kf::remittance::testing {
namespace {

using GeraUnibancoHost = RemessaHostFixture;

// Checks the file twice: whole against the golden bytes, then field by field, where a failure
// points at a position. Lines are indexed from 0, while pos() counts columns from 1.
TEST_F(GeraUnibancoHost, DemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoUnibanco, GeraPagamentoEletronicoUnibanco);
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    comparaGolden(bytes, "UNIBANCO_HOST_DEMO.REM");

    const QList<QByteArray> l = linhasCrLf(bytes);
    // Stops on a wrong count, because the checks below index l[0] to l[10].
    ASSERT_EQ(l.size(), 11) << "header, nine details, trailer";
    // Expected first character of each line: 0 for the header, 2 for the details except the
    // eighth, which has 1, and 9 for the trailer.
    const char *const tipos = "0222222212"
                              "9";
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].size(), 320);
        EXPECT_EQ(l[i].at(0), tipos[i]);
        // The last six columns, 315 to 320, number the lines from 1, so l[10] ends in 000011.
        EXPECT_EQ(pos(l[i], 315, 6), QByteArray::number(i + 1).rightJustified(6, '0'));
    }
    EXPECT_EQ(pos(l[0], 26, 11), "0123012345"
                                 "4")
        << "the paying account 8";
    EXPECT_EQ(pos(l[1], 41, 10), "0000098765");
    EXPECT_EQ(pos(l[3], 237, 5), "77445") << "an order to bank 409";
    // 450 / 10000 is 4.50 percent, written without its decimal point.
    EXPECT_EQ(pos(l[5], 46, 5), "00450") << "450.00 of 10000.00";
    EXPECT_EQ(pos(l[5], 263, 18), "000000000000000000");
    // (0 + 123456) x 3 for the 07 item of 1234.56
    EXPECT_EQ(pos(l[7], 263, 18), "000000000000370368");
    // 1200 + 300 + 450 + 75 + 450 + 88.40 + 1234.56 + 980.40 + 610
    EXPECT_EQ(pos(l[10], 1, 26), "9000009"
                                 "0000000538836"
                                 "000011");
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoUnibanco), "E");
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoUnibanco), "PG150300");
    EXPECT_EQ(sequencia(demo::kContaUnibanco), 1);
    // Only the paying account's sequence may move.
    EXPECT_EQ(sequencia(demo::kContaBradesco), 0);
}

} // namespace
} // namespace kf::remittance::testing

// The generic CNAB 240 demo batch sent through the host's own forms and queries on the host
// database.

#include "RemessaHostFixture.h"

#include "EstruturaCnab240.h"
#include "LinhasArquivo.h"

#include <QFile>

namespace kf::remittance::testing {
namespace {

QByteArray leArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(RemessaHostFixture, Cnab240DemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoCnab240, GeraPagamentoEletronicoCNAB240);
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    const QByteArray bytes = leArquivo(caminho);
    comparaGolden(bytes, "CNAB240_HOST_DEMO_CAIXA.REM");
    EXPECT_TRUE(EstruturaCnab240(bytes));

    // Batches 01, 11 and 31, in modality order.
    const QList<QByteArray> l = linhasCrLf(bytes);
    ASSERT_EQ(l.size(), 14);
    EXPECT_EQ(faixa(l[0], 1, 32), "10400000         211444777000161");
    EXPECT_EQ(faixa(l[0], 53, 72), "00567"
                                   "0"
                                   "000000000123"
                                   "9 ");
    EXPECT_EQ(faixa(l[0], 103, 132), "CAIXA ECONOMICA FEDERAL       ");
    EXPECT_EQ(faixa(l[0], 143, 171), "1"
                                     "15032026"
                                     "090507"
                                     "000003"
                                     "089"
                                     "01600");
    EXPECT_EQ(faixa(l[1], 1, 16), "10400011C0101045");
    EXPECT_EQ(faixa(l[1], 193, 224), "SaO PAULO           "
                                     "01001"
                                     "000"
                                     "SP"
                                     "01")
        << "the company's CEP 01001-000";
    EXPECT_EQ(faixa(l[2], 9, 14), "00001A");
    EXPECT_EQ(faixa(l[2], 21, 43), "237023456000000098765"
                                   "4 ");
    EXPECT_EQ(faixa(l[2], 74, 134), "D6                  "
                                    "14032026"
                                    "BRL"
                                    "000000000000000"
                                    "000000000120000");
    EXPECT_EQ(faixa(l[3], 9, 32), "00002B   211222333000181");
    EXPECT_EQ(faixa(l[3], 118, 135), "13050000SP16032026") << "the title's due date, read as a date";
    EXPECT_EQ(faixa(l[4], 18, 41), "000004"
                                   "000000000000120000");
    EXPECT_EQ(faixa(l[5], 12, 16), "11012");
    EXPECT_EQ(faixa(l[6], 9, 61), "00001O000"
                                  "85890000008302501790000000000000000000000000");
    EXPECT_EQ(faixa(l[6], 92, 122), "20032026"
                                    "14032026"
                                    "000000000083025");
    EXPECT_EQ(faixa(l[7], 9, 16), "00002W11");
    EXPECT_EQ(faixa(l[7], 177, 189), "01"
                                     "123456789"
                                     "07");
    EXPECT_EQ(faixa(l[8], 18, 23), "000004");
    EXPECT_EQ(faixa(l[9], 12, 16), "31040");
    // Factor 1391 of 20 March 2026 and the check digit worked out again over 450.00.
    EXPECT_EQ(faixa(l[10], 9, 61), "00001J000"
                                   "34198139100000450001090000012345678901234567");
    EXPECT_EQ(faixa(l[10], 223, 224), "09");
    EXPECT_EQ(faixa(l[11], 9, 35), "00002J 00522011444777000161");
    EXPECT_EQ(faixa(l[11], 132, 147), "1000052998224725");
    EXPECT_EQ(faixa(l[13], 1, 29), "10499999         000003000014");

    const auto pagamento = [&](const char *coluna) {
        return valor(QStringLiteral("SELECT %1 FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = %2")
                         .arg(QLatin1String(coluna))
                         .arg(demo::kPagamentoCnab240))
            .toString();
    };
    EXPECT_EQ(pagamento("SITUACAO"), "E");
    EXPECT_EQ(pagamento("NOME_ARQUIVO"), "PG150300");
    const auto sequencia = [&](int conta) {
        return valor(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                    "WHERE SEQUENCIAL_CONTA_CORRENTE = %1")
                         .arg(conta))
            .toInt();
    };
    EXPECT_EQ(sequencia(demo::kContaCnab240), 1);
    EXPECT_EQ(sequencia(demo::kContaBradesco), 0);
    EXPECT_TRUE(previas.empty());
    EXPECT_TRUE(ofertas.isEmpty());
}

} // namespace
} // namespace kf::remittance::testing

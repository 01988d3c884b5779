/*
 * Sends small Safra batches through the generator on a test database and checks the 400-character
 * records, the payment's status and the messages shown. A test adds its items with ted(), chq()
 * and cob(), then runs the send directly or through a fixture helper; the details come out in the
 * order in which the items were added. Accepted batches are read back at their positions, details
 * first and the trailer's sums after them. Refused ones are checked for their message, whether the
 * refusal comes before the file is written or after it.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoSafra.h"

#include "LinhasArquivo.h"
#include "RemessaBancoFixture.h"
#include "platform/rtl/Exceptions.h"

#include <QFileInfo>

namespace kf::remittance::testing {
namespace {

const char kCodigoBarras[] = "00191000000000123450000000012345678900000017";

class GeraSafra : public RemessaBancoFixture {
protected:
    void SetUp() override {
        RemessaBancoFixture::SetUp();
        banco(kSafra);
    }
    // The payee's registration has 15 digits here and 14 in the file: 123456780001095 is expected
    // at 63 as 12345678000195, without the zero before the check digits.
    void ted() {
        itemBanco({{"modalidade_pagamento", "TED"},
                   {"cpf_fornecedor", "123456780001095"},
                   {"indicativo_forma_pagamento", "03"},
                   {"codigo_ispb", "60701190"},
                   {"codigo_banco_fornecedor", "341"},
                   {"valor_bruto", 150.25},
                   {"tipo_documento", "nf"},
                   {"data_vencimento_sem_formato", kDataPagamento + 6},
                   {"data_pagamento_sem_formato", kDataPagamento}});
    }
    void chq() {
        itemBanco({{"modalidade_pagamento", "CHQ"},
                   {"tipo_pessoa", "F"},
                   {"cpf_fornecedor", "529982247000025"},
                   {"indicativo_forma_pagamento", "01"},
                   {"valor_bruto", 99.9},
                   {"data_vencimento_sem_formato", kDataPagamento + 6},
                   {"data_pagamento_sem_formato", kDataPagamento}});
    }
    // The parameters drive the boleto's arithmetic while the gross stays at 200.00 and despesas at
    // 5.00. The defaults give 200 + 10 - 5 = 205.00 at 127. descontoDiario works together with
    // vencimentoOriginal, which is null unless a test sets it.
    void cob(double valorDocumento = 200, double abatimento = 10, double descontoDiario = 0,
             const QVariant &vencimentoOriginal = {}) {
        itemBanco({{"modalidade_pagamento", "COB"},
                   {"codigo_banco_fornecedor", "001"},
                   {"cpf_fornecedor", "123456780001095"},
                   {"indicativo_forma_pagamento", "31"},
                   {"valor_bruto", 200.0},
                   {"valor_documento", valorDocumento},
                   {"despesas", 5.0},
                   {"abatimento", abatimento},
                   {"desconto_diario", descontoDiario},
                   {"data_vencimento_original", vencimentoOriginal},
                   {"nosso_numero", "000000000000000123456"},
                   {"codigo_barra_boleto", kCodigoBarras},
                   {"data_vencimento_sem_formato", kDataPagamento + 6},
                   {"data_pagamento_sem_formato", kDataPagamento}});
    }
};

TEST_F(GeraSafra, TedChequeAndBoletoGiveTheGoldenFileAndAreRecorded) {
    ted();
    chq();
    cob();
    const QByteArray bytes = enviaDourado("SAFRA_TED_CHQ_COB.REM");

    const QList<QByteArray> l = linhasCrLf(bytes);
    ASSERT_EQ(l.size(), 5);
    for (const QByteArray &x : l) EXPECT_EQ(x.size(), 400);
    EXPECT_EQ(l[0].left(26), "01REMESSA11PAGTOS FORNECED");
    EXPECT_EQ(pos(l[0], 95, 6), "150326");
    EXPECT_EQ(pos(l[0], 395, 6), "000001");
    // The header is record 1, so detail i carries i + 1.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(pos(l[i], 395, 6), "00000" + QByteArray::number(i + 1));
    EXPECT_EQ(pos(l[4], 1, 1), "9");
    EXPECT_EQ(pos(l[4], 395, 6), "000005");
    // 127-139: the gross amount for the credit and the cheque, the document value for the boleto.
    EXPECT_EQ(pos(l[1], 127, 16), "0000000015025TED");
    EXPECT_EQ(pos(l[2], 127, 16), "0000000009990CHQ");
    EXPECT_EQ(pos(l[3], 127, 16), "0000000020500COB");
    EXPECT_EQ(pos(l[1], 367, 13), "0000000015025");
    EXPECT_EQ(pos(l[2], 367, 13), "0000000009990");
    EXPECT_EQ(pos(l[3], 367, 13), "0000000020000");
    EXPECT_EQ(pos(l[1], 63, 14), "12345678000195");
    EXPECT_EQ(pos(l[2], 63, 14), "52998224700025");
    EXPECT_EQ(pos(l[1], 121, 6), "200326");
    EXPECT_EQ(pos(l[1], 361, 6), "140326");
    // The boleto's reductions and additions, in its detail and in the trailer's sums.
    EXPECT_EQ(pos(l[3], 251, 13), "0000000001000");
    EXPECT_EQ(pos(l[3], 348, 13), "0000000000500");
    EXPECT_EQ(pos(l[3], 304, 44), kCodigoBarras);
    EXPECT_EQ(pos(l[3], 193, 16), "0000000000123456");
    // The sum takes the gross amounts, 150.25 + 99.90 + 200.00 = 450.15; the boleto's 205.00 from
    // 127 does not enter it.
    EXPECT_EQ(pos(l[4], 125, 15), "000000000045015");
    EXPECT_EQ(pos(l[4], 249, 15), "000000000000500");
    EXPECT_EQ(pos(l[4], 346, 15), "000000000001000");
    EXPECT_EQ(pos(l[4], 365, 15), "000000000045015");
}

TEST_F(GeraSafra, BoletoWithoutDocumentValueAddsNothingToTheSums) {
    ted();
    // The item still has its abatement of 10.00 and its 5.00 of despesas, yet both columns and
    // both trailer sums stay zero, and 127 takes the gross 200.00.
    cob(0);
    gera();
    const QList<QByteArray> l = linhasCrLf(leArquivo(diretorio + "PG150300.REM"));
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(pos(l[2], 251, 13), "0000000000000");
    EXPECT_EQ(pos(l[2], 348, 13), "0000000000000");
    EXPECT_EQ(pos(l[2], 127, 13), "0000000020000");
    EXPECT_EQ(pos(l[3], 249, 15), "000000000000000");
    EXPECT_EQ(pos(l[3], 346, 15), "000000000000000");
    EXPECT_EQ(situacao(), "E");
}

TEST_F(GeraSafra, FilesTheCheckRefusesAreLeftUnrecorded) {
    struct Case {
        const char *name;
        const char *leiaute;
        const char *mensagem;
    } cases[] = {
        {"a bank row not named CNAB 400", "CNAB 500",
         "Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        deNovo();
        // Without a WHERE the update reaches every payment row. It comes before gera(), which must
        // already find the wrong layout name.
        exec(QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = '%1'")
                 .arg(QLatin1String(c.leiaute)));
        ted();
        cob();
        gera();
        // This refusal comes after writing: the file ends up under the name recusado() gives
        // instead of the bank's, so its four lines can still be read.
        EXPECT_EQ(mensagens.textos,
                  (QStringList{QString::fromUtf8(c.mensagem), avisoRecusa(diretorio + "PG150300.REM")}));
        EXPECT_FALSE(QFileInfo::exists(diretorio + "PG150300.REM")) << "off the bank's name";
        const QList<QByteArray> l = linhasCrLf(leArquivo(recusado(diretorio + "PG150300.REM")));
        ASSERT_EQ(l.size(), 4) << "the file stays on disk";
        nadaRegistrado();
    }
}

// The original due date lies before today: the daily discount of 1.50 a day is -1.50, which was
// written with its sign into 251-263; the pre-check refuses the item.
TEST_F(GeraSafra, ANegativeDiscountIsRefusedByThePreCheck) {
    ted();
    // Today is 15 March, as the header's 150326 shows, and the original due date is 14 March: -1
    // day at 1.50 gives -1.50. The abatement is 0 so that the daily discount stands alone.
    cob(200, 0, 1.5, kDataPagamento);
    recusadoNoPreCheck(
        QStringLiteral("Descontos negativos (-1,50)! Verifique os acréscimos e os descontos do título."));
}

TEST_F(GeraSafra, EmptyItemQueryEndsSilently) { semItens(); }

TEST_F(GeraSafra, RefusedTitleIsLoggedWithTheScreenTag) {
    // This row is what makes the title of the ted() item count as settled; without it the same
    // item goes through. The run then ends in EAbort, leaving one log row and no recorded payment.
    exec("INSERT INTO KOVRA_FIN.TITULO_PAGAR VALUES (101, 7, 'NF-1', 46000)");
    ted();
    EXPECT_THROW(gera(), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Envio do arquivo cancelado !")});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR WHERE OBSERVACAO = 'Título já está liquidado!'"),
              1);
    nadaRegistrado();
}

} // namespace
} // namespace kf::remittance::testing

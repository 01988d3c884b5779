/*
 * Sends small payments through the Citibank generator and reads the result back at fixed
 * positions: 600-character PAY lines, one for each payment, and a 100-character TRL line that
 * closes the file. The fixture chooses the bank, pagamento adds an item with the fields a test
 * varies, and the outcome is then looked up in the file, the log and the payment's status. The
 * refusals start from the same kind of item with one field changed.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoCitiBank.h"

#include "LinhasArquivo.h"
#include "RemessaBancoFixture.h"
#include "platform/rtl/Exceptions.h"

#include <QFileInfo>

namespace kf::remittance::testing {
namespace {

const QString kChequeAdministrativoSemFilial =
    QStringLiteral("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!");

class GeraCitiBank : public RemessaBancoFixture {
protected:
    void SetUp() override {
        RemessaBancoFixture::SetUp();
        banco(kCitiBank);
    }
    // abatimento is added to bruto in the payment line, so 1000 and 50 give 1050.00. filial is a
    // QVariant so that a test can pass null, which the generator treats differently from a blank
    // text.
    void pagamento(const char *modalidade, const char *banco, double bruto, double abatimento = 0,
                   const char *tipoDocumento = "1", const QVariant &filial = QStringLiteral("001")) {
        itemBanco({{"modalidade_pagamento", modalidade},
                   {"codigo_banco_fornecedor", banco},
                   {"conta_corrente", "123456"},
                   {"valor_bruto", bruto},
                   {"abatimento", abatimento},
                   {"cnpj_favorecido", "12.345.678/0001-95"},
                   {"razao_social_favorecido", "Fornecedor São João"},
                   {"cidade_fornecedor", "São Paulo"},
                   {"uf_fornecedor", "SP"},
                   {"codigo_compensacao", "3"},
                   {"tipo_documento", tipoDocumento},
                   {"codigo_filial", filial}});
    }
};

TEST_F(GeraCitiBank, PayeesAtCitibankAndElsewhereGiveTheGoldenFileAndAreRecorded) {
    pagamento("001", "745", 1000, 50); // V = 1050, the gross 1000 in the total
    pagamento("001", "341", 100);
    pagamento("073", "745", 100);
    pagamento("001", "0745", 100); // another bank
    pagamento("002", "237", 100);
    const QList<QByteArray> l = linhasCrLf(enviaDourado("CITIBANK_PAY_TRL.REM"));
    ASSERT_EQ(l.size(), 6) << "five PAY lines and the TRL line, no header";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].size(), 600);
        EXPECT_EQ(l[i].left(6), "PAY076");
        // The PAY lines are numbered from 2. The seven literal zeros make up eight places just
        // while i + 2 has a single digit.
        EXPECT_EQ(pos(l[i], 41, 8), "0000000" + QByteArray::number(i + 2));
    }
    EXPECT_EQ(pos(l[0], 76, 15), "000000000105000");
    EXPECT_EQ(pos(l[1], 76, 15), "000000000010000");
    // A payee at 745 under modality 001 has zeros here for bank, agency and account, and the
    // account appears at 434 followed by 01. For bank 341 it is the reverse: the account stands in
    // this range and 434-445 are zeros.
    EXPECT_EQ(pos(l[0], 313, 26), "0000000    000000000000000");
    EXPECT_EQ(pos(l[0], 434, 12), "0000123456"
                                  "01");
    EXPECT_EQ(pos(l[1], 313, 26), "3411234    000000000123456");
    EXPECT_EQ(pos(l[1], 434, 12), "000000000000");
    // The bank is compared whole but written as its first three characters: 0745 does not match
    // 745, prints 074 and takes the 00 of another bank.
    EXPECT_EQ(pos(l[3], 313, 3), "074");
    EXPECT_EQ(pos(l[3], 444, 2), "00");
    EXPECT_EQ(pos(l[2], 446, 3), "001");
    EXPECT_EQ(pos(l[0], 17, 6), "260314");
    EXPECT_EQ(pos(l[0], 7, 10), "0012345678");
    EXPECT_EQ(pos(l[0], 49, 14), "12345678000195");
    // The name is upper-cased and loses its accents, but ã comes out as a lower-case a among the
    // capitals.
    EXPECT_EQ(pos(l[0], 167, 19), "FORNECEDOR SaO JOaO");
    ASSERT_EQ(l[5].size(), 100);
    // 1000 + 4 x 100 gives the 140000 cents, and the count of five payments stands both first and
    // last.
    EXPECT_EQ(l[5].left(63), "TRL000000000000005000000000140000000000000000000000000000000005");
    EXPECT_EQ(l[5].mid(63), QByteArray(37, ' '));
}

TEST_F(GeraCitiBank, AdministrativeChequeNeedsItsDestinationBranch) {
    struct Case {
        const char *name;
        QVariant filial;
        bool recusado;
    } cases[] = {
        {"an empty branch is refused", QVariant(), true},
        {"a branch of one space passes", QStringLiteral(" "), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        deNovo();
        pagamento("073", "341", 100, 0, "1", c.filial);
        if (c.recusado) {
            EXPECT_THROW(gera(), rtl::EAbort);
            EXPECT_EQ(valor("SELECT OBSERVACAO FROM KOVRA_FIN.LOG_REMESSA_PAGFOR").toString(),
                      kChequeAdministrativoSemFilial);
            EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Envio do arquivo cancelado !")});
            nadaRegistrado();
        } else {
            gera();
            const QList<QByteArray> l = linhas();
            ASSERT_EQ(l.size(), 2);
            // A single space counts as filled in, so it passes the check and is then zero-filled
            // on the left to three places.
            EXPECT_EQ(pos(l[0], 446, 3), "00 ");
            EXPECT_EQ(situacao(), "E");
        }
    }
}

// A document kind of three characters does not fit PAY 163-164: the pre-check refuses the item, naming
// the field, and no file is written.
TEST_F(GeraCitiBank, ALongDocumentKindIsRefusedByThePreCheck) {
    // The blanks around 123 are trimmed before the value is measured and quoted, which leaves
    // three characters for two places.
    pagamento("001", "341", 100, 0, " 123 ");
    recusadoNoPreCheck(QStringLiteral("O campo \"TipoDocumento\" (123) não cabe nas 2 posições do Citibank PAY!"));
}

TEST_F(GeraCitiBank, EmptyItemQueryCreatesNoFile) { semItens(); }

} // namespace
} // namespace kf::remittance::testing

// What the collection returns of banks 104 and 341 say of a payment and of a refused file, read by the
// batch from the file as a caller reads it: the amount the payer paid and the days of the occurrence
// and of the due date, and Caixa's pre-critique return refusing the whole remittance.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "LinhaCobranca.h"
#include "boleto/vxCobranca.h"
#include "boleto/vxCobrancaPlugin.h"
#include "platform/rtl/TextFile.h"

using namespace kf::boleto;
using kf::boleto::testes::headerRetornoCaixa240;
using kf::boleto::testes::Linha;
using kf::boleto::testes::zeros;
using kf::rtl::EncodeDate;

namespace {

Linha header400(const char *banco) {
    return Linha(400)
        .at(1, "02RETORNO01COBRANCA")
        .at(47, "CEDENTE LTDA")
        .at(77, banco)
        .at(95, "170325")
        .at(109, "00042")
        .at(390, "00042");
}

// A CNAB 400 detail with every amount the readers convert at zero; the occurrence at 109-110.
Linha detalhe400(const char *ocorrencia) {
    Linha l(400);
    l.at(1, "1").at(2, "02").at(4, "12345678000195").at(109, ocorrencia);
    for (int p : {153, 176, 215, 228, 241, 267, 280}) l.at(p, zeros(13));
    return l;
}

Linha headerLote240() { return Linha(240).at(1, "10400011").at(9, "T01").at(184, "00000042").at(192, "17032025"); }
Linha segmentoT(const char *ocorrencia, const char *nosso) {
    return Linha(240)
        .at(1, "1040001300001T")
        .at(16, ocorrencia)
        .at(40, nosso)
        .at(74, "10032025")
        .at(82, "000000000190031")
        .at(199, zeros(15));
}
// Segment U: interest at 18-32, paid amount at 78-92, occurrence date at 138-145, credit date at 146-153.
Linha segmentoU(const char *juros, const char *pago, const char *ocorrencia, const char *credito) {
    Linha l(240);
    l.at(1, "1040001300002U");
    for (int p : {18, 33, 48, 63, 78, 93, 108, 123}) l.at(p, zeros(15));
    l.at(18, juros).at(78, pago).at(138, ocorrencia).at(146, credito);
    return l;
}
QStringList trailers240() { return {Linha(240).at(1, "10400015"), Linha(240).at(1, "10499999")}; }

class RetornoCobrancaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBancos(); }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    bool lerArquivo(TvxCobranca &c, const QStringList &linhas) {
        c.NomeArquivo = dir.filePath(QStringLiteral("retorno.ret"));
        kf::rtl::TextFileWriter w(c.NomeArquivo);
        for (const QString &l : linhas) w.WriteLn(l);
        w.Close();
        return c.LerRetorno();
    }

    QTemporaryDir dir;
};

// Guards the fault where the returns left out what the payer paid and when: a title of 1.900,31 paid
// with 25,35 of interest read as 1.900,31, with neither the day it was paid nor its due date.
TEST_F(RetornoCobrancaTest, ALiquidationShowsWhatThePayerPaidAndWhen) {
    struct Titulo {
        qint64 cobrado; // in cents
        TDateTime ocorrencia, vencimento;
    };
    struct Case {
        const char *name;
        QStringList linhas;
        Titulo pago, confirmado; // the liquidation, then a registration's confirmation
    };
    const Case cases[] = {
        {"Itaú CNAB 400: 111-116, 147-152, principal received at 254-266",
         {header400("341"),
          detalhe400("06")
              .at(63, "00012345")
              .at(111, "140325")
              .at(147, "100325")
              .at(153, "0000000190031")
              .at(254, "0000000192566")
              .at(267, "0000000002535")
              .at(296, "170325"),
          detalhe400("02").at(63, "00012346").at(111, "000000").at(147, "300425").at(254, zeros(13)).at(296, "000000"),
          Linha(400).at(1, "9")},
         {192566, EncodeDate(2025, 3, 14), EncodeDate(2025, 3, 10)},
         {0, 0, EncodeDate(2025, 4, 30)}},
        {"Caixa CNAB 400: 111-116, 147-152, amount received at 254-266",
         {header400("104"),
          detalhe400("21")
              .at(57, "24000000000085923")
              .at(111, "140325")
              .at(147, "100325")
              .at(153, "0000000190031")
              .at(254, "0000000192566")
              .at(267, "0000000002535")
              .at(294, "170325"),
          detalhe400("01").at(57, "24000000000085924").at(147, "300425").at(294, "000000"), Linha(400).at(1, "9")},
         {192566, EncodeDate(2025, 3, 14), EncodeDate(2025, 3, 10)},
         {0, 0, EncodeDate(2025, 4, 30)}},
        {"Caixa CNAB 240: U 78-92 and 138-145",
         QStringList{headerRetornoCaixa240(), headerLote240(), segmentoT("06", "24000000000085923"),
                     segmentoU("000000000002535", "000000000192566", "14032025", "17032025"),
                     segmentoT("02", "24000000000085924"),
                     segmentoU("000000000000000", "000000000000000", "00000000", "00000000")} +
             trailers240(),
         {192566, EncodeDate(2025, 3, 14), EncodeDate(2025, 3, 10)},
         {0, 0, EncodeDate(2025, 3, 10)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        ASSERT_TRUE(lerArquivo(cob, c.linhas));
        ASSERT_EQ(cob.Titulos.Count(), 2);
        const TvxTitulo &pago = cob.Titulos.GetItem(0), &confirmado = cob.Titulos.GetItem(1);
        EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
        EXPECT_EQ(pago.ValorDocumento, Currency::fromRaw(19003100));
        EXPECT_EQ(pago.ValorMoraJuros, Currency::fromRaw(253500));
        EXPECT_EQ(pago.ValorCobrado, Currency::fromRaw(c.pago.cobrado * 100));
        EXPECT_EQ(pago.DataOcorrencia, c.pago.ocorrencia);
        EXPECT_EQ(pago.DataVencimento, c.pago.vencimento);
        EXPECT_EQ(pago.DataCredito, EncodeDate(2025, 3, 17));
        EXPECT_EQ(confirmado.ValorCobrado, Currency::fromRaw(c.confirmado.cobrado * 100))
            << "no amount paid, and not the title's before";
        EXPECT_EQ(confirmado.DataOcorrencia, c.confirmado.ocorrencia);
        EXPECT_EQ(confirmado.DataVencimento, c.confirmado.vencimento);

        const QStringList relatorio = cob.Relatorio();
        for (const char *linha :
             {"Data vencimento  : 10/03/2025", "Data ocorrência  : 14/03/2025", "Data crédito     : 17/03/2025",
              "Valor documento  : 1.900,31", "Valor mora/juros : 25,35", "Valor cobrado    : 1.925,66"})
            EXPECT_TRUE(relatorio.contains(QString::fromUtf8(linha))) << linha;
        EXPECT_EQ(relatorio.filter(QStringLiteral("Valor cobrado")).size(), 1) << "the confirmation shows none";
    }
}

// Guards the fault where Caixa's pre-critique return, which refuses the whole remittance, read as a
// success with no title and no word: the user could take the remittance as registered.
TEST_F(RetornoCobrancaTest, CaixaPreCritiqueReturnRefusesTheFileWithTheBanksWords) {
    QStringList precritica{headerRetornoCaixa240().at(192, "RET PRE CRI-PRODUCAO"), headerLote240(),
                           Linha(240).at(1, "1040001300000W 02000001 10.0VL").at(35, "CEDENTE NAO CADASTRADO")};
    precritica << trailers240();
    TvxCobranca cob;
    EXPECT_FALSE(lerArquivo(cob, precritica));
    EXPECT_EQ(cob.Titulos.Count(), 0);
    EXPECT_EQ(cob.RecusaArquivo, QStringLiteral("Arquivo recusado pelo banco: CEDENTE NAO CADASTRADO"));
    const QStringList relatorio = cob.Relatorio();
    const qsizetype movimento = relatorio.indexOf(QStringLiteral("Tipo de movimento: Retorno"));
    ASSERT_GE(movimento, 0);
    EXPECT_EQ(relatorio.value(movimento + 1), QStringLiteral("Arquivo recusado pelo banco: CEDENTE NAO CADASTRADO"));

    // The next return, one the bank wrote for a remittance it took, reads as before on the same batch.
    QStringList retorno{headerRetornoCaixa240().at(192, "RETORNO-PRODUCAO"), headerLote240(),
                        segmentoT("06", "24000000000085923"),
                        segmentoU("000000000002535", "000000000192566", "14032025", "17032025")};
    retorno << trailers240();
    EXPECT_TRUE(lerArquivo(cob, retorno));
    EXPECT_EQ(cob.Titulos.Count(), 1);
    EXPECT_EQ(cob.RecusaArquivo, QString());
    EXPECT_EQ(cob.Relatorio().filter(QStringLiteral("recusado")), QStringList());
}

} // namespace

// What Santander's and Itaú's payment returns say of each payment, read through the readers' entry
// routines on the host's return screen over the host database: Santander's critique of scheduled
// payments ("BD"), its movement file of payments held for authorisation ("B1") and a critique of
// rejections alone ("AJ"), and Itaú's PIX return with two refused transfers beside three scheduled ones.

#include "RetornoTesting.h"

#include "forms/U_Processar_Retorno.h"
#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/ui/StdCtrls.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoSantander.h"
#include "support/UiTesting.h"

#include <QTemporaryDir>

namespace kf::returns::testing {
namespace {

namespace demo = kf::host::demo;

// The demo items of the generic payment that no return has marked 'O'.
constexpr int kItens[] = {demo::kItemRetornoConfirmado, demo::kItemRetornoRejeitado, demo::kItemRetornoSemData,
                          demo::kItemRetornoSegmento, demo::kItemRetornoAgendado};

QString item(int n) { return QStringLiteral("%1").arg(n, 20, 10, QLatin1Char('0')); }

// A Santander J line as the bank's critique returns it: the scheduled date at 145-152, the item at 183-202,
// the bank's codes at 231-240.
Linha SantanderJ(int sequencia, int n, const char *codigos) {
    return Linha()
        .em(1, "0330001300000J000033")
        .em(9, QStringLiteral("%1").arg(sequencia, 5, 10, QLatin1Char('0')))
        .em(62, "CEDENTE DO BOLETO")
        .em(92, "10112012")
        .em(100, "000000000015000")
        .em(145, "07112012")
        .em(153, "000000000015000")
        .em(183, item(n))
        .em(231, codigos);
}

// A Santander O line (a utility bill): the scheduled date at 100-107, the item at 123-142.
Linha SantanderO(int sequencia, int n, const char *codigos) {
    return Linha()
        .em(1, "0330001300000O000")
        .em(9, QStringLiteral("%1").arg(sequencia, 5, 10, QLatin1Char('0')))
        .em(62, "CONCESSIONARIA")
        .em(92, "10112012")
        .em(100, "07112012")
        .em(108, "000000000008990")
        .em(123, item(n))
        .em(231, codigos);
}

QList<QByteArray> ArquivoSantander(const QList<QByteArray> &detalhes) {
    QList<QByteArray> out{HeaderArquivo("033").em(143, "2"), HeaderLote("31", "033")};
    out << detalhes;
    out << TrailerLote("033") << TrailerArquivo("033");
    return out;
}

// An Itaú PIX segment A: a transfer the bank refused ("RJNR": registro rejeitado, operação não realizada)
// carries no payment date, no amount and no bank number; a scheduled one ("BD") its date and amount.
Linha ItauA(int sequencia, int n, const char *codigos) {
    Linha l;
    l.em(1, "3410001300000A000009")
        .em(9, QStringLiteral("%1").arg(sequencia, 5, 10, QLatin1Char('0')))
        .em(44, "FAVORECIDO PIX")
        .em(74, item(n))
        .em(94, "15032026")
        .em(120, "000000000025000")
        .em(231, codigos);
    if (QByteArray(codigos) == "RJNR")
        l.em(155, "00000000").em(163, "000000000000000");
    else
        l.em(155, "16032026").em(163, "000000000025000");
    return l;
}

class OcorrenciasBancosTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureApplication();
        static int serial = 0;
        host::HostDatabaseOptions options;
        options.connectionName = QStringLiteral("kf_ocorrencias_%1").arg(++serial);
        base = host::CreateHostDatabase(options);
        database.SetDatabaseName(db::kQueryDatabase);
        database.AttachHandle(base);
        baseHost.SetDatabaseName(QStringLiteral("Kovra_Host_Ocorrencias"));
        baseHost.AttachHandle(base);
        form = std::make_unique<hostapp::TF_Processar_Retorno>(QStringLiteral("Kovra_Host_Ocorrencias"));
        form->Label8->SetCaption(QStringLiteral("(anterior)"));
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override {
        form.reset();
        baseHost.Detach();
        database.Detach();
        base.close();
    }

    void le(void (*leitor)(TF_Processar_Retorno **), const QList<QByteArray> &linhas) {
        const QString caminho = dir.filePath(QStringLiteral("retorno.ret"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray &l : linhas) f.write(l + "\r\n");
        f.close();
        form->Edit2->SetText(caminho);
        TF_Processar_Retorno *variavel = form.get();
        leitor(&variavel);
    }

    // Each row as its title, SITUACAO and DATA_PAGAMENTO: "2801 OK 07/11/2012; ...".
    std::string situacoes() {
        db::Query &retorno = *form->Q_Retorno;
        QStringList out;
        for (retorno.First(); !retorno.Eof(); retorno.Next())
            out << QStringList{retorno.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                               retorno.FieldByName(QStringLiteral("SITUACAO")).AsString(),
                               retorno.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsString()}
                       .join(QLatin1Char(' '));
        return out.join(QStringLiteral("; ")).toStdString();
    }

    QSqlDatabase base;
    db::Database database, baseHost;
    std::unique_ptr<hostapp::TF_Processar_Retorno> form;
    QTemporaryDir dir;
};

struct Caso {
    const char *nome;
    void (*leitor)(TF_Processar_Retorno **);
    QList<QByteArray> linhas;
    const char *situacoes;
    const char *legenda;
    int tipo;
    bool botao;
};

// Guards the faults where Santander showed every scheduled or held payment as "REJEITADO" (a user told
// that accepted payments were refused may send them again and pay twice), a file of rejections alone
// could not be processed, and Itaú's refused PIX transfers showed no status with the button off.
TEST_F(OcorrenciasBancosTest, EachLineShowsWhatTheBankSaid) {
    const Caso casos[] = {
        {"Santander critique: J and O lines scheduled", &ProcessarRetornoSantander,
         ArquivoSantander(
             {SantanderJ(1, kItens[0], "BD"), SantanderJ(2, kItens[1], "BD"), SantanderO(3, kItens[2], "BD")}),
         "2801 OK 07/11/2012; 2802 OK 07/11/2012; 2803 OK 07/11/2012", "(anterior)", 1, false},
        {"Santander movement: J lines held for authorisation", &ProcessarRetornoSantander,
         ArquivoSantander(
             {SantanderJ(1, kItens[0], "B1"), SantanderJ(2, kItens[1], "B1"), SantanderJ(3, kItens[2], "B1")}),
         "2801  ; 2802  ; 2803  ", "(anterior)", 1, false},
        {"Santander critique: every line rejected", &ProcessarRetornoSantander,
         ArquivoSantander(
             {SantanderJ(1, kItens[0], "AJ"), SantanderJ(2, kItens[1], "AJ"), SantanderO(3, kItens[2], "AJ")}),
         "2801 REJEITADO ; 2802 REJEITADO ; 2803 REJEITADO ", "(anterior)", 1, true},
        {"Itaú PIX: two refused transfers beside three scheduled", &ProcessarRetornoItau,
         Arquivo({ItauA(1, kItens[0], "BD"), ItauA(2, kItens[1], "RJNR"), ItauA(3, kItens[2], "BD"),
                  ItauA(4, kItens[3], "RJNR"), ItauA(5, kItens[4], "BD")}),
         "2801 OK 16/03/2026; 2802 REJEITADO ; 2803 OK 16/03/2026; 2805 REJEITADO ; 2806 OK 16/03/2026",
         "Confirmação de Agendamento", 1, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        form->BotaoProcessar->SetEnabled(!c.botao);
        le(c.leitor, c.linhas);
        EXPECT_EQ(situacoes(), c.situacoes);
        EXPECT_EQ(form->Label8->Caption(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(form->TipoRetorno, c.tipo);
        EXPECT_EQ(form->BotaoProcessar->Enabled(), c.botao);
    }
}

} // namespace
} // namespace kf::returns::testing

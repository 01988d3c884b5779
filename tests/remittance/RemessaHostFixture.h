#pragma once
// The host database with its demo data, the host's send-payment and confirmation forms over it, as
// the stand-in host builds them, a remittance directory and a pinned clock. Messages are recorded
// and report previews kept with their pages.

#include "remittance/generators/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"

#include "FakeMensagens.h"
#include "QtPrinters.h"
#include "forms/U_Enviar_Pagamento_Banco.h"
#include "forms/U_Enviar_Pagamento_Banco_Senha.h"
#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "platform/db/Database.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "support/UiTesting.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace kf::remittance::testing {

namespace demo = kf::host::demo;

class RemessaHostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureApplication();
        ui::Application::EnsureQtApplication(); // report layout measures text
        ASSERT_TRUE(dir.isValid());
        diretorio = dir.path() + QStringLiteral("/");
        options.connectionName = QUuid::createUuid().toString();
        options.remittanceDirectory = diretorio;
        host = kf::host::CreateHostDatabase(options);
        biblioteca.SetDatabaseName(db::kQueryDatabase);
        biblioteca.AttachHandle(host);
        baseHost.SetDatabaseName(kBaseHost);
        baseHost.AttachHandle(host);
        rtl::setClock([] { return rtl::EncodeDateTime(2026, 3, 15, 9, 5, 7, 0); });
        report::setPreviewHandler([this](report::Report &r, const report::PreparedReport &p) {
            previas.push_back({r.ReportTitle, p});
        });
        servicos.mensagens = &mensagens;
    }

    void TearDown() override {
        report::setPreviewHandler({});
        rtl::setClock({});
        biblioteca.Detach();
        baseHost.Detach();
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(options.connectionName);
    }

    using Gerador = void (*)(TF_Enviar_Pagamento_Banco **, TF_Enviar_Pagamento_Banco_Senha *, const ServicosRemessa &);

    // Sends the payment as the host's screen does: the log emptied, the two forms built anew.
    void envia(double pagamento, Gerador gerador = GeraPagamentoEletronicoBradesco) {
        db::oracle::Run(host, QStringLiteral("DELETE KOVRA_FIN.LOG_REMESSA_PAGFOR"));
        hostapp::TF_Enviar_Pagamento_Banco envio(kBaseHost, pagamento);
        hostapp::TF_Enviar_Pagamento_Banco_Senha senha;
        senha.dialogo().Escolhe = [this](QString &nome) {
            ofertas << nome;
            return false;
        };
        if (!verificacoesDoHost) {
            senha.CheckCGC1 = nullptr;
            senha.CheckCPF1 = nullptr;
        }
        TF_Enviar_Pagamento_Banco *variavel = &envio;
        gerador(&variavel, &senha, servicos);
    }

    QVariant valor(const QString &sql) {
        QSqlQuery q = db::oracle::Run(host, sql);
        return q.next() ? q.value(0) : QVariant();
    }
    // A column of a payment, and an account's remittance sequence.
    QString pagamento(const char *coluna, int sequencial) {
        return valor(QStringLiteral("SELECT %1 FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = %2")
                         .arg(QLatin1String(coluna))
                         .arg(sequencial))
            .toString();
    }
    int sequencia(int conta) {
        return valor(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                    "WHERE SEQUENCIAL_CONTA_CORRENTE = %1")
                         .arg(conta))
            .toInt();
    }

    struct Previa {
        QString titulo;
        report::PreparedReport paginas;
    };

    inline static const QString kBaseHost = QStringLiteral("Kovra_Host");
    QTemporaryDir dir;
    QString diretorio;
    kf::host::HostDatabaseOptions options;
    QSqlDatabase host;
    db::Database biblioteca; // the library's "Data_Base"
    db::Database baseHost;   // the host's own database component
    FakeMensagens mensagens;
    ServicosRemessa servicos;
    QStringList ofertas;
    std::vector<Previa> previas;
    bool verificacoesDoHost = true; // false: the host hands over no CNPJ and CPF checks
};

} // namespace kf::remittance::testing

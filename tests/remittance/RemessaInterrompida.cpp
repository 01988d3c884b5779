// A send that a test kills: the clean demo Bradesco batch sent on the host database file given, as the
// host's screen sends it, the run stopping itself (SIGSTOP) when its file reaches the step given, so
// that the test can kill it there with SIGKILL.
//
//   remessa_interrompida DATABASE STEP    STEP: the number of a step of the file, or -1 to run to the end
//
// Exit status 0 when the run recorded its file, 1 otherwise; the messages go to standard output.

#include "remittance/U_GeraPagamentoEletronicoBradesco.h"

#include "FakeMensagens.h"
#include "forms/U_Enviar_Pagamento_Banco.h"
#include "forms/U_Enviar_Pagamento_Banco_Senha.h"
#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "platform/db/Database.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QTextStream>

#include <csignal>
#include <exception>

using namespace kf;

int main(int argc, char **argv) {
    if (argc != 3) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    ui::Application::instance();
    const int parada = QByteArray(argv[2]).toInt();
    QTextStream out(stdout);
    int status = 1;
    try {
        host::HostDatabaseOptions opcoes;
        opcoes.path = QString::fromLocal8Bit(argv[1]);
        opcoes.demo = host::DemoData::No;
        QSqlDatabase base = host::CreateHostDatabase(opcoes);
        db::Database biblioteca, baseHost;
        biblioteca.SetDatabaseName(QStringLiteral("Data_Base"));
        biblioteca.AttachHandle(base);
        baseHost.SetDatabaseName(QStringLiteral("Kovra_Host"));
        baseHost.AttachHandle(base);
        rtl::setClock([] { return rtl::EncodeDateTime(2026, 3, 15, 9, 5, 7, 0); });

        remittance::testing::FakeMensagens mensagens;
        remittance::ServicosRemessa servicos;
        servicos.mensagens = &mensagens;
        servicos.etapa = [parada](remittance::EtapaArquivo e) {
            if (int(e) == parada) std::raise(SIGSTOP);
        };
        db::oracle::Run(base, QStringLiteral("DELETE KOVRA_FIN.LOG_REMESSA_PAGFOR"));
        {
            hostapp::TF_Enviar_Pagamento_Banco envio(QStringLiteral("Kovra_Host"), host::demo::kPagamentoBradesco);
            hostapp::TF_Enviar_Pagamento_Banco_Senha senha;
            senha.dialogo().Escolhe = [&out](QString &nome) {
                out << "[Abrir arquivo] " << nome << " (cancelado)\n";
                return false;
            };
            remittance::TF_Enviar_Pagamento_Banco *variavel = &envio;
            remittance::GeraPagamentoEletronicoBradesco(&variavel, &senha, servicos);
        }
        for (const QString &t : mensagens.textos) out << t << '\n';
        status = mensagens.textos.size() == 1 && mensagens.textos[0].endsWith(QLatin1String(" gerado !")) ? 0 : 1;
        rtl::setClock({});
        biblioteca.Detach();
        baseHost.Detach();
    } catch (const std::exception &e) {
        out << "erro: " << e.what() << '\n';
    }
    return status;
}

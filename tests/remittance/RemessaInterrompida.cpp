// A send that a test kills or holds: the clean demo Bradesco batch (or PAYMENT of the generic CNAB 240
// account) sent on the host database file given, the run stopping itself (SIGSTOP) when its file
// reaches the step given, so that the test can kill it there with SIGKILL or let it go on (SIGCONT).
//
//   remessa_interrompida DATABASE STEP [PAYMENT | sobrescreve]
//       STEP: the number of a step of the file, or -1 to run to the end
//       sobrescreve: the Bradesco batch, the user writing over the file that has its name
//
// Exit status 0 when the run recorded its file, 1 otherwise; the messages go to standard output.

#include "EnvioDemo.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QTextStream>

#include <csignal>

int main(int argc, char **argv) {
    if (argc != 3 && argc != 4) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    kf::ui::Application::instance();
    const int parada = QByteArray(argv[2]).toInt();
    QStringList saida;
    const auto etapa = [parada](kf::remittance::EtapaArquivo e) {
        if (int(e) == parada) std::raise(SIGSTOP);
    };
    const QString base = QString::fromLocal8Bit(argv[1]);
    const bool sobrescreve = argc == 4 && QByteArray(argv[3]) == "sobrescreve";
    const bool registrado =
        argc == 4 && !sobrescreve
            ? kf::remittance::testing::EnviaDemo(base, QByteArray(argv[3]).toInt(),
                                                 kf::remittance::GeraPagamentoEletronicoCNAB240, etapa, saida)
            : kf::remittance::testing::EnviaDemoBradesco(base, etapa, saida, sobrescreve);
    QTextStream out(stdout);
    for (const QString &linha : saida) out << linha << '\n';
    return registrado ? 0 : 1;
}

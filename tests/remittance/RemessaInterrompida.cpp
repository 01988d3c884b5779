// A send that a test kills: the clean demo Bradesco batch sent on the host database file given, the
// run stopping itself (SIGSTOP) when its file reaches the step given, so that the test can kill it
// there with SIGKILL.
//
//   remessa_interrompida DATABASE STEP    STEP: the number of a step of the file, or -1 to run to the end
//
// Exit status 0 when the run recorded its file, 1 otherwise; the messages go to standard output.

#include "EnvioDemo.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QTextStream>

#include <csignal>

int main(int argc, char **argv) {
    if (argc != 3) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    kf::ui::Application::instance();
    const int parada = QByteArray(argv[2]).toInt();
    QStringList saida;
    const bool registrado = kf::remittance::testing::EnviaDemoBradesco(
        QString::fromLocal8Bit(argv[1]),
        [parada](kf::remittance::EtapaArquivo e) {
            if (int(e) == parada) std::raise(SIGSTOP);
        },
        saida);
    QTextStream out(stdout);
    for (const QString &linha : saida) out << linha << '\n';
    return registrado ? 0 : 1;
}

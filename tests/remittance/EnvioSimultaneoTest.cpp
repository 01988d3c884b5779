// Two sends on one account at the same moment, as two users start them: two processes on one database
// file and one remittance folder, many times over. Held once both have tested the name and created
// their file, then let go together, they race to the name every time; as two kovra-host runs started
// together, as the user meets it.

#include "BaseDemoArquivo.h"
#include "remittance/engine/FrameRemessa.h"

#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "platform/db/oracle/OracleDialect.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <span>
#include <vector>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace kf::remittance::testing {
namespace {

namespace demo = kf::host::demo;

// The demo batches of the generic CNAB 240 account (11): payment 3 of 14 March (a credit, an FGTS bill
// and a boleto, items 6, 8 and 7 in the file's batches) and payment 111 of 25 March (one credit, item 111). Their payment
// dates differ, so each has day sequence 00: sent on 17 December both are PG171200.
constexpr int kPagamentoA = demo::kPagamentoCnab240, kPagamentoB = demo::kPagamentoDaConta + demo::kContaCnab240;
const QString kNome = QStringLiteral("PG171200");

QStringList Arquivos(const QString &pasta) { return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

QList<QByteArray> Linhas(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> linhas = f.readAll().split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

// The item numbers of the file's details, in their order, as its CNAB 240 segments carry them ("D"
// and the number): A at 74-93, J at 183-202, O at 123-142; the J-52 supplement has none.
QList<int> Itens(const QList<QByteArray> &linhas) {
    QList<int> itens;
    for (const QByteArray &l : linhas) {
        if (l.size() < 240 || l[7] != '3') continue;
        const char segmento = l[13];
        const int de = segmento == 'A' ? 73 : segmento == 'J' ? 182 : segmento == 'O' ? 122 : -1;
        const QByteArray campo = de >= 0 ? l.mid(de, 20).trimmed() : QByteArray();
        if (campo.startsWith('D')) itens << campo.mid(1).toInt();
    }
    return itens;
}

// A child send of a payment of the generic CNAB 240 account, on the 15th of March, stopped once its file
// is created (the name tested free), its output going to the file saida; 0 when it did not stop there.
pid_t EnviaParado(const QString &base, int pagamento, const QString &saida) {
    const QByteArray programa = KF_REMESSA_INTERROMPIDA, arquivo = QFile::encodeName(base),
                     passo = QByteArray::number(int(EtapaArquivo::Criado)), numero = QByteArray::number(pagamento),
                     destino = QFile::encodeName(saida);
    char *argv[] = {const_cast<char *>(programa.constData()), const_cast<char *>(arquivo.constData()),
                    const_cast<char *>(passo.constData()), const_cast<char *>(numero.constData()), nullptr};
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, destino.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int erro = posix_spawn(&pid, programa.constData(), &acoes, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0) return 0;
    int st = 0;
    if (waitpid(pid, &st, WUNTRACED) != pid) return 0;
    return WIFSTOPPED(st) ? pid : 0;
}

// The exit status of a child let go, -1 when it did not exit.
int Termina(pid_t pid) {
    int st = 0;
    if (waitpid(pid, &st, 0) != pid) return -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

QString Texto(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class EnvioSimultaneo : public BaseDemoArquivo {
protected:
    QString pagamento(const char *coluna, int sequencial) {
        return valor(QStringLiteral("SELECT %1 FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = %2")
                         .arg(QLatin1String(coluna))
                         .arg(sequencial));
    }
};

struct Envio {
    int pagamento;
    int status = -1;
    QString saida;
};

// Guards a fault: two sends that had both found the day's name free put their files under it one over
// the other and both recorded the payment: the first payment was marked sent and its file was gone.
TEST_F(EnvioSimultaneo, OfTwoSendsPastTheNameTestAtOnceOneIsRecordedWithItsWholeFileAndTheOtherIsRefused) {
    constexpr int kTentativas = 10;
    const QString nome = QStringLiteral("PG150300");
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        SCOPED_TRACE(tentativa);
        novaBase();
        const int pagamentos[] = {kPagamentoA, kPagamentoB};
        const QString saidas[] = {dir->filePath(QStringLiteral("a.txt")), dir->filePath(QStringLiteral("b.txt"))};
        pid_t filhos[2] = {};
        for (int i = 0; i < 2; ++i) {
            filhos[i] = EnviaParado(base, pagamentos[i], saidas[i]);
            ASSERT_GT(filhos[i], 0) << "the send stops once its file is created";
        }
        EXPECT_EQ(Arquivos(pasta).size(), 2) << "each has its own file, none under the name yet";
        for (pid_t filho : filhos) kill(filho, SIGCONT);
        const int status[] = {Termina(filhos[0]), Termina(filhos[1])};
        const QString todas = Texto(saidas[0]) + QStringLiteral("\n----\n") + Texto(saidas[1]);
        ASSERT_EQ(status[0] + status[1], 1) << todas.toStdString();
        const int gerado = status[0] == 0 ? 0 : 1, recusado = 1 - gerado;
        const QString arquivo = pasta + QStringLiteral("/") + nome + QStringLiteral(".REM");
        EXPECT_TRUE(Texto(saidas[gerado]).contains(QStringLiteral("Arquivo ") + arquivo + QStringLiteral(" gerado !")))
            << todas.toStdString();
        EXPECT_TRUE(Texto(saidas[recusado])
                        .contains(QStringLiteral("O arquivo ") + arquivo +
                                  QStringLiteral(" já existe no diretório! Por favor, digite outro nome!")))
            << todas.toStdString();
        EXPECT_FALSE(Texto(saidas[recusado]).contains(QStringLiteral("gerado"))) << todas.toStdString();

        EXPECT_EQ(pagamento("NOME_ARQUIVO", pagamentos[gerado]), nome);
        EXPECT_EQ(pagamento("SITUACAO", pagamentos[gerado]), "E");
        EXPECT_EQ(pagamento("NOME_ARQUIVO", pagamentos[recusado]), "");
        EXPECT_EQ(pagamento("SITUACAO", pagamentos[recusado]), "A");
        EXPECT_EQ(
            valor(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                 "WHERE SEQUENCIAL_CONTA_CORRENTE = %1")
                      .arg(demo::kContaCnab240)),
            "1");
        EXPECT_EQ(Arquivos(pasta), QStringList{nome + QStringLiteral(".REM")});
        const QList<QByteArray> linhas = Linhas(arquivo);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas.last().mid(7, 1), "9");
        EXPECT_EQ(linhas.last().mid(23, 6).toInt(), linhas.size());
        EXPECT_EQ(Itens(linhas), pagamentos[gerado] == kPagamentoA ? (QList<int>{6, 8, 7}) : QList<int>{111});
    }
}

// Guards a fault: of two sends started together, 8 of 12 trials ended with both saying "gerado", both
// payments recorded under PG171200, the sequence moved by two, and one file in the folder holding the
// second payment's lines: the first payment was marked sent and its file was gone.
TEST_F(EnvioSimultaneo, OfTwoKovraHostSendsStartedTogetherOneIsRecordedWithItsWholeFileAndTheOtherIsRefused) {
    constexpr int kTentativas = 6;
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        SCOPED_TRACE(tentativa);
        novaBase();
        Envio envios[] = {{kPagamentoA, -1, {}}, {kPagamentoB, -1, {}}};
        QProcess processos[2];
        for (int i = 0; i < 2; ++i) {
            processos[i].setProcessChannelMode(QProcess::MergedChannels);
            processos[i].start(QStringLiteral(KOVRA_HOST),
                               {QStringLiteral("--db"), base, QStringLiteral("--today"), QStringLiteral("2026-12-17"),
                                QStringLiteral("send"), QString::number(envios[i].pagamento)});
        }
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(processos[i].waitForFinished(120000));
            envios[i].status = processos[i].exitStatus() == QProcess::NormalExit ? processos[i].exitCode() : -1;
            envios[i].saida = QString::fromUtf8(processos[i].readAll());
        }
        const QString todas = envios[0].saida + QStringLiteral("\n----\n") + envios[1].saida;
        // The one recorded exits 0, the other 3: refused after saying why.
        ASSERT_EQ(envios[0].status + envios[1].status, 3) << todas.toStdString();
        const Envio &gerado = envios[0].status == 0 ? envios[0] : envios[1];
        const Envio &recusado = envios[0].status == 0 ? envios[1] : envios[0];
        ASSERT_EQ(recusado.status, 3) << todas.toStdString();
        const QString arquivo = pasta + QStringLiteral("/") + kNome + QStringLiteral(".REM");
        EXPECT_TRUE(gerado.saida.contains(QStringLiteral("Arquivo ") + arquivo + QStringLiteral(" gerado !")))
            << todas.toStdString();
        EXPECT_TRUE(recusado.saida.contains(QStringLiteral("O arquivo ") + arquivo +
                                            QStringLiteral(" já existe no diretório! Por favor, digite outro nome!")))
            << todas.toStdString();
        EXPECT_FALSE(recusado.saida.contains(QStringLiteral("gerado"))) << todas.toStdString();

        // One payment recorded, the other untouched; the account's sequence moved once.
        EXPECT_EQ(pagamento("NOME_ARQUIVO", gerado.pagamento), kNome);
        EXPECT_EQ(pagamento("SITUACAO", gerado.pagamento), "E");
        EXPECT_EQ(pagamento("NOME_ARQUIVO", recusado.pagamento), "");
        EXPECT_EQ(pagamento("SITUACAO", recusado.pagamento), "A");
        EXPECT_EQ(
            valor(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                 "WHERE SEQUENCIAL_CONTA_CORRENTE = %1")
                      .arg(demo::kContaCnab240)),
            "1");

        // One file, the recorded payment's, whole: its items and no other, and a trailer counting every
        // line (positions 24-29). The refused run's file is nowhere.
        EXPECT_EQ(Arquivos(pasta), QStringList{kNome + QStringLiteral(".REM")});
        const QList<QByteArray> linhas = Linhas(arquivo);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas.last().mid(7, 1), "9");
        EXPECT_EQ(linhas.last().mid(23, 6).toInt(), linhas.size());
        EXPECT_EQ(Itens(linhas), gerado.pagamento == kPagamentoA ? (QList<int>{6, 8, 7}) : QList<int>{111});
    }
}

// The one-title batches of five accounts, all of 25 March, with the bank code their CNAB 240 header
// carries at 1-3: Banco do Brasil, HSBC, Real, Bradesco CNAB 240 and the generic account (Caixa).
struct Conta {
    int pagamento;
    const char *banco;
};
constexpr Conta kContas[] = {{demo::kPagamentoDaConta + demo::kContaBrasil, "001"},
                             {demo::kPagamentoDaConta + demo::kContaHsbc, "399"},
                             {demo::kPagamentoDaConta + demo::kContaReal, "356"},
                             {demo::kPagamentoDaConta + demo::kContaBradescoCnab240, "237"},
                             {demo::kPagamentoDaConta + demo::kContaCnab240, "104"}};

// Guards a fault: sends on different accounts with one payment date were refused "já existe" although
// the next number of the day was free (2 of 30 trials of two senders, 14 of 30 of five): a name taken
// by another send takes the next free number, as one send after the other does.
TEST_F(EnvioSimultaneo, KovraHostSendsOnDifferentAccountsWithOneDateAreAllRecordedUnderTheDaysNextNumbers) {
    struct Rodada {
        int envios, tentativas;
    };
    for (const Rodada rodada : {Rodada{2, 4}, Rodada{5, 3}}) {
        for (int tentativa = 0; tentativa < rodada.tentativas; ++tentativa) {
            SCOPED_TRACE(QStringLiteral("%1 sends, trial %2").arg(rodada.envios).arg(tentativa).toStdString());
            novaBase();
            const std::span<const Conta> contas(std::end(kContas) - rodada.envios, std::end(kContas));
            std::vector<std::unique_ptr<QProcess>> processos;
            for (const Conta &c : contas) {
                processos.push_back(std::make_unique<QProcess>());
                processos.back()->setProcessChannelMode(QProcess::MergedChannels);
                processos.back()->start(QStringLiteral(KOVRA_HOST),
                                        {QStringLiteral("--db"), base, QStringLiteral("--today"),
                                         QStringLiteral("2026-12-17"), QStringLiteral("send"),
                                         QString::number(c.pagamento)});
            }
            QString todas;
            QList<int> status;
            for (auto &p : processos) {
                ASSERT_TRUE(p->waitForFinished(120000));
                status << (p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1);
                todas += QString::fromUtf8(p->readAll()) + QStringLiteral("\n----\n");
            }
            EXPECT_EQ(status, QList<int>(rodada.envios, 0)) << todas.toStdString();
            EXPECT_FALSE(todas.contains(QStringLiteral("já existe"))) << todas.toStdString();

            // One name each, the day's first numbers; each file whole and its own payment's, by the bank
            // code of its header and a trailer counting every line (positions 24-29).
            QStringList esperados, nomes;
            for (int n = 0; n < rodada.envios; ++n)
                esperados << QStringLiteral("PG1712%1.REM").arg(n, 2, 10, QChar('0'));
            EXPECT_EQ(Arquivos(pasta), esperados) << todas.toStdString();
            for (const Conta &c : contas) {
                SCOPED_TRACE(c.pagamento);
                const QString nome = pagamento("NOME_ARQUIVO", c.pagamento);
                nomes << nome + QStringLiteral(".REM");
                EXPECT_EQ(pagamento("SITUACAO", c.pagamento), "E");
                const QList<QByteArray> linhas = Linhas(pasta + QStringLiteral("/") + nome + QStringLiteral(".REM"));
                ASSERT_FALSE(linhas.isEmpty());
                EXPECT_EQ(linhas.first().left(3), c.banco);
                EXPECT_EQ(linhas.last().mid(7, 1), "9");
                EXPECT_EQ(linhas.last().mid(23, 6).toInt(), linhas.size());
            }
            nomes.sort();
            EXPECT_EQ(nomes, esperados);
        }
    }
}

// Guards a fault: the day's number taken again inside the recording's transaction had no test that
// failed without it. Two sends with one payment date, held once both have read the day's number and
// created their file, then let go together: the one that records second takes the next number inside
// its transaction, every time. (The day's number counts the files of a date over every account, so
// the two batches of the generic account, the one made of payment 3's date, stand for two accounts.)
TEST_F(EnvioSimultaneo, OfTwoSendsWithOneDatePastTheNameTestAtOnceTheSecondTakesTheNextNumber) {
    constexpr int kTentativas = 4;
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        SCOPED_TRACE(tentativa);
        novaBase();
        {
            // On the host's own connection, whose triggers use the database's Oracle functions.
            host::HostDatabaseOptions opcoes;
            opcoes.connectionName = QStringLiteral("mesma_data");
            opcoes.path = base;
            opcoes.demo = host::DemoData::No;
            QSqlDatabase db = host::CreateHostDatabase(opcoes);
            db::oracle::Run(db, QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = (SELECT "
                                               "DATA_PAGAMENTO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE "
                                               "SEQUENCIAL_PAGAMENTO = %1) WHERE SEQUENCIAL_PAGAMENTO = %2")
                                    .arg(kPagamentoB)
                                    .arg(kPagamentoA));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("mesma_data"));
        const int pagamentos[] = {kPagamentoA, kPagamentoB};
        const QString saidas[] = {dir->filePath(QStringLiteral("a.txt")), dir->filePath(QStringLiteral("b.txt"))};
        pid_t filhos[2] = {};
        for (int i = 0; i < 2; ++i) {
            filhos[i] = EnviaParado(base, pagamentos[i], saidas[i]);
            ASSERT_GT(filhos[i], 0) << "the send stops once its file is created";
        }
        for (pid_t filho : filhos) kill(filho, SIGCONT);
        const int status[] = {Termina(filhos[0]), Termina(filhos[1])};
        const QString todas = Texto(saidas[0]) + QStringLiteral("\n----\n") + Texto(saidas[1]);
        EXPECT_EQ(status[0], 0) << todas.toStdString();
        EXPECT_EQ(status[1], 0) << todas.toStdString();
        EXPECT_EQ(Arquivos(pasta), (QStringList{"PG150300.REM", "PG150301.REM"})) << todas.toStdString();
        QStringList nomes{pagamento("NOME_ARQUIVO", kPagamentoA), pagamento("NOME_ARQUIVO", kPagamentoB)};
        nomes.sort();
        EXPECT_EQ(nomes, (QStringList{"PG150300", "PG150301"}));
        for (int i = 0; i < 2; ++i) {
            const QList<QByteArray> linhas =
                Linhas(pasta + QStringLiteral("/") + pagamento("NOME_ARQUIVO", pagamentos[i]) + QStringLiteral(".REM"));
            EXPECT_EQ(Itens(linhas), pagamentos[i] == kPagamentoA ? (QList<int>{6, 8, 7}) : QList<int>{111});
        }
    }
}

} // namespace
} // namespace kf::remittance::testing

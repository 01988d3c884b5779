// kovra-host retorno as a user runs it, measured as a process: a return of no line end (a compressed
// archive picked by mistake, a file of NULs) is refused by its length, naming the file and line 1,
// holding no more of its one line than the layout's width.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct HostRun {
    int status = -1;
    long peakKiB = 0; // the process's peak resident memory
    QString out;
};

// kovra-host retorno headless (no display: the dialogs are printed), its output into a file beside the
// database, waited for with its resource use.
HostRun kovraHost(const QString &dir, const QStringList &arguments) {
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string v(*e);
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 || v.rfind("QT_QPA_PLATFORM=", 0) == 0)
            continue;
        env.push_back(v);
    }
    std::vector<std::string> args{KOVRA_HOST, "--db", (dir + QStringLiteral("/demo.db")).toStdString(), "retorno"};
    for (const QString &a : arguments) args.push_back(a.toStdString());
    std::vector<char *> argv, envp;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string &e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string saida = (dir + QStringLiteral("/saida.txt")).toStdString();
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&acoes, 1, 2);
    pid_t pid = 0;
    HostRun r;
    const int erro = posix_spawn(&pid, KOVRA_HOST, &acoes, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0) return r;
    int status = 0;
    rusage uso{};
    if (wait4(pid, &status, 0, &uso) != pid) return r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakKiB = uso.ru_maxrss;
    QFile f(QString::fromStdString(saida));
    if (f.open(QIODevice::ReadOnly)) r.out = QString::fromUtf8(f.readAll());
    return r;
}

// Guards a fault: the check of the first pass kept every byte of a line, so a 1 GB file of NULs was
// read into one line (3.2 GB at its peak) and a larger one ended in "std::bad_alloc", naming nothing.
TEST(KovraHostRetorno, AGigabyteWithoutLineEndsIsRefusedByItsLengthInLittleMemory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The peak of a reading of the demo return: what the process takes whatever it reads.
    const HostRun base =
        kovraHost(dir.path(), {QStringLiteral("cnab240"),
                               QStringLiteral(KF_SOURCE_DIR "/host/schema/retornos/retorno_cnab240.ret")});
    ASSERT_EQ(base.status, 0) << base.out.toStdString();
    ASSERT_GT(base.peakKiB, 0);

    // Sparse: it takes no room on the disk, and reads as NUL bytes.
    const QString nulos = dir.filePath(QStringLiteral("ARQUIVO.ZIP"));
    {
        QFile f(nulos);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(1) << 30));
    }
    struct Caso {
        const char *banco;
        int largura;
    };
    for (const Caso &c : {Caso{"cnab240", 240}, Caso{"bradesco", 500}}) {
        SCOPED_TRACE(c.banco);
        const HostRun r = kovraHost(dir.path(), {QLatin1String(c.banco), nulos});
        EXPECT_EQ(r.status, 3) << r.out.toStdString(); // refused after its message
        EXPECT_TRUE(r.out.contains(QStringLiteral("Atenção! O arquivo %1 está danificado ou foi convertido: a linha 1 "
                                                  "tem 1073741824 caracteres e o leiaute do banco tem %2. Nenhum "
                                                  "pagamento foi lido.")
                                       .arg(nulos)
                                       .arg(c.largura)))
            << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("BotaoProcessar: desabilitado")));
        EXPECT_LT(r.peakKiB - base.peakKiB, 256 * 1024) << "peak " << r.peakKiB << " KiB, a reading " << base.peakKiB;
    }
}

} // namespace

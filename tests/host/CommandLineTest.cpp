// kovra-host's command line as a newcomer meets it: the help on standard output with a line per
// command, and every wrong line refused before anything is written, naming what was wrong.

#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "returns/CatalogoRetorno.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// The status is kovra-host's exit code when it ended by itself, -2 when a signal ended it, and -1
// when it did not start or finish in time. The tests expect 0, 1 or 3, so neither negative value
// can pass for an answer of the host.
struct HostRun {
    int status = -1;
    QString out, err;
};

// kovra-host in folder, on the offscreen platform; child runs in the child process before kovra-host.
HostRun kovraHost(const QString &folder, const QStringList &arguments, const std::function<void()> &child = {}) {
    QProcess p;
    // The modifier runs after the fork and before the program is loaded, so limits and signal
    // settings made in it hold for kovra-host and leave the test process as it was.
    if (child) p.setChildProcessModifier(child);
    p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is inherited; this one entry lets the host start on a machine
    // without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KOVRA_HOST), arguments);
    // Two minutes without an end, or a program that cannot start, gives the default HostRun:
    // status -1 and both texts empty.
    if (!p.waitForFinished(120000)) return {};
    // A signal that ended it is no exit status.
    const int status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    // Both channels are read after the end, so they are complete, and as UTF-8, since the host's
    // messages carry accented letters such as "não".
    return {status, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The tests use this to show that a run left nothing behind, so hidden files and folders are
// listed too: a dot file or an empty remessa/ counts as something written.
QStringList everythingIn(const QString &folder) {
    QStringList found;
    for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        found << f.fileName();
    return found;
}

// The help test looks for these names and no others. A new command has to be entered here and in
// the "unknown command" refusal below, which is compared as a whole line.
const char *const kCommands[] = {"sync",    "send",    "retorno", "boletos",     "duplicatas",
                                 "titulos", "recibos", "cheques", "modalidades", "help"};

TEST(KovraHostCommandLine, HelpListsTheCommandsOnStandardOutput) {
    // The two options and the command must give the same result, each in a fresh empty folder.
    for (const char *help : {"--help", "-h", "help"}) {
        SCOPED_TRACE(help);
        QTemporaryDir dir;
        const HostRun run = kovraHost(dir.path(), {QString::fromLatin1(help)});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QStringList lines = run.out.split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.front().startsWith(QLatin1String("usage: kovra-host"))) << run.out.toStdString();
        for (const char *command : kCommands) {
            // The two blanks before and the one after fix the whole name: a line for a longer
            // command beginning with the same letters is not counted. Exactly one match is asked,
            // so a command listed twice fails as well.
            const QString start = QStringLiteral("  ") + QLatin1String(command) + QLatin1Char(' ');
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(start); }),
                      1)
                << command << "\n"
                << run.out.toStdString();
        }
        // The closing blank of each text asks for the synopsis to end there, with something set
        // apart after it.
        EXPECT_TRUE(run.out.contains(QLatin1String("  retorno BANCO ARQUIVO [BANCO ARQUIVO ...] ")));
        EXPECT_TRUE(run.out.contains(QLatin1String("  --db FILE ")));
        EXPECT_TRUE(everythingIn(dir.path()).isEmpty()) << everythingIn(dir.path()).join(' ').toStdString();
    }
}

// One wrong command line. The arguments come without the program's name, and each case runs in an
// empty folder of its own, so the cases do not depend on their order.
struct Case {
    const char *name;
    QStringList arguments;
    const char *refusal; // the whole line on standard error
};

TEST(KovraHostCommandLine, AWrongLineIsRefusedBeforeAnythingIsWritten) {
    // The cases go from the shape of the line to what it points at. 2026-02-30 is written like a
    // day but is none; slip 0 is a number but below the range. In the last retorno case the first
    // pair is a real file and the second is missing, and still nothing may be written: every pair
    // has to be checked before work on the first one starts.
    const Case cases[] = {
        {"unknown command",
         {"enviar"},
         "kovra-host: unknown command enviar; COMMAND is one of sync, send, retorno, boletos, duplicatas, titulos, "
         "recibos, cheques, modalidades, help"},
        {"unknown option",
         {"--banco", "x", "sync"},
         "kovra-host: unknown option --banco (kovra-host --help lists them)"},
        {"--db without its value", {"--db"}, "kovra-host: --db takes a value, FILE"},
        {"--db followed by an option", {"--db", "--today", "2026-03-15"}, "kovra-host: --db takes a value, FILE"},
        {"--today that is no day",
         {"--today", "2026-02-30", "sync"},
         "kovra-host: --today takes a day as YYYY-MM-DD, not 2026-02-30"},
        {"sync with an argument", {"sync", "1"}, "kovra-host: sync takes no arguments, not 1"},
        {"send of a word", {"send", "um"}, "kovra-host: send: PAYMENT is the number of an electronic payment, not um"},
        {"send of two payments", {"send", "1", "2"}, "kovra-host: send takes at most one argument, PAYMENT; not 1 2"},
        {"retorno of no reader",
         {"retorno", "caixa", "x.ret"},
         "kovra-host: retorno: no reader for caixa; BANCO is one of cnab240, brasil, bradescocnab240, real, itau, "
         "santander, bradesco, hsbc, unibanco, safra"},
        {"retorno without its file",
         {"retorno", "itau"},
         "kovra-host: retorno takes BANCO ARQUIVO [BANCO ARQUIVO ...]: each reader with its file"},
        {"retorno with nothing",
         {"retorno"},
         "kovra-host: retorno takes BANCO ARQUIVO [BANCO ARQUIVO ...]: each reader with its file"},
        {"boletos of no form",
         {"boletos", "caixa"},
         "kovra-host: boletos: FORM is one of brasil, bradesco, credinosp, real, morquel"},
        {"boletos from slip 0",
         {"boletos", "real", "0"},
         "kovra-host: usage: kovra-host boletos FORM [FIRST], FIRST the first slip number, a whole number from 1 up"},
        {"duplicatas of no customer",
         {"duplicatas", "outra"},
         "kovra-host: duplicatas takes one of fandrowick, tolvereth"},
        {"titulos of two numbers",
         {"titulos", "L-1", "L-2"},
         "kovra-host: titulos takes at most one argument, NUMBER; not L-1 L-2"},
        {"recibos of layout A",
         {"recibos", "LAYOUT_A"},
         "kovra-host: recibos: LAYOUT is one of LAYOUT_B, LAYOUT_C, LAYOUT_D, LAYOUT_E, LAYOUT_F (none for layout A), "
         "not LAYOUT_A"},
        {"cheques with an argument", {"cheques", "1001"}, "kovra-host: cheques takes no arguments, not 1001"},
        {"help with an argument", {"help", "send"}, "kovra-host: help takes no arguments, not send"},
        // Each of these would make the demo database and remessa/ before failing, or run on SQLite's
        // temporary database.
        {"--lib of no file", {"--lib", "missing.so", "sync"}, "kovra-host: --lib: missing.so: no such file"},
        {"--lib of a folder", {"--lib", ".", "sync"}, "kovra-host: --lib: . is a folder, not the library"},
        {"retorno of no file",
         {"retorno", "bradesco", "missing.ret"},
         "kovra-host: retorno: missing.ret: no such file"},
        {"retorno of a folder", {"retorno", "bradesco", "."}, "kovra-host: retorno: . is a folder, not a return file"},
        {"retorno whose second file is missing",
         {"retorno", "bradesco", KF_SOURCE_DIR "/host/schema/retornos/retorno_bradesco.ret", "itau", "missing.ret"},
         "kovra-host: retorno: missing.ret: no such file"},
        {"--db of nothing", {"--db", "", "sync"}, "kovra-host: --db takes a value, FILE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // The empty folder is also the working directory, so "missing.so" and "missing.ret" surely
        // do not exist there and "." names a folder.
        const HostRun run = kovraHost(dir.path(), c.arguments);
        EXPECT_EQ(run.status, 1);
        // Trimming drops the line end. What is left must equal the refusal, so any further line on
        // standard error, such as a warning, fails the case.
        EXPECT_EQ(run.err.trimmed().toStdString(), c.refusal);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(everythingIn(dir.path()).isEmpty()) << everythingIn(dir.path()).join(' ').toStdString();
    }
}

// A database that cannot be opened or read is named with the cause.
TEST(KovraHostCommandLine, ADatabaseFailureNamesThePathAndTheCause) {
    QTemporaryDir dir;
    // A folder stands where the database file should be, so the failure comes when SQLite opens
    // it.
    const QString folder = dir.filePath(QStringLiteral("pasta.db"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString text = dir.filePath(QStringLiteral("texto.db"));
    {
        // The file needs content: SQLite takes an empty file as a new database. The block closes
        // it, which writes the bytes out before the host reads them.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    // The two refusals differ in their verb. A folder cannot be opened; a text file opens, and
    // SQLite finds out that it is no database when it first reads it.
    const struct {
        const char *name;
        QString path;
        QString refusal;
    } cases[] = {
        {"a folder", folder,
         QStringLiteral("kovra-host: The database %1 cannot be opened: unable to open database file").arg(folder)},
        {"a text file", text,
         QStringLiteral("kovra-host: The database %1 cannot be read: file is not a database").arg(text)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = kovraHost(dir.path(), {QStringLiteral("--db"), c.path, QStringLiteral("sync")});
        EXPECT_EQ(run.status, 1);
        // The start of the message is compared, so the host may add detail after the cause.
        EXPECT_TRUE(run.err.trimmed().startsWith(c.refusal)) << run.err.toStdString();
    }
}

// Under a file-size limit the write that passes it fails and is told; the host is not killed by
// SIGXFSZ, whatever its parent left that signal to.
TEST(KovraHostCommandLine, AFileSizeLimitIsToldNotKilled) {
    QTemporaryDir dir;
    const HostRun run =
        kovraHost(dir.path(), {QStringLiteral("--db"), QStringLiteral("demo.db"), QStringLiteral("sync")}, [] {
            // An ignored signal stays ignored in a newly loaded program. Setting the default
            // action here makes the host start in the state where the signal would end it.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            // Reading the limit first keeps the hard limit as it is; the soft limit alone is
            // lowered, which needs no privilege.
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 64 * 1024; // less than the demo database
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    // Death by the signal would show here as -2, the value kovraHost gives for a run that did not
    // end by itself.
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    // The making of the demo database is the first write to pass the limit: SQLite's failure, told.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("kovra-host: disk I/O error"))) << run.err.toStdString();
}

// The same on the library's own write: a payment whose remittance file passes the limit gets the
// library's message and is refused; nothing is under the bank's name. The demo Bradesco payment is given
// 600 items, a file of some 300 KB, while what the send writes to the database before the file lies
// within its first 256 KB.
TEST(KovraHostCommandLine, AFileSizeLimitOnTheRemittanceGetsTheLibrarysMessage) {
    QTemporaryDir dir;
    // This first run has no limit and makes the demo database, so the limited run further down
    // meets its limit on the remittance and not on the making of the database.
    ASSERT_EQ(kovraHost(dir.path(), {QStringLiteral("--db"), QStringLiteral("demo.db"), QStringLiteral("sync")}).status,
              0);
    {
        kf::host::HostDatabaseOptions options;
        options.connectionName = QStringLiteral("grande");
        options.path = dir.filePath(QStringLiteral("demo.db"));
        // The first run has already put the demo rows in the file; here it is opened to enlarge
        // one payment.
        options.demo = kf::host::DemoData::No;
        QSqlDatabase db = kf::host::CreateHostDatabase(options);
        QSqlQuery q(db);
        // The payment's items are copied once for each n from 1 to 300, so its two items give 600
        // more. An item with key K gets the keys K + 100000 up to K + 30000000, which keeps them
        // unique. The statement goes to SQLite directly, hence the quoted name that holds schema
        // and table in one.
        ASSERT_TRUE(q.exec(
            QStringLiteral(
                "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 300)"
                " INSERT INTO \"KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO\" SELECT I.SEQUENCIAL_ITEM_PAGAMENTO + 100000 * k.n,"
                " I.SEQUENCIAL_PAGAMENTO, I.SEQUENCIAL_TITULO_PAGAR, I.ID_TITULO_PAGAR_MODALIDADE, I.RETORNO,"
                " I.VALOR_TITULO, I.MODALIDADE_PAGAMENTO, I.FINALIDADE_DOC"
                " FROM \"KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO\" I, k WHERE I.SEQUENCIAL_PAGAMENTO = %1")
                .arg(kf::host::demo::kPagamentoBradesco)))
            << q.lastError().text().toStdString();
        // The query is finished and both objects leave the block before removeDatabase, since Qt
        // asks that nothing uses a connection when it is removed.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grande"));
    const HostRun run =
        kovraHost(dir.path(), {QStringLiteral("--db"), QStringLiteral("demo.db"), QStringLiteral("send")}, [] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // The limit is 262,144 bytes for each file. 600 records of 500 characters are 300,000,
            // so the remittance passes it.
            limit.rlim_cur = 256 * 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    // A payment that is refused ends with 3, unlike the 1 of a wrong command line, and its message
    // is on standard output.
    EXPECT_EQ(run.status, 3) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("o arquivo passou do tamanho que o sistema permite")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("O pagamento não foi registrado."))) << run.out.toStdString();
    // A folder that does not exist also lists as empty, so this holds whether or not remessa/ was
    // made.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("remessa"))).entryList({QStringLiteral("*.REM")}).isEmpty());
}

// The readers retorno lists are the library's list of readers, in its order: a reader entered there
// is reached here.
TEST(KovraHostCommandLine, TheReadersItListsAreTheLibrarysList) {
    QTemporaryDir dir;
    // An unknown reader is what makes the host print its list. That x.ret does not exist plays no
    // part, as the reader is refused first.
    const HostRun run =
        kovraHost(dir.path(), {QStringLiteral("retorno"), QStringLiteral("caixa"), QStringLiteral("x.ret")});
    EXPECT_EQ(run.status, 1);
    const QString marca = QStringLiteral("BANCO is one of ");
    const qsizetype em = run.err.indexOf(marca);
    // Without the marker the index would be -1 and the list would be cut from the wrong place, so
    // the test stops here.
    ASSERT_GE(em, 0) << run.err.toStdString();
    // The list must be the end of the message: words added after the last reader would become part
    // of its name.
    const QStringList listados = run.err.mid(em + marca.size()).trimmed().split(QStringLiteral(", "));
    QStringList catalogo;
    for (const kf::returns::EntradaRetorno &e : kf::returns::TodosLeitores()) catalogo << QLatin1String(e.nome);
    // Lists are equal when their order is equal too, so a reader moved in the catalogue must move
    // in the message.
    EXPECT_EQ(listados, catalogo);
}

} // namespace

// The slip and trade-bill commands of the stand-in host on a new demo database, headless: each exits
// 0, its printer files equal the demo data's golden files, and what it prints is what the database
// holds afterwards.
#include "host/HostDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "support/TextPrinterTesting.h"

#include "Golden.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

using kf::testsupport::readAll;
using kf::testsupport::readJob;

using kf::returns::testing::compareWithGolden;

// status stays at -1 when the process does not start or does not end in time, which no check for 0
// or 1 accepts. printed keeps the order in which the host reported its files.
struct HostRun {
    int status = -1;
    QString out;
    QStringList printed; // "Impresso: " paths
};

// Runs the host with dir as its working directory and the database in it, so calls with the same
// dir work on the same database and a new dir starts from a new one.
HostRun kovraHost(const QString &dir, const QStringList &arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Variables inherited from the developer's session could open a display or send the output
    // elsewhere. Without them the printer files land in impressao/ under the working directory,
    // where the tests look for them.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KOVRA_TEXTPRINT_OUTPUT",
                             "KOVRA_TEXTPRINT_QUEUE", "KOVRA_TEXTPRINT_FILES"})
        env.remove(QLatin1String(name));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral(KOVRA_HOST),
            QStringList{QStringLiteral("--db"), dir + QStringLiteral("/demo.db")} + arguments);
    HostRun r;
    // Waits up to two minutes. On a timeout the default result is returned, and the destructor of
    // QProcess kills a process that is still running.
    if (!p.waitForFinished(120000)) return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression impresso(QStringLiteral("^Impresso: (.*)$"), QRegularExpression::MultilineOption);
    for (auto it = impresso.globalMatch(r.out); it.hasNext();) r.printed << it.next().captured(1);
    // Standard error is added only for a failed run, so the messages show in the test's output and
    // the usage line can be found at the end of out.
    if (r.status != 0) r.out += QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A column of the demo titles, by number, read from the database file.
QMap<QString, QString> titles(const QString &path, const char *column) {
    kf::host::HostDatabaseOptions options;
    // A name of its own for each call, so that it cannot replace another open connection of this
    // test process.
    options.connectionName = QUuid::createUuid().toString();
    options.path = path;
    // The file is read as the host left it, without asking for demo data.
    options.demo = kf::host::DemoData::No;
    QMap<QString, QString> out;
    {
        // The block ends the life of the database handle and the query before removeDatabase(),
        // which would otherwise warn that the connection is still in use.
        QSqlDatabase db = kf::host::CreateHostDatabase(options);
        // The column name is put into the statement as text, so callers pass fixed names. A NULL
        // in the column comes out as an empty string.
        QSqlQuery q = kf::db::oracle::Run(db, QStringLiteral("SELECT NUMERO_TITULO, %1 FROM KOVRA_FIN.TITULO_RECEBER"
                                                             " WHERE SEQUENCIAL_NOTA_SAIDA IN (1, 2)")
                                                  .arg(QLatin1String(column)));
        while (q.next()) out[q.value(0).toString()] = q.value(1).toString();
    }
    QSqlDatabase::removeDatabase(options.connectionName);
    return out;
}

// The pattern needs two groups, the key and its value. A key that occurs twice keeps its last
// value, so callers compare the number of pairs as well.
QMap<QString, QString> printedPairs(const QString &out, const QString &pattern) {
    QMap<QString, QString> pairs;
    const QRegularExpression re(pattern, QRegularExpression::MultilineOption);
    for (auto it = re.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        pairs[m.captured(1)] = m.captured(2);
    }
    return pairs;
}

// The titles the command says it marked are the database's titles in 'I': all five demo titles.
void expectMarksAsInDatabase(const QString &out, const QString &database) {
    // "impresso" is in a group only because printedPairs() needs a second one; the database side
    // is given the same word so that the two maps can be compared directly.
    const QMap<QString, QString> marked = printedPairs(out, QStringLiteral("^Título (\\S+): (impresso)$"));
    QMap<QString, QString> inDatabase;
    for (const auto &[numero, situacao] : titles(database, "SITUACAO_DUPLICATA").asKeyValueRange())
        if (situacao == QLatin1String("I")) inDatabase[numero] = QStringLiteral("impresso");
    // Two empty maps would be equal, so the count is checked on its own.
    EXPECT_EQ(marked.size(), 5);
    EXPECT_EQ(marked, inDatabase);
}

TEST(KovraHostPrints, SlipsOfEveryForm) {
    QTemporaryDir dir;
    struct Case {
        const char *form;
        int first;
        int line, column; // where the first slip number is printed; 0: not printed
    };
    // All forms run on one database, and each run overwrites the slip numbers of the one before.
    // The first numbers are far enough apart that the five numbers of each run, 1 to 5, 10 to 14
    // and so on, never overlap; a run that recorded nothing would therefore leave the wrong
    // numbers and fail.
    const Case cases[] = {{"brasil", 1, 8, 2},
                          {"bradesco", 10, 10, 1},
                          {"credinosp", 20, 0, 0},
                          {"real", 30, 0, 0},
                          {"morquel", 40, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        const HostRun r =
            kovraHost(dir.path(), {QStringLiteral("boletos"), QLatin1String(c.form), QString::number(c.first)});
        ASSERT_EQ(r.status, 0) << r.out.toStdString();
        ASSERT_EQ(r.printed.size(), 1) << r.out.toStdString();
        EXPECT_TRUE(r.printed.front().startsWith(dir.filePath(QStringLiteral("impressao/"))));
        const QByteArray bytes = readAll(r.printed.front());
        compareWithGolden(bytes, QStringLiteral("host_boletos_%1.prn").arg(QLatin1String(c.form)));
        const auto job = readJob(bytes);
        EXPECT_EQ(job.pages, 5);
        if (c.line) {
            for (int page : {1, 5}) {
                // Slips are numbered in page order, so for bradesco page 1 carries 10 and page 5
                // carries 10 + 5 - 1 = 14.
                const QByteArray number = QByteArray::number(c.first + page - 1);
                bool found = false;
                for (const auto &t : job.on(page, c.line)) found = found || (t.text == number && t.column == c.column);
                EXPECT_TRUE(found) << "slip number " << number.constData() << " on page " << page;
            }
        }
        const QMap<QString, QString> printed = printedPairs(r.out, QStringLiteral("^Título (\\S+): boleto (\\d+)$"));
        EXPECT_EQ(printed.size(), 5);
        EXPECT_EQ(printed.value(QStringLiteral("1501-1")), QString::number(c.first));
        EXPECT_EQ(printed.value(QStringLiteral("1502-3")), QString::number(c.first + 4));
        // Compares all five titles, so what the host reported must be what it recorded, beyond the
        // first and last numbers checked above.
        EXPECT_EQ(printed, titles(dir.filePath(QStringLiteral("demo.db")), "NUMERO_TITULO_BANCO"));
    }
}

// Guards FIRST taken as any number: anything but a whole number from 1 up is refused with the usage
// line, before a slip is printed or a number recorded.
TEST(KovraHostPrints, TheFirstSlipNumberIsAWholeNumberFromOne) {
    QTemporaryDir dir;
    const QString usage = QStringLiteral(
        "kovra-host: usage: kovra-host boletos FORM [FIRST], FIRST the first slip number, a whole number from 1 up\n");
    // The first three would pass as floating-point numbers, and 1e20 is also beyond a 64-bit
    // integer. "7x" starts with a valid number, and 0 is the nearest value below the range.
    for (const char *first : {"inf", "nan", "1e20", "1.5", "-5", "0", "7x"}) {
        SCOPED_TRACE(first);
        const HostRun r =
            kovraHost(dir.path(), {QStringLiteral("boletos"), QStringLiteral("brasil"), QLatin1String(first)});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.printed.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.out.endsWith(usage)) << r.out.toStdString();
        for (const QString &numero : titles(dir.filePath(QStringLiteral("demo.db")), "NUMERO_TITULO_BANCO"))
            EXPECT_TRUE(numero.isEmpty()) << numero.toStdString();
    }
}

TEST(KovraHostPrints, FandrowicksTradeBills) {
    QTemporaryDir dir;
    const HostRun r = kovraHost(dir.path(), {QStringLiteral("duplicatas"), QStringLiteral("fandrowick")});
    ASSERT_EQ(r.status, 0) << r.out.toStdString();
    const QString dup = dir.filePath(QStringLiteral("Dup.txt"));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Arquivo: ") + dup)) << r.out.toStdString();
    // All five bills go out in one file, so there is one printed path, a copy of Dup.txt under a
    // numbered name.
    ASSERT_EQ(r.printed, QStringList{dir.filePath(QStringLiteral("impressao/0001-Dup.txt"))});
    compareWithGolden(readAll(dup), QStringLiteral("host_dup_fandrowick.txt"));
    EXPECT_EQ(readAll(r.printed.front()), readAll(dup));
    const QList<QByteArray> lines = readAll(dup).split('\n');
    // Five bills of 36 lines, the closing line and the empty piece after the last LF make 182. The
    // pieces keep their CR here, which is why the expected bytes end in "\r".
    ASSERT_EQ(lines.size(), 5 * 36 + 2);
    for (int bill = 0; bill < 5; ++bill) EXPECT_EQ(lines[bill * 36], QByteArray("\x1b\x0f\r"));
    EXPECT_EQ(lines[5 * 36], QByteArray("\x1b\x12\r"));

    expectMarksAsInDatabase(r.out, dir.filePath(QStringLiteral("demo.db")));
}

TEST(KovraHostPrints, TolverethsTradeBills) {
    QTemporaryDir dir;
    const HostRun r = kovraHost(dir.path(), {QStringLiteral("duplicatas"), QStringLiteral("tolvereth")});
    ASSERT_EQ(r.status, 0) << r.out.toStdString();
    // Headless, the question is answered with its default, and the host writes both to its output.
    EXPECT_TRUE(r.out.contains(QStringLiteral("[Entrada: Condições Especiais]  -> 5,00%"))) << r.out.toStdString();
    // Unlike the single file of the other command, each bill is a print of its own. The golden
    // file holds all five joined in printing order, so a change of order fails too.
    ASSERT_EQ(r.printed.size(), 5) << r.out.toStdString();
    QByteArray all;
    for (const QString &f : r.printed) all += readAll(f);
    compareWithGolden(all, QStringLiteral("host_tolvereth.prn"));
    // The first bill, title 1501-1, on the host's page of 66 lines at 10 characters an inch.
    const auto first = readJob(readAll(r.printed.front()));
    EXPECT_EQ(first.lines, 66);
    EXPECT_EQ(first.find("05 DE MARcO DE 2026").line, 7);
    EXPECT_EQ(first.find("05 DE MARcO DE 2026").column, 56);
    EXPECT_EQ(first.find("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES").line, 14);
    // The last bill is due on its issue date; its text starts at the column where the other bills
    // have their due date.
    EXPECT_EQ(readJob(readAll(r.printed.last())).find("C/Apresen.").column, 62);

    expectMarksAsInDatabase(r.out, dir.filePath(QStringLiteral("demo.db")));
}

} // namespace

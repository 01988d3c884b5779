// Where printer output goes: the spooler through a fake lp, a device file, a folder, and the
// failures of each.
#include "platform/rtl/Exceptions.h"
#include "platform/textprint/RawPrinter.h"
#include "support/TextPrinterTesting.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace kf::textprint;
using kf::testsupport::FakeSpooler;
using kf::testsupport::FileSizeLimit;
using kf::testsupport::readAll;
using kf::testsupport::ScopedEnv;

// Sends jobs and raw files with SendJob and SendRawFile, then checks where the bytes land, what is
// returned and what is raised. The fixture empties the output and queue variables, so a job goes
// to lp unless a test names a device file or a folder through ScopedEnv. FakeSpooler stands in for
// lp and records its calls, arguments and input, while inOutError turns a raised error into text
// to compare. kJob holds a zero byte, so its length of 10 is given: measured as a C string it
// would end after two bytes.
const QByteArray kJob("\x1b@\x00\xff"
                      "job\r\n\f",
                      10);

// A failed open ends this helper but not the test that called it. The file is closed when f goes
// out of scope, so its bytes are written out before the caller sends the path.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The message of the EInOutError that run raises; empty when it raises nothing.
QString inOutError(const std::function<void()> &run) {
    try {
        run();
    } catch (const kf::rtl::EInOutError &e) {
        return e.Message();
    }
    return {};
}

class RawPrinterTest : public ::testing::Test {
protected:
    ScopedEnv output{kOutputVariable, std::nullopt};
    ScopedEnv queue{kQueueVariable, std::nullopt};
    QTemporaryDir dir;
};

TEST_F(RawPrinterTest, AJobGoesToTheQueueOnTheSpoolersInput) {
    ScopedEnv named(kQueueVariable, QStringLiteral("FILA_BOLETOS"));
    FakeSpooler lp;
    EXPECT_EQ(SendJob(kJob), QString());
    ASSERT_EQ(lp.calls(), 1);
    EXPECT_EQ(lp.arguments(), (QStringList{"-d", "FILA_BOLETOS", "-o", "raw"}));
    EXPECT_EQ(lp.input(), kJob);
}

TEST_F(RawPrinterTest, ARawFilePathArrivesAsOneArgumentAfterTheSeparator) {
    const QString saved = QDir::currentPath();
    // The path is relative to this folder so that its first character is the dash; an absolute one
    // starts with a slash and could not pass for an option.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString path = QStringLiteral("-n 9 'a' \"b\"; $(x) Dup.txt");
    writeFile(path, "conteudo");
    FakeSpooler lp;
    const QString error = inOutError([&] { SendRawFile(path, 3); });
    // Goes back before the checks, since a failed ASSERT returns from the test and would leave the
    // process in a folder about to be removed.
    QDir::setCurrent(saved);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(lp.calls(), 1);
    // The -- ends the options, so a name that starts with -n 9 is read as a file and not as nine
    // copies.
    EXPECT_EQ(lp.arguments(), (QStringList{"-o", "raw", "-n", "3", "--", path}));
    EXPECT_EQ(lp.input(), QByteArray());
}

TEST_F(RawPrinterTest, ASpoolerThatFailsRaisesWithItsMessageAndTheFileStays) {
    ScopedEnv named(kQueueVariable, QStringLiteral("FILA_X"));
    const QString path = dir.filePath(QStringLiteral("Dup.txt"));
    writeFile(path, "conteudo");
    FakeSpooler lp(1, QStringLiteral("lp: The printer or class does not exist."));
    const QString error = inOutError([&] { SendRawFile(path); });
    EXPECT_TRUE(error.contains(QLatin1String("lp: The printer or class does not exist."))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("FILA_X"))) << error.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("conteudo"));
    EXPECT_FALSE(inOutError([&] { SendJob(kJob); }).isEmpty());
}

TEST_F(RawPrinterTest, NoSpoolerOnThePathRaises) {
    QTemporaryDir empty;
    ScopedEnv path("PATH", empty.path());
    const QString error = inOutError([] { SendJob(kJob); });
    EXPECT_TRUE(error.contains(QLatin1String("default print queue"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("lp"))) << error.toStdString();
}

TEST_F(RawPrinterTest, AMissingRawFileRaises) {
    FakeSpooler lp;
    const QString missing = dir.filePath(QStringLiteral("nada.txt"));
    EXPECT_TRUE(inOutError([&] { SendRawFile(missing); }).contains(missing));
    EXPECT_EQ(lp.calls(), 0);
}

TEST_F(RawPrinterTest, ADeviceGetsJobAfterJob) {
    const QString device = dir.filePath(QStringLiteral("lpt1"));
    ScopedEnv out(kOutputVariable, device);
    const QString raw = dir.filePath(QStringLiteral("Cheque.txt"));
    writeFile(raw, "copia\r\n");
    EXPECT_EQ(SendJob("primeiro"), QString());
    // The second argument is the number of copies: the device takes segundo twice, after what the
    // earlier job left there.
    EXPECT_EQ(SendJob("segundo", 2), QString());
    EXPECT_EQ(SendRawFile(raw), QString());
    EXPECT_EQ(readAll(device), QByteArray("primeirosegundosegundocopia\r\n"));
}

TEST_F(RawPrinterTest, AFolderGetsANewNumberedFilePerJobAndReportsTheLast) {
    ScopedEnv out(kOutputVariable, dir.path());
    writeFile(dir.filePath(QStringLiteral("0007.prn")), "de outra vez");
    QTemporaryDir files;
    const QString raw = files.filePath(QStringLiteral("Dup.txt"));
    writeFile(raw, "duplicata");

    EXPECT_EQ(SendJob("primeiro"), dir.filePath(QStringLiteral("0008.prn")));
    EXPECT_EQ(SendJob("segundo"), dir.filePath(QStringLiteral("0009.prn")));
    // The number goes on from the 0007 already in the folder, and a raw file keeps its own name
    // after it.
    EXPECT_EQ(SendRawFile(raw), dir.filePath(QStringLiteral("0010-Dup.txt")));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("0007.prn"))), QByteArray("de outra vez"));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("0008.prn"))), QByteArray("primeiro"));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("0009.prn"))), QByteArray("segundo"));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("0010-Dup.txt"))), QByteArray("duplicata"));
    EXPECT_EQ(readAll(raw), QByteArray("duplicata"));
}

TEST_F(RawPrinterTest, AnUnwritableDeviceOrFolderRaisesNamingIt) {
    const QString notAFolder = dir.filePath(QStringLiteral("arquivo"));
    writeFile(notAFolder, "x");
    struct Case {
        const char *name;
        QString target;
        bool limitFileSize;
    };
    // Writes to /dev/full fail for lack of space. The next two targets lie below a plain file,
    // where nothing can be created, and a closing slash asks for a folder instead of a device.
    const Case cases[] = {
        {"full device", QStringLiteral("/dev/full"), false},
        {"device below a file", notAFolder + QStringLiteral("/lpt1"), false},
        {"folder below a file", notAFolder + QStringLiteral("/saida/"), false},
        {"folder on a full disk", dir.filePath(QStringLiteral("saida")), true},
    };
    QDir().mkpath(dir.filePath(QStringLiteral("saida")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv out(kOutputVariable, c.target);
        QString error;
        {
            // The limit of 4 bytes cuts the 10 of kJob short. It ends with this block, before a
            // failed check has to write its own message.
            std::optional<FileSizeLimit> limit;
            if (c.limitFileSize) limit.emplace(4);
            error = inOutError([] { SendJob(kJob); });
        }
        EXPECT_TRUE(error.contains(c.target)) << error.toStdString();
    }
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("saida"))).isEmpty()) << "a file cut short is not left behind";
}

TEST_F(RawPrinterTest, RawFilesAreWrittenInTheirFolder) {
    EXPECT_EQ(RawFilePath(QStringLiteral("Dup.txt")), QDir::current().absoluteFilePath(QStringLiteral("Dup.txt")));
    ScopedEnv files(kFilesVariable, dir.path());
    EXPECT_EQ(RawFilePath(QStringLiteral("Cheque.txt")), dir.filePath(QStringLiteral("Cheque.txt")));
}

} // namespace

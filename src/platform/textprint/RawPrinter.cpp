/*
 * Delivers finished printer bytes to the lp spooler, a device file or a folder of numbered files.
 * CurrentOutput reads the environment on each call, and SendJob and SendRawFile hand its result to
 * spool, appendToDevice or writeToFolder, so a changed setting takes effect with the next job. The
 * calls block until the output is handed over and report failure by throwing EInOutError. lp makes
 * the copies itself; for devices and folders the bytes are written once per copy.
 */
#include "platform/textprint/RawPrinter.h"

// platform
#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace kf::textprint {

namespace {

// Two minutes for lp to take the job and exit; after that spool kills it.
constexpr int kSpoolerTimeoutMs = 120000;

QString queueName(const PrinterOutput &output) {
    return output.queue.isEmpty() ? QStringLiteral("the default print queue")
                                  : QStringLiteral("print queue \"%1\"").arg(output.queue);
}

// lp reads the job from its standard input when no file follows "--".
void spool(const PrinterOutput &output, const QByteArray &bytes, const QString &file, int copies) {
    // Queue "front" with two copies of /tmp/a.txt gives: lp -d front -o raw -n 2 -- /tmp/a.txt.
    // Each element is one argument, so spaces in a name need no quoting.
    QStringList arguments;
    if (!output.queue.isEmpty()) arguments << QStringLiteral("-d") << output.queue;
    // Raw mode passes the bytes through unfiltered, so the printer's escape sequences arrive as
    // rendered.
    arguments << QStringLiteral("-o") << QStringLiteral("raw");
    if (copies > 1) arguments << QStringLiteral("-n") << QString::number(copies);
    if (!file.isEmpty()) arguments << QStringLiteral("--") << file;

    QProcess lp;
    lp.setProgram(QStringLiteral("lp"));
    lp.setArguments(arguments);
    lp.start(QIODevice::ReadWrite);
    if (!lp.waitForStarted())
        throw rtl::EInOutError(QStringLiteral("Cannot print to %1: lp: %2").arg(queueName(output), lp.errorString()));
    if (file.isEmpty()) lp.write(bytes);
    // Gives lp its end of file once the queued bytes are out; without it lp would wait for more
    // input until the timeout.
    lp.closeWriteChannel();
    if (!lp.waitForFinished(kSpoolerTimeoutMs)) {
        lp.kill();
        // Collects the killed process before the QProcess goes out of scope.
        lp.waitForFinished();
        throw rtl::EInOutError(QStringLiteral("Cannot print to %1: lp did not finish").arg(queueName(output)));
    }
    // The exit code means something only after a normal exit, so a crash is tested first.
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        QString message = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        if (message.isEmpty()) message = QStringLiteral("lp ended with status %1").arg(lp.exitCode());
        throw rtl::EInOutError(QStringLiteral("Cannot print to %1: %2").arg(queueName(output), message));
    }
}

void appendToDevice(const QString &device, const QByteArray &bytes, int copies) {
    QFile file(device);
    // A file standing in for a port grows job after job; a real port cannot seek to its end.
    const QFileInfo info(device);
    // An existing path that is not a regular file counts as a port. A missing path gets Append and
    // is created as an ordinary file; WriteOnly alone would truncate a regular file and lose the
    // earlier jobs.
    const bool port = info.exists() && !info.isFile();
    if (!file.open(port ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Append))
        throw rtl::EInOutError(QStringLiteral("Cannot print to device \"%1\". %2").arg(device, file.errorString()));
    // Flushing after each copy brings a write error out at the copy that met it; copies already
    // written stay written.
    for (int i = 0; i < copies; ++i)
        if (file.write(bytes) != bytes.size() || !file.flush())
            throw rtl::EInOutError(QStringLiteral("Cannot print to device \"%1\". %2").arg(device, file.errorString()));
    file.close();
    // Closing can fail too, so the error state is read once more afterwards.
    if (file.error() != QFileDevice::NoError)
        throw rtl::EInOutError(QStringLiteral("Cannot print to device \"%1\". %2").arg(device, file.errorString()));
}

// The numbers already used in the folder, so that files of earlier runs are never overwritten.
int lastNumber(const QDir &dir) {
    // "0012.prn" gives 12 and "0007-Dup.txt" gives 7, while "12.prn" and "notes.txt" do not match.
    static const QRegularExpression numbered(QStringLiteral("^(\\d{4,})(\\.prn|-.+)$"));
    int last = 0;
    for (const QString &name : dir.entryList(QDir::Files)) {
        const auto m = numbered.match(name);
        // A run of digits too long for an int converts to 0 and leaves the maximum as it was.
        if (m.hasMatch()) last = std::max(last, m.captured(1).toInt());
    }
    return last;
}

// Jobs become "0001.prn"; a raw file keeps its name behind the number ("0002-Dup.txt").
QString writeToFolder(const QString &folder, const QByteArray &bytes, const QString &rawName, int copies) {
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        throw rtl::EInOutError(QStringLiteral("Cannot print to folder \"%1\": it cannot be created").arg(folder));
    int number = lastNumber(dir);
    QString written;
    // With 0041.prn as the highest, three copies become 0042.prn, 0043.prn and 0044.prn, and the
    // path of the last is returned.
    for (int i = 0; i < copies; ++i) {
        QFile file;
        // lastNumber looks at files only, so a directory that has the candidate name is stepped
        // over here.
        do {
            ++number;
            const QString name = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')) +
                                 (rawName.isEmpty() ? QStringLiteral(".prn") : QLatin1Char('-') + rawName);
            file.setFileName(dir.filePath(name));
        } while (file.exists());
        // NewOnly makes the open fail if another process created the name after the exists() test,
        // so its job is not overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw rtl::EInOutError(QStringLiteral("Cannot print to folder \"%1\". %2").arg(folder, file.errorString()));
        const bool ok = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!ok || file.error() != QFileDevice::NoError) {
            // The reason is read before remove(), which resets the error. Removing the file keeps
            // a truncated job out of the folder.
            const QString reason = file.errorString();
            file.remove();
            throw rtl::EInOutError(QStringLiteral("Cannot print to folder \"%1\". %2").arg(folder, reason));
        }
        written = file.fileName();
    }
    return written;
}

} // namespace

PrinterOutput CurrentOutput() {
    PrinterOutput output;
    output.queue = qEnvironmentVariable(kQueueVariable);
    const QString target = qEnvironmentVariable(kOutputVariable);
    if (target.isEmpty()) return output;
    output.path = target;
    const QFileInfo info(target);
    // A trailing slash marks a folder that need not exist yet: "/var/jobs/" is created by
    // writeToFolder, but a missing "/var/jobs" is taken as a device file.
    output.kind =
        info.isDir() || target.endsWith(QLatin1Char('/')) ? PrinterOutput::Kind::Folder : PrinterOutput::Kind::Device;
    return output;
}

QString RawFilePath(const QString &fileName) {
    const QString folder = qEnvironmentVariable(kFilesVariable);
    const QDir dir(folder.isEmpty() ? QDir::currentPath() : folder);
    // An absolute fileName ignores the folder, because filePath returns absolute paths unchanged.
    return QFileInfo(dir.filePath(fileName)).absoluteFilePath();
}

QString SendJob(const QByteArray &bytes, int copies) {
    // Zero or negative counts still print once.
    copies = std::max(copies, 1);
    const PrinterOutput output = CurrentOutput();
    switch (output.kind) {
    case PrinterOutput::Kind::Spooler: spool(output, bytes, QString(), copies); return {};
    case PrinterOutput::Kind::Device: appendToDevice(output.path, bytes, copies); return {};
    case PrinterOutput::Kind::Folder: return writeToFolder(output.path, bytes, QString(), copies);
    }
    return {};
}

QString SendRawFile(const QString &path, int copies) {
    copies = std::max(copies, 1);
    const PrinterOutput output = CurrentOutput();
    if (output.kind == PrinterOutput::Kind::Spooler) {
        // Checked here so that a missing file is reported by its path instead of through lp's own
        // message.
        if (!QFileInfo(path).isFile())
            throw rtl::EInOutError(QStringLiteral("Cannot print file \"%1\": it does not exist").arg(path));
        spool(output, {}, path, copies); // as given: it follows "--", whatever it starts with
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw rtl::EInOutError(QStringLiteral("Cannot print file \"%1\". %2").arg(path, file.errorString()));
    // Devices and folders need the bytes themselves, so the whole file is held in memory; lp opens
    // the file on its own.
    const QByteArray bytes = file.readAll();
    if (output.kind == PrinterOutput::Kind::Device) {
        appendToDevice(output.path, bytes, copies);
        return {};
    }
    return writeToFolder(output.path, bytes, QFileInfo(path).fileName(), copies);
}

} // namespace kf::textprint

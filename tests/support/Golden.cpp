/*
 * Compares output with a file byte for byte and words the failure. MatchesGolden writes a missing
 * file first when the environment asks for it, then reads the file back, so a new file passes
 * through the same comparison as an old one. On a mismatch FirstDifference gives the line and
 * column, and lineAt quotes the line from both sides.
 */
#include "support/Golden.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kf::testsupport {

QString FirstDifference(const QByteArray &a, const QByteArray &b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i]) ++i;
    if (i == n && a.size() == b.size()) return QString();
    // Searching from i - 1 keeps a differing LF on the line it ends. Zero is set apart because
    // lastIndexOf takes -1 as the last byte.
    const qsizetype inicio = i == 0 ? 0 : a.lastIndexOf('\n', i - 1) + 1;
    const qsizetype linha = a.left(inicio).count('\n') + 1;
    return QStringLiteral("line %1, column %2").arg(linha).arg(i - inicio + 1);
}

namespace {

// The line of text that holds the byte at, for the failure's message.
QByteArray lineAt(const QByteArray &bytes, qsizetype at) {
    if (at >= bytes.size()) return "(end of file)";
    const qsizetype from = at == 0 ? 0 : bytes.lastIndexOf('\n', at - 1) + 1;
    qsizetype to = bytes.indexOf('\n', at);
    if (to < 0) to = bytes.size();
    return bytes.mid(from, to - from);
}

} // namespace

::testing::AssertionResult MatchesGolden(const QByteArray &bytes, const QString &path) {
    if (qEnvironmentVariableIsSet("KF_WRITE_GOLDEN") && !QFileInfo::exists(path)) {
        // out closes at the end of this block, which flushes it before the file is opened for
        // reading.
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return ::testing::AssertionFailure() << "cannot write the new golden file " << path.toStdString();
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << path.toStdString()
                                             << " (KF_WRITE_GOLDEN=1 writes a golden file that does not exist)";
    const QByteArray golden = in.readAll();
    if (golden == bytes) return ::testing::AssertionSuccess();
    qsizetype at = 0;
    while (at < golden.size() && at < bytes.size() && golden[at] == bytes[at]) ++at;
    return ::testing::AssertionFailure() << path.toStdString() << " differs at "
                                         << FirstDifference(golden, bytes).toStdString() << " (" << bytes.size()
                                         << " bytes written, " << golden.size()
                                         << " in the golden file)\n  golden: " << lineAt(golden, at).toStdString()
                                         << "\n  output: " << lineAt(bytes, at).toStdString();
}

} // namespace kf::testsupport

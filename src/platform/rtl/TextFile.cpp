#include "platform/rtl/TextFile.h"
#include "platform/rtl/Exceptions.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kf::rtl {

QByteArray EncodeAnsi(const QString &text) {
    // The encoder writes 0x1A for a character it lacks; the original wrote "?".
    QByteArray out;
    out.reserve(text.size());
    QStringEncoder encoder("windows-1252");
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        QByteArray b = encoder.encode(QStringView(&text.constData()[i], 1));
        out.append(b.size() == 1 && b[0] != 0x1A ? b : QByteArray("?"));
    }
    return out;
}

QString DecodeAnsi(const QByteArray &bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

TextFileWriter::TextFileWriter(const QString &path) : m_path(path), m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, m_file.errorString()));
}

TextFileWriter::~TextFileWriter() {
    if (m_file.isOpen()) m_file.close();
}

void TextFileWriter::fail(const QString &what) {
    QString reason = m_file.errorString();
    m_file.close();
    throw EInOutError(QStringLiteral("%1 \"%2\". %3").arg(what, m_path, reason));
}

void TextFileWriter::Write(const QString &text) {
    if (!m_file.isOpen()) throw EInOutError(QStringLiteral("File not open: \"%1\"").arg(m_path));
    QByteArray bytes = EncodeAnsi(text);
    if (m_file.write(bytes) != bytes.size()) fail(QStringLiteral("Cannot write to file"));
}

void TextFileWriter::WriteLn(const QString &line) { Write(line + QLatin1String("\r\n")); }

void TextFileWriter::Close() {
    if (!m_file.isOpen()) return;
    if (!m_file.flush()) fail(QStringLiteral("Cannot write to file"));
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) fail(QStringLiteral("Cannot close file"));
}

TextFileReader::TextFileReader(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    QByteArray all = file.readAll();
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        char c = all[i];
        if (c == '\r' || c == '\n') {
            m_lines.append(all.mid(start, i - start));
            if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < all.size()) m_lines.append(all.mid(start));
}

QString TextFileReader::ReadLn() {
    if (Eof()) return QString();
    return DecodeAnsi(m_lines[m_next++]);
}

} // namespace kf::rtl

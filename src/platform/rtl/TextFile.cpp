/*
 * Reads and writes text files in the Windows-1252 code page, one byte a character. Writing goes
 * from TextFileWriter through EncodeAnsi to the file. Reading goes through CutLines, which reads
 * block by block and hands pieces and line ends to a LineSink; ForEachLine and TextFileReader are
 * built on it with sinks of their own. Lines travel as raw bytes without their ends, and
 * TextFileReader decodes one when it is asked for. Failures are thrown as EInOutError, except in
 * OpenRegularFile, which returns the reason.
 */
#include "platform/rtl/TextFile.h"
#include "platform/rtl/Exceptions.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kf::rtl {

namespace {

// The code page's 256 characters, built once from the converter (0x81, 0x8D, 0x8F, 0x90 and 0x9D are
// undefined in Windows-1252 and decode as the C1 controls of the same value).
struct Tabelas {
    QChar decode[256];
    // Holds just the upper half of the page; EncodeAnsi copies codes below 0x80 without a lookup.
    QHash<char16_t, char> encode;
    Tabelas() {
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            // A byte that does not decode to exactly one character keeps its own value, so each
            // entry is filled.
            decode[b] = s.size() == 1 ? s[0] : QChar(b);
            if (b >= 0x80) encode.insert(decode[b].unicode(), byte);
        }
    }
};

const Tabelas &tabelas() {
    static const Tabelas t;
    return t;
}

} // namespace

QByteArray EncodeAnsi(const QString &text) {
    // A character the code page lacks becomes "?" (the converter itself would write 0x1A).
    // One byte a character at most: laid out in place, the pair of a surrogate giving one.
    const Tabelas &t = tabelas();
    QByteArray out(text.size(), Qt::Uninitialized);
    char *destino = out.data();
    const char16_t *origem = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = origem[i];
        if (u < 0x80) {
            destino[n++] = char(u);
            continue;
        }
        // Steps over the low half, so that a pair gives one "?" instead of two. The high half is
        // not in the table, and the lookup falls to that default.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(origem[i + 1])) ++i;
        destino[n++] = t.encode.value(u, '?');
    }
    out.truncate(n);
    return out;
}

QString DecodeAnsi(QByteArrayView bytes) {
    const Tabelas &t = tabelas();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    // Without the cast a signed char of 0x80 or more would be a negative index.
    for (qsizetype i = 0; i < bytes.size(); ++i) dst[i] = t.decode[uchar(bytes[i])];
    return out;
}

bool IgualAnsi(QByteArrayView bytes, QStringView text) {
    // Sizes can be compared before decoding because each byte stands for exactly one QChar.
    if (bytes.size() != text.size()) return false;
    const Tabelas &t = tabelas();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (t.decode[uchar(bytes[i])] != text[i]) return false;
    return true;
}

// An existing file is emptied as soon as the writer is made, before the first Write.
TextFileWriter::TextFileWriter(const QString &path) : m_path(path), m_file(path) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, m_file.errorString()));
}

// Closes without reporting an error; a caller that must know the data was written calls Close
// first.
TextFileWriter::~TextFileWriter() {
    if (m_file.isOpen()) m_file.close();
}

void TextFileWriter::fail(const QString &what) {
    // The reason is read before closing, which can change the file's error. As the file is then
    // closed, a later Write throws and a later Close does nothing.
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
    // Write may only have filled QFile's buffer, so a full disk can first show up here.
    if (!m_file.flush()) fail(QStringLiteral("Cannot write to file"));
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) fail(QStringLiteral("Cannot close file"));
}

// Remembers the next CR and the next LF and searches again only for one that p has passed. In a
// file with LF ends alone, the CR search runs once per block instead of once per line. p must not
// move backwards, or ends before the remembered ones are missed. m_end means there are no more.
const char *LineEnds::next(const char *p) {
    const auto busca = [this](const char *de, char c) {
        const void *achado = std::memchr(de, c, std::size_t(m_end - de));
        return achado ? static_cast<const char *>(achado) : m_end;
    };
    if (!m_cr || m_cr < p) m_cr = busca(p, '\r');
    if (!m_lf || m_lf < p) m_lf = busca(p, '\n');
    return std::min(m_cr, m_lf);
}

FileRefusal OpenRegularFile(QFile &file, const QString &path) {
    FileRefusal refusal;
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer. The type is then
    // checked on the descriptor, not the path, so it is that of the very file opened; for a
    // regular file the flag is taken off again.
    const int fd = native.isEmpty() ? -1 : ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        refusal.error = native.isEmpty() ? ENOENT : errno;
        return refusal;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        refusal.error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        refusal.kind = S_ISDIR(st.st_mode)                          ? FileRefusal::Folder
                       : S_ISFIFO(st.st_mode)                       ? FileRefusal::Pipe
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? FileRefusal::Device
                                                                    : FileRefusal::Other;
    } else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        refusal.error = errno;
    } else if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // From here the QFile owns the descriptor and closes it; the other outcomes reach the
        // close below.
        return refusal;
    } else {
        refusal.error = EBADF;
    }
    ::close(fd);
    return refusal;
}

void CutLines(const QString &path, qsizetype blockSize, LineSink &sink) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    CutLines(file, blockSize, sink);
}

// A line ends at CR, LF or CRLF. A line cut by the end of a block reaches the sink as several
// pieces, and an empty line as end() with no piece. Pieces point into the block, which the next
// read overwrites, so a sink must copy what it keeps.
void CutLines(QFile &file, qsizetype blockSize, LineSink &sink) {
    QByteArray bloco(blockSize, Qt::Uninitialized);
    bool aposCR = false;   // the last byte read ended a line with CR: an LF right after it is the same end
    bool pendente = false; // bytes of a line not ended yet
    for (;;) {
        const qint64 lidos = file.read(bloco.data(), bloco.size());
        if (lidos < 0)
            throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(file.fileName(), file.errorString()));
        if (lidos == 0) break;
        const char *p = bloco.constData();
        const char *const fim = p + lidos;
        // A CRLF split between blocks, "a\r" then "\nb", would otherwise give an extra empty line.
        if (aposCR && *p == '\n') ++p;
        aposCR = false;
        LineEnds fins(fim);
        while (p < fim) {
            const char *e = fins.next(p);
            if (e > p) {
                sink.piece(p, e - p);
                pendente = true;
            }
            if (e == fim) break;
            sink.end();
            // The file position is then after the last block read, not after this line.
            if (sink.stop()) return;
            pendente = false;
            if (*e == '\r') {
                if (e + 1 < fim && e[1] == '\n')
                    ++e;
                else if (e + 1 == fim)
                    aposCR = true;
            }
            p = e + 1;
        }
    }
    // The last line may lack an end. A file that does end with one gets no extra empty line.
    if (pendente) sink.end();
}

void ForEachLine(const QString &path, const std::function<bool(const QByteArray &line)> &line) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    ForEachLine(file, line);
}

void ForEachLine(QFile &file, const std::function<bool(const QByteArray &line)> &line) {
    ForEachLine(file, 0, [&line](const QByteArray &bytes, qsizetype) { return line(bytes); });
}

// keep limits the bytes stored per line, and 0 or less means no limit; length counts the whole
// line. With keep 4, a line of ten bytes arrives as its first four and length 10. Returning false
// stops the reading.
void ForEachLine(QFile &file, qsizetype keep,
                 const std::function<bool(const QByteArray &line, qsizetype length)> &line) {
    class Linha : public LineSink {
    public:
        Linha(qsizetype guarda, const std::function<bool(const QByteArray &, qsizetype)> &line)
            : m_guarda(guarda > 0 ? guarda : std::numeric_limits<qsizetype>::max()), m_line(line) {
            m_linha.reserve(1024);
        }
        void piece(const char *bytes, qsizetype size) override {
            const qsizetype antes = m_linha.size();
            m_tamanho += size;
            size = std::min(size, m_guarda - antes);
            if (size <= 0) return;
            m_linha.resize(antes + size);
            std::memcpy(m_linha.data() + antes, bytes, std::size_t(size));
        }
        void end() override {
            m_para = !m_line(m_linha, m_tamanho);
            m_linha.resize(0); // keeps the buffer, unless the caller kept the line
            m_tamanho = 0;
        }
        bool stop() const override { return m_para; }

    private:
        const qsizetype m_guarda;
        const std::function<bool(const QByteArray &, qsizetype)> &m_line;
        QByteArray m_linha;
        qsizetype m_tamanho = 0; // of the whole line, its bytes not kept too
        bool m_para = false;
    } linha(keep, line);
    CutLines(file, kBlocoLeitura, linha);
}

TextFileReader::TextFileReader(const QString &path) {
    // Each line copied out as its end is found: the file is held once, as its lines, never whole
    // beside them.
    class Linhas : public LineSink {
    public:
        explicit Linhas(QList<QByteArray> &linhas) : m_linhas(linhas) {}
        void piece(const char *bytes, qsizetype size) override {
            // Null marks a line with no piece yet; end() leaves it null again for the next one.
            if (m_linha.isNull())
                m_linha = QByteArray(bytes, size);
            else
                m_linha.append(bytes, size);
        }
        void end() override {
            // An empty line is an empty array, not a null one.
            m_linhas.append(m_linha.isNull() ? QByteArray("", 0) : std::exchange(m_linha, QByteArray()));
        }

    private:
        QList<QByteArray> &m_linhas;
        QByteArray m_linha;
    } linhas(m_lines);
    CutLines(path, kBlocoLeitura, linhas);
}

QString TextFileReader::ReadLn() {
    // An empty line gives an empty text too, so callers need Eof to tell the two apart.
    if (Eof()) return QString();
    return DecodeAnsi(m_lines[m_next++]);
}

} // namespace kf::rtl

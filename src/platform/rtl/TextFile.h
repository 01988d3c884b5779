#pragma once
// Bank files: Windows-1252 text, CR LF after every line, written and read in binary mode.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

namespace kf::rtl {

// A character the code page lacks becomes "?".
QByteArray EncodeAnsi(const QString &text);
QString DecodeAnsi(QByteArrayView bytes);
// Whether bytes decode to text, without decoding them.
bool IgualAnsi(QByteArrayView bytes, QStringView text);

// Owns the open file; closing (or destruction) flushes. Failures raise EInOutError naming the path.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString &path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    void Write(const QString &text);
    void WriteLn(const QString &line);
    void Close();
    bool isOpen() const { return m_file.isOpen(); }
    const QString &path() const { return m_path; }

private:
    void fail(const QString &what);
    QString m_path;
    QFile m_file;
};

// Why OpenRegularFile left a path unopened: the system's error of the open, or the kind of what is at
// the path when it is no regular file.
struct FileRefusal {
    enum Kind { None, Folder, Pipe, Device, Other };
    int error = 0; // errno of the failed open
    Kind kind = None;
    explicit operator bool() const { return error != 0 || kind != None; }
};

// Opens path read-only into file when it is a regular file; file stays closed otherwise. A FIFO, a pipe
// or a device is opened without waiting for a writer and refused, never read: a second pass over
// a pipe would wait for ever.
FileRefusal OpenRegularFile(QFile &file, const QString &path);

// The size of the blocks a reader reads its file in.
inline constexpr qsizetype kBlocoLeitura = 64 * 1024;

// The next CR or LF of a block read, from a position on (the block's end when there is none). Each
// kind of end is looked for once per stretch, so a block is gone over once however its lines end.
class LineEnds {
public:
    explicit LineEnds(const char *end) : m_end(end) {}
    const char *next(const char *p);

private:
    const char *m_end;
    const char *m_cr = nullptr;
    const char *m_lf = nullptr;
};

// What CutLines hands over: each run of a line's bytes (a line a block's end falls inside comes in
// two runs, and an empty line in none), then the line's end.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void piece(const char *bytes, qsizetype size) = 0;
    virtual void end() = 0;
    // Whether the reading ends with the line just ended: the rest of the file is not read.
    virtual bool stop() const { return false; }
};

// Reads a file in blocks of blockSize bytes and cuts it into lines: CR LF, LF or CR ends a line,
// also across two blocks, and a last line without its end counts when it holds bytes. Raises
// EInOutError naming the path when the file cannot be opened.
void CutLines(const QString &path, qsizetype blockSize, LineSink &sink);
// The same over a file already open for reading, from where it stands. A failed read raises EInOutError.
void CutLines(QFile &file, qsizetype blockSize, LineSink &sink);

// Reads a file line by line as CutLines cuts it and hands each whole line, without its end, to line
// until line returns false. The line is held in one buffer that the next line reuses, so a file of
// any length takes the memory of a block and of its longest line. Raises as CutLines.
void ForEachLine(const QString &path, const std::function<bool(const QByteArray &line)> &line);
void ForEachLine(QFile &file, const std::function<bool(const QByteArray &line)> &line);
// The same, holding no more than keep bytes of a line (every byte when keep is 0): line gets the bytes
// kept and the whole line's length, so that a file without line ends costs no more than a block.
void ForEachLine(QFile &file, qsizetype keep,
                 const std::function<bool(const QByteArray &line, qsizetype length)> &line);

// Reads the whole file at open; lines end at CR LF, LF or CR, and the last line may lack its end.
class TextFileReader {
public:
    explicit TextFileReader(const QString &path);
    bool Eof() const { return m_next >= m_lines.size(); }
    QString ReadLn();
    // Each line as the file's bytes, for readers that cut fields by byte position.
    const QList<QByteArray> &rawLines() const { return m_lines; }

private:
    QList<QByteArray> m_lines;
    qsizetype m_next = 0;
};

} // namespace kf::rtl

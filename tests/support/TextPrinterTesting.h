#pragma once
// Tests of printer output: environment settings put back at the end, a fake spooler first on the
// path that records what it was given, and a file-size limit that makes every write fail (root too).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace kf::testsupport {

// Sets (or with no value unsets) an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char *name, std::optional<QByteArray> value) : m_name(name) {
        if (qEnvironmentVariableIsSet(name)) m_saved = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ScopedEnv(const char *name, const QString &value)
        : ScopedEnv(name, std::optional<QByteArray>(value.toLocal8Bit())) {}
    ~ScopedEnv() {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_saved;
};

inline QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program named lp first on PATH. Each call n writes its arguments (NUL-separated) to argsN and
// its standard input to stdinN in the record folder, then prints message on standard error and
// exits with status.
class FakeSpooler {
public:
    explicit FakeSpooler(int status = 0, const QString &message = {})
        : m_path("PATH", std::optional<QByteArray>(m_bin.path().toLocal8Bit() + ':' + qgetenv("PATH"))) {
        QFile script(m_bin.filePath(QStringLiteral("lp")));
        script.open(QIODevice::WriteOnly);
        QByteArray body = "#!/bin/sh\n"
                          "d='" +
                          m_record.path().toLocal8Bit() +
                          "'\n"
                          "n=$(( $(cat \"$d/count\" 2>/dev/null || echo 0) + 1 ))\n"
                          "echo $n > \"$d/count\"\n"
                          "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$d/args$n\"\n"
                          "cat > \"$d/stdin$n\"\n";
        if (!message.isEmpty()) body += "echo '" + message.toLocal8Bit() + "' >&2\n";
        body += "exit " + QByteArray::number(status) + "\n";
        script.write(body);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    int calls() const { return readAll(m_record.filePath(QStringLiteral("count"))).trimmed().toInt(); }
    QStringList arguments(int call = 1) const {
        QByteArray raw = readAll(m_record.filePath(QStringLiteral("args%1").arg(call)));
        if (raw.endsWith('\0')) raw.chop(1);
        QStringList args;
        for (const QByteArray &a : raw.split('\0')) args << QString::fromLocal8Bit(a);
        return raw.isEmpty() ? QStringList() : args;
    }
    QByteArray input(int call = 1) const { return readAll(m_record.filePath(QStringLiteral("stdin%1").arg(call))); }

private:
    QTemporaryDir m_bin, m_record;
    ScopedEnv m_path;
};

// Every write past limit bytes fails with EFBIG instead of killing the process, for its lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_saved;
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

// Reads a job back from the printer's bytes: each text with its page, line and column (in the job's
// default pitch), its pitch and whether it is bold. Written from the printer's command set, not from
// the code that renders it.
struct PrintedText {
    int page = 0, line = 0, column = 0;
    QByteArray text;
    int pitch = 10; // characters per inch
    bool bold = false;
};

struct ReadJob {
    int lines = 0;          // ESC C n
    int linesPerInch = 6;   // ESC 2 / ESC 0
    int pitch = 10;         // the default after the set-up
    int pages = 0;          // form feeds
    QList<int> linesOfPage; // CR LF count per page
    QList<PrintedText> texts;

    QList<PrintedText> on(int page, int line) const {
        QList<PrintedText> out;
        for (const PrintedText &t : texts)
            if (t.page == page && t.line == line) out << t;
        return out;
    }
    // The first text that starts with prefix, or an empty one with page 0.
    PrintedText find(const QByteArray &prefix, int page = 0) const {
        for (const PrintedText &t : texts)
            if (t.text.startsWith(prefix) && (page == 0 || t.page == page)) return t;
        return {};
    }
};

inline ReadJob readJob(const QByteArray &b) {
    ReadJob job;
    int base = 10;
    bool condensed = false, bold = false, setUp = false;
    int page = 1, line = 1;
    PrintedText *current = nullptr;
    auto pitch = [&] { return condensed ? (base == 10 ? 17 : 20) : base; };
    for (qsizetype i = 0; i < b.size(); ++i) {
        const char c = b[i];
        if (c == '\x1b' && i + 1 < b.size()) {
            const char k = b[++i];
            if (k == '$' && i + 2 < b.size()) {
                const int pos = quint8(b[i + 1]) + 256 * quint8(b[i + 2]);
                i += 2;
                if (!setUp) {
                    setUp = true;
                    job.pitch = pitch();
                }
                job.texts.push_back({page, line, pos * job.pitch / 60 + 1, {}, pitch(), bold});
                current = &job.texts.back();
            } else if (k == 'C' && i + 1 < b.size()) {
                job.lines = quint8(b[++i]);
            } else if (k == '2' || k == '0') {
                job.linesPerInch = k == '2' ? 6 : 8;
            } else if (k == 'P' || k == 'M') {
                base = k == 'P' ? 10 : 12;
            } else if (k == 'E' || k == 'F') {
                bold = k == 'E';
            }
            continue;
        }
        if (c == '\x0f') {
            condensed = true;
        } else if (c == '\x12') {
            condensed = false;
        } else if (c == '\r') {
        } else if (c == '\n') {
            ++line;
            current = nullptr;
        } else if (c == '\f') {
            if (!setUp) {
                setUp = true;
                job.pitch = pitch();
            }
            job.linesOfPage << line - 1;
            ++job.pages;
            ++page;
            line = 1;
            current = nullptr;
        } else if (current) {
            current->text += c;
            current->pitch = pitch();
            current->bold = bold;
        }
    }
    return job;
}

} // namespace kf::testsupport

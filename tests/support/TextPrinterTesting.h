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
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ScopedEnv(const char *name, const QString &value) : ScopedEnv(name, std::optional<QByteArray>(value.toLocal8Bit())) {}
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
                          "d='" + m_record.path().toLocal8Bit() + "'\n"
                          "n=$(( $(cat \"$d/count\" 2>/dev/null || echo 0) + 1 ))\n"
                          "echo $n > \"$d/count\"\n"
                          "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$d/args$n\"\n"
                          "cat > \"$d/stdin$n\"\n";
        if (!message.isEmpty())
            body += "echo '" + message.toLocal8Bit() + "' >&2\n";
        body += "exit " + QByteArray::number(status) + "\n";
        script.write(body);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    int calls() const { return readAll(m_record.filePath(QStringLiteral("count"))).trimmed().toInt(); }
    QStringList arguments(int call = 1) const {
        QByteArray raw = readAll(m_record.filePath(QStringLiteral("args%1").arg(call)));
        if (raw.endsWith('\0'))
            raw.chop(1);
        QStringList args;
        for (const QByteArray &a : raw.split('\0'))
            args << QString::fromLocal8Bit(a);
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

} // namespace kf::testsupport

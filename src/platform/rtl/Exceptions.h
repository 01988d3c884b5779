#pragma once
// The run time's exception classes. Every failure of the library is one of these (or derives from one).

#include <QString>
#include <QByteArray>
#include <exception>

namespace kf::rtl {

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString &Message() const { return m_message; }
    void setMessage(const QString &message);
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The silent abort: unwinds to the nearest event dispatcher, which shows nothing.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// File creation, writing and reading failures.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Raises the silent abort.
[[noreturn]] void Abort();

} // namespace kf::rtl

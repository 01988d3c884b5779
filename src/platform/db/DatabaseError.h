#pragma once
// The database error: Message() is the driver's text alone (the error handler inspects it); the
// statement that failed travels beside it, with any secret already masked.

#include "platform/rtl/Exceptions.h"

namespace kf::db {

class EDBEngineError : public rtl::EDatabaseError {
public:
    EDBEngineError(QString message, QString statement, int nativeCode = 0)
        : rtl::EDatabaseError(std::move(message)), m_statement(std::move(statement)), m_nativeCode(nativeCode) {}
    const QString &Statement() const { return m_statement; }
    int NativeCode() const { return m_nativeCode; }

private:
    QString m_statement;
    int m_nativeCode = 0;
};

// Raises EDatabaseError with a message of this layer (not of the driver).
[[noreturn]] void DatabaseError(const QString &message);

} // namespace kf::db

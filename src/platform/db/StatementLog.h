#pragma once
// The statement log: every statement as the library wrote it (before any dialect translation), with
// its parameters and values, in the order sent. Off unless a test or a diagnosis switches it on.

#include "platform/db/Types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kf::db {

struct LoggedParam {
    QString name;
    FieldType type = FieldType::Unknown;
    QVariant value; // invalid for Null
};

struct LoggedStatement {
    QString sql;
    QList<LoggedParam> params;
    // The statement, then one line per parameter: "  :name = value".
    QString ToString() const;
    // The value of a parameter (invalid when absent or Null).
    QVariant Param(const QString &name) const;
};

class StatementLog {
public:
    static StatementLog &instance();

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void Clear() { m_entries.clear(); }
    int Count() const { return int(m_entries.size()); }
    const QList<LoggedStatement> &Entries() const { return m_entries; }
    QStringList Statements() const;
    // The last statement with its parameters, for failure messages of tests.
    QString lastStatementWithParams() const;
    // Everything logged, one ToString() after the other.
    QString Dump() const;

    void record(LoggedStatement statement);

private:
    bool m_enabled = false;
    QList<LoggedStatement> m_entries;
};

// Switches the log on (and empties it) for a scope.
class StatementLogScope {
public:
    StatementLogScope();
    ~StatementLogScope();
    StatementLogScope(const StatementLogScope &) = delete;
    StatementLogScope &operator=(const StatementLogScope &) = delete;
    StatementLog &log() { return StatementLog::instance(); }

private:
    bool m_wasEnabled;
};

} // namespace kf::db

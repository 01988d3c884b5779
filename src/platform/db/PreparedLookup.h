#pragma once
// A SELECT of the library run once for every line of a file with a new value for its one parameter
// (or a new value for each of its parameters): on SQLite prepared once on the connection's own handle
// and bound and stepped again for each run, inside one read transaction while the connection has
// none of its own; elsewhere a query per run.
// Each run is logged as ExecuteSql logs a statement, and a failure raises EDBEngineError.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

struct sqlite3_stmt;

namespace kf::db {

class Database;

class PreparedLookup {
public:
    // sql: the statement's lines as the library writes them; parameter: its one parameter's name.
    PreparedLookup(const QString &databaseName, const QStringList &sql, const QString &parameter);
    // The same on a database component of one's own hand (a host's query's, which the library's
    // names do not reach).
    PreparedLookup(Database *database, const QStringList &sql, const QString &parameter);
    // A statement of several parameters, named in parameters in the order its text names them.
    PreparedLookup(const QString &databaseName, const QStringList &sql, const QStringList &parameters);
    ~PreparedLookup();
    PreparedLookup(const PreparedLookup &) = delete;
    PreparedLookup &operator=(const PreparedLookup &) = delete;

    // Prepares the statement, if it was not yet; whether it is the connection's own one (SQLite, and a
    // text the handle takes whole). Raises EDBEngineError when the text does not prepare.
    bool Prepare();
    // Runs the statement with value (a text, a 64-bit integer, or another number, bound as a double)
    // bound; false when it gives no row.
    bool Run(const QVariant &value);
    // The same with one value for each parameter, in their order.
    bool Run(const QList<QVariant> &values);
    // Moves to the next row of the last run; false when no row follows (on SQLite the statement is
    // then reset, and holds no read lock of its own).
    bool Next();
    // A column of the first row of the last run, by name (compared without regard to case); nullopt
    // when the statement has no such column or the value is null.
    std::optional<qint64> Integer(const QString &column) const;
    // The same as a number.
    std::optional<double> Float(const QString &column) const;

private:
    struct Sqlite;
    struct PerValue;
    Database &database() const;
    QString m_databaseName;
    QPointer<Database> m_database;
    QStringList m_sql;
    QStringList m_parameters;
    QString m_text; // the lines as the log shows a query's text
    std::unique_ptr<Sqlite> m_sqlite;
    std::unique_ptr<PerValue> m_perValue;
    bool m_prepared = false;
};

// Holds one read transaction on a SQLite database for as long as it lives, when the connection has
// no transaction of its own (nothing is written in it: it only keeps the read lock between the
// reads); elsewhere, or inside the host's transaction, it does nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(const QString &databaseName);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    QString m_databaseName;
    bool m_begun = false;
};

} // namespace kf::db

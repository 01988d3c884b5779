/*
 * Runs one SELECT repeatedly with changing values, by one of two paths that Prepare chooses once.
 * On SQLite a single statement is kept, and Run resets, binds and steps it; otherwise Run opens a
 * new query and keeps it for reading. Next and the column readers follow whichever path is set and
 * speak of the row that Run or Next last reached, so Run comes before them. A separate guard
 * object brackets a series of such reads in one transaction, found by database name both when it
 * begins and when it ends.
 */
#include "platform/db/PreparedLookup.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/StatementLog.h"
#include "platform/db/oracle/OracleDialect.h"

#include <sqlite3.h>

#include <vector>

namespace kf::db {

namespace {

Database &database(const QString &name) {
    Database *db = Database::Find(name);
    if (!db) throw EDBEngineError(QStringLiteral("Database '%1' not found").arg(name), QString());
    return *db;
}

// A null result means that the database is not SQLite, which is how the callers choose their path.
sqlite3 *sqliteOf(Database &db) { return db.IsSqlite() ? oracle::SqliteHandle(db.Connection()) : nullptr; }

} // namespace

// The statement prepared on the connection's handle and the index of each column by its name.
struct PreparedLookup::Sqlite {
    // Borrowed from the connection and never closed here; it also serves to fetch the error texts.
    sqlite3 *handle = nullptr;
    sqlite3_stmt *stmt = nullptr;
    QStringList columns;
    // True while stmt stands on a row. The column readers and Next rely on it and do not touch the
    // statement otherwise.
    bool row = false;
    // Finalizing a null statement does nothing, so this also holds when preparing failed.
    ~Sqlite() { sqlite3_finalize(stmt); }
};

// A query per value, on a database that is not SQLite or a text the handle does not take whole.
struct PreparedLookup::PerValue {
    std::unique_ptr<Query> query;
};

PreparedLookup::PreparedLookup(const QString &databaseName, const QStringList &sql, const QString &parameter)
    : PreparedLookup(databaseName, sql, QStringList{parameter}) {}

PreparedLookup::PreparedLookup(const QString &databaseName, const QStringList &sql, const QStringList &parameters)
    : m_databaseName(databaseName), m_sql(sql), m_parameters(parameters) {
    for (const QString &l : sql) m_text += l + QLatin1Char('\n');
}

PreparedLookup::PreparedLookup(Database *database, const QStringList &sql, const QString &parameter)
    : PreparedLookup(database ? database->DatabaseName() : QString(), sql, parameter) {
    m_database = database;
}

PreparedLookup::~PreparedLookup() = default;

Database &PreparedLookup::database() const {
    // The QPointer becomes null when the database object is destroyed, and the name is then used
    // instead.
    if (m_database) return *m_database;
    return kf::db::database(m_databaseName);
}

bool PreparedLookup::Prepare() {
    // Later calls only repeat which path was chosen; the text is not prepared again.
    if (m_prepared) return bool(m_sqlite);
    m_prepared = true;
    {
        Database &db = database();
        if (sqlite3 *h = sqliteOf(db)) {
            const QList<oracle::Statement> st = oracle::ToSqlite(m_text);
            // A text that turns into several statements, or into something other than plain SQL,
            // goes to the query path.
            if (st.size() == 1 && st.front().kind == oracle::Statement::Kind::Sql) {
                const PositionalSql positional = ToPositional(st.front().text);
                // Run binds values[i] to position i + 1, so the names must agree with the text in
                // number and order. With the parameters A and B and a text whose positions are B
                // and A, the check fails and the query path is taken.
                bool nomes = positional.names.size() == m_parameters.size();
                for (qsizetype i = 0; nomes && i < m_parameters.size(); ++i)
                    nomes = positional.names[i].compare(m_parameters[i], Qt::CaseInsensitive) == 0;
                if (nomes) {
                    auto s = std::make_unique<Sqlite>();
                    s->handle = h;
                    const QByteArray utf8 = positional.text.toUtf8();
                    if (sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &s->stmt, nullptr) != SQLITE_OK)
                        throw EDBEngineError(QString::fromUtf8(sqlite3_errmsg(h)), m_text, sqlite3_errcode(h));
                    // The column names are read once here, and their positions in the list are the
                    // column indexes that Integer and Float pass to SQLite.
                    for (int i = 0; i < sqlite3_column_count(s->stmt); ++i)
                        s->columns << QString::fromUtf8(sqlite3_column_name(s->stmt, i));
                    m_sqlite = std::move(s);
                }
            }
        }
        if (!m_sqlite) m_perValue = std::make_unique<PerValue>();
    }
    return bool(m_sqlite);
}

bool PreparedLookup::Run(const QVariant &value) { return Run(QList<QVariant>{value}); }

namespace {

bool texto(const QVariant &value) { return value.typeId() == QMetaType::QString; }
bool inteiro(const QVariant &value) { return value.typeId() == QMetaType::LongLong; }

} // namespace

bool PreparedLookup::Run(const QList<QVariant> &values) {
    // Checked before logging, so a call with the wrong number of values leaves no entry in the
    // log.
    if (values.size() != m_parameters.size())
        throw EDBEngineError(QStringLiteral("%1 values for %2 parameters").arg(values.size()).arg(m_parameters.size()),
                             m_text);
    // The entry is recorded before the statement runs, so a run that fails is logged too.
    if (StatementLog::instance().Enabled()) {
        LoggedStatement entry;
        entry.sql = m_text;
        for (qsizetype i = 0; i < values.size(); ++i) {
            const QVariant &value = values[i];
            // An empty text is logged as null, matching what the SQLite path binds for it.
            const QVariant logged = texto(value) && value.toString().isEmpty() ? QVariant() : value;
            entry.params.append({m_parameters[i],
                                 texto(value)     ? FieldType::String
                                 : inteiro(value) ? FieldType::Integer
                                                  : FieldType::Float,
                                 logged});
        }
        StatementLog::instance().record(std::move(entry));
    }
    Prepare();
    if (m_sqlite) {
        Sqlite &s = *m_sqlite;
        // SQLite refuses to bind to a statement that has been stepped and not reset. The result is
        // ignored because it only repeats an error of the previous step.
        sqlite3_reset(s.stmt);
        int rc = SQLITE_OK;
        for (qsizetype i = 0; rc == SQLITE_OK && i < values.size(); ++i) {
            const QVariant &value = values[i];
            // SQLite counts parameters from 1, so values[0] goes to position 1.
            const int n = int(i + 1);
            if (value.isNull() || (texto(value) && value.toString().isEmpty())) // the empty text is NULL, as on Oracle
                rc = sqlite3_bind_null(s.stmt, n);
            else if (texto(value)) {
                const QString t = value.toString();
                // The length is in bytes, not characters: "abc" is 3 UTF-16 units and 6 bytes.
                // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because t ends
                // with this block, before the step.
                rc = sqlite3_bind_text16(s.stmt, n, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT);
            } else if (inteiro(value)) {
                rc = sqlite3_bind_int64(s.stmt, n, value.toLongLong());
            } else {
                rc = sqlite3_bind_double(s.stmt, n, value.toDouble());
            }
        }
        // A failed bind skips the step, and its code falls into the same error check below.
        if (rc == SQLITE_OK) rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw EDBEngineError(QString::fromUtf8(sqlite3_errmsg(s.handle)), m_text, sqlite3_errcode(s.handle));
        s.row = rc == SQLITE_ROW;
        return s.row;
    }
    auto q = std::make_unique<Query>();
    q->SetDatabaseName(m_databaseName);
    q->SQL.Assign(m_sql);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant &value = values[i];
        Param &p = q->ParamByName(m_parameters[i]);
        if (texto(value))
            p.SetAsString(value.toString());
        else if (inteiro(value))
            p.SetAsInteger(value.toLongLong());
        else
            p.SetAsFloat(value.toDouble());
    }
    q->Open();
    // The earlier query is replaced only after Open has succeeded; until then its rows stay
    // readable.
    m_perValue->query = std::move(q);
    return !m_perValue->query->IsEmpty();
}

bool PreparedLookup::Next() {
    if (m_sqlite) {
        Sqlite &s = *m_sqlite;
        // Stepping a statement that has already finished would start it again from its first row,
        // so a finished run has to stop here.
        if (!s.row) return false;
        const int rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw EDBEngineError(QString::fromUtf8(sqlite3_errmsg(s.handle)), m_text, sqlite3_errcode(s.handle));
        s.row = rc == SQLITE_ROW;
        if (!s.row) sqlite3_reset(s.stmt);
        return s.row;
    }
    // Also false before the first run, when there is no query yet.
    if (!m_perValue || !m_perValue->query || m_perValue->query->Eof()) return false;
    m_perValue->query->Next();
    return !m_perValue->query->Eof();
}

std::optional<qint64> PreparedLookup::Integer(const QString &column) const {
    if (m_sqlite) {
        if (!m_sqlite->row) return std::nullopt;
        // The first column with the name wins when the result has several alike.
        for (int i = 0; i < m_sqlite->columns.size(); ++i) {
            if (m_sqlite->columns[i].compare(column, Qt::CaseInsensitive) != 0) continue;
            // The type is asked before any value is read, since reading a null as a number would
            // give 0 and hide it.
            switch (sqlite3_column_type(m_sqlite->stmt, i)) {
            case SQLITE_NULL: return std::nullopt;
            case SQLITE_INTEGER: return sqlite3_column_int64(m_sqlite->stmt, i);
            // Reals and texts go through a double and lose their fraction, so 2.7 gives 2.
            default: return qint64(sqlite3_column_double(m_sqlite->stmt, i));
            }
        }
        return std::nullopt;
    }
    if (!m_perValue || !m_perValue->query || m_perValue->query->Eof()) return std::nullopt;
    const Field *f = m_perValue->query->FindField(column);
    if (!f || f->IsNull()) return std::nullopt;
    return f->AsInteger();
}

std::optional<double> PreparedLookup::Float(const QString &column) const {
    if (m_sqlite) {
        if (!m_sqlite->row) return std::nullopt;
        for (int i = 0; i < m_sqlite->columns.size(); ++i) {
            if (m_sqlite->columns[i].compare(column, Qt::CaseInsensitive) != 0) continue;
            if (sqlite3_column_type(m_sqlite->stmt, i) == SQLITE_NULL) return std::nullopt;
            return sqlite3_column_double(m_sqlite->stmt, i);
        }
        return std::nullopt;
    }
    if (!m_perValue || !m_perValue->query || m_perValue->query->Eof()) return std::nullopt;
    const Field *f = m_perValue->query->FindField(column);
    if (!f || f->IsNull()) return std::nullopt;
    return f->AsFloat();
}

ReadTransaction::ReadTransaction(const QString &databaseName) : m_databaseName(databaseName) {
    Database *db = Database::Find(databaseName);
    if (!db || db->InTransaction()) return;
    sqlite3 *h = sqliteOf(*db);
    // Autocommit is off when a BEGIN was run on the handle itself, which the check above may not
    // know of; a second BEGIN inside it would fail.
    if (!h || !sqlite3_get_autocommit(h)) return;
    // A failed BEGIN raises nothing: m_begun stays false, the reads go on without a shared
    // transaction, and the destructor has nothing to end.
    m_begun = sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ReadTransaction::~ReadTransaction() {
    if (!m_begun) return;
    // The database is looked up again instead of being kept as a pointer, since it may have gone
    // in the meantime. The autocommit check below skips the COMMIT when the transaction has
    // already ended, for instance through a rollback.
    Database *db = Database::Find(m_databaseName);
    sqlite3 *h = db ? sqliteOf(*db) : nullptr;
    // Nothing was written in it: its end only lets the read lock go.
    if (h && !sqlite3_get_autocommit(h)) sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace kf::db

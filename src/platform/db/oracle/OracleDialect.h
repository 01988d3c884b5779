#pragma once
// The host's SQL dialect (Oracle) on the SQLite driver: statements are translated at the boundary, once
// per distinct text, and the functions, DUAL and the sequences are installed on the connection.

#include <QList>
#include <QSqlQuery>
#include <QVariantMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace kf::db::oracle {

struct Statement {
    enum class Kind { Sql, Commit, Rollback };
    Kind kind = Kind::Sql;
    QString text; // SQLite text for Kind::Sql; named parameters keep their ":name" form
    // Run in order, ignoring their own errors, when this statement fails and before the error goes on:
    // a BEGIN ... END block undoes its work back to its last COMMIT, as the server does with a failed block.
    QStringList onFailure;
    bool holdsSecret = false; // SET ROLE's text: kept in no cache
};

// One statement as written by the library; a BEGIN ... END block gives several, in order.
QList<Statement> ToSqlite(const QString &sql);

// What the host names that a statement cannot tell: its schemas, every one living in the connection's
// main database so that one file holds them all (SCHEMA.NAME is translated to MainDatabaseName(SCHEMA,
// NAME)), and the user a session runs as when its connection names none.
struct HostNames {
    QStringList schemas;
    QString defaultUser;
};

// Registers the Oracle functions, DUAL and the sequence table on an open SQLite connection, with the
// host's names: the connection keeps them (InstalledHostNames) and the translation learns them
// (RegisterHostNames).
void Install(QSqlDatabase &db, const HostNames &host);

// The translation's part of Install. The translation serves every connection of the process, so the
// schemas join those it knows already; a non-empty default user replaces the one it had.
void RegisterHostNames(const HostNames &host);
// The names registered so far (schemas in the order first seen): what a connection the library opens
// itself is installed with.
HostNames KnownHostNames();
// The names a connection was installed with; empty for one not installed, or of another driver.
HostNames InstalledHostNames(const QSqlDatabase &db);
// A connection handed over by a host whose own copy of this layer installed it: its names are
// registered here too. Nothing for a connection not installed.
void AdoptHostNames(const QSqlDatabase &db);

// The one name of the main database that SCHEMA.NAME stands for: "SCHEMA.NAME", quoted. SQLite names it
// so in its messages, as the statement wrote it. For code that speaks SQLite without the translation.
QString MainDatabaseName(const QString &schema, const QString &name);
// A SQLite text with its two-part schema-qualified names mapped so, and nothing else changed.
QString MapSchemaNames(const QString &sql);

// The SQLite function a host routine is reached by: KOVRA.PKG_KOVRA.GET_EMPRESA gives
// kovra__pkg_kovra__get_empresa. Names of three parts that begin with a schema are always routines;
// a routine of two parts (KOVRA.SET_NLS_PARAMETERS) is one once registered here.
QString RoutineName(const QString &dottedName);
void RegisterRoutine(const QString &dottedName);

// Runs one statement as the session does: translation, the block's parts in order, COMMIT only when a
// transaction is open. Parameters are bound by name (without the colon) where the text holds them; an
// empty text binds as NULL. Returns the query of the last SQL part. Raises kf::rtl::EDatabaseError.
QSqlQuery Run(QSqlDatabase &db, const QString &sql, const QVariantMap &params = {});
bool InTransaction(const QSqlDatabase &db);
// The SQLite connection under a Qt connection (null for any other driver): where the host adds its
// routines as SQL functions.
sqlite3 *SqliteHandle(const QSqlDatabase &db);

// The server's clock is the local clock (kf::rtl::Now) plus this offset, in days.
void SetSysdateOffset(double days);
double SysdateOffset();

// The translation cache keeps the texts used most recently, at most this many.
inline constexpr qsizetype kTranslationCacheCapacity = 4096;

struct CacheStatistics {
    qint64 hits = 0;
    qint64 misses = 0;
    qsizetype entries = 0;
};
CacheStatistics TranslationCacheStatistics();
void ClearTranslationCache();

} // namespace kf::db::oracle

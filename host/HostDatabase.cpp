/*
 * Opens a SQLite connection and makes it a ready host database. CreateHostDatabase first refuses
 * files of older layouts, then installs the dialect and packages, builds the schema and demo rows
 * when the database is new, adds the lookup indexes and sets the session's company. To judge an
 * existing file it compares the file's tables, columns and sequences with those of a schema built
 * in memory from the same statements. The order matters: the comparison must come before the first
 * write, so that a refused file is left as it was.
 */
#include "host/HostDatabase.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"

// host
#include "host/packages/HostPackages.h"
#include "host/packages/ReceiptPackages.h"
#include "host/packages/SupplierPackages.h"
#include "host/packages/CostPackages.h"
#include "host/schema/DemoData.h"
#include "host/schema/HostSchema.h"
#include "host/schema/LookupIndexes.h"
#include "host/schema/StoredItems.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <sqlite3.h>
#include <map>

namespace kf::host {

namespace {

void runAll(QSqlDatabase &db, const QStringList &statements) {
    for (const QString &sql : statements) db::oracle::Run(db, sql);
}

// The first read of a file says whether it is a database at all: its failure names the file.
bool hasSchema(QSqlDatabase &db) {
    QSqlQuery q(db);
    // The dot is part of the table's name, not a reference to an attached database. SQLite reads
    // the file only when first queried, so opening a file that is no database can succeed and the
    // failure shows up here.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'KOVRA.KOVRA_SESSION'")))
        throw rtl::EDatabaseError(
            QStringLiteral("The database %1 cannot be read: %2").arg(db.databaseName(), q.lastError().text()));
    return q.next() && q.value(0).toInt() > 0;
}

// The tables of a database with their columns and declared types, and its sequences (no columns).
using Layout = std::map<QString, std::map<QString, QString>>;

// Both queries give three columns: an object's name, a column and its type. Only tables with a dot
// in their name count, which leaves out SQLite's own and any other undotted table. Column names
// and types are upper-cased so that a difference in case alone is no difference.
Layout layoutOf(sqlite3 *h) {
    static const char *const sql[] = {
        "SELECT m.name, upper(p.name), upper(p.type) FROM main.sqlite_master m, pragma_table_info(m.name, 'main') p"
        " WHERE m.type = 'table' AND instr(m.name, '.') > 0",
        "SELECT SEQUENCE_OWNER || '.' || SEQUENCE_NAME, NULL, NULL FROM main.KF_SEQUENCE"
        " WHERE EXISTS (SELECT 1 FROM main.sqlite_master WHERE name = 'KF_SEQUENCE')",
    };
    Layout out;
    for (const char *text : sql) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(h, text, -1, &st, nullptr) != SQLITE_OK) {
            // a file without the sequence table has no sequences
            sqlite3_finalize(st);
            continue;
        }
        auto column = [st](int i) {
            // Copies the text at once, since SQLite's pointer is good only until the next step or
            // finalize.
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
        };
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Indexing creates the entry even when the column is null; that is how a sequence gets
            // into the layout with an empty column map.
            auto &columns = out[column(0)];
            if (sqlite3_column_type(st, 1) != SQLITE_NULL) columns[column(1)] = column(2);
        }
        sqlite3_finalize(st);
    }
    return out;
}

// What this build's schema has: made once in a private in-memory database.
const Layout &currentLayout() {
    // Built on the first call and kept for the rest of the run; if building throws, the next call
    // tries again. The random connection name keeps it from replacing a connection already in use.
    static const Layout layout = [] {
        const QString name = QStringLiteral("kovra_host_layout_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        Layout l;
        {
            // Lives in its own block because Qt expects no QSqlDatabase copy to remain when
            // removeDatabase is called below.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (!db.open()) throw rtl::EDatabaseError(db.lastError().text());
            db::oracle::Install(db, DialectNames());
            runAll(db, SchemaStatements());
            runAll(db, StoredItemStatements(db));
            // Must be read before close, as an in-memory database vanishes with its connection.
            l = layoutOf(db::oracle::SqliteHandle(db));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return l;
    }();
    return layout;
}

// The tables, columns (with the type they now have when it changed) and sequences of this build that
// the database lacks.
QStringList missingFrom(const Layout &file) {
    // The comparison runs one way: tables or columns that only the file has are ignored. A missing
    // table is listed once, without its columns; a missing column reads like
    // KOVRA_FIN.BANCO.LEIAUTE_PAGFOR, and a changed one adds "as" and the type this build gives
    // it.
    QStringList missing;
    for (const auto &[table, columns] : currentLayout()) {
        const auto found = file.find(table);
        if (found == file.end()) {
            missing << table;
            continue;
        }
        for (const auto &[column, type] : columns) {
            const auto has = found->second.find(column);
            if (has == found->second.end())
                missing << table + u'.' + column;
            else if (has->second != type)
                missing << QStringLiteral("%1.%2 as %3").arg(table, column, type);
        }
    }
    return missing;
}

} // namespace

// EarlierLayoutFiles also builds its file names from these schemas, so a schema added or removed
// here changes which sibling files it looks for.
const db::oracle::HostNames &DialectNames() {
    static const db::oracle::HostNames names{
        {
            QStringLiteral("KOVRA"),
            QStringLiteral("KOVRA_FIN"),
            QStringLiteral("KOVRA_MAT"),
            QStringLiteral("KOVRA_FIS"),
            QStringLiteral("KOVRA_RH"),
            QStringLiteral("KOVRA_GER"),
            QStringLiteral("KOVRA_VEN"),
            QStringLiteral("KOVRA_PCP"),
            QStringLiteral("KOVRA_PEC"),
            QStringLiteral("KOVRA_ACAD"),
            QStringLiteral("KOVRA_COOP"),
        },
        QStringLiteral("KOVRA"),
    };
    return names;
}

QStringList EarlierLayoutFiles(const QString &path) {
    QStringList found;
    if (path.isEmpty()) return found;
    for (const QString &schema : DialectNames().schemas) {
        // For "kovra.db" and KOVRA_FIN this is "kovra.db.kovra_fin".
        const QString sibling = path + u'.' + schema.toLower();
        if (QFileInfo::exists(sibling)) found << sibling;
    }
    // The main file is listed only beside a sibling; alone it is no sign of the earlier layout and
    // must not be refused.
    if (!found.isEmpty() && QFileInfo::exists(path)) found.prepend(path);
    return found;
}

void RefuseEarlierLayout(const QString &path) {
    const QStringList files = EarlierLayoutFiles(path);
    if (files.isEmpty()) return;
    throw rtl::EDatabaseError(
        QStringLiteral("The database layout changed: every schema now lives in one file, but %1 holds the earlier "
                       "layout, a file per schema. Nothing was opened. Remove these files to start a new database "
                       "there, or name another file: %2")
            .arg(path, files.join(QLatin1String(", "))));
}

QSqlDatabase CreateHostDatabase(const HostDatabaseOptions &options) {
    // Comes before the connection is touched, so a refusal leaves an existing connection of that
    // name in place.
    RefuseEarlierLayout(options.path);
    if (QSqlDatabase::contains(options.connectionName)) QSqlDatabase::removeDatabase(options.connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), options.connectionName);
    db.setDatabaseName(options.path.isEmpty() ? QStringLiteral(":memory:") : options.path);
    if (!db.open())
        throw rtl::EDatabaseError(
            QStringLiteral("The database %1 cannot be opened: %2").arg(db.databaseName(), db.lastError().text()));
    // A file an earlier build made is read before anything is written into it.
    if (!options.path.isEmpty() && hasSchema(db)) {
        const QStringList missing = missingFrom(layoutOf(db::oracle::SqliteHandle(db)));
        if (!missing.isEmpty()) {
            constexpr int kNamed = 12;
            QString lacks = missing.mid(0, kNamed).join(QLatin1String(", "));
            // With 15 things missing, 12 are named and the text ends in " and 3 more".
            if (missing.size() > kNamed) lacks += QStringLiteral(" and %1 more").arg(missing.size() - kNamed);
            db.close();
            // Lets go of this handle's connection before removing it, which Qt requires for a
            // clean removal.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(options.connectionName);
            throw rtl::EDatabaseError(
                QStringLiteral("The database layout changed: %1 was made by an earlier build and lacks %2. Nothing was "
                               "opened. Remove %1 to start a new database there, or name another file.")
                    .arg(options.path, lacks));
        }
    }
    // The dialect and the packages are set up at every open, whether or not the schema exists, and
    // before any schema, demo or session statement runs.
    db::oracle::Install(db, DialectNames());
    RegisterPackages(db);
    RegisterReceiptPackages(db);
    RegisterSupplierPackages(db);
    RegisterCostPackages(db);
    if (!hasSchema(db)) {
        // one transaction: a new database is complete or absent, and a file is written once
        if (!db.transaction()) throw rtl::EDatabaseError(db.lastError().text());
        runAll(db, SchemaStatements());
        // Demo rows go only into a database created here; an existing one keeps the rows it has,
        // even when the demo data is asked for.
        if (options.demo == DemoData::Yes) {
            QString dir = options.remittanceDirectory;
            // The default folder is created and ends in a separator. A directory given by the
            // caller goes into the demo rows exactly as written, and is not created here.
            if (dir.isEmpty()) {
                dir = QDir::temp().filePath(QStringLiteral("kovra-remessa"));
                QDir().mkpath(dir);
                dir += QDir::separator();
            }
            runAll(db, DemoDataStatements(dir));
        }
        // after the demo rows: the stored item rows are filled at once, not row by row
        runAll(db, StoredItemStatements(db));
        // Until this commit nothing of the new schema is permanent, so the next open after a
        // failure finds no schema and starts afresh.
        if (!db.commit()) throw rtl::EDatabaseError(db.lastError().text());
    }
    // Also on a database an earlier build made, which may lack some of them.
    runAll(db, LookupIndexStatements());
    // Also done for an existing database. With DemoData::No the caller has to set the session's
    // company itself.
    if (options.demo == DemoData::Yes) SetSessionCompany(db, demo::kEmpresa);
    return db;
}

void SetSessionCompany(QSqlDatabase &db, double company) {
    db::oracle::Run(db, QStringLiteral("BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(:empresa); END;"),
                    {{QStringLiteral("empresa"), company}});
}

// Positions count from 1 in list order: two parameters get 1 and 2. Each call starts again at 1
// and deletes no rows written earlier.
void WriteSessionParameters(QSqlDatabase &db, const QList<QPair<QString, QString>> &parameters) {
    int position = 0;
    for (const auto &p : parameters)
        db::oracle::Run(
            db, QStringLiteral("INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:name, :value, :pos)"),
            {{QStringLiteral("name"), QStringLiteral("*BDE*") + p.first},
             {QStringLiteral("value"), p.second},
             {QStringLiteral("pos"), ++position}});
}

} // namespace kf::host

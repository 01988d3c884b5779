// A host of its own on SQLite, built against the installed package: writes the session table and its
// rows, hands the connection to the library and unloads it, headless. The dialect a SQLite host must
// install first is not exported by the installed library yet, so DBSync refuses this database with
// "no such table: kovra.kovra_session" (docs/HOSTS.md).
//
//   sqlite-host DATABASE

#include "kovrafin/kovrafin.h"
#include "platform/db/oracle/OracleDialect.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <sqlite3.h>

namespace {

// The session package: the company the host's login set.
double gCompany = 1;

void getCompany(sqlite3_context *context, int, sqlite3_value **) { sqlite3_result_double(context, gCompany); }
void setCompany(sqlite3_context *context, int, sqlite3_value **values) {
    gCompany = sqlite3_value_double(values[0]);
    sqlite3_result_null(context);
}
void flagOff(sqlite3_context *context, int, sqlite3_value **) { sqlite3_result_int(context, 0); }
void nothing(sqlite3_context *context, int, sqlite3_value **) { sqlite3_result_null(context); }

struct Routine {
    const char *dotted;
    int arguments;
    void (*function)(sqlite3_context *, int, sqlite3_value **);
};

const Routine kRoutines[] = {
    {"KOVRA.SET_NLS_PARAMETERS", 0, nothing},       {"KOVRA.PKG_KOVRA.SET_EMPRESA", 1, setCompany},
    {"KOVRA.PKG_KOVRA.GET_EMPRESA", 0, getCompany}, {"KOVRA.PKG_KOVRA.GET_NO_INSERT", 0, flagOff},
    {"KOVRA.PKG_KOVRA.GET_NO_UPDATE", 0, flagOff},  {"KOVRA.PKG_KOVRA.GET_NO_DELETE", 0, flagOff},
};

void run(QSqlDatabase &db, const QString &sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

void prepare(QSqlDatabase &db) {
    // 3. The schema: here only the session table, under its one name in the main database.
    run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS \"KOVRA.KOVRA_SESSION\" (NAME VARCHAR2(100) NOT NULL,"
                           " C_VALUE VARCHAR2(4000), N_VALUE NUMBER)"));
    run(db, QStringLiteral("DELETE FROM \"KOVRA.KOVRA_SESSION\""));
    // The session rows, then the login's company.
    const QStringList rows[] = {{QStringLiteral("SERVER NAME"), db.databaseName()},
                                {QStringLiteral("USER NAME"), QStringLiteral("KOVRA")},
                                {QStringLiteral("LANGUAGE"), QStringLiteral("1")},
                                {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")}};
    int position = 0;
    for (const QStringList &row : rows) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO \"KOVRA.KOVRA_SESSION\" (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)"));
        q.addBindValue(QStringLiteral("*BDE*") + row[0]);
        q.addBindValue(row[1]);
        q.addBindValue(++position);
        if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
    }
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    if (argc != 2) {
        err << "usage: sqlite-host DATABASE" << Qt::endl;
        return 1;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("host"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!db.open()) {
        err << "sqlite-host: " << db.databaseName() << ": " << db.lastError().text() << Qt::endl;
        return 1;
    }
    try {
        prepare(db);
        DBSync(nullptr, &db, nullptr);
        out << "DBSync: " << db.databaseName() << Qt::endl;
    } catch (const kf::rtl::Exception &e) {
        err << "sqlite-host: " << e.Message() << Qt::endl;
        LibExit();
        return 1;
    } catch (const std::exception &e) {
        err << "sqlite-host: " << e.what() << Qt::endl;
        LibExit();
        return 1;
    }
    LibExit();
    out << "LibExit" << Qt::endl;
    return 0;
}

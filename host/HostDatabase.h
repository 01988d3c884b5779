#pragma once
// The one way to a ready host database: the connection, the dialect, the schema, the packages and,
// when asked, the demo data.

// platform
#include "platform/db/oracle/OracleDialect.h"

#include <QSqlDatabase>
#include <QString>

namespace kf::host {

// The host's schemas, every one in the one file, and the user its sessions run as: what each of its
// connections is installed with.
const db::oracle::HostNames &DialectNames();

enum class DemoData { No, Yes };

struct HostDatabaseOptions {
    QString connectionName = QStringLiteral("kovra_host");
    QString path; // empty: in memory; else the one file that holds every schema
    DemoData demo = DemoData::Yes;
    QString remittanceDirectory; // of the demo accounts; empty: a folder in the system's temporary folder
};

// Opens the database under the connection name (replacing a connection of that name), creating the
// schema when it is new and loading the demo data into a new database when asked; the session's company
// is the demo company. Refuses a path of the earlier layout as RefuseEarlierLayout does, and a file an
// earlier build made that lacks a table, column or sequence of this build's schema (or has a column of
// another type), saying what it lacks and which file to remove; such a file is closed unwritten. Raises
// kf::rtl::EDatabaseError.
QSqlDatabase CreateHostDatabase(const HostDatabaseOptions &options = {});

// The earlier layout kept each schema in a file beside the main one (FILE.kovra_fin, ...); opened now,
// such a database would look empty. Returns the files to remove (the main file and every sibling
// found), or nothing when path is not of that layout.
QStringList EarlierLayoutFiles(const QString &path);
// Raises kf::rtl::EDatabaseError saying which files to remove when path is of the earlier layout.
// Touches no file.
void RefuseEarlierLayout(const QString &path);

// The session's current company (KOVRA.PKG_KOVRA.SET_EMPRESA), as the host's login sets it.
void SetSessionCompany(QSqlDatabase &db, double company);

// The session rows the host writes before handing its connection over ("*BDE*" + name, value, position).
void WriteSessionParameters(QSqlDatabase &db, const QList<QPair<QString, QString>> &parameters);

} // namespace kf::host

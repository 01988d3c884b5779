#pragma once
// The one way to a ready host database: the connection, the dialect, the schema, the packages and,
// when asked, the demo data.

#include <QSqlDatabase>
#include <QString>

namespace kf::host {

enum class DemoData { No, Yes };

struct HostDatabaseOptions {
    QString connectionName = QStringLiteral("kovra_host");
    QString path;                // empty: in memory; a file keeps each schema in a file beside it
    DemoData demo = DemoData::Yes;
    QString remittanceDirectory; // of the demo accounts; empty: a folder in the system's temporary folder
};

// Opens the database under the connection name (replacing a connection of that name), creating the
// schema when it is new and loading the demo data into a new database when asked; the session's company
// is the demo company. Raises kf::rtl::EDatabaseError.
QSqlDatabase CreateHostDatabase(const HostDatabaseOptions &options = {});

// The session rows the host writes before handing its connection over ("*BDE*" + name, value, position).
void WriteSessionParameters(QSqlDatabase &db, const QList<QPair<QString, QString>> &parameters);

} // namespace kf::host

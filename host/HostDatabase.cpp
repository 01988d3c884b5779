#include "host/HostDatabase.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"

// host
#include "host/packages/HostPackages.h"
#include "host/packages/ReceiptPackages.h"
#include "host/packages/SupplierPackages.h"
#include "host/schema/DemoData.h"
#include "host/schema/HostSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace kf::host {

namespace {

void runAll(QSqlDatabase &db, const QStringList &statements)
{
    for (const QString &sql : statements)
        db::oracle::Run(db, sql);
}

bool hasSchema(QSqlDatabase &db)
{
    QSqlQuery q = db::oracle::Run(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'KOVRA.KOVRA_SESSION'"));
    return q.next() && q.value(0).toInt() > 0;
}

} // namespace

QStringList EarlierLayoutFiles(const QString &path)
{
    QStringList found;
    if (path.isEmpty())
        return found;
    for (const QString &schema : db::oracle::Schemas()) {
        const QString sibling = path + u'.' + schema.toLower();
        if (QFileInfo::exists(sibling))
            found << sibling;
    }
    if (!found.isEmpty() && QFileInfo::exists(path))
        found.prepend(path);
    return found;
}

void RefuseEarlierLayout(const QString &path)
{
    const QStringList files = EarlierLayoutFiles(path);
    if (files.isEmpty())
        return;
    throw rtl::EDatabaseError(
        QStringLiteral("The database layout changed: every schema now lives in one file, but %1 holds the earlier "
                       "layout, a file per schema. Nothing was opened. Remove these files to start a new database "
                       "there, or name another file: %2")
            .arg(path, files.join(QLatin1String(", "))));
}

QSqlDatabase CreateHostDatabase(const HostDatabaseOptions &options)
{
    RefuseEarlierLayout(options.path);
    if (QSqlDatabase::contains(options.connectionName))
        QSqlDatabase::removeDatabase(options.connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), options.connectionName);
    db.setDatabaseName(options.path.isEmpty() ? QStringLiteral(":memory:") : options.path);
    if (!db.open())
        throw rtl::EDatabaseError(db.lastError().text());
    db::oracle::Install(db);
    RegisterPackages(db);
    RegisterReceiptPackages(db);
    RegisterSupplierPackages(db);
    if (!hasSchema(db)) {
        // one transaction: a new database is complete or absent, and a file is written once
        if (!db.transaction())
            throw rtl::EDatabaseError(db.lastError().text());
        runAll(db, SchemaStatements());
        if (options.demo == DemoData::Yes) {
            QString dir = options.remittanceDirectory;
            if (dir.isEmpty()) {
                dir = QDir::temp().filePath(QStringLiteral("kovra-remessa"));
                QDir().mkpath(dir);
                dir += QDir::separator();
            }
            runAll(db, DemoDataStatements(dir));
        }
        if (!db.commit())
            throw rtl::EDatabaseError(db.lastError().text());
    }
    if (options.demo == DemoData::Yes)
        SetSessionCompany(db, demo::kEmpresa);
    return db;
}

void SetSessionCompany(QSqlDatabase &db, double company)
{
    db::oracle::Run(db, QStringLiteral("BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(:empresa); END;"),
                    {{QStringLiteral("empresa"), company}});
}

void WriteSessionParameters(QSqlDatabase &db, const QList<QPair<QString, QString>> &parameters)
{
    int position = 0;
    for (const auto &p : parameters)
        db::oracle::Run(db, QStringLiteral("INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:name, :value, :pos)"),
                        {{QStringLiteral("name"), QStringLiteral("*BDE*") + p.first},
                         {QStringLiteral("value"), p.second},
                         {QStringLiteral("pos"), ++position}});
}

} // namespace kf::host

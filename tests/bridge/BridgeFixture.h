#pragma once
// A loaded library on a host database in memory: the global objects exist, the host's connection
// is open with the schema and packages, and each test writes its own session rows.
// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"
// foundation and bridge
#include "bridge/Biblioteca.h"
#include "foundation/U_Datamodule_Library.h"
#include "foundation/U_Erro.h"
#include "platform/ui/StdCtrls.h"
// host
#include "host/HostDatabase.h"
#include "host/packages/HostPackages.h"
// tests
#include "support/UiTesting.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace kf::bridgetest {

class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureApplication();
        host::HostDatabaseOptions options;
        options.connectionName = QStringLiteral("bridge_host");
        options.demo = host::DemoData::No;
        db = host::CreateHostDatabase(options);
        bridge::InicializaBiblioteca();
    }
    void TearDown() override {
        bridge::LibExit();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bridge_host"));
        rtl::setClock({});
        db::oracle::SetSysdateOffset(0);
    }
    void addSessionRow(const QString &name, const QVariant &value, double position) {
        db::oracle::Run(db,
                        QStringLiteral("INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:n, :v, :p)"),
                        {{QStringLiteral("n"), name}, {QStringLiteral("v"), value}, {QStringLiteral("p"), position}});
    }
    QStringList sessionNames() {
        QStringList names;
        QSqlQuery q = db::oracle::Run(db, QStringLiteral("SELECT NAME FROM KOVRA.KOVRA_SESSION ORDER BY NAME"));
        while (q.next()) names << q.value(0).toString();
        return names;
    }
    void dbsync() { bridge::DBSync(nullptr, &db, nullptr); }

    QSqlDatabase db;
};

} // namespace kf::bridgetest

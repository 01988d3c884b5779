#pragma once
// A host database in memory with the demo data, reachable as "Data_Base".

#include "host/HostDatabase.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/Database.h"
#include "platform/db/StatementLog.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace kf::foundation::testing {

class HostDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = kf::host::CreateHostDatabase();
        database.SetDatabaseName(db::kQueryDatabase);
        database.AttachHandle(host);
    }
    void TearDown() override {
        database.Detach();
        host.close();
    }
    // The rows one statement gives, as the first column's texts.
    QStringList column(const QString &sql) {
        QSqlQuery q(host);
        EXPECT_TRUE(q.exec(kf::db::oracle::MapSchemaNames(sql))) << sql.toStdString();
        QStringList values;
        while (q.next()) values << q.value(0).toString();
        return values;
    }

    QSqlDatabase host;
    kf::db::Database database;
};

} // namespace kf::foundation::testing

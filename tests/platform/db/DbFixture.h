#pragma once
// A real SQLite database (memory) borrowed by a Database named "Data_Base", as the host hands it over.

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/StatementLog.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in assertion messages.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace kf::db::testing {

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        m_name = QStringLiteral("kf_db_test_%1").arg(++serial);
        host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        host.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(host.open());
        database = std::make_unique<Database>();
        database->SetDatabaseName(db::kQueryDatabase);
        database->AttachHandle(host);
    }

    void TearDown() override {
        database.reset();
        host.close();
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    // Runs statements on the host's connection directly, outside the layer.
    void hostExec(const QString &sql) {
        QSqlQuery q(host);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }

    int hostCount(const QString &sql) {
        QSqlQuery q(host);
        if (!q.exec(sql) || !q.next()) return -1;
        return q.value(0).toInt();
    }

    // A query on "data_base" (any letter case reaches the same database) with the given lines.
    std::unique_ptr<Query> query(std::initializer_list<QString> lines) {
        auto q = std::make_unique<Query>();
        q->SetDatabaseName(QStringLiteral("data_base"));
        for (const QString &line : lines) q->SQL.Add(line);
        return q;
    }

    QSqlDatabase host;
    std::unique_ptr<Database> database;

private:
    QString m_name;
};

} // namespace kf::db::testing

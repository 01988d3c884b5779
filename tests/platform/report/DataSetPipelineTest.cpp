/*
 * Runs a report over a real query instead of a table in memory. The fixture fills an in-memory
 * SQLite database, lends its connection to a Database, and chains query, pipeline and report. The
 * tests check formatted output, the query's position after printing, a closed query and an unknown
 * field.
 */
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace kf::report::test {
namespace {

// A listing over a query of a real SQLite database, borrowed as "Data_Base".
class OverQuery : public ::testing::Test {
protected:
    // Database and query are given the same name, which is the link between them set here. The
    // pipeline and the report get plain pointers; the fixture keeps ownership.
    void SetUp() override {
        host = QSqlDatabase::addDatabase("QSQLITE", "kf_report_test");
        host.setDatabaseName(":memory:");
        ASSERT_TRUE(host.open());
        for (const char *sql :
             {"create table titulo (chave integer, valor real, vencimento real)",
              "insert into titulo values (1, 1234.5, 46000)", "insert into titulo values (2, 10, 46001)",
              "insert into titulo values (3, null, 46002)"}) {
            // Declared inside the loop so that each statement is released before the next one and
            // long before the connection is removed.
            QSqlQuery q(host);
            ASSERT_TRUE(q.exec(sql)) << sql;
        }
        database = std::make_unique<db::Database>();
        database->SetDatabaseName(db::kQueryDatabase);
        database->AttachHandle(host);
        query = std::make_unique<db::Query>();
        query->SetDatabaseName(db::kQueryDatabase);
        query->SQL.Add("select chave, valor from titulo order by chave");
        pipeline.setDataSet(query.get());
        report.DataSet = &pipeline;
        report.PrintIfEmpty = false;
        Band *detail = report.addBand(BandKind::Detail);
        detail->Height = 14;
        detail->add<DBText>()->DataField = "CHAVE";
        auto *value = detail->add<DBText>();
        value->DataField = "VALOR";
        value->Left = 100;
    }
    // Order matters: Qt wants no open query and no QSqlDatabase copy left when removeDatabase
    // runs, so the users go first and host is emptied before the name is removed.
    void TearDown() override {
        query.reset();
        database.reset();
        host.close();
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase("kf_report_test");
    }

    QSqlDatabase host;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<db::Query> query;
    DataSetPipeline pipeline;
    Report report;
};

TEST_F(OverQuery, RecordsPrintWithTheFieldsDisplayFormatAndTheQueryKeepsItsRecord) {
    query->Open();
    query->FieldByName("VALOR").SetDisplayFormat("#,0.00;-#,0.00");
    // Leaves the first record, so that a report which failed to return to its starting place would
    // show.
    query->Next();
    ASSERT_EQ(query->RecNo(), 2);
    // Three records give five texts because the null VALOR of the third prints nothing.
    EXPECT_EQ(report.Prepare().texts(), (QStringList{"1", "1.234,50", "2", "10,00", "3"}));
    EXPECT_EQ(query->RecNo(), 2);
}

TEST_F(OverQuery, AClosedQueryHasNothingToPrint) { EXPECT_EQ(report.Prepare().pageCount(), 0); }

TEST_F(OverQuery, AnUnknownFieldRaisesTheDatasetsError) {
    query->Open();
    report.find<DBText>(QString())->DataField = "NAO_EXISTE";
    EXPECT_THROW(report.Prepare(), rtl::EDatabaseError);
    // The failed run must also leave the query on the record where Open put it.
    EXPECT_EQ(query->RecNo(), 1);
}

} // namespace
} // namespace kf::report::test

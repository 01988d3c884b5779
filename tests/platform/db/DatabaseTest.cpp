/*
 * Exercises a named database object through its life: borrowing a connection opened elsewhere,
 * opening its own from parameters, and running transactions. Queries find their database by name,
 * and opening one on a closed database connects it first and runs AfterConnect. A borrowed
 * connection stays open after Detach or Close, and attaching it doesn't run AfterConnect. The
 * transaction tests write through queries and read the result over the host's handle, which shares
 * the same session, to see what a commit, a rollback or a block left behind.
 */
#include "DbFixture.h"

#include "platform/db/DatabaseError.h"

#include <QTemporaryDir>
#include <QThread>

namespace kf::db {
namespace {

using DatabaseTest = testing::DbFixture;

TEST_F(DatabaseTest, AttachDoesNotOpenNorFireAfterConnectAndDetachKeepsTheHostOpen) {
    Database db;
    db.SetDatabaseName(QStringLiteral("Other_Base"));
    int connects = 0;
    db.AfterConnect = [&](Database *) { ++connects; };
    db.AttachHandle(host);
    EXPECT_TRUE(db.Connected());
    EXPECT_TRUE(db.HandleAttached());
    EXPECT_EQ(connects, 0);
    db.Detach();
    EXPECT_FALSE(db.Connected());
    EXPECT_TRUE(host.isOpen());
    // Attached a second time because Close, like Detach, must let go of a borrowed handle without
    // closing it.
    db.AttachHandle(host);
    db.Close();
    EXPECT_TRUE(host.isOpen());
    EXPECT_EQ(connects, 0);
}

TEST_F(DatabaseTest, ParameterListIsReplaceableOnlyWhileDetached) {
    // SetUp has already attached the host's handle, so the list is locked at this point.
    EXPECT_THROW(database->SetParams({QStringLiteral("LANGUAGE=2")}), rtl::EDatabaseError);
    database->Detach();
    database->SetParams({QStringLiteral("LANGUAGE=2"), QStringLiteral("SERVER NAME=x")});
    // The lookup ignores letter case and returns the part after the equals sign.
    EXPECT_EQ(database->ParamValue(QStringLiteral("language")), QStringLiteral("2"));
    database->SetParams({});
    EXPECT_TRUE(database->Params().isEmpty());
    database->AttachHandle(host);
    EXPECT_TRUE(database->Params().isEmpty());
}

TEST_F(DatabaseTest, HandleOfAnotherThreadIsRefused) {
    // Declared outside the worker so that the connection it creates can still be offered to the
    // database after the thread has ended.
    QSqlDatabase foreign;
    const QString name = QStringLiteral("kf_db_foreign");
    std::unique_ptr<QThread> thread(QThread::create([&] {
        foreign = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        foreign.setDatabaseName(QStringLiteral(":memory:"));
        foreign.open();
    }));
    thread->start();
    // The worker must be finished before foreign is read here, as both threads use the same
    // variable.
    thread->wait();
    try {
        database->AttachHandle(foreign);
        FAIL() << "attached a handle of another thread";
    } catch (const rtl::EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Database handle owned by a different session"));
    }
    EXPECT_TRUE(database->Connected()); // the earlier handle stays attached
    // Qt warns that a connection is still in use if removeDatabase runs while a handle to it
    // exists, so this one is dropped first.
    foreign = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

TEST_F(DatabaseTest, NamesMatchWithoutRegardToCase) {
    EXPECT_EQ(Database::Find(QStringLiteral("DATA_BASE")), database.get());
    EXPECT_EQ(Database::Find(QStringLiteral("Data_base")), database.get());
    EXPECT_EQ(Database::Find(QStringLiteral("nope")), nullptr);
}

TEST_F(DatabaseTest, OpeningADatasetWithoutHandleConnectsWithTheParametersAndFiresAfterConnect) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("own.db"));
    {
        // The inner block ends the life of seed before removeDatabase is called for its name. The
        // data stays in the file, where the database under test finds it.
        QSqlDatabase seed = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        seed.setDatabaseName(file);
        ASSERT_TRUE(seed.open());
        QSqlQuery(seed).exec(QStringLiteral("create table t (a integer)"));
        QSqlQuery(seed).exec(QStringLiteral("insert into t values (5)"));
        seed.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));

    Database own;
    own.SetDatabaseName(QStringLiteral("Own_Base"));
    own.SetParams({QStringLiteral("SERVER NAME=") + file});
    QStringList seen;
    // The handler opens a query on the very database that is connecting. That query has to find
    // the connection usable and must not start a second connect, which would run the handler
    // again.
    own.AfterConnect = [&](Database *sender) {
        Query q;
        q.SetDatabaseName(QStringLiteral("own_base"));
        q.SQL.Add(QStringLiteral("select a from t"));
        q.Open();
        seen.append(q.Fields(0).AsString());
        EXPECT_EQ(sender, &own);
    };
    Query q;
    q.SetDatabaseName(QStringLiteral("OWN_BASE"));
    q.SQL.Add(QStringLiteral("select a * 2 from t"));
    q.Open();
    // Exactly one entry shows that the handler ran once, although two queries were opened. The
    // outer query then yields 5 * 2 = 10.
    EXPECT_EQ(seen, QStringList{QStringLiteral("5")});
    EXPECT_EQ(q.Fields(0).AsInteger(), 10);
    EXPECT_TRUE(own.Connected());
    // Connected through its own parameters, so there is no borrowed handle.
    EXPECT_FALSE(own.HandleAttached());
}

TEST_F(DatabaseTest, ConnectingWithoutAFileRaisesTheDriversErrorAndStaysClosed) {
    struct Case {
        const char *name;
        QStringList params;
    };
    const Case cases[] = {{"no parameter", {}},
                          {"missing file", {QStringLiteral("SERVER NAME=/nonexistent/dir/none.db")}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the name "Lonely" is free again and no state carries over
        // from the failed connect before.
        Database own;
        own.SetDatabaseName(QStringLiteral("Lonely"));
        own.SetParams(c.params);
        bool fired = false;
        own.AfterConnect = [&](Database *) { fired = true; };
        Query q;
        q.SetDatabaseName(QStringLiteral("Lonely"));
        q.SQL.Add(QStringLiteral("select 1 from dual"));
        EXPECT_THROW(q.Open(), EDBEngineError);
        EXPECT_FALSE(own.Connected());
        EXPECT_FALSE(fired);
        EXPECT_FALSE(q.Active());
    }
}

TEST_F(DatabaseTest, FailingAfterConnectLeavesTheDatabaseClosed) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.db"));
    {
        QSqlDatabase seed = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed2"));
        seed.setDatabaseName(file);
        ASSERT_TRUE(seed.open());
        seed.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed2"));
    Database own;
    own.SetDatabaseName(QStringLiteral("Own2"));
    own.SetParams({QStringLiteral("SERVER NAME=") + file});
    // The connection is already open when this throws, so Open has to undo it before passing the
    // exception on.
    own.AfterConnect = [](Database *) { throw rtl::EDatabaseError(QStringLiteral("role refused")); };
    // Static because a message handler is a plain function pointer and its lambda can't capture a
    // local. Cleared since a static keeps its content when the test is repeated in one process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { warnings << text; });
    EXPECT_THROW(own.Open(), rtl::EDatabaseError);
    // Restored before the checks, so later messages go to the usual handler and not into this
    // list.
    qInstallMessageHandler(previous);
    EXPECT_FALSE(own.Connected());
    EXPECT_EQ(warnings, QStringList()) << "the connection was removed while still in use";
}

class TransactionTest : public testing::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        hostExec("create table t (a NUMBER(10))");
    }
    // Goes through a query of the layer, unlike hostExec, so the row falls under whatever
    // transaction the database object has open.
    void insert(int value) {
        auto q = query({"insert into t (a) values (:a)"});
        q->ParamByName("a").SetAsInteger(value);
        q->ExecSQL();
    }
};

TEST_F(TransactionTest, AutocommitOutsideAndRollbackLosesOnlyWhatWasInside) {
    insert(1); // autocommitted
    EXPECT_FALSE(database->InTransaction());
    database->StartTransaction();
    EXPECT_TRUE(database->InTransaction());
    insert(2);
    insert(3);
    database->Rollback();
    EXPECT_FALSE(database->InTransaction());
    EXPECT_EQ(hostCount("select count(*) from t"), 1);
    // Count and sum together identify the survivor: one row with the value 1, so 2 and 3 are gone.
    EXPECT_EQ(hostCount("select sum(a) from t"), 1);
    database->StartTransaction();
    insert(4);
    database->Commit();
    // The earlier 1 plus the committed 4.
    EXPECT_EQ(hostCount("select sum(a) from t"), 5);
    // Commit and rollback without a transaction change nothing.
    EXPECT_NO_THROW(database->Commit());
    EXPECT_NO_THROW(database->Rollback());
    EXPECT_EQ(hostCount("select count(*) from t"), 2);
}

TEST_F(TransactionTest, ClosingTheDatabaseClosesItsQueries) {
    insert(1);
    auto a = query({"select a from t"});
    auto b = query({"select a + 1 from t"});
    a->Open();
    b->Open();
    // Counts the two open queries; the one used by insert() is already destroyed.
    EXPECT_EQ(database->DataSetCount(), 2);
    database->Close();
    EXPECT_FALSE(a->Active());
    EXPECT_FALSE(b->Active());
    EXPECT_EQ(database->DataSetCount(), 0);
    EXPECT_TRUE(host.isOpen());
}

} // namespace
} // namespace kf::db

namespace kf::db {
namespace {

TEST_F(TransactionTest, BlockCommitEndsTheOpenTransactionAndAFailedBlockUndoesItsWork) {
    database->StartTransaction();
    insert(1);
    // The block names its parameter :A while the test sets "a", so the match must ignore letter
    // case.
    auto block = query({"Begin ", "INSERT INTO t (a) VALUES (:A); ", " COMMIT; ", "End; "});
    block->ParamByName("a").SetAsInteger(2);
    EXPECT_NO_THROW(block->ExecSQL()) << StatementLog::instance().lastStatementWithParams().toStdString();
    EXPECT_FALSE(database->InTransaction()); // the block's COMMIT committed the session's work
    database->Rollback();                    // nothing left to take back
    // 1 from before the block plus 2 from inside it. Had the block's COMMIT not covered the
    // earlier insert, the rollback would have left less than 3.
    EXPECT_EQ(hostCount("select sum(a) from t"), 3);

    // The first insert succeeds and the second names a table that doesn't exist. A sum of 13
    // afterwards would mean the 10 had been kept; it must stay 3.
    auto failing = query({"BEGIN", "INSERT INTO t (a) VALUES (10);", "INSERT INTO nowhere VALUES (1);", "END;"});
    EXPECT_THROW(failing->ExecSQL(), EDBEngineError);
    EXPECT_EQ(hostCount("select sum(a) from t"), 3);
}

} // namespace
} // namespace kf::db

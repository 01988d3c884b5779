/*
 * Checks how edits made in a query reach the table through an update object, either held back in a
 * cache or written at each post. SetUp fills a three-row table and opens a query on it; the tests
 * edit through that query and compare the table, read past it by rows(), with what the query still
 * holds in memory. The cached order is Post, ApplyUpdates, CommitUpdates: applying sends the
 * statements, and the changes stay pending until the cache is committed. StatementLogScope counts
 * the statements sent in between.
 */
#include "DbFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/UpdateSQL.h"

namespace kf::db {
namespace {

class CachedUpdatesTest : public testing::DbFixture {
protected:
    // The base SetUp has to run first, because it opens the connection that hostExec and query()
    // work on.
    void SetUp() override {
        DbFixture::SetUp();
        hostExec("create table titulo (id NUMBER(10) primary key, nome VARCHAR2(20) not null,"
                 " valor NUMBER(12,2) check (valor >= 0))");
        hostExec("insert into titulo values (1, 'um', 10)");
        hostExec("insert into titulo values (2, 'dois', 20)");
        hostExec("insert into titulo values (3, 'tres', 30)");
        q = query({"select id, nome, valor from titulo order by id"});
        q->SetCachedUpdates(true);
        upd = std::make_unique<UpdateSQL>();
        upd->InsertSQL.Add(QStringLiteral("insert into titulo (id, nome, valor) values (:ID, :NOME, :VALOR)"));
        // The plain names carry the new values and :OLD_ID the key as it was before the edit.
        // Keeping them apart lets an edit change the key itself: going from 2 to 20 sends ID = 20
        // with OLD_ID = 2.
        upd->ModifySQL.Add(QStringLiteral("update titulo set id = :ID, nome = :NOME, valor = :VALOR"));
        upd->ModifySQL.Add(QStringLiteral("where id = :OLD_ID"));
        upd->DeleteSQL.Add(QStringLiteral("delete from titulo where id = :OLD_ID"));
        q->SetUpdateObject(upd.get());
        q->Open();
    }

    // Reads over the host's connection, not through q, so cached edits don't show here. A row
    // becomes "1 um 10", rows are joined with "; ", and the order by id keeps the text comparable.
    QString rows() {
        QSqlQuery r(host);
        r.exec(QStringLiteral("select id, nome, valor from titulo order by id"));
        QStringList out;
        while (r.next())
            out.append(
                QStringLiteral("%1 %2 %3").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString()));
        return out.join(QStringLiteral("; "));
    }

    void append(int id, const char *nome, double valor) {
        q->Append();
        q->FieldByName("id").SetAsInteger(id);
        q->FieldByName("nome").SetAsString(QString::fromUtf8(nome));
        q->FieldByName("valor").SetAsFloat(valor);
        q->Post();
    }

    // Declared before q so that q, destroyed first, never outlives the update object it was handed
    // as a raw pointer.
    std::unique_ptr<UpdateSQL> upd;
    std::unique_ptr<Query> q;
};

const QString kInitial = QStringLiteral("1 um 10; 2 dois 20; 3 tres 30");

TEST_F(CachedUpdatesTest, PostThenApplyWritesExactlyTheChangedRowsWithOldValuesInTheWhere) {
    ASSERT_TRUE(q->Locate(QStringLiteral("id"), 2));
    q->Edit();
    q->FieldByName("id").SetAsInteger(20);
    q->FieldByName("nome").SetAsString(QStringLiteral("vinte"));
    q->Post();
    ASSERT_TRUE(q->Locate(QStringLiteral("id"), 3));
    q->Delete();
    append(4, "quatro", 40);
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(rows(), kInitial); // nothing written yet

    // Opened after the edits, so the log covers what ApplyUpdates sends.
    StatementLogScope scope;
    EXPECT_NO_THROW(q->ApplyUpdates()) << scope.log().lastStatementWithParams().toStdString();
    // An ASSERT, because the entries are indexed below and a shorter log would be read past its
    // end.
    ASSERT_EQ(scope.log().Count(), 3) << scope.log().Dump().toStdString();
    const auto &e = scope.log().Entries();
    EXPECT_TRUE(e[0].sql.startsWith(QStringLiteral("update titulo")));
    EXPECT_EQ(e[0].Param(QStringLiteral("OLD_ID")).toLongLong(), 2);
    EXPECT_EQ(e[0].Param(QStringLiteral("ID")).toLongLong(), 20);
    EXPECT_TRUE(e[1].sql.startsWith(QStringLiteral("delete from titulo")));
    EXPECT_EQ(e[1].Param(QStringLiteral("OLD_ID")).toLongLong(), 3);
    EXPECT_TRUE(e[2].sql.startsWith(QStringLiteral("insert into titulo")));
    // Sorted by the new key, the edited row moves behind the appended one: 4 comes before 20. Its
    // valor is still 20 because the edit left that field alone.
    EXPECT_EQ(rows(), QStringLiteral("1 um 10; 4 quatro 40; 20 vinte 20"));
    q->CommitUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    // With the log emptied and the cache committed, a second apply must find nothing to send;
    // otherwise the insert of id 4 would run twice.
    scope.log().Clear();
    q->ApplyUpdates();
    EXPECT_EQ(scope.log().Count(), 0);
}

TEST_F(CachedUpdatesTest, CancelUpdatesBringsBackDeletedRowsAndUndoesTheRest) {
    q->First();
    q->Delete();
    EXPECT_EQ(q->RecordCount(), 2);
    // No move between Delete and Edit: the edit lands on the row that became current when the
    // first one went away.
    q->Edit();
    q->FieldByName("nome").SetAsString(QStringLiteral("mudou"));
    q->Post();
    append(9, "nove", 9);
    q->CancelUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(q->RecordCount(), 3);
    QStringList names;
    for (q->First(); !q->Eof(); q->Next()) names.append(q->FieldByName("nome").AsString());
    // The count can't prove the cancel, since 3 - 1 deleted + 1 appended is also 3. The names show
    // that "um" is back, "mudou" is undone and "nove" is gone.
    EXPECT_EQ(names, (QStringList{"um", "dois", "tres"}));
    EXPECT_EQ(rows(), kInitial);
}

TEST_F(CachedUpdatesTest, FailedApplyKeepsTheCacheAndASecondApplyAfterTheFixWritesOnce) {
    q->First();
    q->Edit();
    q->FieldByName("nome").SetAsString(QStringLiteral("UM"));
    q->Post();
    append(5, "cinco", -1); // breaks the check constraint
    EXPECT_THROW(q->ApplyUpdates(), EDBEngineError);
    EXPECT_EQ(rows(), kInitial); // the first row's update was taken back with the failure
    EXPECT_TRUE(q->UpdatesPending());
    // The apply started its own transaction here, so a failure must also end it and not leave the
    // session inside one.
    EXPECT_FALSE(database->InTransaction());
    ASSERT_TRUE(q->Locate(QStringLiteral("id"), 5));
    EXPECT_EQ(q->FieldByName("valor").AsFloat(), -1); // the user's values are still there
    q->Edit();
    q->FieldByName("valor").SetAsFloat(5);
    // Counts the second attempt alone. The first row's update was rolled back, so it has to be
    // sent again together with the corrected insert: 2 statements.
    StatementLogScope scope;
    q->ApplyUpdates(); // posts the open edit first
    EXPECT_EQ(scope.log().Count(), 2) << scope.log().Dump().toStdString();
    q->CommitUpdates();
    EXPECT_EQ(rows(), QStringLiteral("1 UM 10; 2 dois 20; 3 tres 30; 5 cinco 5"));
}

TEST_F(CachedUpdatesTest, ApplyRunsInsideTheCallersTransaction) {
    database->StartTransaction();
    append(6, "seis", 6);
    // The caller's transaction is already open, so the apply must neither commit nor end it; the
    // rollback below could not take the insert back otherwise.
    q->ApplyUpdates();
    EXPECT_TRUE(database->InTransaction());
    database->Rollback();
    EXPECT_EQ(rows(), kInitial);
    EXPECT_TRUE(q->UpdatesPending()); // still cached: a later apply can write it
}

TEST_F(CachedUpdatesTest, SwappedModifyStatementIsUsedThenTheOriginalAgain) {
    hostExec("create table clausula_in (numero NUMBER)");
    // A copy of the lines, which Clear() on the next line doesn't touch.
    const QStringList original = upd->ModifySQL.Lines();
    upd->ModifySQL.Clear();
    upd->ModifySQL.Add(QStringLiteral("INSERT INTO clausula_in(numero)VALUES(NULL)"));
    q->First();
    q->Edit();
    q->FieldByName("nome").SetAsString(QStringLiteral("trocado"));
    q->ApplyUpdates();
    q->CommitUpdates();
    // The edited name went nowhere near titulo: the substitute statement has no parameters and
    // merely adds a row to clausula_in.
    EXPECT_EQ(rows(), kInitial);
    EXPECT_EQ(hostCount("select count(*) from clausula_in"), 1);
    upd->ModifySQL.Assign(original);
    q->Edit();
    q->FieldByName("nome").SetAsString(QStringLiteral("de novo"));
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(rows(), QStringLiteral("1 de novo 10; 2 dois 20; 3 tres 30"));
    EXPECT_EQ(hostCount("select count(*) from clausula_in"), 1);
}

TEST_F(CachedUpdatesTest, AModifyThatMatchesNoRowFails) {
    // Removes the row behind the query's back. The query still holds it, so the update with OLD_ID
    // = 1 runs without an SQL error but changes 0 rows, which has to count as a failure.
    hostExec("delete from titulo where id = 1");
    q->First();
    q->Edit();
    q->FieldByName("nome").SetAsString(QStringLiteral("sumiu"));
    q->Post();
    try {
        q->ApplyUpdates();
        FAIL() << "applied an update that changed no row";
    } catch (const rtl::EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Update failed"));
    }
    EXPECT_TRUE(q->UpdatesPending());
}

TEST_F(CachedUpdatesTest, UpdateObjectWithoutStatementsNeverWrites) {
    UpdateSQL silent;
    // Replaces the fixture's update object on a query that is already open.
    q->SetUpdateObject(&silent);
    StatementLogScope scope;
    q->First();
    q->Edit();
    q->FieldByName("nome").SetAsString(QStringLiteral("memoria"));
    q->Post();
    q->Last();
    q->Delete();
    append(7, "sete", 7);
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(scope.log().Count(), 0);
    EXPECT_EQ(rows(), kInitial);
    q->First();
    EXPECT_EQ(q->FieldByName("nome").AsString(), QStringLiteral("memoria")); // the edit stays in memory
    // One row deleted and one appended: 3 - 1 + 1 = 3, all of it in memory.
    EXPECT_EQ(q->RecordCount(), 3);
}

TEST_F(CachedUpdatesTest, QueryWithoutCacheOrUpdateObjectIsReadOnly) {
    auto plain = query({"select id from titulo"});
    plain->Open();
    EXPECT_FALSE(plain->CanModify());
    EXPECT_THROW(plain->Edit(), rtl::EDatabaseError);
    EXPECT_THROW(plain->Append(), rtl::EDatabaseError);
    // The refused calls must leave the state as it was, not halfway into an edit or insert.
    EXPECT_EQ(plain->State(), DataSetState::Browse);
}

TEST_F(CachedUpdatesTest, WithoutCacheAPostWritesAtOnceThroughTheUpdateObject) {
    q->SetCachedUpdates(false);
    q->First();
    q->Edit();
    q->FieldByName("valor").SetAsFloat(11);
    q->Post();
    EXPECT_EQ(rows(), QStringLiteral("1 um 11; 2 dois 20; 3 tres 30"));
    q->Edit();
    // Breaks the check (valor >= 0), so the database refuses the statement during Post itself.
    q->FieldByName("valor").SetAsFloat(-3);
    EXPECT_THROW(q->Post(), EDBEngineError);
    EXPECT_EQ(q->State(), DataSetState::Edit); // the user can correct and post again
    q->FieldByName("valor").SetAsFloat(3);
    q->Post();
    EXPECT_EQ(rows(), QStringLiteral("1 um 3; 2 dois 20; 3 tres 30"));
}

} // namespace
} // namespace kf::db

// Read forward, a walk's later windows decode only the columns it has read: a column first read in a
// later window, by any of a dataset's reads, still gives the row's own value, and rows that changed
// in between are refused rather than mixed.
#include "DbFixture.h"

#include "platform/db/DatabaseError.h"

#include <functional>

namespace kf::db {
namespace {

class ForwardColumnsTest : public testing::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // 3,500 rows: three full windows of 1,000 and a last one of 500.
        hostExec("create table w (id NUMBER(10), a VARCHAR2(20), b VARCHAR2(20), n NUMBER(12,2))");
        hostExec("with recursive k(i) as (select 1 union all select i + 1 from k where i < 3500)"
                 " insert into w select i, 'a' || i, 'b' || i, i * 0.5 from k");
        fresh();
    }
    // A query of its own, which has read no column yet.
    void fresh() {
        q = query({"select id, a, b, n from w order by id"});
        q->SetUniDirectional(true);
    }

    // Walks from the first row to the row of id, reading id and a of each row.
    void walkTo(int id) {
        for (q->First(); !q->Eof(); q->Next()) {
            ASSERT_EQ(q->FieldByName("a").AsString(), "a" + QString::number(q->FieldByName("id").AsInteger()));
            if (q->FieldByName("id").AsInteger() == id) return;
        }
    }
    // The times the walk's statement ran.
    int runs() {
        int n = 0;
        for (const QString &s : log.log().Statements())
            if (s.contains(QLatin1String("from w order by id"))) ++n;
        return n;
    }

    StatementLogScope log;
    std::unique_ptr<Query> q;
};

// Each of the dataset's reads of a column no row had read before, in the third window: the row's
// value, the current row staying where it was and the walk going on to the next row, with the
// statement run once more for the window and not again for the windows after it.
TEST_F(ForwardColumnsTest, AColumnFirstReadInALaterWindowGivesTheRowsValue) {
    struct Case {
        const char *read;
        std::function<QString(Query &)> value;
        const char *expected;
    };
    const Case cases[] = {
        {"AsString", [](Query &d) { return d.FieldByName("b").AsString(); }, "b2500"},
        {"AsFloat", [](Query &d) { return QString::number(d.FieldByName("n").AsFloat()); }, "1250"},
        {"IsNull",
         [](Query &d) { return d.FieldByName("b").IsNull() ? QStringLiteral("null") : QStringLiteral("value"); },
         "value"},
        {"AsVariant", [](Query &d) { return d.FieldByName("b").AsVariant().toString(); }, "b2500"},
        {"valueAt of another row of the window",
         [](Query &d) { return d.valueAt(d.RecNo() + 10, d.FieldByName("b").Index()).toString(); }, "b2511"},
        {"GetBookmark", [](Query &d) { return d.GetBookmark().values.at(2).toString(); }, "b2500"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.read);
        fresh();
        q->Open();
        log.log().Clear();
        walkTo(2500);
        ASSERT_EQ(runs(), 0);
        ASSERT_EQ(q->RecNo(), 500);
        EXPECT_EQ(c.value(*q), QString::fromUtf8(c.expected));
        EXPECT_EQ(runs(), 1) << "the window read again";
        EXPECT_EQ(q->RecNo(), 500);
        EXPECT_EQ(q->FieldByName("id").AsInteger(), 2500);
        EXPECT_EQ(q->RecordCount(), 1000);
        // The rest of the walk, reading the new column too: every row its own value, no run more.
        int id = 2500;
        for (q->Next(); !q->Eof(); q->Next()) {
            ++id;
            ASSERT_EQ(q->FieldByName("id").AsInteger(), id);
            ASSERT_EQ(q->FieldByName("b").AsString(), "b" + QString::number(id));
            ASSERT_EQ(q->FieldByName("n").AsFloat(), id * 0.5);
        }
        EXPECT_EQ(id, 3500);
        EXPECT_EQ(runs(), 1) << c.read;
    }
}

// The walk's end: a column read of the last row once the walk is past it (the payment's total, read
// from the row the pre-check left current), and a Locate of a column not read in the last window.
TEST_F(ForwardColumnsTest, TheLastRowAndLocateReadWhatTheWindowLeftUnread) {
    q->Open();
    walkTo(-1);
    ASSERT_TRUE(q->Eof());
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 3500);
    EXPECT_EQ(q->FieldByName("b").AsString(), QStringLiteral("b3500"));
    EXPECT_EQ(q->FieldByName("n").AsFloat(), 1750.0);
    EXPECT_TRUE(q->Eof()) << "still at the end";

    fresh();
    q->Open();
    walkTo(3100);
    log.log().Clear();
    EXPECT_TRUE(q->Locate(QStringLiteral("b"), QStringLiteral("b3333"), {}));
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 3333);
    EXPECT_EQ(q->FieldByName("n").AsFloat(), 1666.5);
    EXPECT_EQ(runs(), 1) << "the last window read again, once";
}

// The same statement opened again (the batches of one item query) keeps what its walks read: a column
// first read there, even in the first window, gives the row's value.
TEST_F(ForwardColumnsTest, OpenedAgainTheFirstWindowReadsWhatTheLastWalkRead) {
    q->Open();
    walkTo(-1);
    q->Close();
    q->Open();
    log.log().Clear();
    q->SetRecNo(5);
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 5);
    EXPECT_EQ(q->FieldByName("b").AsString(), QStringLiteral("b5"));
    EXPECT_EQ(runs(), 1) << "the first window read again";
    q->Next();
    EXPECT_EQ(q->FieldByName("b").AsString(), QStringLiteral("b6"));

    // Another statement's columns start again from none read: its first window is read whole.
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("select id, b, a from w order by id"));
    q->Open();
    log.log().Clear();
    q->SetRecNo(999);
    EXPECT_EQ(q->FieldByName("a").AsString(), QStringLiteral("a999"));
    EXPECT_EQ(q->FieldByName("b").AsString(), QStringLiteral("b999"));
    EXPECT_EQ(log.log().Count(), 0);
}

// A text read before its window is read again stays readable where it was handed out.
TEST_F(ForwardColumnsTest, ATextReadBeforeTheWindowIsReadAgainStaysReadable) {
    q->Open();
    walkTo(1200);
    RowStore::Cell cell = 0;
    ASSERT_TRUE(q->fieldCell(q->FieldByName("a").Index(), cell));
    const QString *texto = q->storedCells().text(cell);
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(q->FieldByName("b").AsString(), QStringLiteral("b1200"));
    ASSERT_EQ(runs(), 2);
    EXPECT_EQ(*texto, QStringLiteral("a1200"));
}

// Rows that changed between the window's reading and its reading again (a value of a column the
// window decoded, a row gone) are refused: nothing of the new rows is given, and the rows held read
// as before.
TEST_F(ForwardColumnsTest, RowsChangedInBetweenAreRefused) {
    const char *const changes[] = {"update w set a = 'outro' where id = 2700", "delete from w where id = 1500"};
    for (const char *change : changes) {
        SCOPED_TRACE(change);
        hostExec("delete from w");
        hostExec("with recursive k(i) as (select 1 union all select i + 1 from k where i < 3500)"
                 " insert into w select i, 'a' || i, 'b' || i, i * 0.5 from k");
        fresh();
        q->Open();
        walkTo(2500);
        hostExec(QString::fromUtf8(change));
        try {
            (void)q->FieldByName("b").AsString();
            ADD_FAILURE() << "read b of rows that changed";
        } catch (const rtl::EDatabaseError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("The rows changed while they were read forward"));
        }
        EXPECT_EQ(q->FieldByName("id").AsInteger(), 2500);
        EXPECT_EQ(q->FieldByName("a").AsString(), QStringLiteral("a2500"));
        EXPECT_EQ(q->RecNo(), 500);
        // Nor do the rows after the window come from the statement run again.
        while (q->RecNo() < q->RecordCount()) q->Next();
        EXPECT_THROW(q->Next(), rtl::EDatabaseError);
    }
}

} // namespace
} // namespace kf::db

/*
 * Exercises moving through a live table and the filter language on its own. The table tests share
 * one fixture whose five rows are reopened in index order for each test, then filter, locate,
 * edit, refresh and bookmark them, checking the row the cursor lands on. Host statements change or
 * read the same table behind the dataset, so the tests can tell stored data from what the dataset
 * holds. The last test needs no database table: it evaluates filter texts against rows of plain
 * values.
 */
#include "DbFixture.h"

#include "platform/db/FilterExpression.h"
#include "platform/db/MemoryDataset.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/Table.h"

namespace kf::db {
namespace {

class WorkTableTest : public testing::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        hostExec("create table work_cheque (documento VARCHAR2(10), nominal VARCHAR2(30), valor NUMBER(12,2),"
                 " imprime NUMBER(1), sequencial_conta_corrente NUMBER(10))");
        // Rows go in out of document order, so a walk that gives D01 to D05 proves the index field
        // does the sorting.
        hostExec("insert into work_cheque values ('D05', 'Maria', 50, 1, 3)");
        hostExec("insert into work_cheque values ('D01', 'joao silva', 10, 1, 3)");
        hostExec("insert into work_cheque values ('D03', 'Jose', 30, 0, 3)");
        hostExec("insert into work_cheque values ('D02', 'Ana', 20, 1, 4)");
        hostExec("insert into work_cheque values ('D04', 'Joao Souza', 40, 1, 3)");
        table.SetDatabaseName(db::kQueryDatabase);
        table.SetTableName(QStringLiteral("WORK_CHEQUE"));
        table.SetIndexFieldNames(QStringLiteral("DOCUMENTO"));
        table.Open();
    }

    // Walks the whole table and leaves the cursor at the end, so a test that needs a particular
    // row must position again afterwards.
    QStringList documents() {
        QStringList out;
        for (table.First(); !table.Eof(); table.Next()) out.append(table.FieldByName("documento").AsString());
        return out;
    }

    Table table;
};

TEST_F(WorkTableTest, FilterKeepsTheMatchingRowsInIndexOrder) {
    EXPECT_EQ(documents(), (QStringList{"D01", "D02", "D03", "D04", "D05"}));
    table.SetFilter(QStringLiteral("(imprime = 1) and (sequencial_conta_corrente = 3)"));
    table.SetFiltered(true);
    // D03 drops out for imprime = 0 and D02 for account 4, which leaves three rows.
    EXPECT_EQ(documents(), (QStringList{"D01", "D04", "D05"}));
    EXPECT_EQ(table.RecordCount(), 3);
    // Replaced while filtering is on: the new text takes effect without reopening the table.
    table.SetFilter(QStringLiteral("(imprime = 1) and (sequencial_conta_corrente = 4)"));
    EXPECT_EQ(documents(), (QStringList{"D02"}));
    table.SetFiltered(false);
    EXPECT_EQ(table.RecordCount(), 5);
}

TEST_F(WorkTableTest, LiveEditWritesTheTableAndTheFilterFollows) {
    table.SetFilter(QStringLiteral("(imprime = 1) and (sequencial_conta_corrente = 3)"));
    table.SetFiltered(true);
    ASSERT_TRUE(table.Locate(QStringLiteral("documento"), QStringLiteral("D04")));
    table.Edit();
    table.FieldByName("imprime").SetAsInteger(0);
    table.Post();
    EXPECT_EQ(hostCount("select imprime from work_cheque where documento = 'D04'"), 0);
    // D04 now has imprime = 0, so posting the edit takes it out of the filtered rows.
    EXPECT_EQ(documents(), (QStringList{"D01", "D05"}));
}

TEST_F(WorkTableTest, Locate) {
    struct Case {
        const char *name;
        const char *fields;
        // A single value for one field, or a list in the order of the semicolon-separated names.
        QVariant values;
        LocateOptions options;
        const char *found; // document, or nullptr when not found
    };
    // Where several rows could match, the first in index order wins: "joao" as a partial key
    // ignoring case fits D01 and D04 and gives D01, while "Joao" with case kept skips 'joao silva'
    // and gives D04.
    const Case cases[] = {
        {"one key", "documento", QStringLiteral("D03"), {}, "D03"},
        {"number key", "valor", 40, {}, "D04"},
        {"two keys", "imprime;sequencial_conta_corrente", QVariantList{1, 4}, {}, "D02"},
        {"case differs", "nominal", QStringLiteral("MARIA"), {}, nullptr},
        {"case-insensitive", "nominal", QStringLiteral("MARIA"), LocateOption::CaseInsensitive, "D05"},
        {"partial", "nominal", QStringLiteral("Joao"), LocateOption::PartialKey, "D04"},
        {"partial and case-insensitive", "nominal", QStringLiteral("joao"),
         LocateOption::PartialKey | LocateOption::CaseInsensitive, "D01"},
        {"not found", "documento", QStringLiteral("D99"), {}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        table.Last(); // a miss leaves the position alone
        const bool found = table.Locate(QString::fromUtf8(c.fields), c.values, c.options);
        EXPECT_EQ(found, c.found != nullptr);
        EXPECT_EQ(table.FieldByName("documento").AsString(), QString::fromUtf8(c.found ? c.found : "D05"));
    }
}

TEST_F(WorkTableTest, BookmarksSurviveARefreshOfTheSameRows) {
    ASSERT_TRUE(table.Locate(QStringLiteral("documento"), QStringLiteral("D03")));
    Field &valor = table.FieldByName("valor");
    valor.SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    const Bookmark mark = table.GetBookmark();
    table.Refresh();
    EXPECT_EQ(table.FieldByName("documento").AsString(), QStringLiteral("D03")); // refresh keeps the row
    EXPECT_EQ(&table.FieldByName("valor"), &valor);                              // and the field objects
    EXPECT_EQ(valor.DisplayFormat(), QStringLiteral("###,###,##0.00"));
    // Leaves D03, so that returning to it can only be the bookmark's doing.
    table.First();
    ASSERT_TRUE(table.BookmarkValid(mark));
    table.GotoBookmark(mark);
    EXPECT_EQ(table.FieldByName("documento").AsString(), QStringLiteral("D03"));
    // Deleted behind the table's back; the refresh is what makes the bookmark invalid.
    hostExec("delete from work_cheque where documento = 'D03'");
    table.Refresh();
    EXPECT_FALSE(table.BookmarkValid(mark));
    EXPECT_THROW(table.GotoBookmark(mark), rtl::EDatabaseError);
}

TEST(FilterExpression, Table) {
    MemoryDataset ds;
    ds.AddFieldDef(QStringLiteral("A"), FieldType::Integer);
    ds.AddFieldDef(QStringLiteral("B"), FieldType::String, 10);
    ds.Open();
    ds.Append();
    ds.FieldByName("a").SetAsInteger(3);
    ds.FieldByName("b").SetAsString(QStringLiteral("x'y"));
    ds.Post();
    // Values stand in the order the fields were defined, A then B.
    const QList<QVariant> row{QVariant(qint64(3)), QVariant(QStringLiteral("x'y"))};
    const QList<QVariant> nulls{QVariant(), QVariant()};
    struct Case {
        const char *name;
        const char *text;
        bool onRow;
        bool onNulls;
    };
    // A comparison of Null with a value is plain false, so "not (a = 3)" is true on the Null row,
    // unlike SQL's unknown. For precedence, a = 3 matches as (a = 1 and a = 2) or a = 3; binding
    // "or" first would give false.
    const Case cases[] = {
        {"equal", "a = 3", true, false},
        {"not equal", "a <> 3", false, false},
        {"order", "(a >= 3) and (a < 4)", true, false},
        {"or", "a = 1 or b = 'x''y'", true, false},
        {"not", "not (a = 3)", false, true},
        {"null tests", "a is null and b is null", false, true},
        {"is not null", "a is not null", true, false},
        {"equal to the null literal", "a = NULL", false, true},
        {"precedence: and before or", "a = 1 and a = 2 or a = 3", true, false},
        {"case of keywords and names", "(A = 3) AND (B = 'x''y')", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FilterExpression f(QString::fromUtf8(c.text));
        EXPECT_EQ(f.Matches(ds, row), c.onRow);
        EXPECT_EQ(f.Matches(ds, nulls), c.onNulls);
    }
    // The text is parsed on construction, so an unclosed parenthesis, a missing operand, a missing
    // operator and an open string throw before any row is tested.
    for (const char *bad : {"(a = 1", "a = ", "a 1", "a = 'open"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FilterExpression(QString::fromUtf8(bad)), rtl::EDatabaseError);
    }
}

} // namespace
} // namespace kf::db

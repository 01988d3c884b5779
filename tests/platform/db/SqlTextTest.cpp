/*
 * Table tests for the two readers of SQL with colon markers, then a walk through the list that
 * holds SQL lines. ParseParamNames answers which names a statement asks for, each once and even
 * from inside an ordinary comment. ToPositional prepares text for binding, so it drops comments
 * and gives one name per placeholder, repeats included.
 */
#include "DbFixture.h"

#include "platform/db/SqlText.h"
#include "platform/db/StringList.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace kf::db {
namespace {

TEST(ParseParamNames, Table) {
    struct Case {
        const char *name;
        const char *sql;
        QStringList expected;
    };
    const Case cases[] = {
        {"plain", "select * from t where a = :a and b = :B_2", {"a", "B_2"}},
        {"numbered", "SELECT X FROM T WHERE K = :1", {"1"}},
        {"doubled colon is a literal colon", "select '12' || '::' x, a::b from t where c = ::c", {}},
        {"repeated name once, first spelling", "where a = :Chave or b = :CHAVE", {"Chave"}},
        {"inside a comment still counts", "select 1 /* and k = :hidden */ from dual", {"hidden"}},
        {"deactivated block hides it", "select 1 /*CRITERIO-01(R) AND K = ::CHAVE CRITERIO-01(R)*/ from dual", {}},
        {"quoted literal holds no parameter", "select to_char(d, 'HH24:MI:SS') from t where x = :x", {"x"}},
        {"assignment is not a parameter", "BEGIN v := 1; END;", {}},
        {"colon at the end", "select 1 from t where a = :", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // List equality covers order and letter case, so the row with :Chave and :CHAVE fails if
        // the later spelling wins.
        EXPECT_EQ(ParseParamNames(QString::fromUtf8(c.sql)), c.expected);
    }
}

TEST(ToPositional, Table) {
    struct Case {
        const char *name;
        const char *sql;
        const char *text;
        QStringList names;
    };
    // The nth name belongs to the nth question mark, hence x, y, x for two distinct markers. Each
    // comment shrinks to one space and the line break stays: with the spaces before and after the
    // block comment, four follow the 1.
    const Case cases[] = {
        {"markers become placeholders", "a = :x and b = :y and c = :x", "a = ? and b = ? and c = ?", {"x", "y", "x"}},
        {"doubled colon sent as one", "a = '::' || b::c", "a = '::' || b:c", {}},
        {"comments are not bound", "a = 1 /* :k */ -- :j\nand b = :b", "a = 1    \nand b = ?", {"b"}},
        {"literal keeps its colons", "x = 'a:b' and y = :y", "x = 'a:b' and y = ?", {"y"}},
        {"quote doubled inside literal", "x = 'it''s :no' and y = :y", "x = 'it''s :no' and y = ?", {"y"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PositionalSql p = ToPositional(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.text, QString::fromUtf8(c.text));
        EXPECT_EQ(p.names, c.names);
    }
}

TEST(StringList, TextEndsEveryItemWithALineBreakAndKeepsMultiLineItems) {
    StringList sql;
    int changes = 0;
    sql.OnChange = [&] { ++changes; };
    sql.Add(QStringLiteral("select *"));
    sql.Add(QStringLiteral("from t\nwhere a = 1"));
    EXPECT_EQ(sql.Count(), 2);
    EXPECT_EQ(sql.Text(), QStringLiteral("select *\nfrom t\nwhere a = 1\n"));
    sql.Insert(0, QStringLiteral("-- head"));
    sql.Delete(2);
    EXPECT_EQ(sql.Text(), QStringLiteral("-- head\nselect *\n"));
    EXPECT_EQ(sql[1], QStringLiteral("select *"));
    // Two Add calls, one Insert and one Delete give one notice each; the item of two lines counts
    // once.
    EXPECT_EQ(changes, 4);
    sql.Clear();
    // No items means no closing line break either; QString equality takes null and empty as the
    // same.
    EXPECT_EQ(sql.Text(), QString());
    EXPECT_THROW(sql.Delete(0), rtl::EDatabaseError);
}

} // namespace
} // namespace kf::db

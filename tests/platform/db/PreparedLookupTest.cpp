#include "DbFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/PreparedLookup.h"

#include <QSet>

namespace kf::db {
namespace {

class PreparedLookupTest : public testing::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        hostExec("create table titulo (seq integer primary key, baixa text, valor real)");
        // Settled: 2, 5 and 7 (7 with a Null amount); 3 and 4 are open.
        hostExec("insert into titulo values (2, '2026-01-02', 10.5), (3, null, 1), (4, null, 2), "
                 "(5, '2026-01-05', -3.25), (7, '2026-01-07', null)");
    }

    // A list of three titles, its parameters named in the order given.
    std::unique_ptr<PreparedLookup> lista(const QStringList &nomes) {
        return std::make_unique<PreparedLookup>(
            kQueryDatabase,
            QStringList{QStringLiteral("select seq, valor from titulo"),
                        QStringLiteral(" where baixa is not null and seq in (:a, :b, :c) order by seq")},
            nomes);
    }

    // Every row of a run: title and amount (-1 for a Null amount).
    static QList<QPair<double, double>> linhas(PreparedLookup &l, const QList<QVariant> &valores) {
        QList<QPair<double, double>> r;
        for (bool linha = l.Run(valores); linha; linha = l.Next())
            r.append({l.Float(QStringLiteral("SEQ")).value_or(0), l.Float(QStringLiteral("valor")).value_or(-1)});
        return r;
    }
};

using Linhas = QList<QPair<double, double>>;

// One statement, run again and again with new values: every row of each run, the values as stored,
// a change made between runs seen by the next run, and each run logged with all its values.
TEST_F(PreparedLookupTest, AListPreparedOnceGivesEveryRowOfEachRun) {
    for (const bool proprio : {true, false}) {
        SCOPED_TRACE(proprio ? "prepared on the handle" : "a query per run");
        hostExec("update titulo set baixa = null where seq = 3");
        // Names listed in another order than the text's: the statement is run as a query each time.
        auto l = lista(proprio ? QStringList{"a", "B", "c"} : QStringList{"c", "b", "a"});
        EXPECT_EQ(l->Prepare(), proprio);
        StatementLogScope scope;
        // proprio: a = 2, b = 4, c = 5; else c = 2, b = 4, a = 5: the same list.
        EXPECT_EQ(linhas(*l, {2.0, qint64(4), 5.0}), (Linhas{{2, 10.5}, {5, -3.25}}));
        EXPECT_EQ(linhas(*l, {qint64(3), 4.0, 4.0}), Linhas{}) << "open titles only";
        EXPECT_FALSE(l->Next()) << "no row after a run without rows";
        EXPECT_FALSE(l->Float(QStringLiteral("seq")));
        hostExec("update titulo set baixa = '2026-01-03' where seq = 3");
        EXPECT_EQ(linhas(*l, {7.0, 3.0, 8.0}), (Linhas{{3, 1}, {7, -1}})) << "settled since the last run";
        EXPECT_FALSE(l->Next());
        if (proprio) {
            ASSERT_EQ(scope.log().Count(), 3);
        }
        const LoggedStatement &ultimo = scope.log().Entries().back();
        EXPECT_EQ(ultimo.sql, QStringLiteral("select seq, valor from titulo\n where baixa is not null and seq in (:a, "
                                             ":b, :c) order by seq\n"));
        ASSERT_EQ(ultimo.params.size(), 3);
        EXPECT_EQ(ultimo.Param(proprio ? "a" : "c").toDouble(), 7.0);
        EXPECT_EQ(ultimo.Param("b").toDouble(), 3.0);
        EXPECT_EQ(ultimo.Param(proprio ? "c" : "a").toDouble(), 8.0);
    }
}

TEST_F(PreparedLookupTest, ValuesThatAreNotOneAParameterAreRefused) {
    auto l = lista({"a", "b", "c"});
    EXPECT_THROW(l->Run(QList<QVariant>{2.0, 5.0}), EDBEngineError);
    EXPECT_THROW(l->Run(QVariant(2.0)), EDBEngineError);
    EXPECT_EQ(linhas(*l, {2.0, 5.0, 7.0}).size(), 3) << "the lookup still runs";
}

// The one-parameter lookup as the return readers run it: the first row of each run.
TEST_F(PreparedLookupTest, OneParameterGivesTheFirstRowOfEachRun) {
    PreparedLookup l(kQueryDatabase, {QStringLiteral("select seq from titulo where seq >= :de order by seq")},
                     QStringLiteral("de"));
    EXPECT_TRUE(l.Run(QVariant(qint64(4))));
    EXPECT_EQ(l.Integer(QStringLiteral("seq")), 4);
    EXPECT_TRUE(l.Next());
    EXPECT_EQ(l.Integer(QStringLiteral("seq")), 5);
    EXPECT_TRUE(l.Run(QVariant(6.0)));
    EXPECT_EQ(l.Integer(QStringLiteral("seq")), 7);
    EXPECT_FALSE(l.Next());
    EXPECT_FALSE(l.Integer(QStringLiteral("seq")));
    EXPECT_FALSE(l.Run(QVariant(8.0)));
}

} // namespace
} // namespace kf::db

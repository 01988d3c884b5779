#include "DbFixture.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/SqlExecutor.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"

#include <sqlite3.h>

#include <algorithm>
#include <sys/mman.h>

namespace kf::db {
namespace {

class QueryTest : public testing::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        hostExec("create table t (id NUMBER(10), nome VARCHAR2(20), valor NUMBER(12,2), quando DATE)");
        hostExec("insert into t values (1, 'um', 1.5, null)");
        hostExec("insert into t values (2, null, 2.5, null)");
        hostExec("insert into t values (3, 'tres', 3.5, null)");
    }
};

TEST_F(QueryTest, WalksBothWaysWithBofAndEof) {
    auto q = query({"select id from t order by id"});
    q->Open();
    EXPECT_TRUE(q->Bof());
    EXPECT_FALSE(q->Eof());
    EXPECT_EQ(q->RecordCount(), 3);
    q->Last();
    EXPECT_TRUE(q->Eof());
    QList<qint64> seen;
    while (!q->Bof()) {
        seen.append(q->FieldByName("id").AsInteger());
        q->Prior();
    }
    EXPECT_EQ(seen, (QList<qint64>{3, 2, 1}));
    EXPECT_EQ(q->RecNo(), 1);
    q->Next();
    q->Next();
    EXPECT_EQ(q->RecNo(), 3);
    q->Next();
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 3); // stays on the last row
    q->First();
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 1);
}

TEST_F(QueryTest, EmptyResult) {
    auto q = query({"select id from t where id > 10"});
    q->Open();
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_TRUE(q->Bof());
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->RecNo(), 0);
    EXPECT_TRUE(q->Fields(0).IsNull());
}

TEST_F(QueryTest, EmptyTextBindsAsNullAndMatchesNothing) {
    auto q = query({"select count(*) n from t where nome = :nome"});
    q->ParamByName("NOME").SetAsString(QString());
    q->Open();
    EXPECT_EQ(q->FieldByName("n").AsInteger(), 0);
    auto ins = query({"insert into t (id, nome) values (9, :nome)"});
    ins->ParamByName("nome").SetAsString(QString());
    ins->ExecSQL();
    EXPECT_EQ(hostCount("select count(*) from t where id = 9 and nome is null"), 1);
}

TEST_F(QueryTest, ParametersBindTyped) {
    struct Case {
        const char *name;
        std::function<void(Param &)> set;
        const char *typeofExpected;
    };
    const Case cases[] = {
        {"string", [](Param &p) { p.SetAsString(QStringLiteral("12")); }, "text"},
        {"integer", [](Param &p) { p.SetAsInteger(12); }, "integer"},
        {"float", [](Param &p) { p.SetAsFloat(1.25); }, "real"},
        {"currency", [](Param &p) { p.SetAsCurrency(rtl::Currency::fromRaw(12500)); }, "real"},
        {"date-time is a day number", [](Param &p) { p.SetAsDateTime(46000.25); }, "real"},
        {"blob", [](Param &p) { p.SetAsBlob(QByteArray("ab")); }, "blob"},
        {"null", [](Param &p) { p.Clear(); }, "null"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto q = query({"select typeof(:v) k from dual_test"});
        hostExec("create table if not exists dual_test (x)");
        hostExec("delete from dual_test");
        hostExec("insert into dual_test values (1)");
        c.set(q->ParamByName("v"));
        q->Open();
        EXPECT_EQ(q->FieldByName("k").AsString(), QString::fromUtf8(c.typeofExpected));
    }
}

TEST_F(QueryTest, DateTimeRoundTripsToTheSecond) {
    const rtl::TDateTime when = rtl::EncodeDateTime(2026, 12, 15, 17, 42, 9, 0);
    auto up = query({"update t set quando = :quando where id = :id"});
    up->ParamByName("quando").SetAsDateTime(when);
    up->ParamByName("id").SetAsInteger(2);
    EXPECT_EQ(up->ExecSQL(), 1);
    auto q = query({"select quando from t where id = 2"});
    q->Open();
    int y, m, d, h, n, s, ms;
    rtl::DecodeDate(q->Fields(0).AsDateTime(), y, m, d);
    rtl::DecodeTime(q->Fields(0).AsDateTime(), h, n, s, ms);
    EXPECT_EQ((QList<int>{y, m, d, h, n, s}), (QList<int>{2026, 12, 15, 17, 42, 9}));
    EXPECT_EQ(q->Fields(0).AsString(), QStringLiteral("15/12/2026 17:42:09"));
}

TEST_F(QueryTest, ChangingTheTextClosesAndRebuildsParametersKeepingValues) {
    auto q = query({"select id from t where id = :id"});
    q->ParamByName("id").SetAsInteger(3);
    q->Open();
    EXPECT_EQ(q->Fields(0).AsInteger(), 3);
    q->SQL.Add(QStringLiteral("and nome = :nome"));
    EXPECT_FALSE(q->Active());
    ASSERT_EQ(q->ParamCount(), 2);
    EXPECT_EQ(q->ParamByName("ID").AsInteger(), 3);
    q->ParamByName("nome").SetAsString(QStringLiteral("tres"));
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
    q->SQL.Clear();
    EXPECT_EQ(q->ParamCount(), 0);
    EXPECT_THROW(q->ParamByName("id"), rtl::EDatabaseError);
}

TEST_F(QueryTest, AParameterHiddenInADeactivatedBlockIsNotInTheList) {
    auto q = query({"select id from t where 1 = 1 /*C1(R) and id = ::CHAVE C1(R)*/ order by id"});
    EXPECT_EQ(q->ParamCount(), 0);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 3);
}

TEST_F(QueryTest, FailedStatementRaisesTheDriversTextWithTheStatementApart) {
    auto q = query({"select nothere from t"});
    try {
        q->Open();
        FAIL() << "opened a bad statement";
    } catch (const EDBEngineError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("no such column: nothere"));
        EXPECT_EQ(e.Statement(), QStringLiteral("select nothere from t\n"));
    }
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(database->DataSetCount(), 0);
    auto bad = query({"insert into nowhere values (1)"});
    EXPECT_THROW(bad->ExecSQL(), EDBEngineError);
}

// Rows are read as the driver gives them: whole numbers, decimals, text beyond ASCII, bytes and Null,
// and an expression takes the kind of its first value.
TEST_F(QueryTest, RowsKeepEveryKindOfValue) {
    hostExec("create table k (i NUMBER(10), d NUMBER(12,2), s VARCHAR2(20), b BLOB, n VARCHAR2(5))");
    hostExec("insert into k values (7, 2.25, 'Ação ñ €', x'00ff41', null)");
    auto q = query({"select i, d, s, b, n, i * 3 vezes, replace(s, '€', 'E') troca from k"});
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("i").DataType(), FieldType::Integer);
    EXPECT_EQ(q->FieldByName("i").AsInteger(), 7);
    EXPECT_DOUBLE_EQ(q->FieldByName("d").AsFloat(), 2.25);
    EXPECT_EQ(q->FieldByName("s").AsString(), QString::fromUtf8("Ação ñ €"));
    EXPECT_EQ(q->FieldByName("b").AsVariant().toByteArray(), QByteArray("\x00\xff\x41", 3));
    EXPECT_TRUE(q->FieldByName("n").IsNull());
    EXPECT_EQ(q->FieldByName("vezes").DataType(), FieldType::Float);
    EXPECT_EQ(q->FieldByName("vezes").AsInteger(), 21);
    EXPECT_EQ(q->FieldByName("troca").AsString(), QString::fromUtf8("Ação ñ E"));
}

// What each declared type stores of each kind SQLite holds: a whole number in a column of decimals
// or dates (SQLite keeps 100.0 as 100) is that number, a decimal in a column of whole numbers is
// rounded half away from zero, the empty text is Null, Null is Null in every column.
TEST_F(QueryTest, EachColumnTypeStoresWhatSqliteHolds) {
    hostExec("create table v (id NUMBER(10), i NUMBER(10), f NUMBER, d NUMBER(12,2), dt DATE, s VARCHAR2(10))");
    hostExec("insert into v values (1, 7, 100, 2.5, 46095, ''), (2, 2.5, -0.5, -1.25, 46095.5, 'x'),"
             " (3, -2.5, 0, 0, 0, ' '), (4, null, null, null, null, null)");
    struct Linha {
        qint64 i;
        double f, d, dt;
        const char *s; // nullptr: Null
        bool iNulo, fNulo, dtNulo;
    } esperadas[] = {
        {7, 100, 2.5, 46095, nullptr, false, false, false},
        {3, -0.5, -1.25, 46095.5, "x", false, false, false},
        {-3, 0, 0, 0, " ", false, false, false},
        {0, 0, 0, 0, nullptr, true, true, true},
    };
    // Several rows of each, so that every row after the first is read once its types are known.
    auto q = query({"select i, f, d, dt, s from v, (select 1 union all select 2) order by id"});
    q->Open();
    ASSERT_EQ(q->RecordCount(), 8);
    EXPECT_EQ(q->FieldByName("i").DataType(), FieldType::Integer);
    EXPECT_EQ(q->FieldByName("f").DataType(), FieldType::Float);
    EXPECT_EQ(q->FieldByName("d").DataType(), FieldType::BCD);
    EXPECT_EQ(q->FieldByName("dt").DataType(), FieldType::DateTime);
    EXPECT_EQ(q->FieldByName("s").DataType(), FieldType::String);
    int linha = 0;
    for (q->First(); !q->Eof(); q->Next(), ++linha) {
        const Linha &e = esperadas[linha / 2];
        SCOPED_TRACE(linha);
        EXPECT_EQ(q->FieldByName("i").IsNull(), e.iNulo);
        EXPECT_EQ(q->FieldByName("i").AsInteger(), e.i);
        EXPECT_EQ(q->FieldByName("i").AsVariant().typeId(), e.iNulo ? QMetaType::UnknownType : QMetaType::Int);
        EXPECT_EQ(q->FieldByName("f").IsNull(), e.fNulo);
        EXPECT_EQ(q->FieldByName("f").AsFloat(), e.f);
        EXPECT_EQ(q->FieldByName("f").AsVariant().typeId(), e.fNulo ? QMetaType::UnknownType : QMetaType::Double);
        EXPECT_EQ(q->FieldByName("d").AsFloat(), e.d);
        EXPECT_EQ(q->FieldByName("dt").IsNull(), e.dtNulo);
        EXPECT_EQ(q->FieldByName("dt").AsDateTime(), e.dt);
        if (e.s)
            EXPECT_EQ(q->FieldByName("s").AsString(), QString::fromLatin1(e.s));
        else
            EXPECT_TRUE(q->FieldByName("s").IsNull());
    }
}

// A column without a declared type takes the type of its first value that is not null, whichever
// row it comes in; the rows before it hold Null, the rows after it are read in that type; a column
// that is Null throughout is text.
TEST_F(QueryTest, ExpressionColumnsTakeTheTypeOfTheirFirstValue) {
    hostExec("create table e (id NUMBER(10), x NUMBER(10,2), s VARCHAR2(10))");
    hostExec("insert into e values (1, null, null), (2, null, 'a'), (3, 2.5, ''), (4, 7, 'b'), (5, 1, 'c')");
    for (const bool nadaTambem : {false, true}) {
        SCOPED_TRACE(nadaTambem ? "with a column Null throughout" : "every column typed by the third row");
        auto q =
            query({QStringLiteral("select id, case when id >= 3 then x end num, case when id >= 2 then s end txt,"
                                  " case when id = 1 then 5 end cedo") +
                   (nadaTambem ? QStringLiteral(", null nada") : QString()) + QStringLiteral(" from e order by id")});
        q->Open();
        ASSERT_EQ(q->RecordCount(), 5);
        EXPECT_EQ(q->FieldByName("id").DataType(), FieldType::Integer);
        EXPECT_EQ(q->FieldByName("num").DataType(), FieldType::Float);
        EXPECT_EQ(q->FieldByName("txt").DataType(), FieldType::String);
        EXPECT_EQ(q->FieldByName("cedo").DataType(), FieldType::Float);
        if (nadaTambem) {
            EXPECT_EQ(q->FieldByName("nada").DataType(), FieldType::String);
        }
        const struct {
            const char *num; // nullptr: Null
            const char *txt;
            const char *cedo;
        } esperadas[] = {
            {nullptr, nullptr, "5"}, {nullptr, "a", nullptr}, {"2,5", nullptr, nullptr},
            {"7", "b", nullptr},     {"1", "c", nullptr},
        };
        int linha = 0;
        for (q->First(); !q->Eof(); q->Next(), ++linha) {
            SCOPED_TRACE(linha + 1);
            const auto &e = esperadas[linha];
            EXPECT_EQ(q->FieldByName("id").AsInteger(), linha + 1);
            for (const auto &[coluna, valor] :
                 {std::pair{"num", e.num}, std::pair{"txt", e.txt}, std::pair{"cedo", e.cedo}}) {
                const Field &f = q->FieldByName(QString::fromLatin1(coluna));
                EXPECT_EQ(f.IsNull(), valor == nullptr) << coluna;
                if (valor) {
                    EXPECT_EQ(f.AsString(), QString::fromLatin1(valor)) << coluna;
                }
            }
            EXPECT_EQ(q->FieldByName("num").AsVariant().typeId(), e.num ? QMetaType::Double : QMetaType::UnknownType);
            if (nadaTambem) {
                EXPECT_TRUE(q->FieldByName("nada").IsNull());
            }
        }
    }
}

// A column's text repeated from the row before is held once, shared with that row; every other text
// is its own, whatever it shares with the one before (case, a prefix, the same length, Null).
TEST_F(QueryTest, RepeatedTextsAreSharedWithTheRowBefore) {
    hostExec("create table r (id NUMBER(10), s VARCHAR2(20))");
    hostExec("insert into r values (1, 'Ação'), (2, 'Ação'), (3, 'ação'), (4, 'açã'), (5, 'Açãx'), (6, null),"
             " (7, 'Ação'), (8, 'Ação'), (9, 'Ação')");
    auto q = query({"select s from r order by id"});
    q->Open();
    const char *const esperados[] = {"Ação", "Ação", "ação", "açã", "Açãx", nullptr, "Ação", "Ação", "Ação"};
    QList<QString> lidos;
    for (q->First(); !q->Eof(); q->Next()) lidos << q->FieldByName("s").AsString();
    ASSERT_EQ(lidos.size(), 9);
    for (int i = 0; i < 9; ++i) {
        if (esperados[i])
            EXPECT_EQ(lidos[i], QString::fromUtf8(esperados[i])) << "row " << i + 1;
        else
            EXPECT_TRUE(lidos[i].isNull()) << "row " << i + 1;
    }
    EXPECT_EQ(lidos[0].constData(), lidos[1].constData()) << "rows 1 and 2 hold one text";
    EXPECT_EQ(lidos[6].constData(), lidos[8].constData()) << "rows 7 to 9 hold one text";
    EXPECT_NE(lidos[1].constData(), lidos[2].constData());
    EXPECT_NE(lidos[1].constData(), lidos[6].constData()) << "only the row before is shared";
}

// A row that fails while the result is read (the third, after two good ones) raises the driver's
// text and leaves the query closed.
TEST_F(QueryTest, RowFailingWhileReadRaisesTheDriversText) {
    hostExec("create table n (id NUMBER(10), v NUMBER(20))");
    hostExec("insert into n values (1, 1), (2, -2), (3, -9223372036854775808)");
    auto q = query({"select abs(v) a from n order by id"});
    try {
        q->Open();
        FAIL() << "opened a result whose third row fails";
    } catch (const EDBEngineError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("integer overflow"));
        EXPECT_EQ(e.NativeCode(), 1);
        EXPECT_EQ(e.Statement(), QStringLiteral("select abs(v) a from n order by id\n"));
    }
    EXPECT_FALSE(q->Active());
}

// Read forward, a result of 2,500 rows is held a window of 1,000 rows at a time: every row comes
// once, in order, with its values (a repeated text, an expression column Null through the whole first
// window, then numbers); the last row stays current at the end; First runs the statement again.
TEST_F(QueryTest, ReadForwardHoldsAWindowOfRowsAndGivesEveryRowInOrder) {
    hostExec("create table f (id NUMBER(10), s VARCHAR2(20))");
    hostExec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2500)"
             " insert into f select i, case when i % 3 = 0 then 'tres' else 'x' || i end from n");
    auto q = query({"select id, s, case when id > 1500 then id * 1.5 end vez from f order by id"});
    q->SetUniDirectional(true);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1000) << "the first window, not the whole result";
    int esperado = 1;
    int maiorJanela = 0;
    for (q->First(); !q->Eof(); q->Next(), ++esperado) {
        maiorJanela = std::max(maiorJanela, q->RecordCount());
        const int id = int(q->FieldByName("id").AsInteger());
        ASSERT_EQ(id, esperado);
        EXPECT_EQ(q->FieldByName("s").AsString(), id % 3 == 0 ? QStringLiteral("tres") : "x" + QString::number(id));
        if (id <= 1500) {
            EXPECT_TRUE(q->FieldByName("vez").IsNull()) << id;
        }
        // Null through the first window, the column is text; its numbers read as a number column's.
        if (id == 1501) {
            EXPECT_EQ(q->FieldByName("vez").AsString(), QStringLiteral("2251,5"));
            EXPECT_EQ(q->FieldByName("vez").AsFloat(), 2251.5);
        }
        if (id == 2500) {
            EXPECT_EQ(q->FieldByName("vez").AsString(), QStringLiteral("3750"));
            EXPECT_EQ(q->FieldByName("vez").AsFloat(), 3750.0);
        }
    }
    EXPECT_EQ(esperado, 2501);
    EXPECT_EQ(maiorJanela, 1000);
    EXPECT_EQ(q->RecordCount(), 2500 - 2 * 1000) << "the last window";
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 2500) << "the last row stays current at the end";
    q->First();
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 1) << "read again from the start";
    EXPECT_EQ(q->RecordCount(), 1000);
    EXPECT_FALSE(q->Eof());

    // A result that fits one window is read whole, as a query that reads everything reads it.
    auto pequena = query({"select id from t order by id"});
    pequena->SetUniDirectional(true);
    pequena->Open();
    EXPECT_EQ(pequena->RecordCount(), 3);
    QList<qint64> lidos;
    for (pequena->First(); !pequena->Eof(); pequena->Next()) lidos << pequena->FieldByName("id").AsInteger();
    EXPECT_EQ(lidos, (QList<qint64>{1, 2, 3}));
}

// Read forward, a text every row repeats (the company's name) and one that changes only now and then
// read back in every window: the window before's cells are gone when the next one is read.
TEST_F(QueryTest, ReadForwardATextRepeatedAcrossWindowsReadsBackInEveryWindow) {
    hostExec("create table e (id NUMBER(10), empresa VARCHAR2(20), lote VARCHAR2(4))");
    hostExec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2500)"
             " insert into e select i, 'Kovra S/A', case when i <= 1200 then 'L1' else 'L2' end from n");
    auto q = query({"select id, empresa, lote from e order by id"});
    q->SetUniDirectional(true);
    q->Open();
    int lidas = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        ++lidas;
        const qint64 id = q->FieldByName("id").AsInteger();
        ASSERT_EQ(q->FieldByName("empresa").AsString(), QStringLiteral("Kovra S/A")) << id;
        ASSERT_EQ(q->FieldByName("lote").AsString(), id <= 1200 ? QStringLiteral("L1") : QStringLiteral("L2")) << id;
    }
    EXPECT_EQ(lidas, 2500);
}

// Read forward, each row's own texts (ASCII, accented, some longer than most) and expressions (one
// changing every row, one the same on every row) read back in every window as the table holds them;
// the texts of the first window, held by the caller, keep their characters to the end of the walk,
// while the next windows' texts take the places the first one's left.
TEST_F(QueryTest, ReadForwardEachRowsTextsReadBackAndTextsHeldKeepTheirCharacters) {
    hostExec("create table h (id NUMBER(10), nome VARCHAR2(300), empresa VARCHAR2(20))");
    hostExec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2500)"
             " insert into h select i, case when i % 100 = 0 then 'Longa ' || i || ' ' || replace(hex(zeroblob(70)),"
             " '00', 'ab') when i % 7 = 0 then 'A\u00e7\u00e3o ' || i else 'Fornecedor ' || i end, 'Kovra S/A' from n");
    auto q = query({"select id, nome, empresa, case when id % 5 = 0 then 'cinco' else nome end muda,",
                    " 'sempre' igual from h order by id"});
    q->SetUniDirectional(true);
    q->Open();
    const auto nome = [](int id) {
        if (id % 100 == 0) {
            QString ab;
            for (int k = 0; k < 70; ++k) ab += QStringLiteral("ab");
            return QStringLiteral("Longa %1 ").arg(id) + ab;
        }
        if (id % 7 == 0) return QString::fromUtf16(u"A\u00E7\u00E3o ") + QString::number(id);
        return QStringLiteral("Fornecedor %1").arg(id);
    };
    QStringList guardados;
    int lidas = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const int id = int(q->FieldByName("id").AsInteger());
        ASSERT_EQ(id, ++lidas);
        const QString lido = q->FieldByName("nome").AsString();
        ASSERT_EQ(lido, nome(id));
        ASSERT_EQ(q->FieldByName("empresa").AsString(), QStringLiteral("Kovra S/A")) << id;
        ASSERT_EQ(q->FieldByName("muda").AsString(), id % 5 == 0 ? QStringLiteral("cinco") : nome(id));
        ASSERT_EQ(q->FieldByName("igual").AsString(), QStringLiteral("sempre")) << id;
        if (id <= 1000) guardados.append(lido);
    }
    EXPECT_EQ(lidas, 2500);
    ASSERT_EQ(guardados.size(), 1000);
    for (int id = 1; id <= 1000; ++id) ASSERT_EQ(guardados[id - 1], nome(id));
}

// A result read whole whose rows repeat most of their values (the dataset keeps each row as the
// values in which it differs from an earlier one), with an expression Null on every row (its rows are
// held until the result ends) and a stretch of rows unlike the rest: every value reads back as the
// table holds it, and an edited row changes no other.
TEST_F(QueryTest, RowsRepeatingTheirValuesReadBackAndEditAlone) {
    hostExec("create table g (id NUMBER(10), empresa VARCHAR2(40), modalidade VARCHAR2(2), valor NUMBER(15,2),"
             " obs VARCHAR2(10))");
    hostExec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000)"
             " insert into g select i, case when i between 1001 and 1200 then 'Outra ' || i else 'Kovra S/A' end,"
             " case when i between 1001 and 1200 then 'ZZ' when i % 3 = 0 then '01' else '03' end,"
             " 100 + i % 50 + 0.25, case when i between 1001 and 1200 then 'obs' || i end from n");
    auto q = query({"select id, empresa, modalidade, valor, obs, null nada, 7 sete from g order by id"});
    q->SetCachedUpdates(true);
    q->Open();
    ASSERT_EQ(q->RecordCount(), 3000);
    const auto confere = [&](int id) {
        SCOPED_TRACE(id);
        const bool outra = id >= 1001 && id <= 1200;
        ASSERT_EQ(q->FieldByName("id").AsInteger(), id);
        EXPECT_EQ(q->FieldByName("empresa").AsString(),
                  outra ? QStringLiteral("Outra ") + QString::number(id) : QStringLiteral("Kovra S/A"));
        EXPECT_EQ(q->FieldByName("modalidade").AsString(), outra         ? QStringLiteral("ZZ")
                                                           : id % 3 == 0 ? QStringLiteral("01")
                                                                         : QStringLiteral("03"));
        EXPECT_EQ(q->FieldByName("valor").AsFloat(), 100 + id % 50 + 0.25);
        EXPECT_EQ(q->FieldByName("obs").IsNull(), !outra);
        if (outra) {
            EXPECT_EQ(q->FieldByName("obs").AsString(), QStringLiteral("obs") + QString::number(id));
        }
        EXPECT_TRUE(q->FieldByName("nada").IsNull());
        EXPECT_EQ(q->FieldByName("sete").AsInteger(), 7);
    };
    int id = 1;
    for (q->First(); !q->Eof(); q->Next(), ++id) confere(id);
    EXPECT_EQ(id, 3001);
    for (q->Last(), id = 3000; !q->Bof(); q->Prior(), --id) confere(id);

    // The first row, which later rows are told apart from, and a row told apart from it, edited.
    q->SetRecNo(1);
    q->Edit();
    q->FieldByName("empresa").SetAsString(QStringLiteral("Mudou"));
    q->FieldByName("valor").SetAsFloat(1.5);
    q->Post();
    q->SetRecNo(500);
    q->Edit();
    q->FieldByName("modalidade").SetAsString(QStringLiteral("99"));
    q->Post();
    q->SetRecNo(1);
    EXPECT_EQ(q->FieldByName("empresa").AsString(), QStringLiteral("Mudou"));
    EXPECT_EQ(q->FieldByName("valor").AsFloat(), 1.5);
    q->SetRecNo(500);
    EXPECT_EQ(q->FieldByName("modalidade").AsString(), QStringLiteral("99"));
    EXPECT_EQ(q->FieldByName("empresa").AsString(), QStringLiteral("Kovra S/A"));
    for (const int outro : {2, 3, 499, 501, 1300, 3000}) {
        q->SetRecNo(outro);
        confere(outro);
    }
    q->CancelUpdates();
    for (const int volta : {1, 2, 500, 501}) {
        q->SetRecNo(volta);
        confere(volta);
    }
}

TEST_F(QueryTest, ParameterOutsideTheListRaisesTheLayersIndexError) {
    auto q = query({"select a from t where a = :a and b = :b"});
    ASSERT_EQ(q->Params().Count(), 2);
    EXPECT_EQ(q->Params().Items(1).Name(), QStringLiteral("b"));
    for (int index : {-1, 2}) {
        SCOPED_TRACE(index);
        try {
            q->Params().Items(index);
            ADD_FAILURE() << "reached a parameter outside the list";
        } catch (const rtl::EDatabaseError &e) {
            EXPECT_EQ(e.Message(), index < 0 ? QStringLiteral("List index out of bounds (-1)")
                                             : QStringLiteral("List index out of bounds (2)"));
        }
    }
}

TEST_F(QueryTest, MissingSchemaTableIsNamedAsTheStatementWroteIt) {
    // The schemas the statements name, as a host hands them in.
    oracle::RegisterHostNames({{QStringLiteral("KOVRA_FIN"), QStringLiteral("KOVRA_MAT")}, {}});
    struct Case {
        const char *name;
        const char *sql;
        const char *message;
    };
    const Case cases[] = {
        {"select", "SELECT * FROM KOVRA_FIN.TITULO_NADA", "no such table: KOVRA_FIN.TITULO_NADA"},
        {"lower case", "select * from kovra_fin.titulo_nada t where t.k = 1", "no such table: kovra_fin.titulo_nada"},
        {"delete without from", "DELETE KOVRA_MAT.NADA WHERE K = 1", "no such table: KOVRA_MAT.NADA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto q = query({c.sql});
        try {
            q->ExecSQL();
            ADD_FAILURE() << "ran a statement on a missing table";
        } catch (const EDBEngineError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
            EXPECT_EQ(e.Statement(), QString::fromUtf8(c.sql) + u'\n');
        }
    }
}

TEST_F(QueryTest, StatementLogRecordsTextAndParametersInOrder) {
    StatementLogScope scope;
    auto a = query({"select id", "from t where id = :id"});
    a->ParamByName("id").SetAsInteger(2);
    a->Open();
    auto b = query({"delete from t where nome = :nome"});
    b->ParamByName("nome").SetAsString(QStringLiteral("um"));
    EXPECT_EQ(b->ExecSQL(), 1);
    ASSERT_EQ(scope.log().Count(), 2);
    EXPECT_EQ(scope.log().Statements(), (QStringList{QStringLiteral("select id\nfrom t where id = :id\n"),
                                                     QStringLiteral("delete from t where nome = :nome\n")}));
    EXPECT_EQ(scope.log().Entries()[0].Param(QStringLiteral("ID")).toLongLong(), 2);
    EXPECT_EQ(scope.log().Entries()[1].Param(QStringLiteral("nome")).toString(), QStringLiteral("um"));
    EXPECT_EQ(scope.log().lastStatementWithParams(),
              QStringLiteral("delete from t where nome = :nome\n  :nome = um\n"));
}

TEST_F(QueryTest, SecretNeverReachesTheLogNorAnError) {
    StatementLogScope scope;
    const QString secret = QStringLiteral("s3cr3t-word");
    auto q = query({"SET ROLE KOVRA_USER IDENTIFIED BY " + secret});
    q->SetSecret(secret);
    try {
        q->ExecSQL(); // plain SQLite has no SET ROLE: a syntax error that quotes the text
        FAIL() << "statement ran";
    } catch (const EDBEngineError &e) {
        EXPECT_FALSE(e.Message().contains(secret)) << e.Message().toStdString();
        EXPECT_FALSE(e.Statement().contains(secret));
        EXPECT_TRUE(e.Statement().contains(QStringLiteral("IDENTIFIED BY ********")));
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(secret));
    }
    ASSERT_EQ(scope.log().Count(), 1);
    EXPECT_FALSE(scope.log().Dump().contains(secret));
}

TEST_F(QueryTest, TextSettersOfNumericFields) {
    hostExec("create table n (i NUMBER(10), f NUMBER(12,2))");
    hostExec("insert into n values (1, 1)");
    auto q = query({"select i, f from n"});
    q->SetCachedUpdates(true);
    q->Open();
    q->Edit();
    struct Case {
        const char *name;
        const char *field;
        const char *text;
        bool isNull;
        double value;
        bool fails;
    };
    const Case cases[] = {
        {"leading zeros", "i", "0001234", false, 1234, false},
        {"empty is null", "i", "", true, 0, false},
        {"letters", "i", "12a", false, 0, true},
        {"decimal comma", "f", "12,5", false, 12.5, false},
        {"empty float is null", "f", "", true, 0, false},
        {"not a number", "f", "abc", false, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Field &f = q->FieldByName(QString::fromUtf8(c.field));
        f.SetAsFloat(7);
        if (c.fails) {
            EXPECT_THROW(f.SetAsString(QString::fromUtf8(c.text)), rtl::EConvertError);
            EXPECT_EQ(f.AsFloat(), 7); // unchanged
            EXPECT_EQ(q->State(), DataSetState::Edit);
            continue;
        }
        f.SetAsString(QString::fromUtf8(c.text));
        EXPECT_EQ(f.IsNull(), c.isNull);
        EXPECT_EQ(f.AsFloat(), c.value);
    }
}

// A BLOB's byte count is bound whole. Bytes of 2 GiB or of 4 GiB + 10 are more than SQLite holds and
// are refused with its error, the row keeping what it had (an int count bound them as nothing and as
// 10 bytes); within the engine's limit, which LargestBoundValue gives, they are stored whole.
TEST_F(QueryTest, ABlobsByteCountIsBoundWhole) {
    hostExec(QStringLiteral("CREATE TABLE anexo (id INTEGER PRIMARY KEY, arquivo BLOB)"));
    hostExec(QStringLiteral("INSERT INTO anexo VALUES (1, X'41')"));
    auto grava = [&](const QByteArray &bytes) {
        auto q = query({QStringLiteral("UPDATE anexo SET arquivo = :arquivo WHERE id = 1")});
        q->ParamByName(QStringLiteral("arquivo")).SetAsBlob(bytes);
        try {
            q->ExecSQL();
        } catch (const EDBEngineError &e) {
            return e.Message();
        }
        return QStringLiteral("stored");
    };
    struct Caso {
        const char *nome;
        qint64 tamanho;
    };
    const Caso casos[] = {{"2 GiB", qint64(1) << 31}, {"4 GiB and 10 bytes", (qint64(1) << 32) + 10}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Address space only: pages never touched are never backed.
        void *m =
            ::mmap(nullptr, std::size_t(c.tamanho), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        ASSERT_NE(m, MAP_FAILED);
        struct Solta {
            void *m;
            std::size_t n;
            ~Solta() { ::munmap(m, n); }
        } solta{m, std::size_t(c.tamanho)};
        EXPECT_EQ(grava(QByteArray::fromRawData(static_cast<const char *>(m), c.tamanho)),
                  QStringLiteral("string or blob too big"));
        EXPECT_EQ(hostCount(QStringLiteral("SELECT length(arquivo) FROM anexo WHERE id = 1")), 1);
    }

    sqlite3_limit(oracle::SqliteHandle(host), SQLITE_LIMIT_LENGTH, 1000);
    EXPECT_EQ(LargestBoundValue(*database), 1000);
    EXPECT_EQ(grava(QByteArray(900, 'x')), QStringLiteral("stored"));
    EXPECT_EQ(hostCount(QStringLiteral("SELECT length(arquivo) FROM anexo WHERE id = 1")), 900);
    EXPECT_EQ(grava(QByteArray(1001, 'y')), QStringLiteral("string or blob too big"));
    EXPECT_EQ(hostCount(QStringLiteral("SELECT length(arquivo) FROM anexo WHERE id = 1")), 900);
}

} // namespace
} // namespace kf::db

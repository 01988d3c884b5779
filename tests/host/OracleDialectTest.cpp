// The dialect on a bare SQLite connection: translation, functions and the session's statement rules.

#include "host/HostDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/SqliteValues.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kf::db::oracle;

namespace {

// The host's names, handed in before any test runs, as the host's first connection set-up hands them in:
// the translation tests below run on no connection.
class HostNamesHandedIn : public ::testing::Environment {
public:
    void SetUp() override { RegisterHostNames(kf::host::DialectNames()); }
};
::testing::Environment *const kHostNamesHandedIn = ::testing::AddGlobalTestEnvironment(new HostNamesHandedIn);

// Each test gets its own empty in-memory database with one table and one sequence, so a test may
// leave rows behind without disturbing the next. Only the clock and the SYSDATE offset outlive the
// connection, and TearDown puts those back.
class Dialect : public ::testing::Test {
protected:
    // The order matters: the connection is opened, then the dialect is installed, and only then
    // are the table and the sequence made, because both are written in Oracle's syntax and go
    // through exec.
    void SetUp() override {
        // Qt keeps connections in one registry for the whole process, and adding a name twice
        // replaces the first one. A fresh UUID keeps the fixtures apart.
        name = QUuid::createUuid().toString();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // An in-memory SQLite database lives exactly as long as its connection, so nothing has to
        // be deleted afterwards.
        db.setDatabaseName(QStringLiteral(":memory:"));
        // A fatal failure here makes gtest skip the test's body, though TearDown still runs.
        ASSERT_TRUE(db.open());
        Install(db, kf::host::DialectNames());
        exec("CREATE TABLE KOVRA_FIN.T (K NUMBER, S VARCHAR2(20), D DATE)");
        exec("CREATE SEQUENCE KOVRA_FIN.SQ_T START WITH 10");
    }
    void TearDown() override {
        // The offset and the clock are set without naming a connection, so closing this one would
        // not reset them and a later test would read a shifted SYSDATE.
        SetSysdateOffset(0);
        kf::rtl::setClock({});
        // The member must let go of the connection before removeDatabase, as Qt warns about a
        // connection that is still referenced and leaves its queries unusable.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // Runs Oracle text through the dialect. A statement that fails throws EDatabaseError, so
    // callers need not check the query they get back. Parameter names are given without the colon.
    QSqlQuery exec(const char *sql, const QVariantMap &params = {}) {
        return kf::db::oracle::Run(db, QString::fromUtf8(sql), params);
    }
    // Answers the first column of the first row. The marker text keeps a query without rows apart
    // from a row that holds NULL, which comes back as a null QVariant.
    QVariant value(const char *sql, const QVariantMap &params = {}) {
        QSqlQuery q = exec(sql, params);
        return q.next() ? q.value(0) : QVariant(QStringLiteral("<no row>"));
    }
    // Text that is not a number converts to 0, the no-row marker included, so this fits queries
    // sure to give one row, such as COUNT, MAX or a sequence read from DUAL.
    qint64 count(const char *sql) { return value(sql).toLongLong(); }

    QString name;
    QSqlDatabase db;
};

// Each case goes through translation and then execution, so it checks the translated text and the
// SQL functions behind it together. The type of the expected value decides how the result is
// compared.
TEST_F(Dialect, FunctionsGiveOracleResults) {
    struct Case {
        const char *name;
        const char *sql;
        QVariant expected; // an invalid QVariant stands for NULL
    };
    // Some results need working out. In 'a-b-c' the dashes stand at 2 and 4, so the second
    // occurrence and the first one from the end are both 4, counted from the left. 28/02/2026 is
    // the last day of its month, so a month later is 31/03, while 31/01 has no counterpart in
    // February and becomes 28/02. 9007199254740993 is 2^53 + 1, which a double cannot hold, so
    // TO_NUMBER has to answer an integer. LPAD cuts on the right: '12345' at width 3 leaves '123'.
    const Case cases[] = {
        {"empty literal is null", "SELECT NVL('', 'x') FROM DUAL", "x"},
        {"empty literal compares as null", "SELECT CASE WHEN '' IS NULL THEN 1 ELSE 0 END FROM DUAL", 1},
        {"decode matches null with null", "SELECT DECODE(NULL, NULL, 'n', 'other') FROM DUAL", "n"},
        {"decode default", "SELECT DECODE(3, 1, 'a', 2, 'b', 'z') FROM DUAL", "z"},
        {"decode without default", "SELECT DECODE(3, 1, 'a') FROM DUAL", QVariant()},
        {"decode number against text", "SELECT DECODE('2', 2, 'two', 'no') FROM DUAL", "two"},
        {"decode matches accented text", "SELECT DECODE('Não', 'Nao', 'a', 'Não', 'b', 'c') FROM DUAL", "b"},
        {"decode tells text by case", "SELECT DECODE('n', 'N', 'upper', 'lower') FROM DUAL", "lower"},
        {"decode matches a text column with a literal", "SELECT DECODE(DUMMY, 'X', 'yes', 'no') FROM DUAL", "yes"},
        {"upper changes accented letters", "SELECT UPPER('ação') FROM DUAL", QString::fromUtf8("AÇÃO")},
        {"lower changes accented letters", "SELECT LOWER('ÉPOCA') FROM DUAL", QString::fromUtf8("época")},
        {"substr from the end", "SELECT SUBSTR('PG150302', -2) FROM DUAL", "02"},
        {"substr position zero is one", "SELECT SUBSTR('abc', 0, 2) FROM DUAL", "ab"},
        {"substr past the end is null", "SELECT SUBSTR('abc', 5) FROM DUAL", QVariant()},
        {"substr of a number", "SELECT SUBSTR(12345, 2, 3) FROM DUAL", "234"},
        {"instr second occurrence", "SELECT INSTR('a-b-c', '-', 1, 2) FROM DUAL", 4},
        {"instr backwards", "SELECT INSTR('a-b-c', '-', -1) FROM DUAL", 4},
        {"instr missing", "SELECT INSTR('abc', 'x') FROM DUAL", 0},
        {"lpad fills", "SELECT LPAD('7', 3, '0') FROM DUAL", "007"},
        {"lpad cuts", "SELECT LPAD('12345', 3, '0') FROM DUAL", "123"},
        {"rpad fills", "SELECT RPAD('AB', 4) FROM DUAL", "AB  "},
        {"trunc number", "SELECT TRUNC(-12.78) FROM DUAL", -12},
        {"trunc number to digits", "SELECT TRUNC(12.789, 2) FROM DUAL", 12.78},
        {"to_number of digits is exact", "SELECT TO_NUMBER('9007199254740993') FROM DUAL", qint64(9007199254740993LL)},
        {"to_number decimal comma", "SELECT TO_NUMBER('1,5') * 2 FROM DUAL", 3.0},
        {"to_char number mask", "SELECT TO_CHAR(1.5, 'FM9990D000') FROM DUAL", "1,500"},
        {"to_char leading zeros", "SELECT TO_CHAR(42, 'FM000000') FROM DUAL", "000042"},
        {"to_char date", "SELECT TO_CHAR(TO_DATE('05/03/2026'), 'DD/MM/YYYY') FROM DUAL", "05/03/2026"},
        {"to_char day of a date", "SELECT TO_CHAR(TO_DATE('05/03/2026'), 'DD') FROM DUAL", "05"},
        {"to_date ignores the value's punctuation",
         "SELECT TO_CHAR(TO_DATE('31/12/2026', 'DD-MM-YYYY'), 'YYYY-MM-DD') FROM DUAL", "2026-12-31"},
        {"add_months keeps the month end",
         "SELECT TO_CHAR(ADD_MONTHS(TO_DATE('28/02/2026'), 1), 'DD/MM/YYYY') FROM DUAL", "31/03/2026"},
        {"add_months clamps", "SELECT TO_CHAR(ADD_MONTHS(TO_DATE('31/01/2026'), 1), 'DD/MM/YYYY') FROM DUAL",
         "28/02/2026"},
        {"concat treats null as empty", "SELECT 'a' || NULL || 'b' FROM DUAL", "ab"},
        {"concat of nothing is null", "SELECT NULL || '' FROM DUAL", QVariant()},
        {"concat writes a date dd/mm/yyyy", "SELECT TO_DATE('01/02/2026') || ' - x' FROM DUAL", "01/02/2026 - x"},
        {"concat writes the decimal comma", "SELECT 'v=' || 2.5 FROM DUAL", "v=2,5"},
        {"concat of a function and a parenthesis", "SELECT LPAD('1', 2, '0') || (1 + 1) || 'x' FROM DUAL", "012x"},
        {"concat in a decode", "SELECT DECODE(1, 1, 'a' || 'b', 'c') FROM DUAL", "ab"},
        {"concat keeps accented text", "SELECT 'Não' || ' ' || 'Aprovado ' || 7 FROM DUAL",
         QString::fromUtf8("Não Aprovado 7")},
        {"concat of an empty text and a number", "SELECT '' || 0 FROM DUAL", "0"},
        {"like is case-sensitive", "SELECT CASE WHEN '*bde*x' LIKE '*BDE*%' THEN 1 ELSE 0 END FROM DUAL", 0},
        {"like matches the same case", "SELECT CASE WHEN '*BDE*x' LIKE '*BDE*%' THEN 1 ELSE 0 END FROM DUAL", 1},
        {"dual in a schema", "SELECT DUMMY FROM kovra.dual", "X"},
        {"user", "SELECT user \"USER\" FROM dual", "KOVRA"},
        {"uid", "SELECT uid \"CODIGO_USER\" FROM dual", 1},
        {"string literals stay untouched", "SELECT 'a || b, SYSDATE, x.NEXTVAL' FROM DUAL",
         "a || b, SYSDATE, x.NEXTVAL"},
        {"comments stay untouched", "SELECT /* SYSDATE || */ 'k' FROM DUAL", "k"},
    };
    for (const Case &c : cases) {
        // All cases share the same assertion lines, so the trace puts the case's name into a
        // failure message.
        SCOPED_TRACE(c.name);
        QVariant got;
        // got is declared outside the macro because the comparisons below need it. An exception
        // ends the whole test, not just this case.
        ASSERT_NO_THROW(got = value(c.sql)) << c.sql;
        // NULL has to be tested first. In the text branch a null value and an empty text would
        // both compare as "", and a wrong empty text would pass.
        if (!c.expected.isValid()) {
            EXPECT_TRUE(got.isNull()) << got.toString().toStdString();
        } else if (c.expected.typeId() == QMetaType::Double) {
            // This comparison allows a few units in the last place, so 12.78 need not match bit
            // for bit.
            EXPECT_DOUBLE_EQ(got.toDouble(), c.expected.toDouble());
        } else if (c.expected.typeId() == QMetaType::LongLong || c.expected.typeId() == QMetaType::Int) {
            // Int and LongLong share a 64-bit comparison. Going through double would round
            // 9007199254740993 to its neighbour and hide a lost digit.
            EXPECT_EQ(got.toLongLong(), c.expected.toLongLong()) << got.toString().toStdString();
        } else {
            // Both sides become UTF-8 std::string, which gtest can print when they differ.
            EXPECT_EQ(got.toString().toStdString(), c.expected.toString().toStdString());
        }
    }
}

// One TO_CHAR call site over many rows writes each row's own value, whether the row before had the
// same one, another one, or more values came between than the site remembers.
// A SQL function's texts: read with their bytes counted (a NUL inside stays), answered as given, or as
// the server answers an empty one (NULL).
TEST_F(Dialect, FunctionTextsKeepTheirBytesAndAnEmptyOneIsNullOnlyWhereAsked) {
    // The test functions have to be registered on the very SQLite connection that runs the query,
    // so the native handle is taken from the Qt one.
    sqlite3 *h = SqliteHandle(db);
    ASSERT_NE(h, nullptr);
    using Function = void (*)(sqlite3_context *, int, sqlite3_value **);
    // A lambda without captures converts to the plain function pointer that SQLite's C interface
    // takes. This one reads its argument with ValueText and hands it straight back with
    // ResultText.
    const Function echo = [](sqlite3_context *ctx, int, sqlite3_value **argv) { ResultText(ctx, ValueText(argv[0])); };
    // Differs from echo only in how it answers, so any difference between their results comes from
    // ResultTextOrNull and not from reading the argument.
    const Function echoOrNull = [](sqlite3_context *ctx, int, sqlite3_value **argv) {
        ResultTextOrNull(ctx, ValueText(argv[0]));
    };
    // Both are scalar functions of one argument, so just the function pointer is given and the
    // aggregate's step and final stay null.
    for (const auto &[sqlName, function] : {std::pair{"kf_echo", echo}, std::pair{"kf_echo_or_null", echoOrNull}})
        ASSERT_EQ(sqlite3_create_function_v2(h, sqlName, 1, SQLITE_UTF8, nullptr, function, nullptr, nullptr, nullptr),
                  SQLITE_OK);
    // The query goes straight to SQLite and not through exec. The dialect would read '' as NULL
    // and give || Oracle's meaning, and the functions would no longer receive the arguments
    // written here.
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QString::fromUtf8("SELECT hex(kf_echo('a' || char(0) || 'b')), kf_echo('ação'), kf_echo(''),"
                                         " kf_echo_or_null(''), kf_echo(NULL), kf_echo_or_null(NULL),"
                                         " kf_echo_or_null('x')")));
    ASSERT_TRUE(q.next());
    // The bytes are 61 for 'a', 00 for the NUL and 62 for 'b'. Reading the text as a C string
    // would stop at the NUL and give 61 alone.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("610062"));
    EXPECT_EQ(q.value(1).toString(), QString::fromUtf8("ação"));
    // The null check is needed beside the text check, because toString gives an empty string for
    // NULL as well.
    EXPECT_FALSE(q.value(2).isNull());
    EXPECT_EQ(q.value(2).toString(), QString());
    EXPECT_TRUE(q.value(3).isNull());
    EXPECT_FALSE(q.value(4).isNull()) << "NULL read as an empty text, answered as one";
    EXPECT_TRUE(q.value(5).isNull());
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("x"));
}

// A single TO_CHAR expression is evaluated once for each row, so a value remembered from one row
// could wrongly be written for another. The orders of values below are chosen to bring that out.
TEST_F(Dialect, ToCharWritesEachRowsValueAtOneCallSite) {
    struct Case {
        const char *name;
        const char *sql;
        // The expected texts, in row order.
        QStringList expected; // "" stands for NULL
    };
    // Wraps rows of N and V in one outer query. N fixes the order of the output, so the expected
    // list can be compared position by position.
    const auto rows = [](const char *values) {
        return QStringLiteral("SELECT TO_CHAR(V, 'FM9990D000') FROM (%1) ORDER BY N").arg(QLatin1String(values));
    };
    // The byte array has to stay a named local, because the case below keeps only a pointer into
    // it. In the data 1.5 returns after one other value and again at the end, a NULL stands
    // between two twos, and those are written once as 2 and once as 2.0, both expected as "2,000".
    const QByteArray repeated =
        rows("SELECT 1 N, 1.5 V FROM DUAL UNION ALL SELECT 2, 2 FROM DUAL UNION ALL SELECT 3, 1.5 FROM DUAL"
             " UNION ALL SELECT 4, NULL FROM DUAL UNION ALL SELECT 5, 2.0 FROM DUAL"
             " UNION ALL SELECT 6, -0.25 FROM DUAL UNION ALL SELECT 7, 1.5 FROM DUAL")
            .toUtf8();
    // Ten different values, 1.5 and 1 to 9, come before 1.5 returns in row 11. Row 12 then repeats
    // the 9 of row 10, with one value between.
    const QByteArray many =
        rows("SELECT 1 N, 1.5 V FROM DUAL UNION ALL SELECT 2, 1 FROM DUAL UNION ALL SELECT 3, 2 FROM DUAL"
             " UNION ALL SELECT 4, 3 FROM DUAL UNION ALL SELECT 5, 4 FROM DUAL UNION ALL SELECT 6, 5 FROM DUAL"
             " UNION ALL SELECT 7, 6 FROM DUAL UNION ALL SELECT 8, 7 FROM DUAL UNION ALL SELECT 9, 8 FROM DUAL"
             " UNION ALL SELECT 10, 9 FROM DUAL UNION ALL SELECT 11, 1.5 FROM DUAL UNION ALL SELECT 12, 9 FROM DUAL")
            .toUtf8();
    // In the date case the last row adds 0.5, which is noon of the same day: a different value
    // from the row before, but the same text under a mask without a time.
    const Case cases[] = {
        {"values repeated and alternating",
         repeated.constData(),
         {"1,500", "2,000", "1,500", "", "2,000", "-0,250", "1,500"}},
        {"more values than the site keeps",
         many.constData(),
         {"1,500", "1,000", "2,000", "3,000", "4,000", "5,000", "6,000", "7,000", "8,000", "9,000", "1,500", "9,000"}},
        {"dates at a date mask",
         "SELECT TO_CHAR(D, 'DD/MM/YYYY') FROM (SELECT 1 N, TO_DATE('05/03/2026') D FROM DUAL"
         " UNION ALL SELECT 2, TO_DATE('06/03/2026') FROM DUAL UNION ALL SELECT 3, TO_DATE('05/03/2026') FROM DUAL"
         " UNION ALL SELECT 4, TO_DATE('05/03/2026') + 0.5 FROM DUAL) ORDER BY N",
         {"05/03/2026", "06/03/2026", "05/03/2026", "05/03/2026"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList got;
        // Declared before the macro, since the assignment inside ASSERT_NO_THROW is in a scope of
        // its own and the rows are read after it.
        QSqlQuery q;
        ASSERT_NO_THROW(q = exec(c.sql)) << c.sql;
        while (q.next()) got << (q.value(0).isNull() ? QString() : q.value(0).toString());
        // Joining with a bar gives one readable line and also shows a wrong number of rows. The
        // first case reads 1,500|2,000|1,500||2,000|-0,250|1,500, where the NULL is the empty
        // place between two bars.
        EXPECT_EQ(got.join(u'|').toStdString(), c.expected.join(u'|').toStdString());
    }
}

// Callers see one exception type whatever went wrong. Conditions that Oracle numbers carry its ORA
// code, while a missing routine or table is reported in SQLite's words.
TEST_F(Dialect, FailuresAreTheDatabaseErrors) {
    struct Case {
        const char *name;
        const char *sql;
        const char *message;
    };
    // CURRVAL fails because this fixture's connection has not drawn from the sequence yet.
    // '01/02/2026 10:00' fails because the default mask ends after the year and the time is left
    // over. A missing table is reported with its schema and in the case it was written, since the
    // two parts become one SQLite name.
    const Case cases[] = {
        {"missing sequence", "SELECT SQ_X.NEXTVAL SEQUENCIAL FROM DUAL", "ORA-02289"},
        {"currval before nextval", "SELECT KOVRA_FIN.SQ_T.CURRVAL FROM DUAL", "ORA-08002"},
        {"invalid number", "SELECT TO_NUMBER('12a') FROM DUAL", "ORA-01722"},
        {"invalid day", "SELECT TO_DATE('31/02/2026') FROM DUAL", "ORA-01847"},
        {"text after the mask", "SELECT TO_DATE('01/02/2026 10:00') FROM DUAL", "ORA-01830"},
        {"missing routine", "SELECT KOVRA.PKG_NADA.FUNCAO FROM DUAL", "no such function"},
        {"missing table keeps its name", "SELECT * FROM KOVRA_FIN.NADA", "no such table: KOVRA_FIN.NADA"},
        {"missing table in a block", "BEGIN INSERT INTO kovra_mat.nada (k) VALUES (1); END;",
         "no such table: kovra_mat.nada"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            exec(c.sql);
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const kf::rtl::EDatabaseError &e) {
            // Only a part of the message is compared, so the case holds whatever text surrounds
            // the code.
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.message))) << e.Message().toStdString();
        }
    }
}

// The sequence starts at 10, and each NEXTVAL draws one value however its name is written: 10,
// then 11, then 12 inside the INSERT.
TEST_F(Dialect, SequencesCountPerName) {
    EXPECT_EQ(count("SELECT KOVRA_FIN.SQ_T.NEXTVAL FROM DUAL"), 10);
    EXPECT_EQ(count("SELECT SQ_T.NEXTVAL SEQUENCIAL FROM DUAL"), 11); // unqualified finds the schema's
    // CURRVAL repeats the last value and draws none. If it did draw one, the INSERT below would
    // store 13.
    EXPECT_EQ(count("SELECT SQ_T.CURRVAL FROM DUAL"), 11);
    exec("INSERT INTO KOVRA_FIN.T (K) VALUES (KOVRA_FIN.SQ_T.NEXTVAL)");
    EXPECT_EQ(count("SELECT MAX(K) FROM KOVRA_FIN.T"), 12);
}

// Dates are numbers of days here, so an offset of 0.5 is twelve hours: 10:30 becomes 22:30 on the
// same day.
TEST_F(Dialect, SysdateIsTheLocalClockPlusTheOffset) {
    const double local = kf::rtl::EncodeDateTime(2026, 3, 14, 10, 30, 0, 0);
    // A fixed clock makes exact comparison possible, since the real one would move on between the
    // statements.
    kf::rtl::setClock([local] { return local; });
    SetSysdateOffset(0.5);
    EXPECT_DOUBLE_EQ(value("SELECT SYSDATE \"Data\" FROM DUAL").toDouble(), local + 0.5);
    EXPECT_EQ(value("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI') FROM DUAL").toString(),
              QStringLiteral("14/03/2026 22:30"));
    // TRUNC drops the fraction that holds the time, which leaves midnight of 14 March.
    EXPECT_DOUBLE_EQ(value("SELECT TRUNC(SYSDATE) FROM DUAL").toDouble(), kf::rtl::EncodeDate(2026, 3, 14));
    // The result of TRUNC still has to count as a date when it is concatenated. Taken for a plain
    // number, it would be written as a count of days.
    EXPECT_EQ(value("SELECT TRUNC(SYSDATE) || '' FROM DUAL").toString(), QStringLiteral("14/03/2026"));
}

// Runs forms that Oracle accepts and SQLite does not take as written, and checks what they did to
// the rows and not how they were translated.
TEST_F(Dialect, StatementShapes) {
    exec("INSERT INTO KOVRA_FIN.T (K, S) VALUES (1, 'a')");
    exec("INSERT INTO KOVRA_FIN.T (K, S) VALUES (2, 'b')");
    // SQLite allows no alias before the column assigned in SET, so the translation has to drop
    // that one but keep the alias on the right side and in WHERE, where it is valid.
    exec("UPDATE KOVRA_FIN.T t SET t.S = t.S || '!' WHERE t.K = 1");
    EXPECT_EQ(value("SELECT S FROM KOVRA_FIN.T WHERE K = 1").toString(), QStringLiteral("a!"));
    // Oracle lets DELETE go without FROM. The WHERE must survive the rewriting, or the row with K
    // = 2 would go too and the count below would be 0.
    exec("DELETE KOVRA_FIN.T WHERE K = 1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM KOVRA_FIN.T"), 1);
    // DUAL has to accept an UPDATE, with and without a schema, and not fail as an object that
    // cannot be written.
    EXPECT_NO_THROW(exec("UPDATE DUAL SET DUMMY = DUMMY"));
    EXPECT_NO_THROW(exec("UPDATE kovra.dual SET DUMMY = DUMMY"));
    exec("INSERT INTO KOVRA_FIN.T (K, S) VALUES (3, 'c')");
    QSqlQuery q = exec("SELECT ROWNUM, K FROM KOVRA_FIN.T ORDER BY K");
    QList<int> numbers;
    while (q.next()) numbers.append(q.value(0).toInt());
    // The rows left have K 2 and 3, so 1 and 2 can only come from counting the rows.
    EXPECT_EQ(numbers, (QList<int>{1, 2}));
    exec("DELETE KOVRA_FIN.T");
    EXPECT_EQ(count("SELECT COUNT(*) FROM KOVRA_FIN.T"), 0);
}

// The first two rows of A find their B, and the third asks for B 9, which does not exist, so the
// plain join drops it. Row 1 finds C 1, while row 2 asks for C 9 and stays with an empty name.
TEST_F(Dialect, OuterJoinsKeepInnerConditions) {
    exec("CREATE TABLE KOVRA_FIN.A (K NUMBER, B NUMBER, C NUMBER)");
    exec("CREATE TABLE KOVRA_FIN.B (K NUMBER, NOME VARCHAR2(10))");
    exec("CREATE TABLE KOVRA_FIN.C (K NUMBER, NOME VARCHAR2(10))");
    exec("INSERT INTO KOVRA_FIN.A VALUES (1, 1, 1)");
    exec("INSERT INTO KOVRA_FIN.A VALUES (2, 1, 9)");
    exec("INSERT INTO KOVRA_FIN.A VALUES (3, 9, 1)");
    exec("INSERT INTO KOVRA_FIN.B VALUES (1, 'b1')");
    exec("INSERT INTO KOVRA_FIN.C VALUES (1, 'c1')");
    // B joined plainly, C outer; a condition on the outer table's column stays in the ON clause
    QSqlQuery q = exec("SELECT A.K, C.NOME FROM KOVRA_FIN.A A, KOVRA_FIN.B B, KOVRA_FIN.C C\n"
                       "WHERE A.B = B.K AND A.C = C.K (+) AND C.NOME (+) = 'c1' AND A.K > 0 ORDER BY A.K");
    QStringList got;
    while (q.next()) got << q.value(0).toString() + u'=' + q.value(1).toString();
    // Had the test for 'c1' moved to WHERE, row 2 would be lost, because its C.NOME is NULL.
    EXPECT_EQ(got, (QStringList{"1=c1", "2="}));
}

// Sums and products of 17 to 19 digits have to come out exact, so the whole path from TO_NUMBER
// through the arithmetic to TO_CHAR must stay in 64-bit integers. The zeros of the mask pad the
// result on the left, and the nines before them add digits only when the number has them.
TEST_F(Dialect, ControlExpressionKeepsEveryDigit) {
    const char *sql = "SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
                      "'FM999999999999000000000000000000') retorno FROM dual";
    struct Case {
        const char *name;
        const char *datum, *valor, *operacao, *expected;
    };
    // In the first case (0 + 123456) * 3 = 370368, padded to 18 places. In the 19-digit case
    // (123456789012345670 + 1) * 9 = 1111111101111111039, still below the signed 64-bit limit of
    // about 9.22e18. In the last one the sum has 17 digits and the mask restores the leading zero.
    const Case cases[] = {
        {"modality 07", "000000000000000000", "0000000123456", "3", "000000000000370368"},
        {"zero operation", "023700010000012345", "0000000100000", "0", "000000000000000000"},
        // 17-digit reference and a 19-digit product: beyond a double's 15-16 digits
        {"19 digits", "123456789012345670", "0000000000001", "9", "1111111101111111039"},
        {"18 digits exact", "040901230000123457", "0000000000011", "1", "040901230000123468"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The values are bound as text with their leading zeros, and the TO_NUMBER calls in the
        // statement turn them into numbers.
        const QVariantMap params{{"dadosFavorecido", c.datum}, {"valor", c.valor}, {"tipoOperacao", c.operacao}};
        EXPECT_EQ(value(sql, params).toString().toStdString(), c.expected);
    }
}

// A failing block undoes its work back to its last COMMIT, or back to its start if it had none,
// and what was committed stays. In the second case row 1 is committed and row 2 is undone with the
// failure, so one row is left.
TEST_F(Dialect, BlockKeepsWhatItsLastCommitCommitted) {
    struct Case {
        const char *name;
        const char *block;
        int rows; // rows of T after the block failed
    };
    const Case cases[] = {
        {"fails before its commit",
         "BEGIN INSERT INTO KOVRA_FIN.T (K) VALUES (1); INSERT INTO KOVRA_FIN.NADA VALUES (1); COMMIT; END;", 0},
        {"fails after its commit",
         "begin insert into kovra_fin.t (k) values (1); commit; insert into kovra_fin.t (k) values (2);"
         " insert into kovra_fin.nada values (1);end;",
         1},
        {"no spaces",
         "Begin INSERT INTO KOVRA_FIN.T (K) VALUES (1); COMMIT;INSERT INTO KOVRA_FIN.NADA VALUES (1);End; ", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the row committed by one would otherwise be counted in
        // the next.
        exec("DELETE KOVRA_FIN.T");
        EXPECT_THROW(exec(c.block), kf::rtl::EDatabaseError);
        // A block that fails must leave no transaction open, or the DELETE of the next case would
        // run inside it.
        EXPECT_FALSE(InTransaction(db));
        EXPECT_EQ(count("SELECT COUNT(*) FROM KOVRA_FIN.T"), c.rows);
    }
}

// COMMIT inside a block reaches beyond the block: the row inserted before it, in the transaction
// opened through Qt, is committed along with the block's own row.
TEST_F(Dialect, CommitInABlockCommitsTheSessionsOpenWork) {
    ASSERT_TRUE(db.transaction());
    exec("INSERT INTO KOVRA_FIN.T (K) VALUES (7)");
    exec("BEGIN\nINSERT INTO KOVRA_FIN.T (K) VALUES (8);\nCOMMIT;\nEND;");
    // Nothing follows the COMMIT in the block, so the session is left with no transaction, even
    // though the caller was the one to open it.
    EXPECT_FALSE(InTransaction(db));
    EXPECT_EQ(count("SELECT COUNT(*) FROM KOVRA_FIN.T"), 2);
    EXPECT_NO_THROW(exec("COMMIT")); // nothing open: does nothing
}

// The dialect only sends SET ROLE: the database checks it (the host's, in HostDatabaseTest), and a bare
// connection has nothing that could.
TEST_F(Dialect, SetRoleIsSentForTheDatabaseToCheck) {
    // The cache is shared by the whole process and may already hold other tests' texts, so its
    // size is compared before and after.
    const CacheStatistics before = TranslationCacheStatistics();
    // The double quotes round the password are Oracle's way of quoting it. In the SQLite call it
    // has to be a single-quoted literal, because double quotes would make it an identifier.
    const QList<Statement> out = ToSqlite(QStringLiteral("SET ROLE KOVRA_USER IDENTIFIED BY \"s3cr3t\""));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].text, QStringLiteral("SELECT ora_set_role('KOVRA_USER', 's3cr3t')"));
    EXPECT_TRUE(out[0].holdsSecret);
    // The keyword none becomes upper case like an unquoted role name, and with no password the
    // second argument is NULL.
    EXPECT_EQ(ToSqlite(QStringLiteral("set role none"))[0].text, QStringLiteral("SELECT ora_set_role('NONE', NULL)"));
    // A doubled quote inside the password stays doubled. Undoing it without doubling it again
    // would end the SQL literal after two letters.
    EXPECT_EQ(ToSqlite(QStringLiteral("SET ROLE X IDENTIFIED BY 'it''s'"))[0].text,
              QStringLiteral("SELECT ora_set_role('X', 'it''s')"));
    EXPECT_EQ(TranslationCacheStatistics().entries, before.entries) << "a text with a secret is never cached";
    try {
        // Here the password has no quotes, which is accepted too. The error names the function,
        // which shows that the translated call reached SQLite.
        exec("SET ROLE KOVRA_USER IDENTIFIED BY s3cr3t");
        ADD_FAILURE() << "a bare connection granted a role";
    } catch (const kf::rtl::EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("no such function: ora_set_role"));
    }
}

// A session keeps the pages it reads and its sorts in memory, as a server would: 64 MiB of page
// cache (a negative size is KiB) and temporary storage in memory (2), not SQLite's 2 MiB and files.
TEST_F(Dialect, SessionKeepsItsPagesAndSortsInMemory) {
    // Both settings belong to a connection and not to the database, so they have to be read on the
    // one that Install was given.
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA cache_size")) && q.next());
    EXPECT_EQ(q.value(0).toLongLong(), -65536);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA temp_store")) && q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 2);
}

// Every host schema in the one file: a table each, a stored view across four, one transaction across three.
class OneFile : public ::testing::Test {
protected:
    // The path is a file in a temporary directory, because these tests close the database and open
    // it again, which an in-memory one would not survive.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("host.db"));
        open();
    }
    void TearDown() override { close(); }
    // Every opening takes a new connection name and installs the dialect again, since SQL
    // functions and settings are lost with the old connection. What a test finds after close and
    // open therefore comes from the file.
    void open() {
        name = QUuid::createUuid().toString();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        Install(db, kf::host::DialectNames());
    }
    // The member is released first so that removeDatabase really closes the connection and the
    // file with it.
    void close() {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // -1 marks a query without rows, so it cannot be mistaken for a count of zero.
    qint64 count(const QString &sql) {
        QSqlQuery q = kf::db::oracle::Run(db, sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    // Declared before db and so destroyed after it. Its destructor removes the directory together
    // with the database file.
    QTemporaryDir dir;
    QString path, name;
    QSqlDatabase db;
    // The names must be among those that DialectNames hands in, as a name with an unknown schema
    // is left unmapped. The length of this list is the table count expected at the end of the
    // first test.
    const QStringList schemas = {"KOVRA",     "KOVRA_FIN", "KOVRA_MAT", "KOVRA_FIS",  "KOVRA_RH",  "KOVRA_GER",
                                 "KOVRA_VEN", "KOVRA_PCP", "KOVRA_PEC", "KOVRA_ACAD", "KOVRA_COOP"};
};

// Tables of the same name in different schemas must stay separate within one file, and a view over
// several of them must still work on a connection that did not create it.
TEST_F(OneFile, ElevenSchemasAndAStoredViewAcrossFourLiveInOneFile) {
    for (const QString &schema : schemas) {
        SCOPED_TRACE(schema.toStdString());
        ASSERT_NO_THROW(kf::db::oracle::Run(
            db, QStringLiteral("CREATE TABLE %1.REGISTRO (K NUMBER, NOME VARCHAR2(20))").arg(schema)));
        // Both places marked %1 are filled by the one arg call, so the single row of each table
        // holds the name of its own schema and shows later which table was read.
        ASSERT_NO_THROW(
            kf::db::oracle::Run(db, QStringLiteral("INSERT INTO %1.REGISTRO (K, NOME) VALUES (1, '%1')").arg(schema)));
    }
    kf::db::oracle::Run(
        db,
        QStringLiteral("CREATE VIEW V_QUATRO AS\n"
                       "SELECT A.NOME || '/' || B.NOME || '/' || C.NOME || '/' || D.NOME NOMES\n"
                       "  FROM KOVRA.REGISTRO A, KOVRA_FIN.REGISTRO B, KOVRA_ACAD.REGISTRO C, KOVRA_COOP.REGISTRO D\n"
                       " WHERE B.K = A.K AND C.K = A.K AND D.K = A.K"));
    close();
    // The listing is taken after closing, when SQLite's journal has gone too. A file for each
    // schema would show up here as a further entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"host.db"});

    open(); // a new connection reads the view as stored: nothing is re-created on open
    // All rows have K = 1, so the join gives one row, and the order of the names shows that each
    // alias reached its own table.
    QSqlQuery q = kf::db::oracle::Run(db, QStringLiteral("SELECT NOMES FROM V_QUATRO"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("KOVRA/KOVRA_FIN/KOVRA_ACAD/KOVRA_COOP"));
    // Being of type view shows that the definition itself was stored, not a table holding a copy
    // of its result.
    q = kf::db::oracle::Run(db, QStringLiteral("SELECT type FROM sqlite_master WHERE name = 'V_QUATRO'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("view"));
    // The percent sign also matches nothing at all, so the plain KOVRA.REGISTRO is counted with
    // the ten that have a suffix.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'KOVRA%.REGISTRO'")),
              11);
    // main alone: nothing attached (temp holds only the connection's own dictionary view)
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pragma_database_list WHERE name <> 'temp'")), 1);
}

// Schemas are only parts of table names in one database, so one ordinary SQLite transaction covers
// them all and one rollback undoes them together.
TEST_F(OneFile, ATransactionAcrossThreeSchemasRolledBackLeavesNothing) {
    for (const char *schema : {"KOVRA_FIN", "KOVRA_MAT", "KOVRA_RH"})
        kf::db::oracle::Run(db, QStringLiteral("CREATE TABLE %1.REGISTRO (K NUMBER)").arg(QLatin1String(schema)));
    // The tables are created before this point. Created inside the transaction, they would vanish
    // with it and the counts at the end would fail instead of giving 0.
    ASSERT_TRUE(db.transaction());
    kf::db::oracle::Run(db, QStringLiteral("INSERT INTO KOVRA_FIN.REGISTRO (K) VALUES (1)"));
    kf::db::oracle::Run(db, QStringLiteral("INSERT INTO KOVRA_MAT.REGISTRO (K) VALUES (2)"));
    kf::db::oracle::Run(db, QStringLiteral("INSERT INTO KOVRA_RH.REGISTRO (K) VALUES (3)"));
    // The row is visible inside the transaction, so the zeros found later are due to the rollback
    // and not to an insert that did nothing.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KOVRA_RH.REGISTRO")), 1);
    ASSERT_TRUE(db.rollback());
    // Reopening makes the last counts come from the file and not from anything the old connection
    // still held.
    close();
    open();
    for (const char *schema : {"KOVRA_FIN", "KOVRA_MAT", "KOVRA_RH"}) {
        SCOPED_TRACE(schema);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.REGISTRO").arg(QLatin1String(schema))), 0);
    }
}

// Text that means the same to both databases has to come out character for character, including
// its letter case and its spacing.
TEST(DialectTranslation, PlainStatementsPassUnchanged) {
    const char *texts[] = {
        "SELECT A, B FROM V_PAGAMENTO_REMESSA WHERE A = :A",
        "INSERT INTO WORK_TABLE(SEQUENCIAL_TITULO_PAGAR) VALUES (:X)",
        "select * from dual where dummy like '*BDE*%' order by 1",
    };
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        const QList<Statement> out = ToSqlite(QString::fromUtf8(t));
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out[0].text, QString::fromUtf8(t));
    }
}

// Every schema-qualified name becomes one quoted name of the main database; nothing else moves.
TEST(DialectTranslation, SchemaNamesMapToOneNameOfTheMainDatabase) {
    // A routine of two parts, written without parentheses, looks just like a column qualified by
    // its table. Registering the name tells the translator that it is a call, while the three-part
    // names below need no such help.
    RegisterRoutine(QStringLiteral("KOVRA.SET_NLS_PARAMETERS"));
    struct Case {
        const char *name;
        const char *sql;
        QStringList expected; // the SQL parts in order; "<commit>" stands for a commit
    };
    // Quoting a schema makes its case count, so "kovra_fin" is not the known KOVRA_FIN and stays
    // as written. In the block, a savepoint encloses the statements up to each COMMIT: it is
    // released, the commit follows, and a new savepoint opens for the rest, even when only END is
    // left. That order lets a failure undo just the work since the last commit.
    const Case cases[] = {
        {"select",
         "SELECT A, B FROM KOVRA_FIN.TITULO_PAGAR WHERE A = :A",
         {"SELECT A, B FROM \"KOVRA_FIN.TITULO_PAGAR\" WHERE A = :A"}},
        {"insert",
         "INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR) VALUES (:X)",
         {"INSERT INTO \"KOVRA_FIN.LOG_REMESSA_PAGFOR\"(SEQUENCIAL_TITULO_PAGAR) VALUES (:X)"}},
        {"lower case keeps its case",
         "select * from kovra.kovra_session where name like '*BDE*%' order by n_value",
         {"select * from \"kovra.kovra_session\" where name like '*BDE*%' order by n_value"}},
        {"update with an alias",
         "UPDATE KOVRA_FIN.TITULO_PAGAR T SET T.SITUACAO = 'B' WHERE T.SEQUENCIAL_TITULO_PAGAR = :S",
         {"UPDATE \"KOVRA_FIN.TITULO_PAGAR\" AS T SET SITUACAO = 'B' WHERE T.SEQUENCIAL_TITULO_PAGAR = :S"}},
        {"delete without from",
         "DELETE KOVRA_FIN.LOG_REMESSA_PAGFOR",
         {"DELETE FROM \"KOVRA_FIN.LOG_REMESSA_PAGFOR\""}},
        {"outer join",
         "SELECT L.X, F.Y FROM KOVRA_FIN.LOG_REMESSA_PAGFOR L, KOVRA_MAT.FORNECEDOR F "
         "WHERE L.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)",
         {"SELECT L.X, F.Y FROM \"KOVRA_FIN.LOG_REMESSA_PAGFOR\" L\n"
          "LEFT JOIN \"KOVRA_MAT.FORNECEDOR\" F ON L.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR"}},
        {"sub-query",
         "SELECT * FROM (SELECT K FROM KOVRA_FIN.T WHERE K IN (SELECT K FROM KOVRA_MAT.U)) X",
         {"SELECT * FROM (SELECT K FROM \"KOVRA_FIN.T\" WHERE K IN (SELECT K FROM \"KOVRA_MAT.U\")) X"}},
        {"quoted schema and name",
         "SELECT * FROM \"KOVRA_FIN\".\"TITULO_PAGAR\"",
         {"SELECT * FROM \"KOVRA_FIN.TITULO_PAGAR\""}},
        {"quoted schema", "SELECT * FROM \"KOVRA_FIN\".TITULO_PAGAR", {"SELECT * FROM \"KOVRA_FIN.TITULO_PAGAR\""}},
        {"quoted name", "SELECT * FROM KOVRA_FIN.\"Titulo\"", {"SELECT * FROM \"KOVRA_FIN.Titulo\""}},
        {"quoted lower-case schema is another schema",
         "SELECT * FROM \"kovra_fin\".T",
         {"SELECT * FROM \"kovra_fin\".T"}},
        {"column named like a table",
         "SELECT BANCO.CODIGO_BANCO, C.BANCO FROM KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.BANCO BANCO",
         {"SELECT BANCO.CODIGO_BANCO, C.BANCO FROM \"KOVRA_FIN.CONTA_CORRENTE\" C, \"KOVRA_FIN.BANCO\" BANCO"}},
        {"string literal", "SELECT 'KOVRA_FIN.X' FROM DUAL", {"SELECT 'KOVRA_FIN.X' FROM DUAL"}},
        {"comments",
         "SELECT 1 /* KOVRA_FIN.X */ FROM DUAL -- KOVRA_FIN.Y",
         {"SELECT 1 /* KOVRA_FIN.X */ FROM DUAL -- KOVRA_FIN.Y"}},
        {"dual of a schema", "SELECT DUMMY FROM kovra.dual", {"SELECT DUMMY FROM DUAL"}},
        {"sequence with its schema",
         "SELECT KOVRA_FIN.SQ_X.NEXTVAL FROM DUAL",
         {"SELECT ora_nextval('KOVRA_FIN.SQ_X') FROM DUAL"}},
        {"sequence alone", "SELECT SQ_X.CURRVAL FROM DUAL", {"SELECT ora_currval('SQ_X') FROM DUAL"}},
        {"routine with parentheses",
         "SELECT KOVRA.PKG_ERRO.MENSAGEM_ERRO(:m) FROM DUAL",
         {"SELECT kovra__pkg_erro__mensagem_erro(:m) FROM DUAL"}},
        {"routine without parentheses",
         "SELECT KOVRA.PKG_KOVRA.GET_EMPRESA EMPRESA FROM DUAL",
         {"SELECT kovra__pkg_kovra__get_empresa() EMPRESA FROM DUAL"}},
        {"registered routine of two parts",
         "SELECT KOVRA.SET_NLS_PARAMETERS FROM DUAL",
         {"SELECT kovra__set_nls_parameters() FROM DUAL"}},
        {"block",
         "BEGIN DELETE KOVRA_FIN.T WHERE K = 1; KOVRA.PKG_KOVRA.SET_EMPRESA(:e); COMMIT; END;",
         {"SAVEPOINT kf_block", "DELETE FROM \"KOVRA_FIN.T\" WHERE K = 1", "SELECT kovra__pkg_kovra__set_empresa(:e)",
          "RELEASE kf_block", "<commit>", "SAVEPOINT kf_block", "RELEASE kf_block"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList got;
        // A commit is told by its kind and not by its text, so a marker stands in for it in the
        // list.
        for (const Statement &st : ToSqlite(QString::fromUtf8(c.sql)))
            got << (st.kind == Statement::Kind::Commit ? QStringLiteral("<commit>") : st.text);
        EXPECT_EQ(got.join(QLatin1String(" | ")).toStdString(), c.expected.join(QLatin1String(" | ")).toStdString());
    }
}

// A schema is one the host handed in: before, its name is left as written (and so cached); after, the
// same text maps it. The connection keeps what it was installed with, for a library handed it.
TEST(DialectTranslation, ASchemaIsMappedOnceTheHostHandsItIn) {
    // The same text is translated before and after its schema is known, so a cached first
    // translation must not be served the second time.
    const QString sql = QStringLiteral("SELECT K FROM KF_OUTRO_ESQUEMA.T WHERE K = 1");
    EXPECT_EQ(ToSqlite(sql).first().text, sql);
    EXPECT_FALSE(KnownHostNames().schemas.contains(QStringLiteral("KF_OUTRO_ESQUEMA")));

    const QString name = QUuid::createUuid().toString();
    {
        // The inner scope destroys the connection object and the query before removeDatabase is
        // called below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        EXPECT_TRUE(InstalledHostNames(db).schemas.isEmpty()) << "not installed yet";
        // The schema is given in lower case on purpose: the process-wide list answers it in upper
        // case, while the connection keeps the spelling it was given.
        Install(db,
                {{QStringLiteral("kf_outro_esquema"), QStringLiteral("KOVRA_FIN")}, QStringLiteral("OUTRO_USUARIO")});
        // Install has to make the earlier cache entry for this text void, or the unmapped
        // translation would come back here.
        EXPECT_EQ(ToSqlite(sql).first().text, QStringLiteral("SELECT K FROM \"KF_OUTRO_ESQUEMA.T\" WHERE K = 1"));
        const HostNames kept = InstalledHostNames(db);
        // The connection keeps exactly the two schemas handed to it, not those that other
        // connections have registered.
        EXPECT_EQ(kept.schemas, (QStringList{QStringLiteral("kf_outro_esquema"), QStringLiteral("KOVRA_FIN")}));
        EXPECT_EQ(kept.defaultUser, QStringLiteral("OUTRO_USUARIO"));
        EXPECT_TRUE(KnownHostNames().schemas.contains(QStringLiteral("KF_OUTRO_ESQUEMA")));
        EXPECT_EQ(KnownHostNames().defaultUser, QStringLiteral("OUTRO_USUARIO"));
        // No user name was set on this connection, so USER falls back to the default user given to
        // Install.
        QSqlQuery q = kf::db::oracle::Run(db, QStringLiteral("SELECT USER FROM DUAL"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("OUTRO_USUARIO")) << "the user of a connection that names none";
    }
    QSqlDatabase::removeDatabase(name);
    RegisterHostNames(kf::host::DialectNames()); // the host's user again, for the tests after this one
}

// A user name on the connection wins over the default of the installed names, and it is answered
// in upper case as Oracle does.
TEST(DialectTranslation, AConnectionsOwnUserIsTheSessionsUser) {
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        // Set before Install and before the first statement, so the name is in place whenever the
        // dialect looks for it.
        db.setUserName(QStringLiteral("fulano"));
        ASSERT_TRUE(db.open());
        Install(db, kf::host::DialectNames());
        QSqlQuery q = kf::db::oracle::Run(db, QStringLiteral("SELECT USER FROM DUAL"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("FULANO"));
    }
    QSqlDatabase::removeDatabase(name);
}

// This mapping is for texts already in SQLite's own syntax. It changes the qualified names and
// DUAL but leaves '' and || alone, which the full translation would turn into Oracle's meaning.
TEST(DialectTranslation, SqliteTextsGetTheirSchemaNamesMappedAlone) {
    EXPECT_EQ(MapSchemaNames(QStringLiteral(
                  "UPDATE KOVRA_FIN.T SET S = '' || 'KOVRA.X' WHERE K = ?1 AND D = kovra.dual -- KOVRA.Y")),
              QStringLiteral("UPDATE \"KOVRA_FIN.T\" SET S = '' || 'KOVRA.X' WHERE K = ?1 AND D = DUAL -- KOVRA.Y"));
}

// The cache drops the text used longest ago, not the one stored first. Text 0 is the oldest entry
// but is used again just before the cache overflows, so text 1 goes instead.
TEST(DialectTranslation, CacheKeepsTheTextsUsedMostRecentlyUpToItsBound) {
    // Clearing also sets the hit and miss counts to zero, on which the exact numbers below rely.
    ClearTranslationCache();
    auto text = [](int i) { return QStringLiteral("SELECT * FROM KOVRA_FIN.T WHERE (K = %1)").arg(i); };
    // Fills the cache exactly to its bound with 4096 different texts, each of them a miss.
    for (int i = 0; i < 4096; ++i) ToSqlite(text(i));
    EXPECT_EQ(TranslationCacheStatistics().entries, 4096);
    ToSqlite(text(0));    // used again: now the most recent
    ToSqlite(text(5000)); // one more pushes out the least recently used, text 1
    CacheStatistics s = TranslationCacheStatistics();
    EXPECT_EQ(s.entries, 4096);
    EXPECT_EQ(s.hits, 1);
    // These are the 4096 misses of the loop and one for text 5000. The second use of text 0 was
    // the single hit.
    EXPECT_EQ(s.misses, 4097);
    ToSqlite(text(0));
    EXPECT_EQ(TranslationCacheStatistics().hits, 2) << "kept";
    // Text 1 has to be translated again, which makes the count 4098 and pushes out another entry
    // in its turn.
    ToSqlite(text(1));
    EXPECT_EQ(TranslationCacheStatistics().misses, 4098) << "dropped";
    EXPECT_EQ(ToSqlite(text(1)).first().text, QStringLiteral("SELECT * FROM \"KOVRA_FIN.T\" WHERE (K = 1)"));
    // Leaves no trace of the 4096 texts for the tests that follow.
    ClearTranslationCache();
}

TEST(DialectTranslation, CacheServesRepeatedTexts) {
    // The comment inside the SQL makes this text unlike any other in the tests, so its first
    // translation is sure to be a miss.
    const QString sql = QStringLiteral("SELECT NVL(X, 0) || 'k' FROM DUAL /* cache test */");
    // Only differences are compared, since the counters run on through all tests in the process.
    const CacheStatistics before = TranslationCacheStatistics();
    ToSqlite(sql);
    ToSqlite(sql);
    ToSqlite(sql);
    const CacheStatistics after = TranslationCacheStatistics();
    EXPECT_EQ(after.misses - before.misses, 1);
    EXPECT_EQ(after.hits - before.hits, 2);
}

} // namespace

namespace {

// A schema-qualified table without an alias is named by its own name, in plain selects and in
// (+) joins, as the server allows.
TEST_F(Dialect, AnUnaliasedTableIsNamedByItsOwnName) {
    // Mapping turns the table into one name that contains a dot, so a column written as banco.nome
    // would find no table called banco. The translation has to keep the short name usable.
    exec("CREATE TABLE KOVRA_FIN.BANCO (CODIGO_BANCO NUMBER, NOME VARCHAR2(20))");
    exec("INSERT INTO KOVRA_FIN.BANCO VALUES (237, 'BRADESCO')");
    exec("INSERT INTO KOVRA_FIN.T (K, S) VALUES (237, 'a')");
    exec("INSERT INTO KOVRA_FIN.T (K, S) VALUES (1, 'b')");
    EXPECT_EQ(value("SELECT banco.nome FROM kovra_fin.banco WHERE banco.codigo_banco = 237").toString(),
              QStringLiteral("BRADESCO"));
    // The row with 237 finds its bank and the row with 1 does not, so "b=" with nothing after it
    // shows that the join stayed an outer one although the joined table has no alias.
    QSqlQuery q = exec("SELECT t.s, banco.nome FROM kovra_fin.t t, kovra_fin.banco WHERE t.k = banco.codigo_banco(+)"
                       " ORDER BY t.s");
    QStringList rows;
    while (q.next()) rows << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
    EXPECT_EQ(rows, (QStringList{"a=BRADESCO", "b="}));
    // Statements that do not name it so are left as they were.
    EXPECT_EQ(ToSqlite(QStringLiteral("SELECT NOME FROM KOVRA_FIN.BANCO")).front().text,
              QStringLiteral("SELECT NOME FROM \"KOVRA_FIN.BANCO\""));
}

} // namespace

// LISTAGG over a DISTINCT, ordered sub-select: each group's values once, joined by the separator (with
// none, joined by nothing); the lists are compared as sets, as no order of the aggregate is promised.
TEST_F(Dialect, ListaggJoinsTheDistinctValuesOfEachGroup) {
    exec("CREATE TABLE KOVRA_VEN.OV (TITULO NUMBER, ORDEM NUMBER, REF VARCHAR2(10))");
    // The row (1, 501, 'A') is there twice, so a sub-select that lost its DISTINCT would list 501
    // twice. Title 3 has nothing but nulls to aggregate.
    for (const char *row : {"(1, 501, 'A')", "(1, 502, 'B')", "(1, 501, 'A')", "(2, 503, 'C')", "(3, NULL, NULL)"})
        exec(QByteArray("INSERT INTO KOVRA_VEN.OV VALUES ").append(row).constData());
    QSqlQuery q =
        exec("SELECT X.TITULO, SUBSTR(LISTAGG(X.ORDEM, ', ') WITHIN GROUP (ORDER BY X.ORDEM), 1, 100) ORDENS,\n"
             "       LISTAGG(X.REF) WITHIN GROUP (ORDER BY X.REF) REFS\n"
             "  FROM (SELECT DISTINCT TITULO, ORDEM, REF FROM KOVRA_VEN.OV ORDER BY TITULO, ORDEM) X\n"
             " GROUP BY X.TITULO ORDER BY X.TITULO");
    struct Expected {
        QStringList ordens;
        QStringList refs;
    };
    // One entry for each title from 1 to 3, in the order the query sorts them.
    const Expected expected[] = {{{"501", "502"}, {"A", "B"}}, {{"503"}, {"C"}}, {{}, {}}};
    for (const Expected &e : expected) {
        ASSERT_TRUE(q.next());
        // Splitting an empty text would otherwise give a list with one empty element, and the
        // group of nulls would not match its empty list.
        QStringList ordens = q.value(1).toString().split(QStringLiteral(", "), Qt::SkipEmptyParts);
        // Sorting makes "502, 501" as good as "501, 502".
        ordens.sort();
        EXPECT_EQ(ordens, e.ordens) << q.value(0).toInt();
        QString refs = q.value(2).toString();
        // SQLite's group_concat puts a comma between values when it is given no separator, while
        // LISTAGG puts nothing. For title 1 the length has to be 2, and with a comma it would be
        // 3.
        EXPECT_EQ(refs.size(), e.refs.join(QString()).size()) << "no separator between the references";
        for (const QString &r : e.refs) EXPECT_TRUE(refs.contains(r)) << r.toStdString();
        EXPECT_EQ(q.value(1).isNull(), e.ordens.isEmpty()) << "a group of nulls aggregates to null";
    }
    // There must be exactly three groups.
    EXPECT_FALSE(q.next());
    const QString translated =
        ToSqlite(QStringLiteral("SELECT LISTAGG(A, ',') WITHIN GROUP (ORDER BY A) FROM DUAL")).first().text;
    EXPECT_EQ(translated, QStringLiteral("SELECT group_concat(A, ',') FROM DUAL"));
}

// The field-name check of the bar-code layouts asks the server's dictionary with a bound name.
TEST_F(Dialect, AllTabColumnsListsEachSchemasColumnsInUpperCase) {
    // One column is declared in lower case to show that the dictionary answers in upper case, as
    // Oracle does for names written without quotes.
    exec(
        "CREATE TABLE KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE NUMBER, nosso_numero VARCHAR2(20))");
    exec("CREATE VIEW KOVRA_FIN.V_T AS SELECT K FROM KOVRA_FIN.T");
    // The name is bound and not written into the text, so it is compared as a plain value whatever
    // characters it holds.
    const char *sql =
        "SELECT 1 FROM ALL_TAB_COLUMNS WHERE OWNER = 'KOVRA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"
        " AND COLUMN_NAME = :campo";
    struct Case {
        const char *name;
        const char *campo;
        bool found;
    };
    // The comparison itself keeps case apart, so only the upper-case spelling is found. S is a
    // column of the fixture's table T and must not turn up under another table. The value with
    // quotes matches no column name and so gives no row.
    const Case cases[] = {
        {"a column", "ID_TITULO_PAGAR_MODALIDADE", true},
        {"a column declared in lower case is kept in upper case", "NOSSO_NUMERO", true},
        {"lower case finds nothing", "id_titulo_pagar_modalidade", false},
        {"a column of another table", "S", false},
        {"a quote is only a name", "X' OR '1' = '1", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSqlQuery q = exec(sql, {{QStringLiteral("campo"), QString::fromUtf8(c.campo)}});
        EXPECT_EQ(q.next(), c.found);
    }
    // The three are K, S and D, the columns the fixture declares.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE OWNER = 'KOVRA_FIN' AND TABLE_NAME = 'T'").toInt(), 3);
    // The columns of a view are listed as well, and its one column K is found by the view's name
    // without the schema.
    EXPECT_EQ(value("SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE TABLE_NAME = 'V_T'").toString(),
              QStringLiteral("K"));
    // The owner comes from the schema part of the stored name. SQLite's own database name must not
    // show through, nor an empty owner for objects without a schema.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE OWNER = 'main' OR OWNER = ''").toInt(), 0);
}

// Format masks and conversions without a database.

#include "platform/db/oracle/OracleFormat.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

using namespace kf::db::oracle;

namespace {

// Checks number and date formatting as plain function calls, with no connection opened. Each table
// test runs its rows through one loop, comparing the text produced with the text expected. The
// date test goes both ways: it parses the text with the row's mask, then writes the result with
// one fixed mask, so a row passes only if both conversions agree. Expected texts use a comma for
// decimals and a dot for groups.
TEST(OracleFormat, NumberMasks) {
    struct Case {
        const char *name;
        // The flag picks the member that counts: true reads the integer, as in {true, -42, 0},
        // false the double, as in {false, 0, 2.5}.
        OraNumber value;
        const char *mask, *expected;
    };
    // Without FM the result keeps one place for the sign: mask 999 gives four characters, so 5
    // becomes three blanks and the digit, and 12345, which does not fit, becomes four # signs.
    const Case cases[] = {
        {"fill mode keeps zero positions", {false, 0, 0.5}, "FM9990D000", "0,500"},
        {"fill mode trims trailing nines", {false, 0, 2.5}, "FM9990D99", "2,5"},
        {"padded with the sign position", {true, 5, 0}, "999", "   5"},
        {"negative", {true, -42, 0}, "FM9999", "-42"},
        {"too many digits", {true, 12345, 0}, "999", "####"},
        {"group separator", {true, 1234567, 0}, "FM9G999G999", "1.234.567"},
        {"group separator not before the first digit", {true, 567, 0}, "FM9G999", "567"},
        {"rounds to the mask", {false, 0, 1.2356}, "FM990D00", "1,24"},
        {"eighteen forced digits", {true, 370368, 0}, "FM999999999999000000000000000000", "000000000000370368"},
        {"zero with nines", {true, 0, 0}, "999", "   0"},
        // Rounded once, half away from zero on the value's own digits, as its cents are: 1.005 is
        // 1,01 (its binary value, 1.00499..., gave 1,00), 2.675 is 2,68, 0.125 is 0,13.
        {"a half below its binary value", {false, 0, 1.005}, "FM990D00", "1,01"},
        {"another", {false, 0, 2.675}, "FM990D00", "2,68"},
        {"an exact binary half", {false, 0, 0.125}, "FM990D00", "0,13"},
        {"below the half", {false, 0, 1.004}, "FM990D00", "1,00"},
        {"a carry into the whole part", {false, 0, 9.995}, "FM990D00", "10,00"},
        {"a negative half", {false, 0, -1.005}, "FM990D00", "-1,01"},
        {"grouped", {false, 0, 401.005}, "FM999G990D00", "401,01"},
        {"no places", {false, 0, 2.5}, "FM990", "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.mask)).toStdString(), c.expected);
    }
}

TEST(OracleFormat, NumberText) {
    // With no mask, the zero before the decimal comma is dropped.
    EXPECT_EQ(NumberText({false, 0, 0.5}), QStringLiteral(",5"));
    EXPECT_EQ(NumberText({false, 0, -1.25}), QStringLiteral("-1,25"));
    EXPECT_EQ(NumberText({false, 0, 3.0}), QStringLiteral("3"));
    // This is 2^53 + 1, which a double cannot hold; passing through one would end in 992.
    EXPECT_EQ(NumberText({true, 9007199254740993LL, 0}), QStringLiteral("9007199254740993"));
}

TEST(OracleFormat, DatesReadAndWritten) {
    // A fixed day keeps the rows repeatable, since parts missing from the text come from it:
    // "2026" alone takes June from here, and day 1.
    const double today = kf::rtl::EncodeDate(2026, 6, 15);
    struct Case {
        const char *name;
        const char *text, *mask;
        const char *expected; // formatted back with DD/MM/YYYY HH24:MI:SS, or the error code
    };
    const Case cases[] = {
        {"dashes in the mask, slashes in the value", "31/12/2026", "DD-MM-YYYY", "31/12/2026 00:00:00"},
        {"time", "01/02/2026 13:45:10", "DD/MM/YYYY HH24:MI:SS", "01/02/2026 13:45:10"},
        {"short year", "01/02/26", "DD/MM/RR", "01/02/2026 00:00:00"},
        {"old year", "01/01/1500", "DD/MM/YYYY", "01/01/1500 00:00:00"},
        {"month name", "05-MAR-2026", "DD-MON-YYYY", "05/03/2026 00:00:00"},
        {"mask longer than the value", "2026", "YYYY-MM-DD", "01/06/2026 00:00:00"},
        {"bad month", "01/13/2026", "DD/MM/YYYY", "ORA-01843"},
        {"letters for digits", "aa/01/2026", "DD/MM/YYYY", "ORA-01858"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const auto date = ParseDate(QString::fromLatin1(c.text), QString::fromLatin1(c.mask), today, error);
        // Nine characters are exactly the length of a code such as ORA-01843, so the message after
        // it is not compared.
        const QString got = date ? FormatDate(*date, QStringLiteral("DD/MM/YYYY HH24:MI:SS")) : error.left(9);
        EXPECT_EQ(got.toStdString(), c.expected);
    }
    // FM drops the padding, giving 5 rather than 05, and the quoted part is copied as it stands.
    EXPECT_EQ(FormatDate(kf::rtl::EncodeDate(2026, 3, 5), QStringLiteral("FMDD \"de\" Month")),
              QString::fromUtf8("5 de Março"));
}

} // namespace

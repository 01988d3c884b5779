/*
 * Checks how text becomes numbers and dates under the Brazilian conventions: decimal comma and day
 * before month. Good input is compared with its value, bad input must raise EConvertError.
 */
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

#include <gtest/gtest.h>

using namespace kf::rtl;

TEST(StrToFloat, DecimalComma) {
    EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
    // Blanks around a number are accepted here, while StrToInt below refuses "1 ".
    EXPECT_DOUBLE_EQ(StrToFloat(" -2,25 "), -2.25);
    EXPECT_DOUBLE_EQ(StrToFloat("12"), 12.0);
    EXPECT_DOUBLE_EQ(StrToFloat("1,5E3"), 1500.0);
}

TEST(StrToFloat, RejectsThousandsAndText) {
    for (const char *bad : {"1.234,56", "abc", "", "1,2,3", "1.5", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToFloat(bad), EConvertError);
        double v;
        EXPECT_FALSE(TryStrToFloat(bad, v));
    }
    // The loop has already shown that "abc" raises, so the catch is reached and the message
    // compared.
    try {
        StrToFloat("abc");
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
}

TEST(StrToInt, Strict) {
    EXPECT_EQ(StrToInt("0001234"), 1234);
    EXPECT_EQ(StrToInt("-7"), -7);
    // A leading $ marks hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(StrToInt("$1F"), 31);
    // 3000000000 is beyond the 32-bit limit of 2147483647; StrToInt64 takes it below.
    for (const char *bad : {"", "12a", "1 ", "3000000000", "1,0"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToInt(bad), EConvertError);
    }
    EXPECT_EQ(StrToInt64("3000000000"), 3000000000LL);
    EXPECT_EQ(StrToIntDef("x", 5), 5);
}

TEST(StrToDate, ShortDateFormat) {
    EXPECT_EQ(StrToDate("31/12/2026"), EncodeDate(2026, 12, 31));
    EXPECT_EQ(StrToDate("1/2/2024"), EncodeDate(2024, 2, 1));
    // 31/02 has the right form but names no real day, so the calendar is checked too.
    for (const char *bad : {"31/02/2024", "2024-01-01", "", "aa/bb/cccc", "32/01/2024"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToDate(bad), EConvertError);
    }
    EXPECT_EQ(StrToDateTime("05/01/2026 10:30:15"), EncodeDateTime(2026, 1, 5, 10, 30, 15, 0));
}

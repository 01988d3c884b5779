/*
 * Checks how numbers and dates are turned into text. FormatFloat runs over a table of masks, where
 * "." and "," stand for the decimal and thousands places while the output uses "," and "." for
 * them. FloatToStr and FormatDateTime are checked call by call, without a table.
 */
#include "platform/rtl/Format.h"

#include <gtest/gtest.h>

using namespace kf::rtl;

namespace {

struct FloatCase {
    const char *name;
    const char *mask;
    double value;
    const char *expected;
};

// Halves round away from zero on the decimal digits: 0.285 is stored slightly below its half and
// still gives "0,29", and 2.5 gives "3" where Round gives 2. Literals inside the digits split them
// from the right, so 13400000 under "00000-000" puts its last three digits after the dash.
// Sections stand for positive, negative and zero; a negative section brings its own sign, so -5
// reads "(5,00)".
const FloatCase kFloatCases[] = {
    {"half away at 0.125", "0.00", 0.125, "0,13"},
    {"0.285 on its decimal digits", "0.00", 0.285, "0,29"},
    {"1.005 on its decimal digits", "0.00", 1.005, "1,01"},
    {"thousands", "#,##0.00", 1234.566, "1.234,57"},
    {"negative half away", "0.00", -0.125, "-0,13"},
    {"negative thousands", "#,##0.00", -1234.566, "-1.234,57"},
    {"rounds to zero unsigned", "0.00", -0.004, "0,00"},
    {"whole", "0", 2.5, "3"},
    {"whole negative", "0", -2.5, "-3"},
    {"leading zeros", "000000000000000", 12345678000190.0, "012345678000190"},
    {"more digits than mask", "00000000", 123456789.0, "123456789"},
    {"comma first form", ",0.00", 1234567.891, "1.234.567,89"},
    {"long thousands", "##,###,##0.00", 0.5, "0,50"},
    {"long thousands big", "##,###,##0.00", 12345678.9, "12.345.678,90"},
    {"four decimals", ",0.0000", 1.23456, "1,2346"},
    {"optional decimals dropped", "0.##", 1.0, "1"},
    {"optional decimals kept", "0.##", 1.5, "1,5"},
    {"hash only zero", "#", 0.0, ""},
    {"carry into new digit", "0.00", 9.999, "10,00"},
    {"sections negative", "0.00;(0.00)", -5.0, "(5,00)"},
    {"sections zero", "0.00;-0.00;'zero'", 0.0, "zero"},
    {"literal text", "'R$ '#,##0.00", 10.0, "R$ 10,00"},
    {"interleaved literal", "00000-000", 13400000.0, "13400-000"},
    {"cents as digits", "0", 123456.0, "123456"},
};

} // namespace

TEST(FormatFloat, Masks) {
    for (const FloatCase &c : kFloatCases) {
        SCOPED_TRACE(c.name);
        // The strings are decoded as UTF-8 on both sides, and the case name goes into the failure
        // message through the trace.
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected));
    }
}

TEST(FloatToStr, GeneralFormat) {
    EXPECT_EQ(FloatToStr(100.0), "100");
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    EXPECT_EQ(FloatToStr(-0.25), "-0,25");
    // The sum is 0.30000000000000004 in binary; the stray seventeenth digit must not show.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
    EXPECT_EQ(FloatToStr(0.0), "0");
}

TEST(FormatDateTime, Patterns) {
    // Day, month, hour, minute and second all differ, so swapped fields would show up in the text.
    TDateTime dt = EncodeDateTime(2026, 3, 7, 9, 5, 4, 0);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", dt), "07/03/2026");
    EXPECT_EQ(FormatDateTime("ddmmyy", dt), "070326");
    EXPECT_EQ(FormatDateTime("yyyymmdd", dt), "20260307");
    EXPECT_EQ(FormatDateTime("hh:nn:ss", dt), "09:05:04");
    // After hh, mm means minutes; in the date masks above it is the month.
    EXPECT_EQ(FormatDateTime("hhmmss", dt), "090504");
    EXPECT_EQ(FormatDateTime("d/m/yy", dt), "7/3/26");
    EXPECT_EQ(FormatDateTime("'PG'ddmm", dt), "PG0703");
    EXPECT_EQ(DateToStr(dt), "07/03/2026");
    EXPECT_EQ(DateTimeToStr(dt), "07/03/2026 09:05:04");
    // At midnight the time is left out altogether.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 3, 7)), "07/03/2026");
}

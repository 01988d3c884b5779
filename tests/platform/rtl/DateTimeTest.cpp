/*
 * Checks the date arithmetic, the replaceable clock and the rounding functions. A date is a count
 * of days from 30/12/1899 with the time of day as its fraction, so dates and times can be added
 * and compared as plain numbers.
 */
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Math.h"

#include <gtest/gtest.h>

using namespace kf::rtl;

// Encoded while this file's static data is set up, before any other file's may be.
const double kEncodedAtStartUp = EncodeDate(2000, 7, 3);

TEST(DateTime, EncodesDuringStaticInitialisation) { EXPECT_EQ(kEncodedAtStartUp, 36710.0); }

TEST(DateTime, EpochAndDecode) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(2000, 7, 3), 36710.0);
    int y, m, d, h, n, s, z;
    // The last millisecond of a leap day: rounding while decoding must not carry into 1 March.
    TDateTime v = EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59, 999);
    DecodeDate(v, y, m, d);
    DecodeTime(v, h, n, s, z);
    EXPECT_EQ(std::tuple(y, m, d, h, n, s, z), std::tuple(2024, 2, 29, 23, 59, 59, 999));
    // Before the epoch the fraction still counts forward from midnight: -1.25 is day -1,
    // 29/12/1899, at 0.25 of a day, 6 o'clock.
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, n, s, z);
    EXPECT_EQ(std::tuple(y, m, d, h), std::tuple(1899, 12, 29, 6));
}

TEST(DateTime, IncMonthAndDayOfWeek) {
    // February has no 31st, so the day is cut to the month's last, the 29th in 2024.
    EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 29));
    EXPECT_EQ(IncMonth(EncodeDate(2024, 3, 15), -3), EncodeDate(2023, 12, 15));
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 13)), 1); // a Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 19)), 7);
}

TEST(DateTime, InjectableClock) {
    setClock([] { return EncodeDateTime(2026, 1, 2, 3, 4, 5, 0); });
    EXPECT_EQ(Date(), EncodeDate(2026, 1, 2));
    // Taking the day count off a date and time loses low bits, so the comparison allows 1e-9 of a
    // day, under 0.1 ms.
    EXPECT_NEAR(Time(), EncodeTime(3, 4, 5, 0), 1e-9);
    // An empty function brings back the real clock, which later tests may need.
    setClock({});
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}

TEST(Rounding, HalfEvenAndTruncation) {
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_DOUBLE_EQ(Frac(2.75), 0.75);
    EXPECT_DOUBLE_EQ(RoundTo(1.2345, -2), 1.23);
    // 1.125 is exact in binary, a true half; rounding half to even would give 1.12.
    EXPECT_DOUBLE_EQ(SimpleRoundTo(1.125, -2), 1.13);
}

/*
 * Checks that RoundCents turns an amount into whole cents, with halves going away from zero. The
 * table covers halves that binary cannot hold exactly, values close to a half on either side,
 * large amounts, negatives and values that are not finite.
 */
#include "platform/rtl/Math.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kf::rtl;

namespace {

// The cents of an amount as a user typed it: half away from zero on its decimal digits, never on
// the binary product (1.005 * 100 is 100.49999999999999).
TEST(RoundCents, HalfAwayFromZeroOfTheDecimalValue) {
    // Near a half the decimal reading decides: 1.005 gives 101, while 0.0049999 stays 0 and is not
    // first rounded up to 0.005. Fifteen significant digits are read, so 123456789012.3449 counts
    // as 123456789012.345, a half cent, and goes up to 12345678901235. NaN and infinity give 0, so
    // a caller cannot tell them from a real zero by the result.
    struct Case {
        const char *name;
        double valor;
        // Whole cents, in 64 bits because 25000000.625 already gives 2500000063, more than 32
        // signed bits hold.
        qint64 esperado;
    } cases[] = {
        {"1.005, held below its half", 1.005, 101},
        {"0.125, an exact half", 0.125, 13},
        {"10.005", 10.005, 1001},
        {"15.005", 15.005, 1501},
        {"0.005, the smallest half", 0.005, 1},
        {"0.004 rounds to zero", 0.004, 0},
        {"0.0049999 rounds to zero", 0.0049999, 0},
        {"1234.565", 1234.565, 123457},
        {"1234567.125", 1234567.125, 123456713},
        {"25000000.625", 25000000.625, 2500000063},
        {"0.285, held below its half", 0.285, 29},
        {"two decimals unchanged", 1500.0, 150000},
        {"250.50", 250.50, 25050},
        {"a sum that lost a bit: 0.1 + 0.2", 0.1 + 0.2, 30},
        {"zero", 0.0, 0},
        {"negative zero", -0.0, 0},
        {"negative half away from zero", -0.125, -13},
        {"negative 1.005", -1.005, -101},
        {"negative that rounds to zero", -0.004, 0},
        {"carry into a new digit", 9.995, 1000},
        {"twelve integer digits", 123456789012.345, 12345678901235},
        // Clear of a half cent and near one, on both sides, up to the largest amounts of a file.
        {"a hair past a half cent", 0.12501, 13},
        {"a hair short of a half cent", 0.12499, 12},
        {"three tenths of a cent", 2.503, 250},
        {"seven tenths of a cent", 2.507, 251},
        {"a sum of tenths that lost a bit: 0.1 * 3", 0.1 * 3, 30},
        {"nine integer digits", 999999999.99, 99999999999},
        {"nine integer digits and a half cent", 999999999.995, 100000000000},
        {"negative nine integer digits and a half cent", -999999999.995, -100000000000},
        {"ten integer digits", 1000000000.0, 100000000000},
        {"ten integer digits and a half cent", 1234567890.125, 123456789013},
        {"twelve integer digits, read to fifteen: 123456789012.345", 123456789012.3449, 12345678901235},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"infinite", std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An exact comparison, since the result is an integer and needs no tolerance.
        EXPECT_EQ(RoundCents(c.valor), c.esperado);
    }
}

} // namespace

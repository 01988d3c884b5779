#pragma once
// Rounding as the original run time does it.

#include <QtGlobal>

namespace kf::rtl {

// Half to even ("banker's" rounding).
qint64 Round(double value);
// Toward zero.
qint64 Trunc(double value);
double Int(double value);
double Frac(double value);
// Rounds to 10^digit (digit -2 gives two decimals), half to even.
double RoundTo(double value, int digit);
// Rounds to 10^digit, half away from zero.
double SimpleRoundTo(double value, int digit = -2);
// Whole cents of an amount, half away from zero, of the value as a user or the database wrote it:
// its decimal digits to 15 significant, as FormatFloat reads them, so that 1.005 (held as
// 1.00499999...) gives 101 and 0.125 gives 13. Not finite: 0.
qint64 RoundCents(double value);

} // namespace kf::rtl

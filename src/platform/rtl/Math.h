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

} // namespace kf::rtl

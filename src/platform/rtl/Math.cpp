#include "platform/rtl/Math.h"

#include <cmath>

namespace kf::rtl {

qint64 Round(double value) { return qint64(std::nearbyint(value)); }
qint64 Trunc(double value) { return qint64(std::trunc(value)); }
double Int(double value) { return std::trunc(value); }
double Frac(double value) { return value - std::trunc(value); }

double RoundTo(double value, int digit) {
    double factor = std::pow(10.0, -digit);
    return std::nearbyint(value * factor) / factor;
}

double SimpleRoundTo(double value, int digit) {
    double factor = std::pow(10.0, -digit);
    return std::round(value * factor) / factor;
}

} // namespace kf::rtl

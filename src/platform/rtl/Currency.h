#pragma once
// The original's Currency: a 64-bit integer scaled by 10,000 (four decimals, exact sums).

#include <QtGlobal>
#include <cmath>
#include <compare>

namespace kf::rtl {

class Currency {
public:
    constexpr Currency() = default;
    // Rounds to the fourth decimal, half to even, as the original's conversion does.
    static Currency fromDouble(double value) { return fromRaw(qint64(std::nearbyint(value * 10000.0))); }
    static constexpr Currency fromRaw(qint64 raw) {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    static constexpr Currency fromUnits(qint64 units) { return fromRaw(units * 10000); }

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / 10000.0; }
    // Whole cents, half away from zero (what enters a bank file's amount field).
    constexpr qint64 cents() const { return (m_raw >= 0 ? m_raw + 50 : m_raw - 50) / 100; }

    constexpr Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
    constexpr Currency operator-() const { return fromRaw(-m_raw); }
    Currency &operator+=(Currency o) {
        m_raw += o.m_raw;
        return *this;
    }
    Currency &operator-=(Currency o) {
        m_raw -= o.m_raw;
        return *this;
    }
    constexpr auto operator<=>(const Currency &) const = default;

private:
    qint64 m_raw = 0;
};

} // namespace kf::rtl

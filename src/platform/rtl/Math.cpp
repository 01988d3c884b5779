#include "platform/rtl/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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

qint64 RoundCents(double value) {
    if (!std::isfinite(value)) return 0;
    // Below 10^9 the decimal reading below differs from the value by at most 5e-7 and the binary
    // product by 100 from the exact one by less than 2e-5 cents: a product clear of a half cent by
    // 1e-4 rounds as the decimal reading does, without printing it (most amounts on every record).
    if (const double centavos = std::fabs(value) * 100; centavos < 1e11) {
        const double inteiros = std::floor(centavos), fracao = centavos - inteiros;
        if (std::fabs(fracao - 0.5) > 1e-4) {
            const qint64 arredondado = qint64(inteiros) + (fracao > 0.5 ? 1 : 0);
            return value < 0 ? -arredondado : arredondado;
        }
    }
    // d.dddddddddddddde±x: 15 significant digits, the value's decimal reading.
    char texto[32];
    const char *fim =
        std::to_chars(texto, texto + sizeof texto, std::fabs(value), std::chars_format::scientific, 14).ptr;
    int expoente = 0;
    const char *e = std::find(static_cast<const char *>(texto), fim, 'e');
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fim, expoente);
    char digitos[15];
    digitos[0] = texto[0];
    std::copy(texto + 2, texto + 16, digitos + 1);
    // The cents are the first expoente + 3 digits; the next one rounds them.
    const int inteiros = expoente + 3;
    if (inteiros < 0) return 0;
    constexpr qint64 kMaximo = std::numeric_limits<qint64>::max() / 10 - 9;
    qint64 centavos = 0;
    for (int i = 0; i < inteiros; ++i) {
        if (centavos > kMaximo)
            return value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        centavos = centavos * 10 + (i < 15 ? digitos[i] - '0' : 0);
    }
    if (inteiros < 15 && digitos[inteiros] >= '5') ++centavos;
    return value < 0 ? -centavos : centavos;
}

} // namespace kf::rtl

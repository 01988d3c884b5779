#include "foundation/CheckCGC.h"

#include <vector>

namespace kf::foundation {

TCheckCGC::TCheckCGC(ui::Component *owner) : TCheckDocumento(owner) {}
TCheckCGC::~TCheckCGC() = default;
void TCheckCGC::SetCGC(const QString &numero) { setNumero(numero); }

bool TCheckCGC::IsValid(const QString &Texto) const {
    // Since July 2026 the root and the order (the first twelve characters) may hold capital letters:
    // each character counts as its code less 48 ("0" is 0, "A" is 17), the two check digits stay
    // digits and are worked out as for a number of digits only.
    std::vector<int> d;
    bool letra = false;
    for (QChar c : Texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            d.push_back(c.unicode() - '0');
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            if (d.size() >= 12) return false;
            d.push_back(c.unicode() - '0');
            letra = true;
        } else if (c != QLatin1Char(' ') && !(c >= QLatin1Char('-') && c <= QLatin1Char('/'))) {
            return false;
        }
    }
    if (d.empty()) return true;
    if (d.size() != 14) return false;
    if (letra && (d[12] > 9 || d[13] > 9)) return false;
    static const int kPesos1[] = {6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    static const int kPesos2[] = {5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 12; ++i) s1 += d[i] * kPesos1[i];
    for (int i = 0; i < 13; ++i) s2 += d[i] * kPesos2[i];
    return d[12] == s1 % 11 % 10 && d[13] == s2 % 11 % 10;
}

} // namespace kf::foundation

/*
 * Recomputes the two closing digits of an 11-digit number from the nine before them; spaces,
 * hyphens and dots are skipped, and a text without digits passes.
 */
#include "foundation/CheckCPF.h"

#include <vector>

namespace kf::foundation {

TCheckCPF::TCheckCPF(ui::Component *owner) : TCheckDocumento(owner) {}
TCheckCPF::~TCheckCPF() = default;
void TCheckCPF::SetCPF(const QString &numero) { setNumero(numero); }

bool TCheckCPF::IsValid(const QString &Texto) const {
    std::vector<int> d;
    for (QChar c : Texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d.push_back(c.unicode() - '0');
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    if (d.empty()) return true;
    if (d.size() != 11) return false;
    int s1 = 0;
    for (int i = 0; i < 9; ++i) s1 += d[i] * (i + 1);
    const int c1 = s1 % 11 % 10;
    // Here the weights run one lower, so the first digit drops out. For 111444777, s1 is 234 and
    // c1 is 3; s2 is 225 and c2 is 5.
    int s2 = 0;
    for (int i = 1; i < 9; ++i) s2 += d[i] * i;
    s2 += c1 * 9;
    const int c2 = s2 % 11 % 10;
    return d[9] == c1 && d[10] == c2;
}

} // namespace kf::foundation

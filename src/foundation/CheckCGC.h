#pragma once
// TCheckCGC: check digits of the 14-digit CNPJ of a company.

#include <QString>

namespace kf::foundation {

class TCheckCGC {
public:
    const QString &CGC() const { return m_numero; }
    void SetCGC(const QString &numero);
    bool Valid() const { return m_valid; }
    void SetValid(bool) { m_valid = IsValid(m_numero); }
    // Spaces, hyphens, full stops, slashes and digits only; no digit at all is valid.
    bool IsValid(const QString &Texto) const;

private:
    QString m_numero;
    bool m_valid = false;
};

} // namespace kf::foundation

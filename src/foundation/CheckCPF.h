#pragma once
// TCheckCPF: check digits of the 11-digit CPF of a person.

#include <QString>

namespace kf::foundation {

class TCheckCPF {
public:
    const QString &CPF() const { return m_numero; }
    // Valid is up to date as soon as the number is assigned; an equal text changes nothing.
    void SetCPF(const QString &numero);
    bool Valid() const { return m_valid; }
    // The assigned value is ignored: the stored number is checked again.
    void SetValid(bool) { m_valid = IsValid(m_numero); }
    // Spaces, hyphens, full stops and digits only; no digit at all is valid.
    bool IsValid(const QString &Texto) const;

private:
    QString m_numero;
    bool m_valid = false;
};

} // namespace kf::foundation

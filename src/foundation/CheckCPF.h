#pragma once
// TCheckCPF: check digits of the 11-digit CPF of a person.

#include "foundation/CheckDocumento.h"

namespace kf::foundation {

class TCheckCPF : public TCheckDocumento {
public:
    explicit TCheckCPF(ui::Component *owner = nullptr) : TCheckDocumento(owner) {}
    const char *ClassName() const override { return "TCheckCPF"; }

    const QString &CPF() const { return numero(); }
    void SetCPF(const QString &numero) { setNumero(numero); }
    bool IsValid(const QString &Texto) const override;
};

} // namespace kf::foundation

#pragma once
// TCheckCGC: check digits of the 14-digit CNPJ of a company.

#include "foundation/CheckDocumento.h"

namespace kf::foundation {

class TCheckCGC : public TCheckDocumento {
public:
    explicit TCheckCGC(ui::Component *owner = nullptr) : TCheckDocumento(owner) {}
    const char *ClassName() const override { return "TCheckCGC"; }

    const QString &CGC() const { return numero(); }
    void SetCGC(const QString &numero) { setNumero(numero); }
    bool IsValid(const QString &Texto) const override;
};

} // namespace kf::foundation

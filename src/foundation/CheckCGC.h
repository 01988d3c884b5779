#pragma once
// TCheckCGC: check digits of the 14-character CNPJ of a company: 14 digits, or (from July 2026) twelve
// capital letters or digits and two check digits.

#include "foundation/CheckDocumento.h"

namespace kf::foundation {

class TCheckCGC : public TCheckDocumento {
public:
    // Out of line, as the destructor and the number's setter: a host builds and drives its own from
    // the library's exported members alone.
    explicit TCheckCGC(ui::Component *owner = nullptr);
    ~TCheckCGC() override;
    const char *ClassName() const override { return "TCheckCGC"; }

    const QString &CGC() const { return numero(); }
    void SetCGC(const QString &numero);
    bool IsValid(const QString &Texto) const override;
};

} // namespace kf::foundation

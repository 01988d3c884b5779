#pragma once
// TCheckCPF: check digits of the 11-digit CPF of a person.

#include "foundation/CheckDocumento.h"

namespace kf::foundation {

class TCheckCPF : public TCheckDocumento {
public:
    // Out of line, as the destructor and the number's setter: a host builds and drives its own from
    // the library's exported members alone.
    explicit TCheckCPF(ui::Component *owner = nullptr);
    ~TCheckCPF() override;
    const char *ClassName() const override { return "TCheckCPF"; }

    const QString &CPF() const { return numero(); }
    void SetCPF(const QString &numero);
    bool IsValid(const QString &Texto) const override;
};

} // namespace kf::foundation

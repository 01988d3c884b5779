#pragma once
// The CAIXA (104) slip: the standard sections with one CAIXA logo each, no CIP box, the bank's own
// captions and the service lines at the foot of the payer's receipt.

#include "boleto/vxBoleto5.h"

namespace kf::boleto {

// The bank's web address that ends the ombudsman line of the payer's receipt.
inline constexpr const char *kEnderecoWebCaixa = "www.caixa.gov.br";

class TBoleto104 : public TBoleto {
public:
    TBoleto104();
    static const layout::Modelo &Modelo();
};

} // namespace kf::boleto

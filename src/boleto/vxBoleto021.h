#pragma once
// The Banestes (021) slip: the standard sections with a Banestes logo in place of the bank name and the
// ASBACE key under the instructions.

#include "boleto/vxBoleto5.h"

namespace kf::boleto {

class TBoleto021 : public TBoleto {
public:
    TBoleto021();
    static const layout::Modelo &Modelo();
};

} // namespace kf::boleto

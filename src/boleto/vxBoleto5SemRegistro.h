#pragma once
// HSBC's collection without registration ("CNR"): the standard sections in the older wording, an
// instalment box beside the due date and the beneficiary's address lines in the payer's receipt.

#include "boleto/vxBoleto5.h"

namespace kf::boleto {

class TBoletoSemRegistro : public TBoleto {
public:
    TBoletoSemRegistro();
    static const layout::Modelo &Modelo();
};

} // namespace kf::boleto

#pragma once
// The Bradesco slip; line 13 carries the additional fee of slips under the minimum amount.

// this subsystem
#include "returns/Imprime_Boletos_Nota_Saida.h"

namespace kf::returns {

// dados and rd: the addresses of the host's variables holding its slip dataset and its printer.
void Imprime_Boletos_Nota_Saida_Bradesco(db::DataSet **dados, textprint::TRDprint **rd);
// The form\'s page and table.
FormularioBoleto FormularioBradesco();

} // namespace kf::returns

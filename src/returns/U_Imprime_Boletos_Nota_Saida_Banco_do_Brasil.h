#pragma once
// The Banco do Brasil slip.

// this subsystem
#include "returns/Imprime_Boletos_Nota_Saida.h"

namespace kf::returns {

// dados and rd: the addresses of the host's variables holding its slip dataset and its printer.
void Imprime_Boletos_Nota_Saida_Banco_do_Brasil(db::DataSet **dados, textprint::TRDprint **rd);
// The form\'s page and table.
FormularioBoleto FormularioBanco_do_Brasil();

} // namespace kf::returns

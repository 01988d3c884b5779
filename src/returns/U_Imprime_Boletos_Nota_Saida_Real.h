#pragma once
// The Banco Real slip; no slip number printed.

// this subsystem
#include "returns/Imprime_Boletos_Nota_Saida.h"

namespace kf::returns {

// dados and rd: the addresses of the host's variables holding its slip dataset and its printer.
void Imprime_Boletos_Nota_Saida_Real(db::DataSet **dados, textprint::TRDprint **rd);
// The form\'s page and table.
FormularioBoleto FormularioReal();

} // namespace kf::returns

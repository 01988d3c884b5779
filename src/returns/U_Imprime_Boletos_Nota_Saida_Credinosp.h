#pragma once
// The Credinosp slip: 32 lines at 8 lines an inch, no slip number printed.

// this subsystem
#include "returns/Imprime_Boletos_Nota_Saida.h"

namespace kf::returns {

// dados and rd: the addresses of the host's variables holding its slip dataset and its printer.
void Imprime_Boletos_Nota_Saida_Credinosp(db::DataSet **dados, textprint::TRDprint **rd);
// The form\'s page and table.
FormularioBoleto FormularioCredinosp();

} // namespace kf::returns

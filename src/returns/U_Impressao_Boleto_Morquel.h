#pragma once
// The Morquel slip, on the page the host set; no slip number printed.

// this subsystem
#include "returns/Imprime_Boletos_Nota_Saida.h"

namespace kf::returns {

// dados and rd: the addresses of the host's variables holding its slip dataset and its printer.
void Impressao_Boleto_Morquel(db::DataSet **dados, textprint::TRDprint **rd);
// The form\'s page and table.
FormularioBoleto FormularioMorquel();

} // namespace kf::returns

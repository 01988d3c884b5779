/*
 * Passes the generic CNAB 240 description unchanged, so edits there apply here.
 */
#include "returns/U_ProcessarRetornoBrasil.h"

namespace kf::returns {

void ProcessarRetornoBrasil(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoCNAB240); }

} // namespace kf::returns

/*
 * Runs the shared ProcessarRetorno with Itaú's tables and status rules.
 */
#include "returns/U_ProcessarRetornoItau.h"

namespace kf::returns {

void ProcessarRetornoItau(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoItau); }

} // namespace kf::returns

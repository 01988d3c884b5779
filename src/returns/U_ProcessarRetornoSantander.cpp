/*
 * Runs the shared reader on Santander's description, a compile-time variation of the generic CNAB
 * 240 one.
 */
#include "returns/U_ProcessarRetornoSantander.h"

namespace kf::returns {

void ProcessarRetornoSantander(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoSantander); }

} // namespace kf::returns

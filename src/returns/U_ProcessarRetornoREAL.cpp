/*
 * Hands the caller's form pointer to the shared reader with Real's compile-time description.
 */
#include "returns/U_ProcessarRetornoREAL.h"

namespace kf::returns {

void ProcessarRetornoREAL(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoREAL); }

} // namespace kf::returns

/*
 * Runs the shared ProcessarRetorno with HSBC's two-segment description, built at compile time.
 */
#include "returns/U_ProcessarRetornoHSBC.h"

namespace kf::returns {

void ProcessarRetornoHSBC(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoHSBC); }

} // namespace kf::returns

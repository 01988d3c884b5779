/*
 * Runs the shared ProcessarRetorno with the description other banks' variants copy.
 */
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace kf::returns {

void ProcessarRetornoCNAB240(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoCNAB240); }

} // namespace kf::returns

/*
 * Runs the shared ProcessarRetorno with Bradesco's variant of the CNAB 240 description.
 */
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"

namespace kf::returns {

void ProcessarRetornoBradescoCNAB240(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoBradescoCNAB240); }

} // namespace kf::returns

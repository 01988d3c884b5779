/*
 * Runs the shared ProcessarRetorno with the PAGFOR description on the host's form.
 */
#include "returns/U_ProcessarRetornoBradesco.h"

namespace kf::returns {

void ProcessarRetornoBradesco(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoBradesco); }

} // namespace kf::returns

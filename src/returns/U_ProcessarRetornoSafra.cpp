/*
 * Runs the shared reader on Safra's description, whose function pointer picks each line's segment.
 */
#include "returns/U_ProcessarRetornoSafra.h"

namespace kf::returns {

void ProcessarRetornoSafra(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoSafra); }

} // namespace kf::returns

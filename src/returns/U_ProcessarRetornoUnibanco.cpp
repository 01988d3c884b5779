/*
 * Runs the shared reader on Unibanco's description, which is built from defaults, not from CNAB
 * 240.
 */
#include "returns/U_ProcessarRetornoUnibanco.h"

namespace kf::returns {

void ProcessarRetornoUnibanco(TF_Processar_Retorno **F) { ProcessarRetorno(F, kRetornoUnibanco); }

} // namespace kf::returns

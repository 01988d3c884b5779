#pragma once
// Banco do Brasil CNAB 240 return: the generic reader under its own entry point.

// this subsystem
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace kf::returns {

// F: the address of the host's return-form variable.
void ProcessarRetornoBrasil(TF_Processar_Retorno **F);

} // namespace kf::returns

#pragma once
// Every return reader's description, and their record tables in the list of every family's tables
// that one test walks.

// platform
#include "platform/layout/Catalogo.h"
// this subsystem
#include "returns/LeitorRetorno.h"

#include <span>

namespace kf::returns {

// The readers' descriptions, each once (Banco do Brasil reads with the generic CNAB 240 one).
std::span<const DescricaoRetorno *const> TodasDescricoes();
// The tables those descriptions read, each once, added as the family "retorno".
void AdicionaTabelas(layout::Catalogo &catalogo);

} // namespace kf::returns

#pragma once
// The collection files' record tables in the list of every family's tables that one test walks.

// platform
#include "platform/layout/Catalogo.h"

namespace kf::boleto {

// Every table the bank plug-ins write or read, each once, added as the family "cobranca".
void AdicionaTabelas(layout::Catalogo &catalogo);

} // namespace kf::boleto

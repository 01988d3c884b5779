#pragma once
// Fandrowick's trade bills: a raw printer file, "Dup.txt", of 36 lines per bill with the printer's
// control bytes, sent to the printer; each bill's title is marked printed.

// this subsystem
#include "returns/HostForms.h"

namespace kf::returns {

// F: the address of the host's trade-bill form variable. A failure closes the file and reaches the
// caller; titles marked before it stay marked. A send that fails raises EInOutError after the titles
// were marked, and "Dup.txt" stays for a second send.
void Impressao_Duplicata_Fandrowick(TF_Duplicata **F);

} // namespace kf::returns

#pragma once
// Tolvereth's trade bills: each bill composed on the host form's text printer, with the special
// conditions asked once per host form, the rural producer's address when the sale came from a rural
// property, and the title's observations; a confirmed print dialog marks the title printed.

// this subsystem
#include "returns/HostForms.h"

namespace kf::returns {

// F: the address of the host's trade-bill form variable. Nothing is caught: a failure reaches the
// caller and the bill in progress stays open on the printer.
void Impressao_Duplicata_Tolvereth(TF_Duplicata **F);

// "99.999.999/9999-99" and "999.999.999-99" of the digits of Texto, which is replaced by it as well.
// A text without digits raises EConvertError.
QString FormatarCNPJ(QString &Texto);
QString FormatarCPF(QString &Texto);

} // namespace kf::returns

#pragma once
// Bradesco PAGFOR: 500-character header, one detail per payment item and trailer.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/ItemRow.h"
#include "remittance/RecordLayout.h"
#include "remittance/ValoresClassicos.h"

#include <QString>

namespace kf::remittance::pagfor {

extern const Registro kHeader;
extern const Registro kDetalhe;
extern const Registro kTrailer;

using classico::Centavos;

// agora gives the file's date and time.
QString Header(const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime agora);
// registro is the record counter of this detail (2 for the first one).
QString Detalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, double registro,
                rtl::TDateTime hoje);
QString Trailer(double registros, double valorGravado, double qtdeTitulosGerados);

} // namespace kf::remittance::pagfor

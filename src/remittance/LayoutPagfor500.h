#pragma once
// Bradesco PAGFOR: 500-character header, one detail per payment item and trailer, and the per-item
// additions and reductions the detail reports.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/ItemRow.h"
#include "remittance/RecordLayout.h"

#include <QString>

namespace kf::remittance::pagfor {

extern const Registro kHeader;
extern const Registro kDetalhe;
extern const Registro kTrailer;

// The amount in cents without separator: formatted with "0.00", the first comma removed.
QString Centavos(double valor);

struct Valores {
    double Acrescimos = 0;
    double Descontos = 0;
};

// Additions and reductions of one item; a transfer has neither. The daily discount counts the days
// from hoje, not from the payment date.
Valores CalculaValores(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje);

// agora gives the file's date and time.
QString Header(const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime agora);
// registro is the record counter of this detail (2 for the first one).
QString Detalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, double registro,
                rtl::TDateTime hoje);
QString Trailer(double registros, double valorGravado, double qtdeTitulosGerados);

} // namespace kf::remittance::pagfor

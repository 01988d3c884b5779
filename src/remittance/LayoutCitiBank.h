#pragma once
// Citibank PAY/TRL: one "PAY" line of 600 characters per payment item and a closing "TRL" line of
// 100, with no header.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/ItemRow.h"
#include "remittance/RecordLayout.h"

#include <QString>

namespace kf::remittance::citibank {

extern const Registro kPay;
extern const Registro kTrl;

// A payee banks at Citibank only when its bank code is the text "745" exactly.
bool FavorecidoCitiBank(const ItemRow &item);

// sequencia is the line sequence of this line (2 for the first one); valorPagamento the item's V.
QString Pay(const ItemRow &item, const ItemRow &parametro, rtl::TDateTime dataPagamento, double sequencia,
            double valorPagamento);
// qtdPagamentos as the last item row delivers it; valorGravado the sum of the gross amounts.
QString Trl(const QString &qtdPagamentos, double valorGravado);

} // namespace kf::remittance::citibank

#pragma once
// What the payment receipts read beyond the title list: the company's document and phone, the payees'
// numbers, invoice payments, reversals, settlement types, the title view, and the paid demo titles.

#include <QStringList>

namespace kf::host {

namespace demo {
// Paid titles of company 1, receipted in the demo. Dates are relative to the day the database is made.
inline constexpr int kReciboParcial = 3801;    // supplier 10, due in 10 days: 400 paid 3 days ago, a
                                               // reversed payment of 100, an abatement of 15
inline constexpr int kReciboDuasBaixas = 3803; // supplier 11: 200 six days ago and 400 two days ago
                                               // (settlement type 29), settled on the later day
inline constexpr int kReciboFatura = 3804;     // supplier 11: paid by an invoice payment of 250 two days ago
inline constexpr int kTipoBaixaTitulo = 1, kTipoBaixaFatura = 2, kTipoBaixaDebito = 29;
} // namespace demo

// Tables, columns and the title view; run after the payables' tables.
QStringList ReceiptsSchemaStatements();
// The demo rows, after the payables' ones.
QStringList ReceiptsDemoStatements();

} // namespace kf::host

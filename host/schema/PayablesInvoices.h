#pragma once
// What a title's attachments, its purchase invoice's due dates and its instalments read beyond the
// title: the files stored with titles and with purchase invoices, the invoice total, and the cattle
// settlements that pay invoices through titles. The demo rows: an invoice title to split into
// instalments, an invoice with files of its own and of its title, an invoice paid through a
// settlement, and an invoice with a title of each origin.

#include <QStringList>

namespace kf::host {

namespace demo {
// An invoice of 3.000,00 whose first title, 1.000,00, is numbered "NF10-1/3" with two cost rows.
inline constexpr int kNotaParcelas = 4801;
inline constexpr int kTituloParcelas = 4801;
inline constexpr int kCustoParcelas1 = 4801, kCustoParcelas2 = 4802; // 600,00 and 400,00 by key
// An invoice with a file of its own and an instalment title with one.
inline constexpr int kNotaAnexos = 4802;
inline constexpr int kTituloAnexos = 4802;
inline constexpr int kAnexoNota = 4801;   // KOVRA_MAT.NOTA_ENTRADA_ANEXOS
inline constexpr int kAnexoTitulo = 4801; // KOVRA_FIN.TITULO_PAGAR_ANEXOS
// An invoice paid through a cattle settlement: the settlement's title carries a file.
inline constexpr int kNotaAcerto = 4803;
inline constexpr int kTituloAcerto = 4803;
inline constexpr int kAcerto = 4803;
inline constexpr int kAnexoAcerto = 4802;
// An invoice with one title of each origin code, keys 4811 ('M') to 4818 ('L').
inline constexpr int kNotaOrigens = 4804;
inline constexpr int kPrimeiroTituloOrigens = 4811;
// An invoice without titles.
inline constexpr int kNotaSemTitulos = 4805;
} // namespace demo

QStringList PayablesInvoicesSchemaStatements();
// After the cost split's demo rows; part of the demo database.
QStringList PayablesInvoicesDemoStatements();

} // namespace kf::host

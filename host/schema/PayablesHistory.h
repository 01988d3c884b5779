#pragma once
// What the title editor's payment history and its read-only tabs read beyond the title: invoice
// payments from return abatements and in the approval workflow, the currencies a payment counts in,
// invoice categories, supplier advances with their reimbursements and compensations, travel
// advances, currency conversions, cancellations of electronic payments and of settlements, and the
// companies' approval count. The demo rows: a national title with a settlement of each kind, a title
// in dollars paid in two foreign currencies.

#include <QStringList>

namespace kf::host {

namespace demo {
// "H-4901", 1.000,00 in reais: a reconciled direct payment of 300,00 gross (310,00 net), one of 200,00
// through a modality, an invoice payment of 150,00 from the return abatement of NF 7788 (origin
// 'LTR'), one of 100,00 waiting for approval, and a cheque of 120,00 reversed.
inline constexpr int kTituloHistorico = 4901;
// "H-4902", 1.000,00 in dollars: 300,00 paid in dollars at 5,00 and 100,00 in euros at 6,25.
inline constexpr int kTituloHistoricoDolar = 4902;
// "AD-4903", an advance of 1.000,00 on a commitment, compensated by two instalments (300,00 and 200,00)
// of invoice 4906 and settling "H-4904" (400,00) for 100,00.
inline constexpr int kTituloAdiantamentoCompensado = 4903;
inline constexpr int kTituloPagoComAdiantamento = 4904;
inline constexpr int kNotaAdiantamento = 4906;
// A conversion (4901) of "CV-4906" (500,00) and "CV-4907" (300,00) into "CV-4908" (800,00).
inline constexpr int kConversao = 4901;
inline constexpr int kTituloConversaoOrigem1 = 4906, kTituloConversaoOrigem2 = 4907, kTituloConversaoDestino = 4908;
// "AP-4909" of company 2, which needs two financial approvals: checked, approved, redirected.
inline constexpr int kTituloDuasAprovacoes = 4909;
// "NE-4910" naming invoice 4910 (2.000,00, orders OC-1 and OC-2) without instalments.
inline constexpr int kTituloNotaPropria = 4910;
inline constexpr int kNotaPropria = 4910;
} // namespace demo

QStringList PayablesHistorySchemaStatements();
// After the invoices' demo rows; part of the demo database.
QStringList PayablesHistoryDemoStatements();

} // namespace kf::host

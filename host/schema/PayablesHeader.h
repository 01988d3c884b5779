#pragma once
// What the title editor's header checks and searches read: the collection company per user, the
// suppliers' situation behind KOVRA_MAT.SITUACAO_FORNECEDOR, the entity view, the document masks,
// the payees' bank accounts, sales orders, and the chain of a title settled by compensation.

#include <QStringList>

namespace kf::host {

namespace demo {
// Suppliers of the header's checks.
inline constexpr int kFornecedorInativo = 20;         // SITUACAO 'I'
inline constexpr int kFornecedorBloqueado = 21;       // active, blocked by the host
inline constexpr int kFornecedorEntidadeInativa = 22; // active, its entity inactive
inline constexpr int kFavorecidoCompleto = 23;        // payee of supplier 10, legal person, full account
inline constexpr int kFavorecidoSemDigito = 24;       // payee of supplier 10, person, no agency digit
// Company 1's collection company for the demo user.
inline constexpr int kLocalCobrancaDemo = 2;
// A settled title of supplier 10 compensated by a receipt of supplier 10 as customer.
inline constexpr int kTituloCompensado = 3601;
inline constexpr int kOrdemVendaCompensacao = 503;
} // namespace demo

QStringList PayablesHeaderSchemaStatements();
// After the payables' and the receipts' demo rows.
QStringList PayablesHeaderDemoStatements();

} // namespace kf::host

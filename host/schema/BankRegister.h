#pragma once
// The host's bank register around KOVRA_FIN.BANCO: agencies and boleto homologation (the lock of a
// bank's code), financial products, bar-code types with their field layouts, and the statement
// histories with their reconciliation mapping; and their demo rows.

#include <QStringList>

namespace kf::host {

namespace demo {
// Banks of the register: one with a cheque layout; one locked through an account in boleto
// homologation, one through a correspondent account; one with every financial product.
inline constexpr int kBancoCheque = 237;
inline constexpr int kBancoHomologado = 104, kBancoCorrespondente = 341, kBancoLivre = 237;
inline constexpr int kBancoTodosProdutos = 341;
inline constexpr int kProdutos = 4;
// Bar-code types: the default ones of 237 and 341 and a second type of 237; type 1 has six bar-code
// rows and five typeable-line rows, type 3 four bar-code rows and one typeable-line row.
inline constexpr int kTipoPadrao237 = 1, kTipoConsumo237 = 2, kTipoPadrao341 = 3;
// Statement histories: credit ones (movement kind 'C') and debit ones ('D').
inline constexpr int kHistoricoCredito = 10, kHistoricoCredito2 = 11, kHistoricoDebito = 20, kHistoricoDebito2 = 21;
} // namespace demo

QStringList BankRegisterSchemaStatements();
QStringList BankRegisterDemoStatements();

} // namespace kf::host

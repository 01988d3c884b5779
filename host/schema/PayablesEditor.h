#pragma once
// What the payable title editor reads beyond the title list: the configuration of its chart of
// accounts, billing method and first foreign currency, the minimum due periods per company and per
// commitment, the title's cost rows, and demo titles for each way the editor opens.

#include <QStringList>

namespace kf::host {

namespace demo {
// Editor titles (company 1 unless named); due dates are relative to the day the demo database is made.
inline constexpr int kTituloDespesa = 3501;       // origin 'D', due 7 days ago, fine, daily interest, discount
inline constexpr int kTituloAprovadoFixo = 3502;  // approved ('A') in company 1, whose ALTERA_TITULO_PAGAR is 0
inline constexpr int kTituloAprovadoLivre = 3503; // approved ('A') in company 2, whose ALTERA_TITULO_PAGAR is 1
inline constexpr int kTituloPedidoCheque = 3504;  // PEDIDO_CHEQUE 1
inline constexpr int kTituloTributacao = 3505;    // with an incoming taxation
inline constexpr int kTituloFolha = 3506;         // origin 'L'
inline constexpr int kTituloAdiantamento = 3507;  // origin 'A'
inline constexpr int kTituloContrato = 3508;      // origin 'T'
inline constexpr int kTituloConversao = 3509;     // origin 'O'
inline constexpr int kTituloTerceiraMoeda = 3510; // in the third currency (euro)
inline constexpr int kTituloPrazoMinimo = 3511;   // cost row on a commitment with a minimum due period
inline constexpr int kEmpenhoPrazo = 901;         // that commitment: 10 days at least
} // namespace demo

QStringList PayablesEditorSchemaStatements();
// After the list's demo rows; part of the demo database.
QStringList PayablesEditorDemoStatements();

} // namespace kf::host

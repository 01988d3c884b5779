#pragma once
// What the title editor's cost split and occurrences read beyond the title: the ledger codes
// (commitments) with their groups, cost objects and the user's reach over them, the unified chart of
// accounts with its cost objects and branches, the accounting histories, the rate tables, the
// purchase invoices' own split, and the occurrence catalogue with the database's title update by
// occurrences (a trigger: a title-updating prorogation moves the stored due date).

#include <QStringList>

namespace kf::host {

namespace demo {
// Ledger codes of company 1 (the demo user's cost objects 11 and 12; 13 is another user's).
inline constexpr int kEmpenhoDespesa = 901;        // group 'D'; 10 days minimum (PayablesEditor)
inline constexpr int kEmpenhoNaoOperacional = 902; // group 'I'
inline constexpr int kEmpenhoReceita = 903;        // group 'R': refused by the split
inline constexpr int kEmpenhoAlheio = 904;         // linked only to the other user's cost object
inline constexpr int kObjetoAdministrativo = 11, kObjetoComercial = 12, kObjetoProducao = 13;
// Unified chart: ledger codes whose number is the account's CONTA.
inline constexpr int kContaUmObjeto = 911;    // one cost object (11)
inline constexpr int kContaSemCentro = 912;   // without cost centre
inline constexpr int kContaDoisObjetos = 913; // cost objects 11 and 12
inline constexpr int kContaComFilha = 914;    // has a child account
inline constexpr int kTabelaRateio = 1;       // three items
// Titles
inline constexpr int kTituloRateioObrigatorio = 4701; // kind 'RAT' (split mandatory), 1.000,00, no cost row
inline constexpr int kTituloNotaCusto = 4702;         // origin 'M', invoice 4702 entered after the cost date
inline constexpr int kTituloOcorrencias = 4703;       // a prorogation and a logistics occurrence
inline constexpr int kNotaCusto = 4702;
// Occurrence types
inline constexpr int kOcorrenciaProrrogacao = 4701; // 'D', updates the title
inline constexpr int kOcorrenciaNumero = 4702;      // 'C'/'U'
inline constexpr int kOcorrenciaNumeroBanco = 4703; // 'C'/'R'
inline constexpr int kOcorrenciaConferido = 4704;   // 'C'/'G'
inline constexpr int kOcorrenciaProtesto = 4705;    // 'V'
inline constexpr int kOcorrenciaContato = 4706;     // no complement
inline constexpr int kOcorrenciaJuridico = 4707;    // refused to the demo user
inline constexpr int kHistoricoProrrogacao = 4701, kHistoricoLogistica = 4702;
} // namespace demo

QStringList PayablesCostSchemaStatements();
// After the editor's demo rows; part of the demo database.
QStringList PayablesCostDemoStatements();

} // namespace kf::host

#pragma once
// What the title editor's origins read: contracts with their dates, values and kinds (a kind may name
// the supplier its titles go to), enrolments with their year, student and state, and demo titles of a
// forecast, an invoice with its instalments and a contract.

#include <QStringList>

namespace kf::host {

namespace demo {
// Company 1, supplier 10, state 'N'; due dates relative to the day the demo database is made.
inline constexpr int kTituloPrevisao = 3771;    // origin 'P', a forecast
inline constexpr int kTituloNotaEntrada = 3772; // origin 'M', purchase invoice kNotaEntradaTitulo, two instalments
inline constexpr int kTituloComContrato = 3773; // origin 'T', contract kContratoFornecedor, no exchange contract
inline constexpr int kNotaEntradaTitulo = 671;
// Contracts: type FO of supplier 10, FO without a supplier (its type pays supplier 11), LO (another
// type) of supplier 10, DP of supplier 11, CG of supplier 10.
inline constexpr int kContratoFornecedor = 1, kContratoSemFornecedor = 2, kContratoOutroTipo = 3,
                     kContratoOutroFornecedor = 4, kContratoCg = 5;
// Enrolments of company 1's course; kMatriculaOutraEmpresa is of company 2's.
inline constexpr int kMatriculaAna = 7001, kMatriculaBruno = 7002, kMatriculaOutraEmpresa = 7003;
} // namespace demo

// After the payables' tables.
QStringList PayablesOriginsSchemaStatements();
// After the payables' demo rows.
QStringList PayablesOriginsDemoStatements();

} // namespace kf::host

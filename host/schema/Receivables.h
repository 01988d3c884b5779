#pragma once
// The host's receivables: customers, invoices and their receivable titles with what the slip and
// trade-bill prints read (charge kinds, observations, rural properties, orders, instructions,
// shipments), and their demo rows.

#include <QStringList>

namespace kf::host {

namespace demo {
inline constexpr int kCliente = 100;
inline constexpr int kRepresentante = 7;
inline constexpr int kEspecieCobranca = 1;
inline constexpr int kRomaneio = 1;
inline constexpr int kNotaSaida1 = 1, kNotaSaida2 = 2; // invoices 1501 and 1502
// Receivable titles, all in 'G': three observations; a rural-property sale; an abatement with an
// agreement-discount order; a discount (below the minimum slip amount); due on its issue date.
inline constexpr int kTituloObservacoes = 201, kTituloRural = 202, kTituloAbatimento = 203, kTituloDesconto = 204,
                     kTituloAVista = 205;
} // namespace demo

QStringList ReceivablesSchemaStatements();
QStringList ReceivablesDemoStatements();

} // namespace kf::host

#pragma once
// Routines every remittance generator shares: the inconsistency log and the padding of fixed-width
// fields.

// this subsystem
#include "remittance/HostForms.h"

#include <QString>

namespace kf::remittance {

// Inserts one log row and commits it at once, with whatever else the shared session holds open.
// The form is not used. A database error reaches the caller.
void GravaLogRemessa(TF_Enviar_Pagamento_Banco_Senha *Form, const QString &Mensagem, double SequencialTituloPagar,
                     double CodigoFornecedor);

// Texto preceded by zeros up to Tamanho characters; a longer text comes back whole (never cut).
QString ZerosEsquerda(const QString &Texto, int Tamanho);
// Texto followed by spaces up to Tamanho characters; a longer text comes back whole (never cut).
QString EspacosDireita(const QString &Texto, int Tamanho);

} // namespace kf::remittance

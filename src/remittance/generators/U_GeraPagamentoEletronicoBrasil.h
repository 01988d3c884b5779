#pragma once
// The Banco do Brasil CNAB 240 remittance: the reference engine with the bank's records, routing
// and policies. Segment W and the letters-and-digits filter serve Real and Bradesco CNAB 240 too.

// this subsystem
#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"
#include "remittance/engine/MotorCnab240.h"

#include <functional>
#include <string_view>

namespace kf::remittance {

const LeiauteCnab240 &LeiauteBrasil();

// The layout's own refusals, for the generator's profile: a modality outside its routing table, a
// DARF Simples item without accumulated gross revenue.
void RecusasBrasil(const ItemRow &item, AmbienteRegras &ambiente,
                   const std::function<void(const QString &mensagem)> &registra);

// Keeps A to Z, a to z and 0 to 9, in order.
QString SomenteAlfanumericos(const QString &Texto);

// The segment W line of the item and batch the context stands on, with its item sequence and the
// bank code given ("001", "356", "237"); it changes no counter.
QString GravaSegmentoW(const ContextoRegistro &contexto, std::string_view banco);

// F_Enviar is the address of the host's send-payment form variable. Ends as the generic CNAB 240
// generator: written and checked (recorded only when the check passes), a refusal after a message,
// or an error that reaches the caller with nothing recorded.
void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                   const ServicosRemessa &servicos);

} // namespace kf::remittance

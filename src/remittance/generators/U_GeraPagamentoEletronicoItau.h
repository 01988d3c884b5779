#pragma once
// Itaú's CNAB 240 remittance (paying bank 341): the engine with Itaú's records, routing, amounts
// and batch query.

// this subsystem
#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"
#include "remittance/engine/MotorCnab240.h"

#include <functional>

namespace kf::remittance {

const LeiauteCnab240 &LeiauteItau();

// The layout's own refusals, for the generator's profile.
void RecusasItau(const ItemRow &item, AmbienteRegras &ambiente,
                 const std::function<void(const QString &mensagem)> &registra);

// F_Enviar is the address of the host's send-payment form variable. Ends as the generic CNAB 240
// generator does: the file written and checked (recorded only when the check passes), a refusal
// after a message (silent abort), or an error that reaches the caller with nothing recorded.
void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha);
// The same with the services given instead of the installed ones.
void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                 const ServicosRemessa &servicos);

} // namespace kf::remittance

#pragma once
// The Real CNAB 240 remittance: the reference engine with Real's records (Banco do Brasil's with
// Real's overrides), routing and policies, and the classic amounts netted into the payment value.

// this subsystem
#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"
#include "remittance/engine/MotorCnab240.h"

#include <functional>

namespace kf::remittance {

const LeiauteCnab240 &LeiauteReal();

// The layout's own refusals, for the generator's profile: modality 19, which Real routes to a
// segment N it has no block for, and a DARF Simples item without accumulated gross revenue.
void RecusasReal(const ItemRow &item, AmbienteRegras &ambiente,
                 const std::function<void(const QString &mensagem)> &registra);

// The gross amount less the classic additions plus the classic discounts of a title.
ValoresItem ValoresReal(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje);

// F_Enviar is the address of the host's send-payment form variable. Ends as the generic CNAB 240
// generator.
void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                 const ServicosRemessa &servicos);

} // namespace kf::remittance

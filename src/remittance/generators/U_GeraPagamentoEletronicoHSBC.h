#pragma once
// The HSBC CNAB 240 remittance: the reference engine with HSBC's records, one record number per
// item, segment D for INSS items and the classic amounts.

// this subsystem
#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"
#include "remittance/engine/MotorCnab240.h"

namespace kf::remittance {

const LeiauteCnab240 &LeiauteHSBC();

// The gross amount with the classic additions and discounts of a title.
ValoresItem ValoresHSBC(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje);

// F_Enviar is the address of the host's send-payment form variable. Ends as the generic CNAB 240
// generator, but an existing file is offered once in the dialog and the name chosen there is taken.
void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                 const ServicosRemessa &servicos);

} // namespace kf::remittance

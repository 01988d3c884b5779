#pragma once
// Bradesco PAGFOR 500 remittance.

// this subsystem
#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"

namespace kf::remittance {

// F_Enviar is the address of the host's send-payment form variable. Ends in one of four ways: the
// file is written and recorded; a refusal after a message (silent abort); nothing at all (no
// items); or an error (database, file, conversion) that reaches the caller with nothing recorded.
void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha);
// The same with the services given instead of the installed ones.
void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                     const ServicosRemessa &servicos);

} // namespace kf::remittance

#pragma once
// Citibank PAY/TRL remittance.

// this subsystem
#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"

namespace kf::remittance {

// F_Enviar is the address of the host's send-payment form variable. Ends as the frame's runs do:
// the file written and recorded, a refusal after a message (silent abort), nothing at all (no
// items), or an error that reaches the caller with nothing recorded.
void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha);
// The same with the services given instead of the installed ones.
void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                     const ServicosRemessa &servicos);

} // namespace kf::remittance

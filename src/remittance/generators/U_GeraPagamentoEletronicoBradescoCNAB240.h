#pragma once
// The Bradesco CNAB 240 remittance, PIX included: the reference engine with Bradesco's records,
// routing and versions, segment W of the Banco do Brasil family with "237".

// this subsystem
#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"
#include "remittance/engine/MotorCnab240.h"

#include <functional>

namespace kf::remittance {

const LeiauteCnab240 &LeiauteBradescoCNAB240();

// The layout's own refusals, for the generator's profile: a modality outside its routing table (05
// among them), a DARF Simples item without accumulated gross revenue.
void RecusasBradescoCNAB240(const ItemRow &item, AmbienteRegras &ambiente,
                            const std::function<void(const QString &mensagem)> &registra);

// F_Enviar is the address of the host's send-payment form variable. Ends as the generic CNAB 240
// generator.
void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco **F_Enviar,
                                            TF_Enviar_Pagamento_Banco_Senha *F_Senha);
void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco **F_Enviar,
                                            TF_Enviar_Pagamento_Banco_Senha *F_Senha, const ServicosRemessa &servicos);

} // namespace kf::remittance

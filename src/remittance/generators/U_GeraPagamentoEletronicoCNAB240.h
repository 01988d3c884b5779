#pragma once
// The generic CNAB 240 remittance, for any bank whose row carries a file layout version and a
// recording density: the reference records and routing table of the CNAB 240 family.

// this subsystem
#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"
#include "remittance/engine/MotorCnab240.h"

#include <functional>

namespace kf::remittance {

// The reference layout description, which the bank variants start from.
const LeiauteCnab240 &LeiauteCNAB240();

// The layout's own refusals, for the generator's profile.
void RecusasCNAB240(const ItemRow &item, AmbienteRegras &ambiente,
                    const std::function<void(const QString &mensagem)> &registra);

// F_Enviar is the address of the host's send-payment form variable. Ends in one of three ways: the
// file is written and checked (recorded only when the check passes); a refusal after a message
// (silent abort); or an error (database, file, conversion) that reaches the caller with nothing
// recorded.
void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha);
// The same with the services given instead of the installed ones.
void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                    const ServicosRemessa &servicos);

} // namespace kf::remittance

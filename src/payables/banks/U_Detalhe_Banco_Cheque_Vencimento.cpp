/*
 * Fixes the shared cheque layout dialog to chVencimento, so that the base class needs no choice
 * from callers.
 */
#include "payables/banks/U_Detalhe_Banco_Cheque_Vencimento.h"

namespace kf::payables {

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(ui::Component *owner, db::DataSource *dsBanco)
    : TF_Detalhe_Banco_Cheque(owner, dsBanco, chVencimento) {
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque_Vencimento"));
}

} // namespace kf::payables

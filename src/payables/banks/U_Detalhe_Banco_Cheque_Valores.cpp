/*
 * Fixes the shared cheque layout dialog to chValor and gives the form its own component name.
 */
#include "payables/banks/U_Detalhe_Banco_Cheque_Valores.h"

namespace kf::payables {

TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(ui::Component *owner, db::DataSource *dsBanco)
    : TF_Detalhe_Banco_Cheque(owner, dsBanco, chValor) {
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque_Valores"));
}

} // namespace kf::payables

/*
 * Builds the cheque dialog for chExtenso, the first line of the amount in words.
 */
#include "payables/banks/U_Detalhe_Banco_Cheque_Extenso.h"

namespace kf::payables {

TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(ui::Component *owner, db::DataSource *dsBanco)
    : TF_Detalhe_Banco_Cheque(owner, dsBanco, chExtenso) {
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque_Extenso"));
}

} // namespace kf::payables

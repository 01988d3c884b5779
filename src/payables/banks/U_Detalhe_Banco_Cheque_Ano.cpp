/*
 * Builds the cheque dialog for chAno, the one item whose table row asks for the digit-count list.
 */
#include "payables/banks/U_Detalhe_Banco_Cheque_Ano.h"

namespace kf::payables {

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(ui::Component *owner, db::DataSource *dsBanco)
    : TF_Detalhe_Banco_Cheque(owner, dsBanco, chAno) {
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque_Ano"));
}

} // namespace kf::payables

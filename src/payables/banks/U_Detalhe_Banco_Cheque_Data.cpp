/*
 * Builds the cheque dialog for chData, which has just the line and column editors.
 */
#include "payables/banks/U_Detalhe_Banco_Cheque_Data.h"

namespace kf::payables {

TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(ui::Component *owner, db::DataSource *dsBanco)
    : TF_Detalhe_Banco_Cheque(owner, dsBanco, chData) {
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque_Data"));
}

} // namespace kf::payables

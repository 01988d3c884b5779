/*
 * Builds the cheque dialog for chExtenso2, whose editors are bound to LINHA_EXTENSO2 and
 * COLUNA_EXTENSO2.
 */
#include "payables/banks/U_Detalhe_Banco_Cheque_Extenso2.h"

namespace kf::payables {

TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(ui::Component *owner, db::DataSource *dsBanco)
    : TF_Detalhe_Banco_Cheque(owner, dsBanco, chExtenso2) {
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque_Extenso2"));
}

} // namespace kf::payables

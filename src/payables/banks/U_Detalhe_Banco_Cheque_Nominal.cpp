/*
 * Fixes the shared cheque layout dialog to chNominal and gives the form its own component name.
 */
#include "payables/banks/U_Detalhe_Banco_Cheque_Nominal.h"

namespace kf::payables {

TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(ui::Component *owner, db::DataSource *dsBanco)
    : TF_Detalhe_Banco_Cheque(owner, dsBanco, chNominal) {
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque_Nominal"));
}

} // namespace kf::payables

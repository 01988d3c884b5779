#pragma once
// The cheque layout dialog of the payee.

#include "payables/banks/U_Detalhe_Banco_Cheque.h"

namespace kf::payables {

class TF_Detalhe_Banco_Cheque_Nominal : public TF_Detalhe_Banco_Cheque {
public:
    TF_Detalhe_Banco_Cheque_Nominal(ui::Component *owner, db::DataSource *dsBanco);
    const char *ClassName() const override { return "TF_Detalhe_Banco_Cheque_Nominal"; }
};

} // namespace kf::payables

#pragma once
// The cheque layout dialog of the value.

#include "payables/banks/U_Detalhe_Banco_Cheque.h"

namespace kf::payables {

class TF_Detalhe_Banco_Cheque_Valores : public TF_Detalhe_Banco_Cheque {
public:
    TF_Detalhe_Banco_Cheque_Valores(ui::Component *owner, db::DataSource *dsBanco);
    const char *ClassName() const override { return "TF_Detalhe_Banco_Cheque_Valores"; }
};

} // namespace kf::payables

#pragma once
// The cheque layout dialog of the city and date.

#include "payables/banks/U_Detalhe_Banco_Cheque.h"

namespace kf::payables {

class TF_Detalhe_Banco_Cheque_Data : public TF_Detalhe_Banco_Cheque {
public:
    TF_Detalhe_Banco_Cheque_Data(ui::Component *owner, db::DataSource *dsBanco);
    const char *ClassName() const override { return "TF_Detalhe_Banco_Cheque_Data"; }
};

} // namespace kf::payables

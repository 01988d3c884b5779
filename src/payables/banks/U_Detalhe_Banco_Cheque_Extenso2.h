#pragma once
// The cheque layout dialog of the second line of the amount in words.

#include "payables/banks/U_Detalhe_Banco_Cheque.h"

namespace kf::payables {

class TF_Detalhe_Banco_Cheque_Extenso2 : public TF_Detalhe_Banco_Cheque {
public:
    TF_Detalhe_Banco_Cheque_Extenso2(ui::Component *owner, db::DataSource *dsBanco);
    const char *ClassName() const override { return "TF_Detalhe_Banco_Cheque_Extenso2"; }
};

} // namespace kf::payables

#pragma once
// The cheque layout dialog of the year and its digits.

#include "payables/banks/U_Detalhe_Banco_Cheque.h"

namespace kf::payables {

class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
public:
    TF_Detalhe_Banco_Cheque_Ano(ui::Component *owner, db::DataSource *dsBanco);
    const char *ClassName() const override { return "TF_Detalhe_Banco_Cheque_Ano"; }
};

} // namespace kf::payables

#pragma once
// The cheque layout dialog of the due date and its caption.

#include "payables/banks/U_Detalhe_Banco_Cheque.h"

namespace kf::payables {

class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
public:
    TF_Detalhe_Banco_Cheque_Vencimento(ui::Component *owner, db::DataSource *dsBanco);
    const char *ClassName() const override { return "TF_Detalhe_Banco_Cheque_Vencimento"; }
};

} // namespace kf::payables

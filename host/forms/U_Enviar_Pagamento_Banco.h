#pragma once
// The host's send-payment form: the payment being sent, its account's parameters, the item query
// and the day sequence of the file name, on the host's own database component. The library reads
// the members of the contract it derives from.

// library
#include "kovrafin/kovrafin.h"

#include <memory>

namespace kf::hostapp {

class TF_Enviar_Pagamento_Banco : public kovrafin::TF_Enviar_Pagamento_Banco {
public:
    // Opens Q_Pagamento on the payment and Q_Parametro on its paying account, on the database
    // registered as databaseName, and takes the item text of the paying bank's layout. Raises
    // EDatabaseError; a payment that does not exist leaves both queries empty.
    TF_Enviar_Pagamento_Banco(const QString &databaseName, double sequencialPagamento);
    ~TF_Enviar_Pagamento_Banco();
    TF_Enviar_Pagamento_Banco(const TF_Enviar_Pagamento_Banco &) = delete;
    TF_Enviar_Pagamento_Banco &operator=(const TF_Enviar_Pagamento_Banco &) = delete;

private:
    std::unique_ptr<db::Query> m_pagamento, m_parametro, m_arquivo, m_remessa, m_lote;
};

} // namespace kf::hostapp

#pragma once
// The host's slip print: the demo invoices' receivable titles with every field the slip forms read,
// the first slip number given by the user, and the host's text printer.

// library
#include "kovrafin/kovrafin.h"

#include <memory>

namespace kf::hostapp {

extern const char *const kSqlBoletos; // parameter numero_primeiro_boleto

class BoletosNotaSaida {
public:
    // The dataset is given its text and first number, not opened: the print opens it.
    BoletosNotaSaida(const QString &databaseName, double primeiroBoleto);
    ~BoletosNotaSaida();
    BoletosNotaSaida(const BoletosNotaSaida &) = delete;
    BoletosNotaSaida &operator=(const BoletosNotaSaida &) = delete;

    db::Query &dados() { return *m_dados; }
    textprint::TRDprint &rdprint() { return *m_rdprint; }

private:
    std::unique_ptr<db::Query> m_dados;
    std::unique_ptr<textprint::TRDprint> m_rdprint;
};

} // namespace kf::hostapp

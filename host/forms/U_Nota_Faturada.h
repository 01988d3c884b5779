#pragma once
// The host's invoice form as the trade-bill prints see it: the selected invoices (the IN list's
// key 0) with their shipment, the trade-bill queries, the amount in words and the text printer,
// on the host's own database component.

// library
#include "kovrafin/kovrafin.h"

#include <memory>

namespace kf::hostapp {

// The trade bills of the selected invoices' titles still to print, the invoice aliased nf; the print
// adds its condition on the invoices and its order.
extern const char *const kSqlBaseDuplicata;
// The alternative: every title of the selected invoices that went on a shipment, printed or not.
extern const char *const kSqlDuplicataRomaneio;

class TF_Nota_Faturada : public kovrafin::TF_Duplicata {
public:
    // Opens Q_Romaneio on the invoices the IN list's key 0 holds. Raises EDatabaseError.
    explicit TF_Nota_Faturada(const QString &databaseName);
    ~TF_Nota_Faturada();
    TF_Nota_Faturada(const TF_Nota_Faturada &) = delete;
    TF_Nota_Faturada &operator=(const TF_Nota_Faturada &) = delete;

private:
    std::unique_ptr<db::Query> m_romaneio, m_duplicata, m_quantidade, m_notaSaida, m_observacao;
    std::unique_ptr<foundation::TExtenso> m_extenso;
    std::unique_ptr<textprint::TRDprint> m_rdprint;
};

} // namespace kf::hostapp

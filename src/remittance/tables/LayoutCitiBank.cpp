/*
 * Turns payment items and run totals into Citibank lines by handing a Contexto to the PAY and TRL
 * tables. Pay writes an item's line, and RecusasPay tries the same table beforehand with a context
 * built the same way, so a new context field has to be set in both. Trl closes the run from its
 * count and sum.
 */
#include "remittance/tables/LayoutCitiBank.h"

// this subsystem
#include "remittance/checks/CamposGravados.h"

#include <exception>

namespace kf::remittance::citibank {

using namespace Qt::Literals::StringLiterals;

bool FavorecidoCitiBank(const ItemRow &item) { return item.text(u"codigo_banco_fornecedor"_s) == QLatin1String("745"); }

QString Pay(const ItemRow &item, const ItemRow &parametro, rtl::TDateTime dataPagamento, double sequencia,
            double valorPagamento) {
    // The context refers to the two rows without copying them; it lives just for this call.
    return montaRegistro(kPay, Contexto{.item = item,
                                        .parametro = parametro,
                                        .dataPagamento = dataPagamento,
                                        .sequencia = sequencia,
                                        .valorPagamento = valorPagamento,
                                        .citibank = FavorecidoCitiBank(item)});
}

void RecusasPay(const ItemRow &item, const ItemRow &parametro, rtl::TDateTime dataPagamento, double valorPagamento,
                const std::function<void(const QString &)> &registra) {
    try {
        // The trial passes 2, the sequence of the first line, so the item's real sequence is not
        // tested.
        RecusaCamposGravados(kPay,
                             Contexto{.item = item,
                                      .parametro = parametro,
                                      .dataPagamento = dataPagamento,
                                      .sequencia = 2,
                                      .valorPagamento = valorPagamento,
                                      .citibank = FavorecidoCitiBank(item)},
                             registra);
    } catch (const std::exception &) {
        // A value that is no number: the writing meets it where it always has.
    }
}

// The item and parameter rows keep their empty defaults, since no TRL field reads them.
QString Trl(const QString &qtdPagamentos, double valorGravado) {
    return montaRegistro(kTrl, Contexto{.qtdPagamentos = qtdPagamentos, .valorGravado = valorGravado});
}

} // namespace kf::remittance::citibank

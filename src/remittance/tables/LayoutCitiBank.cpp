#include "remittance/tables/LayoutCitiBank.h"

namespace kf::remittance::citibank {

using namespace Qt::Literals::StringLiterals;

bool FavorecidoCitiBank(const ItemRow &item) { return item.text(u"codigo_banco_fornecedor"_s) == QLatin1String("745"); }

QString Pay(const ItemRow &item, const ItemRow &parametro, rtl::TDateTime dataPagamento, double sequencia,
            double valorPagamento) {
    return montaRegistro(kPay, Contexto{.item = item,
                                        .parametro = parametro,
                                        .dataPagamento = dataPagamento,
                                        .sequencia = sequencia,
                                        .valorPagamento = valorPagamento,
                                        .citibank = FavorecidoCitiBank(item)});
}

QString Trl(const QString &qtdPagamentos, double valorGravado) {
    return montaRegistro(kTrl, Contexto{.qtdPagamentos = qtdPagamentos, .valorGravado = valorGravado});
}

} // namespace kf::remittance::citibank

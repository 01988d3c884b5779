#include "remittance/tables/LayoutPagfor500.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Text.h"

namespace kf::remittance::pagfor {

namespace {

using namespace Qt::Literals::StringLiterals;

// The payee's bank read as a number; a code that is not a number is no bank at all.
int bancoFavorecido(const ItemRow &item) {
    int banco = 0;
    return rtl::TryStrToInt(rtl::Trim(item.text(u"codigo_banco_fornecedor"_s)), banco) ? banco : 0;
}

} // namespace

QString Header(const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime agora) {
    return montaRegistro(kHeader, Contexto{.parametro = parametro, .pagamento = pagamento, .agora = agora});
}

QString Detalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, double registro,
                rtl::TDateTime hoje) {
    const QString modalidade = item.text(u"modalidade_pagamento"_s);
    const bool titulo = item.text(u"tipo"_s) == QLatin1String("D");
    const int banco = bancoFavorecido(item);
    const Contexto c{
        .item = item,
        .parametro = parametro,
        .pagamento = pagamento,
        .registro = registro,
        .modalidade = modalidade,
        .titulo = titulo,
        .banco = banco,
        .boleto237 = modalidade == QLatin1String("31") && banco == 237,
        .valores =
            classico::CalculaValores(item, pagamento.date(u"data_pagamento"_s), hoje, classico::ZeraValores::Pagfor),
    };
    return montaRegistro(kDetalhe, c);
}

QString Trailer(double registros, double valorGravado, double qtdeTitulosGerados) {
    return montaRegistro(
        kTrailer,
        Contexto{.registro = registros, .valorGravado = valorGravado, .qtdeTitulosGerados = qtdeTitulosGerados});
}

} // namespace kf::remittance::pagfor

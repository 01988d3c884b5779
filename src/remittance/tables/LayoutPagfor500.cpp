/*
 * Builds the PAGFOR header, detail and trailer as text: each builder packs its arguments into a
 * Contexto and hands it to montaRegistro with the matching field table. A detail first goes
 * through contextoDetalhe, which settles modality, payee bank and amounts once, so that the field
 * sources agree on them. RecusasDetalhe feeds the same kind of context to RecusaCamposGravados, so
 * the trial judges values derived just as the written ones are.
 */
#include "remittance/tables/LayoutPagfor500.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/checks/CamposGravados.h"

#include <exception>

namespace kf::remittance::pagfor {

namespace {

using namespace Qt::Literals::StringLiterals;

// The payee's bank read as a number; a code that is not a number is no bank at all.
int bancoFavorecido(const ItemRow &item) {
    int banco = 0;
    return rtl::TryStrToInt(rtl::Trim(item.text(u"codigo_banco_fornecedor"_s)), banco) ? banco : 0;
}

Contexto contextoDetalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, double registro,
                         rtl::TDateTime hoje) {
    const QString modalidade = item.text(u"modalidade_pagamento"_s);
    const int banco = bancoFavorecido(item);
    // The Contexto refers to the three rows instead of holding them, so they must outlive it; the
    // callers here use it up within one call.
    return {
        .item = item,
        .parametro = parametro,
        .pagamento = pagamento,
        .registro = registro,
        .modalidade = modalidade,
        .titulo = item.text(u"tipo"_s) == QLatin1String("D"),
        .banco = banco,
        .boleto237 = modalidade == QLatin1String("31") && banco == 237,
        .valores =
            classico::CalculaValores(item, pagamento.date(u"data_pagamento"_s), hoje, classico::ZeraValores::Pagfor),
    };
}

} // namespace

QString Header(const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime agora) {
    return montaRegistro(kHeader, Contexto{.parametro = parametro, .pagamento = pagamento, .agora = agora});
}

QString Detalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, double registro,
                rtl::TDateTime hoje) {
    return montaRegistro(kDetalhe, contextoDetalhe(item, parametro, pagamento, registro, hoje));
}

void RecusasDetalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime hoje,
                    const std::function<void(const QString &)> &registra) {
    try {
        // No real record counter is passed in, so the trial uses 2, the first detail's number; a
        // counter too long for its field would not show up here.
        RecusaCamposGravados(kDetalhe, contextoDetalhe(item, parametro, pagamento, 2, hoje), registra);
    } catch (const std::exception &) {
        // A value that is no number: the writing meets it where it always has.
    }
}

QString Trailer(double registros, double valorGravado, double qtdeTitulosGerados) {
    return montaRegistro(
        kTrailer,
        Contexto{.registro = registros, .valorGravado = valorGravado, .qtdeTitulosGerados = qtdeTitulosGerados});
}

} // namespace kf::remittance::pagfor

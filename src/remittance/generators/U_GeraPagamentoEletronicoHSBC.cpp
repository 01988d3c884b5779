/*
 * Configures the shared CNAB 240 engine for HSBC, with two routes: boletos write segment J alone,
 * and the rest write A and B, plus D for INSS items. The split between boletos and other batches
 * also decides the trailer's form and which segment's value counts for the batch, so boleto() ties
 * these choices together. Item amounts come from the classic calculation, with the gross amount
 * kept apart from additions and discounts.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoHSBC.h"

// this subsystem
#include "remittance/tables/LayoutHSBC.h"
#include "remittance/tables/ValoresClassicos.h"

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;

// Used for both the batch value and the trailer, and has to agree with the "30 31" key in rotas().
bool boleto(const ContextoRegistro &c) {
    const QString m = c.lote.text(u"modalidade_pagamento"_s);
    return m == QLatin1String("30") || m == QLatin1String("31");
}
// Looks at the item's own modality, where boleto() looks at the batch's.
bool inss(const ContextoRegistro &c) { return c.item.text(u"modalidade_pagamento"_s) == QLatin1String("34"); }
QString versao020(const ContextoRegistro &) { return u"020"_s; }
// What the item's first segment writes.
double valorLote(const ContextoRegistro &c) { return boleto(c) ? hsbc::ValorSegmentoJ(c) : hsbc::ValorSegmentoA(c); }
// Read straight from the item's row, so additions and discounts do not enter it.
double valorBruto(const ContextoRegistro &c) { return c.item.number(u"VALOR_BRUTO"_s); }
const Registro *formaTrailer(const ContextoRegistro &c) {
    return boleto(c) ? &hsbc::TrailerLoteBoleto() : &hsbc::TrailerLote();
}

// The payee's CNPJ/CPF of segments B and D.
constexpr std::string_view kCamposInscricao[] = {"Cnpj"};

std::span<const RotaSegmentos> rotas() {
    static const Segmento boletos[] = {{&hsbc::SegmentoJ()}};
    static const Segmento credito[] = {{&hsbc::SegmentoA()}, {&hsbc::SegmentoB()}, {&hsbc::kSegmentoD, inss}};
    // The "*" row takes the modalities not named above it. Modality 34 arrives there and is the
    // one that adds segment D.
    static const RotaSegmentos tabela[] = {
        {"30 31", boletos, versao020},
        {"*", credito, versao020},
    };
    return tabela;
}

} // namespace

ValoresItem ValoresHSBC(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje) {
    // Nothing is netted here: a gross of 100 with additions of 5 and discounts of 2 gives {100, 5,
    // 2}.
    const classico::Valores v = classico::CalculaValores(item, dataPagamento, hoje, classico::ZeraValores::Nenhum);
    return {item.number(u"VALOR_BRUTO"_s), v.Acrescimos, v.Descontos};
}

// Two values are kept apart: valorLote follows what the item's first segment writes, valorGravado
// the gross amount.
const LeiauteCnab240 &LeiauteHSBC() {
    static const LeiauteCnab240 leiaute{
        .headerArquivo = &hsbc::HeaderArquivo(),
        .headerLote = &hsbc::HeaderLote(),
        .trailerLote = &hsbc::TrailerLote(),
        .trailerArquivo = &hsbc::TrailerArquivo(),
        .rotas = rotas(),
        .valores = ValoresHSBC,
        .valorLote = valorLote,
        .valorGravado = valorBruto,
        .formaTrailerLote = formaTrailer,
        .consultaLote = cnab240::ConsultaPorFinalidade,
        .numeracao = Numeracao::PorItem,
        .headerArquivoEm = HeaderArquivo::AntesDosLotes,
        .valorTotalDoPrimeiroItem = true,
        .recusaInscricaoVazia = true,
        .camposInscricaoFavorecido = kCamposInscricao,
    };
    return leiaute;
}

void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    GeraPagamentoEletronicoHSBC(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                 const ServicosRemessa &servicos) {
    // The profile and the layout of the same bank go in together.
    GeraCnab240(kPerfilHSBC, LeiauteHSBC(), F_Enviar, F_Senha, servicos);
}

} // namespace kf::remittance

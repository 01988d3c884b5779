/*
 * Configures the shared CNAB 240 engine for Real, using its own records and Banco do Brasil's
 * segment W with Real's bank code. Modality decides twice: the routing table picks the segments,
 * and versao() works out the batch version from the number. Each item's payment value is netted by
 * the classic calculation before the engine sees it, so the gross amount is read again from the
 * row where it is needed. The refusal check shares the layout, including the row that exists only
 * to refuse a modality.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoReal.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/tables/LayoutBrasil.h"
#include "remittance/tables/LayoutReal.h"
#include "remittance/tables/ValoresClassicos.h"

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;

// Adds segment W after segment O only for items flagged "1"; blanks around the flag are ignored.
bool fgts(const ContextoRegistro &c) { return rtl::Trim(c.item.text(u"pagamento_fgts"_s)) == QLatin1String("1"); }

// The batch's modality as a whole number: "010" for 11, 16 to 20 and 22 to 27. A modality that is
// no number raises, which ends the writing.
QString versao(const ContextoRegistro &c) {
    // For example, 17 gives "010", while 21 lies between the two ranges and gives "030", as
    // boletos 30 and 31 do.
    const int m = rtl::StrToInt(c.lote.text(u"modalidade_pagamento"_s));
    return m == 11 || (m >= 16 && m <= 20) || (m >= 22 && m <= 27) ? u"010"_s : u"030"_s;
}

// Taken from the row because the context's value is already net: ValoresReal has applied additions
// and discounts to it.
double valorBruto(const ContextoRegistro &c) { return c.item.number(u"VALOR_BRUTO"_s); }

std::span<const RotaSegmentos> rotas() {
    static const Segmento boleto[] = {{&real::SegmentoJ()}};
    static const Segmento concessionaria[] = {{&real::SegmentoO()}, {&brasil::SegmentoW("356"), fgts}};
    static const Segmento darf[] = {{&real::SegmentoNDarf()}};
    static const Segmento gps[] = {{&real::SegmentoNGps()}};
    static const Segmento darfSimples[] = {{&real::SegmentoNDarfSimples()}};
    static const Segmento gare[] = {{&real::SegmentoNGare()}};
    static const Segmento veiculos[] = {{&real::SegmentoNVeiculos()}};
    static const Segmento credito[] = {{&real::SegmentoA()}, {&real::SegmentoB()}};
    // The "*" row catches the modalities no other key names, so 19 needs its empty row: without
    // it, such items would be routed as credits with segments A and B.
    static const RotaSegmentos tabela[] = {
        {"30 31", boleto, versao},
        {"11", concessionaria, versao},
        {"16", darf, versao},
        {"17", gps, versao},
        {"18", darfSimples, versao},
        // Segment N has no block for it: refused rather than written 120 characters long.
        {"19", {}, nullptr},
        {"22 23 24", gare, versao},
        {"25 26 27", veiculos, versao},
        {"*", credito, versao},
    };
    return tabela;
}

} // namespace

ValoresItem ValoresReal(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje) {
    const classico::Valores v = classico::CalculaValores(item, dataPagamento, hoje, classico::ZeraValores::Nenhum);
    // The first member is the net payment value, unlike HSBC's and Itaú's, which stay gross.
    // Additions and discounts are still returned, so code that sums them with this value would
    // count them twice.
    return {classico::ValorPagamento(item.number(u"VALOR_BRUTO"_s), v), v.Acrescimos, v.Descontos};
}

// valorLote and valorAPagar use the same function, while valorGravado takes the gross amount, so
// the two can differ for an item with additions or discounts. One trailer serves all batches,
// since formaTrailerLote is null.
const LeiauteCnab240 &LeiauteReal() {
    static const LeiauteCnab240 leiaute{
        .headerArquivo = &real::HeaderArquivo(),
        .headerLote = &real::HeaderLote(),
        .trailerLote = &real::TrailerLote(),
        .trailerArquivo = &real::TrailerArquivo(),
        .rotas = rotas(),
        .valores = ValoresReal,
        .valorLote = cnab240::ValorDoItem,
        .valorGravado = valorBruto,
        .formaTrailerLote = nullptr,
        .consultaLote = cnab240::ConsultaPorFinalidade,
        .headerArquivoEm = HeaderArquivo::AntesDosLotes,
        .valorTotalDoPrimeiroItem = true,
        .recusaInscricaoVazia = true,
        .valorAPagar = cnab240::ValorDoItem,
    };
    return leiaute;
}

void RecusasReal(const ItemRow &item, AmbienteRegras &ambiente, const std::function<void(const QString &)> &registra) {
    // The empty row for modality 19 takes effect through this layout, with the message going to
    // registra.
    RecusasCnab240(LeiauteReal(), item, ambiente, registra);
}

void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    GeraPagamentoEletronicoReal(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                 const ServicosRemessa &servicos) {
    // Services come from the caller here, so a run can use others than the installed ones.
    GeraCnab240(kPerfilReal, LeiauteReal(), F_Enviar, F_Senha, servicos);
}

} // namespace kf::remittance

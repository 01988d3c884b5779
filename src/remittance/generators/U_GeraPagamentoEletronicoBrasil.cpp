/*
 * Describes the Banco do Brasil remittance as data and hands it, with the bank's profile, to the
 * shared CNAB 240 engine. The batch's modality selects a row of the routing table, which gives the
 * segment records of each item and the batch's version; small callbacks settle the optional
 * segment W and the form of the batch trailer. The generator and the refusal check take the same
 * layout object, so a change to the routing table reaches both. Segment W and the character filter
 * are independent of that layout and keep no state.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoBrasil.h"

// platform
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/tables/LayoutBrasil.h"
#include "remittance/tables/LayoutCnab240.h"

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;

// Condition on segment W. The flag is compared as trimmed text, so "1 " passes while "01" and an
// empty field do not.
bool fgts(const ContextoRegistro &c) { return rtl::Trim(c.item.text(u"pagamento_fgts"_s)) == QLatin1String("1"); }
QString versao020(const ContextoRegistro &) { return u"020"_s; }

// These two codes must stay the same as those of the boletos row in rotas(), or a batch of J
// segments would close with the other trailer form.
bool boleto(const ContextoRegistro &c) {
    const QString m = c.lote.text(u"modalidade_pagamento"_s);
    return m == QLatin1String("30") || m == QLatin1String("31");
}
const Registro *formaTrailer(const ContextoRegistro &c) {
    return boleto(c) ? &brasil::TrailerLoteBoleto() : &brasil::TrailerLote();
}

// Any modality without a row (13 among them) cannot be written: the pre-check refuses its items.
std::span<const RotaSegmentos> rotas() {
    // The returned span only points at the table, so the table needs static storage to outlive the
    // call.
    static const Segmento credito[] = {{&brasil::SegmentoA()}, {&brasil::SegmentoB()}};
    static const Segmento credito03[] = {{&brasil::SegmentoA03()}, {&brasil::SegmentoB()}};
    static const Segmento credito10[] = {{&brasil::SegmentoA10()}, {&brasil::SegmentoB()}};
    static const Segmento boletos[] = {{&brasil::SegmentoJ()}, {&cnab240::kSegmentoJ52}};
    // The record takes the bank code as an argument because Real routes the same segment W with
    // "356".
    static const Segmento concessionaria[] = {{&brasil::SegmentoO()}, {&brasil::SegmentoW("001"), fgts}};
    static const Segmento darf[] = {{&brasil::SegmentoNDarf()}};
    static const Segmento gps[] = {{&brasil::SegmentoNGps()}};
    static const Segmento darfSimples[] = {{&brasil::SegmentoNDarfSimples()}};
    static const Segmento darj[] = {{&brasil::SegmentoNDarj()}};
    static const Segmento gare[] = {{&brasil::SegmentoNGare()}};
    // A key lists modalities separated by spaces: 04 is found in the first row and shares its
    // segments with 01, while 03 and 10 have their own segment A and keep the common B.
    static const RotaSegmentos tabela[] = {
        {"01 02 04 05", credito, versao020},
        {"03", credito03, versao020},
        {"10", credito10, versao020},
        {"30 31", boletos, versao020},
        {"11", concessionaria, versao020},
        {"16", darf, versao020},
        {"17", gps, versao020},
        {"18", darfSimples, versao020},
        {"21", darj, versao020},
        {"22 23 24", gare, versao020},
    };
    return tabela;
}

} // namespace

// Built once, on the first call. The designated initializers have to follow the order in which
// LeiauteCnab240 declares its members.
const LeiauteCnab240 &LeiauteBrasil() {
    static const LeiauteCnab240 leiaute{
        .headerArquivo = &brasil::HeaderArquivo(),
        .headerLote = &brasil::HeaderLote(),
        .trailerLote = &brasil::TrailerLote(),
        .trailerArquivo = &brasil::TrailerArquivo(),
        .rotas = rotas(),
        .valores = cnab240::ValoresFebraban,
        .valorLote = cnab240::ValorDoItem,
        .valorGravado = nullptr,
        .formaTrailerLote = formaTrailer,
        .consultaLote = cnab240::ConsultaPorModalidade,
        // A payment without batches is the file header and trailer, never a trailer alone.
        .headerArquivoEm = HeaderArquivo::AntesDosLotes,
        .exigeInscricaoFavorecido = true,
    };
    return leiaute;
}

void RecusasBrasil(const ItemRow &item, AmbienteRegras &ambiente,
                   const std::function<void(const QString &)> &registra) {
    RecusasCnab240(LeiauteBrasil(), item, ambiente, registra);
}

QString SomenteAlfanumericos(const QString &Texto) {
    QString r;
    // Filtering never lengthens the text, so the input size is enough room for the result.
    r.reserve(Texto.size());
    // The ranges are spelled out to keep plain ASCII only: accented letters and other scripts'
    // digits drop out, so "São-1" becomes "So1".
    for (const QChar c : Texto)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) r += c;
    return r;
}

// Returns the line instead of putting it in the file, and does not test the fgts condition: the
// caller decides whether the item needs a segment W.
QString GravaSegmentoW(const ContextoRegistro &contexto, std::string_view banco) {
    return montaRegistro(brasil::SegmentoW(banco), contexto);
}

void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    GeraPagamentoEletronicoBrasil(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                   const ServicosRemessa &servicos) {
    // Profile and layout must belong to the same bank; this call is where the two are paired.
    GeraCnab240(kPerfilBrasil, LeiauteBrasil(), F_Enviar, F_Senha, servicos);
}

} // namespace kf::remittance

/*
 * Describes one bank's CNAB 240 layout as data and hands it to the shared engine. The routing
 * table picks an item's segments and batch version from its modality, and the layout joins that
 * table to the record tables and the amount policies. The pre-check and the generator read the
 * same layout object, so a route changed here changes what is refused and what is written
 * together.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoBradescoCNAB240.h"

// platform
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/tables/LayoutBradescoCnab240.h"
#include "remittance/tables/LayoutBrasil.h"

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bradesco240;

// Only a trimmed "1" counts; an empty value or any other text leaves the item without segment W.
bool fgts(const ContextoRegistro &c) { return rtl::Trim(c.item.text(u"pagamento_fgts"_s)) == QLatin1String("1"); }
QString versao045(const ContextoRegistro &) { return u"045"_s; }
QString versao040(const ContextoRegistro &) { return u"040"_s; }
QString versao012(const ContextoRegistro &) { return u"012"_s; }

// Any modality without a row (05 among them) cannot be written: the pre-check refuses its items.
std::span<const RotaSegmentos> rotas() {
    // The routes hold spans over these arrays and the function returns a span over the table, so
    // all of them must be static to outlive the call.
    static const Segmento credito[] = {{&SegmentoA()}, {&SegmentoB()}};
    static const Segmento pix[] = {{&SegmentoAPix()}, {&kSegmentoBPix}, {&SegmentoJPix()}, {&SegmentoJ52Pix()}};
    static const Segmento boleto[] = {{&SegmentoJ()}, {&SegmentoJ52()}};
    // An item of modality 11 always gets segment O, and W after it only when fgts holds.
    static const Segmento concessionaria[] = {{&SegmentoO()}, {&brasil::SegmentoW("237"), fgts}};
    static const Segmento darf[] = {{&SegmentoNDarf()}};
    static const Segmento gps[] = {{&SegmentoNGps()}};
    static const Segmento darfSimples[] = {{&SegmentoNDarfSimples()}};
    static const Segmento darj[] = {{&SegmentoNDarj()}};
    static const Segmento gare[] = {{&SegmentoNGare()}};
    // Modality "31" matches the third row: segments J and J-52, with "040" as the batch version. A
    // "*" row would end the refusal of unlisted modalities.
    static const RotaSegmentos tabela[] = {
        {"01 02 03 41 43 44", credito, versao045},
        {"45 47", pix, versao045},
        {"30 31", boleto, versao040},
        {"11", concessionaria, versao012},
        {"16", darf, versao012},
        {"17", gps, versao012},
        {"18", darfSimples, versao012},
        {"21", darj, versao012},
        {"22 23 24", gare, versao012},
    };
    return tabela;
}

} // namespace

const LeiauteCnab240 &LeiauteBradescoCNAB240() {
    // Built on the first call and shared afterwards. Members not named keep their defaults:
    // records numbered per segment and the batch header written at the start of the batch. With
    // valorAPagar null, an amount of 100 with additions of 5 and discounts of 2 is checked as 97.
    static const LeiauteCnab240 leiaute{
        .headerArquivo = &bradesco240::HeaderArquivo(),
        .headerLote = &bradesco240::HeaderLote(),
        .trailerLote = &bradesco240::TrailerLote(),
        .trailerArquivo = &bradesco240::TrailerArquivo(),
        .rotas = rotas(),
        .valores = cnab240::ValoresFebraban,
        .valorLote = cnab240::ValorDoItem,
        .valorGravado = nullptr,
        .formaTrailerLote = nullptr,
        .consultaLote = cnab240::ConsultaPorModalidade,
        .exigeInscricaoFavorecido = true,
    };
    return leiaute;
}

void RecusasBradescoCNAB240(const ItemRow &item, AmbienteRegras &ambiente,
                            const std::function<void(const QString &)> &registra) {
    RecusasCnab240(LeiauteBradescoCNAB240(), item, ambiente, registra);
}

void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco **F_Enviar,
                                            TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    GeraPagamentoEletronicoBradescoCNAB240(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco **F_Enviar,
                                            TF_Enviar_Pagamento_Banco_Senha *F_Senha, const ServicosRemessa &servicos) {
    GeraCnab240(kPerfilBradescoCNAB240, LeiauteBradescoCNAB240(), F_Enviar, F_Senha, servicos);
}

} // namespace kf::remittance

/*
 * Holds the reference CNAB 240 layout as static data and starts the shared engine with it. A
 * batch's modality leads through the routing table to the segments of its items and to a function
 * that gives the version, which for credits depends on the paying bank. The refusal check and the
 * generator both read the layout from LeiauteCNAB240(), so they follow the same routes.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"

// this subsystem
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/engine/RotinasRemessa.h"

// platform
#include "platform/rtl/Text.h"

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace cnab240;

bool fgts(const ContextoRegistro &c) { return rtl::Trim(c.item.text(u"pagamento_fgts"_s)) == QLatin1String("1"); }

// Credits: "045", or the paying bank's own version for bank 41.
QString versaoCredito(const ContextoRegistro &c) {
    // Bank 41 keeps its version in the parameter row, filled with zeros to three digits: "30" is
    // written as "030".
    if (c.parametro.number(u"codigo_banco"_s) == 41)
        return ZerosEsquerda(c.parametro.text(u"VERSAO_LEIAUTE_ARQUIVO_PAGFOR"_s), 3);
    return u"045"_s;
}
QString versao040(const ContextoRegistro &) { return u"040"_s; }
QString versao012(const ContextoRegistro &) { return u"012"_s; }

// These arrays take the addresses of record objects directly. The GPS and DARF Simples records
// come from function calls, so their arrays sit inside rotas() and are built on its first call,
// not during static initialisation.
const Segmento kCredito[] = {{&kSegmentoA}, {&kSegmentoB}};
const Segmento kBoleto[] = {{&kSegmentoJ}, {&kSegmentoJ52}};
const Segmento kConcessionaria[] = {{&kSegmentoO}, {&kSegmentoW, fgts}};
const Segmento kDarf[] = {{&kSegmentoNDarf}};

std::span<const RotaSegmentos> rotas() {
    static const Segmento gps[] = {{&SegmentoNGps()}};
    static const Segmento darfSimples[] = {{&SegmentoNDarfSimples()}};
    // There is no "*" row here, so a modality has to be named in a key to have segments.
    static const RotaSegmentos tabela[] = {
        {"01 03 05 41 43", kCredito, versaoCredito},
        {"30 31", kBoleto, versao040},
        {"11", kConcessionaria, versao012},
        {"16", kDarf, versao012},
        {"17", gps, versao012},
        {"18", darfSimples, versao012},
    };
    return tabela;
}

} // namespace

// Members not named here keep the defaults LeiauteCnab240 gives them. With formaTrailerLote null
// there is no choice by batch: boletos and credits share kTrailerLote.
const LeiauteCnab240 &LeiauteCNAB240() {
    static const LeiauteCnab240 leiaute{
        .headerArquivo = &kHeaderArquivo,
        .headerLote = &kHeaderLote,
        .trailerLote = &kTrailerLote,
        .trailerArquivo = &kTrailerArquivo,
        .rotas = rotas(),
        .valores = ValoresFebraban,
        .valorLote = ValorDoItem,
        .valorGravado = nullptr,
        .formaTrailerLote = nullptr,
        .consultaLote = ConsultaPorModalidade,
        .exigeInscricaoFavorecido = true,
    };
    return leiaute;
}

void RecusasCNAB240(const ItemRow &item, AmbienteRegras &ambiente,
                    const std::function<void(const QString &)> &registra) {
    // Refusals reach the caller only through registra, since nothing is returned.
    RecusasCnab240(LeiauteCNAB240(), item, ambiente, registra);
}

void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    // Passes the installed services on to the overload below, which does the work.
    GeraPagamentoEletronicoCNAB240(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                    const ServicosRemessa &servicos) {
    GeraCnab240(kPerfilCNAB240, LeiauteCNAB240(), F_Enviar, F_Senha, servicos);
}

} // namespace kf::remittance

/*
 * Describes Santander's CNAB 240 remittance as data and hands it to the shared CNAB 240 engine.
 * The route table ties modality codes to the segments to write and the batch header's version; the
 * layout joins it with the file and batch records, the amount rules and the batch query.
 * Generating the file and refusing an item both start from that same layout object, so a changed
 * route or amount rule reaches the two together. The item amounts follow Itaú's rules.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoSantander.h"

// platform
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/tables/LayoutItau.h"
#include "remittance/tables/LayoutSantander.h"
#include "remittance/engine/RotinasRemessa.h"

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;

QString versao031(const ContextoRegistro &) { return u"031"_s; }
QString versao030(const ContextoRegistro &) { return u"030"_s; }
QString versao010(const ContextoRegistro &) { return u"010"_s; }

// The segments of each batch modality, the batch header's version and, for 35, its entry form.
std::span<const RotaSegmentos> rotas() {
    using namespace santander;
    static const Segmento credito[] = {{&SegmentoA()}, {&SegmentoB()}};
    static const Segmento oct[] = {{&kSegmentoI}};
    static const Segmento boleto[] = {{&SegmentoJ()}, {&cnab240::kSegmentoJ52}};
    static const Segmento gps[] = {{&SegmentoNGps()}, {&SegmentoB()}};
    static const Segmento darf[] = {{&SegmentoNDarf()}, {&SegmentoB()}};
    static const Segmento simples[] = {{&SegmentoNDarfSimples()}, {&SegmentoB()}};
    static const Segmento estadual[] = {{&SegmentoNEstadual()}, {&SegmentoB()}};
    static const Segmento ipvaDpvat[] = {{&SegmentoNIpvaDpvat()}, {&SegmentoB()}};
    static const Segmento licenciamento[] = {{&SegmentoNLicenciamento()}, {&SegmentoB()}};
    static const Segmento conta[] = {{&SegmentoO()}};
    // The first text of a row lists modality codes separated by spaces, so 23 takes the same
    // segments as 22. The table is static because the returned span only views it and would
    // otherwise dangle.
    static const RotaSegmentos tabela[] = {
        {"01 03 05 10 20", credito, versao031},
        {"35", oct, versao030, {}, "35"},
        {"30 31", boleto, versao030},
        {"17", gps, versao010},
        {"16", darf, versao010},
        {"18", simples, versao010},
        {"22 23 24", estadual, versao010},
        {"25 27", ipvaDpvat, versao010},
        {"26", licenciamento, versao010},
        {"11", conta, versao010},
    };
    return tabela;
}

// Serves as both the batch amount and the written amount, so neither acrescimos nor descontos is
// applied to these figures here.
double bruto(const ContextoRegistro &c) { return c.valores.valor; }

// Itaú's batch query with its first line padded to 53.
QStringList consulta(const ItemRow &lote) {
    QStringList linhas = itau::ConsultaItau(lote);
    linhas[0] = EspacosDireita(linhas[0], 53);
    return linhas;
}

} // namespace

const LeiauteCnab240 &LeiauteSantander() {
    // Built on the first call and shared afterwards. It keeps the addresses of the record tables,
    // so those have to outlive it.
    static const LeiauteCnab240 leiaute{
        .headerArquivo = &santander::HeaderArquivo(),
        .headerLote = &santander::HeaderLote(),
        .trailerLote = &santander::TrailerLote(),
        .trailerArquivo = &santander::TrailerArquivo(),
        .rotas = rotas(),
        .valores = itau::ValoresItau,
        .valorLote = bruto,
        .valorGravado = bruto,
        .formaTrailerLote = nullptr,
        .consultaLote = consulta,
        .headerLoteEm = HeaderLote::NoPrimeiroItem,
        .valorTotalDoPrimeiroItem = true,
        .recusaInscricaoVazia = true,
    };
    return leiaute;
}

void RecusasSantander(const ItemRow &item, AmbienteRegras &ambiente,
                      const std::function<void(const QString &)> &registra) {
    RecusasCnab240(LeiauteSantander(), item, ambiente, registra);
}

void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    // Supplies the default services; the overload below takes them from its caller.
    GeraPagamentoEletronicoSantander(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                      const ServicosRemessa &servicos) {
    GeraCnab240(kPerfilSantander, LeiauteSantander(), F_Enviar, F_Senha, servicos);
}

} // namespace kf::remittance

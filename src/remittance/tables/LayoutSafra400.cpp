/*
 * Builds the header, detail and trailer lines of a Safra 400 remittance by filling a Contexto and
 * handing it, with the matching table, to montaRegistro. A detail's modality picks one of three
 * tables, after contextoDetalhe has worked out the values their rows share. Detalhe and
 * RecusasDetalhe use the same context builder and table choice, so the trial reads an item as the
 * writing does. Nothing is kept between calls: the caller brings the record counter and the sums.
 */
#include "remittance/tables/LayoutSafra400.h"

// this subsystem
#include "remittance/checks/CamposGravados.h"

#include <exception>

namespace kf::remittance::safra {

namespace {

using namespace Qt::Literals::StringLiterals;

const Registro &registroDa(Forma forma) {
    return forma == Forma::Credito ? kDetalheCredito : forma == Forma::Cheque ? kDetalheCheque : kDetalheBoleto;
}

// The context refers to item and parametro without copying them, so both rows must outlive it.
Contexto contextoDetalhe(const ItemRow &item, const ItemRow &parametro, double registro,
                         const classico::Valores &valores) {
    const QString modalidade = item.text(u"MODALIDADE_PAGAMENTO"_s);
    // This flag picks the name and person type here and the tax number in the tables, so the three
    // describe the same party.
    const bool favorecido = !item.isNull(u"RAZAO_SOCIAL_FAVORECIDO"_s);
    return {
        .item = item,
        .parametro = parametro,
        .registro = registro,
        .valores = valores,
        .modalidade = modalidade,
        .forma = FormaDetalhe(modalidade),
        .favorecido = favorecido,
        .nome = favorecido ? item.text(u"razao_social_favorecido"_s) : item.text(u"razao_social_fornecedor"_s),
        .pessoa = favorecido ? item.text(u"tipo_pessoa_favorecido"_s) : item.text(u"tipo_pessoa"_s),
        .agenciaEmpresa = parametro.text(u"CODIGO_AGENCIA"_s).left(7),
        .bruto = item.number(u"VALOR_BRUTO"_s),
    };
}

} // namespace

bool ModalidadeContida(const QString &modalidade, const char *lista) {
    return !modalidade.isEmpty() && QLatin1String(lista).contains(modalidade);
}

// Credit is tested first, so a lone "C", found in both lists, counts as credit. An empty or
// unlisted modality falls through to boleto.
Forma FormaDetalhe(const QString &modalidade) {
    if (ModalidadeContida(modalidade, "CC, DOC, TED")) return Forma::Credito;
    if (ModalidadeContida(modalidade, "CHQ")) return Forma::Cheque;
    return Forma::Boleto;
}

// "123456780001095" keeps its first 12 characters and resumes at index 13, giving
// "12345678000195". A text under 13 characters has no 13th to drop and comes back unchanged.
QString Inscricao(const QString &cpfCnpj15) {
    if (cpfCnpj15.size() < 13) return cpfCnpj15;
    return cpfCnpj15.left(12) + cpfCnpj15.mid(13);
}

QString Header(const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime hoje) {
    return montaRegistro(kHeader, Contexto{.parametro = parametro, .pagamento = pagamento, .hoje = hoje});
}

QString Detalhe(const ItemRow &item, const ItemRow &parametro, double registro, const classico::Valores &valores) {
    const Contexto c = contextoDetalhe(item, parametro, registro, valores);
    return montaRegistro(registroDa(c.forma), c);
}

void RecusasDetalhe(const ItemRow &item, const ItemRow &parametro, rtl::TDateTime dataPagamento, rtl::TDateTime hoje,
                    const std::function<void(const QString &)> &registra) {
    try {
        // The counter is fixed at 2, which fits its six columns, so it cannot itself cause a
        // refusal.
        const Contexto c = contextoDetalhe(
            item, parametro, 2, classico::CalculaValores(item, dataPagamento, hoje, classico::ZeraValores::Safra));
        RecusaCamposGravados(registroDa(c.forma), c, registra);
    } catch (const std::exception &) {
        // A value that is no number: the writing meets it where it always has.
    }
}

// The row references stay on the empty row, since the trailer's table reads just the counter and
// the three sums.
QString Trailer(double registros, double valorGravado, double acrescimosBoletos, double descontosBoletos) {
    return montaRegistro(kTrailer, Contexto{.registro = registros,
                                            .valorGravado = valorGravado,
                                            .acrescimosBoletos = acrescimosBoletos,
                                            .descontosBoletos = descontosBoletos});
}

} // namespace kf::remittance::safra

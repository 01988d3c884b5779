/*
 * Configures the shared CNAB 240 engine for Itaú. Each route carries a mark beside its segments,
 * and the callbacks read that mark back from the context to choose the batch trailer, the value an
 * item adds to its batch and whether additions are summed; where a mark covers too much, they test
 * the modality itself. The file also builds the payee's account field, which has one form for
 * accounts at Itaú and another for other banks, and supplies the conditions of the batch query. A
 * new modality therefore needs both a row and a mark that suits the callbacks.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoItau.h"

// platform
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/tables/LayoutItau.h"
#include "remittance/engine/RotinasRemessa.h"
#include "remittance/tables/ValoresClassicos.h"

#include <algorithm>

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;

// The segments of each batch modality and the mark that chooses the batch trailer's form.
std::span<const RotaSegmentos> rotas() {
    using namespace itau;
    static const Segmento credito[] = {{&SegmentoA()}, {&SegmentoB()}};
    static const Segmento pix[] = {{&SegmentoAPix()}, {&SegmentoB()}};
    // A QR code batch writes four segments for each item: the credit pair A and B, then the Pix
    // forms of J and J-52.
    static const Segmento qrCode[] = {{&SegmentoA()}, {&SegmentoB()}, {&SegmentoJPix()}, {&SegmentoJ52Pix()}};
    static const Segmento boleto[] = {{&SegmentoJ()}, {&SegmentoJ52()}, {&SegmentoB()}};
    static const Segmento conta[] = {{&kSegmentoO}};
    static const Segmento gps[] = {{&kSegmentoNGps}, {&kSegmentoBTributo}};
    static const Segmento darf[] = {{&kSegmentoNDarf}, {&kSegmentoBTributo}};
    static const Segmento simples[] = {{&kSegmentoNDarfSimples}, {&kSegmentoBTributo}};
    static const Segmento estadual[] = {{&kSegmentoNEstadual}, {&kSegmentoBTributoEstadual}};
    static const Segmento ipva[] = {{&kSegmentoNIpvaDpvat}, {&kSegmentoBTributo}};
    // The last column is the mark that marca() returns. The version column is null in each row, so
    // this table supplies no version.
    static const RotaSegmentos tabela[] = {
        {"01 02 03 05 06 07 10 41 43 60", credito, nullptr, "AB"},
        {"45", pix, nullptr, "AB"},
        {"47", qrCode, nullptr, "J52"},
        {"30 31", boleto, nullptr, "J52"},
        {"13 19 28", conta, nullptr, "O"},
        {"17", gps, nullptr, "N1"},
        {"16", darf, nullptr, "N2"},
        {"18", simples, nullptr, "N3"},
        {"22", estadual, nullptr, "N5"},
        {"25 27", ipva, nullptr, "N_IPVA_DPVAT"},
    };
    return tabela;
}

// Without a route the mark is empty, which matches none of the tests on it and leads to the
// general trailer and to no additions.
std::string_view marca(const ContextoRegistro &c) { return c.rota ? c.rota->marca : std::string_view{}; }

const Registro *formaTrailer(const ContextoRegistro &c) {
    // "O" must match whole, while the prefix N gathers N1, N2, N3, N5 and N_IPVA_DPVAT. AB and J52
    // fall through to the general trailer.
    const std::string_view m = marca(c);
    if (m == "O") return &itau::TrailerLoteO();
    if (m.starts_with('N')) return &itau::TrailerLoteN();
    return &itau::TrailerLote();
}

// ValoresItau puts VALOR_BRUTO in this member, so the value is the gross one, before additions and
// discounts.
double bruto(const ContextoRegistro &c) { return c.valores.valor; }
// Additions count only for the tax routes, whose marks start with N; elsewhere the batch sum gets
// zero.
double acrescimoN(const ContextoRegistro &c) { return marca(c).starts_with('N') ? c.valores.acrescimos : 0; }
// Tests the modality because the mark would not do: 25 and 27 share a row and the mark
// N_IPVA_DPVAT, and only 25 sums discounts.
double desconto25(const ContextoRegistro &c) {
    return rtl::Trim(c.lote.text(u"modalidade_pagamento"_s)) == QLatin1String("25") ? c.valores.descontos : 0;
}

} // namespace

namespace itau {

ValoresItem ValoresItau(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje) {
    // Additions and discounts are returned beside the gross amount, not netted into it, because
    // the batch sums above need them separately.
    const classico::Valores v = classico::CalculaValores(item, dataPagamento, hoje, classico::ZeraValores::Nenhum,
                                                         classico::DescontoDiario::AntesDoVencimento);
    return {item.number(u"VALOR_BRUTO"_s), v.Acrescimos, v.Descontos};
}

double ValorItemItau(const ContextoRegistro &c) {
    // Modality 47 is named because its mark, J52, is also that of boletos 30 and 31. Credits, Pix
    // and QR codes add the gross amount; the others go through ValorPago.
    if (marca(c) == "AB" || c.lote.text(u"modalidade_pagamento"_s) == QLatin1String("47")) return c.valores.valor;
    return cnab240::ValorPago(c);
}

namespace {

// The first n characters (all when shorter).
QStringView inicio(const QString &texto, qsizetype n) { return QStringView(texto).first(std::min(n, texto.size())); }

// ZerosEsquerda(valor, n) appended.
void acrescentaZeros(QString &texto, QStringView valor, qsizetype n) {
    // The text grows by the missing zeros before the value is appended: "123" with n = 5 adds "00"
    // and then "123". A longer value is appended whole, so a caller that needs a fixed width cuts
    // it first with inicio().
    if (valor.size() < n) texto.resize(texto.size() + n - valor.size(), u'0');
    texto += valor;
}

} // namespace

// Every item of a credit batch writes it: built in one string, the pieces appended as the bank's
// form lays them out.
QString ContaFavorecido(const ItemRow &item, const QString &modalidade) {
    const QString digito = rtl::Trim(item.text(u"digito_conta_corrente"_s));
    const QString agencia = item.text(u"codigo_agencia_fornecedor"_s);
    QString conta;
    // Both forms come to 20 characters when the account fits its width: 5 + 1 + 12 + 2 for other
    // banks, 1 + 4 + 8 + 5 + 1 + 1 for Itaú.
    conta.reserve(24);
    // For another bank, branch "1234", account "56789" and digit "0" give "01234 000000056789 0".
    if (item.number(u"codigo_banco_fornecedor"_s) != 341) {
        acrescentaZeros(conta, inicio(agencia, 5), 5);
        conta += u' ';
        // inicio() returns a view, not a copy, so its result is used within the statement and must
        // not outlive the text it looks into.
        acrescentaZeros(conta, inicio(item.text(u"conta_corrente"_s), 12), 12);
        // The DAC: two characters, a short digit after a space, none as two spaces.
        if (digito.size() >= 2)
            conta += inicio(digito, 2);
        else
            conta += digito.isEmpty() ? u"  "_s : u' ' + digito;
        return conta;
    }
    // Itaú's form cuts the branch to four characters after a fixed zero, and the seven fixed zeros
    // bring a five-digit account to the same twelve places as above.
    conta += u'0';
    acrescentaZeros(conta, inicio(agencia, 4), 4);
    conta += u" 0000000"_s;
    // These two modalities carry no account: zeros fill its place and the digit, as in "01234
    // 000000000000 0".
    if (modalidade == QLatin1String("02") || modalidade == QLatin1String("10")) return conta + u"00000 0"_s;
    acrescentaZeros(conta, item.text(u"conta_corrente"_s), 5);
    conta += u' ';
    // One place is left for the digit, so a longer one is cut to its first character and a missing
    // one becomes a space.
    conta += digito.isEmpty() ? QStringView(u" ") : inicio(digito, 1);
    return conta;
}

// The item is not used: the text is the same for each batch, and the purpose and modality come in
// as bound parameters. The names after the colons must match those bound when the query runs.
QStringList ConsultaItau(const ItemRow &) {
    return {u"WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC"_s, u"  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "_s};
}

} // namespace itau

// trailerLote is the general form; formaTrailer can replace it batch by batch through the route's
// mark.
const LeiauteCnab240 &LeiauteItau() {
    static const LeiauteCnab240 leiaute{
        .headerArquivo = &itau::HeaderArquivo(),
        .headerLote = &itau::HeaderLote(),
        .trailerLote = &itau::TrailerLote(),
        .trailerArquivo = &itau::TrailerArquivo(),
        .rotas = rotas(),
        .valores = itau::ValoresItau,
        .valorLote = itau::ValorItemItau,
        .valorGravado = bruto,
        .formaTrailerLote = formaTrailer,
        .consultaLote = itau::ConsultaItau,
        .acrescimoLote = acrescimoN,
        .descontoLote = desconto25,
        .valorTotalDoPrimeiroItem = true,
        .recusaInscricaoVazia = true,
    };
    return leiaute;
}

void RecusasItau(const ItemRow &item, AmbienteRegras &ambiente, const std::function<void(const QString &)> &registra) {
    // Uses the generator's own layout, so a modality added to rotas() changes the check as well.
    RecusasCnab240(LeiauteItau(), item, ambiente, registra);
}

void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    GeraPagamentoEletronicoItau(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                 const ServicosRemessa &servicos) {
    GeraCnab240(kPerfilItau, LeiauteItau(), F_Enviar, F_Senha, servicos);
}

} // namespace kf::remittance

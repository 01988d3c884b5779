/*
 * Describes the slip as a table of positions and contents, which ImprimeBoletos receives with the
 * host's dataset and printer. Most entries name dataset fields directly; two are functions that
 * work out their text from the current Boleto. Such a function returns nullopt when its position
 * has nothing to print.
 */
#include "returns/U_Imprime_Boletos_Nota_Saida_Bradesco.h"

// platform
#include "platform/rtl/Format.h"

namespace kf::returns {

namespace {

// "Taxa Adicional: " and the fee, only on a slip whose amount is below the minimum.
std::optional<QString> TaxaAdicional(const Boleto &b) {
    // The comparison is strict: with a minimum of 50.00, an amount of 49.99 carries the fee and
    // one of exactly 50.00 does not.
    if (!(b.numeroCampo("VALOR_MINIMO_BOLETO") > b.numeroCampo("VALOR"))) return std::nullopt;
    // The mask keeps a leading zero and two decimals, so a fee of half a unit still shows its zero
    // before the decimal separator.
    return QStringLiteral("Taxa Adicional: ") +
           rtl::FormatFloat(QStringLiteral("###,##0.00"), b.numeroCampo("TAXA_ADICIONAL"));
}

// Joins the two codes with a slash, 123 and 45 giving "123/45". The slash is added
// unconditionally, so it prints even when a code is empty.
std::optional<QString> ClienteRepresentante(const Boleto &b) {
    return b.texto("CODIGO_CLIENTE") + QLatin1Char('/') + b.texto("CODIGO_REPRESENTANTE");
}

} // namespace

FormularioBoleto FormularioBradesco() {
    using namespace textprint;
    constexpr Alinhamento E = Alinhamento::Esquerda;
    constexpr Alinhamento D = Alinhamento::Direita;
    FormularioBoleto f;
    // TaxaAdicional and ClienteRepresentante are passed uncalled, because their text depends on
    // the slip being printed.
    f.campos = {
        {1, 68, E, Campo("DATA_VENCIMENTO"), {negrito, comp12}},
        {2, 1, E, Campo("CIDADE")},
        {5, 1, E, Campo("DATA_EMISSAO")},
        {5, 13, E, Campo("NUMERO_TITULO")},
        {5, 43, E, Campo("DATA_EMISSAO")},
        {6, 77, D, Valor("VALOR")},
        {8, 1, E, Moeda("VALOR_DESCONTO")},
        {8, 23, E, Campo("DATA_DESCONTO")},
        {8, 35, E, Moeda("MORA_DIARIA")},
        {10, 1, E, NumeroBoleto()},
        {11, 1, E, Seguido(QStringLiteral("CNPJ cedente: "), Campo("CNPJ"))},
        {12, 1, E, Texto(QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"))},
        {13, 1, E, TaxaAdicional},
        {14, 1, E, Campo("observacao_especie")},
        {15, 5, E, Juntos({"RAZAO_SOCIAL", "CNPJ_CLIENTE"})},
        {16, 5, E, Juntos({"ENDERECO", "BAIRRO"})},
        {17, 5, E, Juntos({"CEP", "CIDADE", "UF"})},
        {17, 77, D, ClienteRepresentante},
    };
    return f;
}

void Imprime_Boletos_Nota_Saida_Bradesco(db::DataSet **dados, textprint::TRDprint **rd) {
    ImprimeBoletos(dados, rd, FormularioBradesco());
}

} // namespace kf::returns

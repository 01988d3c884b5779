/*
 * Builds one slip layout as a table and hands it, with the host's dataset and printer, to
 * ImprimeBoletos. The table mixes dataset fields, fixed texts and one computed amount: Mora
 * multiplies two fields of the slip, so a MORA of 0.002 on a VALOR of 500 gives 1.00.
 */
#include "returns/U_Impressao_Boleto_Morquel.h"

namespace kf::returns {

namespace {

// The interest of one day: the rate times the amount.
std::optional<QString> Mora(const Boleto &b) { return FormataMoeda(b.numeroCampo("MORA") * b.numeroCampo("VALOR")); }

} // namespace

FormularioBoleto FormularioMorquel() {
    constexpr Alinhamento E = Alinhamento::Esquerda;
    constexpr Alinhamento D = Alinhamento::Direita;
    FormularioBoleto f;
    f.ajustaPagina = false;
    // VALOR is the one right-aligned entry. CIDADE is used twice, alone at the top and beside CEP.
    f.campos = {
        {2, 2, E, Campo("CIDADE")},
        {2, 62, E, Campo("DATA_VENCIMENTO")},
        {6, 2, E, Campo("DATA_EMISSAO")},
        {6, 14, E, Campo("NUMERO_TITULO")},
        {6, 30, E, Texto(QStringLiteral("DUPL."))},
        {6, 39, E, Texto(QStringLiteral("N"))},
        {7, 71, D, Valor("VALOR")},
        {9, 36, E, Mora},
        {11, 2, E, Texto(QStringLiteral("PROTESTAR APOS 03 DIAS DO VENCIMENTO"))},
        {12, 2, E, Texto(QStringLiteral("NAO EFETUAR DEPOSITOS"))},
        {16, 9, E, Campo("NOME_CGC_CLIENTE")},
        {17, 9, E, Juntos({"ENDERECO", "BAIRRO"})},
        {18, 9, E, Juntos({"CEP", "CIDADE"})},
    };
    return f;
}

void Impressao_Boleto_Morquel(db::DataSet **dados, textprint::TRDprint **rd) {
    ImprimeBoletos(dados, rd, FormularioMorquel());
}

} // namespace kf::returns

/*
 * Lays the slip out as a table of positions plus a line for the observations, and gives it to
 * ImprimeBoletos with the host's dataset and printer. Page length and spacing keep their defaults.
 * The interest wording is fixed text, not taken from the title.
 */
#include "returns/U_Imprime_Boletos_Nota_Saida_Real.h"

namespace kf::returns {

FormularioBoleto FormularioReal() {
    using namespace textprint;
    constexpr Alinhamento E = Alinhamento::Esquerda;
    constexpr Alinhamento D = Alinhamento::Direita;
    FormularioBoleto f;
    f.linhaObservacao = 12;
    f.campos = {
        {2, 1, E, Campo("CIDADE")},
        {2, 68, E, Campo("DATA_VENCIMENTO"), {negrito, comp12}},
        {6, 1, E, Campo("DATA_EMISSAO")},
        {6, 13, E, Campo("NUMERO_TITULO")},
        {6, 47, E, Campo("DATA_EMISSAO")},
        {7, 77, D, Valor("VALOR")},
        {9, 1, E, Texto(QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"))},
        {10, 1, E, Texto(QStringLiteral("AO MES"))},
        {15, 5, E, Juntos({"RAZAO_SOCIAL", "CNPJ_CLIENTE"}), {comp20}},
        {16, 5, E, Juntos({"ENDERECO", "BAIRRO"}), {comp20}},
        {17, 5, E, Juntos({"CEP", "CIDADE", "UF"}), {comp20}},
    };
    return f;
}

void Imprime_Boletos_Nota_Saida_Real(db::DataSet **dados, textprint::TRDprint **rd) {
    ImprimeBoletos(dados, rd, FormularioReal());
}

} // namespace kf::returns

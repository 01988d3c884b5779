/*
 * Sets up a page of its own size and a table of positions, then passes both to ImprimeBoletos with
 * the host's dataset and printer. Unlike a layout that only fills the table, this one also sets
 * the page length and line spacing, so its line numbers hold only at that spacing.
 */
#include "returns/U_Imprime_Boletos_Nota_Saida_Credinosp.h"

namespace kf::returns {

FormularioBoleto FormularioCredinosp() {
    using namespace textprint;
    constexpr Alinhamento E = Alinhamento::Esquerda;
    constexpr Alinhamento D = Alinhamento::Direita;
    FormularioBoleto f;
    // Length and spacing belong together: 32 lines at 8 to the inch make a 4-inch form.
    f.linhas = 32;
    f.oitoLinhasPorPolegada = true;
    f.linhaObservacao = 15;
    f.campos = {
        {3, 62, E, Campo("DATA_VENCIMENTO"), {negrito, comp12}},
        {7, 1, E, Campo("DATA_EMISSAO")},
        {7, 13, E, Campo("NUMERO_TITULO")},
        {7, 44, E, Campo("DATA_EMISSAO"), {comp17}},
        {9, 69, D, Valor("VALOR")},
        {12, 1, E, Texto(QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA")), {comp12}},
        {13, 1, E, Texto(QStringLiteral("DE 5% AO MES")), {comp12}},
        {21, 3, E, Juntos({"RAZAO_SOCIAL", "CNPJ_CLIENTE"}), {comp20}},
        {22, 3, E, Juntos({"ENDERECO", "BAIRRO"}), {comp20}},
        {23, 3, E, Juntos({"CEP", "CIDADE", "UF"}), {comp20}},
    };
    return f;
}

void Imprime_Boletos_Nota_Saida_Credinosp(db::DataSet **dados, textprint::TRDprint **rd) {
    ImprimeBoletos(dados, rd, FormularioCredinosp());
}

} // namespace kf::returns

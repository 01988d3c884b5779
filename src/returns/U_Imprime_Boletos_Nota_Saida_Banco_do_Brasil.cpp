/*
 * Builds a table that ties each printed item to a line, a column and an alignment, then hands it
 * to ImprimeBoletos together with the host's dataset and printer. The layout is plain data, so
 * moving an item on the paper means changing its numbers here. Nothing is kept between calls: the
 * table is built anew for each one.
 */
#include "returns/U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"

namespace kf::returns {

FormularioBoleto FormularioBanco_do_Brasil() {
    using namespace textprint;
    constexpr Alinhamento E = Alinhamento::Esquerda;
    constexpr Alinhamento D = Alinhamento::Direita;
    FormularioBoleto f;
    // Only the table is filled; the other page settings keep the FormularioBoleto defaults. Texto
    // entries are fixed wording, so the protest term does not vary with the title.
    f.campos = {
        {2, 67, E, Campo("DATA_VENCIMENTO"), {negrito, comp12}},
        {5, 2, E, Campo("DATA_EMISSAO")},
        {5, 14, E, Campo("NUMERO_TITULO")},
        {5, 38, E, Texto(QStringLiteral("DM"))},
        {5, 47, E, Texto(QStringLiteral("N"))},
        {5, 51, E, Campo("DATA_EMISSAO")},
        {6, 80, D, Valor("VALOR")},
        {8, 2, E, NumeroBoleto()},
        {9, 2, E, Seguido(QStringLiteral("Permanencia por dia: "), Moeda("MORA_DIARIA"))},
        {10, 2, E, Texto(QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil."))},
        {11, 2, E, Seguido(QStringLiteral("CNPJ cedente : "), Campo("CNPJ"))},
        {12, 2, E, Texto(QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"))},
        {15, 6, E, Campo("NOME_CGC_CLIENTE")},
        {16, 6, E, Juntos({"ENDERECO", "BAIRRO"})},
        {17, 6, E, Juntos({"CEP", "CIDADE"})},
        {17, 80, D, Campo("CODIGO_CLIENTE_REPRESENTANTE")},
    };
    return f;
}

void Imprime_Boletos_Nota_Saida_Banco_do_Brasil(db::DataSet **dados, textprint::TRDprint **rd) {
    ImprimeBoletos(dados, rd, FormularioBanco_do_Brasil());
}

} // namespace kf::returns

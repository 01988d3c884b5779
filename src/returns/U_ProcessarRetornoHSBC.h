#pragma once
// HSBC return: CNAB 240 with segments A and J. The header's 181 tells a payment confirmation from a
// file-consistency report; a batch of service "50" holds transfer items, looked up by 74-89, and
// every batch carries its service code and form of payment to its details. Only IR1 is read.

// this subsystem
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace kf::returns {

inline constexpr DescricaoRetorno kRetornoHSBC = [] {
    const DescricaoRetorno g = kRetornoCNAB240;
    DescricaoRetorno d = g;
    d.nome = "hsbc";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.tipoEm = {181, 181};
    d.legendaTipo1 = "Consistência de Arquivo";
    d.legenda = Legenda::DoCabecalho;
    const std::array<Posicao, 5> soIR1{{{231, 232}, {}, {}, {}, {}}};
    Segmento a = g.segmentos[0], j = g.segmentos[1];
    a.item = {74, 89};
    a.digitoAgencia = {};
    a.valorDocumento = a.valorPagamento = {122, 132};
    a.decimaisDocumento = a.decimaisPagamento = {133, 134};
    a.pagamento = {94, 101};
    a.codigos = soIR1;
    j.valorDocumento = j.valorPagamento = {155, 165};
    j.decimaisDocumento = j.decimaisPagamento = {166, 167};
    j.codigos = soIR1;
    d.segmentos = {a, j, Segmento{}, Segmento{}, Segmento{}};
    d.j52 = SaltoJ52::Nenhum;
    d.numeroItem = NumeroItem::Numero;
    d.lotesPorServico = true;
    d.transferencia = {{10, 11}, "50"};
    d.itemTransferencia = {74, 89};
    d.consultas[kConsultaTitulo].sql[0] =
        "Select /*PRG# 7328*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
        "kovra_fin.item_pagamento_eletronico ";
    d.consultas[kConsultaTransferencia] = {
        .sql = {"Select /*PRG# 7328*/ rownum, id_item_pagamento_transf  from kovra_fin.item_pagamento_transferencia ",
                " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr},
        .transferencia = true};
    d.situacao = {.codigos = Codigos::IR1, .ok = {"00", nullptr}, .agendamento = nullptr, .brancoSemData = false};
    d.situacaoPorTipo = true;
    d.situacaoTipo1 = {.codigos = Codigos::IR1, .ok = {"BD", nullptr}, .agendamento = nullptr, .brancoSemData = false};
    d.fim = Fim::TipoOuRejeitado;
    return d;
}();

// F: the address of the host's return-form variable.
void ProcessarRetornoHSBC(TF_Processar_Retorno **F);

} // namespace kf::returns

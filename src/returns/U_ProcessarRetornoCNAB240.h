#pragma once
// Generic CNAB 240 return (240-character lines: file and batch headers, details of segments A, J,
// O and N, trailers). Banco do Brasil's reader and the bank variants start from this description.

// this subsystem
#include "returns/LeitorRetorno.h"
#include "returns/ProcessarRetorno.h"
#include "returns/ResolveRetorno.h"
#include "returns/RetornoCnab240Tabelas.h"

namespace kf::returns {

inline constexpr DescricaoRetorno kRetornoCNAB240 = Resolvida([] {
    DescricaoRetorno d;
    d.nome = "cnab240";
    d.tabelas.lote = cnab240::kHeaderLote;
    d.tabelas.j52 = cnab240::kSegmentoJ52;
    Segmento a, j, o, n;
    // A: account credit
    a.codigo = 'A';
    a.tabelas = {cnab240::kSegmentoA};
    a.total = FormaTotal::Conta;
    // J: bar-code title
    j.codigo = 'J';
    j.tabelas = {cnab240::kSegmentoJ};
    j.total = FormaTotal::Nome;
    // O: utility and tax bar code; agency and account only for bank 356
    o.codigo = 'O';
    o.tabelas = {cnab240::kSegmentoO};
    o.total = FormaTotal::Nome;
    o.contaDoBanco.banco = 356;
    // N: tax without bar code
    n.codigo = 'N';
    n.tabelas = {cnab240::kSegmentoN};
    n.total = FormaTotal::Conta;
    d.segmentos = {a, j, o, n, Segmento{}};
    d.j52 = SaltoJ52::Posicao15EmBranco;
    d.numeroItem = NumeroItem::Digitos;
    d.consultas[kConsultaTitulo].sql = {
        "Select /*PRG #8027*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
        "kovra_fin.item_pagamento_eletronico ",
        " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr};
    d.situacao = {.codigos = Codigos::IR1, .ok = {"00", "BD"}, .agendamento = "BD", .brancoSemData = true};
    d.legenda = Legenda::NoInicio;
    d.fim = Fim::Habilita;
    return d;
}());

// F: the address of the host's return-form variable.
void ProcessarRetornoCNAB240(TF_Processar_Retorno **F);

} // namespace kf::returns

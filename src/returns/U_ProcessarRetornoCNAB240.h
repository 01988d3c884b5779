#pragma once
// Generic CNAB 240 return (240-character lines: file and batch headers, details of segments A, J,
// O and N, trailers). Banco do Brasil's reader and the bank variants start from this description.

// this subsystem
#include "returns/LeitorRetorno.h"
#include "returns/ProcessarRetorno.h"

namespace kf::returns {

inline constexpr DescricaoRetorno kRetornoCNAB240 = [] {
    DescricaoRetorno d;
    d.nome = "cnab240";
    Segmento a, j, o, n;
    // A: account credit
    a.codigo = 'A';
    a.item = {74, 93};
    a.fornecedor = {44, 73};
    a.banco = {21, 23};
    a.agencia = {24, 28};
    a.digitoAgencia = {29, 29};
    a.conta = {30, 41};
    a.digitoConta = {42, 42};
    a.total = FormaTotal::Conta;
    a.valorDocumento = a.valorPagamento = {163, 177};
    a.vencimento = {94, 101};
    a.pagamento = {155, 162};
    // J: bar-code title
    j.codigo = 'J';
    j.item = {183, 202};
    j.fornecedor = {62, 91};
    j.banco = {18, 20};
    j.total = FormaTotal::Nome;
    j.valorDocumento = j.valorPagamento = {153, 167};
    j.vencimento = {92, 99};
    j.pagamento = {145, 152};
    // O: utility and tax bar code; agency and account only for bank 356
    o.codigo = 'O';
    o.item = {123, 142};
    o.fornecedor = {62, 91};
    o.banco = {18, 20};
    o.total = FormaTotal::Nome;
    o.contaDoBanco = {356, {38, 41}, {42, 48}};
    o.valorDocumento = o.valorPagamento = {108, 122};
    o.vencimento = {92, 99};
    o.pagamento = {100, 107};
    // N: tax without bar code
    n.codigo = 'N';
    n.item = {18, 37};
    n.fornecedor = {58, 87};
    n.banco = {1, 3};
    n.total = FormaTotal::Conta;
    n.valorDocumento = n.valorPagamento = {96, 110};
    n.vencimento = n.pagamento = {88, 95};
    d.segmentos = {a, j, o, n, Segmento{}};
    d.j52 = SaltoJ52::Posicao15EmBranco;
    d.numeroItem = NumeroItem::Digitos;
    d.consultas[kConsultaTitulo].sql = {"Select /*PRG #8027*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
                  "kovra_fin.item_pagamento_eletronico ",
                  " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) ",
                  nullptr};
    d.situacao = {.codigos = Codigos::IR1, .ok = {"00", "BD"}, .agendamento = "BD", .brancoSemData = true};
    d.legenda = Legenda::NoInicio;
    d.fim = Fim::Habilita;
    return d;
}();

// F: the address of the host's return-form variable.
void ProcessarRetornoCNAB240(TF_Processar_Retorno **F);

} // namespace kf::returns

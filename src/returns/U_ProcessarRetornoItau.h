#pragma once
// Itaú CNAB 240 return: the generic reader with Itaú's positions, after passing over the first line.
// Every looked-up line sets the kind of file from its five codes (a "00": payments, else
// scheduling); any code "00" or "BD" is "OK"; the end depends on whether a payment was confirmed.

// this subsystem
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace kf::returns {

inline constexpr DescricaoRetorno kRetornoItau = [] {
    DescricaoRetorno d = kRetornoCNAB240;
    d.nome = "itau";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.releFormulario = true;
    d.legenda = Legenda::PorLinha;
    Segmento &a = d.segmentos[0], &j = d.segmentos[1], &o = d.segmentos[2], &n = d.segmentos[3];
    a.valorDocumento = {120, 134};
    a.valorPagamento = {163, 177};
    j.valorDocumento = {100, 114};
    j.valorPagamento = {153, 167};
    o.item = {175, 194};
    o.fornecedor = {66, 95};
    o.contaDoBanco = {341, {38, 41}, {42, 48}};
    o.valorDocumento = o.valorPagamento = {122, 136};
    o.vencimento = {96, 103};
    o.pagamento = {137, 144};
    n.item = {196, 215};
    n.fornecedor = {166, 195};
    n.valorDocumento = {44, 58};
    n.valorPagamento = {86, 100};
    n.vencimento = n.pagamento = {100, 107};
    d.j52 = SaltoJ52::Nenhum;
    d.numeroItem = NumeroItem::Numero;
    d.consultas[kConsultaTitulo].sql[0] = "Select /*PRG# 7327*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
                    "kovra_fin.item_pagamento_eletronico ";
    d.situacao = {.codigos = Codigos::Qualquer, .ok = {"00", "BD"}, .agendamento = nullptr, .brancoSemData = false};
    d.fim = Fim::ConfirmadoOuRejeitado;
    return d;
}();

// F: the address of the host's return-form variable.
void ProcessarRetornoItau(TF_Processar_Retorno **F);

} // namespace kf::returns

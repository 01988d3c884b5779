#pragma once
// Santander CNAB 240 return: the generic reader with segment I and Santander's positions. A file
// whose header carries "1" at 143 is a remittance and is refused; any code "00" is "OK" and confirms
// the file as payments.

// this subsystem
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace kf::returns {

inline constexpr DescricaoRetorno kRetornoSantander = [] {
    const DescricaoRetorno g = kRetornoCNAB240;
    DescricaoRetorno d = g;
    d.nome = "santander";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.recusa = {{143, 143}, "1"};
    d.legenda = Legenda::SoConfirmacao;
    Segmento a = g.segmentos[0], j = g.segmentos[1], o = g.segmentos[2];
    a.valorDocumento = {120, 134};
    a.valorPagamento = {163, 177};
    Segmento i;
    i.codigo = 'I';
    i.item = {136, 155};
    i.fornecedor = {33, 72};
    i.banco = {1, 3};
    i.total = FormaTotal::Nome;
    i.valorDocumento = i.valorPagamento = {113, 127};
    i.vencimento = i.pagamento = {128, 135};
    j.banco = {1, 3};
    j.valorDocumento = {100, 114};
    j.valorPagamento = {153, 167};
    o.banco = {1, 3};
    o.contaDoBanco = {};
    d.segmentos = {a, i, j, o, g.segmentos[3]};
    d.consultas[kConsultaTitulo].sql = {"select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade ",
                  " from kovra_fin.item_pagamento_eletronico                          ",
                  "where sequencial_item_pagamento = :sequencial                      ",
                  "   and (retorno <> 'O' or retorno is null)                         "};
    d.situacao = {.codigos = Codigos::Qualquer, .ok = {"00", nullptr}, .agendamento = nullptr, .brancoSemData = false};
    d.fim = Fim::SoConfirmado;
    return d;
}();

// F: the address of the host's return-form variable.
void ProcessarRetornoSantander(TF_Processar_Retorno **F);

} // namespace kf::returns

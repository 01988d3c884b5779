#pragma once
// Banco Real CNAB 240 return: the generic reader after passing over the first line; segment A takes
// its amount from 120-134 and its payment date from the due-date field; the item field is read as a
// number; IR1 "00" or "BD" is "OK" and AGENDAMENTO is never set.

// this subsystem
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace kf::returns {

namespace real {

using enum Alvo;

// Segment A: one amount and one date, each both the document's and the payment's.
inline constexpr auto kCamposSegmentoA =
    layout::Sobrepoe(cnab240::kCamposSegmentoA, {
                                                    Le("DataPagamento", 94, 8, Vencimento | Pagamento),
                                                    Le("ValorPagamento", 120, 15, ValorDocumento | ValorPagamento),
                                                    Passa("DataReal", 155, 8),
                                                    Passa("ValorReal", 163, 15),
                                                });
inline constexpr RegistroRetorno kSegmentoA{"Real segmento A", 240, kCamposSegmentoA.campos()};

} // namespace real

inline constexpr DescricaoRetorno kRetornoREAL = Resolvida([] {
    DescricaoRetorno d = kRetornoCNAB240;
    d.nome = "real";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.segmentos[0].tabelas = {real::kSegmentoA};
    d.j52 = SaltoJ52::Nenhum;
    d.tabelas.j52 = {};
    d.numeroItem = NumeroItem::Numero;
    d.consultas[kConsultaTitulo].sql[0] =
        "Select /*PRG #7967*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
        "kovra_fin.item_pagamento_eletronico ";
    d.situacao = {.codigos = Codigos::IR1, .ok = {"00", "BD"}, .agendamento = nullptr, .brancoSemData = false};
    return d;
}());

// F: the address of the host's return-form variable.
void ProcessarRetornoREAL(TF_Processar_Retorno **F);

} // namespace kf::returns

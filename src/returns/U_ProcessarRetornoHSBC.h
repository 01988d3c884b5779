#pragma once
// HSBC return: CNAB 240 with segments A and J. The header's 181 tells a payment confirmation from a
// file-consistency report; a batch of service "50" holds transfer items, looked up by 74-89, and
// every batch carries its service code and form of payment to its details. Only IR1 is read.

// this subsystem
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace kf::returns {

namespace hsbc {

using enum Alvo;

// The file header tells a payment confirmation from a file-consistency report.
inline constexpr auto kCamposHeaderArquivo =
    layout::Sobrepoe(cnab240::kCamposHeaderArquivo, {
                                                        Passa("ReservadoBanco", 172, 3),
                                                        Passa("Y2K", 175, 3),
                                                        Passa("ReservadoBanco2", 178, 3),
                                                        Le("TipoArquivo", 181, 1, TipoArquivo),
                                                        Passa("ReservadoBanco2", 182, 10),
                                                    });
// The batch's service code: transfer items or title items.
inline constexpr auto kCamposHeaderLote =
    layout::Sobrepoe(cnab240::kCamposHeaderLote, {
                                                     Le("Servico", 10, 2, ServicoLote),
                                                 });

// A and J: the amount as its whole part and two decimals, one date both the due date and the payment
// date in A, and only the first occurrence code.
inline constexpr auto kCamposSegmentoA = layout::Sobrepoe(
    cnab240::kCamposSegmentoA, {
                                   Passa("DigitoAgenciaFavorecido", 29, 1),
                                   Le("SeuNumero", 74, 16, Item),
                                   Passa("Brancos1", 90, 4),
                                   Le("Vencimento", 94, 8, Vencimento | Pagamento),
                                   Passa("Brancos2", 105, 17),
                                   Le("ValorPagamento", 122, 11, ValorDocumento | ValorPagamento),
                                   Le("DecimaisValorPagamento", 133, 2, DecimaisDocumento | DecimaisPagamento),
                                   Passa("DataReal", 155, 8),
                                   Passa("ValorReal", 163, 15),
                                   Passa("Ocorrencias", 233, 8),
                               });
inline constexpr auto kCamposSegmentoJ = layout::Sobrepoe(
    cnab240::kCamposSegmentoJ, {
                                   Passa("Brancos4", 153, 2),
                                   Le("ValorPagamento", 155, 11, ValorDocumento | ValorPagamento),
                                   Le("DecimaisValorPagamento", 166, 2, DecimaisDocumento | DecimaisPagamento),
                                   Passa("Ocorrencias", 233, 8),
                               });

// Every detail of a transfer batch, A or J, is looked up by the transfer item at 74-89.
inline constexpr CampoRetorno kMeioTransferencia[] = {
    Passa("NaoLido", 15, 59),
    Le("SeuNumero", 74, 16, ItemTransferencia),
    Passa("NaoLido", 90, 151),
};
inline constexpr auto kCamposDetalhe = layout::JuntaCampos(cnab240::kInicioDetalhe, kMeioTransferencia);

inline constexpr RegistroRetorno kHeaderArquivo{"HSBC header de arquivo", 240, kCamposHeaderArquivo.campos()};
inline constexpr RegistroRetorno kHeaderLote{"HSBC header de lote", 240, kCamposHeaderLote.campos()};
inline constexpr RegistroRetorno kSegmentoA{"HSBC segmento A", 240, kCamposSegmentoA.campos()};
inline constexpr RegistroRetorno kSegmentoJ{"HSBC segmento J", 240, kCamposSegmentoJ.campos()};
inline constexpr RegistroRetorno kDetalheTransferencia{"HSBC detalhe de lote de transferência", 240, kCamposDetalhe};

} // namespace hsbc

inline constexpr DescricaoRetorno kRetornoHSBC = Resolvida([] {
    const DescricaoRetorno g = kRetornoCNAB240;
    DescricaoRetorno d = g;
    d.nome = "hsbc";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.tabelas.cabecalho = hsbc::kHeaderArquivo;
    d.tabelas.lote = hsbc::kHeaderLote;
    d.tabelas.detalhe = hsbc::kDetalheTransferencia;
    d.legendaTipo1 = "Consistência de Arquivo";
    d.legenda = Legenda::DoCabecalho;
    Segmento a = g.segmentos[0], j = g.segmentos[1];
    a.tabelas = {hsbc::kSegmentoA};
    j.tabelas = {hsbc::kSegmentoJ};
    d.segmentos = {a, j, Segmento{}, Segmento{}, Segmento{}};
    d.j52 = SaltoJ52::Nenhum;
    d.tabelas.j52 = {};
    d.numeroItem = NumeroItem::Numero;
    d.lotesPorServico = true;
    d.transferencia.codigo = "50";
    d.consultas[kConsultaTitulo].sql[0] =
        "Select /*PRG# 7328*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
        "kovra_fin.item_pagamento_eletronico ";
    d.consultas[kConsultaTransferencia] = {
        .sql = {"Select /*PRG# 7328*/ rownum, id_item_pagamento_transf  from kovra_fin.item_pagamento_transferencia ",
                " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) ",
                nullptr},
        .transferencia = true};
    d.situacao = {.codigos = Codigos::IR1, .ok = {"00", nullptr}, .agendamento = nullptr, .brancoSemData = false};
    d.situacaoPorTipo = true;
    d.situacaoTipo1 = {.codigos = Codigos::IR1, .ok = {"BD", nullptr}, .agendamento = nullptr, .brancoSemData = false};
    d.fim = Fim::TipoOuRejeitado;
    return d;
}());

// F: the address of the host's return-form variable.
void ProcessarRetornoHSBC(TF_Processar_Retorno **F);

} // namespace kf::returns

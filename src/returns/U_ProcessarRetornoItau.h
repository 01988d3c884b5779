#pragma once
// Itaú CNAB 240 return: the generic reader with Itaú's tables, after passing over the first line.
// Every looked-up line sets the kind of file from its five codes (a "00": payments, else
// scheduling); any code "00" or "BD" is "OK" (given a payment date), any other line "REJEITADO"
// whatever its date holds; the end depends on whether a payment was confirmed.

// this subsystem
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace kf::returns {

namespace itau {

using enum Alvo;

// A and J: the document's amount and the payment's from two fields. A's account digit is the
// bank's two columns 042-043, as the Itaú remittance writes them: a one-character digit after a
// blank, so 042 alone is blank.
inline constexpr auto kCamposSegmentoA =
    layout::Sobrepoe(cnab240::kCamposSegmentoA, {
                                                    Le("DigitoContaFavorecido", 42, 2, DigitoConta),
                                                    Le("ValorPagamento", 120, 15, ValorDocumento),
                                                    Le("ValorReal", 163, 15, ValorPagamento),
                                                });
inline constexpr auto kCamposSegmentoJ =
    layout::Sobrepoe(cnab240::kCamposSegmentoJ, {
                                                    Le("ValorTitulo", 100, 15, ValorDocumento),
                                                    Le("ValorPagamento", 153, 15, ValorPagamento),
                                                });

// The bank's own O: BANCO is the typeable line's first three digits, and the line carries the agency
// and account for the bank's own accounts.
inline constexpr CampoRetorno kMeioO[] = {
    Passa("Movimento", 15, 3),
    Le("BancoLinhaDigitavel", 18, 3, Banco),
    Passa("LinhaDigitavel", 21, 17),
    Le("AgenciaLinhaDigitavel", 38, 4, AgenciaPorBanco),
    Le("ContaLinhaDigitavel", 42, 7, ContaPorBanco),
    Passa("LinhaDigitavel", 49, 17),
    Le("Nome", 66, 30, Fornecedor),
    Le("Vencimento", 96, 8, Vencimento),
    Passa("Moeda", 104, 3),
    Passa("Valor", 107, 15),
    Le("ValorPagamento", 122, 15, ValorDocumento | ValorPagamento),
    Le("DataPagamento", 137, 8, Pagamento),
    Passa("Zeros", 145, 15),
    Passa("Brancos1", 160, 15),
    Le("SeuNumero", 175, 20, Item),
    Passa("Brancos2", 195, 36),
};
inline constexpr auto kCamposSegmentoO = layout::JuntaCampos(cnab240::kInicioDetalhe, kMeioO, cnab240::kOcorrencias);

// The bank's own N, in its GPS form. The reader takes the two amounts as fifteen columns from 44 and
// from 86, where the form has fourteen: the payment amount's last column is the date's first, so
// the amounts are one table and the date, read as both the due date and the payment date, another.
inline constexpr CampoRetorno kMeioN[] = {
    Passa("Movimento", 15, 3),
    Passa("Tributo", 18, 2),
    Passa("CodigoPagamento", 20, 4),
    Passa("Competencia", 24, 6),
    Passa("Inscricao", 30, 14),
    Le("ValorTributo", 44, 15, ValorDocumento),
    Passa("OutrasEntidades", 59, 13),
    Passa("AtualizacaoMonetaria", 72, 14),
    Le("ValorArrecadado", 86, 15, ValorPagamento),
    Passa("DataPagamento", 101, 7),
    Passa("Brancos", 108, 58),
    Le("NomeContribuinte", 166, 30, Fornecedor),
    Le("SeuNumero", 196, 20, Item),
    Passa("Brancos", 216, 15),
};
inline constexpr auto kCamposSegmentoN = layout::JuntaCampos(cnab240::kInicioComBanco, kMeioN, cnab240::kOcorrencias);
inline constexpr CampoRetorno kCamposDatasN[] = {
    Passa("Banco", 1, 3),
    Passa("Lote", 4, 4),
    Passa("Registro", 8, 1),
    Passa("Sequencial", 9, 5),
    Passa("Segmento", 14, 1),
    Passa("Movimento", 15, 3),
    Passa("Tributo", 18, 2),
    Passa("CodigoPagamento", 20, 4),
    Passa("Competencia", 24, 6),
    Passa("Inscricao", 30, 14),
    Passa("ValorTributo", 44, 14),
    Passa("OutrasEntidades", 58, 14),
    Passa("AtualizacaoMonetaria", 72, 14),
    Passa("ValorArrecadado", 86, 14),
    Le("DataPagamento", 100, 8, Vencimento | Pagamento),
    Passa("Brancos", 108, 58),
    Passa("NomeContribuinte", 166, 30),
    Passa("SeuNumero", 196, 20),
    Passa("Brancos", 216, 15),
    Passa("Ocorrencias", 231, 10),
};

inline constexpr RegistroRetorno kSegmentoA{"Itaú segmento A", 240, kCamposSegmentoA.campos()};
inline constexpr RegistroRetorno kSegmentoJ{"Itaú segmento J", 240, kCamposSegmentoJ.campos()};
inline constexpr RegistroRetorno kSegmentoO{"Itaú segmento O", 240, kCamposSegmentoO};
inline constexpr RegistroRetorno kSegmentoN{"Itaú segmento N", 240, kCamposSegmentoN};
inline constexpr RegistroRetorno kSegmentoNDatas{"Itaú segmento N, datas", 240, kCamposDatasN};

} // namespace itau

inline constexpr DescricaoRetorno kRetornoItau = Resolvida([] {
    DescricaoRetorno d = kRetornoCNAB240;
    d.nome = "itau";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.releFormulario = true;
    d.legenda = Legenda::PorLinha;
    Segmento &a = d.segmentos[0], &j = d.segmentos[1], &o = d.segmentos[2], &n = d.segmentos[3];
    a.tabelas = {itau::kSegmentoA};
    j.tabelas = {itau::kSegmentoJ};
    o.tabelas = {itau::kSegmentoO};
    o.contaDoBanco.banco = 341;
    n.tabelas = {itau::kSegmentoN, itau::kSegmentoNDatas};
    d.j52 = SaltoJ52::Nenhum;
    d.tabelas.j52 = {};
    d.numeroItem = NumeroItem::Numero;
    d.consultas[kConsultaTitulo].sql[0] =
        "Select /*PRG# 7327*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
        "kovra_fin.item_pagamento_eletronico ";
    // A refused line (a PIX transfer not made) carries no payment date, and is refused all the same.
    d.situacao = {.codigos = Codigos::Qualquer,
                  .ok = {"00", "BD"},
                  .agendamento = nullptr,
                  .brancoSemData = false,
                  .rejeitaSemData = true};
    d.fim = Fim::ConfirmadoOuRejeitado;
    return d;
}());

// F: the address of the host's return-form variable.
void ProcessarRetornoItau(TF_Processar_Retorno **F);

} // namespace kf::returns

#pragma once
// Santander CNAB 240 return: the generic reader with segment I and Santander's positions. A file
// whose header carries "1" at 143 is a remittance and is refused; any code "00" is "OK" and confirms
// the file as payments. The bank's critique and movement files mark a payment it accepted and
// scheduled "BD", "OK" on its scheduled date as Itaú's, and one it holds for the company's
// authorisation "B1", no status; a file of rejections alone can be processed, as Itaú's.

// this subsystem
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace kf::returns {

namespace santander {

using enum Alvo;

// The file header's remittance code refuses a remittance file.
inline constexpr auto kCamposHeaderArquivo =
    layout::Sobrepoe(cnab240::kCamposHeaderArquivo, {
                                                        Le("RemessaRetorno", 143, 1, Recusa),
                                                    });

inline constexpr auto kCamposSegmentoA =
    layout::Sobrepoe(cnab240::kCamposSegmentoA, {
                                                    Le("ValorPagamento", 120, 15, ValorDocumento),
                                                    Le("ValorReal", 163, 15, ValorPagamento),
                                                });

// I: the bank's own segment; one amount and one date, each both the document's and the payment's.
inline constexpr CampoRetorno kMeioI[] = {
    Passa("NaoLido", 18, 15),
    Le("NomeFavorecido", 33, 40, Fornecedor),
    Passa("NaoLido", 73, 40),
    Le("ValorPagamento", 113, 15, ValorDocumento | ValorPagamento),
    Le("DataPagamento", 128, 8, Vencimento | Pagamento),
    Le("SeuNumero", 136, 20, Item),
    Passa("NaoLido", 156, 75),
};
inline constexpr auto kCamposSegmentoI =
    layout::JuntaCampos(cnab240::kInicioComBanco, cnab240::kMovimento, kMeioI, cnab240::kOcorrencias);

// J and O take BANCO from the record's bank; O reads nothing of its bar code.
inline constexpr auto kCamposSegmentoJ =
    layout::Sobrepoe(cnab240::kCamposSegmentoJ, {
                                                    Le("Banco", 1, 3, CodigoBanco | Banco),
                                                    Passa("BancoCodigoBarras", 18, 3),
                                                    Le("ValorTitulo", 100, 15, ValorDocumento),
                                                    Le("ValorPagamento", 153, 15, ValorPagamento),
                                                });
inline constexpr auto kCamposSegmentoO =
    layout::Sobrepoe(cnab240::kCamposSegmentoO, {
                                                    Le("Banco", 1, 3, CodigoBanco | Banco),
                                                    Passa("CodigoBarras", 18, 44),
                                                });

inline constexpr RegistroRetorno kHeaderArquivo{"Santander header de arquivo", 240, kCamposHeaderArquivo.campos()};
inline constexpr RegistroRetorno kSegmentoA{"Santander segmento A", 240, kCamposSegmentoA.campos()};
inline constexpr RegistroRetorno kSegmentoI{"Santander segmento I", 240, kCamposSegmentoI};
inline constexpr RegistroRetorno kSegmentoJ{"Santander segmento J", 240, kCamposSegmentoJ.campos()};
inline constexpr RegistroRetorno kSegmentoO{"Santander segmento O", 240, kCamposSegmentoO.campos()};

} // namespace santander

inline constexpr DescricaoRetorno kRetornoSantander = Resolvida([] {
    const DescricaoRetorno g = kRetornoCNAB240;
    DescricaoRetorno d = g;
    d.nome = "santander";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.tabelas.cabecalho = santander::kHeaderArquivo;
    d.recusa.valor = "1";
    d.legenda = Legenda::SoConfirmacao;
    Segmento a = g.segmentos[0], j = g.segmentos[1], o = g.segmentos[2];
    a.tabelas = {santander::kSegmentoA};
    Segmento i;
    i.codigo = 'I';
    i.tabelas = {santander::kSegmentoI};
    i.total = FormaTotal::Nome;
    j.tabelas = {santander::kSegmentoJ};
    o.tabelas = {santander::kSegmentoO};
    o.contaDoBanco = {};
    d.segmentos = {a, i, j, o, g.segmentos[3]};
    d.consultas[kConsultaTitulo].sql = {"select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade ",
                                        " from kovra_fin.item_pagamento_eletronico                          ",
                                        "where sequencial_item_pagamento = :sequencial                      ",
                                        "   and (retorno <> 'O' or retorno is null)                         "};
    d.situacao = {.codigos = Codigos::Qualquer,
                  .ok = {"00", "BD"},
                  .agendamento = nullptr,
                  .brancoSemData = false,
                  .pendente = "B1"};
    d.fim = Fim::ConfirmadoOuRejeitado;
    return d;
}());

// F: the address of the host's return-form variable.
void ProcessarRetornoSantander(TF_Processar_Retorno **F);

} // namespace kf::returns

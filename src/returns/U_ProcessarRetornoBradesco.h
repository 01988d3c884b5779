#pragma once
// Bradesco PAGFOR return (500-character lines: a header, one line per payment, a trailer). The header
// refuses a remittance file and gives the kind of file; the character at 120 says whether a line
// answers a title item, a transfer item or an item number of sixteen digits, and modality "30" is a
// tracked title, found by its tracking code.

// this subsystem
#include "returns/LeitorRetorno.h"
#include "returns/ProcessarRetorno.h"

namespace kf::returns {

// "D" a title's item, "T" a transfer item; any other character starts the item number ("X").
inline char SegmentoPagfor(const QByteArray &linha) {
    const char tipo = linha.size() >= 120 ? linha[119] : '\0';
    return tipo == 'D' || tipo == 'T' ? tipo : 'X';
}

inline constexpr DescricaoRetorno kRetornoBradesco = [] {
    DescricaoRetorno d;
    d.nome = "bradesco";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.recusa = {{106, 106}, "0"};
    d.tipoEm = {68, 68};
    d.legendaTipo1 = "Confirmação de Agendamento";
    d.legenda = Legenda::DoCabecalho;
    d.trailer = {{1, 1}, "9"};
    d.seleciona = &SegmentoPagfor;
    d.tipoLote = 0;
    d.largura = 500;
    d.registro = {1, 1};
    d.registros = "019";
    Segmento s;
    s.cgc = {3, 17};
    s.fornecedor = {18, 47};
    s.banco = {96, 98};
    s.agencia = {99, 103};
    s.digitoAgencia = {104, 104};
    s.conta = {105, 117};
    s.digitoConta = {118, 119};
    s.total = FormaTotal::Conta;
    s.vencimento = {166, 173};
    s.formatoVencimento = FormatoData::AAAAMMDD;
    s.valorDocumento = {195, 202};
    s.decimaisDocumento = {203, 204};
    s.valorPagamento = {205, 217};
    s.decimaisPagamento = {218, 219};
    s.tipoDocumento = {250, 251};
    s.formaPagamento = {264, 265};
    s.pagamento = {266, 273};
    s.formatoPagamento = FormatoData::AAAAMMDD;
    s.codigos = {{{279, 280}, {281, 282}, {283, 284}, {285, 286}, {287, 288}}};
    s.numeroTitulo = {416, 450};
    Segmento titulo = s, transferencia = s, numero = s;
    titulo.codigo = 'D';
    titulo.tipo = "D";
    titulo.item = {121, 135};
    transferencia.codigo = 'T';
    transferencia.tipo = "T";
    transferencia.item = {121, 135};
    transferencia.consulta = kConsultaTransferencia;
    numero.codigo = 'X';
    numero.tipo = "X";
    numero.item = {120, 135};
    d.segmentos = {titulo, transferencia, numero, Segmento{}, Segmento{}};
    d.numeroItem = NumeroItem::Numero;
    d.codigoBanco = {};
    d.contagem = Contagem::Lidas;
    d.consultas[kConsultaTitulo].sql = {
        "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico ",
        " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr};
    d.consultas[kConsultaTransferencia] = {
        .sql = {"Select /*PRG# 7327*/ rownum from kovra_fin.item_pagamento_transferencia ",
                " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr},
        .transferencia = true};
    d.consultas[kConsultaRastreio] = {
        .sql = {"Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from kovra_fin.titulo_pagar_modalidade ",
                " where codigo_rastreamento = :codigo_rastreamento ", nullptr, nullptr},
        .parametro = "codigo_rastreamento",
        .texto = true};
    d.rastreio = {{264, 265}, "30"};
    d.situacao = {.codigos = Codigos::Qualquer, .ok = {"BW", "HF"}, .agendamento = nullptr, .brancoSemData = false};
    d.situacaoPorTipo = true;
    d.situacaoTipo1 = {.codigos = Codigos::Qualquer, .ok = {"BD", "HA"}, .agendamento = nullptr, .brancoSemData = false};
    d.escapaTipo1 = "HF";
    d.fim = Fim::TipoOuRejeitado;
    return d;
}();

// F: the address of the host's return-form variable.
void ProcessarRetornoBradesco(TF_Processar_Retorno **F);

} // namespace kf::returns

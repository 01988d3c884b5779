#pragma once
// Safra return: CNAB 400 lines (a header, the details, a trailer). A header with "1" at 2 is a
// remittance and is refused. The kind of payment at 108 chooses the account, amount and payment-date
// fields; 38 "T" marks a transfer item; a listed first code brings the further codes into IR1 to IR5.
// The reading sets neither the kind of file nor the caption.

// this subsystem
#include "returns/LeitorRetorno.h"
#include "returns/ProcessarRetorno.h"

namespace kf::returns {

// "C", "L", "K" and "A" by their letter, every other kind as '*'.
inline char SegmentoSafra(const QByteArray &linha) {
    const char tipo = linha.size() >= 108 ? linha[107] : '\0';
    return tipo == 'C' || tipo == 'L' || tipo == 'K' || tipo == 'A' ? tipo : '*';
}

inline constexpr DescricaoRetorno kRetornoSafra = [] {
    DescricaoRetorno d;
    d.nome = "safra";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.recusa = {{2, 2}, "1"};
    d.trailer = {{1, 1}, "9"};
    d.legenda = Legenda::Nenhuma;
    d.seleciona = &SegmentoSafra;
    d.tipoLote = 0;
    d.largura = 400;
    d.registro = {1, 1};
    d.registros = "019";
    Segmento s;
    s.item = {39, 62};
    s.cgc = {63, 76};
    s.numeroTitulo = {80, 89};
    s.fornecedor = {296, 325};
    s.vencimento = {147, 152};
    s.formatoVencimento = s.formatoPagamento = FormatoData::DDMMAA20;
    s.total = FormaTotal::Nenhuma;
    s.fontePagamento = FontePagamento::Nenhum;
    Segmento c = s, l = s, k = s, a = s, outro = s;
    c.codigo = 'C';
    c.banco = {127, 129};
    c.agencia = {346, 352};
    c.conta = {353, 362};
    c.total = FormaTotal::BancoAgenciaConta;
    c.valorDocumento = c.valorPagamento = {153, 165};
    l.codigo = 'L';
    l.banco = {247, 249};
    l.agencia = {250, 256};
    l.conta = {260, 269};
    l.total = FormaTotal::BancoAgenciaConta;
    l.valorDocumento = {153, 165};
    l.valorPagamento = {218, 230};
    l.pagamento = {385, 390};
    l.fontePagamento = FontePagamento::Campo;
    k.codigo = 'K';
    k.semConsulta = {{109, 110}, "11"};
    k.total = FormaTotal::Nome;
    k.valorDocumento = k.valorPagamento = {358, 370};
    k.pagamento = {371, 376};
    k.fontePagamento = FontePagamento::Campo;
    a.codigo = 'A';
    a.consulta = -1;
    outro.codigo = '*';
    d.segmentos = {c, l, k, a, outro};
    d.numeroItem = NumeroItem::NumeroOuZero;
    d.listados = {"11,12,13,14,15,16,19,20,21", {109, 110}, {166, 168}, {169, 273}};
    d.codigoBanco = {};
    d.formaPagamentoFixa = "00";
    d.valorSempreNumero = true;
    d.contagem = Contagem::Lidas;
    d.consultas[kConsultaTitulo].sql = {
        "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico ",
        " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr};
    d.consultas[kConsultaTransferencia] = {
        .sql = {"Select /*PRG# 7327*/ rownum from kovra_fin.item_pagamento_transferencia ",
                " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr},
        .transferencia = true};
    d.marcaTransferencia = {{38, 38}, "T"};
    d.itemTransferencia = {121, 135};
    d.tipoComModalidade = {38, 38};
    d.situacao = {.codigos = Codigos::Qualquer, .ok = {"00", nullptr}, .agendamento = nullptr, .brancoSemData = false};
    d.fim = Fim::TipoNaoUm;
    return d;
}();

// F: the address of the host's return-form variable.
void ProcessarRetornoSafra(TF_Processar_Retorno **F);

} // namespace kf::returns

#pragma once
// Unibanco return: a header, then records of type "1" and "2" (positions up to 500); type "2" comes
// in kinds at 65, among them the DARF and GPS tax payments of kind "6". The status follows the bank's
// processed code (PROCESSAR); the reading runs to the end of the file and sets neither the kind of
// file nor the caption.

// this subsystem
#include "returns/LeitorRetorno.h"
#include "returns/ProcessarRetorno.h"

namespace kf::returns {

// Type "1"; type "2" by its kind: 'G' the kinds that share one layout, '9', '6', '*' any other kind.
inline char SegmentoUnibanco(const QByteArray &linha) {
    const QString tipo = Campo(linha, {1, 1});
    if (tipo == QLatin1String("1")) return '1';
    if (tipo != QLatin1String("2")) return 0;
    const QString tipo65 = Campo(linha, {65, 65});
    if (tipo65.size() == 1 && QLatin1String("0123478").contains(tipo65[0])) return 'G';
    if (tipo65 == QLatin1String("9") || tipo65 == QLatin1String("6")) return tipo65[0].toLatin1();
    return '*';
}

inline constexpr DescricaoRetorno kRetornoUnibanco = [] {
    DescricaoRetorno d;
    d.nome = "unibanco";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.legenda = Legenda::Nenhuma;
    d.seleciona = &SegmentoUnibanco;
    d.tipoLote = 0;
    d.largura = 500;
    d.registro = {1, 1};
    d.registros = "0129";
    const std::array<Posicao, 5> codigos{{{384, 385}, {386, 387}, {388, 389}, {400, 401}, {402, 403}}};
    Segmento um, g, nove, seis, outro;
    um.codigo = '1';
    um.item = {273, 282};
    um.fornecedor = {165, 194};
    um.banco = {215, 217};
    um.agencia = {195, 198};
    um.conta = {199, 204};
    um.digitoConta = {205, 205};
    um.total = FormaTotal::ContaNome;
    um.valorDocumento = {405, 417};
    um.valorPagamento = {488, 500};
    um.processado = {376, 377};
    um.processados = {"17", "22"};
    um.codigos = {};
    um.vencimento = {399, 404};
    um.pagamento = {378, 383};
    g.codigo = 'G';
    g.item = {79, 93};
    g.fornecedor = {106, 135};
    g.banco = {44, 47};
    g.agencia = {48, 51};
    g.digitoAgencia = {324, 324};
    g.conta = {52, 61};
    g.digitoConta = {325, 325};
    g.total = FormaTotal::Conta;
    g.valorDocumento = g.valorPagamento = {66, 78};
    g.processado = {376, 377};
    g.processados = {"52", nullptr};
    g.codigos = codigos;
    g.vencimento = {253, 258};
    g.pagamento = {351, 356};
    nove.codigo = '9';
    nove.item = {231, 245};
    nove.fornecedor = {106, 135};
    nove.banco = {44, 47};
    nove.total = FormaTotal::Nome;
    nove.valorDocumento = nove.valorPagamento = {66, 78};
    nove.processado = {376, 377};
    nove.processados = {"52", nullptr};
    nove.codigos = {{{378, 379}, {380, 381}, {383, 384}, {385, 386}, {387, 388}}};
    nove.vencimento = {253, 258};
    nove.pagamento = {100, 105};
    // DARF and GPS: no payment date of their own, so a status is always given.
    seis.codigo = '6';
    seis.item = {357, 367};
    seis.fornecedor = {13, 42};
    seis.bancoFixo = "409";
    seis.agencia = {2, 5};
    seis.conta = {6, 11};
    seis.digitoConta = {12, 12};
    seis.total = FormaTotal::Tributo;
    seis.darf = {{334, 334}, "1"};
    seis.gps = {{334, 334}, "2"};
    seis.valorDocumento = seis.valorPagamento = {66, 78};
    seis.processado = {376, 377};
    seis.processados = {"52", nullptr};
    seis.codigos = codigos;
    seis.vencimento = {351, 356};
    seis.formatoVencimento = FormatoData::AAMMDD;
    seis.fontePagamento = FontePagamento::Sempre;
    // Any other kind has no item number, so it matches nothing.
    outro.codigo = '*';
    for (Segmento *s : {&um, &g, &nove, &outro}) s->formatoVencimento = s->formatoPagamento = FormatoData::DDMMAA;
    seis.formatoPagamento = FormatoData::DDMMAA;
    d.segmentos = {um, g, nove, seis, outro};
    d.numeroItem = NumeroItem::Numero;
    d.codigoBanco = {};
    d.codigoBancoFixo = "409";
    d.limitado = false;
    d.consultas[kConsultaTitulo].sql = {
        "Select /*PRG #7973*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
        "kovra_fin.item_pagamento_eletronico ",
        " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr};
    d.situacao = {.codigos = Codigos::IR1, .brancoSemData = false, .porProcessado = true, .dataDoVencimento = true};
    d.fim = Fim::Habilita;
    return d;
}();

// F: the address of the host's return-form variable.
void ProcessarRetornoUnibanco(TF_Processar_Retorno **F);

} // namespace kf::returns

#pragma once
// Unibanco return: a header, then records of type "1" and "2" (positions up to 500); type "2" comes
// in kinds at 65, among them the DARF and GPS tax payments of kind "6". The status follows the bank's
// processed code (PROCESSAR); the reading runs to the end of the file and sets neither the kind of
// file nor the caption.

// this subsystem
#include "returns/LeitorRetorno.h"
#include "returns/ProcessarRetorno.h"
#include "returns/ResolveRetorno.h"

namespace kf::returns {

namespace unibanco {

using enum Alvo;

// Type "1".
inline constexpr CampoRetorno kCamposTipo1[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Passa("NaoLido", 2, 163),
    Le("NomeFavorecido", 165, 30, Fornecedor),
    Le("Agencia", 195, 4, Agencia),
    Le("Conta", 199, 6, Conta),
    Le("DigitoConta", 205, 1, DigitoConta),
    Passa("NaoLido", 206, 9),
    Le("Banco", 215, 3, Banco),
    Passa("NaoLido", 218, 55),
    Le("NumeroPagamento", 273, 10, Item),
    Passa("NaoLido", 283, 93),
    Le("CodigoProcessamento", 376, 2, Processado),
    Le("DataPagamento", 378, 6, Pagamento),
    Passa("NaoLido", 384, 15),
    Le("DataVencimento", 399, 6, Vencimento),
    Le("ValorDocumento", 405, 13, ValorDocumento),
    Passa("NaoLido", 418, 70),
    Le("ValorPagamento", 488, 13, ValorPagamento),
};

// Type "2" of the kinds that share one form.
inline constexpr CampoRetorno kCamposTipo2[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Passa("NaoLido", 2, 42),
    Le("Banco", 44, 4, Banco),
    Le("Agencia", 48, 4, Agencia),
    Le("Conta", 52, 10, Conta),
    Passa("NaoLido", 62, 3),
    Le("TipoPagamento", 65, 1, CodigoSegmento),
    Le("Valor", 66, 13, ValorDocumento | ValorPagamento),
    Le("NumeroPagamento", 79, 15, Item),
    Passa("NaoLido", 94, 12),
    Le("NomeFavorecido", 106, 30, Fornecedor),
    Passa("NaoLido", 136, 117),
    Le("DataVencimento", 253, 6, Vencimento),
    Passa("NaoLido", 259, 65),
    Le("DigitoAgencia", 324, 1, DigitoAgencia),
    Le("DigitoConta", 325, 1, DigitoConta),
    Passa("NaoLido", 326, 25),
    Le("DataPagamento", 351, 6, Pagamento),
    Passa("NaoLido", 357, 19),
    Le("CodigoProcessamento", 376, 2, Processado),
    Passa("NaoLido", 378, 6),
    Le("Ocorrencia1", 384, 2, IR1),
    Le("Ocorrencia2", 386, 2, IR2),
    Le("Ocorrencia3", 388, 2, IR3),
    Passa("NaoLido", 390, 10),
    Le("Ocorrencia4", 400, 2, IR4),
    Le("Ocorrencia5", 402, 2, IR5),
    Passa("NaoLido", 404, 97),
};

// Type "2" of kind "9".
inline constexpr CampoRetorno kCamposTipo2Tipo9[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Passa("NaoLido", 2, 42),
    Le("Banco", 44, 4, Banco),
    Passa("NaoLido", 48, 17),
    Le("TipoPagamento", 65, 1, CodigoSegmento),
    Le("Valor", 66, 13, ValorDocumento | ValorPagamento),
    Passa("NaoLido", 79, 21),
    Le("DataPagamento", 100, 6, Pagamento),
    Le("NomeFavorecido", 106, 30, Fornecedor),
    Passa("NaoLido", 136, 95),
    Le("NumeroPagamento", 231, 15, Item),
    Passa("NaoLido", 246, 7),
    Le("DataVencimento", 253, 6, Vencimento),
    Passa("NaoLido", 259, 117),
    Le("CodigoProcessamento", 376, 2, Processado),
    Le("Ocorrencia1", 378, 2, IR1),
    Le("Ocorrencia2", 380, 2, IR2),
    Passa("NaoLido", 382, 1),
    Le("Ocorrencia3", 383, 2, IR3),
    Le("Ocorrencia4", 385, 2, IR4),
    Le("Ocorrencia5", 387, 2, IR5),
    Passa("NaoLido", 389, 112),
};

// Type "2" of kind "6", the DARF and GPS tax payments: the tax's mark, and no payment date.
inline constexpr CampoRetorno kCamposTipo2Tipo6[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Le("Agencia", 2, 4, Agencia),
    Le("Conta", 6, 6, Conta),
    Le("DigitoConta", 12, 1, DigitoConta),
    Le("NomeContribuinte", 13, 30, Fornecedor),
    Passa("NaoLido", 43, 22),
    Le("TipoPagamento", 65, 1, CodigoSegmento),
    Le("Valor", 66, 13, ValorDocumento | ValorPagamento),
    Passa("NaoLido", 79, 255),
    Le("TipoTributo", 334, 1, Tributo),
    Passa("NaoLido", 335, 16),
    Le("DataVencimento", 351, 6, Vencimento),
    Le("NumeroPagamento", 357, 11, Item),
    Passa("NaoLido", 368, 8),
    Le("CodigoProcessamento", 376, 2, Processado),
    Passa("NaoLido", 378, 6),
    Le("Ocorrencia1", 384, 2, IR1),
    Le("Ocorrencia2", 386, 2, IR2),
    Le("Ocorrencia3", 388, 2, IR3),
    Passa("NaoLido", 390, 10),
    Le("Ocorrencia4", 400, 2, IR4),
    Le("Ocorrencia5", 402, 2, IR5),
    Passa("NaoLido", 404, 97),
};

inline constexpr RegistroRetorno kTipo1{"Unibanco registro 1", 500, kCamposTipo1};
inline constexpr RegistroRetorno kTipo2{"Unibanco registro 2", 500, kCamposTipo2};
inline constexpr RegistroRetorno kTipo2Tipo9{"Unibanco registro 2 tipo 9", 500, kCamposTipo2Tipo9};
inline constexpr RegistroRetorno kTipo2Tipo6{"Unibanco registro 2 tipo 6 (DARF e GPS)", 500, kCamposTipo2Tipo6};

} // namespace unibanco

// Type "1"; type "2" by its kind: 'G' the kinds that share one layout, '9', '6', '*' any other kind.
inline char SegmentoUnibanco(const DescricaoRetorno &d, const QByteArray &linha) {
    const QString tipo = Campo(linha, d.tipoRegistro);
    if (tipo == QLatin1String("1")) return '1';
    if (tipo != QLatin1String("2")) return 0;
    const QString tipo65 = Campo(linha, d.segmento);
    if (tipo65.size() == 1 && QLatin1String("0123478").contains(tipo65[0])) return 'G';
    if (tipo65 == QLatin1String("9") || tipo65 == QLatin1String("6")) return tipo65[0].toLatin1();
    return '*';
}

inline constexpr DescricaoRetorno kRetornoUnibanco = Resolvida([] {
    DescricaoRetorno d;
    d.nome = "unibanco";
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.legenda = Legenda::Nenhuma;
    d.seleciona = &SegmentoUnibanco;
    d.tipoLote = 0;
    d.j52 = SaltoJ52::Nenhum;
    d.registros = "0129";
    Segmento um, g, nove, seis, outro;
    um.codigo = '1';
    um.tabelas = {unibanco::kTipo1};
    um.total = FormaTotal::ContaNome;
    um.processados = {"17", "22"};
    g.codigo = 'G';
    g.tabelas = {unibanco::kTipo2};
    g.total = FormaTotal::Conta;
    g.processados = {"52", nullptr};
    nove.codigo = '9';
    nove.tabelas = {unibanco::kTipo2Tipo9};
    nove.total = FormaTotal::Nome;
    nove.processados = {"52", nullptr};
    // DARF and GPS: no payment date of their own, so a status is always given.
    seis.codigo = '6';
    seis.tabelas = {unibanco::kTipo2Tipo6};
    seis.bancoFixo = "409";
    seis.total = FormaTotal::Tributo;
    seis.darf.valor = "1";
    seis.gps.valor = "2";
    seis.processados = {"52", nullptr};
    seis.formatoVencimento = FormatoData::AAMMDD;
    seis.fontePagamento = FontePagamento::Sempre;
    // Any other kind has no item number, so it matches nothing.
    outro.codigo = '*';
    for (Segmento *s : {&um, &g, &nove, &outro}) s->formatoVencimento = s->formatoPagamento = FormatoData::DDMMAA;
    seis.formatoPagamento = FormatoData::DDMMAA;
    d.segmentos = {um, g, nove, seis, outro};
    d.numeroItem = NumeroItem::Numero;
    d.codigoBancoFixo = "409";
    d.limitado = false;
    d.consultas[kConsultaTitulo].sql = {
        "Select /*PRG #7973*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
        "kovra_fin.item_pagamento_eletronico ",
        " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr};
    d.situacao = {.codigos = Codigos::IR1, .brancoSemData = false, .porProcessado = true, .dataDoVencimento = true};
    d.fim = Fim::Habilita;
    return d;
}());

// F: the address of the host's return-form variable.
void ProcessarRetornoUnibanco(TF_Processar_Retorno **F);

} // namespace kf::returns

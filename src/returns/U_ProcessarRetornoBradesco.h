#pragma once
// Bradesco PAGFOR return (500-character lines: a header, one line per payment, a trailer). The header
// refuses a remittance file and gives the kind of file; the character at 120 says whether a line
// answers a title item, a transfer item or an item number of sixteen digits, and modality "30" is a
// tracked title, found by its tracking code.

// this subsystem
#include "returns/LeitorRetorno.h"
#include "returns/ProcessarRetorno.h"
#include "returns/ResolveRetorno.h"

namespace kf::returns {

namespace pagfor {

using enum Alvo;

// The header gives the kind of file and refuses a remittance file.
inline constexpr CampoRetorno kCamposHeader[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Passa("CodigoComunicacao", 2, 8),
    Passa("TipoInscricao", 10, 1),
    Passa("InscricaoEmpresa", 11, 15),
    Passa("NomeEmpresa", 26, 40),
    Passa("TipoServico", 66, 2),
    Le("CodigoOrigem", 68, 1, TipoArquivo),
    Passa("NumeroRemessa", 69, 5),
    Passa("NumeroRetorno", 74, 5),
    Passa("DataGravacao", 79, 8),
    Passa("HoraGravacao", 87, 6),
    Passa("Densidade", 93, 5),
    Passa("UnidadeDensidade", 98, 3),
    Passa("IdentificacaoModulo", 101, 5),
    Le("TipoProcessamento", 106, 1, Recusa),
    Passa("ReservadoEmpresa", 107, 74),
    Passa("ReservadoBanco", 181, 80),
    Passa("Reservado", 261, 234),
    Passa("NumeroSequencial", 495, 6),
};

// A payment line whose payment number starts with the kind of item, "D" or "T": the item number
// follows it. The amounts are their whole part and two decimals; the modality also tells a tracked
// title.
inline constexpr CampoRetorno kCamposDetalhe[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Passa("TipoInscricao", 2, 1),
    Le("InscricaoFornecedor", 3, 15, Cgc),
    Le("NomeFornecedor", 18, 30, Fornecedor),
    Passa("EnderecoFornecedor", 48, 40),
    Passa("CepFornecedor", 88, 8),
    Le("BancoFornecedor", 96, 3, Banco),
    Le("AgenciaFornecedor", 99, 5, Agencia),
    Le("DigitoAgencia", 104, 1, DigitoAgencia),
    Le("ContaFornecedor", 105, 13, Conta),
    Le("DigitoConta", 118, 2, DigitoConta),
    Le("TipoItem", 120, 1, CodigoSegmento),
    Le("NumeroPagamento", 121, 15, Item),
    Passa("Carteira", 136, 3),
    Passa("NossoNumero", 139, 12),
    Passa("Reservado1", 151, 15),
    Le("DataVencimento", 166, 8, Vencimento),
    Passa("DataEmissao", 174, 8),
    Passa("DataLimiteDesconto", 182, 8),
    Passa("Zero", 190, 1),
    Passa("FatorVencimento", 191, 4),
    Le("ValorDocumento", 195, 8, ValorDocumento),
    Le("DecimaisValorDocumento", 203, 2, DecimaisDocumento),
    Le("ValorPagamento", 205, 13, ValorPagamento),
    Le("DecimaisValorPagamento", 218, 2, DecimaisPagamento),
    Passa("ValorDesconto", 220, 15),
    Passa("ValorAcrescimo", 235, 15),
    Le("TipoDocumento", 250, 2, TipoDocumento),
    Passa("NumeroDocumento", 252, 10),
    Passa("SerieDocumento", 262, 2),
    Le("Modalidade", 264, 2, FormaPagamento | Rastreio),
    Le("DataPagamento", 266, 8, Pagamento),
    Passa("Moeda", 274, 3),
    Passa("SituacaoAgendamento", 277, 2),
    Le("Ocorrencia1", 279, 2, IR1),
    Le("Ocorrencia2", 281, 2, IR2),
    Le("Ocorrencia3", 283, 2, IR3),
    Le("Ocorrencia4", 285, 2, IR4),
    Le("Ocorrencia5", 287, 2, IR5),
    Passa("TipoMovimento", 289, 1),
    Passa("CodigoMovimento", 290, 2),
    Passa("HoraConsultaSaldo", 292, 4),
    Passa("Reservado2", 296, 78),
    Passa("InformacaoComplementar", 374, 40),
    Passa("CodigoLancamento", 414, 2),
    Le("NumeroTituloEmpresa", 416, 35, NumeroTitulo),
    Passa("Reservado3", 451, 22),
    Passa("CodigoOrigemTitulo", 473, 5),
    Passa("Reservado4", 478, 1),
    Passa("TipoConta", 479, 1),
    Passa("ContaComplementar", 480, 7),
    Passa("Reservado5", 487, 8),
    Passa("NumeroSequencial", 495, 6),
};
// Any other first character of the payment number is the first digit of a sixteen-digit item number.
inline constexpr auto kCamposDetalheNumero = layout::Sobrepoe(kCamposDetalhe, {
                                                                                  Le("NumeroPagamento", 120, 16, Item),
                                                                              });

inline constexpr CampoRetorno kCamposTrailer[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro | Trailer),
    Passa("QuantidadeRegistros", 2, 6),
    Passa("ValorTotal", 8, 17),
    Passa("Reservado", 25, 470),
    Passa("NumeroSequencial", 495, 6),
};

inline constexpr RegistroRetorno kHeader{"PAGFOR header", 500, kCamposHeader};
inline constexpr RegistroRetorno kDetalhe{"PAGFOR detalhe de título ou transferência", 500, kCamposDetalhe};
inline constexpr RegistroRetorno kDetalheNumero{"PAGFOR detalhe por número de item", 500,
                                                kCamposDetalheNumero.campos()};
inline constexpr RegistroRetorno kTrailer{"PAGFOR trailer", 500, kCamposTrailer};

} // namespace pagfor

// "D" a title's item, "T" a transfer item; any other character starts the item number ("X").
inline char SegmentoPagfor(const DescricaoRetorno &d, const QByteArray &linha) {
    const int em = d.segmento.primeira;
    const char tipo = linha.size() >= em ? linha[em - 1] : '\0';
    return tipo == 'D' || tipo == 'T' ? tipo : 'X';
}

inline constexpr DescricaoRetorno kRetornoBradesco = Resolvida([] {
    DescricaoRetorno d;
    d.nome = "bradesco";
    d.tabelas.cabecalho = pagfor::kHeader;
    d.tabelas.trailer = pagfor::kTrailer;
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.recusa.valor = "0";
    d.legendaTipo1 = "Confirmação de Agendamento";
    d.legenda = Legenda::DoCabecalho;
    d.trailer.valor = "9";
    d.seleciona = &SegmentoPagfor;
    d.tipoLote = 0;
    d.j52 = SaltoJ52::Nenhum;
    d.registros = "019";
    Segmento s;
    s.tabelas = {pagfor::kDetalhe};
    s.total = FormaTotal::Conta;
    s.formatoVencimento = FormatoData::AAAAMMDD;
    s.formatoPagamento = FormatoData::AAAAMMDD;
    Segmento titulo = s, transferencia = s, numero = s;
    titulo.codigo = 'D';
    titulo.tipo = "D";
    transferencia.codigo = 'T';
    transferencia.tipo = "T";
    transferencia.consulta = kConsultaTransferencia;
    numero.codigo = 'X';
    numero.tipo = "X";
    numero.tabelas = {pagfor::kDetalheNumero};
    d.segmentos = {titulo, transferencia, numero, Segmento{}, Segmento{}};
    d.numeroItem = NumeroItem::Numero;
    d.contagem = Contagem::Lidas;
    d.consultas[kConsultaTitulo].sql = {
        "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico ",
        " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr};
    d.consultas[kConsultaTransferencia] = {
        .sql = {"Select /*PRG# 7327*/ rownum from kovra_fin.item_pagamento_transferencia ",
                " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) ",
                nullptr},
        .transferencia = true};
    d.consultas[kConsultaRastreio] = {
        .sql = {"Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from kovra_fin.titulo_pagar_modalidade ",
                " where codigo_rastreamento = :codigo_rastreamento ", nullptr, nullptr},
        .parametro = "codigo_rastreamento",
        .texto = true};
    d.rastreio.valor = "30";
    d.situacao = {.codigos = Codigos::Qualquer, .ok = {"BW", "HF"}, .agendamento = nullptr, .brancoSemData = false};
    d.situacaoPorTipo = true;
    d.situacaoTipo1 = {
        .codigos = Codigos::Qualquer, .ok = {"BD", "HA"}, .agendamento = nullptr, .brancoSemData = false};
    d.escapaTipo1 = "HF";
    d.fim = Fim::TipoOuRejeitado;
    return d;
}());

// F: the address of the host's return-form variable.
void ProcessarRetornoBradesco(TF_Processar_Retorno **F);

} // namespace kf::returns

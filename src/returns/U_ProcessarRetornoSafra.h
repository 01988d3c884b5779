#pragma once
// Safra return: CNAB 400 lines (a header, the details, a trailer). A header with "1" at 2 is a
// remittance and is refused. The kind of payment at 108 chooses the account, amount and payment-date
// fields; 38 "T" marks a transfer item; a listed first code brings the further codes into IR1 to IR5.
// The reading sets neither the kind of file nor the caption.

// this subsystem
#include "returns/LeitorRetorno.h"
#include "returns/ProcessarRetorno.h"
#include "returns/ResolveRetorno.h"

namespace kf::returns {

namespace safra {

using enum Alvo;

// The header: its second column refuses a remittance file.
inline constexpr CampoRetorno kCamposHeader[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Le("CodigoRemessa", 2, 1, Recusa),
    Passa("LiteralRemessa", 3, 7),
    Passa("CodigoServico", 10, 2),
    Passa("LiteralServico", 12, 15),
    Passa("CodigoEmpresa", 27, 8),
    Passa("TipoArquivo", 35, 1),
    Passa("Brancos1", 36, 2),
    Passa("AgenciaEmpresa", 38, 7),
    Passa("Brancos2", 45, 2),
    Passa("NomeEmpresa", 47, 30),
    Passa("CodigoBanco", 77, 3),
    Passa("NomeBanco", 80, 15),
    Passa("DataGravacao", 95, 6),
    Passa("Brancos3", 101, 287),
    Passa("TipoSaida", 388, 1),
    Passa("NumeroRemessa", 389, 6),
    Passa("NumeroSequencial", 395, 6),
};

// What every detail line carries, whatever its kind of payment: the transfer mark, the item, the
// favoured party, the kind at 108 and the occurrence codes.
inline constexpr CampoRetorno kCamposDetalhe[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Passa("NaoLido", 2, 36),
    Le("TipoItem", 38, 1, MarcaTransferencia | TipoComModalidade),
    Le("NumeroItem", 39, 24, Item),
    Le("InscricaoFavorecido", 63, 14, Cgc),
    Passa("NaoLido", 77, 3),
    Le("NumeroDocumento", 80, 10, NumeroTitulo),
    Passa("NaoLido", 90, 18),
    Le("TipoPagamento", 108, 1, CodigoSegmento),
    Le("Ocorrencia", 109, 2, CodigoListado),
    Passa("NaoLido", 111, 10),
    Le("NumeroTransferencia", 121, 15, ItemTransferencia),
    Passa("NaoLido", 136, 11),
    Le("DataVencimento", 147, 6, Vencimento),
    Passa("NaoLido", 153, 13),
    Le("Ocorrencia2", 166, 3, SegundoCodigo),
    Le("Ocorrencias", 169, 105, DemaisCodigos),
    Passa("NaoLido", 274, 22),
    Le("NomeFavorecido", 296, 30, Fornecedor),
    Passa("NaoLido", 326, 75),
};

// The fields of each kind of payment. They lie over fields of every detail (C's bank inside the
// transfer item number, L's account inside the further codes), so each kind is a table of its own.
inline constexpr CampoRetorno kCamposC[] = {
    Passa("NaoLido", 1, 126),
    Le("BancoFavorecido", 127, 3, Banco),
    Passa("NaoLido", 130, 23),
    Le("ValorPagamento", 153, 13, ValorDocumento | ValorPagamento),
    Passa("NaoLido", 166, 180),
    Le("AgenciaFavorecido", 346, 7, Agencia),
    Le("ContaFavorecido", 353, 10, Conta),
    Passa("NaoLido", 363, 38),
};
inline constexpr CampoRetorno kCamposL[] = {
    Passa("NaoLido", 1, 152),
    Le("ValorDocumento", 153, 13, ValorDocumento),
    Passa("NaoLido", 166, 52),
    Le("ValorPagamento", 218, 13, ValorPagamento),
    Passa("NaoLido", 231, 16),
    Le("BancoFavorecido", 247, 3, Banco),
    Le("AgenciaFavorecido", 250, 7, Agencia),
    Passa("NaoLido", 257, 3),
    Le("ContaFavorecido", 260, 10, Conta),
    Passa("NaoLido", 270, 115),
    Le("DataPagamento", 385, 6, Pagamento),
    Passa("NaoLido", 391, 10),
};
// K with code 11 is not looked up.
inline constexpr CampoRetorno kCamposK[] = {
    Passa("NaoLido", 1, 108),
    Le("Ocorrencia", 109, 2, SemConsulta),
    Passa("NaoLido", 111, 247),
    Le("ValorPagamento", 358, 13, ValorDocumento | ValorPagamento),
    Le("DataPagamento", 371, 6, Pagamento),
    Passa("NaoLido", 377, 24),
};

inline constexpr CampoRetorno kCamposTrailer[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro | Trailer),
    Passa("NaoLido", 2, 399),
};

inline constexpr RegistroRetorno kHeader{"Safra header", 400, kCamposHeader};
inline constexpr RegistroRetorno kDetalhe{"Safra detalhe", 400, kCamposDetalhe};
inline constexpr RegistroRetorno kDetalheC{"Safra detalhe C", 400, kCamposC};
inline constexpr RegistroRetorno kDetalheL{"Safra detalhe L", 400, kCamposL};
inline constexpr RegistroRetorno kDetalheK{"Safra detalhe K", 400, kCamposK};
inline constexpr RegistroRetorno kTrailer{"Safra trailer", 400, kCamposTrailer};

} // namespace safra

// "C", "L", "K" and "A" by their letter, every other kind as '*'.
inline char SegmentoSafra(const DescricaoRetorno &d, const QByteArray &linha) {
    const int em = d.segmento.primeira;
    const char tipo = linha.size() >= em ? linha[em - 1] : '\0';
    return tipo == 'C' || tipo == 'L' || tipo == 'K' || tipo == 'A' ? tipo : '*';
}

inline constexpr DescricaoRetorno kRetornoSafra = Resolvida([] {
    DescricaoRetorno d;
    d.nome = "safra";
    d.tabelas.cabecalho = safra::kHeader;
    d.tabelas.trailer = safra::kTrailer;
    d.tabelas.detalhe = safra::kDetalhe;
    d.primeiraLinha = PrimeiraLinha::Lida;
    d.recusa.valor = "1";
    d.trailer.valor = "9";
    d.legenda = Legenda::Nenhuma;
    d.seleciona = &SegmentoSafra;
    d.tipoLote = 0;
    d.j52 = SaltoJ52::Nenhum;
    d.registros = "019";
    Segmento s;
    s.formatoVencimento = s.formatoPagamento = FormatoData::DDMMAA20;
    s.total = FormaTotal::Nenhuma;
    s.fontePagamento = FontePagamento::Nenhum;
    Segmento c = s, l = s, k = s, a = s, outro = s;
    c.codigo = 'C';
    c.tabelas = {safra::kDetalheC};
    c.total = FormaTotal::BancoAgenciaConta;
    l.codigo = 'L';
    l.tabelas = {safra::kDetalheL};
    l.total = FormaTotal::BancoAgenciaConta;
    l.fontePagamento = FontePagamento::Campo;
    k.codigo = 'K';
    k.tabelas = {safra::kDetalheK};
    k.semConsulta.valor = "11";
    k.total = FormaTotal::Nome;
    k.fontePagamento = FontePagamento::Campo;
    a.codigo = 'A';
    a.consulta = -1;
    outro.codigo = '*';
    d.segmentos = {c, l, k, a, outro};
    d.numeroItem = NumeroItem::NumeroOuZero;
    d.listados.lista = "11,12,13,14,15,16,19,20,21";
    d.formaPagamentoFixa = "00";
    d.valorSempreNumero = true;
    d.contagem = Contagem::Lidas;
    d.consultas[kConsultaTitulo].sql = {
        "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico ",
        " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) ", nullptr};
    d.consultas[kConsultaTransferencia] = {
        .sql = {"Select /*PRG# 7327*/ rownum from kovra_fin.item_pagamento_transferencia ",
                " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) ",
                nullptr},
        .transferencia = true};
    d.marcaTransferencia.valor = "T";
    d.situacao = {.codigos = Codigos::Qualquer, .ok = {"00", nullptr}, .agendamento = nullptr, .brancoSemData = false};
    d.fim = Fim::TipoNaoUm;
    return d;
}());

// F: the address of the host's return-form variable.
void ProcessarRetornoSafra(TF_Processar_Retorno **F);

} // namespace kf::returns

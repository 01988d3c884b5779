// Itaú's CNAB 240 records: override rows over the reference tables, in column order, and the
// bank's own segments in full.

#include "remittance/tables/LayoutItau.h"

// platform
#include "platform/rtl/Math.h"
// this subsystem
#include "remittance/tables/CamposCnab240.h"
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/engine/RotinasRemessa.h"

namespace kf::remittance::itau {

namespace {

using namespace cnab240;
using namespace cnab240::campos;

// Every modality test in these tables looks at the batch and compares exact text, so the items of
// one batch all take the same branch.
bool modalidade(const C &c, const char *m) { return modalidadeLote(c) == QLatin1String(m); }
// This is the same figure an item adds to its batch total, which keeps the detail records in
// agreement with the sums in the trailer.
QString valorPago(const C &c) { return Centavos(ValorItemItau(c)); }
// The gross is the item amount before additions and deductions; the tribute blocks show it beside
// valorPago, which is the amount after them.
QString bruto(const C &c) { return Centavos(c.valores.valor); }
QString acrescimos(const C &c) { return Centavos(c.valores.acrescimos); }
QString descontos(const C &c) { return Centavos(c.valores.descontos); }
QString digitoConta(const C &c) { return rtl::UpperCase(c.parametro.text(u"digito_conta"_s).left(1)); }
QString vencimento(const C &c) { return Data(c.item, u"data_vencimento_sem_formato"_s); }
QString nomeContribuinte(const C &c) { return c.item.text(u"nome_contribuinte"_s); }
// Punctuation is dropped before the cut to 14, so a formatted CNPJ keeps all its digits. A CPF has
// only 11, and the N row puts three zeros in front.
QString inscricao(const C &c) { return digitos(c.item.text(u"id_contribuinte"_s), 14); }
QString tipoInscricao(const C &c) { return c.item.text(u"tipo_contribuinte"_s).left(1); }
QString receita4(const C &c) { return c.item.text(u"codigo_receita_tributo"_s).left(4); }
QString sequencialAparado(const C &c) { return rtl::Trim(sequencialItem(c)); }
QString cep(const C &c) { return cep8(c.item.text(u"CEP_FORNECEDOR"_s)); }
// Eight digits plus the fixed seven fill the 15 positions at 105-119: a stored 12345 becomes
// 000123450400000. Segment A uses it for modality 47 and the PIX form of segment A for 45.
QString pixId(const C &c) { return ZerosEsquerda(c.item.text(u"codigo_ispb"_s), 8) + u"0400000"_s; }
// The item's bar code from its parts, the check digit as stored.
QString codigoBarras(const C &c) {
    // The row that takes this text does not fill it, so each part has to be padded here for the
    // code to reach 3 + 1 + 1 + 4 + 10 + 25 = 44 characters. A value of 250.90 enters as
    // 0000025090, and an item without a check digit gets a 0 in that place instead of shifting the
    // rest to the left.
    const ItemRow &i = c.item;
    return ZerosEsquerda(i.text(u"codigo_banco_fornecedor"_s), 3) + u"9"_s +
           ZerosEsquerda(i.text(u"DIGITO_CODIGO_BARRA"_s).left(1), 1) +
           ZerosEsquerda(i.text(u"fator_vencimento"_s), 4) +
           ZerosEsquerda(Centavos(i.number(u"VALOR_DOCUMENTO"_s)), 10) +
           EspacosDireita(rtl::UpperCase(foundation::RemoverAcentos(i.text(u"campo_livre"_s))), 25);
}
// Only a to z change, by the fixed distance of 32 between the cases in ASCII; an accented letter
// in a PIX key comes back untouched.
QChar maiuscula(QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c; }
// Modality 45: the key upper-cased (a to z), accents kept, never cut; otherwise the e-mail under
// text rule T2 (accents removed, cut to 100, upper-cased). Both space-filled to 100, character by
// character into one string: stripping an accent puts one character in place of one.
QString chaveOuEmail(const C &c) {
    const bool chave = modalidade(c, "45");
    const QString valor = c.item.text(chave ? u"CHAVE_PIX"_s : u"EMAIL_FORNECEDOR"_s);
    // Only the e-mail is limited here. A key of 120 characters is used in full and makes the text
    // 120 long, so keys must fit the 100 positions before they get this far.
    const qsizetype usados = chave ? valor.size() : std::min<qsizetype>(valor.size(), 100);
    // The string starts as blanks at its final length, so the padding is already in place and the
    // loop only overwrites the front: an e-mail of 20 characters leaves 80 blanks behind it.
    QString texto(std::max<qsizetype>(usados, 100), u' ');
    // The pointer is taken once, after the string has its final size; resizing texto between here
    // and the return would invalidate it.
    QChar *destino = texto.data();
    // The accent goes before the upper-casing, because maiuscula skips accented letters: "é"
    // becomes "e" and then "E". In the other order it would end as a lower-case "e". Source and
    // destination share one index, which works only while each character yields exactly one.
    for (qsizetype i = 0; i < usados; ++i)
        destino[i] = maiuscula(chave ? valor[i] : foundation::RemoverAcento(valor[i]));
    return texto;
}
// The second total of the N trailer.
QString segundoTotalN(const C &c) {
    // A record written without a route has an empty mark, matches neither test below and gets the
    // empty result.
    const std::string_view marca = c.rota ? c.rota->marca : std::string_view{};
    // Marks are compared whole, so "N1" does not stand for other marks that begin with it. IPVA
    // and DPVAT batches show their discounts, N1 batches repeat the batch total, and for the rest
    // the empty text becomes zeros at 038-051.
    if (marca == "N_IPVA_DPVAT") return Centavos(c.contadores.descontosLote);
    if (marca == "N1") return Centavos(c.contadores.totalLote);
    return {};
}
QString totalLote(const C &c) { return Centavos(c.contadores.totalLote); }
// The factor 10000 gives a percentage with two decimals and no separator: 50.00 on a revenue of
// 1000.00 is 500, written 0500, that is 5.00%. The four positions hold results up to 9999. The
// revenue is the same column the Simples block prints in ReceitaBruta.
QString percentual(const C &c) {
    return QString::number(rtl::Round(ValorItemItau(c) / c.item.number(u"valor_receita_bruta_acumulada"_s) * 10000));
}

// These macros expand to several rows inside a table, and are undefined again after the last one.
// This one serves the records derived from the reference; the bank's own segments have the same
// two constants in INICIO_ITAU.
#define DETALHE_ITAU K("Banco", 1, "341"), K("Movimento", 15, "000")
// Both headers share these account columns. The check digit belongs at 072, with 071 blank, so the
// two rows must be moved together if at all.
#define CONTA_ITAU                                                                                                     \
    B("Convenio", 33, 20), B("DigitoAgencia", 58, 1), B("Brancos71", 71, 1),                                           \
        N("DigitoConta", 72, 1, "digito_conta, first character, upper case", digitoConta)

// NomeBanco is an A row with a stated width because a K row is only as wide as its text: the 13
// letters of the name would cover 103-115 and leave the rest of the 30 positions to something
// else.
constexpr Campo kHeaderArquivo[] = {
    K("Banco", 1, "341"),
    B("Brancos1", 9, 6),
    K("VersaoLeiaute", 15, "080"),
    CONTA_ITAU,
    A("NomeBanco", 103, 30, "BANCO ITAU SA", KF_FONTE(u"BANCO ITAU SA"_s)),
    K("Zeros", 158, "000000000"),
    K("Densidade", 167, "00000"),
    B("Brancos3", 172, 69),
};

constexpr Campo kHeaderLote[] = {
    K("Banco", 1, "341"), K("VersaoLeiaute", 14, "040"), CONTA_ITAU, K("Numero", 173, "00000"), B("Brancos2", 223, 18),
};

// ContaFavorecido spans agency, account and digits at 024-043 as one text, since its inner layout
// depends on the modality. QuantidadeMoeda hands over an empty text for everything but modality
// 47, which the N row turns into zeros.
constexpr Campo kSegmentoA[] = {
    DETALHE_ITAU,
    K("CamaraCompensacao", 18, "000"),
    CA("ContaFavorecido", 24, 20, "the bank's account field", KF_FONTE(ContaFavorecido(c.item, modalidadeLote(c)))),
    A("SeuNumero", 74, 20, "sequencial_item_pagamento, trimmed", sequencialAparado),
    N("DataPagamento", 94, 8, "data_pagamento_sem_formato", KF_FONTE(Data(c.item, u"data_pagamento_sem_formato"_s))),
    K("Moeda", 102, "009"),
    N("QuantidadeMoeda", 105, 15, "PIX identification for 47, else zeros",
      KF_FONTE(modalidade(c, "47") ? pixId(c) : QString())),
    B("Brancos1", 178, 20),
    K("NumeroDocumento", 198, "000000"),
    N("CnpjFavorecido", 204, 14, "cnpj_favorecido: digits, or an alphanumeric CNPJ's 14 characters",
      InscricaoFavorecido),
    B("Brancos2", 218, 12),
};

// These rows lie over Itaú's own segment A, not over the reference, so a change to kSegmentoA
// shows up here too. The blank at 021-043 covers the payee's bank as well as the account field,
// and the PIX identification is written without a modality test.
constexpr Campo kSegmentoAPix[] = {
    K("CamaraCompensacao", 18, "009"),
    B("BancoContaFavorecido", 21, 23),
    N("IdentificacaoPix", 105, 15, "codigo_ispb zero-filled to 8, 04, 00000", pixId),
};

// TipoChave and ChaveOuEmail test the same modality, so the type at 015-017 appears exactly when
// the long field holds a key. For other modalities the type is empty and the field carries the
// e-mail.
constexpr Campo kSegmentoB[] = {
    K("Banco", 1, "341"),
    A("TipoChave", 15, 3, "tipo_chave for 45",
      KF_FONTE(modalidade(c, "45") ? c.item.text(u"tipo_chave"_s) : QString())),
    N("Cep", 118, 8, "Numero8(CEP_FORNECEDOR), first 8", cep),
    CA("ChaveOuEmail", 128, 100, "CHAVE_PIX for 45, else EMAIL_FORNECEDOR under T2", chaveOuEmail),
    B("Brancos", 228, 13),
};

// ValorTitulo and ValorPagamento both carry valorPago. Acrescimo adds MULTA and VALOR_MORA
// straight from the item and does not use the additions in c.valores, so a change in how those are
// worked out does not reach this field.
constexpr Campo kSegmentoJ[] = {
    DETALHE_ITAU,
    CA("CodigoBarras", 18, 44, "built from the item, not filled", codigoBarras),
    N("Vencimento", 92, 8, "data_vencimento_sem_formato", vencimento),
    N("ValorTitulo", 100, 15, "item value in cents", valorPago),
    N("Desconto", 115, 15, "deductions in cents", descontos),
    N("Acrescimo", 130, 15, "MULTA + VALOR_MORA in cents",
      KF_FONTE(Centavos(c.item.number(u"MULTA"_s) + c.item.number(u"VALOR_MORA"_s)))),
    N("ValorPagamento", 153, 15, "item value in cents", valorPago),
    T1("SeuNumero", 183, 20, "sequencial_item_pagamento", sequencialItem),
    B("Brancos", 203, 28),
};

// The zeros must stay exactly 44 long, because the constant's length sets the width and has to
// hide the whole bar code at 018-061 that segment J would build.
constexpr Campo kSegmentoJPix[] = {
    K("CodigoBarras", 18, "00000000000000000000000000000000000000000000"),
};

constexpr Campo kSegmentoJ52[] = {
    DETALHE_ITAU,
};

// The two fields meet at 209 and end at 240. Neither expression cuts its column, so a QR code has
// to fit 77 characters and a key 32.
constexpr Campo kSegmentoJ52Pix[] = {
    A("QrCode", 132, 77, "PIX_QRCODE as stored", KF_FONTE(c.item.text(u"PIX_QRCODE"_s))),
    A("ChavePix", 209, 32, "CHAVE_PIX as stored", KF_FONTE(c.item.text(u"CHAVE_PIX"_s))),
};

constexpr Campo kTrailerLote[] = {
    K("Banco", 1, "341"),
    B("Brancos", 60, 171),
};

// The total is written at 042-056 in addition to what the reference trailer holds before that
// column. The blanks stop at 230, as in the other batch trailers, and leave 231-240 to the
// reference.
constexpr Campo kTrailerLoteO[] = {
    K("Banco", 1, "341"),
    N("TotalNovamente", 42, 15, "batch total in cents", totalLote),
    B("Brancos", 57, 174),
};

// Four totals of 14 positions follow one another from 024 to 079, one position narrower than the
// 15 of the O trailer. The first and the last are the same batch total; only the second depends on
// the route's mark.
constexpr Campo kTrailerLoteN[] = {
    K("Banco", 1, "341"),
    N("TotalPrincipal", 24, 14, "batch total in cents", totalLote),
    N("SegundoTotal", 38, 14, "by the mark", segundoTotalN),
    N("TotalAcrescimos", 52, 14, "additions of the batch's N items", KF_FONTE(Centavos(c.contadores.acrescimosLote))),
    N("TotalGeral", 66, 14, "batch total in cents", totalLote),
    B("Brancos", 80, 151),
};

constexpr Campo kTrailerArquivo[] = {
    K("Banco", 1, "341"),
    B("Brancos", 30, 211),
};

// Positions 001-017 of the bank's own segments.
#define INICIO_ITAU(segmento)                                                                                          \
    K("Banco", 1, "341"), N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote), K("Registro", 8, "3"),                 \
        NI("Sequencial", 9, 5, "item sequence", sequencia), K("Segmento", 14, segmento), K("Movimento", 15, "000")

// This record has no reference beneath it, so the rows must run from 001 to 240 without a gap. The
// bar code line and the name are cut in their expressions, to 48 and 30, so that longer stored
// texts cannot push the later columns along.
constexpr Campo kCamposSegmentoO[] = {
    INICIO_ITAU("O"),
    A("LinhaDigitavel", 18, 48, "linha_digitavel_boleto, first 48",
      KF_FONTE(c.item.text(u"linha_digitavel_boleto"_s).left(48))),
    A("Nome", 66, 30, "nome_contribuinte, first 30", KF_FONTE(nomeContribuinte(c).left(30))),
    N("Vencimento", 96, 8, "data_vencimento_sem_formato", vencimento),
    K("Moeda", 104, "REA"),
    N("Valor", 107, 15, "item value in cents", valorPago),
    N("ValorPagamento", 122, 15, "item value in cents", valorPago),
    N("DataPagamento", 137, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    K("Zeros", 145, "000000000000000"),
    B("Brancos1", 160, 15),
    A("SeuNumero", 175, 20, "sequencial_item_pagamento, trimmed", sequencialAparado),
    B("Brancos2", 195, 36),
    B("Ocorrencias", 231, 10),
};

// The tribute blocks at 018-195 of segment N; the tax name is nome_contribuinte under T1.
#define NOME_TRIBUTO T1("NomeContribuinte", 166, 30, "nome_contribuinte", nomeContribuinte)
// Type and number fill 024-038, and each block that uses the macro continues at 039. The GPS block
// does not use it: it has no type field and places the number at 030.
#define INSCRICAO                                                                                                      \
    N("TipoInscricao", 24, 1, "tipo_contribuinte, first character", tipoInscricao),                                    \
        N("Inscricao", 25, 14, "id_contribuinte, digits only, first 14", inscricao)

// Every tribute block must fill 018-195 exactly, since the shared start ends at 017 and the shared
// end begins at 196. Here the gross, the additions and the amount paid stand in separate fields,
// with the monetary update fixed at zeros.
constexpr Campo kBlocoGps[] = {
    K("Tributo", 18, "01"),
    N("CodigoPagamento", 20, 4, "codigo_parametro_pag_inss, first 4",
      KF_FONTE(c.item.text(u"codigo_parametro_pag_inss"_s).left(4))),
    N("Competencia", 24, 6, "exercicio, first 6", KF_FONTE(c.item.text(u"exercicio"_s).left(6))),
    N("Inscricao", 30, 14, "id_contribuinte, digits only, first 14", inscricao),
    N("ValorTributo", 44, 14, "gross in cents", bruto),
    N("OutrasEntidades", 58, 14, "additions in cents", acrescimos),
    K("AtualizacaoMonetaria", 72, "00000000000000"),
    N("ValorArrecadado", 86, 14, "item value in cents", valorPago),
    N("DataPagamento", 100, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    B("Brancos", 108, 58),
    NOME_TRIBUTO,
};

// All additions go into Juros and Multa is constant zeros; the Simples block below splits them
// between the two fields from the item's own columns.
constexpr Campo kBlocoDarf[] = {
    K("Tributo", 18, "02"),
    A("Receita", 20, 4, "codigo_receita_tributo, first 4", receita4),
    INSCRICAO,
    N("Periodo", 39, 8, "exercicio, first 8", KF_FONTE(c.item.text(u"exercicio"_s).left(8))),
    N("Referencia", 47, 17, "numero_referencia_tributo, first 17",
      KF_FONTE(c.item.text(u"numero_referencia_tributo"_s).left(17))),
    N("Principal", 64, 14, "gross in cents", bruto),
    K("Multa", 78, "00000000000000"),
    N("Juros", 92, 14, "additions in cents", acrescimos),
    N("Total", 106, 14, "item value in cents", valorPago),
    N("Vencimento", 120, 8, "data_vencimento_sem_formato", vencimento),
    N("DataPagamento", 128, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    B("Brancos", 136, 30),
    NOME_TRIBUTO,
};

// Up to the period the columns match the DARF block. From 047 to 063 the reference number gives
// way to revenue, percentage and four blanks, 9 + 4 + 4 = 17 positions, after which both blocks
// have the same columns again.
constexpr Campo kBlocoDarfSimples[] = {
    K("Tributo", 18, "03"),
    A("Receita", 20, 4, "codigo_receita_tributo, first 4", receita4),
    INSCRICAO,
    N("Periodo", 39, 8, "exercicio, first 8", KF_FONTE(c.item.text(u"exercicio"_s).left(8))),
    N("ReceitaBruta", 47, 9, "valor_receita_bruta_acumulada in cents",
      KF_FONTE(Centavos(c.item.number(u"valor_receita_bruta_acumulada"_s)))),
    N("Percentual", 56, 4, "item value / revenue x 10000, halves to even", percentual),
    B("Brancos1", 60, 4),
    N("Principal", 64, 14, "gross in cents", bruto),
    N("Multa", 78, 14, "MULTA in cents", KF_FONTE(Centavos(c.item.number(u"MULTA"_s)))),
    N("Juros", 92, 14, "VALOR_MORA in cents", KF_FONTE(Centavos(c.item.number(u"VALOR_MORA"_s)))),
    N("Total", 106, 14, "item value in cents", valorPago),
    N("Vencimento", 120, 8, "data_vencimento_sem_formato", vencimento),
    N("DataPagamento", 128, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    B("Brancos2", 136, 30),
    NOME_TRIBUTO,
};

// Juros comes before Multa here, the reverse of the Simples block, so rows copied between the two
// would swap the amounts. The identifiers pass through digitos, which removes punctuation before
// the cut to the field's width.
constexpr Campo kBlocoEstadual[] = {
    K("Tributo", 18, "05"),
    A("Receita", 20, 4, "codigo_receita_tributo, first 4", receita4),
    INSCRICAO,
    N("InscricaoEstadual", 39, 12, "inscricao_estadual_tributo, digits only, first 12",
      KF_FONTE(digitos(c.item.text(u"inscricao_estadual_tributo"_s), 12))),
    N("DividaAtiva", 51, 13, "codigo_divida_ativa, digits only, first 13",
      KF_FONTE(digitos(c.item.text(u"codigo_divida_ativa"_s), 13))),
    N("Referencia", 64, 6, "exercicio, first 6", KF_FONTE(c.item.text(u"exercicio"_s).left(6))),
    N("Parcela", 70, 13, "numero_parcela_notificacao, digits only, first 13",
      KF_FONTE(digitos(c.item.text(u"numero_parcela_notificacao"_s), 13))),
    N("ValorReceita", 83, 14, "gross in cents", bruto),
    N("Juros", 97, 14, "VALOR_MORA in cents", KF_FONTE(Centavos(c.item.number(u"VALOR_MORA"_s)))),
    N("Multa", 111, 14, "MULTA in cents", KF_FONTE(Centavos(c.item.number(u"MULTA"_s)))),
    N("ValorPagamento", 125, 14, "item value in cents", valorPago),
    N("Vencimento", 139, 8, "data_vencimento_sem_formato", vencimento),
    N("DataPagamento", 147, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    B("Brancos", 155, 11),
    NOME_TRIBUTO,
};

// Any modality other than 25 is written as 08, so only batches of 25 and 27 may be routed to this
// block. Discounts have a field of their own, which matches the discount total the trailer shows
// for this mark.
constexpr Campo kBlocoIpvaDpvat[] = {
    A("Tributo", 18, 2, "07 for 25, 08 for 27", KF_FONTE(modalidade(c, "25") ? u"07"_s : u"08"_s)),
    B("Brancos1", 20, 4),
    INSCRICAO,
    N("Exercicio", 39, 4, "exercicio, first 4", KF_FONTE(c.item.text(u"exercicio"_s).left(4))),
    N("Renavam", 43, 9, "renavam, digits only, first 9", KF_FONTE(digitos(c.item.text(u"renavam"_s), 9))),
    A("Uf", 52, 2, "unidade_federativa, first 2", KF_FONTE(c.item.text(u"unidade_federativa"_s).left(2))),
    N("Municipio", 54, 5, "codigo_municipio, digits only, first 5",
      KF_FONTE(digitos(c.item.text(u"codigo_municipio"_s), 5))),
    N("Placa", 59, 7, "placa, digits only, first 7", KF_FONTE(digitos(c.item.text(u"placa"_s), 7))),
    A("OpcaoPagamento", 66, 1, "numero_parcela_notificacao, first character",
      KF_FONTE(c.item.text(u"numero_parcela_notificacao"_s).left(1))),
    N("ValorTributo", 67, 14, "item value in cents", valorPago),
    N("Desconto", 81, 14, "deductions in cents", descontos),
    N("ValorPagamento", 95, 14, "item value in cents", valorPago),
    N("Vencimento", 109, 8, "data_vencimento_sem_formato", vencimento),
    N("DataPagamento", 117, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    B("Brancos2", 125, 41),
    NOME_TRIBUTO,
};

// Start and end are kept apart from the blocks so that the five forms share positions 001-017 and
// 196-240; a change in either reaches all of them.
constexpr Campo kInicioN[] = {INICIO_ITAU("N")};
constexpr Campo kFimN[] = {
    A("SeuNumero", 196, 20, "sequencial_item_pagamento, trimmed", sequencialAparado),
    B("Brancos", 216, 15),
    B("Ocorrencias", 231, 10),
};

// The parts are joined in column order: start, block, end. Every new block has to begin at 018 and
// end at 195, or the joined record would have a gap or an overlap.
constexpr auto kCamposNGps = JuntaCampos(kInicioN, kBlocoGps, kFimN);
constexpr auto kCamposNDarf = JuntaCampos(kInicioN, kBlocoDarf, kFimN);
constexpr auto kCamposNDarfSimples = JuntaCampos(kInicioN, kBlocoDarfSimples, kFimN);
constexpr auto kCamposNEstadual = JuntaCampos(kInicioN, kBlocoEstadual, kFimN);
constexpr auto kCamposNIpvaDpvat = JuntaCampos(kInicioN, kBlocoIpvaDpvat, kFimN);

// This start covers 001-127. The form-specific middle takes 128-166 and the common blanks 167-240.
constexpr Campo kInicioBTributo[] = {
    K("Banco", 1, "341"),
    N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote),
    K("Registro", 8, "3"),
    NI("Sequencial", 9, 5, "item sequence", sequencia),
    K("Segmento", 14, "B"),
    B("Brancos1", 15, 18),
    T2("Logradouro", 33, 30, "endereco_fornecedor", KF_FONTE(c.item.text(u"endereco_fornecedor"_s))),
    B("Brancos2", 63, 20),
    T2("Bairro", 83, 15, "BAIRRO_FORNECEDOR", KF_FONTE(c.item.text(u"BAIRRO_FORNECEDOR"_s))),
    T2("Cidade", 98, 20, "CIDADE_FORNECEDOR", KF_FONTE(c.item.text(u"CIDADE_FORNECEDOR"_s))),
    N("Cep", 118, 8, "Numero8(CEP_FORNECEDOR), first 8", cep),
    T1("Uf", 126, 2, "UF_FORNECEDOR, cut, upper case", KF_FONTE(c.item.text(u"UF_FORNECEDOR"_s))),
};
constexpr Campo kTributoOutros[] = {B("Brancos3", 128, 39)};
// Telephone, additions and fees take 11 + 14 + 14 = 39 positions, exactly the width of the blanks
// they replace in the other form, so the shared end fits after both.
constexpr Campo kTributoEstadual[] = {
    A("Telefone", 128, 11, "FONE_FORNECEDOR, digits only, first 11",
      KF_FONTE(digitos(c.item.text(u"FONE_FORNECEDOR"_s), 11))),
    N("Acrescimos", 139, 14, "additions in cents", acrescimos),
    N("Honorarios", 153, 14, "valor_honorario in cents", KF_FONTE(Centavos(c.item.number(u"valor_honorario"_s)))),
};
constexpr Campo kFimBTributo[] = {B("Brancos4", 167, 74)};

// The two forms differ only in the middle part; address and closing blanks are the same rows in
// both.
constexpr auto kCamposBTributo = JuntaCampos(kInicioBTributo, kTributoOutros, kFimBTributo);
constexpr auto kCamposBTributoEstadual = JuntaCampos(kInicioBTributo, kTributoEstadual, kFimBTributo);

#undef DETALHE_ITAU
#undef CONTA_ITAU
#undef INICIO_ITAU
#undef NOME_TRIBUTO
#undef INSCRICAO

} // namespace

// The bare names are this file's override tables and the cnab240:: names the references. Most
// records have one layer of overrides, but the PIX forms of A, J and J-52 take the finished Itaú
// record as their base, so edits to the ordinary segment carry over to its PIX form. All three
// batch trailers start from the same reference trailer.
KF_REGISTRO_DERIVADO(HeaderArquivo, "Itaú header de arquivo", cnab240::kHeaderArquivo, kHeaderArquivo)
KF_REGISTRO_DERIVADO(HeaderLote, "Itaú header de lote", cnab240::kHeaderLote, kHeaderLote)
KF_REGISTRO_DERIVADO(SegmentoA, "Itaú segmento A", cnab240::kSegmentoA, kSegmentoA)
KF_REGISTRO_DERIVADO(SegmentoAPix, "Itaú segmento A PIX", SegmentoA(), kSegmentoAPix)
KF_REGISTRO_DERIVADO(SegmentoB, "Itaú segmento B", cnab240::kSegmentoB, kSegmentoB)
KF_REGISTRO_DERIVADO(SegmentoJ, "Itaú segmento J", cnab240::kSegmentoJ, kSegmentoJ)
KF_REGISTRO_DERIVADO(SegmentoJPix, "Itaú segmento J PIX QR code", SegmentoJ(), kSegmentoJPix)
KF_REGISTRO_DERIVADO(SegmentoJ52, "Itaú segmento J-52", cnab240::kSegmentoJ52, kSegmentoJ52)
KF_REGISTRO_DERIVADO(SegmentoJ52Pix, "Itaú segmento J-52 PIX QR code", SegmentoJ52(), kSegmentoJ52Pix)
KF_REGISTRO_DERIVADO(TrailerLote, "Itaú trailer de lote", cnab240::kTrailerLote, kTrailerLote)
KF_REGISTRO_DERIVADO(TrailerLoteO, "Itaú trailer de lote O", cnab240::kTrailerLote, kTrailerLoteO)
KF_REGISTRO_DERIVADO(TrailerLoteN, "Itaú trailer de lote N", cnab240::kTrailerLote, kTrailerLoteN)
KF_REGISTRO_DERIVADO(TrailerArquivo, "Itaú trailer de arquivo", cnab240::kTrailerArquivo, kTrailerArquivo)

const Registro kSegmentoO{"Itaú segmento O", 240, kCamposSegmentoO};
// Each tribute form is a complete record of its own, with 240 as its stated length, so the one
// that fits the tribute must be picked before writing; apart from 07 or 08 in the IPVA and DPVAT
// block, the tribute code is a constant of the chosen table.
const Registro kSegmentoNGps{"Itaú segmento N GPS", 240, kCamposNGps};
const Registro kSegmentoNDarf{"Itaú segmento N DARF", 240, kCamposNDarf};
const Registro kSegmentoNDarfSimples{"Itaú segmento N DARF Simples", 240, kCamposNDarfSimples};
const Registro kSegmentoNEstadual{"Itaú segmento N tributo estadual", 240, kCamposNEstadual};
const Registro kSegmentoNIpvaDpvat{"Itaú segmento N IPVA e DPVAT", 240, kCamposNIpvaDpvat};
const Registro kSegmentoBTributo{"Itaú segmento B de tributo", 240, kCamposBTributo};
// The additions and fees appear in this form only, so writing the common form after a state
// tribute would leave 128-166 blank and lose them.
const Registro kSegmentoBTributoEstadual{"Itaú segmento B de tributo estadual", 240, kCamposBTributoEstadual};

} // namespace kf::remittance::itau

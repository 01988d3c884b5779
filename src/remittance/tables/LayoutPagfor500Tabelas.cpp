// The PAGFOR 500 records field by field, in the bank's column order, each field with its source.

#include "remittance/tables/LayoutPagfor500.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/checks/InscricaoFavorecido.h"
#include "remittance/engine/RotinasRemessa.h"

#include <initializer_list>

namespace kf::remittance::pagfor {

namespace {

using namespace Qt::Literals::StringLiterals;
using enum Tipo;
using enum Regra;
using C = Contexto;
using foundation::Espacos;
using foundation::RemoverAcentos;
using rtl::UpperCase;

// The match is on the exact text: "1" or "01 " does not count as "01", and an empty modality
// matches none of the lists used below.
bool em(const QString &modalidade, std::initializer_list<const char *> lista) {
    for (const char *m : lista)
        if (modalidade == QLatin1String(m)) return true;
    return false;
}

QString col(const C &c, const QString &coluna) { return c.item.text(coluna); }

// Digits of the cents read back as a number, without decimals: leading zeros go.
QString centavosSemZeros(double valor) { return rtl::FloatToStr(rtl::StrToFloat(Centavos(valor))); }

// How positions 099-119 give the payee's account: the account itself, the agency alone of a payment
// order (02), or zeros.
enum class FormaConta { Conta, Ordem, Nenhuma };
// Agency, account and both check digits all ask this one function, which keeps positions 99 to 119
// consistent with each other. Modality 31 counts as Conta only when the payee's bank is 237; for
// another bank, and for modality 30, the answer is Nenhuma. A modality added here changes all four
// fields together.
FormaConta formaConta(const C &c) {
    if (c.boleto237 || em(c.modalidade, {"01", "03", "05", "07", "08"})) return FormaConta::Conta;
    return c.modalidade == QLatin1String("02") ? FormaConta::Ordem : FormaConta::Nenhuma;
}

QString bancoFornecedor(const C &c) {
    // These modalities write 237 whatever bank code the item carries; the next group takes the
    // item's own code, so "1" becomes "001".
    if (em(c.modalidade, {"01", "02", "05"})) return u"237"_s;
    if (em(c.modalidade, {"03", "07", "08", "30", "31"})) return ZerosEsquerda(col(c, u"codigo_banco_fornecedor"_s), 3);
    return {}; // nothing at all
}

QString agencia(const C &c) {
    // Only Nenhuma is turned away, so a payment order keeps its agency here while conta and
    // digitoConta blank out the account.
    if (formaConta(c) == FormaConta::Nenhuma) return u"00000"_s;
    return ZerosEsquerda(col(c, u"codigo_agencia_fornecedor"_s), 5);
}

QString digitoAgencia(const C &c) {
    // The two forms differ when the digit is empty: an account gets a space, a payment order gets
    // "0".
    switch (formaConta(c)) {
    case FormaConta::Conta: return EspacosDireita(col(c, u"digito_agencia_fornecedor"_s), 1);
    case FormaConta::Ordem: return ZerosEsquerda(col(c, u"digito_agencia_fornecedor"_s), 1);
    case FormaConta::Nenhuma: break;
    }
    // Nenhuma leaves the switch and lands here, so the zeroed agency goes with a blank digit and
    // not with a zero.
    return u" "_s;
}

QString conta(const C &c) {
    // Ordem is refused as well as Nenhuma: a payment order names an agency but no account, so it
    // gets 13 zeros here and two spaces from digitoConta.
    if (formaConta(c) != FormaConta::Conta) return u"0000000000000"_s;
    return ZerosEsquerda(col(c, u"conta_corrente"_s), 13);
}

QString digitoConta(const C &c) {
    if (formaConta(c) != FormaConta::Conta) return u"  "_s;
    // Two spaces are appended before the cut, so the result has two characters whatever the column
    // holds: "7" gives "7 ", an empty digit gives two spaces, and "123" gives "12".
    return rtl::Copy(rtl::Trim(col(c, u"digito_conta_corrente"_s)) + u"  "_s, 1, 2);
}

QString valorDocumento(const C &c) {
    // A title of modality 31 reports the amount in valor_documento, with no adjustment. This test
    // has to come before the plain title test below, which would otherwise catch it and compute
    // the amount from VALOR_BRUTO and the adjustments.
    if (c.titulo && c.modalidade == QLatin1String("31"))
        return ZerosEsquerda(Centavos(c.item.number(u"valor_documento"_s)), 10);
    if (c.titulo)
        return ZerosEsquerda(Centavos(classico::ValorPagamento(c.item.number(u"VALOR_BRUTO"_s), c.valores)), 10);
    // An item that is not a title has no document amount, so the field is zeros; its money appears
    // only in ValorPagamento.
    return u"0000000000"_s;
}

// An item with both a reduction and an addition reports the reduction only.
QString valorDesconto(const C &c) {
    // The cents lose their leading zeros and are then filled again to this field's 15, so the
    // width Centavos uses doesn't matter: a reduction of 10.50 becomes 1050 and then
    // "000000000001050".
    return c.valores.Descontos > 0 ? ZerosEsquerda(centavosSemZeros(c.valores.Descontos), 15) : u"000000000000000"_s;
}
QString valorAcrescimo(const C &c) {
    // The first condition makes the two fields exclude each other. With reductions of 5.00 and
    // additions of 2.00, ValorDesconto carries 500 and this field stays zero; with no reduction,
    // the 2.00 is written as 200.
    return c.valores.Descontos <= 0 && c.valores.Acrescimos > 0
               ? ZerosEsquerda(centavosSemZeros(c.valores.Acrescimos), 15)
               : u"000000000000000"_s;
}

QString tipoDocumento(const C &c) {
    // Transfers are "01" in every modality. Among titles only modality 01 passes on the item's own
    // kind, and the rest are "04".
    if (!c.titulo) return u"01"_s;
    return c.modalidade == QLatin1String("01") ? ZerosEsquerda(col(c, u"tipo_documento"_s), 2) : u"04"_s;
}

// cut(numero_titulo, 10) without its first "-" and then its first "/", of a title of modality 01 whose
// document kind is 01 or 03.
QString numeroDocumento(const C &c) {
    if (!c.titulo || c.modalidade != QLatin1String("01") || !em(col(c, u"tipo_documento"_s), {"01", "03"}))
        return u"0000000000"_s;
    // The cut comes before the separators are removed, so they use up some of the 10 characters:
    // "12345/67-89" is cut to "12345/67-8", becomes "12345678" and is written as "0012345678".
    QString numero = col(c, u"numero_titulo"_s).left(10);
    const qsizetype hifen = numero.indexOf(QLatin1Char('-'));
    // Only the first hyphen goes, so "1-2-3" keeps its second one and is written as "00000012-3".
    // The index test is needed because indexOf gives -1 when there is none.
    if (hifen >= 0) numero.remove(hifen, 1);
    const qsizetype barra = numero.indexOf(QLatin1Char('/'));
    if (barra >= 0) numero.remove(barra, 1);
    return ZerosEsquerda(RemoverAcentos(numero), 10);
}

// Nothing at all for a modality the layout has no text for.
QString complemento(const C &c) {
    const QString &modalidade = c.modalidade;
    // The text fills a 40-character field whose inner layout depends on the modality, so each
    // branch builds its own subfields. A change to the width of one part has to be made up in the
    // trailing spaces, or the parts after it move.
    if (em(modalidade, {"01", "05"})) return Espacos(40);
    if (modalidade == QLatin1String("02"))
        return EspacosDireita(UpperCase(RemoverAcentos(col(c, u"Instrucao"_s)).left(40)), 40);
    // The parts add up to the field: 1 for the start of campo_livre, 6 zeros, 2 for the purpose, 2
    // for the account type and 29 spaces make 40.
    if (em(modalidade, {"03", "07", "08"}))
        return EspacosDireita(UpperCase(RemoverAcentos(col(c, u"campo_livre"_s)).left(1)), 1) + u"000000"_s +
               ZerosEsquerda(col(c, u"finalidade_doc"_s), 2) + ZerosEsquerda(col(c, u"tipo_conta_titulo_pagar"_s), 2) +
               Espacos(29);
    if (modalidade == QLatin1String("31"))
        return EspacosDireita(UpperCase(col(c, u"campo_livre"_s).left(25)), 25) +
               col(c, u"DIGITO_CODIGO_BARRA"_s).left(1) + col(c, u"CODIGO_INDICE"_s).left(1) + Espacos(13);
    if (modalidade == QLatin1String("30")) {
        // For the payee's bank 237 the text is blank; the barcode parts below are sent only for
        // other banks, where 25 + 1 + 1 + 2 + 4 + 7 make 40. c.banco is already a number, so a
        // code with surrounding spaces still compares equal.
        if (c.banco == 237) return Espacos(40);
        return EspacosDireita(UpperCase(RemoverAcentos(col(c, u"campo_livre"_s)).left(25)), 25) +
               EspacosDireita(col(c, u"DIGITO_CODIGO_BARRA"_s).left(1), 1) +
               EspacosDireita(col(c, u"MOEDA"_s).left(1), 1) + EspacosDireita(col(c, u"RECONHECIMENTO_DIVIDA"_s), 2) +
               EspacosDireita(col(c, u"CODIGO_MOTIVO_ALEGACAO"_s), 4) + Espacos(7);
    }
    return {};
}

// Each row starts where the previous one ends, a K row being as wide as its text: "20" at 66 takes
// two places and the next row starts at 68. Widening a field therefore means moving every row
// after it, up to the sequence number that ends at 500.
constexpr Campo kCamposHeader[] = {
    K("TipoRegistro", 1, "0"),
    N("CodigoComunicacao", 2, 8, "Q_Parametro.identificacao_empresa",
      KF_FONTE(c.parametro.text(u"identificacao_empresa"_s))),
    K("TipoInscricao", 10, "2"),
    N("InscricaoEmpresa", 11, 15, "Numero15(Q_Parametro.cnpj_empresa)",
      KF_FONTE(foundation::Numero15(c.parametro.text(u"cnpj_empresa"_s)))),
    T1("NomeEmpresa", 26, 40, "Q_Parametro.razao_social_empresa",
       KF_FONTE(c.parametro.text(u"razao_social_empresa"_s))),
    K("TipoServico", 66, "20"),
    K("CodigoOrigem", 68, "1"),
    N("NumeroRemessa", 69, 5, "Q_Pagamento.numero_pagamento", KF_FONTE(c.pagamento.text(u"numero_pagamento"_s))),
    K("NumeroRetorno", 74, "00000"),
    CN("DataGravacao", 79, 8, "today as YYYYMMDD", KF_FONTE(rtl::FormatDateTime(u"yyyymmdd"_s, c.agora))),
    // The two-digit hour, minute and second whatever the long time format is.
    CN("HoraGravacao", 87, 6, "now as HHMMSS", KF_FONTE(rtl::FormatDateTime(u"hhnnss"_s, c.agora))),
    B("Densidade", 93, 5),
    B("UnidadeDensidade", 98, 3),
    B("IdentificacaoModulo", 101, 5),
    K("TipoProcessamento", 106, "0"),
    B("ReservadoEmpresa", 107, 74),
    B("ReservadoBanco", 181, 80),
    B("Reservado", 261, 234),
    K("NumeroSequencial", 495, "000001"),
};

// The supplier's CNPJ in 15 characters: its digits zero-filled, or an alphanumeric one's 14 characters
// after a zero.
QString cnpj15(const QString &cgc) {
    // The test is isNull and not isEmpty: a null QString is the signal to fall back to the digits
    // from Numero15. An alphanumeric CNPJ skips that step, which keeps its letters, and its 14
    // characters gain one leading zero.
    const QString alfanumerico = CnpjAlfanumerico(cgc);
    return ZerosEsquerda(alfanumerico.isNull() ? foundation::Numero15(cgc) : alfanumerico, 15);
}

// The rows run without a gap from 1 to 500. Sources that need several cases are the functions
// above, passed by name; the others are written in place. Some fields hang together: Carteira and
// NossoNumero are filled under the same boleto237 flag that opens the account fields, and
// DataLimiteDesconto borrows the due date only if data_desconto is empty and there is a reduction,
// otherwise staying as delivered.
constexpr Campo kCamposDetalhe[] = {
    K("TipoRegistro", 1, "1"),
    CN("TipoInscricao", 2, 1, "tipo_pessoa: F 1, else 2",
       KF_FONTE(col(c, u"tipo_pessoa"_s) == QLatin1String("F") ? u"1"_s : u"2"_s)),
    CN("InscricaoFornecedor", 3, 15,
       "cpf_fornecedor as delivered, or Numero15(cgc_fornecedor); an alphanumeric CNPJ's 14 characters after a zero",
       KF_FONTE(col(c, u"tipo_pessoa"_s) == QLatin1String("F") ? col(c, u"cpf_fornecedor"_s)
                                                               : cnpj15(col(c, u"cgc_fornecedor"_s)))),
    T1("NomeFornecedor", 18, 30, "razao_social_fornecedor", KF_FONTE(col(c, u"razao_social_fornecedor"_s))),
    T2("EnderecoFornecedor", 48, 40, "endereco_fornecedor", KF_FONTE(col(c, u"endereco_fornecedor"_s))),
    N("CepFornecedor", 88, 8, "cut(Numero8(cep_fornecedor), 8)",
      KF_FONTE(foundation::Numero8(col(c, u"cep_fornecedor"_s)).left(8))),
    CN("BancoFornecedor", 96, 3, "237 or codigo_banco_fornecedor by modality; else nothing", bancoFornecedor),
    CN("AgenciaFornecedor", 99, 5, "codigo_agencia_fornecedor by modality", agencia),
    CA("DigitoAgencia", 104, 1, "digito_agencia_fornecedor by modality", digitoAgencia),
    CN("ContaFornecedor", 105, 13, "conta_corrente by modality", conta),
    CA("DigitoConta", 118, 2, "digito_conta_corrente by modality", digitoConta),
    AT("NumeroPagamento", 120, 16, "codigo_rastreamento, or tipo + sequencial_item_pagamento",
       KF_FONTE(c.modalidade == QLatin1String("30") ? col(c, u"codigo_rastreamento"_s)
                                                    : col(c, u"tipo"_s) + col(c, u"sequencial_item_pagamento"_s))),
    CN("Carteira", 136, 3, "carteira of a modality 31 boleto of bank 237",
       KF_FONTE(c.boleto237 ? ZerosEsquerda(col(c, u"carteira"_s), 3) : u"000"_s)),
    CN("NossoNumero", 139, 12, "nosso_numero of a modality 31 boleto of bank 237",
       KF_FONTE(c.boleto237 ? ZerosEsquerda(col(c, u"nosso_numero"_s), 12) : u"000000000000"_s)),
    B("Reservado1", 151, 15),
    N("DataVencimento", 166, 8, "data_vencimento", KF_FONTE(col(c, u"data_vencimento"_s))),
    N("DataEmissao", 174, 8, "data_emissao", KF_FONTE(col(c, u"data_emissao"_s))),
    N("DataLimiteDesconto", 182, 8, "data_desconto, or data_vencimento",
      KF_FONTE(col(c, u"data_desconto"_s).isEmpty() && c.valores.Descontos > 0 ? col(c, u"data_vencimento"_s)
                                                                               : col(c, u"data_desconto"_s))),
    K("Zero", 190, "0"),
    CN("FatorVencimento", 191, 4, "fator_vencimento of modality 31",
       KF_FONTE(c.modalidade == QLatin1String("31") ? ZerosEsquerda(col(c, u"fator_vencimento"_s), 4) : u"0000"_s)),
    CN("ValorDocumento", 195, 10, "cents of valor_documento or of VALOR_BRUTO - additions + reductions",
       valorDocumento),
    N("ValorPagamento", 205, 15, "cents(VALOR_BRUTO)", KF_FONTE(Centavos(c.item.number(u"VALOR_BRUTO"_s)))),
    CN("ValorDesconto", 220, 15, "reductions in cents", valorDesconto),
    CN("ValorAcrescimo", 235, 15, "additions in cents", valorAcrescimo),
    CN("TipoDocumento", 250, 2, "tipo_documento by item kind and modality", tipoDocumento),
    CN("NumeroDocumento", 252, 10, "numero_titulo without - and /", numeroDocumento),
    B("SerieDocumento", 262, 2),
    N("Modalidade", 264, 2, "modalidade_pagamento", KF_FONTE(c.modalidade)),
    N("DataPagamento", 266, 8, "Q_Pagamento.Data_Pagamento_Arquivo",
      KF_FONTE(c.pagamento.text(u"Data_Pagamento_Arquivo"_s))),
    B("Moeda", 274, 3),
    K("SituacaoAgendamento", 277, "01"),
    B("InformacaoRetorno", 279, 10),
    CN("TipoMovimento", 289, 1, "5 for modality 30, else 0",
       KF_FONTE(c.modalidade == QLatin1String("30") ? u"5"_s : u"0"_s)),
    K("CodigoMovimento", 290, "00"),
    A("HoraConsultaSaldo", 292, 4, "hora_consulta_saldo", KF_FONTE(col(c, u"hora_consulta_saldo"_s))),
    B("Reservado2", 296, 78),
    CA("InformacaoComplementar", 374, 40, "by modality; else nothing", complemento),
    K("CodigoLancamento", 414, "00"),
    AT("NumeroTituloEmpresa", 416, 35, "RemoverAcentos(numero_titulo)",
       KF_FONTE(RemoverAcentos(col(c, u"numero_titulo"_s)))),
    B("Reservado3", 451, 22),
    CN("CodigoOrigemTitulo", 473, 5, "00298 for origem L, else 00000",
       KF_FONTE(col(c, u"origem"_s) == QLatin1String("L") ? u"00298"_s : u"00000"_s)),
    B("Reservado4", 478, 1),
    CN("TipoConta", 479, 1, "tipo_conta of modality 01 or 05",
       KF_FONTE(em(c.modalidade, {"01", "05"}) ? ZerosEsquerda(col(c, u"tipo_conta"_s), 1) : u"0"_s)),
    N("ContaComplementar", 480, 7, "Q_Parametro.conta_complementar",
      KF_FONTE(c.parametro.text(u"conta_complementar"_s))),
    B("Reservado5", 487, 8),
    N("NumeroSequencial", 495, 6, "record counter", KF_FONTE(rtl::FloatToStr(c.registro))),
};

// The sequence number is the count of titles plus 2, for the header and the trailer itself: with 3
// titles the header is 1, the details are 2 to 4 and the trailer is 5. QuantidadeRegistros comes
// from a separate counter that the caller passes, so the caller must keep the two in step.
constexpr Campo kCamposTrailer[] = {
    K("TipoRegistro", 1, "9"),
    N("QuantidadeRegistros", 2, 6, "record counter", KF_FONTE(rtl::FloatToStr(c.registro))),
    N("ValorTotal", 8, 17, "cents(ValorGravado)", KF_FONTE(Centavos(c.valorGravado))),
    B("Reservado", 25, 470),
    N("NumeroSequencial", 495, 6, "QtdeTitulosGerados + 2", KF_FONTE(rtl::FloatToStr(c.qtdeTitulosGerados + 2))),
};

} // namespace

// A const at namespace scope is normally private to its source file; the extern declarations in
// LayoutPagfor500.h are what let the record builders link to these three. The 500 must agree with
// the last row of each table, 6 characters from position 495.
const Registro kHeader{"PAGFOR header", 500, kCamposHeader};
const Registro kDetalhe{"PAGFOR detalhe", 500, kCamposDetalhe};
const Registro kTrailer{"PAGFOR trailer", 500, kCamposTrailer};

} // namespace kf::remittance::pagfor

// The Unibanco 320 records field by field, in the bank's column order, each field with its source.
// The details share runs of fields at the same positions: the payer block, the payment block of
// 51-124, the payee's address, the contributor block and the line sequence.

#include "remittance/tables/LayoutUnibanco320.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/checks/InscricaoFavorecido.h"
#include "remittance/engine/RotinasRemessa.h"

namespace kf::remittance::unibanco {

namespace {

using namespace Qt::Literals::StringLiterals;
using enum Tipo;
using enum Regra;
using C = Linha;
using foundation::RemoverAcentos;
using foundation::SomenteNumeros;
using rtl::UpperCase;

// The first 14 of the payee's digits, or an alphanumeric CNPJ's 14 characters.
QString inscricao(const QString &cnpj) {
    // The null test, not an empty one, tells an ordinary number from an alphanumeric CNPJ. Only
    // the ordinary one is reduced to digits, which would destroy the letters of the other.
    const QString alfanumerico = CnpjAlfanumerico(cnpj);
    return alfanumerico.isNull() ? foundation::SomenteNumeros(cnpj).left(14) : alfanumerico;
}

// Two-digit day, month and year: 5 March 2024 becomes 050324.
QString ddmmyy(rtl::TDateTime data) { return rtl::FormatDateTime(u"ddmmyy"_s, data); }
QString maiusculasSemAcento(const QString &texto) { return RemoverAcentos(UpperCase(texto)); }
// The mask has no decimal point, so the amount is written as whole cents: 1234.56 under thirteen
// zeros gives 0000000123456. The mask pads a short number but does not shorten a long one, so any
// cut is left to the caller.
QString vezes100(double valor, const QString &mascara) {
    return rtl::FormatFloat(mascara, double(rtl::RoundCents(valor)));
}

QString agenciaPagador(const C &c) { return c.parametro.text(u"codigo_agencia"_s).left(4); }
QString contaPagador(const C &c) { return c.parametro.text(u"numero_conta"_s).left(6); }
QString digitoPagador(const C &c) { return c.parametro.text(u"digito_conta"_s).left(1); }
// The text already formatted by linhaDetalhe, the same one handed to controle, so the line and the
// control field cannot disagree on the amount.
QString valor(const C &c) { return c.valor; }
// Trimmed here, unlike the two fields that cut the item number to 11 or 20 characters straight
// from the row.
QString numeroItem(const C &c) { return rtl::Trim(c.item.text(u"sequencial_item_pagamento"_s)); }
QString dataGeracao(const C &c) { return ddmmyy(c.hoje); }
QString dataPagamento(const C &c) { return ddmmyy(c.dataPagamento); }
// The first part of the postal code; the details that carry the suffix take the other three
// characters at position 30. If Numero8 gives 01310100, this is 01310 and the suffix is 100.
QString cep5(const C &c) { return foundation::Numero8(c.item.text(u"cep_fornecedor"_s)).left(5); }
// The payee's bank, agency and account trimmed, as the control field takes them and the pre-check
// checks them: a blank would be written inside the number.
QString banco4(const C &c) { return rtl::Trim(c.item.text(u"codigo_banco_fornecedor"_s)).left(4); }
// Despite its name this does not cut to four. Details "01" to "04" give it four positions and "31"
// gives it five, so a cut here would lose the fifth character in "31".
QString agencia4(const C &c) { return rtl::Trim(c.item.text(u"codigo_agencia_fornecedor"_s)); }
// Left uncut because the width differs by layout: ten positions in "02" and "03", fifteen in "31".
// Detail "01" uses ContaFavorecido01 instead, which may fold in a digit.
QString contaFavorecido(const C &c) { return rtl::Trim(c.item.text(u"conta_corrente"_s)); }
// The sequence is held as a double but counts whole lines, so 12 is written as 12 with no decimal
// part.
QString sequencia(const C &c) { return rtl::FloatToStr(c.sequencia); }
// Returns the whole digit text, of whatever length; each field that uses it picks its one
// character.
QString digitoConta(const C &c) { return maiusculasSemAcento(c.item.text(u"digito_conta_corrente"_s)); }
// "01" splits a two-character digit: its second character goes here.
QString digitoConta01(const C &c) {
    // Digit "67" gives "7" here while "6" closes the account at position 50; digit "6" gives "6".
    // An empty digit becomes one blank, so the field keeps its width.
    return EspacosDireita(DigitoContaDuplo(c.item) ? digitoConta(c).mid(1, 1) : digitoConta(c).left(1), 1);
}
QString nomeAgencia(const C &c) {
    // The prefix takes 8 of the 20 characters, which leaves 12 for the bank's name. Changing its
    // length changes how much of the name survives.
    return EspacosDireita(maiusculasSemAcento(u"AGENCIA "_s + c.item.text(u"nome_banco_fornecedor"_s)).left(20), 20);
}
QString numeroOrdem(const C &c) {
    // Non-digits go before the cut, so separators do not use up the 15 places: "12.345-6" gives
    // 000000000123456.
    return ZerosEsquerda(UpperCase(SomenteNumeros(RemoverAcentos(c.item.text(u"numero_titulo_banco"_s))).left(15)), 15);
}
// Every result is five characters wide, the fallback of blanks included, to fill 307-311. The
// comparison is on the exact text, so an unknown purpose, an empty one or one with a stray blank
// gets the blanks.
QString codigoFinalidade(const C &c) {
    const QString fin = c.item.text(u"finalidade_doc"_s);
    if (fin == QLatin1String("1")) return u"00610"_s;
    if (fin == QLatin1String("2")) return u"00636"_s;
    if (fin == QLatin1String("3")) return u"00617"_s;
    if (fin == QLatin1String("4")) return u"00606"_s;
    return u"     "_s;
}
QString codigoOrdem(const C &c) {
    int b = 0;
    // Compared as a number so that "409" and "0409" both match. A text that is no number makes
    // TryStrToInt fail and takes the 77500 branch instead of stopping the file.
    return rtl::TryStrToInt(rtl::Trim(c.item.text(u"codigo_banco_fornecedor"_s)), b) && b == 409 ? u"77445"_s
                                                                                                 : u"77500"_s;
}
// The item's codes 1 and 2 are the reverse of the record's, so they are swapped here; copying the
// column straight through would exchange the two kinds of contributor. Any other text gives 0.
QString tipoContribuinte(const C &c) {
    const QString t = c.item.text(u"tipo_contribuinte"_s);
    return t == QLatin1String("1") ? u"2"_s : t == QLatin1String("2") ? u"1"_s : u"0"_s;
}

// Opens every detail except "30", which has another record type and repeats the payer. Each run of
// fields has to start where the one before it ends: this one covers 1-12, so the next starts at
// 13.
constexpr Campo kPagador[] = {
    K("TipoRegistro", 1, "2"),
    N("AgenciaPagador", 2, 4, "first 4 of Q_Parametro.codigo_agencia", agenciaPagador),
    N("ContaPagador", 6, 6, "first 6 of Q_Parametro.numero_conta", contaPagador),
    N("DigitoPagador", 12, 1, "first 1 of Q_Parametro.digito_conta", digitoPagador),
};

// The clearing code at 53 comes from the same column that Detalhe passes to controle as the
// operation. Changing one source without the other would make the line contradict its control
// field.
constexpr Campo kOperacao[] = {
    K("Constante4", 51, "4"),
    K("Constante0", 52, "0"),
    N("CodigoCompensacao", 53, 1, "first 1 of codigo_compensacao",
      KF_FONTE(c.item.text(u"codigo_compensacao"_s).left(1))),
};
constexpr Campo kFinalidade[] = {
    N("Finalidade", 54, 1, "first 1 of finalidade_doc", KF_FONTE(c.item.text(u"finalidade_doc"_s).left(1)))};
// Detail "03" puts a fixed 0 at 54 whatever the item's finalidade_doc says; the other details that
// have this block use kFinalidade.
constexpr Campo kSemFinalidade[] = {K("Finalidade", 54, "0")};
constexpr Campo kValor[] = {CN("ValorPagamento", 55, 13, "amount13 of V", valor)};

// Covers 68-124 for the details that pay a payee, "01" to "04" and "31". The tax details "05" to
// "07" use 68-82 for the contributor, so their item number moves to 248.
constexpr Campo kFavorecido68[] = {
    N("NumeroItem", 68, 15, "trimmed sequencial_item_pagamento", numeroItem),
    CN("DataGeracao", 83, 6, "today as DDMMYY", dataGeracao),
    CN("DataPagamento", 89, 6, "Q_Pagamento.data_pagamento as DDMMYY", dataPagamento),
    T1("NomeFavorecido", 95, 30, "razao_social_favorecido", KF_FONTE(c.item.text(u"razao_social_favorecido"_s))),
};

// Covers 125-176, and only "01" and "04" join it. Detail "02" leaves the same area blank, and "31"
// uses it for the barcode fields.
constexpr Campo kEndereco[] = {
    T1("EnderecoFavorecido", 125, 30, "endereco_fornecedor", KF_FONTE(c.item.text(u"endereco_fornecedor"_s))),
    T1("CidadeFavorecido", 155, 15, "cidade_fornecedor", KF_FONTE(c.item.text(u"cidade_fornecedor"_s))),
    T1("UfFavorecido", 170, 2, "uf_fornecedor", KF_FONTE(c.item.text(u"uf_fornecedor"_s))),
    N("CepFavorecido", 172, 5, "first 5 of Numero8(cep_fornecedor)", cep5),
};

// Only an exact "F" gives 01, so an empty or unexpected person type is written as 02.
constexpr Campo kInscricao281[] = {
    CN("TipoPessoa", 281, 2, "01 for tipo_pessoa_favorecido F, else 02",
       KF_FONTE(c.item.text(u"tipo_pessoa_favorecido"_s) == QLatin1String("F") ? u"01"_s : u"02"_s)),
    N("InscricaoFavorecido", 283, 14, "first 14 of the digits of cnpj_favorecido, or an alphanumeric CNPJ's 14",
      KF_FONTE(inscricao(c.item.text(u"cnpj_favorecido"_s)))),
};

// Keeps both dates where the payee details have them, at 83 and 89, but names the contributor at
// 95 and puts the revenue code at 125-128. Each tax detail must join its own contributor block for
// 68-82 just before this one.
constexpr Campo kContribuinte83[] = {
    CN("DataGeracao", 83, 6, "today as DDMMYY", dataGeracao),
    CN("DataPagamento", 89, 6, "Q_Pagamento.data_pagamento as DDMMYY", dataPagamento),
    T1("NomeContribuinte", 95, 30, "nome_contribuinte", KF_FONTE(c.item.text(u"nome_contribuinte"_s))),
    A("CodigoReceita", 125, 4, "first 4 of codigo_receita_tributo",
      KF_FONTE(c.item.text(u"codigo_receita_tributo"_s).left(4))),
};

// Shared by "05" and "06". The principal repeats the amount paid already written at 55, while fine
// and interest come from the item's own columns. The run ends at 237, which leaves 238-247 to
// kFim05 or kFim06.
constexpr Campo kTributo129[] = {
    N("Exercicio", 129, 8, "first 8 of exercicio", KF_FONTE(c.item.text(u"exercicio"_s).left(8))),
    CN("ValorPrincipal", 137, 13, "amount13 of V", valor),
    CN("ValorMulta", 150, 13, "amount13 of MULTA", KF_FONTE(classico::Valor13(c.multa))),
    CN("ValorMora", 163, 13, "amount13 of VALOR_MORA", KF_FONTE(classico::Valor13(c.mora))),
    B("Brancos2", 176, 59),
    K("Constante14", 235, "14"),
    K("TipoTributo", 237, "1"),
};

// Closes the tax details up to 314. The item number takes the eleven positions that the payee
// details fill with zeros, and its text is cut without being trimmed first.
constexpr Campo kTributo248[] = {
    N("NumeroItem11", 248, 11, "first 11 of sequencial_item_pagamento",
      KF_FONTE(c.item.text(u"sequencial_item_pagamento"_s).left(11))),
    K("Constante01", 259, "01"),
    B("Brancos4", 261, 2),
    CN("CampoControle", 263, 18, "control field", KF_FONTE(c.campoControle)),
    B("Brancos5", 281, 34),
};

constexpr Campo kSequencia[] = {N("NumeroSequencial", 315, 6, "line sequence", sequencia)};

// Covers 220-260 for "01", "02" and "04". It stops before 261 because the next two positions
// differ: a zero and a blank in "01" and "02", two blanks in "04".
constexpr Campo kTitulo220[] = {
    CA("NumeroTitulo", 220, 15, "numero_titulo, up, plain, first 15, S15",
       KF_FONTE(EspacosDireita(maiusculasSemAcento(c.item.text(u"numero_titulo"_s)).left(15), 15))),
    K("Constante14", 235, "14"),
    B("Brancos3", 237, 11),
    K("Zeros2", 248, "00000000000"),
    K("Constante01", 259, "01"),
};
constexpr Campo kZero261[] = {
    K("Constante0b", 261, "0"),
    B("Brancos4", 262, 1),
};
constexpr Campo kBrancos261[] = {B("Brancos4", 261, 2)};
// The control field sits at 263-280 in every detail but "30". The same entry is also written
// inside kCampos03, kTributo248 and kCampos31b, so a change here has to be made in those three as
// well.
constexpr Campo kControle263[] = {CN("CampoControle", 263, 18, "control field", KF_FONTE(c.campoControle))};

// Covers 13-50. The bank, agency and account at 33-50 are what DadosFavorecido sends for "01", and
// the account comes from the same ContaFavorecido01, so the line and the control field carry the
// same number.
constexpr Campo kCampos01[] = {
    B("Brancos1", 13, 17),
    A("CepSufixo", 30, 3, "characters 6-8 of Numero8(cep_fornecedor)",
      KF_FONTE(foundation::Numero8(c.item.text(u"cep_fornecedor"_s)).mid(5, 3))),
    N("BancoFavorecido", 33, 4, "first 4 of trimmed codigo_banco_fornecedor", banco4),
    N("AgenciaFavorecido", 37, 4, "trimmed codigo_agencia_fornecedor", agencia4),
    CN("ContaFavorecido", 41, 10,
       "trimmed conta_corrente, with the first character of a two-character digito_conta_corrente",
       KF_FONTE(ContaFavorecido01(c.item))),
};
constexpr Campo kCampos01b[] = {
    B("Brancos2", 177, 20),
    CA("NomeAgencia", 197, 20, "AGENCIA + nome_banco_fornecedor, up, plain, first 20, S20", nomeAgencia),
    K("Zeros1", 217, "000"),
};
// The postal code's first five characters appear a second time here, after 172-176. The agency
// digit and the account digit are padded to one character, so an empty digit leaves a blank and
// does not shift the line sequence.
constexpr Campo kCampos01c[] = {
    B("Brancos5", 297, 10),
    N("Cep", 307, 5, "first 5 of Numero8(cep_fornecedor)", cep5),
    B("Brancos6", 312, 1),
    CA("DigitoAgenciaFavorecido", 313, 1, "digito_agencia_fornecedor, up, plain, first 1, S1",
       KF_FONTE(EspacosDireita(maiusculasSemAcento(c.item.text(u"digito_agencia_fornecedor"_s)).left(1), 1))),
    CA("DigitoContaFavorecido", 314, 1, "the last character of digito_conta_corrente, up, plain", digitoConta01),
};

// Shared by "02" and "03". The account digit is not part of the ten positions here, even when it
// has two characters; its first character goes to 314.
constexpr Campo kContaFavorecido02[] = {
    B("Brancos1", 13, 20),
    N("BancoFavorecido", 33, 4, "first 4 of trimmed codigo_banco_fornecedor", banco4),
    N("AgenciaFavorecido", 37, 4, "trimmed codigo_agencia_fornecedor", agencia4),
    N("ContaFavorecido", 41, 10, "trimmed conta_corrente", contaFavorecido),
};
constexpr Campo kCampos02[] = {B("Brancos2", 125, 95)};
// Writes the purpose a second time, as a five-digit code, beside the single character at 54. Both
// come from finalidade_doc.
constexpr Campo kCampos02b[] = {
    B("Brancos5", 297, 10),
    CN("CodigoFinalidade", 307, 5, "by finalidade_doc: 1 00610, 2 00636, 3 00617, 4 00606", codigoFinalidade),
    B("Brancos6", 312, 2),
    CA("DigitoContaFavorecido", 314, 1, "digito_conta_corrente, up, plain, first 1, S1",
       KF_FONTE(EspacosDireita(digitoConta(c).left(1), 1))),
};

// Runs unbroken from 125 to 314, so "03" joins none of the shared title, control or registration
// blocks. Where "01", "02" and "04" have the person type and registration at 281, this detail has
// 20 characters of the item number.
constexpr Campo kCampos03[] = {
    B("Brancos2", 125, 95),
    CN("NumeroOrdem", 220, 15, "numero_titulo_banco, plain, digits, first 15, up, Z15", numeroOrdem),
    K("Constante14", 235, "14"),
    CN("CodigoOrdem", 237, 5, "77445 for a payee at bank 409, else 77500", codigoOrdem),
    CN("DataVencimentoOriginal", 242, 6, "data_vencimento_original as DDMMYY", KF_FONTE(ddmmyy(c.vencimentoOriginal))),
    K("Zeros2", 248, "00000000000"),
    K("Constante01", 259, "01"),
    B("Brancos4", 261, 2),
    CN("CampoControle", 263, 18, "control field", KF_FONTE(c.campoControle)),
    N("NumeroItem20", 281, 20, "first 20 of sequencial_item_pagamento",
      KF_FONTE(c.item.text(u"sequencial_item_pagamento"_s).left(20))),
    B("Brancos5", 301, 13),
    CA("DigitoContaFavorecido", 314, 1, "digito_conta_corrente, up, plain, first 1, S1",
       KF_FONTE(EspacosDireita(digitoConta(c).left(1), 1))),
};

// The account is ten fixed zeros, matching the ten zeros that DadosFavorecido adds after bank and
// agency for "04".
constexpr Campo kCampos04[] = {
    B("Brancos1", 13, 17),
    A("CepSufixo", 30, 3, "characters 6-8 of Numero8(cep_fornecedor)",
      KF_FONTE(foundation::Numero8(c.item.text(u"cep_fornecedor"_s)).mid(5, 3))),
    N("BancoFavorecido", 33, 4, "first 4 of trimmed codigo_banco_fornecedor", banco4),
    N("AgenciaFavorecido", 37, 4, "trimmed codigo_agencia_fornecedor", agencia4),
    K("Zeros1", 41, "0000000000"),
};
constexpr Campo kCampos04b[] = {B("Brancos2", 177, 43)};
constexpr Campo kCampos04c[] = {B("Brancos5", 297, 18)};

// The percentage is in hundredths of a percent: 150.00 paid on revenue of 10000.00 gives 0.015 x
// 10000 = 150, written 00150. A payment equal to the revenue gives 10000, and ten times the
// revenue would need a sixth digit. receita is filled by linhaDetalhe for "05" alone, so no other
// detail can use these fields.
constexpr Campo kCampos05[] = {
    B("Brancos1", 13, 20),
    CN("ReceitaBruta", 33, 13, "amount13 of valor_receita_bruta_acumulada", KF_FONTE(classico::Valor13(c.receita))),
    CN("Percentual", 46, 5, "V / valor_receita_bruta_acumulada x 10000, rounded half to even",
       KF_FONTE(rtl::FormatFloat(u"00000"_s, double(rtl::Round(c.pago / c.receita * 10000))))),
};
// The contributor type is the constant 2 here, whereas "06" derives it from the item and "07"
// writes a document type in the same position.
constexpr Campo kContribuinte05[] = {
    K("TipoContribuinte", 68, "2"),
    N("IdContribuinte", 69, 14, "first 14 of the digits of id_contribuinte",
      KF_FONTE(SomenteNumeros(c.item.text(u"id_contribuinte"_s)).left(14))),
};
constexpr Campo kFim05[] = {B("Brancos3", 238, 10)};

// The reference fills 33-49 and position 50 stays blank, while the datum for the control field has
// a 0 in that last place.
constexpr Campo kCampos06[] = {
    B("Brancos1", 13, 20),
    N("ReferenciaTributo", 33, 17, "first 17 of numero_referencia_tributo",
      KF_FONTE(c.item.text(u"numero_referencia_tributo"_s).left(17))),
    B("Brancos1b", 50, 1),
};
constexpr Campo kContribuinte06[] = {
    CN("TipoContribuinte", 68, 1, "tipo_contribuinte 1 gives 2, 2 gives 1, else 0", tipoContribuinte),
    N("IdContribuinte", 69, 14, "first 14 of the digits of id_contribuinte",
      KF_FONTE(SomenteNumeros(c.item.text(u"id_contribuinte"_s)).left(14))),
};
// The due date is written year first with four digits, 20240305 for 5 March 2024, unlike the
// six-character dates elsewhere in these tables. That is why it needs eight positions, 240-247.
constexpr Campo kFim06[] = {
    B("Brancos3", 238, 2),
    N("DataVencimento", 240, 8, "data_vencimento_sem_formato as YYYYMMDD",
      KF_FONTE(rtl::FormatDateTime(u"yyyymmdd"_s, c.vencimento))),
};

// Everything from 13 to 50 is blank, which is why DadosFavorecido answers 18 zeros for "07".
constexpr Campo kCampos07[] = {B("Brancos1", 13, 38)};
constexpr Campo kContribuinte07[] = {
    N("TipoDocumento", 68, 1, "first 1 of tipo_documento", KF_FONTE(c.item.text(u"tipo_documento"_s).left(1))),
    N("IdContribuinte", 69, 14, "first 14 of the digits of id_contribuinte",
      KF_FONTE(SomenteNumeros(c.item.text(u"id_contribuinte"_s)).left(14))),
};
// Not interchangeable with kTributo129: the period is six characters here, not eight, so the
// amounts start at 135. It writes the gross amount, the deductions and the additions, the inputs
// from which ValorPagamento works out the amount at 55. It also fills 238-247 itself, so "07"
// needs no closing block.
constexpr Campo kTributo07[] = {
    N("Exercicio", 129, 6, "first 6 of exercicio", KF_FONTE(c.item.text(u"exercicio"_s).left(6))),
    CN("ValorBruto", 135, 13, "amount13 of G", KF_FONTE(classico::Valor13(c.bruto))),
    CN("ValorDeducoes", 148, 13, "amount13 of E", KF_FONTE(classico::Valor13(c.valores.Descontos))),
    CN("ValorAcrescimos", 161, 13, "amount13 of F", KF_FONTE(classico::Valor13(c.valores.Acrescimos))),
    B("Brancos2", 174, 61),
    K("Constante14", 235, "14"),
    K("TipoTributo", 237, "2"),
    B("Brancos3", 238, 10),
};

// A layout of its own with record type 1, complete up to 314, so it is joined to nothing but the
// line sequence. The payer's agency, account and digit appear three times, at 2, 13 and 24, eleven
// characters each time. No field reads campoControle, and Detalhe relies on that when it skips the
// server call.
constexpr Campo kCampos30[] = {
    K("TipoRegistro", 1, "1"),
    N("AgenciaPagador", 2, 4, "first 4 of Q_Parametro.codigo_agencia", agenciaPagador),
    N("ContaPagador", 6, 6, "first 6 of Q_Parametro.numero_conta", contaPagador),
    N("DigitoPagador", 12, 1, "first 1 of Q_Parametro.digito_conta", digitoPagador),
    N("AgenciaPagador2", 13, 4, "first 4 of Q_Parametro.codigo_agencia", agenciaPagador),
    N("ContaPagador2", 17, 6, "first 6 of Q_Parametro.numero_conta", contaPagador),
    N("DigitoPagador2", 23, 1, "first 1 of Q_Parametro.digito_conta", digitoPagador),
    N("AgenciaPagador3", 24, 4, "first 4 of Q_Parametro.codigo_agencia", agenciaPagador),
    N("ContaPagador3", 28, 6, "first 6 of Q_Parametro.numero_conta", contaPagador),
    N("DigitoPagador3", 34, 1, "first 1 of Q_Parametro.digito_conta", digitoPagador),
    K("Constante01", 35, "01"),
    B("Brancos1", 37, 7),
    N("NumeroItem25", 44, 25, "trimmed sequencial_item_pagamento", numeroItem),
    K("Constante14", 69, "14"),
    K("Constante01b", 71, "01"),
    N("NossoNumero", 73, 11, "first 11 of nosso_numero", KF_FONTE(c.item.text(u"nosso_numero"_s).left(11))),
    CN("DataPagamento", 84, 6, "Q_Pagamento.data_pagamento as DDMMYY", dataPagamento),
    CN("ValorDocumento", 90, 13, "valor_documento x 100 as 0000000000000, first 13",
       KF_FONTE(ZerosEsquerda(vezes100(c.valorDocumento, u"0000000000000"_s).left(13), 13))),
    CN("ValorMora", 103, 13, "amount13 of VALOR_MORA", KF_FONTE(classico::Valor13(c.mora))),
    K("Zeros1", 116, "0000000000000"),
    CN("ValorDeducoes", 129, 13, "amount13 of E", KF_FONTE(classico::Valor13(c.valores.Descontos))),
    CN("ValorPagamento", 142, 13, "amount13 of V", valor),
    CN("ValorAcrescimos", 155, 13, "amount13 of F", KF_FONTE(classico::Valor13(c.valores.Acrescimos))),
    B("Brancos2", 168, 147),
};

// Only the bank is written, followed by blanks; agency and account come later, at 281 and 286. The
// bank is not cut, so a code longer than four characters overruns the field and is not silently
// shortened.
constexpr Campo kCampos31[] = {
    B("Brancos1", 13, 20),
    N("BancoFavorecido", 33, 4, "codigo_banco_fornecedor, not cut",
      KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))),
    B("Brancos2", 37, 14),
};
// Positions 125-168 hold the 44 characters of the barcode: 3 + 1 + 1 + 4 + 10 + 25. The bank has
// three places here but four at 33, so a four-character code fits there and overruns here. The
// amount has ten digits, enough for 99999999.99; one cent more needs eleven. Most of these parts
// are left uncut because a shortened piece would make a different barcode.
constexpr Campo kCampos31b[] = {
    N("BancoBarras", 125, 3, "codigo_banco_fornecedor, not cut", KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))),
    K("MoedaBarras", 128, "9"),
    N("DigitoBarras", 129, 1, "first 1 of digito_codigo_barra",
      KF_FONTE(c.item.text(u"digito_codigo_barra"_s).left(1))),
    N("FatorVencimento", 130, 4, "fator_vencimento, not cut", KF_FONTE(c.item.text(u"fator_vencimento"_s))),
    CN("ValorBarras", 134, 10, "valor_documento x 100 as 0000000000",
       KF_FONTE(ZerosEsquerda(vezes100(c.valorDocumento, u"0000000000"_s), 10))),
    CA("CampoLivre", 144, 25, "campo_livre, plain, up, S25, not cut",
       KF_FONTE(EspacosDireita(UpperCase(RemoverAcentos(c.item.text(u"campo_livre"_s))), 25))),
    B("Brancos3", 169, 28),
    A("NossoNumero", 197, 20, "first 20 of nosso_numero", KF_FONTE(c.item.text(u"nosso_numero"_s).left(20))),
    B("Brancos4", 217, 3),
    T2("NumeroTitulo", 220, 15, "numero_titulo, first 15, plain, up, S15", KF_FONTE(c.item.text(u"numero_titulo"_s))),
    K("Constante14", 235, "14"),
    B("Brancos5", 237, 5),
    CN("DataVencimento", 242, 6, "data_vencimento_sem_formato as DDMMYY", KF_FONTE(ddmmyy(c.vencimento))),
    K("Zeros2", 248, "00000000000"),
    K("Constante01", 259, "01"),
    B("Brancos6", 261, 2),
    CN("CampoControle", 263, 18, "control field", KF_FONTE(c.campoControle)),
    N("AgenciaFavorecido", 281, 5, "trimmed codigo_agencia_fornecedor", agencia4),
    N("ContaFavorecido", 286, 15, "trimmed conta_corrente", contaFavorecido),
    B("Brancos7", 301, 14),
};

// The line number is the constant 000001, so the header must be the first line and the caller's
// sequence has to continue from it. The bank literal carries seven trailing blanks to fill its 18
// positions, 67-84; trimming it would leave a gap before the date.
constexpr Campo kCamposHeader[] = {
    K("TipoRegistro", 1, "0"),
    K("CodigoRemessa", 2, "1"),
    K("LiteralRemessa", 3, "REMESSA"),
    K("CodigoServico", 10, "08"),
    K("LiteralServico", 12, "CONTAS A PAGAR"),
    N("AgenciaPagador", 26, 4, "first 4 of Q_Parametro.codigo_agencia", agenciaPagador),
    N("ContaPagador", 30, 6, "first 6 of Q_Parametro.numero_conta", contaPagador),
    N("DigitoPagador", 36, 1, "first 1 of Q_Parametro.digito_conta", digitoPagador),
    T1("NomeEmpresa", 37, 30, "Q_Parametro.razao_social_empresa",
       KF_FONTE(c.parametro.text(u"razao_social_empresa"_s))),
    K("Banco", 67, "409UNIBANCO       "),
    CN("DataGeracao", 85, 6, "today as DDMMYY", dataGeracao),
    B("Brancos1", 91, 224),
    K("NumeroSequencial", 315, "000001"),
};

// The trailer's own line sequence is written twice, at 21 and at 315, from the same value. The
// total is formatted with the same Valor13 as the detail amounts.
constexpr Campo kCamposTrailer[] = {
    K("TipoRegistro", 1, "9"),
    N("QuantidadePagamentos", 2, 6, "first 6 of qtd_pagamentos of the last row", KF_FONTE(c.qtdPagamentos.left(6))),
    CN("ValorTotal", 8, 13, "amount13 of ValorGravado", KF_FONTE(classico::Valor13(c.valorGravado))),
    N("Sequencia", 21, 6, "line sequence", sequencia),
    B("Brancos1", 27, 288),
    N("NumeroSequencial", 315, 6, "line sequence", sequencia),
};

// The runs are listed in position order and must cover 1 to 320 with no gap or overlap. Here they
// start at 1, 13, 51, 54, 55, 68, 125, 177, 220, 261, 263, 281, 297 and 315. Changing a width in a
// shared run moves a boundary in every detail that joins it.
constexpr auto k01 = JuntaCampos(kPagador, kCampos01, kOperacao, kFinalidade, kValor, kFavorecido68, kEndereco,
                                 kCampos01b, kTitulo220, kZero261, kControle263, kInscricao281, kCampos01c, kSequencia);
constexpr auto k02 = JuntaCampos(kPagador, kContaFavorecido02, kOperacao, kFinalidade, kValor, kFavorecido68, kCampos02,
                                 kTitulo220, kZero261, kControle263, kInscricao281, kCampos02b, kSequencia);
// Uses kSemFinalidade where the neighbouring details use kFinalidade, and one long run in place of
// the separate blocks from 125 to 314.
constexpr auto k03 =
    JuntaCampos(kPagador, kContaFavorecido02, kOperacao, kSemFinalidade, kValor, kFavorecido68, kCampos03, kSequencia);
constexpr auto k04 =
    JuntaCampos(kPagador, kCampos04, kOperacao, kFinalidade, kValor, kFavorecido68, kEndereco, kCampos04b, kTitulo220,
                kBrancos261, kControle263, kInscricao281, kCampos04c, kSequencia);
// The three tax details have the same frame and differ in 13-50, 68-82 and what follows 129.
// kFim05 supplies the blanks at 238-247 where "06" has its due date.
constexpr auto k05 = JuntaCampos(kPagador, kCampos05, kOperacao, kFinalidade, kValor, kContribuinte05, kContribuinte83,
                                 kTributo129, kFim05, kTributo248, kSequencia);
constexpr auto k06 = JuntaCampos(kPagador, kCampos06, kOperacao, kFinalidade, kValor, kContribuinte06, kContribuinte83,
                                 kTributo129, kFim06, kTributo248, kSequencia);
constexpr auto k07 = JuntaCampos(kPagador, kCampos07, kOperacao, kFinalidade, kValor, kContribuinte07, kContribuinte83,
                                 kTributo07, kTributo248, kSequencia);
constexpr auto k30 = JuntaCampos(kCampos30, kSequencia);
// Takes the payee block at 68 as "01" to "04" do, then goes straight to the barcode run, which
// reaches 314.
constexpr auto k31 =
    JuntaCampos(kPagador, kCampos31, kOperacao, kFinalidade, kValor, kFavorecido68, kCampos31b, kSequencia);

} // namespace

// These are const at namespace scope, so they are visible to other source files only because the
// included header declares them extern. A new record needs that declaration too, or
// DetalheDaModalidade could not link to it. The 320 matches the last field of each table, which
// starts at 315 and is six wide.
const Registro kHeader{"Unibanco header", 320, kCamposHeader};
const Registro kDetalhe01{"Unibanco detalhe 01", 320, k01};
const Registro kDetalhe02{"Unibanco detalhe 02", 320, k02};
const Registro kDetalhe03{"Unibanco detalhe 03", 320, k03};
const Registro kDetalhe04{"Unibanco detalhe 04", 320, k04};
const Registro kDetalhe05{"Unibanco detalhe 05", 320, k05};
const Registro kDetalhe06{"Unibanco detalhe 06", 320, k06};
const Registro kDetalhe07{"Unibanco detalhe 07", 320, k07};
const Registro kDetalhe30{"Unibanco detalhe 30", 320, k30};
const Registro kDetalhe31{"Unibanco detalhe 31", 320, k31};
const Registro kTrailer{"Unibanco trailer", 320, kCamposTrailer};

} // namespace kf::remittance::unibanco

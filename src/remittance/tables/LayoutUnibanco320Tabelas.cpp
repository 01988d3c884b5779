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

QString ddmmyy(rtl::TDateTime data) { return rtl::FormatDateTime(u"ddmmyy"_s, data); }
QString maiusculasSemAcento(const QString &texto) { return RemoverAcentos(UpperCase(texto)); }
QString vezes100(double valor, const QString &mascara) {
    return rtl::FormatFloat(mascara, double(rtl::RoundCents(valor)));
}

QString agenciaPagador(const C &c) { return c.parametro.text(u"codigo_agencia"_s).left(4); }
QString contaPagador(const C &c) { return c.parametro.text(u"numero_conta"_s).left(6); }
QString digitoPagador(const C &c) { return c.parametro.text(u"digito_conta"_s).left(1); }
QString valor(const C &c) { return c.valor; }
QString numeroItem(const C &c) { return rtl::Trim(c.item.text(u"sequencial_item_pagamento"_s)); }
QString dataGeracao(const C &c) { return ddmmyy(c.hoje); }
QString dataPagamento(const C &c) { return ddmmyy(c.dataPagamento); }
QString cep5(const C &c) { return foundation::Numero8(c.item.text(u"cep_fornecedor"_s)).left(5); }
QString banco4(const C &c) { return c.item.text(u"codigo_banco_fornecedor"_s).left(4); }
QString agencia4(const C &c) { return c.item.text(u"codigo_agencia_fornecedor"_s).left(4); }
QString sequencia(const C &c) { return rtl::FloatToStr(c.sequencia); }
QString digitoConta(const C &c) { return maiusculasSemAcento(c.item.text(u"digito_conta_corrente"_s)); }
// "01" splits a two-character digit: its second character goes here.
QString digitoConta01(const C &c) {
    return EspacosDireita(DigitoContaDuplo(c.item) ? digitoConta(c).mid(1, 1) : digitoConta(c).left(1), 1);
}
QString nomeAgencia(const C &c) {
    return EspacosDireita(maiusculasSemAcento(u"AGENCIA "_s + c.item.text(u"nome_banco_fornecedor"_s)).left(20), 20);
}
QString numeroOrdem(const C &c) {
    return ZerosEsquerda(UpperCase(SomenteNumeros(RemoverAcentos(c.item.text(u"numero_titulo_banco"_s))).left(15)), 15);
}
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
    return rtl::TryStrToInt(rtl::Trim(c.item.text(u"codigo_banco_fornecedor"_s)), b) && b == 409 ? u"77445"_s
                                                                                                 : u"77500"_s;
}
QString tipoContribuinte(const C &c) {
    const QString t = c.item.text(u"tipo_contribuinte"_s);
    return t == QLatin1String("1") ? u"2"_s : t == QLatin1String("2") ? u"1"_s : u"0"_s;
}

constexpr Campo kPagador[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "2"},
    {"AgenciaPagador", 2, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia", {}, agenciaPagador},
    {"ContaPagador", 6, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta", {}, contaPagador},
    {"DigitoPagador", 12, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta", {}, digitoPagador},
};

// clang-format off
constexpr Campo kOperacao[] = {
    {"Constante4", 51, 1, Constante, Literal, "", "4"},
    {"Constante0", 52, 1, Constante, Literal, "", "0"},
    {"CodigoCompensacao", 53, 1, Numerico, Zeros, "first 1 of codigo_compensacao", {},
     KF_FONTE(c.item.text(u"codigo_compensacao"_s).left(1))},
};
// clang-format on
// clang-format off
constexpr Campo kFinalidade[] = {
    {"Finalidade", 54, 1, Numerico, Zeros, "first 1 of finalidade_doc", {},
     KF_FONTE(c.item.text(u"finalidade_doc"_s).left(1))}};
constexpr Campo kSemFinalidade[] = {{"Finalidade", 54, 1, Constante, Literal, "", "0"}};
constexpr Campo kValor[] = {{"ValorPagamento", 55, 13, Numerico, Calculado, "amount13 of V", {}, valor}};

constexpr Campo kFavorecido68[] = {
    {"NumeroItem", 68, 15, Numerico, Zeros, "trimmed sequencial_item_pagamento", {}, numeroItem},
    {"DataGeracao", 83, 6, Numerico, Calculado, "today as DDMMYY", {}, dataGeracao},
    {"DataPagamento", 89, 6, Numerico, Calculado, "Q_Pagamento.data_pagamento as DDMMYY", {}, dataPagamento},
    {"NomeFavorecido", 95, 30, Alfa, CortarMaiusculas, "razao_social_favorecido", {},
     KF_FONTE(c.item.text(u"razao_social_favorecido"_s))},
};
// clang-format on

// clang-format off
constexpr Campo kEndereco[] = {
    {"EnderecoFavorecido", 125, 30, Alfa, CortarMaiusculas, "endereco_fornecedor", {},
     KF_FONTE(c.item.text(u"endereco_fornecedor"_s))},
    {"CidadeFavorecido", 155, 15, Alfa, CortarMaiusculas, "cidade_fornecedor", {},
     KF_FONTE(c.item.text(u"cidade_fornecedor"_s))},
    {"UfFavorecido", 170, 2, Alfa, CortarMaiusculas, "uf_fornecedor", {}, KF_FONTE(c.item.text(u"uf_fornecedor"_s))},
    {"CepFavorecido", 172, 5, Numerico, Zeros, "first 5 of Numero8(cep_fornecedor)", {}, cep5},
};
// clang-format on

// clang-format off
constexpr Campo kInscricao281[] = {
    {"TipoPessoa", 281, 2, Numerico, Calculado, "01 for tipo_pessoa_favorecido F, else 02", {},
     KF_FONTE(c.item.text(u"tipo_pessoa_favorecido"_s) == QLatin1String("F") ? u"01"_s : u"02"_s)},
    {"InscricaoFavorecido", 283, 14, Numerico, Zeros, "first 14 of the digits of cnpj_favorecido", {},
     KF_FONTE(SomenteNumeros(c.item.text(u"cnpj_favorecido"_s)).left(14))},
};
// clang-format on

// clang-format off
constexpr Campo kContribuinte83[] = {
    {"DataGeracao", 83, 6, Numerico, Calculado, "today as DDMMYY", {}, dataGeracao},
    {"DataPagamento", 89, 6, Numerico, Calculado, "Q_Pagamento.data_pagamento as DDMMYY", {}, dataPagamento},
    {"NomeContribuinte", 95, 30, Alfa, CortarMaiusculas, "nome_contribuinte", {},
     KF_FONTE(c.item.text(u"nome_contribuinte"_s))},
    {"CodigoReceita", 125, 4, Alfa, Direita, "first 4 of codigo_receita_tributo", {},
     KF_FONTE(c.item.text(u"codigo_receita_tributo"_s).left(4))},
};
// clang-format on

constexpr Campo kTributo129[] = {
    {"Exercicio", 129, 8, Numerico, Zeros, "first 8 of exercicio", {}, KF_FONTE(c.item.text(u"exercicio"_s).left(8))},
    {"ValorPrincipal", 137, 13, Numerico, Calculado, "amount13 of V", {}, valor},
    {"ValorMulta", 150, 13, Numerico, Calculado, "amount13 of MULTA", {}, KF_FONTE(classico::Valor13(c.multa))},
    {"ValorMora", 163, 13, Numerico, Calculado, "amount13 of VALOR_MORA", {}, KF_FONTE(classico::Valor13(c.mora))},
    {"Brancos2", 176, 59, Alfa, Brancos, ""},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"TipoTributo", 237, 1, Constante, Literal, "", "1"},
};

// clang-format off
constexpr Campo kTributo248[] = {
    {"NumeroItem11", 248, 11, Numerico, Zeros, "first 11 of sequencial_item_pagamento", {},
     KF_FONTE(c.item.text(u"sequencial_item_pagamento"_s).left(11))},
    {"Constante01", 259, 2, Constante, Literal, "", "01"},
    {"Brancos4", 261, 2, Alfa, Brancos, ""},
    {"CampoControle", 263, 18, Numerico, Calculado, "control field", {}, KF_FONTE(c.campoControle)},
    {"Brancos5", 281, 34, Alfa, Brancos, ""},
};
// clang-format on

constexpr Campo kSequencia[] = {{"NumeroSequencial", 315, 6, Numerico, Zeros, "line sequence", {}, sequencia}};

// clang-format off
constexpr Campo kTitulo220[] = {
    {"NumeroTitulo", 220, 15, Alfa, Calculado, "numero_titulo, up, plain, first 15, S15", {},
     KF_FONTE(EspacosDireita(maiusculasSemAcento(c.item.text(u"numero_titulo"_s)).left(15), 15))},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"Brancos3", 237, 11, Alfa, Brancos, ""},
    {"Zeros2", 248, 11, Constante, Literal, "", "00000000000"},
    {"Constante01", 259, 2, Constante, Literal, "", "01"},
};
// clang-format on
constexpr Campo kZero261[] = {
    {"Constante0b", 261, 1, Constante, Literal, "", "0"},
    {"Brancos4", 262, 1, Alfa, Brancos, ""},
};
constexpr Campo kBrancos261[] = {{"Brancos4", 261, 2, Alfa, Brancos, ""}};
// clang-format off
constexpr Campo kControle263[] = {
    {"CampoControle", 263, 18, Numerico, Calculado, "control field", {}, KF_FONTE(c.campoControle)}};

constexpr Campo kCampos01[] = {
    {"Brancos1", 13, 17, Alfa, Brancos, ""},
    {"CepSufixo", 30, 3, Alfa, Direita, "characters 6-8 of Numero8(cep_fornecedor)", {},
     KF_FONTE(foundation::Numero8(c.item.text(u"cep_fornecedor"_s)).mid(5, 3))},
    {"BancoFavorecido", 33, 4, Numerico, Zeros, "first 4 of codigo_banco_fornecedor", {}, banco4},
    {"AgenciaFavorecido", 37, 4, Numerico, Zeros, "first 4 of codigo_agencia_fornecedor", {}, agencia4},
    {"ContaFavorecido", 41, 10, Numerico, Calculado,
     "conta_corrente, with the first character of a two-character digito_conta_corrente", {},
     KF_FONTE(ContaFavorecido01(c.item))},
};
// clang-format on
// clang-format off
constexpr Campo kCampos01b[] = {
    {"Brancos2", 177, 20, Alfa, Brancos, ""},
    {"NomeAgencia", 197, 20, Alfa, Calculado, "AGENCIA + nome_banco_fornecedor, up, plain, first 20, S20", {},
     nomeAgencia},
    {"Zeros1", 217, 3, Constante, Literal, "", "000"},
};
// clang-format on
// clang-format off
constexpr Campo kCampos01c[] = {
    {"Brancos5", 297, 10, Alfa, Brancos, ""},
    {"Cep", 307, 5, Numerico, Zeros, "first 5 of Numero8(cep_fornecedor)", {}, cep5},
    {"Brancos6", 312, 1, Alfa, Brancos, ""},
    {"DigitoAgenciaFavorecido", 313, 1, Alfa, Calculado, "digito_agencia_fornecedor, up, plain, first 1, S1", {},
     KF_FONTE(EspacosDireita(maiusculasSemAcento(c.item.text(u"digito_agencia_fornecedor"_s)).left(1), 1))},
    {"DigitoContaFavorecido", 314, 1, Alfa, Calculado, "the last character of digito_conta_corrente, up, plain", {},
     digitoConta01},
};
// clang-format on

// clang-format off
constexpr Campo kContaFavorecido02[] = {
    {"Brancos1", 13, 20, Alfa, Brancos, ""},
    {"BancoFavorecido", 33, 4, Numerico, Zeros, "first 4 of codigo_banco_fornecedor", {}, banco4},
    {"AgenciaFavorecido", 37, 4, Numerico, Zeros, "first 4 of codigo_agencia_fornecedor", {}, agencia4},
    {"ContaFavorecido", 41, 10, Numerico, Zeros, "first 10 of conta_corrente", {},
     KF_FONTE(c.item.text(u"conta_corrente"_s).left(10))},
};
// clang-format on
constexpr Campo kCampos02[] = {{"Brancos2", 125, 95, Alfa, Brancos, ""}};
// clang-format off
constexpr Campo kCampos02b[] = {
    {"Brancos5", 297, 10, Alfa, Brancos, ""},
    {"CodigoFinalidade", 307, 5, Numerico, Calculado, "by finalidade_doc: 1 00610, 2 00636, 3 00617, 4 00606", {},
     codigoFinalidade},
    {"Brancos6", 312, 2, Alfa, Brancos, ""},
    {"DigitoContaFavorecido", 314, 1, Alfa, Calculado, "digito_conta_corrente, up, plain, first 1, S1", {},
     KF_FONTE(EspacosDireita(digitoConta(c).left(1), 1))},
};
// clang-format on

// clang-format off
constexpr Campo kCampos03[] = {
    {"Brancos2", 125, 95, Alfa, Brancos, ""},
    {"NumeroOrdem", 220, 15, Numerico, Calculado, "numero_titulo_banco, plain, digits, first 15, up, Z15", {},
     numeroOrdem},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"CodigoOrdem", 237, 5, Numerico, Calculado, "77445 for a payee at bank 409, else 77500", {}, codigoOrdem},
    {"DataVencimentoOriginal", 242, 6, Numerico, Calculado, "data_vencimento_original as DDMMYY", {},
     KF_FONTE(ddmmyy(c.vencimentoOriginal))},
    {"Zeros2", 248, 11, Constante, Literal, "", "00000000000"},
    {"Constante01", 259, 2, Constante, Literal, "", "01"},
    {"Brancos4", 261, 2, Alfa, Brancos, ""},
    {"CampoControle", 263, 18, Numerico, Calculado, "control field", {}, KF_FONTE(c.campoControle)},
    {"NumeroItem20", 281, 20, Numerico, Zeros, "first 20 of sequencial_item_pagamento", {},
     KF_FONTE(c.item.text(u"sequencial_item_pagamento"_s).left(20))},
    {"Brancos5", 301, 13, Alfa, Brancos, ""},
    {"DigitoContaFavorecido", 314, 1, Alfa, Calculado, "digito_conta_corrente, up, plain, first 1, S1", {},
     KF_FONTE(EspacosDireita(digitoConta(c).left(1), 1))},
};
// clang-format on

// clang-format off
constexpr Campo kCampos04[] = {
    {"Brancos1", 13, 17, Alfa, Brancos, ""},
    {"CepSufixo", 30, 3, Alfa, Direita, "characters 6-8 of Numero8(cep_fornecedor)", {},
     KF_FONTE(foundation::Numero8(c.item.text(u"cep_fornecedor"_s)).mid(5, 3))},
    {"BancoFavorecido", 33, 4, Numerico, Zeros, "first 4 of codigo_banco_fornecedor", {}, banco4},
    {"AgenciaFavorecido", 37, 4, Numerico, Zeros, "first 4 of codigo_agencia_fornecedor", {}, agencia4},
    {"Zeros1", 41, 10, Constante, Literal, "", "0000000000"},
};
// clang-format on
constexpr Campo kCampos04b[] = {{"Brancos2", 177, 43, Alfa, Brancos, ""}};
constexpr Campo kCampos04c[] = {{"Brancos5", 297, 18, Alfa, Brancos, ""}};

// clang-format off
constexpr Campo kCampos05[] = {
    {"Brancos1", 13, 20, Alfa, Brancos, ""},
    {"ReceitaBruta", 33, 13, Numerico, Calculado, "amount13 of valor_receita_bruta_acumulada", {},
     KF_FONTE(classico::Valor13(c.receita))},
    {"Percentual", 46, 5, Numerico, Calculado, "V / valor_receita_bruta_acumulada x 10000, rounded half to even", {},
     KF_FONTE(rtl::FormatFloat(u"00000"_s, double(rtl::Round(c.pago / c.receita * 10000))))},
};
// clang-format on
// clang-format off
constexpr Campo kContribuinte05[] = {
    {"TipoContribuinte", 68, 1, Constante, Literal, "", "2"},
    {"IdContribuinte", 69, 14, Numerico, Zeros, "first 14 of the digits of id_contribuinte", {},
     KF_FONTE(SomenteNumeros(c.item.text(u"id_contribuinte"_s)).left(14))},
};
// clang-format on
constexpr Campo kFim05[] = {{"Brancos3", 238, 10, Alfa, Brancos, ""}};

// clang-format off
constexpr Campo kCampos06[] = {
    {"Brancos1", 13, 20, Alfa, Brancos, ""},
    {"ReferenciaTributo", 33, 17, Numerico, Zeros, "first 17 of numero_referencia_tributo", {},
     KF_FONTE(c.item.text(u"numero_referencia_tributo"_s).left(17))},
    {"Brancos1b", 50, 1, Alfa, Brancos, ""},
};
// clang-format on
// clang-format off
constexpr Campo kContribuinte06[] = {
    {"TipoContribuinte", 68, 1, Numerico, Calculado, "tipo_contribuinte 1 gives 2, 2 gives 1, else 0", {},
     tipoContribuinte},
    {"IdContribuinte", 69, 14, Numerico, Zeros, "first 14 of the digits of id_contribuinte", {},
     KF_FONTE(SomenteNumeros(c.item.text(u"id_contribuinte"_s)).left(14))},
};
// clang-format on
// clang-format off
constexpr Campo kFim06[] = {
    {"Brancos3", 238, 2, Alfa, Brancos, ""},
    {"DataVencimento", 240, 8, Numerico, Zeros, "data_vencimento_sem_formato as YYYYMMDD", {},
     KF_FONTE(rtl::FormatDateTime(u"yyyymmdd"_s, c.vencimento))},
};
// clang-format on

constexpr Campo kCampos07[] = {{"Brancos1", 13, 38, Alfa, Brancos, ""}};
// clang-format off
constexpr Campo kContribuinte07[] = {
    {"TipoDocumento", 68, 1, Numerico, Zeros, "first 1 of tipo_documento", {},
     KF_FONTE(c.item.text(u"tipo_documento"_s).left(1))},
    {"IdContribuinte", 69, 14, Numerico, Zeros, "first 14 of the digits of id_contribuinte", {},
     KF_FONTE(SomenteNumeros(c.item.text(u"id_contribuinte"_s)).left(14))},
};
// clang-format on
// clang-format off
constexpr Campo kTributo07[] = {
    {"Exercicio", 129, 6, Numerico, Zeros, "first 6 of exercicio", {}, KF_FONTE(c.item.text(u"exercicio"_s).left(6))},
    {"ValorBruto", 135, 13, Numerico, Calculado, "amount13 of G", {}, KF_FONTE(classico::Valor13(c.bruto))},
    {"ValorDeducoes", 148, 13, Numerico, Calculado, "amount13 of E", {},
     KF_FONTE(classico::Valor13(c.valores.Descontos))},
    {"ValorAcrescimos", 161, 13, Numerico, Calculado, "amount13 of F", {},
     KF_FONTE(classico::Valor13(c.valores.Acrescimos))},
    {"Brancos2", 174, 61, Alfa, Brancos, ""},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"TipoTributo", 237, 1, Constante, Literal, "", "2"},
    {"Brancos3", 238, 10, Alfa, Brancos, ""},
};
// clang-format on

// clang-format off
constexpr Campo kCampos30[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "1"},
    {"AgenciaPagador", 2, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia", {}, agenciaPagador},
    {"ContaPagador", 6, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta", {}, contaPagador},
    {"DigitoPagador", 12, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta", {}, digitoPagador},
    {"AgenciaPagador2", 13, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia", {}, agenciaPagador},
    {"ContaPagador2", 17, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta", {}, contaPagador},
    {"DigitoPagador2", 23, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta", {}, digitoPagador},
    {"AgenciaPagador3", 24, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia", {}, agenciaPagador},
    {"ContaPagador3", 28, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta", {}, contaPagador},
    {"DigitoPagador3", 34, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta", {}, digitoPagador},
    {"Constante01", 35, 2, Constante, Literal, "", "01"},
    {"Brancos1", 37, 7, Alfa, Brancos, ""},
    {"NumeroItem25", 44, 25, Numerico, Zeros, "trimmed sequencial_item_pagamento", {}, numeroItem},
    {"Constante14", 69, 2, Constante, Literal, "", "14"},
    {"Constante01b", 71, 2, Constante, Literal, "", "01"},
    {"NossoNumero", 73, 11, Numerico, Zeros, "first 11 of nosso_numero", {},
     KF_FONTE(c.item.text(u"nosso_numero"_s).left(11))},
    {"DataPagamento", 84, 6, Numerico, Calculado, "Q_Pagamento.data_pagamento as DDMMYY", {}, dataPagamento},
    {"ValorDocumento", 90, 13, Numerico, Calculado, "valor_documento x 100 as 0000000000000, first 13", {},
     KF_FONTE(ZerosEsquerda(vezes100(c.valorDocumento, u"0000000000000"_s).left(13), 13))},
    {"ValorMora", 103, 13, Numerico, Calculado, "amount13 of VALOR_MORA", {}, KF_FONTE(classico::Valor13(c.mora))},
    {"Zeros1", 116, 13, Constante, Literal, "", "0000000000000"},
    {"ValorDeducoes", 129, 13, Numerico, Calculado, "amount13 of E", {},
     KF_FONTE(classico::Valor13(c.valores.Descontos))},
    {"ValorPagamento", 142, 13, Numerico, Calculado, "amount13 of V", {}, valor},
    {"ValorAcrescimos", 155, 13, Numerico, Calculado, "amount13 of F", {},
     KF_FONTE(classico::Valor13(c.valores.Acrescimos))},
    {"Brancos2", 168, 147, Alfa, Brancos, ""},
};
// clang-format on

// clang-format off
constexpr Campo kCampos31[] = {
    {"Brancos1", 13, 20, Alfa, Brancos, ""},
    {"BancoFavorecido", 33, 4, Numerico, Zeros, "codigo_banco_fornecedor, not cut", {},
     KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))},
    {"Brancos2", 37, 14, Alfa, Brancos, ""},
};
// clang-format on
// clang-format off
constexpr Campo kCampos31b[] = {
    {"BancoBarras", 125, 3, Numerico, Zeros, "codigo_banco_fornecedor, not cut", {},
     KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))},
    {"MoedaBarras", 128, 1, Constante, Literal, "", "9"},
    {"DigitoBarras", 129, 1, Numerico, Zeros, "first 1 of digito_codigo_barra", {},
     KF_FONTE(c.item.text(u"digito_codigo_barra"_s).left(1))},
    {"FatorVencimento", 130, 4, Numerico, Zeros, "fator_vencimento, not cut", {},
     KF_FONTE(c.item.text(u"fator_vencimento"_s))},
    {"ValorBarras", 134, 10, Numerico, Calculado, "valor_documento x 100 as 0000000000", {},
     KF_FONTE(ZerosEsquerda(vezes100(c.valorDocumento, u"0000000000"_s), 10))},
    {"CampoLivre", 144, 25, Alfa, Calculado, "campo_livre, plain, up, S25, not cut", {},
     KF_FONTE(EspacosDireita(UpperCase(RemoverAcentos(c.item.text(u"campo_livre"_s))), 25))},
    {"Brancos3", 169, 28, Alfa, Brancos, ""},
    {"NossoNumero", 197, 20, Alfa, Direita, "first 20 of nosso_numero", {},
     KF_FONTE(c.item.text(u"nosso_numero"_s).left(20))},
    {"Brancos4", 217, 3, Alfa, Brancos, ""},
    {"NumeroTitulo", 220, 15, Alfa, LimparMaiusculas, "numero_titulo, first 15, plain, up, S15", {},
     KF_FONTE(c.item.text(u"numero_titulo"_s))},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"Brancos5", 237, 5, Alfa, Brancos, ""},
    {"DataVencimento", 242, 6, Numerico, Calculado, "data_vencimento_sem_formato as DDMMYY", {},
     KF_FONTE(ddmmyy(c.vencimento))},
    {"Zeros2", 248, 11, Constante, Literal, "", "00000000000"},
    {"Constante01", 259, 2, Constante, Literal, "", "01"},
    {"Brancos6", 261, 2, Alfa, Brancos, ""},
    {"CampoControle", 263, 18, Numerico, Calculado, "control field", {}, KF_FONTE(c.campoControle)},
    {"AgenciaFavorecido", 281, 5, Numerico, Zeros, "first 5 of codigo_agencia_fornecedor", {},
     KF_FONTE(c.item.text(u"codigo_agencia_fornecedor"_s).left(5))},
    {"ContaFavorecido", 286, 15, Numerico, Zeros, "first 15 of conta_corrente", {},
     KF_FONTE(c.item.text(u"conta_corrente"_s).left(15))},
    {"Brancos7", 301, 14, Alfa, Brancos, ""},
};
// clang-format on

// clang-format off
constexpr Campo kCamposHeader[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "0"},
    {"CodigoRemessa", 2, 1, Constante, Literal, "", "1"},
    {"LiteralRemessa", 3, 7, Constante, Literal, "", "REMESSA"},
    {"CodigoServico", 10, 2, Constante, Literal, "", "08"},
    {"LiteralServico", 12, 14, Constante, Literal, "", "CONTAS A PAGAR"},
    {"AgenciaPagador", 26, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia", {}, agenciaPagador},
    {"ContaPagador", 30, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta", {}, contaPagador},
    {"DigitoPagador", 36, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta", {}, digitoPagador},
    {"NomeEmpresa", 37, 30, Alfa, CortarMaiusculas, "Q_Parametro.razao_social_empresa", {},
     KF_FONTE(c.parametro.text(u"razao_social_empresa"_s))},
    {"Banco", 67, 18, Constante, Literal, "", "409UNIBANCO       "},
    {"DataGeracao", 85, 6, Numerico, Calculado, "today as DDMMYY", {}, dataGeracao},
    {"Brancos1", 91, 224, Alfa, Brancos, ""},
    {"NumeroSequencial", 315, 6, Constante, Literal, "", "000001"},
};
// clang-format on

// clang-format off
constexpr Campo kCamposTrailer[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "9"},
    {"QuantidadePagamentos", 2, 6, Numerico, Zeros, "first 6 of qtd_pagamentos of the last row", {},
     KF_FONTE(c.qtdPagamentos.left(6))},
    {"ValorTotal", 8, 13, Numerico, Calculado, "amount13 of ValorGravado", {},
     KF_FONTE(classico::Valor13(c.valorGravado))},
    {"Sequencia", 21, 6, Numerico, Zeros, "line sequence", {}, sequencia},
    {"Brancos1", 27, 288, Alfa, Brancos, ""},
    {"NumeroSequencial", 315, 6, Numerico, Zeros, "line sequence", {}, sequencia},
};
// clang-format on

constexpr auto k01 = JuntaCampos(kPagador, kCampos01, kOperacao, kFinalidade, kValor, kFavorecido68, kEndereco,
                                 kCampos01b, kTitulo220, kZero261, kControle263, kInscricao281, kCampos01c, kSequencia);
constexpr auto k02 = JuntaCampos(kPagador, kContaFavorecido02, kOperacao, kFinalidade, kValor, kFavorecido68, kCampos02,
                                 kTitulo220, kZero261, kControle263, kInscricao281, kCampos02b, kSequencia);
constexpr auto k03 =
    JuntaCampos(kPagador, kContaFavorecido02, kOperacao, kSemFinalidade, kValor, kFavorecido68, kCampos03, kSequencia);
constexpr auto k04 =
    JuntaCampos(kPagador, kCampos04, kOperacao, kFinalidade, kValor, kFavorecido68, kEndereco, kCampos04b, kTitulo220,
                kBrancos261, kControle263, kInscricao281, kCampos04c, kSequencia);
constexpr auto k05 = JuntaCampos(kPagador, kCampos05, kOperacao, kFinalidade, kValor, kContribuinte05, kContribuinte83,
                                 kTributo129, kFim05, kTributo248, kSequencia);
constexpr auto k06 = JuntaCampos(kPagador, kCampos06, kOperacao, kFinalidade, kValor, kContribuinte06, kContribuinte83,
                                 kTributo129, kFim06, kTributo248, kSequencia);
constexpr auto k07 = JuntaCampos(kPagador, kCampos07, kOperacao, kFinalidade, kValor, kContribuinte07, kContribuinte83,
                                 kTributo07, kTributo248, kSequencia);
constexpr auto k30 = JuntaCampos(kCampos30, kSequencia);
constexpr auto k31 =
    JuntaCampos(kPagador, kCampos31, kOperacao, kFinalidade, kValor, kFavorecido68, kCampos31b, kSequencia);

static_assert(layout::CobreRegistro(kCamposHeader, 320));
static_assert(layout::CobreRegistro(k01, 320));
static_assert(layout::CobreRegistro(k02, 320));
static_assert(layout::CobreRegistro(k03, 320));
static_assert(layout::CobreRegistro(k04, 320));
static_assert(layout::CobreRegistro(k05, 320));
static_assert(layout::CobreRegistro(k06, 320));
static_assert(layout::CobreRegistro(k07, 320));
static_assert(layout::CobreRegistro(k30, 320));
static_assert(layout::CobreRegistro(k31, 320));
static_assert(layout::CobreRegistro(kCamposTrailer, 320));

} // namespace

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

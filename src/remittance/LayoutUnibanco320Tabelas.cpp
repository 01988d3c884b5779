// The Unibanco 320 records field by field, in the bank's column order. The details share runs of
// fields at the same positions: the payer block, the payment block of 51-124, the payee's address,
// the contributor block and the line sequence.

#include "remittance/LayoutUnibanco320.h"

namespace kf::remittance::unibanco {

namespace {

using enum Tipo;
using enum Regra;

// Columns 1-12 of the details other than "30", which opens with record type 1 and payer rows of
// its own. Detalhe supplies the three payer values already cut to these widths.
constexpr Campo kPagador[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "2"},
    {"AgenciaPagador", 2, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia"},
    {"ContaPagador", 6, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta"},
    {"DigitoPagador", 12, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta"},
};

// Columns 51-53. Detalhe gives the character at 53 to the control field's computation as well, so
// the line and its control field rest on the same operation.
constexpr Campo kOperacao[] = {
    {"Constante4", 51, 1, Constante, Literal, "", "4"},
    {"Constante0", 52, 1, Constante, Literal, "", "0"},
    {"CodigoCompensacao", 53, 1, Numerico, Zeros, "first 1 of codigo_compensacao"},
};
constexpr Campo kFinalidade[] = {{"Finalidade", 54, 1, Numerico, Zeros, "first 1 of finalidade_doc"}};
// Takes the place of kFinalidade in "03". Either of the two fills column 54, so a detail joins one
// of them.
constexpr Campo kSemFinalidade[] = {{"Finalidade", 54, 1, Constante, Literal, "", "0"}};
// V is the amount to pay, not the gross amount. Its 13-character text is also an argument of the
// control field's computation.
constexpr Campo kValor[] = {{"ValorPagamento", 55, 13, Numerico, Calculado, "amount13 of V"}};

// Columns 68-124 of the details that name a payee: "01" to "04" and "31". The tax details "05" to
// "07" use 68-82 for the contributor's identification, so their item number moves to 248.
constexpr Campo kFavorecido68[] = {
    {"NumeroItem", 68, 15, Numerico, Zeros, "trimmed sequencial_item_pagamento"},
    {"DataGeracao", 83, 6, Numerico, Calculado, "today as DDMMYY"},
    {"DataPagamento", 89, 6, Numerico, Calculado, "Q_Pagamento.data_pagamento as DDMMYY"},
    {"NomeFavorecido", 95, 30, Alfa, CortarMaiusculas, "razao_social_favorecido"},
};

// Columns 125-176 of "01" and "04". The postal code is split: 12345678 puts 12345 here at 172 and
// 678 in CepSufixo at 30, both cut from one Numero8 text.
constexpr Campo kEndereco[] = {
    {"EnderecoFavorecido", 125, 30, Alfa, CortarMaiusculas, "endereco_fornecedor"},
    {"CidadeFavorecido", 155, 15, Alfa, CortarMaiusculas, "cidade_fornecedor"},
    {"UfFavorecido", 170, 2, Alfa, CortarMaiusculas, "uf_fornecedor"},
    {"CepFavorecido", 172, 5, Numerico, Zeros, "first 5 of Numero8(cep_fornecedor)"},
};

// Columns 281-296 of "01", "02" and "04". A blank tipo_pessoa_favorecido counts as 02. The
// registration is reduced to digits before the cut at 14, so punctuation takes up none of its
// width.
constexpr Campo kInscricao281[] = {
    {"TipoPessoa", 281, 2, Numerico, Calculado, "01 for tipo_pessoa_favorecido F, else 02"},
    {"InscricaoFavorecido", 283, 14, Numerico, Zeros, "first 14 of the digits of cnpj_favorecido"},
};

// Columns 83-128 of the tax details. The dates keep the columns they have in kFavorecido68, and
// the contributor's name stands where the payee's would.
constexpr Campo kContribuinte83[] = {
    {"DataGeracao", 83, 6, Numerico, Calculado, "today as DDMMYY"},
    {"DataPagamento", 89, 6, Numerico, Calculado, "Q_Pagamento.data_pagamento as DDMMYY"},
    {"NomeContribuinte", 95, 30, Alfa, CortarMaiusculas, "nome_contribuinte"},
    {"CodigoReceita", 125, 4, Alfa, Direita, "first 4 of codigo_receita_tributo"},
};

// Columns 129-237 of "05" and "06". ValorPrincipal repeats the amount V of column 55. TipoTributo
// is 1 here and 2 in kTributo07.
constexpr Campo kTributo129[] = {
    {"Exercicio", 129, 8, Numerico, Zeros, "first 8 of exercicio"},
    {"ValorPrincipal", 137, 13, Numerico, Calculado, "amount13 of V"},
    {"ValorMulta", 150, 13, Numerico, Calculado, "amount13 of MULTA"},
    {"ValorMora", 163, 13, Numerico, Calculado, "amount13 of VALOR_MORA"},
    {"Brancos2", 176, 59, Alfa, Brancos, ""},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"TipoTributo", 237, 1, Constante, Literal, "", "1"},
};

// Columns 248-314 of the three tax details. An item number longer than 11 characters keeps its
// first ones, not its last.
constexpr Campo kTributo248[] = {
    {"NumeroItem11", 248, 11, Numerico, Zeros, "first 11 of sequencial_item_pagamento"},
    {"Constante01", 259, 2, Constante, Literal, "", "01"},
    {"Brancos4", 261, 2, Alfa, Brancos, ""},
    {"CampoControle", 263, 18, Numerico, Calculado, "control field"},
    {"Brancos5", 281, 34, Alfa, Brancos, ""},
};

// Closes the nine details at 315-320. Six digits let the sequence reach 999999.
constexpr Campo kSequencia[] = {{"NumeroSequencial", 315, 6, Numerico, Zeros, "line sequence"}};

// Columns 220-260 of "01", "02" and "04". In the notes, up means upper case, plain means without
// accents, S15 blanks on the right up to 15 and Z15 zeros on the left. NumeroTitulo is Calculado
// because Detalhe delivers it cut, cleaned and padded.
constexpr Campo kTitulo220[] = {
    {"NumeroTitulo", 220, 15, Alfa, Calculado, "numero_titulo, up, plain, first 15, S15"},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"Brancos3", 237, 11, Alfa, Brancos, ""},
    {"Zeros2", 248, 11, Constante, Literal, "", "00000000000"},
    {"Constante01", 259, 2, Constante, Literal, "", "01"},
};
// Columns 261-262 of "01" and "02". "04" fills them from kBrancos261 instead; one of the two has
// to come before kControle263 to keep that block at 263.
constexpr Campo kZero261[] = {
    {"Constante0b", 261, 1, Constante, Literal, "", "0"},
    {"Brancos4", 262, 1, Alfa, Brancos, ""},
};
constexpr Campo kBrancos261[] = {{"Brancos4", 261, 2, Alfa, Brancos, ""}};
// The width is the number of characters that CampoControle cuts or pads to; the two must change
// together.
constexpr Campo kControle263[] = {{"CampoControle", 263, 18, Numerico, Calculado, "control field"}};

// Columns 13-50 of "01". ContaFavorecido is Calculado because its last column belongs to the
// account or, with a two-character digit, to the digit.
constexpr Campo kCampos01[] = {
    {"Brancos1", 13, 17, Alfa, Brancos, ""},
    {"CepSufixo", 30, 3, Alfa, Direita, "characters 6-8 of Numero8(cep_fornecedor)"},
    {"BancoFavorecido", 33, 4, Numerico, Zeros, "first 4 of codigo_banco_fornecedor"},
    {"AgenciaFavorecido", 37, 4, Numerico, Zeros, "first 4 of codigo_agencia_fornecedor"},
    {"ContaFavorecido", 41, 10, Numerico, Calculado,
     "conta_corrente, with the first character of a two-character digito_conta_corrente"},
};
// Columns 177-219, between address and title. The word AGENCIA and a blank take 8 of the 20
// characters, which leaves 12 for the bank's name.
constexpr Campo kCampos01b[] = {
    {"Brancos2", 177, 20, Alfa, Brancos, ""},
    {"NomeAgencia", 197, 20, Alfa, Calculado, "AGENCIA + nome_banco_fornecedor, up, plain, first 20, S20"},
    {"Zeros1", 217, 3, Constante, Literal, "", "000"},
};
// Columns 297-314. The first five digits of the postal code stand here a second time, after 172.
// Column 314 completes the account at 41-50: a digit 12 leaves its 2 here, and a single digit
// stands here whole.
constexpr Campo kCampos01c[] = {
    {"Brancos5", 297, 10, Alfa, Brancos, ""},
    {"Cep", 307, 5, Numerico, Zeros, "first 5 of Numero8(cep_fornecedor)"},
    {"Brancos6", 312, 1, Alfa, Brancos, ""},
    {"DigitoAgenciaFavorecido", 313, 1, Alfa, Calculado, "digito_agencia_fornecedor, up, plain, first 1, S1"},
    {"DigitoContaFavorecido", 314, 1, Alfa, Calculado, "the last character of digito_conta_corrente, up, plain"},
};

// Columns 13-50 of "02" and "03". The account is a plain cut of ten characters, without the split
// of "01"; the first character of the digit goes to 314.
constexpr Campo kContaFavorecido02[] = {
    {"Brancos1", 13, 20, Alfa, Brancos, ""},
    {"BancoFavorecido", 33, 4, Numerico, Zeros, "first 4 of codigo_banco_fornecedor"},
    {"AgenciaFavorecido", 37, 4, Numerico, Zeros, "first 4 of codigo_agencia_fornecedor"},
    {"ContaFavorecido", 41, 10, Numerico, Zeros, "first 10 of conta_corrente"},
};
// Blank in "02", where "01" has the address and the branch name.
constexpr Campo kCampos02[] = {{"Brancos2", 125, 95, Alfa, Brancos, ""}};
// Columns 297-314 of "02". CodigoFinalidade turns the finalidade_doc whose first character stands
// at 54 into a five-character code; a value outside 1 to 4 leaves five blanks.
constexpr Campo kCampos02b[] = {
    {"Brancos5", 297, 10, Alfa, Brancos, ""},
    {"CodigoFinalidade", 307, 5, Numerico, Calculado, "by finalidade_doc: 1 00610, 2 00636, 3 00617, 4 00606"},
    {"Brancos6", 312, 2, Alfa, Brancos, ""},
    {"DigitoContaFavorecido", 314, 1, Alfa, Calculado, "digito_conta_corrente, up, plain, first 1, S1"},
};

// Columns 125-314 of "03" in a single run. It cannot take kTitulo220, because CodigoOrdem and
// DataVencimentoOriginal fill 237-247, which that block leaves blank, nor kInscricao281, because
// the item number returns at 281 with up to 20 characters.
constexpr Campo kCampos03[] = {
    {"Brancos2", 125, 95, Alfa, Brancos, ""},
    {"NumeroOrdem", 220, 15, Numerico, Calculado, "numero_titulo_banco, plain, digits, first 15, up, Z15"},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"CodigoOrdem", 237, 5, Numerico, Calculado, "77445 for a payee at bank 409, else 77500"},
    {"DataVencimentoOriginal", 242, 6, Numerico, Calculado, "data_vencimento_original as DDMMYY"},
    {"Zeros2", 248, 11, Constante, Literal, "", "00000000000"},
    {"Constante01", 259, 2, Constante, Literal, "", "01"},
    {"Brancos4", 261, 2, Alfa, Brancos, ""},
    {"CampoControle", 263, 18, Numerico, Calculado, "control field"},
    {"NumeroItem20", 281, 20, Numerico, Zeros, "first 20 of sequencial_item_pagamento"},
    {"Brancos5", 301, 13, Alfa, Brancos, ""},
    {"DigitoContaFavorecido", 314, 1, Alfa, Calculado, "digito_conta_corrente, up, plain, first 1, S1"},
};

// Columns 13-50 of "04", as in "01" but with zeros for the account. DadosFavorecido puts the same
// ten zeros into the control field's datum, so a change here concerns it too.
constexpr Campo kCampos04[] = {
    {"Brancos1", 13, 17, Alfa, Brancos, ""},
    {"CepSufixo", 30, 3, Alfa, Direita, "characters 6-8 of Numero8(cep_fornecedor)"},
    {"BancoFavorecido", 33, 4, Numerico, Zeros, "first 4 of codigo_banco_fornecedor"},
    {"AgenciaFavorecido", 37, 4, Numerico, Zeros, "first 4 of codigo_agencia_fornecedor"},
    {"Zeros1", 41, 10, Constante, Literal, "", "0000000000"},
};
// The 43 blanks cover the 20 + 20 + 3 columns that kCampos01b fills in "01", so kTitulo220 still
// starts at 220.
constexpr Campo kCampos04b[] = {{"Brancos2", 177, 43, Alfa, Brancos, ""}};
constexpr Campo kCampos04c[] = {{"Brancos5", 297, 18, Alfa, Brancos, ""}};

// Columns 13-50 of "05" hold revenue figures in place of a payee's account. With V 150.00 and a
// revenue of 10000.00, 150 / 10000 x 10000 = 150, written 00150: the last two digits are
// hundredths of a percent.
constexpr Campo kCampos05[] = {
    {"Brancos1", 13, 20, Alfa, Brancos, ""},
    {"ReceitaBruta", 33, 13, Numerico, Calculado, "amount13 of valor_receita_bruta_acumulada"},
    {"Percentual", 46, 5, Numerico, Calculado, "V / valor_receita_bruta_acumulada x 10000, rounded half to even"},
};
// The type is the constant 2 whatever tipo_contribuinte holds; "06" computes it in the same
// column.
constexpr Campo kContribuinte05[] = {
    {"TipoContribuinte", 68, 1, Constante, Literal, "", "2"},
    {"IdContribuinte", 69, 14, Numerico, Zeros, "first 14 of the digits of id_contribuinte"},
};
constexpr Campo kFim05[] = {{"Brancos3", 238, 10, Alfa, Brancos, ""}};

// Columns 13-50 of "06". The 17 characters at 33, followed by a 0, are also the datum of its
// control field.
constexpr Campo kCampos06[] = {
    {"Brancos1", 13, 20, Alfa, Brancos, ""},
    {"ReferenciaTributo", 33, 17, Numerico, Zeros, "first 17 of numero_referencia_tributo"},
    {"Brancos1b", 50, 1, Alfa, Brancos, ""},
};
// The item's type is recoded rather than copied, and a value other than 1 or 2 is written as 0.
constexpr Campo kContribuinte06[] = {
    {"TipoContribuinte", 68, 1, Numerico, Calculado, "tipo_contribuinte 1 gives 2, 2 gives 1, else 0"},
    {"IdContribuinte", 69, 14, Numerico, Zeros, "first 14 of the digits of id_contribuinte"},
};
// Puts a date into columns that "05" leaves blank. It is YYYYMMDD and eight wide here, while the
// field of the same name in "31" is DDMMYY and six wide; Detalhe picks the format by modality.
constexpr Campo kFim06[] = {
    {"Brancos3", 238, 2, Alfa, Brancos, ""},
    {"DataVencimento", 240, 8, Numerico, Zeros, "data_vencimento_sem_formato as YYYYMMDD"},
};

// "07" has neither account nor reference in these columns, and its control field's datum is 18
// zeros.
constexpr Campo kCampos07[] = {{"Brancos1", 13, 38, Alfa, Brancos, ""}};
// Column 68 carries the first character of tipo_documento as the item gives it, without the
// recoding of "06".
constexpr Campo kContribuinte07[] = {
    {"TipoDocumento", 68, 1, Numerico, Zeros, "first 1 of tipo_documento"},
    {"IdContribuinte", 69, 14, Numerico, Zeros, "first 14 of the digits of id_contribuinte"},
};
// Columns 129-247 of "07". Exercicio is 6 wide instead of 8, so the amounts start two columns
// earlier, and 61 blanks in place of 59 reach 235 again. G is the gross amount, E the discounts
// and F the additions, taken from Descontos and Acrescimos of the item's Valores.
constexpr Campo kTributo07[] = {
    {"Exercicio", 129, 6, Numerico, Zeros, "first 6 of exercicio"},
    {"ValorBruto", 135, 13, Numerico, Calculado, "amount13 of G"},
    {"ValorDeducoes", 148, 13, Numerico, Calculado, "amount13 of E"},
    {"ValorAcrescimos", 161, 13, Numerico, Calculado, "amount13 of F"},
    {"Brancos2", 174, 61, Alfa, Brancos, ""},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"TipoTributo", 237, 1, Constante, Literal, "", "2"},
    {"Brancos3", 238, 10, Alfa, Brancos, ""},
};

// "30" shares only the line sequence with the other details. Branch, account and digit of the
// payer stand at 2, 13 and 24; values are found by name, hence the suffixes 2 and 3.
// ValorDocumento is the item's own valor_documento, while ValorPagamento is V. There is no
// CampoControle among the rows.
constexpr Campo kCampos30[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "1"},
    {"AgenciaPagador", 2, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia"},
    {"ContaPagador", 6, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta"},
    {"DigitoPagador", 12, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta"},
    {"AgenciaPagador2", 13, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia"},
    {"ContaPagador2", 17, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta"},
    {"DigitoPagador2", 23, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta"},
    {"AgenciaPagador3", 24, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia"},
    {"ContaPagador3", 28, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta"},
    {"DigitoPagador3", 34, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta"},
    {"Constante01", 35, 2, Constante, Literal, "", "01"},
    {"Brancos1", 37, 7, Alfa, Brancos, ""},
    {"NumeroItem25", 44, 25, Numerico, Zeros, "trimmed sequencial_item_pagamento"},
    {"Constante14", 69, 2, Constante, Literal, "", "14"},
    {"Constante01b", 71, 2, Constante, Literal, "", "01"},
    {"NossoNumero", 73, 11, Numerico, Zeros, "first 11 of nosso_numero"},
    {"DataPagamento", 84, 6, Numerico, Calculado, "Q_Pagamento.data_pagamento as DDMMYY"},
    {"ValorDocumento", 90, 13, Numerico, Calculado, "valor_documento x 100 as 0000000000000, first 13"},
    {"ValorMora", 103, 13, Numerico, Calculado, "amount13 of VALOR_MORA"},
    {"Zeros1", 116, 13, Constante, Literal, "", "0000000000000"},
    {"ValorDeducoes", 129, 13, Numerico, Calculado, "amount13 of E"},
    {"ValorPagamento", 142, 13, Numerico, Calculado, "amount13 of V"},
    {"ValorAcrescimos", 155, 13, Numerico, Calculado, "amount13 of F"},
    {"Brancos2", 168, 147, Alfa, Brancos, ""},
};

// Columns 13-50 of "31" name the bank alone. Branch and account stand at 281 and 286, where they
// have 5 and 15 columns instead of 4 and 10.
constexpr Campo kCampos31[] = {
    {"Brancos1", 13, 20, Alfa, Brancos, ""},
    {"BancoFavorecido", 33, 4, Numerico, Zeros, "codigo_banco_fornecedor, not cut"},
    {"Brancos2", 37, 14, Alfa, Brancos, ""},
};
// Columns 125-168 hold the parts of the boleto's bar code in their order: bank 3, currency 1,
// check digit 1, due-date factor 4, amount 10 and free field 25, together 44. ValorBarras comes
// from valor_documento, not from V. NumeroTitulo arrives from Detalhe as the item has it, and its
// rule does the cleaning that the Calculado field of kTitulo220 gets beforehand.
constexpr Campo kCampos31b[] = {
    {"BancoBarras", 125, 3, Numerico, Zeros, "codigo_banco_fornecedor, not cut"},
    {"MoedaBarras", 128, 1, Constante, Literal, "", "9"},
    {"DigitoBarras", 129, 1, Numerico, Zeros, "first 1 of digito_codigo_barra"},
    {"FatorVencimento", 130, 4, Numerico, Zeros, "fator_vencimento, not cut"},
    {"ValorBarras", 134, 10, Numerico, Calculado, "valor_documento x 100 as 0000000000"},
    {"CampoLivre", 144, 25, Alfa, Calculado, "campo_livre, plain, up, S25, not cut"},
    {"Brancos3", 169, 28, Alfa, Brancos, ""},
    {"NossoNumero", 197, 20, Alfa, Direita, "first 20 of nosso_numero"},
    {"Brancos4", 217, 3, Alfa, Brancos, ""},
    {"NumeroTitulo", 220, 15, Alfa, LimparMaiusculas, "numero_titulo, first 15, plain, up, S15"},
    {"Constante14", 235, 2, Constante, Literal, "", "14"},
    {"Brancos5", 237, 5, Alfa, Brancos, ""},
    {"DataVencimento", 242, 6, Numerico, Calculado, "data_vencimento_sem_formato as DDMMYY"},
    {"Zeros2", 248, 11, Constante, Literal, "", "00000000000"},
    {"Constante01", 259, 2, Constante, Literal, "", "01"},
    {"Brancos6", 261, 2, Alfa, Brancos, ""},
    {"CampoControle", 263, 18, Numerico, Calculado, "control field"},
    {"AgenciaFavorecido", 281, 5, Numerico, Zeros, "first 5 of codigo_agencia_fornecedor"},
    {"ContaFavorecido", 286, 15, Numerico, Zeros, "first 15 of conta_corrente"},
    {"Brancos7", 301, 14, Alfa, Brancos, ""},
};

// Banco is one literal of 18 characters, 3 of number, 8 of name and 7 blanks. The blanks count:
// without them DataGeracao would not stand at 85.
constexpr Campo kCamposHeader[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "0"},
    {"CodigoRemessa", 2, 1, Constante, Literal, "", "1"},
    {"LiteralRemessa", 3, 7, Constante, Literal, "", "REMESSA"},
    {"CodigoServico", 10, 2, Constante, Literal, "", "08"},
    {"LiteralServico", 12, 14, Constante, Literal, "", "CONTAS A PAGAR"},
    {"AgenciaPagador", 26, 4, Numerico, Zeros, "first 4 of Q_Parametro.codigo_agencia"},
    {"ContaPagador", 30, 6, Numerico, Zeros, "first 6 of Q_Parametro.numero_conta"},
    {"DigitoPagador", 36, 1, Numerico, Zeros, "first 1 of Q_Parametro.digito_conta"},
    {"NomeEmpresa", 37, 30, Alfa, CortarMaiusculas, "Q_Parametro.razao_social_empresa"},
    {"Banco", 67, 18, Constante, Literal, "", "409UNIBANCO       "},
    {"DataGeracao", 85, 6, Numerico, Calculado, "today as DDMMYY"},
    {"Brancos1", 91, 224, Alfa, Brancos, ""},
    {"NumeroSequencial", 315, 6, Constante, Literal, "", "000001"},
};

// Both sequence rows get the same text from Trailer. The 288 blanks keep the second one at 315, as
// in the other records.
constexpr Campo kCamposTrailer[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "9"},
    {"QuantidadePagamentos", 2, 6, Numerico, Zeros, "first 6 of qtd_pagamentos of the last row"},
    {"ValorTotal", 8, 13, Numerico, Calculado, "amount13 of ValorGravado"},
    {"Sequencia", 21, 6, Numerico, Zeros, "line sequence"},
    {"Brancos1", 27, 288, Alfa, Brancos, ""},
    {"NumeroSequencial", 315, 6, Numerico, Zeros, "line sequence"},
};

// monta appends the fields in the order of the joined array, so the blocks must be listed by
// column. "01" starts its blocks at 1, 13, 51, 54, 55, 68, 125, 177, 220, 261, 263, 281, 297 and
// 315. A block that changes length must be balanced within every detail that joins it.
constexpr auto k01 = JuntaCampos(kPagador, kCampos01, kOperacao, kFinalidade, kValor, kFavorecido68, kEndereco,
                                 kCampos01b, kTitulo220, kZero261, kControle263, kInscricao281, kCampos01c,
                                 kSequencia);
// Differs from "01" at 13-50, 125-219 and 297-314; the other blocks are the same.
constexpr auto k02 = JuntaCampos(kPagador, kContaFavorecido02, kOperacao, kFinalidade, kValor, kFavorecido68,
                                 kCampos02, kTitulo220, kZero261, kControle263, kInscricao281, kCampos02b, kSequencia);
// kCampos03 covers 125-314, so the blocks for title, control field and registration are not
// joined.
constexpr auto k03 = JuntaCampos(kPagador, kContaFavorecido02, kOperacao, kSemFinalidade, kValor, kFavorecido68,
                                 kCampos03, kSequencia);
// Has the address of "01" but blanks at 177-219, 261-262 and 297-314.
constexpr auto k04 = JuntaCampos(kPagador, kCampos04, kOperacao, kFinalidade, kValor, kFavorecido68, kEndereco,
                                 kCampos04b, kTitulo220, kBrancos261, kControle263, kInscricao281, kCampos04c,
                                 kSequencia);
// The tax details follow one pattern: their own data at 13, the contributor at 68, dates and name
// at 83, the tax at 129, and item number with control field at 248.
constexpr auto k05 = JuntaCampos(kPagador, kCampos05, kOperacao, kFinalidade, kValor, kContribuinte05,
                                 kContribuinte83, kTributo129, kFim05, kTributo248, kSequencia);
constexpr auto k06 = JuntaCampos(kPagador, kCampos06, kOperacao, kFinalidade, kValor, kContribuinte06,
                                 kContribuinte83, kTributo129, kFim06, kTributo248, kSequencia);
// Needs no closing block at 238, because kTributo07 already runs to 247.
constexpr auto k07 = JuntaCampos(kPagador, kCampos07, kOperacao, kFinalidade, kValor, kContribuinte07,
                                 kContribuinte83, kTributo07, kTributo248, kSequencia);
// kCampos30 brings its own record type and payer rows, so kPagador must not be joined.
constexpr auto k30 = JuntaCampos(kCampos30, kSequencia);
constexpr auto k31 = JuntaCampos(kPagador, kCampos31, kOperacao, kFinalidade, kValor, kFavorecido68, kCampos31b,
                                 kSequencia);

} // namespace

// The extern declarations in the included header make these const objects visible to the functions
// that compose the lines; without them they would be private to this file. The name appears in
// monta's message when a field has no value.
const Registro kHeader{"Unibanco header", 320, kCamposHeader};
// DetalheDaModalidade returns the addresses of the nine details. A further one needs a declaration
// in the header, a row in that function, and a value in Detalhe for each of its fields that is
// neither Literal nor Brancos.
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

// The Citibank PAY and TRL records field by field, in the bank's column order.

#include "remittance/LayoutCitiBank.h"

namespace kf::remittance::citibank {

namespace {

using enum Tipo;
using enum Regra;

// Each row gives the name that Pay uses, the first column counted from 1, the width, the type, the
// filling rule, a note on the source and, for a Literal, its text. The fields leave no gap: each
// starts where the one before ends, as ContaPagadora at 7 with 10 characters puts DataPagamento at
// 17, and the last covers 499 to 600. Widening a field therefore moves every start below it. Pay
// hands Calculado fields over at full width already, while Zeros fields arrive without padding.
constexpr Campo kCamposPay[] = {
    {"TipoRegistro", 1, 3, Constante, Literal, "", "PAY"},
    {"CodigoProduto", 4, 3, Constante, Literal, "", "076"},
    {"ContaPagadora", 7, 10, Numerico, Zeros, "first 10 of Q_Parametro.numero_conta"},
    {"DataPagamento", 17, 6, Numerico, Calculado, "Q_Pagamento.data_pagamento as YYMMDD"},
    {"CodigoCompensacao", 23, 3, Numerico, Zeros, "first 3 of codigo_compensacao"},
    {"ReferenciaPagamento", 26, 15, Numerico, Zeros, "trimmed sequencial_item_pagamento"},
    {"SequenciaLinha", 41, 8, Numerico, Zeros, "line sequence, 2 for the first line"},
    {"InscricaoFavorecido", 49, 14, Numerico, Zeros, "first 14 of the digits of cnpj_favorecido"},
    {"Moeda", 63, 3, Constante, Literal, "", "BRL"},
    {"Brancos1", 66, 10, Alfa, Brancos, ""},
    {"ValorPagamento", 76, 15, Numerico, Calculado, "amount15 of V"},
    {"Zeros1", 91, 6, Constante, Literal, "", "000000"},
    {"Brancos2", 97, 60, Alfa, Brancos, ""},
    {"Zeros2", 157, 6, Constante, Literal, "", "000000"},
    {"TipoDocumento", 163, 2, Numerico, Zeros, "trimmed Tipo_Documento"},
    {"Constante1", 165, 2, Constante, Literal, "", "01"},
    {"NomeFavorecido", 167, 80, Alfa, CortarMaiusculas, "razao_social_favorecido"},
    {"EnderecoFavorecido", 247, 30, Alfa, CortarMaiusculas, "endereco_fornecedor"},
    {"CidadeFavorecido", 277, 15, Alfa, CortarMaiusculas, "cidade_fornecedor"},
    {"UfFavorecido", 292, 2, Alfa, CortarMaiusculas, "uf_fornecedor"},
    {"CepFavorecido", 294, 8, Numerico, Zeros, "first 8 of Numero8(cep_fornecedor)"},
    {"Zeros3", 302, 11, Constante, Literal, "", "00000000000"},
    {"BancoFavorecido", 313, 3, Numerico, Calculado, "another bank: first 3 of codigo_banco_fornecedor; 745: zeros"},
    {"AgenciaFavorecido", 316, 4, Numerico, Calculado,
     "another bank: first 4 of codigo_agencia_fornecedor; 745: zeros"},
    {"Brancos3", 320, 4, Alfa, Brancos, ""},
    {"ContaFavorecido", 324, 15, Numerico, Calculado, "another bank: first 15 of conta_corrente; 745: zeros"},
    {"Brancos4", 339, 1, Alfa, Brancos, ""},
    {"Constante2", 340, 2, Constante, Literal, "", "01"},
    {"Brancos5", 342, 47, Alfa, Brancos, ""},
    {"Zeros4", 389, 45, Constante, Literal, "", "000000000000000000000000000000000000000000000"},
    {"ContaCitiBank", 434, 10, Numerico, Calculado, "745: first 10 of conta_corrente; another bank: zeros"},
    {"TipoContaCitiBank", 444, 2, Numerico, Calculado, "745: 01; another bank: 00"},
    {"FilialDestino", 446, 3, Numerico, Zeros, "first 3 of codigo_filial"},
    {"LinhaDigitavel", 449, 50, Numerico, Zeros, "first 50 of linha_digitavel_boleto"},
    {"Brancos6", 499, 102, Alfa, Brancos, ""},
};

// The same contiguous scheme, ending at 64 + 37 - 1 = 100. The count appears at 4 and again at 49,
// under two names because a field is addressed by its name.
constexpr Campo kCamposTrl[] = {
    {"TipoRegistro", 1, 3, Constante, Literal, "", "TRL"},
    {"QuantidadePagamentos", 4, 15, Numerico, Zeros, "first 15 of qtd_pagamentos of the last row"},
    {"ValorTotal", 19, 15, Numerico, Calculado, "amount15 of ValorGravado"},
    {"Zeros1", 34, 15, Constante, Literal, "", "000000000000000"},
    {"QuantidadePagamentos2", 49, 15, Numerico, Zeros, "first 15 of qtd_pagamentos"},
    {"Brancos1", 64, 37, Alfa, Brancos, ""},
};

} // namespace

// The length must match the last column of its table. The extern declarations in the included
// header give these constants external linkage; a const at namespace scope would otherwise be
// visible in this source alone, and the functions that build the lines could not link to it.
const Registro kPay{"Citibank PAY", 600, kCamposPay};
const Registro kTrl{"Citibank TRL", 100, kCamposTrl};

} // namespace kf::remittance::citibank

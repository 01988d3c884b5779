// The Citibank PAY and TRL records field by field, in the bank's column order, each field with its
// source.

#include "remittance/tables/LayoutCitiBank.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/engine/RotinasRemessa.h"
#include "remittance/tables/ValoresClassicos.h"

namespace kf::remittance::citibank {

namespace {

using namespace Qt::Literals::StringLiterals;
using enum Tipo;
using enum Regra;

// clang-format off
constexpr Campo kCamposPay[] = {
    {"TipoRegistro", 1, 3, Constante, Literal, "", "PAY"},
    {"CodigoProduto", 4, 3, Constante, Literal, "", "076"},
    {"ContaPagadora", 7, 10, Numerico, Zeros, "first 10 of Q_Parametro.numero_conta", {},
     KF_FONTE(c.parametro.text(u"numero_conta"_s).left(10))},
    {"DataPagamento", 17, 6, Numerico, Calculado, "Q_Pagamento.data_pagamento as YYMMDD", {},
     KF_FONTE(rtl::FormatDateTime(u"yymmdd"_s, c.dataPagamento))},
    {"CodigoCompensacao", 23, 3, Numerico, Zeros, "first 3 of codigo_compensacao", {},
     KF_FONTE(c.item.text(u"codigo_compensacao"_s).left(3))},
    {"ReferenciaPagamento", 26, 15, Numerico, Zeros, "trimmed sequencial_item_pagamento", {},
     KF_FONTE(rtl::Trim(c.item.text(u"sequencial_item_pagamento"_s)))},
    {"SequenciaLinha", 41, 8, Numerico, Zeros, "line sequence, 2 for the first line", {},
     KF_FONTE(rtl::FloatToStr(c.sequencia))},
    {"InscricaoFavorecido", 49, 14, Numerico, Zeros, "first 14 of the digits of cnpj_favorecido", {},
     KF_FONTE(foundation::SomenteNumeros(c.item.text(u"cnpj_favorecido"_s)).left(14))},
    {"Moeda", 63, 3, Constante, Literal, "", "BRL"},
    {"Brancos1", 66, 10, Alfa, Brancos, ""},
    {"ValorPagamento", 76, 15, Numerico, Calculado, "amount15 of V", {}, KF_FONTE(classico::Valor15(c.valorPagamento))},
    {"Zeros1", 91, 6, Constante, Literal, "", "000000"},
    {"Brancos2", 97, 60, Alfa, Brancos, ""},
    {"Zeros2", 157, 6, Constante, Literal, "", "000000"},
    {"TipoDocumento", 163, 2, Numerico, Zeros, "trimmed Tipo_Documento", {},
     KF_FONTE(rtl::Trim(c.item.text(u"Tipo_Documento"_s)))},
    {"Constante1", 165, 2, Constante, Literal, "", "01"},
    {"NomeFavorecido", 167, 80, Alfa, CortarMaiusculas, "razao_social_favorecido", {},
     KF_FONTE(c.item.text(u"razao_social_favorecido"_s))},
    {"EnderecoFavorecido", 247, 30, Alfa, CortarMaiusculas, "endereco_fornecedor", {},
     KF_FONTE(c.item.text(u"endereco_fornecedor"_s))},
    {"CidadeFavorecido", 277, 15, Alfa, CortarMaiusculas, "cidade_fornecedor", {},
     KF_FONTE(c.item.text(u"cidade_fornecedor"_s))},
    {"UfFavorecido", 292, 2, Alfa, CortarMaiusculas, "uf_fornecedor", {}, KF_FONTE(c.item.text(u"uf_fornecedor"_s))},
    {"CepFavorecido", 294, 8, Numerico, Zeros, "first 8 of Numero8(cep_fornecedor)", {},
     KF_FONTE(foundation::Numero8(c.item.text(u"cep_fornecedor"_s)).left(8))},
    {"Zeros3", 302, 11, Constante, Literal, "", "00000000000"},
    {"BancoFavorecido", 313, 3, Numerico, Calculado, "another bank: first 3 of codigo_banco_fornecedor; 745: zeros", {},
     KF_FONTE(c.citibank ? u"000"_s : ZerosEsquerda(c.item.text(u"codigo_banco_fornecedor"_s).left(3), 3))},
    {"AgenciaFavorecido", 316, 4, Numerico, Calculado,
     "another bank: first 4 of codigo_agencia_fornecedor; 745: zeros", {},
     KF_FONTE(c.citibank ? u"0000"_s : ZerosEsquerda(c.item.text(u"codigo_agencia_fornecedor"_s).left(4), 4))},
    {"Brancos3", 320, 4, Alfa, Brancos, ""},
    {"ContaFavorecido", 324, 15, Numerico, Calculado, "another bank: first 15 of conta_corrente; 745: zeros", {},
     KF_FONTE(c.citibank ? QString(15, u'0') : ZerosEsquerda(c.item.text(u"conta_corrente"_s).left(15), 15))},
    {"Brancos4", 339, 1, Alfa, Brancos, ""},
    {"Constante2", 340, 2, Constante, Literal, "", "01"},
    {"Brancos5", 342, 47, Alfa, Brancos, ""},
    {"Zeros4", 389, 45, Constante, Literal, "", "000000000000000000000000000000000000000000000"},
    {"ContaCitiBank", 434, 10, Numerico, Calculado, "745: first 10 of conta_corrente; another bank: zeros", {},
     KF_FONTE(c.citibank ? ZerosEsquerda(c.item.text(u"conta_corrente"_s).left(10), 10) : QString(10, u'0'))},
    {"TipoContaCitiBank", 444, 2, Numerico, Calculado, "745: 01; another bank: 00", {},
     KF_FONTE(c.citibank ? u"01"_s : u"00"_s)},
    {"FilialDestino", 446, 3, Numerico, Zeros, "first 3 of codigo_filial", {},
     KF_FONTE(c.item.text(u"codigo_filial"_s).left(3))},
    {"LinhaDigitavel", 449, 50, Numerico, Zeros, "first 50 of linha_digitavel_boleto", {},
     KF_FONTE(c.item.text(u"linha_digitavel_boleto"_s).left(50))},
    {"Brancos6", 499, 102, Alfa, Brancos, ""},
};
// clang-format on

// clang-format off
constexpr Campo kCamposTrl[] = {
    {"TipoRegistro", 1, 3, Constante, Literal, "", "TRL"},
    {"QuantidadePagamentos", 4, 15, Numerico, Zeros, "first 15 of qtd_pagamentos of the last row", {},
     KF_FONTE(c.qtdPagamentos.left(15))},
    {"ValorTotal", 19, 15, Numerico, Calculado, "amount15 of ValorGravado", {},
     KF_FONTE(classico::Valor15(c.valorGravado))},
    {"Zeros1", 34, 15, Constante, Literal, "", "000000000000000"},
    {"QuantidadePagamentos2", 49, 15, Numerico, Zeros, "first 15 of qtd_pagamentos", {},
     KF_FONTE(c.qtdPagamentos.left(15))},
    {"Brancos1", 64, 37, Alfa, Brancos, ""},
};
// clang-format on

static_assert(layout::CobreRegistro(kCamposPay, 600));
static_assert(layout::CobreRegistro(kCamposTrl, 100));

} // namespace

const Registro kPay{"Citibank PAY", 600, kCamposPay};
const Registro kTrl{"Citibank TRL", 100, kCamposTrl};

} // namespace kf::remittance::citibank

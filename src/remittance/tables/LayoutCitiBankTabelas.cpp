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
#include "remittance/checks/InscricaoFavorecido.h"
#include "remittance/engine/RotinasRemessa.h"
#include "remittance/tables/ValoresClassicos.h"

namespace kf::remittance::citibank {

namespace {

using namespace Qt::Literals::StringLiterals;
using enum Tipo;
using enum Regra;

// The first 14 of the payee's digits, or an alphanumeric CNPJ's 14 characters.
QString inscricao(const QString &cnpj) {
    // A null result means the text is no alphanumeric CNPJ, and the digits are used instead:
    // 12.345.678/0001-95 gives 12345678000195. The alphanumeric form must be tried first, because
    // keeping digits alone would drop its letters.
    const QString alfanumerico = CnpjAlfanumerico(cnpj);
    return alfanumerico.isNull() ? foundation::SomenteNumeros(cnpj).left(14) : alfanumerico;
}

// The fields follow one another without a gap and the last blank ends at 600, so a changed width
// shifts what comes after it. The payee's account has two places, chosen by c.citibank. At bank
// 341, account 12345 goes zero-filled to 324-338, with bank and agency at 313-319 and zeros at
// 434-445. At 745 it goes to 434-443 as 0000012345, followed by 01, and the first place is zeros.
// Rows using left() cut the value themselves, so RecusasPay cannot notice an overlong one there;
// the payment reference, agency and account are passed whole.
constexpr Campo kCamposPay[] = {
    K("TipoRegistro", 1, "PAY"),
    K("CodigoProduto", 4, "076"),
    N("ContaPagadora", 7, 10, "first 10 of Q_Parametro.numero_conta",
      KF_FONTE(c.parametro.text(u"numero_conta"_s).left(10))),
    CN("DataPagamento", 17, 6, "Q_Pagamento.data_pagamento as YYMMDD",
       KF_FONTE(rtl::FormatDateTime(u"yymmdd"_s, c.dataPagamento))),
    N("CodigoCompensacao", 23, 3, "first 3 of codigo_compensacao",
      KF_FONTE(c.item.text(u"codigo_compensacao"_s).left(3))),
    N("ReferenciaPagamento", 26, 15, "trimmed sequencial_item_pagamento",
      KF_FONTE(rtl::Trim(c.item.text(u"sequencial_item_pagamento"_s)))),
    N("SequenciaLinha", 41, 8, "line sequence, 2 for the first line", KF_FONTE(rtl::FloatToStr(c.sequencia))),
    N("InscricaoFavorecido", 49, 14, "first 14 of the digits of cnpj_favorecido, or an alphanumeric CNPJ's 14",
      KF_FONTE(inscricao(c.item.text(u"cnpj_favorecido"_s)))),
    K("Moeda", 63, "BRL"),
    B("Brancos1", 66, 10),
    CN("ValorPagamento", 76, 15, "amount15 of V", KF_FONTE(classico::Valor15(c.valorPagamento))),
    K("Zeros1", 91, "000000"),
    B("Brancos2", 97, 60),
    K("Zeros2", 157, "000000"),
    N("TipoDocumento", 163, 2, "trimmed Tipo_Documento", KF_FONTE(rtl::Trim(c.item.text(u"Tipo_Documento"_s)))),
    K("Constante1", 165, "01"),
    T1("NomeFavorecido", 167, 80, "razao_social_favorecido", KF_FONTE(c.item.text(u"razao_social_favorecido"_s))),
    T1("EnderecoFavorecido", 247, 30, "endereco_fornecedor", KF_FONTE(c.item.text(u"endereco_fornecedor"_s))),
    T1("CidadeFavorecido", 277, 15, "cidade_fornecedor", KF_FONTE(c.item.text(u"cidade_fornecedor"_s))),
    T1("UfFavorecido", 292, 2, "uf_fornecedor", KF_FONTE(c.item.text(u"uf_fornecedor"_s))),
    N("CepFavorecido", 294, 8, "first 8 of Numero8(cep_fornecedor)",
      KF_FONTE(foundation::Numero8(c.item.text(u"cep_fornecedor"_s)).left(8))),
    K("Zeros3", 302, "00000000000"),
    CN("BancoFavorecido", 313, 3, "another bank: first 3 of codigo_banco_fornecedor; 745: zeros",
       KF_FONTE(c.citibank ? u"000"_s : ZerosEsquerda(c.item.text(u"codigo_banco_fornecedor"_s).left(3), 3))),
    CN("AgenciaFavorecido", 316, 4, "another bank: codigo_agencia_fornecedor, Z4; 745: zeros",
       KF_FONTE(c.citibank ? u"0000"_s : ZerosEsquerda(c.item.text(u"codigo_agencia_fornecedor"_s), 4))),
    B("Brancos3", 320, 4),
    CN("ContaFavorecido", 324, 15, "another bank: conta_corrente, Z15; 745: zeros",
       KF_FONTE(c.citibank ? QString(15, u'0') : ZerosEsquerda(c.item.text(u"conta_corrente"_s), 15))),
    B("Brancos4", 339, 1),
    K("Constante2", 340, "01"),
    B("Brancos5", 342, 47),
    K("Zeros4", 389, "000000000000000000000000000000000000000000000"),
    CN("ContaCitiBank", 434, 10, "745: conta_corrente, Z10; another bank: zeros",
       KF_FONTE(c.citibank ? ZerosEsquerda(c.item.text(u"conta_corrente"_s), 10) : QString(10, u'0'))),
    CN("TipoContaCitiBank", 444, 2, "745: 01; another bank: 00", KF_FONTE(c.citibank ? u"01"_s : u"00"_s)),
    N("FilialDestino", 446, 3, "first 3 of codigo_filial", KF_FONTE(c.item.text(u"codigo_filial"_s).left(3))),
    N("LinhaDigitavel", 449, 50, "first 50 of linha_digitavel_boleto",
      KF_FONTE(c.item.text(u"linha_digitavel_boleto"_s).left(50))),
    B("Brancos6", 499, 102),
};

// The count stands twice, at 004-018 and 049-063, from the same text, so the two rows must change
// together. It is taken as the caller delivers it; nothing is counted here. The total goes through
// the same Valor15 as the PAY amounts, which keeps the two in one format. The last blank ends at
// 100.
constexpr Campo kCamposTrl[] = {
    K("TipoRegistro", 1, "TRL"),
    N("QuantidadePagamentos", 4, 15, "first 15 of qtd_pagamentos of the last row", KF_FONTE(c.qtdPagamentos.left(15))),
    CN("ValorTotal", 19, 15, "amount15 of ValorGravado", KF_FONTE(classico::Valor15(c.valorGravado))),
    K("Zeros1", 34, "000000000000000"),
    N("QuantidadePagamentos2", 49, 15, "first 15 of qtd_pagamentos", KF_FONTE(c.qtdPagamentos.left(15))),
    B("Brancos1", 64, 37),
};

} // namespace

// Defined outside the unnamed namespace because the header declares both records extern for other
// files. The lengths 600 and 100 match the last column of each table.
const Registro kPay{"Citibank PAY", 600, kCamposPay};
const Registro kTrl{"Citibank TRL", 100, kCamposTrl};

} // namespace kf::remittance::citibank

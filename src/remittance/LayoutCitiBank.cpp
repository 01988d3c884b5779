/*
 * Builds the text of the two Citibank lines from database rows. Pay and Trl name the fields in the
 * column order of kPay and kTrl, cut or convert the source values, and let MontadorLinha assemble
 * the line. FavorecidoCitiBank decides which of two groups of account fields in the PAY line
 * carries the payee's account and which is zeroed. Nothing is kept between calls, so the caller
 * supplies the line sequence and the totals.
 */
#include "remittance/LayoutCitiBank.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"
#include "remittance/ValoresClassicos.h"

namespace kf::remittance::citibank {

using namespace Qt::Literals::StringLiterals;

bool FavorecidoCitiBank(const ItemRow &item) { return item.text(u"codigo_banco_fornecedor"_s) == QLatin1String("745"); }

// The account is written once, in the place that the payee's bank calls for. For account 1234567
// at bank 745, BancoFavorecido, AgenciaFavorecido and ContaFavorecido are zeros, ContaCitiBank is
// 0001234567 and TipoContaCitiBank is 01. At another bank ContaFavorecido is 000000001234567,
// ContaCitiBank is ten zeros and the type is 00. A change to one group needs the matching change
// in the other.
QString Pay(const ItemRow &item, const ItemRow &parametro, rtl::TDateTime dataPagamento, double sequencia,
            double valorPagamento) {
    const auto col = [&](const QString &c) { return item.text(c); };
    const bool citibank = FavorecidoCitiBank(item);
    return MontadorLinha(kPay)
        .fixo("TipoRegistro")
        .fixo("CodigoProduto")
        .valor("ContaPagadora", parametro.text(u"numero_conta"_s).left(10))
        .valor("DataPagamento", rtl::FormatDateTime(u"yymmdd"_s, dataPagamento))
        .valor("CodigoCompensacao", col(u"codigo_compensacao"_s).left(3))
        .valor("ReferenciaPagamento", rtl::Trim(col(u"sequencial_item_pagamento"_s)))
        .valor("SequenciaLinha", rtl::FloatToStr(sequencia))
        .valor("InscricaoFavorecido", foundation::SomenteNumeros(col(u"cnpj_favorecido"_s)).left(14))
        .fixo("Moeda")
        .fixo("Brancos1")
        .valor("ValorPagamento", classico::Valor15(valorPagamento))
        .fixo("Zeros1")
        .fixo("Brancos2")
        .fixo("Zeros2")
        .valor("TipoDocumento", rtl::Trim(col(u"Tipo_Documento"_s)))
        .fixo("Constante1")
        .valor("NomeFavorecido", col(u"razao_social_favorecido"_s))
        .valor("EnderecoFavorecido", col(u"endereco_fornecedor"_s))
        .valor("CidadeFavorecido", col(u"cidade_fornecedor"_s))
        .valor("UfFavorecido", col(u"uf_fornecedor"_s))
        .valor("CepFavorecido", foundation::Numero8(col(u"cep_fornecedor"_s)).left(8))
        .fixo("Zeros3")
        .valor("BancoFavorecido", citibank ? u"000"_s : ZerosEsquerda(col(u"codigo_banco_fornecedor"_s).left(3), 3))
        .valor("AgenciaFavorecido",
               citibank ? u"0000"_s : ZerosEsquerda(col(u"codigo_agencia_fornecedor"_s).left(4), 4))
        .fixo("Brancos3")
        .valor("ContaFavorecido", citibank ? QString(15, u'0') : ZerosEsquerda(col(u"conta_corrente"_s).left(15), 15))
        .fixo("Brancos4")
        .fixo("Constante2")
        .fixo("Brancos5")
        .fixo("Zeros4")
        .valor("ContaCitiBank", citibank ? ZerosEsquerda(col(u"conta_corrente"_s).left(10), 10) : QString(10, u'0'))
        .valor("TipoContaCitiBank", citibank ? u"01"_s : u"00"_s)
        .valor("FilialDestino", col(u"codigo_filial"_s).left(3))
        .valor("LinhaDigitavel", col(u"linha_digitavel_boleto"_s).left(50))
        .fixo("Brancos6")
        .linha();
}

// The count comes as text and fills both quantity fields, cut to the same 15 characters so that
// they agree. The amount uses the same Valor15 conversion as the PAY lines it totals.
QString Trl(const QString &qtdPagamentos, double valorGravado) {
    return MontadorLinha(kTrl)
        .fixo("TipoRegistro")
        .valor("QuantidadePagamentos", qtdPagamentos.left(15))
        .valor("ValorTotal", classico::Valor15(valorGravado))
        .fixo("Zeros1")
        .valor("QuantidadePagamentos2", qtdPagamentos.left(15))
        .fixo("Brancos1")
        .linha();
}

} // namespace kf::remittance::citibank

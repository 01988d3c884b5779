/*
 * Derives an item's surcharges and discounts from its columns and turns amounts into digit text
 * without a decimal separator. CalculaValores returns both sums together, and ValorPagamento
 * applies them to a gross amount. Nothing is kept between calls, and amounts stay doubles until
 * the formatting functions round them.
 */
#include "remittance/ValoresClassicos.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
// this subsystem
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"

namespace kf::remittance::classico {

namespace {

using namespace Qt::Literals::StringLiterals;

// True only for a zero valor_documento with a payment method the mode names: 31 under Pagfor, COB
// or CAB under the remaining mode. CalculaValores then drops both sums, however they were reached.
bool semValorDocumento(const ItemRow &item, ZeraValores zera) {
    if (zera == ZeraValores::Nenhum || item.number(u"valor_documento"_s) != 0) return false;
    const QString modalidade = item.text(u"modalidade_pagamento"_s);
    if (zera == ZeraValores::Pagfor) return modalidade == QLatin1String("31");
    return modalidade == QLatin1String("COB") || modalidade == QLatin1String("CAB");
}

} // namespace

Valores CalculaValores(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje, ZeraValores zera,
                       DescontoDiario diario) {
    Valores v;
    if (item.text(u"tipo"_s) != QLatin1String("D")) return v;
    const auto num = [&](const QString &c) { return item.number(c); };
    // A null date counts as before the payment date.
    const auto desdePagamento = [&](const QString &c) { return !item.isNull(c) && item.date(c) >= dataPagamento; };
    // Under type P the discount is a percentage of the gross value: 5 on 200.00 gives 10.00. Under
    // other types it is already an amount.
    const auto desconto = [&]() -> double {
        if (item.text(u"TIPO_DESCONTO"_s) == QLatin1String("P"))
            return double(num(u"VALOR_BRUTO"_s) * (static_cast<long double>(num(u"DESCONTO"_s)) / 100.0L));
        return num(u"DESCONTO"_s);
    };
    // TDateTime counts in days, so a daily discount of 0.50 with 10 days left gives 5.00.
    const auto descontoDiario = [&]() {
        return num(u"DESCONTO_DIARIO"_s) * (item.date(u"DATA_VENCIMENTO_ORIGINAL"_s) - hoje);
    };

    double despesas = 0, juros = 0;
    if (num(u"DESPESAS"_s) != 0) despesas = num(u"DESPESAS"_s);
    if (num(u"DIAS_ATRASO"_s) > 0) {
        // Without expenses the fine takes their place and the interest is added: fine 2 and
        // interest 3 give 5. With expenses of 4 and the same fine the sum is 6, and VALOR_MORA
        // stays out.
        if (despesas == 0) {
            despesas = num(u"MULTA"_s);
            juros = num(u"VALOR_MORA"_s);
        } else if (num(u"MULTA"_s) > 0) {
            juros = num(u"MULTA"_s); // the fine takes the interest's place beside the expenses
        } else if (num(u"MORA_DIARIA"_s) > 0) {
            juros = num(u"VALOR_MORA"_s);
        }
    }

    double abatimento = num(u"ABATIMENTO"_s) > 0 ? num(u"ABATIMENTO"_s) : 0;
    double parteDesconto = 0;
    const bool vencimentoOriginal = desdePagamento(u"DATA_VENCIMENTO_ORIGINAL"_s) && num(u"DESCONTO_DIARIO"_s) > 0;
    if (abatimento == 0) {
        // Without a rebate the fixed and the daily discount may both apply.
        if (desdePagamento(u"DATA_DESCONTO1"_s)) abatimento = desconto();
        const bool antesDoVencimento = diario == DescontoDiario::AteOVencimento ||
                                       rtl::Int(hoje) < item.date(u"DATA_VENCIMENTO_ORIGINAL"_s);
        if (vencimentoOriginal && antesDoVencimento) parteDesconto = descontoDiario();
    } else {
        // Beside a rebate at most one discount counts, the fixed one first: rebate 10, fixed 5 and
        // daily 3 give 15, not 18.
        if (desdePagamento(u"DATA_DESCONTO1"_s) && num(u"DESCONTO"_s) > 0) parteDesconto = desconto();
        else if (vencimentoOriginal) parteDesconto = descontoDiario();
    }

    v.Descontos = abatimento + parteDesconto;
    v.Acrescimos = despesas + juros;
    if (semValorDocumento(item, zera)) v = {};
    return v;
}

double ValorPagamento(double valorBruto, const Valores &valores) {
    return valorBruto - valores.Acrescimos + valores.Descontos;
}

// The separator is looked up in the settings because it varies by locale. There is no padding to a
// width: 1234.5 gives 123450 and 0.05 gives 005.
QString Centavos(double valor) {
    QString texto = rtl::FormatFloat(u"0.00"_s, valor);
    const qsizetype virgula = texto.indexOf(rtl::formatSettings().DecimalSeparator);
    if (virgula >= 0) texto.remove(virgula, 1);
    return texto;
}

// 12.34 becomes 1234 and then 0000000001234; an amount needing more digits comes out longer than
// 13.
QString Valor13(double valor) { return ZerosEsquerda(rtl::FormatFloat(u"0000000000000"_s, valor * 100), 13); }

QString Valor15(double valor) { return ZerosEsquerda(rtl::FormatFloat(u"000000000000000"_s, valor * 100), 15); }

} // namespace kf::remittance::classico

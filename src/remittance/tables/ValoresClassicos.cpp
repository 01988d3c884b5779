/*
 * Works out from an item's columns what is added to and taken off a title, checks that the
 * resulting payment can be written, and turns amounts into digit strings. RecusaValorNegativo runs
 * CalculaValores and then ValorPagamento ahead of the writing, and reports at most one message per
 * item. Columns are read only when a branch needs them, so the path taken decides which bad value
 * raises.
 */
#include "remittance/tables/ValoresClassicos.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
// this subsystem
#include "remittance/engine/RotinasRemessa.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace kf::remittance::classico {

namespace {

using namespace Qt::Literals::StringLiterals;

// The mode is tested first, so Nenhum reads no column here, and the modality is read only when
// valor_documento is exactly 0.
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
    // Each column is read from the row once, the first time it is needed: the same reads in the
    // same order, so a value that is no number raises where it did.
    const auto lido = [&](std::optional<double> &valor, const QString &c) {
        // An empty optional marks a column as unread; a plain 0 could not, being an ordinary
        // amount.
        if (!valor) valor = item.number(c);
        return *valor;
    };
    std::optional<double> lidoDespesas, lidoMulta, lidoMora, lidoAbatimento, lidoDesconto, lidoDiario, lidoBruto;
    const auto despesasItem = [&] { return lido(lidoDespesas, u"DESPESAS"_s); };
    const auto multa = [&] { return lido(lidoMulta, u"MULTA"_s); };
    const auto mora = [&] { return lido(lidoMora, u"VALOR_MORA"_s); };
    const auto abatimentoItem = [&] { return lido(lidoAbatimento, u"ABATIMENTO"_s); };
    const auto descontoItem = [&] { return lido(lidoDesconto, u"DESCONTO"_s); };
    const auto diarioItem = [&] { return lido(lidoDiario, u"DESCONTO_DIARIO"_s); };
    // A null date reads as day 0: only day 0 asks whether it was null.
    std::optional<rtl::TDateTime> lidoVencimento;
    const auto vencimento = [&] {
        if (!lidoVencimento) lidoVencimento = item.date(u"DATA_VENCIMENTO_ORIGINAL"_s);
        return *lidoVencimento;
    };
    // A null date counts as before the payment date.
    const auto desdePagamento = [&](rtl::TDateTime dia, const QString &c) {
        return !(dia == 0 && item.isNull(c)) && dia >= dataPagamento;
    };
    // With type P the column is a percentage of the gross amount: VALOR_BRUTO 2000 and DESCONTO 5
    // give 100. Otherwise it is the amount itself.
    const auto desconto = [&]() -> double {
        if (item.text(u"TIPO_DESCONTO"_s) == QLatin1String("P"))
            return double(lido(lidoBruto, u"VALOR_BRUTO"_s) * (static_cast<long double>(descontoItem()) / 100.0L));
        return descontoItem();
    };
    // Dates count in days, so 0.50 a day with the due date 10 days ahead gives 5.00.
    const auto descontoDiario = [&]() { return diarioItem() * (vencimento() - hoje); };

    double despesas = 0, juros = 0;
    if (despesasItem() != 0) despesas = despesasItem();
    if (item.number(u"DIAS_ATRASO"_s) > 0) {
        // Without expenses the fine takes their place: MULTA 20 and VALOR_MORA 5 add up to 25.
        // With DESPESAS 10 the same columns give 10 + 20, and VALOR_MORA is left out. With
        // expenses and no fine, MORA_DIARIA only decides whether VALOR_MORA is added.
        if (despesas == 0) {
            despesas = multa();
            juros = mora();
        } else if (multa() > 0) {
            juros = multa(); // the fine takes the interest's place beside the expenses
        } else if (item.number(u"MORA_DIARIA"_s) > 0) {
            juros = mora();
        }
    }

    double abatimento = abatimentoItem() > 0 ? abatimentoItem() : 0;
    double parteDesconto = 0;
    const bool vencimentoOriginal = desdePagamento(vencimento(), u"DATA_VENCIMENTO_ORIGINAL"_s) && diarioItem() > 0;
    const auto desdePagamentoDesconto1 = [&] {
        return desdePagamento(item.date(u"DATA_DESCONTO1"_s), u"DATA_DESCONTO1"_s);
    };
    if (abatimento == 0) {
        // Without a rebate the fixed and the daily discount may both apply.
        if (desdePagamentoDesconto1()) abatimento = desconto();
        // Int drops the time of day, so at any hour of the due date itself today no longer counts
        // as before it.
        const bool antesDoVencimento = diario == DescontoDiario::AteOVencimento || rtl::Int(hoje) < vencimento();
        if (vencimentoOriginal && antesDoVencimento) parteDesconto = descontoDiario();
    } else {
        // Beside a rebate only one discount counts, the fixed one first: rebate 10, fixed 30 and
        // daily 5 give 40. Without the rebate, fixed and daily together give 35.
        if (desdePagamentoDesconto1() && descontoItem() > 0)
            parteDesconto = desconto();
        else if (vencimentoOriginal)
            parteDesconto = descontoDiario();
    }

    v.Descontos = abatimento + parteDesconto;
    v.Acrescimos = despesas + juros;
    // Comes last, after the columns were read, so a value that is no number still raises for an
    // item whose amounts end at zero.
    if (semValorDocumento(item, zera)) v = {};
    return v;
}

double ValorPagamento(double valorBruto, const Valores &valores) {
    return valorBruto - valores.Acrescimos + valores.Descontos;
}

bool RecusaValorNegativo(const ItemRow &item, AmbienteRegras &ambiente, ZeraValores zera,
                         const std::function<void(const QString &)> &registra) {
    if (const QString semValor = ValorSemValor(item); !semValor.isNull()) {
        registra(semValor);
        return true;
    }
    double aPagar = 0;
    try {
        const double bruto = item.number(u"VALOR_BRUTO"_s);
        const Valores valores = CalculaValores(item, ambiente.Pagamento().date(u"data_pagamento"_s), rtl::Date(), zera);
        if (const QString negativos = AcrescimosOuDescontosNegativos(item, valores.Acrescimos, valores.Descontos);
            !negativos.isNull()) {
            registra(negativos);
            return true;
        }
        // The smaller of the two is kept, so either one below zero is enough to refuse: gross 100
        // with additions of 130 gives -30.
        aPagar = std::min(bruto, ValorPagamento(bruto, valores));
    } catch (const std::exception &) {
        return false;
    }
    // Compared in whole cents: -0.004 rounds to 0 and passes, -0.01 is refused.
    if (rtl::RoundCents(aPagar) >= 0) return false;
    registra(ValorAPagarNegativo(aPagar));
    return true;
}

void SomaCentavos::Soma(double valor) { m_centavos += rtl::RoundCents(valor); }

// 1234.5 gets two decimals, and dropping the separator leaves 123450. The separator is taken from
// the format settings, so it need not be a comma.
QString Centavos(double valor) {
    QString texto = rtl::FormatFloat(u"0.00"_s, valor);
    const qsizetype virgula = texto.indexOf(rtl::formatSettings().DecimalSeparator);
    if (virgula >= 0) texto.remove(virgula, 1);
    return texto;
}

// The cents rounded once, on the value's own digits, not on the product by 100.
QString Valor13(double valor) {
    // 1234.56 becomes 123456 cents and is written 0000000123456.
    return ZerosEsquerda(rtl::FormatFloat(u"0000000000000"_s, double(rtl::RoundCents(valor))), 13);
}

QString Valor15(double valor) {
    return ZerosEsquerda(rtl::FormatFloat(u"000000000000000"_s, double(rtl::RoundCents(valor))), 15);
}

} // namespace kf::remittance::classico

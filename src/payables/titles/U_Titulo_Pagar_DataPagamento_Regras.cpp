/*
 * Picks the receipt layout for a configuration value and turns dates, amounts and payment rows
 * into the values and Portuguese texts the receipts print. The functions work from their arguments
 * and the constant layout table alone; none opens a query or touches a report element. The band
 * handlers pass in amounts and rows already fetched and copy the results into captions and memos.
 */
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"

// platform
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"

#include <cmath>

namespace kf::payables {

namespace {

// One row per configured value; the last row (empty value) is layout A.
constexpr EscolhaRecibo kEscolhas[] = {
    {"LAYOUT_B", LeiauteRecibo::B, false, "ppReport1"}, {"LAYOUT_F", LeiauteRecibo::F, false, "ppRLayout_F"},
    {"LAYOUT_E", LeiauteRecibo::E, false, "ppReport5"}, {"LAYOUT_C", LeiauteRecibo::C, true, "ppReport2"},
    {"LAYOUT_D", LeiauteRecibo::D, true, "ppReport3"},  {"", LeiauteRecibo::A, false, "ppReport4"},
};

} // namespace

const EscolhaRecibo &EscolheRecibo(const QString &valor) {
    for (const EscolhaRecibo &e : kEscolhas)
        if (*e.valor && valor == QLatin1String(e.valor)) return e;
    // An empty value also ends here, because the loop skips the row whose valor is empty. Layout A
    // must therefore stay last in the table.
    return kEscolhas[std::size(kEscolhas) - 1];
}

QVariant DataRecibo(rtl::TDateTime data, rtl::TDateTime hoje) {
    // The time of day is dropped first, so the last accepted day passes at any hour.
    const double dia = std::floor(data);
    if (dia < rtl::EncodeDate(1970, 1, 1) || dia > std::floor(hoje) + 3650) return {};
    return dia;
}

QString ValorRecibo(double valor) { return rtl::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), valor); }

QString ExtensoRecibo(const foundation::TExtenso &extenso, double valor) {
    return QLatin1Char('(') + extenso.GetExtenso(valor) + QLatin1Char(')');
}

QString FraseHistorico(int qtdBaixas, rtl::TDateTime dataBaixa, rtl::TDateTime dataPagamento) {
    // Whole days are compared, so a settlement at 14:30 still matches the payment date.
    const bool mesmoDia = std::floor(dataBaixa) == std::floor(dataPagamento);
    if (qtdBaixas == 1)
        return mesmoDia ? QStringLiteral("referente ao pagamento total do(s):")
                        : QStringLiteral("referente ao pagamento parcial do(s):");
    if (qtdBaixas > 1)
        return mesmoDia ? QStringLiteral("referente ao pagamento final do(s):")
                        : QStringLiteral("referente ao pagamento parcial do(s):");
    return {};
}

HistoricoRecibo LinhasHistorico(const std::vector<LinhaHistorico> &linhas, int limite) {
    HistoricoRecibo h;
    double ultimoTitulo = 0; // the last-title mark
    int observadas = 0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const LinhaHistorico &l = linhas[i];
        // A negative limite lifts both limits.
        if (limite < 0 || int(i) < limite) h.formas << l.descricao;
        if (l.observacao.isEmpty() || (limite >= 0 && observadas >= limite)) continue;
        ++observadas;
        // Observations of titles 7, 7 and 9 give number, blank, number. Both lists grow by one
        // line per pass, which keeps the two memos aligned.
        if (l.titulo != ultimoTitulo) {
            h.titulosObs << l.numeroTitulo;
            ultimoTitulo = l.titulo;
        } else {
            h.titulosObs << QString();
        }
        h.observacoes << l.observacao;
    }
    return h;
}

QString LinhaFormaPagamento(const QString &tipo, const QString &documento, const QString &data, const QString &valor) {
    return tipo + QStringLiteral("  ") + documento + QStringLiteral("  ") + data + QStringLiteral("  ") + valor;
}

QString FechamentoLayoutF(const QVariant &baixaLiquidada) {
    if (baixaLiquidada.toString() != QLatin1String("0"))
        return QStringLiteral(
            "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada "
            "mais tendo a receber. ");
    return QStringLiteral("Por ser verdade, firmo o presente recibo. ");
}

} // namespace kf::payables

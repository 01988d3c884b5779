// The payment history's currency captions and row styles as plain functions, and its report.

#include "payables/titles/U_Titulo_Pagar_Detalhe_Historico.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

// foundation
#include "foundation/RotinasBancoDados.h"
#include "foundation/U_Relatorio_Default.h"

namespace kf::payables {

// Turns the currency row of a title into captions and visibility flags, picks the text style of
// history rows, and builds the printed payment history. The caption and style functions work only
// on their arguments, so they need no form. The report creates its controls once in the
// constructor, from tables that fix column and total positions, and afterwards only switches or
// moves the few controls it kept pointers to.
LinhaLegendasMoeda LeLinhaLegendasMoeda(const db::DataSet &q) {
    auto texto = [&q](const char *c) { return q.FieldByName(QLatin1String(c)).AsString(); };
    LinhaLegendasMoeda l;
    l.cifra_nacional = texto("cifra_nacional");
    l.cifra_estrangeira1 = texto("cifra_estrangeira1");
    l.cifra_internacional1 = texto("cifra_internacional1");
    l.cifra_internacional2 = texto("cifra_internacional2");
    l.conta_moeda_internacional = q.FieldByName(QStringLiteral("conta_moeda_internacional")).AsFloat();
    return l;
}

// Builds the captions in steps: base names first, then the national symbol, then one of three
// cases for the foreign lines. With national "R$", first international "US$", no second one and
// account flag 1, the result is one visible settled line " (US$) " and emAbertoApos 1.
LegendasMoeda LegendasDaMoeda(const std::optional<LinhaLegendasMoeda> &linha, bool estrangeiro,
                              const QString &cifraTitulo, const QString &cifraIndice) {
    LegendasMoeda m;
    m.moedaNacional = QLatin1String(kMoedaNacional);
    m.moedaEstrangeira = cifraTitulo;
    if (linha) // 1
        m.moedaNacional += QStringLiteral(" (") + linha->cifra_nacional + QStringLiteral(") ");
    m.paineisEstrangeiros = estrangeiro; // 2
    // Must come before the cases below, since the last one appends its symbol to whichever name is
    // chosen here.
    if (estrangeiro) m.moedaEstrangeira = cifraIndice;
    if (!linha) return m; // both foreign lines hidden
    const LinhaLegendasMoeda &l = *linha;
    auto liquidado = [](const QString &cifra) {
        return QLatin1String(kLiquidado) + QStringLiteral(" (") + cifra + QStringLiteral(") ");
    };
    // An entirely blank row leaves both settled lines hidden. This test has to stay first: such a
    // row also meets the next condition, which would show a caption with empty brackets.
    if (l.cifra_estrangeira1.isEmpty() && l.cifra_internacional1.isEmpty() && l.cifra_internacional2.isEmpty() &&
        l.conta_moeda_internacional == 0) { // 3
    } else if (l.conta_moeda_internacional != 1 && l.cifra_internacional1.isEmpty() &&
               l.cifra_internacional2.isEmpty()) { // 4
        m.liquidado1 = liquidado(l.cifra_estrangeira1);
        m.liquidado1Visivel = true;
    } else { // 5
        m.moedaEstrangeira += QStringLiteral(" (") + l.cifra_internacional1 + QStringLiteral(") ");
        m.liquidado1Visivel = !l.cifra_internacional1.isEmpty();
        if (m.liquidado1Visivel) m.liquidado1 = liquidado(l.cifra_internacional1);
        m.liquidado2Visivel = !l.cifra_internacional2.isEmpty();
        if (m.liquidado2Visivel) m.liquidado2 = liquidado(l.cifra_internacional2);
    }
    // Tells after which settled line the open amount goes. The second line is tested first, so it
    // gives 2 even when the first is hidden.
    m.emAbertoApos = m.liquidado2Visivel ? 2 : m.liquidado1Visivel ? 1 : 0; // 6
    return m;
}

// White for the focused selection takes precedence, so a reversed payment shows red only while it
// is not selected with focus.
EstiloLinha EstiloBaixa(const QVariant &ESTORNO, bool selecionadaComFoco) {
    if (selecionadaComFoco) return {QColor(Qt::white), false};
    return {ESTORNO.toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black), false};
}

// A row belongs to the title when both keys are present and numerically equal. The null tests
// matter because two null variants both convert to 0 and would otherwise match. The own-row flag
// survives selection; only the navy colour gives way to white.
EstiloLinha EstiloConversao(const QVariant &chaveLinha, const QVariant &chaveTitulo, bool selecionadaComFoco) {
    const bool proprio =
        !chaveLinha.isNull() && !chaveTitulo.isNull() && chaveLinha.toDouble() == chaveTitulo.toDouble();
    if (selecionadaComFoco) return {QColor(Qt::white), proprio};
    return {proprio ? QColor(0, 0, 128) : QColor(Qt::black), proprio};
}

// --- the report ---

using namespace kf::report;
using foundation::reportframe::addText;

namespace {

// One report column; valor marks amounts, which get the number mask and right alignment.
struct Coluna {
    const char *titulo, *campo;
    double left, width;
    bool valor;
};

// Headings and detail fields are both laid out from this table, which keeps them aligned.
// Positions are absolute: "Conc." ends at 26 and "Data" starts at 28, so widening a column means
// shifting those after it.
constexpr Coluna kColunas[] = {
    {"Conc.", "CONCILIADO", 0, 26, false},        {"Data", "DATA", 28, 54, false},
    {"Tipo", "CODIGO_TIPO_BAIXA", 84, 26, false}, {"Moeda", "CIFRA", 112, 32, false},
    {"Bruto", "VALOR_BRUTO", 146, 60, true},      {"Acréscimos", "ACRESCIMOS", 208, 56, true},
    {"Descontos", "DESCONTOS", 266, 54, true},    {"Líquido", "VALOR_LIQUIDO", 322, 60, true},
    {"Banco", "CODIGO_BANCO", 386, 32, false},    {"Agência", "CODIGO_AGENCIA", 420, 40, false},
    {"Conta", "NUMERO_CONTA", 462, 56, false},    {"Documento", "DOCUMENTO", 520, 130, false},
    {"Usuário", "USUARIO", 652, 66, false},
};

// The part after the semicolon formats negative amounts, which keep a leading minus and two
// decimals.
const char *const kMascara = "#,0.00;-#,0.00";
constexpr double kLinha = 14;

// Fixes the box height at 12 and leaves the name empty; callers set Name or Height afterwards
// where they need to.
template <class T> T *texto(Band &band, double left, double top, double width, int pontos = 7, bool negrito = false) {
    return addText<T>(band, {}, left, top, width, 12, pontos, negrito);
}

} // namespace

// The controls store the addresses of the three pipelines and the print handler captures this, so
// the object must stay where it was built; a copy would still point into the first one.
RelatorioHistoricoPagamento::RelatorioHistoricoPagamento(db::DataSet *Q_Baixa, db::DataSet *titulo,
                                                         db::DataSet *Q_Resumo)
    : ppBaixa(Q_Baixa), ppTitulo(titulo), ppResumo(Q_Resumo) {
    createControls();
    BeforePrint = [this](Report &r, bool &imprime) { RB_RelatorioBeforePrint(r, imprime); };
}

void RelatorioHistoricoPagamento::createControls() {
    Page.PaperSize = Paper::A4;
    Page.Orientation = Orientation::Portrait;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 6.35;
    ReportTitle = QString::fromUtf8("Histórico Pagamento");
    DataSet = &ppBaixa;
    // A title without payments still prints its heading and totals.
    PrintIfEmpty = true;
    const double largura = Page.bandWidth();

    ppHeaderBand1 = addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"));
    ppHeaderBand1->Height = 118;
    ppImage1 = foundation::reportframe::addImage(*ppHeaderBand1, QStringLiteral("ppImage1"), 0, 0, 120, 40);
    auto *titulo = texto<Label>(*ppHeaderBand1, 130, 2, largura - 130, 12, true);
    titulo->Name = QStringLiteral("ppTitulo");
    titulo->Caption = ReportTitle;
    titulo->Height = 20;
    struct Cabecalho {
        const char *rotulo, *campo;
        double left, top;
    };
    const Cabecalho cabecalho[] = {
        {"Empresa:", "RAZAO_SOCIAL_EMPRESA", 130, 28},
        {"N° Título:", "NUMERO_TITULO", 130, 44},
        {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR", 130, 60},
        {"Vencimento:", "DATA_VENCIMENTO", 430, 44},
        {"Valor:", "VALOR", 430, 60},
    };
    for (const Cabecalho &c : cabecalho) {
        auto *r = texto<Label>(*ppHeaderBand1, c.left, c.top, 64, 8, true);
        r->Caption = QString::fromUtf8(c.rotulo);
        // The left column gets the wider box: it starts at 196 and ends at 426, just short of the
        // right column's labels at 430.
        auto *d = texto<DBText>(*ppHeaderBand1, c.left + 66, c.top, c.left < 400 ? 230 : 140, 8);
        d->Name = QStringLiteral("ppTitulo_") + QLatin1String(c.campo);
        d->DataSet = &ppTitulo;
        d->DataField = QLatin1String(c.campo);
        // Compares the text, since comparing the two pointers would not reliably match equal
        // literals.
        if (qstrcmp(c.campo, "VALOR") == 0) d->Mask = QLatin1String(kMascara);
    }
    for (const Coluna &c : kColunas) {
        auto *h = texto<Label>(*ppHeaderBand1, c.left, 100, c.width, 7, true);
        h->Caption = QString::fromUtf8(c.titulo);
        if (c.valor) h->Alignment = Alignment::Right;
    }
    foundation::reportframe::addRule(*ppHeaderBand1, QStringLiteral("ppLine1"), 114, largura);

    ppDetailBand1 = addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    ppDetailBand1->Height = kLinha;
    for (const Coluna &c : kColunas) {
        auto *d = texto<DBText>(*ppDetailBand1, c.left, 1, c.width);
        d->Name = QLatin1String(c.campo);
        d->DataSet = &ppBaixa;
        d->DataField = QLatin1String(c.campo);
        if (c.valor) {
            d->Mask = QLatin1String(kMascara);
            d->Alignment = Alignment::Right;
        }
    }

    ppSummaryBand1 = addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    // Top offset 6, five totals of 14 and 4 below give 80; adding a total means raising the 5.
    ppSummaryBand1->Height = 6 + 5 * kLinha + 4;
    foundation::reportframe::addRule(*ppSummaryBand1, QStringLiteral("ppLine2"), 1, largura);
    // The last two members say where to keep the created controls; null means the total is never
    // touched again.
    struct Total {
        const char *rotulo, *campo;
        DataSetPipeline *pipeline;
        Label **rotuloGuardado;
        DBText **valorGuardado;
    };
    // Order sets the position, with tops at 6, 20, 34, 48 and 62. The open amount must directly
    // follow the foreign settled line, whose place it takes when that line is hidden.
    const Total totais[] = {
        {"Original", "VALOR", &ppTitulo, nullptr, nullptr},
        {"Atualizado", "VALOR_LIQUIDO", &ppTitulo, nullptr, nullptr},
        {"Liquidado", "VALOR_LIQUIDADO_N", &ppResumo, &lblLiquidadoNacional, &dbLiquidadoNacional},
        {"Liquidado", "VALOR_LIQUIDADO1_E", &ppResumo, &lblLiquidadoEstrangeiro, &dbLiquidadoEstrangeiro},
        {"Em Aberto", "VALOR_ABERTO", &ppBaixa, &lblEmAberto, &dbEmAberto},
    };
    double y = 6;
    for (const Total &t : totais) {
        auto *r = texto<Label>(*ppSummaryBand1, 520, y, 100, 8, true);
        r->Name = QStringLiteral("ppRotulo_") + QLatin1String(t.campo);
        r->Caption = QString::fromUtf8(t.rotulo);
        auto *d = texto<DBText>(*ppSummaryBand1, 622, y, 96, 8);
        d->Name = QStringLiteral("ppTotal_") + QLatin1String(t.campo);
        d->DataSet = t.pipeline;
        d->DataField = QLatin1String(t.campo);
        d->Mask = QLatin1String(kMascara);
        d->Alignment = Alignment::Right;
        if (t.rotuloGuardado) *t.rotuloGuardado = r;
        if (t.valorGuardado) *t.valorGuardado = d;
        y += kLinha;
    }
    // Remembers the original tops, 48 and 62, before anything is moved.
    m_topoEstrangeiro = lblLiquidadoEstrangeiro->Top;
    m_topoEmAberto = lblEmAberto->Top;

    ppFooterBand1 = addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"));
    ppFooterBand1->Height = 30;
    foundation::reportframe::addRule(*ppFooterBand1, QStringLiteral("ppLine3"), 2, largura);
    foundation::reportframe::addFooterLabel(*ppFooterBand1, QStringLiteral("ppSistema"), 0,
                                            QStringLiteral("KOVRA - Sistemas Corporativos (RB)"));
    foundation::reportframe::addFooterLabel(*ppFooterBand1, QStringLiteral("ppEmissao"), 420,
                                            QString::fromUtf8("Emissão :"));
    foundation::reportframe::addFooterData(*ppFooterBand1, QStringLiteral("ppDataHora"), 472, SysDataKind::DateTime);
    foundation::reportframe::addPageNumber(*ppFooterBand1, QStringLiteral("ppPagina"), 618, 100);
}

// Hiding the foreign line moves the open amount from 62 up to 48, and showing it moves it back.
// Using the stored tops instead of adding or subtracting a row makes repeated calls harmless.
void RelatorioHistoricoPagamento::MostraLiquidadoEstrangeiro(bool mostra) {
    lblLiquidadoEstrangeiro->Enabled = dbLiquidadoEstrangeiro->Enabled = mostra;
    const double topo = mostra ? m_topoEmAberto : m_topoEstrangeiro;
    lblEmAberto->Top = dbEmAberto->Top = topo;
}

// The logo is requested at print time, not during construction, and the print flag is left as it
// came.
void RelatorioHistoricoPagamento::RB_RelatorioBeforePrint(Report &, bool &) {
    foundation::reportframe::loadLogoOnce(*ppImage1, [] { return foundation::LogotipoEmpresa(); });
}

} // namespace kf::payables

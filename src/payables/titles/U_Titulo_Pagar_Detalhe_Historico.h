#pragma once
// The payment history of a title: the history query with its five branches, the currency summaries
// beside it, the currency lines of the tab as one function of the captions query's row, the row
// styles of the editor's read-only grids, and the history's report.

// platform
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kf::db {
class DataSet;
class Query;
} // namespace kf::db

namespace kf::payables {

// The history query's text as designed: the five branches in one union, the placeholder of the
// direct payments' branch in place (sql_baixa keeps it).
QString SqlHistoricoPagamento();
// Q_Baixa on "Data_Base" with that text.
void MontaQ_Baixa(db::Query &Q_Baixa);
// The title's payment currencies and the configuration's international-currency setting.
void MontaQ_ConfigKovra(db::Query &Q_ConfigKovra);
// Net paid per currency: national, first and second foreign.
void MontaQ_Resumo(db::Query &Q_Resumo);
// The symbols the tab's captions take: national, first configured foreign, the title's payment ones.
void MontaQ_LegendasMoeda(db::Query &Q_LegendasMoeda);

// The linked documents' queries, each on "Data_Base" with the parameters the tabs bind.
void MontaQ_NotaEntrada(db::Query &q);                 // SEQUENCIAL_TITULO_PAGAR
void MontaQ_Total(db::Query &q);                       // Chave
void MontaQ_TipoBaixa(db::Query &q);                   // CHAVE
void MontaQ_TitulosAdiantamento(db::Query &q);         // sequencial_titulo_pagar
void MontaQ_Conversao(db::Query &q);                   // SEQUENCIAL_TITULO
void MontaQ_ConversaoOrigem(db::Query &q);             // SEQUENCIAL_CONVERSAO
void MontaQ_ConversaoDestino(db::Query &q);            // SEQUENCIAL_CONVERSAO
void MontaQ_HistoricoCancelamentoPagFor(db::Query &q); // sequencial_titulo_pagar
void MontaQ_HistoricoCancelamento(db::Query &q);       // sequencial_titulo
void MontaQ_Parametros(db::Query &q);                  // codigo_empresa
void MontaQ_HistoricoAprovacao(db::Query &q);          // sequencial_titulo_pagar

// One row of the captions query.
struct LinhaLegendasMoeda {
    QString cifra_nacional, cifra_estrangeira1, cifra_internacional1, cifra_internacional2;
    double conta_moeda_internacional = 0;
};
LinhaLegendasMoeda LeLinhaLegendasMoeda(const db::DataSet &Q_LegendasMoeda);

// What the tab's currency captions and lines become for one show; a caption left nullopt keeps its text.
struct LegendasMoeda {
    QString moedaNacional;            // the national panel's caption
    QString moedaEstrangeira;         // the foreign panel's caption
    bool paineisEstrangeiros = false; // the quotation and foreign panels shown
    bool liquidado1Visivel = false, liquidado2Visivel = false;
    std::optional<QString> liquidado1, liquidado2;
    // The line "Em Aberto" sits under: 0 the national "Liquidado", 1 the first foreign, 2 the second.
    int emAbertoApos = 0;
};
// The captions of one show: linha is the captions query's row (none: nullopt); estrangeiro says the
// title is not in the national currency; cifraTitulo is the title's CIFRA and cifraIndice the symbol
// of its currency code.
LegendasMoeda LegendasDaMoeda(const std::optional<LinhaLegendasMoeda> &linha, bool estrangeiro,
                              const QString &cifraTitulo, const QString &cifraIndice);
inline const char *const kMoedaNacional = "Moeda Nacional";
inline const char *const kLiquidado = "Liquidado";

// How a row of a read-only grid is drawn.
struct EstiloLinha {
    QColor texto;
    bool negrito = false;
};
// A history row: red for a reversal (ESTORNO 1), black otherwise; the selected row of the focused grid
// in white.
EstiloLinha EstiloBaixa(const QVariant &ESTORNO, bool selecionadaComFoco);
// A conversion row: the edited title's in navy bold, the others black; the selected row of the focused
// grid in white (bold still for the edited title).
EstiloLinha EstiloConversao(const QVariant &chaveLinha, const QVariant &chaveTitulo, bool selecionadaComFoco);

// RB_Relatorio: the history over Q_Baixa, with the title from the list query and the totals of Q_Resumo.
class RelatorioHistoricoPagamento : public report::Report {
public:
    RelatorioHistoricoPagamento(db::DataSet *Q_Baixa, db::DataSet *titulo, db::DataSet *Q_Resumo);

    report::DataSetPipeline ppBaixa, ppTitulo, ppResumo;
    report::Band *ppHeaderBand1, *ppDetailBand1, *ppSummaryBand1, *ppFooterBand1;
    report::Image *ppImage1;
    report::Label *lblLiquidadoNacional, *lblLiquidadoEstrangeiro, *lblEmAberto;
    report::DBText *dbLiquidadoNacional, *dbLiquidadoEstrangeiro, *dbEmAberto;

    // The first foreign line hidden or shown; hidden, "Em Aberto" takes its place.
    void MostraLiquidadoEstrangeiro(bool mostra);
    void RB_RelatorioBeforePrint(report::Report &Sender, bool &PrintReport);

private:
    void createControls();
    double m_topoEstrangeiro = 0, m_topoEmAberto = 0;
};

} // namespace kf::payables

/*
 * Builds the printable list of logged remittance inconsistencies. The constructor prepares the
 * query, ties it to the pipeline the report reads from, and then lays out the bands from one
 * column table. It neither opens the query nor fills the three heading labels, so both are left to
 * whoever runs the report.
 */
#include "remittance/engine/U_Relatorio_Log_Remessa_Pagfor.h"

// platform
#include "platform/db/QueryDatabase.h"

namespace kf::remittance {

using namespace kf::report;
using foundation::reportframe::reportFont;

namespace {

// Columns of the log: title above, field below, in screen pixels of the band.
struct Coluna {
    const char *titulo; // nullptr: shares the title of the column before
    const char *campo;
    double left;
    double width;
    Alignment alinhamento;
};

// Each column starts a few pixels after the one before ends: the first covers 0 to 56, the next
// starts at 60. The last ends at 390 + 328 = 718, so widening one means moving those after it.
constexpr Coluna kColunas[] = {
    {"Chave", "SEQUENCIAL_TITULO_PAGAR", 0, 56, Alignment::Left},
    {"Título", "NUMERO_TITULO", 60, 90, Alignment::Left},
    {"Fornecedor", "CODIGO_FORNECEDOR", 154, 44, Alignment::Right},
    {nullptr, "RAZAO_SOCIAL", 204, 180, Alignment::Left},
    {"Observação", "OBSERVACAO", 390, 328, Alignment::Left},
};

Label *cabecalho(Band &band, const QString &nome, double top) {
    auto *label = band.add<Label>(nome);
    label->Font = reportFont(9, true);
    label->Left = 2;
    label->Top = top;
    label->Height = 15;
    return label;
}

} // namespace

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor() : m_relatorio(std::make_unique<db::Query>()) {
    Q_Relatorio = m_relatorio.get();
    Q_Relatorio->SetName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->SetDatabaseName(db::kQueryDatabase);
    // The outer joins keep a log row whose title no longer matches; its number and supplier name
    // then come back null. The supplier is reached through the title, not through the code in the
    // log, so such a row shows a code without a name. There is no ORDER BY, so the row order is
    // not fixed.
    for (const char *linha :
         {"SELECT L.*,", "              P.NUMERO_TITULO,", "              F.RAZAO_SOCIAL",
          "FROM  KOVRA_FIN.LOG_REMESSA_PAGFOR L,", "            KOVRA_FIN.TITULO_PAGAR P,",
          "            KOVRA_MAT.FORNECEDOR F", "WHERE L.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR (+)",
          "AND P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)"})
        Q_Relatorio->SQL.Add(QString::fromLatin1(linha));
    // m_pipeline is declared after m_relatorio, so it is destroyed before the query it points to.
    m_pipeline.setDataSet(Q_Relatorio);
    createControls();
}

TF_Relatorio_Log_Remessa_Pagfor::~TF_Relatorio_Log_Remessa_Pagfor() = default;

void TF_Relatorio_Log_Remessa_Pagfor::createControls() {
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 10;
    ReportTitle = QStringLiteral("Inconsistências Arquivo Remessa Pag-For");
    DataSet = &m_pipeline;
    PrintIfEmpty = false;
    const double largura = Page.bandWidth();

    QRLabel1->Caption = ReportTitle;
    QRBand2->Height = 106;
    // The 15-pixel labels stack without gaps from 56 to 101, just above the rule at 102; the band
    // height of 106 leaves room for both.
    QRLabel2 = cabecalho(*QRBand2, QStringLiteral("QRLabel2"), 56);
    QRLabel11 = cabecalho(*QRBand2, QStringLiteral("QRLabel11"), 71);
    QRLabel3 = cabecalho(*QRBand2, QStringLiteral("QRLabel3"), 86);
    QRShape1->Top = 102;

    QRBand1 = addBand(BandKind::ColumnHeader, QStringLiteral("QRBand1"));
    QRBand1->Height = 20;
    QRBand3 = addBand(BandKind::Detail, QStringLiteral("QRBand3"));
    QRBand3->Height = 15;
    for (const Coluna &c : kColunas) {
        if (c.titulo) {
            auto *titulo = QRBand1->add<Label>();
            // The titles have accents and need UTF-8 decoding; the field names are plain ASCII.
            titulo->Caption = QString::fromUtf8(c.titulo);
            titulo->Font = reportFont(8);
            titulo->Left = c.left;
            titulo->Top = 2;
            titulo->Height = 13;
        }
        auto *campo = QRBand3->add<DBText>(QString::fromLatin1(c.campo));
        campo->DataField = QString::fromLatin1(c.campo);
        campo->Font = reportFont(8);
        campo->Left = c.left;
        campo->Top = 1;
        campo->Width = c.width;
        campo->Height = 13;
        // The width stays fixed and long text wraps and grows downward, so a long observation does
        // not run past its column.
        campo->AutoSize = false;
        campo->WordWrap = true;
        campo->AutoStretch = true;
        campo->Alignment = c.alinhamento;
    }
    QRShape3 = foundation::reportframe::addRule(*QRBand1, QStringLiteral("QRShape3"), 16, largura);
}

} // namespace kf::remittance

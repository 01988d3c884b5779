/*
 * Builds a form that lists the rows of one query in a read-only grid and prints the same rows as
 * an A4 report. The query feeds the grid through a data source and the report through a pipeline,
 * so both share one row set and its order. The constructor creates the controls first because the
 * grid and the report take the query objects made there. FormCreate prepares the company and
 * period texts, the print button starts Print, and the BeforePrint hook copies those texts into
 * the header labels.
 */
#include "foundation/U_ProcessarContabilizacaoInconsistencia.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
// this subsystem
#include "foundation/RotinasBancoDados.h"

#include <QPrinter>

namespace kf::foundation {

// Starts null and is not set by the constructor, so whoever creates the form has to store it here
// before other code uses it.
TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(ui::Component *owner)
    : TF_Single_Form5(owner) {
    createControls();
    createGrid();
    createReport();
    // FormCreate and FormShow are bound by the base; they run its handlers first.
    B_Imprime->OnClick = [this](ui::TObject *s) { B_ImprimeClick(s); };
    // Bound after createReport, which makes Relatorio; sooner, the pointer would still be empty.
    // The hook ignores both arguments, so it does not cancel a print.
    Relatorio->BeforePrint = [this](report::Report &, bool &) { RelatorioBeforePrint(nullptr); };
}

// Defined here and not in the header because the unique_ptr members need the full Report and
// DataSetPipeline types to delete them, and the header only forward-declares both.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::createControls() {
    SetName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    SetClientSize(885, 560);
    SetPosition(ui::TPosition::poScreenCenter);
    // The print button sits before the base's exit button: the exit button is parented again after it.
    B_Imprime = BotaoBarra(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                           QStringLiteral("Imprimir o relatório"));
    B_Sair->SetParent(nullptr);
    B_Sair->SetParent(ToolBar1);

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->SetDatabaseName(db::kQueryDatabase);
    // descricao is the error text cut to its first 250 characters for the grid; i.* still brings
    // the whole descricao_erro, which the report prints. Sorting by data and then especie sets the
    // order in both.
    Q_Inconsistencia->SQL.SetText(QStringLiteral("select i.*,\n"
                                                 "       substr(i.descricao_erro, 1, 250) descricao\n"
                                                 "  from kovra_fis.inconsistencia_contabilizacao i\n"
                                                 "order by i.data,\n"
                                                 "         i.especie"));

    DS_Inconsistencia = new db::DataSource(this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->SetDataSet(Q_Inconsistencia);
}

void TF_ProcessarContabilizacaoInconsistencia::createGrid() {
    cxGrid1 = new ui::TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(ui::TAlign::alClient);
    cxGrid1DBTableView1 = new ui::TcxGridDBTableView(this);
    cxGrid1DBTableView1->SetName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->SetEditing(false);
    cxGrid1->SetView(cxGrid1DBTableView1);

    struct Column {
        const char *name;
        const char *field;
        const char *caption;
        int width;
    };
    // Only the captions hold accented letters, so they are decoded as UTF-8 below while the plain
    // ASCII names and fields go through fromLatin1.
    static constexpr Column kColumns[] = {
        {"cxGrid1DBTableView1CODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa", 60},
        {"cxGrid1DBTableView1DATA", "DATA", "Data", 80},
        {"cxGrid1DBTableView1CHAVE", "CHAVE", "Chave", 90},
        {"cxGrid1DBTableView1ESPECIE", "ESPECIE", "Espécie", 70},
        {"cxGrid1DBTableView1DOCUMENTO", "DOCUMENTO", "Documento", 90},
        {"cxGrid1DBTableView1DESCRICAO", "DESCRICAO", "Descrição", 460},
    };
    for (const Column &c : kColumns) {
        ui::TcxGridDBColumn *column = cxGrid1DBTableView1->CreateColumn(
            QString::fromLatin1(c.name), QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width);
        column->settings().TitleAlignment = ui::TAlignment::taCenter;
    }
    cxGrid1DBTableView1->ApplyColumns();
    cxGrid1DBTableView1->AddFooterCount(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Total:,0"));
}

void TF_ProcessarContabilizacaoInconsistencia::createReport() {
    using namespace report;
    Q_Relatorio = std::make_unique<DataSetPipeline>(Q_Inconsistencia);
    Relatorio = std::make_unique<Report>();
    Relatorio->Page.PaperSize = Paper::A4;
    Relatorio->Page.Units = Unit::Millimetres;
    Relatorio->Page.LeftMargin = 6.35;
    Relatorio->Page.RightMargin = 6.35;
    Relatorio->Page.TopMargin = 6.35;
    Relatorio->Page.BottomMargin = 19.05;
    Relatorio->DataSet = Q_Relatorio.get();
    // Read once the paper, units and margins are set: 210 mm of A4 less two margins of 6.35 leaves
    // 197.3 mm, so the last column, ending at 180 + 16 = 196, fits.
    const double width = Relatorio->Page.bandWidth();

    auto label = [](Band *band, const QString &caption, double left, double top, double w) {
        auto *l = band->add<Label>();
        l->Caption = caption;
        l->Left = left;
        l->Top = top;
        l->Width = w;
        l->Height = 4.5;
        return l;
    };

    Band *header = Relatorio->addBand(BandKind::PageHeader, QStringLiteral("Header"));
    header->Height = 30;
    auto *title = label(header, QStringLiteral("Relação Inconsistências Contabilização"), 0, 1, width);
    title->Font.setPointSize(14);
    title->Height = 7;
    title->AutoSize = false;
    title->Alignment = Alignment::Right;
    label(header, QStringLiteral("Empresa:"), 0, 10, 18);
    pplbEmpresa = label(header, QString(), 20, 10, 120);
    pplbEmpresa->Name = QStringLiteral("pplbEmpresa");
    label(header, QStringLiteral("Período:"), 0, 16, 18);
    pplbPeriodo = label(header, QString(), 20, 16, 120);
    pplbPeriodo->Name = QStringLiteral("pplbPeriodo");

    struct Column {
        const char *title;
        const char *field;
        double left;
        double width;
    };
    // Offsets are in millimetres from the band's left. A null field gives a column title alone:
    // the description's detail is the memo below, whose 66 and 90 must stay equal to this entry.
    static constexpr Column kColumns[] = {
        {"Empresa", "CODIGO_EMPRESA", 0, 16}, {"Espécie", "ESPECIE", 18, 20}, {"Documento", "DOCUMENTO", 40, 24},
        {"Descrição", nullptr, 66, 90},       {"Data", "DATA", 158, 20},      {"Chave", "CHAVE", 180, 16},
    };
    Band *detail = Relatorio->addBand(BandKind::Detail, QStringLiteral("Detail"));
    detail->Height = 5;
    for (const Column &c : kColumns) {
        label(header, QString::fromUtf8(c.title), c.left, 24, c.width);
        if (c.field) {
            auto *t = detail->add<DBText>();
            t->DataField = QString::fromLatin1(c.field);
            t->Left = c.left;
            t->Width = c.width;
            t->Height = 4.5;
        }
    }
    auto *memo = detail->add<report::Memo>();
    memo->DataField = QStringLiteral("DESCRICAO_ERRO");
    memo->Left = 66;
    memo->Width = 90;
    memo->Height = 4.5;
    // Lets a long error text grow past the 4.5 mm height; a fixed box would cut it.
    memo->AutoStretch = true;

    Band *footer = Relatorio->addBand(BandKind::PageFooter, QStringLiteral("Footer"));
    footer->Height = 8;
    label(footer, QStringLiteral("Kovra - Sistemas Corporativos - RB"), 0, 1, 80);
    auto *issued = footer->add<SysData>();
    issued->Data = SysDataKind::Date;
    issued->Text = QStringLiteral("Emissão: ");
    issued->Left = 110;
    issued->Top = 1;
    issued->Width = 40;
    issued->Height = 4.5;
    auto *page = footer->add<SysData>();
    page->Data = SysDataKind::PageNumber;
    page->Text = QStringLiteral("Pag.: ");
    page->Left = width - 25;
    page->Top = 1;
    page->Width = 25;
    page->Height = 4.5;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::TObject *Sender) {
    TF_Single_Form5::FormCreate(Sender);
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // Both ends of the period come from DataServidor, so the text names the same day twice. It is
    // composed once here and kept for later prints.
    sPeriodoContabil = rtl::DateToStr(DataServidor()) + QStringLiteral(" a ") + rtl::DateToStr(DataServidor());
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(ui::TObject *Sender) { TF_Single_Form5::FormShow(Sender); }

// The sender is left unnamed because the constructor's hook passes null for it; do not start using
// it without changing that call.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(ui::TObject *) {
    pplbEmpresa->Caption = sEmpresaContabil;
    pplbPeriodo->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::TObject *) { Relatorio->Print(); }

} // namespace kf::foundation

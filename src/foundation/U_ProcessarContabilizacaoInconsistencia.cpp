#include "foundation/U_ProcessarContabilizacaoInconsistencia.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
// this subsystem
#include "foundation/RotinasBancoDados.h"

#include <QPrinter>

namespace kf::foundation {

TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(ui::Component *owner)
    : ui::Form(owner) {
    createControls();
    createReport();
    OnCreate = [this](ui::TObject *s) { FormCreate(s); };
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    B_Imprime->OnClick = [this](ui::TObject *s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](ui::TObject *) { Close(); };
    Relatorio->BeforePrint = [this](report::Report &, bool &) { RelatorioBeforePrint(nullptr); };
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::createControls() {
    SetName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    SetClientSize(885, 560);
    SetPosition(ui::TPosition::poScreenCenter);
    SetKeyPreview(true);

    Panel_ToolBar = new ui::TPanel(this);
    Panel_ToolBar->SetName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetParent(this);
    Panel_ToolBar->SetAlign(ui::TAlign::alTop);
    Panel_ToolBar->SetHeight(37);
    Panel_ToolBar->SetColor(Qt::white);
    Panel_ToolBar->SetBevelOuter(ui::TPanelBevel::bvNone);

    ToolBar1 = new ui::TToolBar(this);
    ToolBar1->SetName(QStringLiteral("ToolBar1"));
    ToolBar1->SetParent(Panel_ToolBar);
    ToolBar1->SetAlign(ui::TAlign::alClient);
    ToolBar1->SetButtonHeight(26);

    B_Imprime = new ui::TSpeedButton(this);
    B_Imprime->SetName(QStringLiteral("B_Imprime"));
    B_Imprime->SetParent(ToolBar1);
    B_Imprime->SetCaption(QStringLiteral("&Imprime"));
    B_Imprime->SetHint(QStringLiteral("Imprimir o relatório"));
    B_Imprime->SetFlat(true);

    B_Sair = new ui::TSpeedButton(this);
    B_Sair->SetName(QStringLiteral("B_Sair"));
    B_Sair->SetParent(ToolBar1);
    B_Sair->SetCaption(QStringLiteral("&Sair"));
    B_Sair->SetHint(QStringLiteral("Fechar a tela"));
    B_Sair->SetFlat(true);

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Inconsistencia->SQL.SetText(QStringLiteral("select i.*,\n"
                                                 "       substr(i.descricao_erro, 1, 250) descricao\n"
                                                 "  from kovra_fis.inconsistencia_contabilizacao i\n"
                                                 "order by i.data,\n"
                                                 "         i.especie"));

    DS_Inconsistencia = new db::DataSource(this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->SetDataSet(Q_Inconsistencia);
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
    static constexpr Column kColumns[] = {
        {"Empresa", "CODIGO_EMPRESA", 0, 16},  {"Espécie", "ESPECIE", 18, 20}, {"Documento", "DOCUMENTO", 40, 24},
        {"Descrição", nullptr, 66, 90},         {"Data", "DATA", 158, 20},       {"Chave", "CHAVE", 180, 16},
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

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::TObject *) {
    ui::app().ProcessMessages();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    sPeriodoContabil = rtl::DateToStr(DataServidor()) + QStringLiteral(" a ") + rtl::DateToStr(DataServidor());
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(ui::TObject *) {}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(ui::TObject *) {
    pplbEmpresa->Caption = sEmpresaContabil;
    pplbPeriodo->Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::TObject *) { Relatorio->Print(); }

} // namespace kf::foundation

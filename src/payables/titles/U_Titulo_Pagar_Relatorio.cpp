#include "payables/titles/U_Titulo_Pagar_Relatorio.h"

// platform
#include "platform/db/Query.h"

// foundation
#include "foundation/RotinasBancoDados.h"
#include "foundation/U_Relatorio_Default.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar.h"

namespace kf::payables {

using namespace kf::report;
using foundation::reportframe::addText;

namespace {

// The columns of the detail band: heading, field, left edge and width in pixels, right-aligned amounts.
struct Coluna {
    const char *titulo, *campo;
    double left, width;
    bool valor;
};

constexpr Coluna kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 26, false},
    {"Chave", "SEQUENCIAL_TITULO_PAGAR", 28, 40, false},
    {"Esp.", "CODIGO_ESPECIE", 70, 28, false},
    {"Número", "NUMERO_TITULO", 100, 60, false},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 162, 170, false},
    {"Emissão", "DATA_EMISSAO", 334, 54, false},
    {"Vencimento", "DATA_VENCIMENTO", 390, 56, false},
    {"Vr. Original", "VALOR", 448, 66, true},
    {"Vr. Aberto", "VALOR_ABERTO", 516, 66, true},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 584, 68, true},
    {"Vr.Pago", "VALOR_PAGO", 654, 64, true},
};

const char *const kMascara = "##,##0.00";
const char *const kStatus[] = {"Abertos", "Liquidados", "Vencidos", "PagFor"};

template <class T> T *texto(Band &band, double left, double top, double width, int pontos = 7, bool negrito = false) {
    return addText<T>(band, {}, left, top, width, 12, pontos, negrito);
}

} // namespace

RelatorioTitulos::RelatorioTitulos(db::DataSet *tituloPagar, db::DataSet *empresa)
    : ppBDEPipeline1(tituloPagar), ppBDEPipeline2(empresa) {
    createControls();
    BeforePrint = [this](Report &r, bool &imprime) { ppRelatorioBeforePrint(r, imprime); };
}

void RelatorioTitulos::createControls() {
    Page.PaperSize = Paper::A4;
    Page.Orientation = Orientation::Portrait;
    ReportTitle = QStringLiteral("Listagem de Títulos a Pagar");
    DataSet = &ppBDEPipeline1;
    PrintIfEmpty = true;
    const double largura = Page.bandWidth();

    ppHeaderBand1 = addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"));
    ppHeaderBand1->Height = 96;
    ppImage1 = foundation::reportframe::addImage(*ppHeaderBand1, QStringLiteral("ppImage1"), 0, 0, 120, 40);
    auto *titulo = texto<Label>(*ppHeaderBand1, 130, 4, largura - 130, 12, true);
    titulo->Caption = ReportTitle;
    titulo->Height = 20;
    auto *rotulo = texto<Label>(*ppHeaderBand1, 130, 30, 50, 8, true);
    rotulo->Caption = QStringLiteral("Empresa:");
    ppEmpresa = texto<DBText>(*ppHeaderBand1, 182, 30, 400, 8);
    ppEmpresa->Name = QStringLiteral("ppEmpresa");
    ppEmpresa->DataSet = &ppBDEPipeline2;
    ppEmpresa->DataField = QStringLiteral("RAZAO_SOCIAL");
    CheckBox **caixas[] = {&ppCheckBox1, &ppCheckBox2, &ppCheckBox3, &ppCheckBox4};
    for (int i = 0; i < 4; ++i) {
        *caixas[i] = texto<CheckBox>(*ppHeaderBand1, 130 + i * 90, 50, 86, 8);
        (*caixas[i])->Name = QStringLiteral("ppCheckBox%1").arg(i + 1);
        (*caixas[i])->Caption = QLatin1String(kStatus[i]);
    }
    for (const Coluna &c : kColunas) {
        auto *h = texto<Label>(*ppHeaderBand1, c.left, 76, c.width, 7, true);
        h->Caption = QString::fromUtf8(c.titulo);
        if (c.valor) h->Alignment = Alignment::Right;
    }
    foundation::reportframe::addRule(*ppHeaderBand1, QStringLiteral("ppLine1"), 92, largura);

    ppDetailBand1 = addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    ppDetailBand1->Height = 14;
    for (const Coluna &c : kColunas) {
        auto *d = texto<DBText>(*ppDetailBand1, c.left, 1, c.width);
        d->Name = QLatin1String(c.campo);
        d->DataSet = &ppBDEPipeline1;
        d->DataField = QLatin1String(c.campo);
        if (c.valor) {
            d->Mask = QLatin1String(kMascara);
            d->Alignment = Alignment::Right;
        }
    }

    ppSummaryBand1 = addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    ppSummaryBand1->Height = 20;
    foundation::reportframe::addRule(*ppSummaryBand1, QStringLiteral("ppLine2"), 1, largura);
    auto *total = texto<Label>(*ppSummaryBand1, 334, 5, 100, 8, true);
    total->Caption = QStringLiteral("Total");
    for (const Coluna &c : kColunas) {
        if (!c.valor) continue;
        auto *soma = texto<Calc>(*ppSummaryBand1, c.left, 5, c.width, 7, true);
        soma->Name = QStringLiteral("Total_") + QLatin1String(c.campo);
        soma->Function = CalcFunction::Sum;
        soma->DataSet = &ppBDEPipeline1;
        soma->DataField = QLatin1String(c.campo);
        soma->Mask = QLatin1String(kMascara);
        soma->Alignment = Alignment::Right;
    }

    ppFooterBand1 = addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"));
    ppFooterBand1->Height = 30;
    foundation::reportframe::addRule(*ppFooterBand1, QStringLiteral("ppLine3"), 2, largura);
    foundation::reportframe::addFooterLabel(*ppFooterBand1, QStringLiteral("ppSistema"), 0,
                                            QStringLiteral("KOVRA - Sistemas Corporativos"));
    ppNomeUsuario =
        foundation::reportframe::addFooterLabel(*ppFooterBand1, QStringLiteral("ppNomeUsuario"), 220, QString());
    foundation::reportframe::addFooterLabel(*ppFooterBand1, QStringLiteral("ppEmissao"), 420,
                                            QStringLiteral("Emissão:"));
    foundation::reportframe::addFooterData(*ppFooterBand1, QStringLiteral("ppDataHora"), 466, SysDataKind::DateTime);
    auto *pagina = foundation::reportframe::addFooterData(*ppFooterBand1, QStringLiteral("ppPagina"), 618,
                                                          SysDataKind::PageNumberOfCount);
    pagina->Format = QStringLiteral("Página %1 de %2");
    pagina->AutoSize = false;
    pagina->Width = 100;
    pagina->Alignment = Alignment::Right;
}

void RelatorioTitulos::ppRelatorioBeforePrint(Report &, bool &) {
    foundation::reportframe::loadLogoOnce(*ppImage1, [] { return foundation::LogotipoEmpresa(); });
    ppNomeUsuario->Caption = QStringLiteral("Usuário: ") + foundation::UsuarioBanco();
}

RelatorioTitulos &TF_Titulo_Pagar::ppRelatorio() {
    if (!m_relatorio) m_relatorio = std::make_unique<RelatorioTitulos>(Q_TituloPagar, Q_Empresa);
    return *m_relatorio;
}

void TF_Titulo_Pagar::B_PrintClick(ui::TObject *Sender) {
    RelatorioTitulos &relatorio = ppRelatorio();
    relatorio.ppCheckBox1->Checked = CheckBox1->Checked();
    relatorio.ppCheckBox2->Checked = CheckBox2->Checked();
    relatorio.ppCheckBox3->Checked = CheckBox3->Checked();
    relatorio.ppCheckBox4->Checked = CheckBox4->Checked();
    if (Sender != B_Print) return;
    // No repaint of the list while the report walks its query; released also when the preview fails.
    struct Congela {
        db::Query &q;
        explicit Congela(db::Query &query) : q(query) { q.DisableControls(); }
        ~Congela() { q.EnableControls(); }
    } congela(*Q_TituloPagar);
    if (MostraRelatorio)
        MostraRelatorio(relatorio);
    else
        relatorio.Preview();
}

} // namespace kf::payables

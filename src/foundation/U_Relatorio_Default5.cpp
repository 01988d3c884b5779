/*
 * Builds an A4 portrait report frame with the shared reportframe helpers but its own positions and
 * sizes. The constructor lays out header and footer, then binds a hook on the report and another
 * on the header band; both lead to CarregaLogotipo. Whichever finds the image enabled first loads
 * the logo, and the Tag that loadLogoOnce sets makes the later calls return at once.
 */
#include "foundation/U_Relatorio_Default5.h"

// this subsystem
#include "foundation/RotinasBancoDados.h"

namespace kf::foundation {

using namespace kf::report;
using namespace reportframe;

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    Page.PaperSize = Paper::A4;
    Page.Orientation = Orientation::Portrait;
    Font = reportFont();
    const double width = Page.bandWidth();

    QRBand2 = addBand(BandKind::PageHeader, QStringLiteral("QRBand2"));
    QRBand2->Height = 56;
    QRImage1 = addImage(*QRBand2, QStringLiteral("QRImage1"), 4, 2, 145, 47);
    QRLabel1 = addTitle(*QRBand2, width);
    QRShape2 = addRule(*QRBand2, QStringLiteral("QRShape2"), 52, width);

    QRBand4 = addBand(BandKind::PageFooter, QStringLiteral("QRBand4"));
    QRBand4->Height = 33;
    ShapeRodape = addRule(*QRBand4, QStringLiteral("ShapeRodape"), 0, width);
    QRLabel4 =
        addFooterLabel(*QRBand4, QStringLiteral("QRLabel4"), 2, QStringLiteral(" KOVRA - Sistemas Corporativos"));
    QRLabel5 = addFooterLabel(*QRBand4, QStringLiteral("QRLabel5"), 388, QStringLiteral("Emissão:"));
    QRSysData1 = addFooterData(*QRBand4, QStringLiteral("QRSysData1"), 446, SysDataKind::DateTime);
    QRLabel6 = addFooterLabel(*QRBand4, QStringLiteral("QRLabel6"), 624, QStringLiteral("Página:"));
    QRSysData2 = addPageNumber(*QRBand4, QStringLiteral("QRSysData2"), 672, 42);

    BeforePrint = [this](Report &sender, bool &printReport) { QuickRepBeforePrint(sender, printReport); };
    // loadLogoOnce leaves the Tag at 0 while the image is disabled, so an image enabled after the
    // report's hook has run still gets its logo here.
    QRBand2->BeforePrint = [this](Band &sender, bool &printBand) { QRBand2BeforePrint(sender, printBand); };
}

QImage TF_Relatorio_Default5::companyLogo() { return LogotipoEmpresa(); }

void TF_Relatorio_Default5::CarregaLogotipo() {
    loadLogoOnce(*QRImage1, [this] { return companyLogo(); });
}

void TF_Relatorio_Default5::QuickRepBeforePrint(Report &, bool &) { CarregaLogotipo(); }
void TF_Relatorio_Default5::QRBand2BeforePrint(Band &, bool &) { CarregaLogotipo(); }

} // namespace kf::foundation

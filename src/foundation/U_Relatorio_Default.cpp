/*
 * Builds the common page frame of printed reports: small helpers create the images, titles, rules
 * and footer texts, and the TF_Relatorio_Default constructor places them in a page header and a
 * page footer. The logo is left out at construction and fetched by the BeforePrint hook, through
 * CarregaLogotipo and loadLogoOnce, which uses the image's Tag to fetch it a single time. A
 * derived report can supply another picture by overriding companyLogo.
 */
#include "foundation/U_Relatorio_Default.h"

// this subsystem
#include "foundation/RotinasBancoDados.h"
// platform
#include "platform/rtl/OwnedText.h"

namespace kf::foundation {

using namespace kf::report;

namespace reportframe {

QFont reportFont(int pointSize, bool bold) {
    QFont font(rtl::OwnedText(QLatin1StringView("Arial")));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

Image *addImage(Band &band, const QString &name, double left, double top, double width, double height) {
    auto *image = band.add<Image>(name);
    image->Left = left;
    image->Top = top;
    image->Width = width;
    image->Height = height;
    image->Stretch = true;
    return image;
}

Label *addTitle(Band &band, double bandWidth) {
    auto *label = band.add<Label>(QStringLiteral("QRLabel1"));
    label->Caption = QStringLiteral("Título do Relatório");
    label->Font = reportFont(14, true);
    label->Alignment = report::Alignment::Right;
    label->AutoSize = false;
    label->Width = 400;
    // Needs Width set first: in a band 718 wide, 718 - 400 = 318 puts the label's right edge on
    // the band's edge. AutoSize must stay off, or the label could shrink away from it.
    label->Left = bandWidth - label->Width;
    label->Top = 14;
    label->Height = 24;
    return label;
}

Shape *addRule(Band &band, const QString &name, double top, double width) {
    auto *shape = band.add<Shape>(name);
    shape->ShapeType = ShapeKind::HorizontalLine;
    shape->Left = 0;
    shape->Top = top;
    shape->Width = width;
    shape->Height = 4;
    return shape;
}

// The footer's texts keep the report bases' font whatever the report's own: their positions were laid
// out for it, and a larger font ran a caption into the value beside it ("Emissão:" into the date).
Label *addFooterLabel(Band &band, const QString &name, double left, const QString &caption) {
    auto *label = band.add<Label>(name);
    label->Font = reportFont();
    label->Caption = caption;
    label->Left = left;
    label->Top = 12;
    label->Height = 14;
    return label;
}

SysData *addFooterData(Band &band, const QString &name, double left, SysDataKind data) {
    auto *sys = band.add<SysData>(name);
    sys->Font = reportFont();
    sys->Data = data;
    sys->Left = left;
    sys->Top = 12;
    sys->Height = 14;
    return sys;
}

SysData *addPageNumber(Band &band, const QString &name, double left, double width) {
    auto *sys = addFooterData(band, name, left, SysDataKind::PageNumber);
    // A fixed box makes page numbers of one digit or several end at the same right edge.
    sys->AutoSize = false;
    sys->Width = width;
    sys->Alignment = report::Alignment::Right;
    return sys;
}

void loadLogoOnce(Image &image, const std::function<QImage()> &logo) {
    if (!image.Enabled || image.Tag != 0) return;
    // Set before the fetch, so a failing one is not repeated at each later call; putting the Tag
    // back to 0 makes the next call load again.
    image.Tag = 1;
    // Clears the earlier picture first, because when logo() throws the assignment below never
    // happens and the old one would stay.
    image.Picture = QImage();
    try {
        image.Picture = logo();
    } catch (...) {
        // A report prints without the logo rather than not at all.
    }
}

} // namespace reportframe

using namespace reportframe;

TF_Relatorio_Default::TF_Relatorio_Default() {
    Page.PaperSize = Paper::A4;
    Page.Orientation = Orientation::Portrait;
    Font = reportFont();
    const double width = Page.bandWidth();

    QRBand2 = addBand(BandKind::PageHeader, QStringLiteral("QRBand2"));
    QRBand2->Height = 56;
    QRImage1 = addImage(*QRBand2, QStringLiteral("QRImage1"), 2, 2, 146, 47);
    QRLabel1 = addTitle(*QRBand2, width);
    // 52 plus the rule's height of 4 is 56, exactly the band's height, so change both together.
    QRShape1 = addRule(*QRBand2, QStringLiteral("QRShape1"), 52, width);

    QRBand4 = addBand(BandKind::PageFooter, QStringLiteral("QRBand4"));
    QRBand4->Height = 34;
    QRShape2 = addRule(*QRBand4, QStringLiteral("QRShape2"), 0, width);
    QRLabel4 = addFooterLabel(*QRBand4, QStringLiteral("QRLabel4"), 2, QStringLiteral("KOVRA - Sistemas Corporativos"));
    QRLabel5 = addFooterLabel(*QRBand4, QStringLiteral("QRLabel5"), 425, QStringLiteral("Emissão:"));
    QRSysData1 = addFooterData(*QRBand4, QStringLiteral("QRSysData1"), 484, SysDataKind::DateTime);
    QRLabel6 = addFooterLabel(*QRBand4, QStringLiteral("QRLabel6"), 632, QStringLiteral("Página:"));
    QRSysData2 = addPageNumber(*QRBand4, QStringLiteral("QRSysData2"), 688, 30);

    // The hook runs at print time, when the object is complete, so an overridden companyLogo is
    // reached; called from this constructor, only the base version would run.
    BeforePrint = [this](Report &sender, bool &printReport) { F_Relatorio_DefaultBeforePrint(sender, printReport); };
}

QImage TF_Relatorio_Default::companyLogo() { return LogotipoEmpresa(); }

void TF_Relatorio_Default::CarregaLogotipo() {
    loadLogoOnce(*QRImage1, [this] { return companyLogo(); });
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(Report &, bool &) { CarregaLogotipo(); }

} // namespace kf::foundation

#pragma once
// The page frame of the library's printed reports: a page header with the company logo and the
// report's title, a page footer with the system's name, the issue date and time and the page number.

// platform
#include "platform/report/Report.h"

#include <functional>

namespace kf::foundation {

// Pieces both generations of the frame build with.
namespace reportframe {
QFont reportFont(int pointSize = 8, bool bold = false);
// A text element (a label, a field's text, a check box) in a box of its own, not sized to its text, in
// the reports' font.
template <class T>
T *addText(report::Band &band, const QString &name, double left, double top, double width, double height, int pointSize,
           bool bold = false, bool italic = false) {
    auto *t = band.add<T>(name);
    t->Font = reportFont(pointSize, bold);
    t->Font.setItalic(italic);
    t->Left = left;
    t->Top = top;
    t->Width = width;
    t->Height = height;
    t->AutoSize = false;
    return t;
}
report::Image *addImage(report::Band &band, const QString &name, double left, double top, double width, double height);
// The title, right-aligned against the band's right edge.
report::Label *addTitle(report::Band &band, double bandWidth);
report::Shape *addRule(report::Band &band, const QString &name, double top, double width);
report::Label *addFooterLabel(report::Band &band, const QString &name, double left, const QString &caption);
report::SysData *addFooterData(report::Band &band, const QString &name, double left, report::SysDataKind data);
// The page number, right-aligned in its box.
report::SysData *addPageNumber(report::Band &band, const QString &name, double left, double width);
// When the image is enabled and its Tag still 0: Tag 1 and the logo as its picture; a failing or
// missing logo leaves the picture empty.
void loadLogoOnce(report::Image &image, const std::function<QImage()> &logo);
} // namespace reportframe

class TF_Relatorio_Default : public report::Report {
public:
    TF_Relatorio_Default();

    report::Band *QRBand2;   // page header
    report::Image *QRImage1; // company logo
    report::Label *QRLabel1; // report title
    report::Shape *QRShape1; // line under the header
    report::Band *QRBand4;   // page footer
    report::Shape *QRShape2; // line at the top of the footer
    report::Label *QRLabel4;
    report::Label *QRLabel5;
    report::SysData *QRSysData1;
    report::Label *QRLabel6;
    report::SysData *QRSysData2;

    void F_Relatorio_DefaultBeforePrint(report::Report &Sender, bool &PrintReport);

protected:
    // The picture that replaces the header image (a null image when the company has none).
    virtual QImage companyLogo();

private:
    void CarregaLogotipo();
};

} // namespace kf::foundation

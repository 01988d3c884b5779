#pragma once
// The second generation of the report page frame: the same header and footer, the line under the
// header and the logo loaded also by the page header.

// this subsystem
#include "foundation/U_Relatorio_Default.h"

namespace kf::foundation {

class TF_Relatorio_Default5 : public report::Report {
public:
    TF_Relatorio_Default5();

    report::Band *QRBand2;      // page header
    report::Image *QRImage1;    // company logo
    report::Label *QRLabel1;    // report title
    report::Shape *QRShape2;    // line under the header
    report::Band *QRBand4;      // page footer
    report::Shape *ShapeRodape; // line at the top of the footer
    report::Label *QRLabel4;
    report::Label *QRLabel5;
    report::SysData *QRSysData1;
    report::Label *QRLabel6;
    report::SysData *QRSysData2;

    void QuickRepBeforePrint(report::Report &Sender, bool &PrintReport);
    void QRBand2BeforePrint(report::Band &Sender, bool &PrintBand);

protected:
    // The picture that replaces the header image (a null image when the company has none).
    virtual QImage companyLogo();

private:
    void CarregaLogotipo();
};

} // namespace kf::foundation

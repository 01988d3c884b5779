#pragma once
// ppRelatorio: the listing of the titles as the list shows them (its order and filter), under the
// chosen company and the four status boxes as they stand when it prints.

// platform
#include "platform/db/DataSet.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"

namespace kf::payables {

class RelatorioTitulos : public report::Report {
public:
    // The list query and the company list are borrowed from the list form.
    RelatorioTitulos(db::DataSet *tituloPagar, db::DataSet *empresa);

    report::DataSetPipeline ppBDEPipeline1; // Q_TituloPagar
    report::DataSetPipeline ppBDEPipeline2; // Q_Empresa
    report::Band *ppHeaderBand1, *ppDetailBand1, *ppSummaryBand1, *ppFooterBand1;
    report::Image *ppImage1;
    report::DBText *ppEmpresa;
    report::CheckBox *ppCheckBox1, *ppCheckBox2, *ppCheckBox3, *ppCheckBox4;
    report::Label *ppNomeUsuario;

    void ppRelatorioBeforePrint(report::Report &Sender, bool &PrintReport);

private:
    void createControls();
};

} // namespace kf::payables

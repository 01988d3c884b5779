#pragma once
// The inconsistency report of a refused remittance run: every row of the remittance log with the
// title's number and its supplier's name, under the company, payment number and payment date.

// platform
#include "platform/db/Query.h"
#include "platform/report/DataSetPipeline.h"
// foundation
#include "foundation/U_Relatorio_Default.h"

#include <memory>

namespace kf::remittance {

class TF_Relatorio_Log_Remessa_Pagfor : public foundation::TF_Relatorio_Default {
public:
    TF_Relatorio_Log_Remessa_Pagfor();
    ~TF_Relatorio_Log_Remessa_Pagfor() override;

    db::Query *Q_Relatorio;   // the log rows; on "Data_Base"
    report::Label *QRLabel2;  // company
    report::Label *QRLabel11; // payment number
    report::Label *QRLabel3;  // payment date
    report::Band *QRBand1;    // column header
    report::Shape *QRShape3;  // line under the column titles
    report::Band *QRBand3;    // one line per log row

private:
    void createControls();
    std::unique_ptr<db::Query> m_relatorio;
    report::DataSetPipeline m_pipeline;
};

} // namespace kf::remittance

#pragma once
// The list of issued cheques: the payments of a list of cheque movements grouped by supplier, with
// the group totals and the list's total; a cheque that pays no title is a line under supplier 0.

// platform
#include "platform/db/Query.h"
#include "platform/report/DataSetPipeline.h"

// foundation
#include "foundation/U_Relatorio_Default.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace kf::ui {
class Component;
}

namespace kf::payables {

// The list's statement for that many movements, each bound as :m0, :m1 ...
QString SqlRelacaoCheques(int Movimentos);

class TF_Rel_Cheque_Emitido : public foundation::TF_Relatorio_Default {
public:
    TF_Rel_Cheque_Emitido();
    ~TF_Rel_Cheque_Emitido() override;

    std::unique_ptr<db::Query> Q_Relatorio;
    report::DataSetPipeline ppRelatorio;
    report::Label *QRL_Banco;
    report::Band *QRGroupFornecedor, *QRDetalhe, *QRRodapeFornecedor, *QRResumo;
    report::Calc *QRTotalFornecedor, *QRTotal;

    // Q_Relatorio replaced by the statement for these movements (at least one) and opened.
    void AbreRelacao(const QList<qint64> &Movimentos, const QString &NomeBanco);

private:
    void createControls();
};

// A report shown as the library shows its previews: a host without a display keeps the pages its own
// way (a PDF file), otherwise the preview form owned by owner.
void MostraRelatorio(report::Report &Relatorio, ui::Component *Owner);

} // namespace kf::payables

#pragma once
// The payment schedule of a purchase invoice: every payable title that pays it, with its open and
// paid amounts, read-only.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Grids.h"

// foundation
#include "foundation/C_Form5.h"

namespace kf::payables {

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public foundation::TF_Single_Form5 {
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(ui::Component *owner);
    const char *ClassName() const override { return "TF_Titulo_Pagar_Vencimentos_Notas_Entrada"; }

    // The invoice, set by the caller before showing.
    int pb_Sequencial_Nota_Entrada = 0;
    db::Query *Q_VencimentosNotaEntrada;
    db::DataSource *DS_VencimentosNotaEntrada;
    ui::TcxGrid *cxGridVencimentos;
    ui::TcxGridDBTableView *cxGridVencimentosDBTV;

    void FormShow(ui::TObject *Sender) override;
    void Q_VencimentosNotaEntradaBeforeOpen(db::DataSet *DataSet);
    void Q_VencimentosNotaEntradaAfterOpen(db::DataSet *DataSet);

private:
    void createControls();
};

} // namespace kf::payables

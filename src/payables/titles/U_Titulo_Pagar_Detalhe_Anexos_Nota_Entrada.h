#pragma once
// Every attachment of a purchase invoice: its own, those of the titles that pay it directly, through
// its due dates or through a cattle settlement; a click on a file name opens a copy.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Grids.h"

// foundation
#include "foundation/C_Form.h"

namespace kf::payables {

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public foundation::TF_Single_Form {
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(ui::Component *owner);
    const char *ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"; }

    db::Query *Q_NotaEntradaAnexos;
    db::DataSource *DS_NotaEntradaAnexos;
    ui::TcxGrid *cxGridAnexos;
    ui::TcxGridDBTableView *cxGridAnexosDBTV;

    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::TObject *Sender);

private:
    void createControls();
};

} // namespace kf::payables

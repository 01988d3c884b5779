#pragma once
// The print dialog of the cheque receipts: the receipts of the cheques selected in the cheque
// print's grid, previewed or printed.

// foundation
#include "foundation/C_Print_Form.h"

#include <functional>

namespace kf::report {
class Report;
}

namespace kf::payables {

class TF_Relatorio_Recibo : public foundation::TF_Print_Form {
public:
    explicit TF_Relatorio_Recibo(ui::Component *owner);
    const char *ClassName() const override { return "TF_Relatorio_Recibo"; }

    void B_VisualizaClick(ui::TObject *Sender) override;
    void B_ImprimeClick(ui::TObject *Sender) override;
    // Both buttons: told apart by the button pressed.
    void ImprimeRecibos(ui::TObject *Sender);

    // How "&Imprime" prints the prepared receipts; empty: the default printer.
    std::function<void(report::Report &)> Imprime;
};

} // namespace kf::payables

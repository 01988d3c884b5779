#include "payables/titles/U_Titulo_Pagar.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"

namespace kf::payables {

// The payment receipt of the grid's selected titles, in the configured layout.
void TF_Titulo_Pagar::B_ReciboClick(ui::TObject *) { m_dataPagamento->ImprimeRecibo({*Q_TituloPagar, *DBGrid1, this}); }

} // namespace kf::payables

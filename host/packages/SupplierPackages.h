#pragma once
// The host routines of the suppliers that the title editor calls: KOVRA_MAT.SITUACAO_FORNECEDOR.

#include <QSqlDatabase>

namespace kf::host {

// Registers them on a connection where the dialect is installed. Raises kf::rtl::EDatabaseError.
void RegisterSupplierPackages(QSqlDatabase &db);

} // namespace kf::host

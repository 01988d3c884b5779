#pragma once
// The host routines the payment receipts call: document masks, a title's net value and the texts that
// join the selected titles of one payee.

#include <QSqlDatabase>

namespace kf::host {

// Registers them on a connection where the dialect is installed. Raises kf::rtl::EDatabaseError.
void RegisterReceiptPackages(QSqlDatabase &db);

} // namespace kf::host

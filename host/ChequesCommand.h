#pragma once
// kovra-host's customer cheque print:
//   cheques   the cheque print through ex_impressao_cheque_pelvora, not modal. With a display it is
//             the real window and the host returns when the user closes it. Without one the host
//             works the window as a user would, printing each step: bank 999 typed and left (refused,
//             the focus stays on "Banco"); bank 1, whose own account fills agency and account and
//             proposes the next cheque number; the queue shown; "Final" 1003 and "&Cheque", every
//             question answered Yes, the print dialogs confirmed and the first copy numbered 10: the
//             printer files, the copy's file, the list's PDF, the movements' numbers and payees and
//             the rows left; then bank 237, "Selecio&nar Todos", "Reci&bo" and "&Visualiza": the
//             receipts' PDF.
// The text printer writes into "impressao" beside the database unless KOVRA_TEXTPRINT_OUTPUT is set;
// "Cheque.txt" is written in the current folder unless KOVRA_TEXTPRINT_FILES names another.

#include <QSqlDatabase>
#include <QString>

namespace kf::hostapp {

// Exit status 0; a failure raises (the library's exception, or std::runtime_error when the window
// does not show what a user would work).
int Cheques(void *library, QSqlDatabase &db, const QString &databasePath, bool headless);

} // namespace kf::hostapp

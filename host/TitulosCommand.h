#pragma once
// kovra-host's payable-title list:
//   titulos [NUMBER]   the list through ex_titulo_pagar, not modal. With a display it is the real
//                      window and the host returns when the user closes it. Without one the host
//                      works the window as a user would: it prints the rows the grid shows at start,
//                      chooses the first company, checks "Liquidados" and "Vencidos" and presses
//                      "&Pesquisa", searches NUMBER (default "L-340") on "Numero_Titulo" with
//                      "Contendo", printing the rows after each step; then presses "&Imprime" (the listing becomes a PDF whose path is
//                      printed) and saves a picture of the window beside the reports. Then it works
//                      the title editor from the list: "&Altera" on the open expense E-3501 prints
//                      which labelled fields are enabled, types a fine of 3 % and leaves the field,
//                      prints the fine and the updated value, presses "&Grava" and prints the row read
//                      again; it opens the approved E-3502 (view-only) and E-3504 (its cheque-request
//                      notice is printed), each with its fields, and presses "&Exclui" on E-3502 (the
//                      refusal is printed). A picture of the editor is saved for each opening. Last it
//                      changes the forecast PREV-3771, prints the origins it may take (only "Outras
//                      Despesas"), moves it there and presses "&Grava"; then the list closes.

#include <QString>
#include <QStringList>

namespace kf::hostapp {

// Exit status 0; a failure raises (the library's exception, or std::runtime_error when the window
// does not show what a user would work).
int Titulos(void *library, const QString &reportsFolder, const QStringList &arguments, bool headless);

} // namespace kf::hostapp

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
//                      Despesas"), moves it there and presses "&Grava". Then the title's sub-records:
//                      "&Altera" on R-4701 (a kind that must be split), tab "Distribuição Financeira",
//                      "A&diciona": the ledger code 904 refused, F3 on "Empenho" and on "Objeto Custo"
//                      (the searches' rows printed), the proposed value kept, "&Grava", the grid and
//                      its totals; tab "Ocorrências": the prorogation added with F3 and its date, the
//                      due date after the reload, "Exclui" and the due date back, an occurrence whose
//                      complement was emptied refused and then saved; the editor's "&Grava". Last
//                      O-4703 is opened with PLANO_CONTAS_UNIFICADO 1 for that opening only: F3 on
//                      "Tabela", the rate table applied and its rows printed. Then "&Altera" on the
//                      invoice title NF10-1/3, tab "Anexos": "&Adiciona" and "&Grava" without a file
//                      (refused), the file chooser answered with a file the host writes beside the
//                      reports, a description typed, "&Grava", the tab's rows and a click on the file
//                      name (the path handed to the desktop printed); "G&erar Parcelas" with an empty
//                      count (refused), then 2 instalments in "Projeção Dias", "&OK" and Yes; the
//                      editor's number, due date and value of the last instalment; the editor closed
//                      and the list searched for "NF10". Run again on the same database, the second
//                      instalment's number exists: the warning is printed and nothing is created.
//                      Then the payment history and linked documents: "&Altera" on the national
//                      title H-4901 prints its visible tabs, the history's rows and the currency
//                      lines, presses "Im&prime" (the history becomes a PDF whose path is printed) and
//                      prints its two cancellation histories; then the dollar title H-4902 (quotation
//                      and foreign panels), the advance AD-4903 ("Compensação" with its totals), the
//                      conversion's destination CV-4908 (both grids) and AP-4909 of a company needing
//                      two approvals (its approval history), each with its visible tabs.
//                      Then the list closes.

#include <QLineEdit>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kf::hostapp {

// Exit status 0; a failure raises (the library's exception, or std::runtime_error when the window
// does not show what a user would work).
int Titulos(void *library, QSqlDatabase &db, const QString &reportsFolder, const QStringList &arguments, bool headless);

// The steps the editor's commands share: the list searched for a title number; the rows of a
// search form; F3 in an edit with the search's rows printed and the row whose column holds value
// picked; the title's sub-records worked from the list (TitulosSubregistros.cpp).
void searchNumber(QWidget *list, const QString &numero);
void printSearch(QWidget *search, const QString &step);
void searchWithF3(void *library, QLineEdit *edit, const QString &step, int column, const QString &value);
void subRecordSteps(void *library, QSqlDatabase &db, QWidget *list);
// The file the file chooser answers with in titulos, in the reports folder; and the steps on the
// invoice title NF10-1/3: its attachment tab and its instalments.
QString TitulosAttachment(const QString &reportsFolder);
void invoiceTitleSteps(void *library, QWidget *list, const QString &reportsFolder);
// The payment history and linked documents of the history demo titles (TitulosHistorico.cpp).
void historyTitleSteps(void *library, QWidget *list);

} // namespace kf::hostapp

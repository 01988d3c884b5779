#pragma once
// kovra-host's slip and trade-bill commands:
//   boletos FORM [FIRST]            FORM: brasil, bradesco, credinosp, real or morquel; FIRST: the first
//                                   slip number (default 1)
//   duplicatas fandrowick|tolvereth the demo invoices' trade bills
// Each prints the printer files written and what the database recorded (slip numbers, titles marked).
// Unless KOVRA_TEXTPRINT_OUTPUT is set (empty: the spooler), the text printer writes into "impressao"
// beside the database.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kf::hostapp {

// The slip forms of boletos, in the order of their entry points.
const QStringList &BoletoForms();

// Whether the command prints on the text printer (its print dialog is then confirmed headless).
bool PrintsOnTextPrinter(const QString &command);

// The printer's folder beside the database, unless the environment names an output (set but empty:
// the spooler, and no folder).
QString PrinterFolder(const QString &databasePath);
// The files in the printer's folder; and those of them not in before, printed as "Impresso: " lines.
QStringList PrinterFiles(const QString &folder);
void PrintNewFiles(const QStringList &before, const QString &folder);

// Exit status 0; a failure raises (the library's exception or std::runtime_error for a bad argument).
int Boletos(void *library, QSqlDatabase &db, const QString &databasePath, const QStringList &arguments);
int Duplicatas(void *library, QSqlDatabase &db, const QString &databasePath, const QStringList &arguments);

} // namespace kf::hostapp

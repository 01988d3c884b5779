/*
 * Opens the library's cheque print window through an entry point looked up by name, then either
 * pumps events until the window is hidden or drives it from a fixed script that reports to
 * standard output. The scripted steps share that one window and the database, and each starts from
 * what the one before left: choosing bank 1 prepares the queue that printRun prints, and receipts
 * then switches the same window to bank 237. Each function has its own text stream on standard
 * output, so every line ends in Qt::endl; without that flush, lines from different streams could
 * come out in the wrong order.
 */
#include "ChequesCommand.h"
#include "PrintCommands.h"
#include "WindowTexts.h"

// library
#include "kovrafin/kovrafin.h"
// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/textprint/RawPrinter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>
#include <QWidget>
#include <dlfcn.h>
#include <stdexcept>

namespace kf::hostapp {

namespace {

// The queue as the grid shows it, under "== step".
void printQueue(QWidget *window, const QString &step) {
    QTextStream out(stdout);
    // The search is recursive and by type alone, so it takes the first table view found; a second
    // grid in the window could change which one is printed.
    QTableView *grid = window->findChild<QTableView *>();
    // missing has to raise here, because the next line dereferences grid.
    if (!grid) missing("grid");
    QAbstractItemModel *m = grid->model();
    out << "== " << step << ": " << m->rowCount() << " cheques" << Qt::endl;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->data(m->index(r, c)).toString();
        out << cells.join(QLatin1String(" | ")) << Qt::endl;
    }
}

// Each label serves both as the key that finds its edit and as the printed name.
void printEdits(QWidget *window, const QStringList &labels) {
    QTextStream out(stdout);
    for (const QString &l : labels) out << l << ": " << editUnder(window, l)->text() << Qt::endl;
}

// The cheque movements of an account with their numbers and payees, as the database holds them.
void printMovements(QSqlDatabase &db, int account) {
    QTextStream out(stdout);
    // Ordering by the movement's key keeps the printed lines in the same order from run to run.
    QSqlQuery q =
        db::oracle::Run(db, QStringLiteral("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, DOCUMENTO, NOMINAL"
                                           "  FROM KOVRA_FIN.MOVIMENTO_BANCARIO"
                                           " WHERE SEQUENCIAL_CONTA_CORRENTE = %1 AND CODIGO_ESPECIE_MOVIMENTO = 'CHE'"
                                           " ORDER BY SEQUENCIAL_MOVIMENTO_BANCARIO")
                                .arg(account));
    while (q.next())
        out << "Movimento " << q.value(0).toLongLong() << ": " << q.value(1).toString() << " | "
            << q.value(2).toString() << Qt::endl;
}

QToolButton *button(QWidget *window, const QString &caption) { return withText<QToolButton>(window, caption); }

// Only "Final" is typed; the first number stays as choosing the bank left it, so the 1001 in the
// heading is fixed text that holds only while the data proposes 1001.
void printRun(void *library, QSqlDatabase &db, QWidget *window, const QString &folder) {
    QTextStream out(stdout);
    // Taken before the click so that PrintNewFiles has the earlier listing to compare with.
    const QStringList before = PrinterFiles(folder);
    typeInto(editUnder(window, QStringLiteral("Final")), QStringLiteral("1003"));
    out << "== Impressão 1001 a 1003" << Qt::endl;
    withModalForm(
        library,
        [&](QWidget *dialog) {
            out << "[Janela] " << dialog->windowTitle() << Qt::endl;
            typeInto(editUnder(dialog, QString::fromUtf8("Cópia")), QStringLiteral("10"));
            return 1;
        },
        [&] { click(button(window, QStringLiteral("&Cheque"))); });
    PrintNewFiles(before, folder);
    out << "Arquivo: " << textprint::RawFilePath(QStringLiteral("Cheque.txt")) << Qt::endl;
    // Account 3 is fixed here and must stay the one that bank 1 selects in Cheques.
    printMovements(db, 3);
    printQueue(window, QStringLiteral("Fila após a impressão"));
}

void receipts(void *library, QWidget *window) {
    QTextStream out(stdout);
    typeInto(editUnder(window, QStringLiteral("Banco")), QStringLiteral("237"));
    printEdits(window, {QString::fromUtf8("Agência"), QStringLiteral("Conta"), QStringLiteral("Inicial")});
    click(withText<QToolButton>(window, QStringLiteral("Executa a consulta")));
    printQueue(window, QStringLiteral("Banco 237"));
    click(button(window, QStringLiteral("Selecio&nar Todos")));
    withModalForm(
        library,
        [&](QWidget *dialog) {
            out << "[Janela] " << dialog->windowTitle() << Qt::endl;
            click(withText<QToolButton>(dialog, QStringLiteral("&Visualiza")));
            return 2;
        },
        [&] { click(button(window, QStringLiteral("Reci&bo"))); });
}

} // namespace

int Cheques(void *library, QSqlDatabase &db, const QString &databasePath, bool headless) {
    // dlsym gives null for an unknown symbol, so the pointer is tested before the call.
    auto *entry = reinterpret_cast<kovrafin::ImpressaoChequePelvoraProc>(dlsym(library, "ex_impressao_cheque_pelvora"));
    if (!entry) throw std::runtime_error("entry point missing: ex_impressao_cheque_pelvora");
    const QString folder = PrinterFolder(databasePath);
    entry(nullptr, false);
    QWidget *window = shownWindow(QStringLiteral("Impressão dos Cheques"));
    if (!window) missing("window");
    // WaitForMoreEvents sleeps until something arrives, so the loop does not spin; a minimised
    // window still counts as visible.
    if (!headless) {
        while (window->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return 0;
    }

    QTextStream out(stdout);
    QLineEdit *banco = editUnder(window, QStringLiteral("Banco"));
    out << "== Banco 999" << Qt::endl;
    typeInto(banco, QStringLiteral("999"));
    // The focus is printed, not enforced, so the script goes on to bank 1 either way.
    out << "Foco em Banco: " << (banco->hasFocus() ? "sim" : "não") << Qt::endl;
    out << "== Banco 1" << Qt::endl;
    typeInto(banco, QStringLiteral("1"));
    printEdits(window, {QString::fromUtf8("Agência"), QStringLiteral("Conta"), QStringLiteral("Inicial"),
                        QStringLiteral("Final")});
    click(withText<QToolButton>(window, QStringLiteral("Executa a consulta")));
    printQueue(window, QStringLiteral("Fila da conta 3"));
    printRun(library, db, window, folder);
    receipts(library, window);
    window->close();
    // Lets events queued by the close run before control returns to the caller.
    QCoreApplication::processEvents();
    return 0;
}

} // namespace kf::hostapp

// kovra-host titulos, the title's sub-records: a cost row added through its dialog with the searches,
// an occurrence added and deleted with the title reloaded after each, and the rate table applied
// under the unified chart of accounts; bad input on the way prints the library's refusals.

#include "RunScopedValue.h"
#include "TitulosCommand.h"
#include "WindowTexts.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>

#include <stdexcept>

namespace kf::hostapp {

namespace {

// The rows of the grid on the tab shown, every column, under "== step".
void printGrid(QTableView *grid, const QString &step) {
    QTextStream out(stdout);
    QAbstractItemModel *m = grid->model();
    QStringList header;
    for (int c = 0; c < m->columnCount(); ++c) header << m->headerData(c, Qt::Horizontal).toString();
    out << "== " << step << ": " << m->rowCount() << " linhas" << Qt::endl
        << header.join(QLatin1String(" | ")) << Qt::endl;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->data(m->index(r, c)).toString();
        out << cells.join(QLatin1String(" | ")) << Qt::endl;
    }
}

void clearEdit(QLineEdit *edit) {
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    pressKey(edit, Qt::Key_Delete);
}

// "A&diciona" on the cost tab: a ledger code the user may not use is refused, then the search picks
// one and a cost object; the proposed value is kept and the row saved.
void addCostRow(void *library, QWidget *editor) {
    QTextStream out(stdout);
    clickTab(editor, QString::fromUtf8("Distribuição Financeira"));
    withModalForm(
        library,
        [&](QWidget *dialogo) {
            QLineEdit *empenho = editUnder(dialogo, QStringLiteral("Empenho"));
            QLineEdit *objeto = editUnder(dialogo, QStringLiteral("Objeto Custo"));
            out << "== Distribuição Financeira: nova linha" << Qt::endl;
            out << "Valor proposto: " << editUnder(dialogo, QStringLiteral("Valor"))->text() << Qt::endl;
            typeInto(empenho, QStringLiteral("904")); // only another user's cost object: refused
            out << "Empenho: " << empenho->text() << Qt::endl;
            clearEdit(empenho);
            searchWithF3(library, empenho, QStringLiteral("Pesquisa Empenho"), 1, QStringLiteral("901"));
            out << "Empenho: " << empenho->text() << Qt::endl;
            searchWithF3(library, objeto, QStringLiteral("Pesquisa Objeto Custo"), 1, QStringLiteral("11"));
            out << "Objeto Custo: " << objeto->text() << Qt::endl;
            click(withText<QToolButton>(dialogo, QStringLiteral("&Grava")));
            return 1;
        },
        [&] { click(withText<QToolButton>(editor, QStringLiteral("A&diciona"))); });
    printGrid(visibleGrid(editor), QString::fromUtf8("Distribuição Financeira"));
    out << "Distribuído: " << valueUnder(editor, QString::fromUtf8("Distribuído")) << Qt::endl;
    out << "A Distribuir: " << valueUnder(editor, QStringLiteral("A Distribuir")) << Qt::endl;
}

// One occurrence through its dialog: the type picked with F3, its complement typed and saved. A
// complement left empty is refused first when refuseEmpty.
void addOccurrence(void *library, QWidget *editor, const QString &tipo, const QString &complemento, bool refuseEmpty) {
    QTextStream out(stdout);
    withModalForm(
        library,
        [&](QWidget *dialogo) {
            QLineEdit *ocorrencia = editUnder(dialogo, QString::fromUtf8("Ocorrência"));
            searchWithF3(library, ocorrencia, QString::fromUtf8("Pesquisa Ocorrência ") + tipo, 1, tipo);
            QLineEdit *comp = editUnder(dialogo, QStringLiteral("Complemento"));
            if (refuseEmpty) {
                out << "Complemento proposto: " << comp->text() << Qt::endl;
                clearEdit(comp);
                click(withText<QToolButton>(dialogo, QStringLiteral("&Grava")));
            }
            typeInto(comp, complemento);
            click(withText<QToolButton>(dialogo, QStringLiteral("&Grava")));
            return 1;
        },
        [&] { click(withText<QToolButton>(editor, QStringLiteral("Adiciona"))); });
}

// The due date the editor shows on its "Documento" tab.
void printDueDate(QWidget *editor) {
    clickTab(editor, QStringLiteral("Documento"));
    QTextStream(stdout) << "Vencimento: " << editUnder(editor, QStringLiteral("Vencimento"))->text() << Qt::endl;
    clickTab(editor, QString::fromUtf8("Ocorrências"));
}

void occurrenceSteps(void *library, QWidget *editor) {
    QTextStream out(stdout);
    clickTab(editor, QString::fromUtf8("Ocorrências"));
    out << "== Ocorrências" << Qt::endl;
    // 15 days more: within the company's 90 days from emission that a split title may run.
    const QString prorrogado = rtl::ToQDate(rtl::Date()).addDays(75).toString(QStringLiteral("ddMMyyyy"));
    addOccurrence(library, editor, QStringLiteral("4701"), prorrogado, false);
    printDueDate(editor);
    QTableView *grid = visibleGrid(editor);
    printGrid(grid, QString::fromUtf8("Ocorrências após a prorrogação"));
    grid->setFocus(Qt::MouseFocusReason);
    click(withText<QToolButton>(editor, QStringLiteral("Exclui"))); // Yes to the confirmation
    printDueDate(editor);
    addOccurrence(library, editor, QStringLiteral("4702"), QStringLiteral("NF 4701"), false);
    printGrid(grid, QString::fromUtf8("Ocorrências"));
}

void rateTableStep(void *library, QSqlDatabase &db, QWidget *list) {
    QTextStream out(stdout);
    // PLANO_CONTAS_UNIFICADO = 1 for this opening only.
    const RunScopedValue plano(db, QStringLiteral("SELECT PLANO_CONTAS_UNIFICADO FROM KOVRA.CONFIG_KOVRA"),
                               QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET PLANO_CONTAS_UNIFICADO = :valor"), {}, 1,
                               QStringLiteral("PLANO_CONTAS_UNIFICADO"));
    searchNumber(list, QStringLiteral("O-4703"));
    withModalForm(
        library,
        [&](QWidget *editor) {
            clickTab(editor, QString::fromUtf8("Distribuição Financeira"));
            out << "== Tabela de rateio O-4703" << Qt::endl;
            QLineEdit *tabela = editInCaptionsPanel(editor, QStringLiteral("Tabela"));
            searchWithF3(library, tabela, QStringLiteral("Pesquisa Tabela"), 0, QStringLiteral("1"));
            out << "Tabela: " << tabela->text() << " " << labelsBeside(tabela, QStringLiteral("Tabela")) << Qt::endl;
            click(withText<QToolButton>(editor, QStringLiteral("Aplicar"))); // Yes to the question
            printGrid(visibleGrid(editor), QString::fromUtf8("Distribuição Financeira O-4703"));
            click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
            return 1;
        },
        [&] { click(withText<QToolButton>(list, QStringLiteral("&Altera"))); });
}

// A user's click on a cell of the grid: pressed and released where the cell shows.
void clickCell(QTableView *grid, int row, int column) {
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    }
    QCoreApplication::processEvents();
}

// Tab "Anexos": "&Adiciona" and "&Grava" without a file (refused, nothing stored), then the file the
// host wrote chosen, a description typed and saved; the tab's rows; a click on the file name.
void attachmentSteps(void *library, QWidget *editor, const QString &arquivo) {
    QTextStream out(stdout);
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write("Recibo de entrega da NF 10\n") < 0)
        throw std::runtime_error("titulos: the attachment cannot be written: " + arquivo.toStdString());
    f.close();
    clickTab(editor, QStringLiteral("Anexos"));
    out << "== Anexos NF10-1/3" << Qt::endl;
    withModalForm(
        library,
        [&](QWidget *dialogo) {
            click(withText<QToolButton>(dialogo, QStringLiteral("&Grava"))); // no file: refused
            QToolButton *escolhe = withText<QToolButton>(dialogo, QStringLiteral("..."));
            click(escolhe);
            out << "Arquivo: " << editUnder(dialogo, QStringLiteral("Arquivo"))->text() << Qt::endl;
            QPlainTextEdit *descricao = dialogo->findChild<QPlainTextEdit *>();
            if (!descricao) missing("description memo");
            descricao->setFocus(Qt::MouseFocusReason);
            descricao->insertPlainText(QStringLiteral("Recibo de entrega"));
            click(withText<QToolButton>(dialogo, QStringLiteral("&Grava")));
            return 1;
        },
        [&] { click(withText<QToolButton>(editor, QStringLiteral("&Adiciona"))); });
    QTableView *grid = visibleGrid(editor);
    printGrid(grid, QStringLiteral("Anexos"));
    clickCell(grid, grid->model()->rowCount() - 1, columnTitled(*grid->model(), QStringLiteral("Arquivo")));
}

// "G&erar Parcelas": an empty count refused, then 2 instalments 30 days apart; the editor on the last
// one, closed; the list's rows of the invoice's titles.
void instalmentSteps(void *library, QWidget *editor) {
    QTextStream out(stdout);
    out << "== Gerar Parcelas NF10-1/3" << Qt::endl;
    withModalForm(
        library,
        [&](QWidget *dialogo) {
            QLineEdit *parcelas = editUnder(dialogo, QStringLiteral("Parcelas"));
            parcelas->clear();
            click(withText<QToolButton>(dialogo, QStringLiteral("&OK"))); // no count: refused
            parcelas->setText(QStringLiteral("2"));
            for (QRadioButton *modo : dialogo->findChildren<QRadioButton *>())
                if (modo->isChecked()) out << "Marcado: " << modo->text() << Qt::endl;
            click(withText<QToolButton>(dialogo, QStringLiteral("&OK"))); // Yes to the question
            return 2;
        },
        [&] { click(withText<QToolButton>(editor, QStringLiteral("G&erar Parcelas"))); });
    out << "Número: " << editUnder(editor, QString::fromUtf8("Número"))->text() << Qt::endl;
    out << "Vencimento: " << editUnder(editor, QStringLiteral("Vencimento"))->text() << Qt::endl;
    out << "Valor: " << editUnder(editor, QStringLiteral("Valor"))->text() << Qt::endl;
}

} // namespace

QString TitulosAttachment(const QString &reportsFolder) {
    return QDir(reportsFolder).filePath(QStringLiteral("anexo-titulos.txt"));
}

void invoiceTitleSteps(void *library, QWidget *list, const QString &reportsFolder) {
    QDir().mkpath(reportsFolder);
    searchNumber(list, QStringLiteral("NF10-1/3"));
    withModalForm(
        library,
        [&](QWidget *editor) {
            attachmentSteps(library, editor, TitulosAttachment(reportsFolder));
            instalmentSteps(library, editor);
            click(withText<QToolButton>(editor, QStringLiteral("&Sair")));
            return 2;
        },
        [&] { click(withText<QToolButton>(list, QStringLiteral("&Altera"))); });
    // The list's search after instalments put its filters back to how it starts.
    QComboBox *campo = comboWith(list, QStringLiteral("Numero_Titulo"));
    pick(campo, campo->findText(QStringLiteral("Numero_Titulo")));
    QComboBox *operador = comboWith(list, QStringLiteral("Contendo"));
    pick(operador, operador->findText(QStringLiteral("Contendo")));
    searchNumber(list, QStringLiteral("NF10"));
    printRows(list, QStringLiteral("Parcelas NF10"));
}

void subRecordSteps(void *library, QSqlDatabase &db, QWidget *list) {
    searchNumber(list, QStringLiteral("R-4701"));
    withModalForm(
        library,
        [&](QWidget *editor) {
            addCostRow(library, editor);
            occurrenceSteps(library, editor);
            click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
            return 1;
        },
        [&] { click(withText<QToolButton>(list, QStringLiteral("&Altera"))); });
    rateTableStep(library, db, list);
}

} // namespace kf::hostapp

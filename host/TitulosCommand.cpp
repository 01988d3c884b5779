#include "TitulosCommand.h"
#include "WindowTexts.h"

// library
#include "kovrafin/kovrafin.h"
// platform
#include "platform/rtl/DateTime.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>
#include <QWidget>
#include <dlfcn.h>
#include <stdexcept>

namespace kf::hostapp {

// The list searched for one title number on the field and operator the list's steps chose.
void searchNumber(QWidget *list, const QString &numero) {
    searchEdit(list)->setText(numero);
    click(withText<QPushButton>(list, QStringLiteral("&Pesquisa")));
}

// The rows the grid shows, in the columns with these titles.
void printColumns(QWidget *list, const QString &step, const QStringList &titles) {
    QTextStream out(stdout);
    QTableView *grid = list->findChild<QTableView *>();
    if (!grid) missing("grid");
    QAbstractItemModel *m = grid->model();
    QList<int> columns;
    for (const QString &t : titles)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == t) columns << c;
    out << "== " << step << ": " << m->rowCount() << " títulos" << Qt::endl
        << titles.join(QLatin1String(" | ")) << Qt::endl;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c : columns) cells << m->data(m->index(r, c)).toString();
        out << cells.join(QLatin1String(" | ")) << Qt::endl;
    }
}

namespace {

const QStringList kRowColumns = {QStringLiteral("Chave"),      QStringLiteral("Número"),
                                 QStringLiteral("Vencimento"), QStringLiteral("Valor"),
                                 QStringLiteral("Situação"),   QStringLiteral("Valor Atualizado")};

// Which of the editor's labelled fields (header and the tab shown) a user may work.
void printFields(QWidget *editor, const QString &step) {
    QStringList enabled, disabled;
    for (const auto &[label, on] : labelledFields(editor)) (on ? enabled : disabled) << label;
    QTextStream out(stdout);
    out << "== " << step << Qt::endl;
    out << "Habilitados: " << enabled.join(QLatin1String(", ")) << Qt::endl;
    out << "Desabilitados: " << disabled.join(QLatin1String(", ")) << Qt::endl;
}

// The open expense title changed: a fine percent typed and left, the fine and the updated value as
// the editor shows them, "&Grava"; the list's row read again.
void changeExpense(void *library, QWidget *list, const QString &reportsFolder) {
    QTextStream out(stdout);
    searchNumber(list, QStringLiteral("E-3501"));
    withModalForm(
        library,
        [&](QWidget *editor) {
            printFields(editor, QStringLiteral("Alteração E-3501"));
            savePicture(editor, reportsFolder, QStringLiteral("F_Titulo_Pagar_Detalhe_alteracao"));
            typeInto(editUnder(editor, QStringLiteral("Multa %")), QStringLiteral("3"));
            out << "Multa %: " << editUnder(editor, QStringLiteral("Multa %"))->text() << Qt::endl;
            out << "MULTA: " << editUnder(editor, QStringLiteral("Multa"))->text() << Qt::endl;
            out << "Valor Atualizado: " << editUnder(editor, QStringLiteral("Valor Atualizado"))->text() << Qt::endl;
            click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
            return 1;
        },
        [&] { click(withText<QToolButton>(list, QStringLiteral("&Altera"))); });
    searchNumber(list, QStringLiteral("E-3501"));
    printColumns(list, QStringLiteral("Gravado E-3501"), kRowColumns);
}

// A title opened to be looked at, or with its notice: the fields, a picture, closed without a change.
void viewTitle(void *library, QWidget *list, const QString &reportsFolder, const QString &numero, const QString &name) {
    searchNumber(list, numero);
    withModalForm(
        library,
        [&](QWidget *editor) {
            printFields(editor, QStringLiteral("Abertura ") + numero);
            savePicture(editor, reportsFolder, QStringLiteral("F_Titulo_Pagar_Detalhe_") + name);
            return 2;
        },
        [&] { click(withText<QToolButton>(list, QStringLiteral("&Altera"))); });
}

// "&Exclui" on the approved title: the confirmation and the refusal are printed; the row stays.
void deleteApproved(QWidget *list) {
    searchNumber(list, QStringLiteral("E-3502"));
    click(withText<QToolButton>(list, QStringLiteral("&Exclui")));
    printColumns(list, QStringLiteral("Exclusão E-3502"), kRowColumns);
}

// The forecast title changed: the origins a user may pick are printed (only "Outras Despesas"), it is
// picked and the title saved.
void moveForecast(void *library, QWidget *list) {
    QTextStream out(stdout);
    searchNumber(list, QStringLiteral("PREV-3771"));
    withModalForm(
        library,
        [&](QWidget *editor) {
            QGroupBox *origens = nullptr;
            for (QGroupBox *g : editor->findChildren<QGroupBox *>())
                if (g->title() == QLatin1String("Origem")) origens = g;
            if (!origens) missing("origin group");
            QStringList habilitadas, desabilitadas;
            for (QRadioButton *b : origens->findChildren<QRadioButton *>())
                (b->isEnabled() ? habilitadas : desabilitadas) << b->text();
            out << "== Origens PREV-3771" << Qt::endl;
            out << "Habilitadas: " << habilitadas.join(QLatin1String(", ")) << Qt::endl;
            out << "Desabilitadas: " << desabilitadas.join(QLatin1String(", ")) << Qt::endl;
            click(withText<QRadioButton>(origens, QStringLiteral("Outras Despesas")));
            click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
            return 1;
        },
        [&] { click(withText<QToolButton>(list, QStringLiteral("&Altera"))); });
}

} // namespace

// The rows a search form offers, every column, under "== step".
void printSearch(QWidget *search, const QString &step) {
    QTextStream out(stdout);
    QTableView *grid = search->findChild<QTableView *>();
    if (!grid) missing("search grid");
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

// F3 in an edit of the editor: the search it opens is printed and the row whose column holds the
// value is picked with OK.
void searchWithF3(void *library, QLineEdit *edit, const QString &step, int column, const QString &value) {
    withModalForm(
        library,
        [&](QWidget *search) {
            printSearch(search, step);
            QTableView *grid = search->findChild<QTableView *>();
            QAbstractItemModel *m = grid->model();
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->data(m->index(r, column)).toString() == value) grid->setCurrentIndex(m->index(r, column));
            return 1;
        },
        [&] {
            edit->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            pressKey(edit, Qt::Key_F3);
        });
}

namespace {

// A new title typed from nothing: a blocked supplier refused, the demo supplier picked from its
// search, a number with characters the banks refuse, the kind cleared and picked again, the dates and
// the value; "&Grava" stores it and the list shows it with its key. A field is entered as a user
// tabs into it from the one before, so leaving it runs its check.
void newTitle(void *library, QWidget *list) {
    QTextStream out(stdout);
    const QString vencimento = rtl::ToQDate(rtl::Date()).addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
    withModalForm(
        library,
        [&](QWidget *editor) {
            out << "== Novo título" << Qt::endl;
            QLineEdit *especie = editUnder(editor, QString::fromUtf8("Espécie"));
            QLineEdit *numero = editUnder(editor, QString::fromUtf8("Número"));
            QLineEdit *fornecedor = editUnder(editor, QStringLiteral("Fornecedor"));

            pressKey(numero, Qt::Key_Tab);
            typeInto(fornecedor, QStringLiteral("21"));
            pressKey(fornecedor, Qt::Key_Tab); // refused again: the focus stayed
            out << "Fornecedor: " << fornecedor->text() << Qt::endl;
            searchWithF3(library, fornecedor, QStringLiteral("Pesquisa Fornecedor"), 1, QStringLiteral("10"));
            out << "Fornecedor: " << fornecedor->text() << Qt::endl;

            pressKey(especie, Qt::Key_Tab);
            typeInto(numero, QString::fromUtf8("NF-º12$ã"));
            out << "NUMERO_TITULO: " << numero->text() << Qt::endl;

            out << "Espécie: " << especie->text() << Qt::endl;
            pressKey(editUnder(editor, QStringLiteral("Empresa")), Qt::Key_Tab);
            especie->selectAll();
            pressKey(especie, Qt::Key_Delete);
            pressKey(especie, Qt::Key_Tab);
            searchWithF3(library, especie, QString::fromUtf8("Pesquisa Espécie"), 1, QStringLiteral("NF"));
            out << "Espécie: " << especie->text() << Qt::endl;

            pressKey(editUnder(editor, QString::fromUtf8("Emissão")), Qt::Key_Tab);
            typeInto(editUnder(editor, QStringLiteral("Vencimento Original")), vencimento);
            typeInto(editUnder(editor, QStringLiteral("Vencimento")), vencimento);
            QLineEdit *valor = editUnder(editor, QStringLiteral("Valor"));
            pressKey(editUnder(editor, QStringLiteral("Moeda")), Qt::Key_Tab);
            typeInto(valor, QStringLiteral("150"));
            click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
            return 1;
        },
        [&] { click(withText<QToolButton>(list, QStringLiteral("&Novo"))); });
    searchNumber(list, QStringLiteral("NF-.12"));
    printColumns(list, QStringLiteral("Gravado NF-.12.a"), kRowColumns);
}

// The title editor's openings from the list, after the list's own steps.
void editorSteps(void *library, QSqlDatabase &db, QWidget *list, const QString &reportsFolder) {
    changeExpense(library, list, reportsFolder);
    viewTitle(library, list, reportsFolder, QStringLiteral("E-3502"), QStringLiteral("consulta")); // approved
    viewTitle(library, list, reportsFolder, QStringLiteral("E-3504"), QStringLiteral("pedido_cheque"));
    deleteApproved(list);
    newTitle(library, list);
    moveForecast(library, list);
    subRecordSteps(library, db, list);
    invoiceTitleSteps(library, list, reportsFolder);
    historyTitleSteps(library, list);
}

} // namespace

int Titulos(void *library, QSqlDatabase &db, const QString &reportsFolder, const QStringList &arguments,
            bool headless) {
    auto *entry = reinterpret_cast<kovrafin::TituloPagarProc>(dlsym(library, "ex_titulo_pagar"));
    if (!entry) throw std::runtime_error("entry point missing: ex_titulo_pagar");
    entry(nullptr, false);
    QWidget *window = listWindow();
    if (!window) missing("window");
    if (!headless) {
        // The user works the real window; the host goes on once it is closed.
        while (window->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return 0;
    }

    QTextStream out(stdout);
    const QString numero = arguments.isEmpty() ? QStringLiteral("L-340") : arguments.front();
    printRows(window, QStringLiteral("Início"));

    QComboBox *empresa = comboWith(window, QStringLiteral("<Todas>"));
    const int primeira = empresa->findText(QStringLiteral("<Todas>")) == 0 ? 1 : 0;
    out << "Empresa: " << empresa->itemText(primeira) << Qt::endl;
    pick(empresa, primeira);
    printRows(window, QStringLiteral("Empresa"));

    // The list applies its check boxes when "&Pesquisa" is pressed, as a user does after checking them.
    click(withText<QCheckBox>(window, QStringLiteral("Liquidados")));
    click(withText<QCheckBox>(window, QStringLiteral("Vencidos")));
    click(withText<QPushButton>(window, QStringLiteral("&Pesquisa")));
    printRows(window, QStringLiteral("Liquidados e Vencidos"));

    QComboBox *campo = comboWith(window, QStringLiteral("Numero_Titulo"));
    pick(campo, campo->findText(QStringLiteral("Numero_Titulo")));
    QComboBox *operador = comboWith(window, QStringLiteral("Contendo"));
    pick(operador, operador->findText(QStringLiteral("Contendo")));
    searchEdit(window)->setText(numero);
    click(withText<QPushButton>(window, QStringLiteral("&Pesquisa")));
    printRows(window, QStringLiteral("Pesquisa ") + numero);

    click(withText<QToolButton>(window, QStringLiteral("&Imprime")));

    QDir().mkpath(reportsFolder);
    const QString picture = QDir(reportsFolder).filePath(QStringLiteral("F_Titulo_Pagar.png"));
    if (!window->grab().save(picture))
        throw std::runtime_error("titulos: the picture cannot be written: " + picture.toStdString());
    out << "Imagem: " << picture << Qt::endl;

    editorSteps(library, db, window, reportsFolder);
    window->close();
    QCoreApplication::processEvents();
    return 0;
}

} // namespace kf::hostapp

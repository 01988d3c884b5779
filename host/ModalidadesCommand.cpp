#include "ModalidadesCommand.h"
#include "WindowTexts.h"

// library
#include "kovrafin/kovrafin.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>
#include <QWidget>
#include <dlfcn.h>
#include <stdexcept>

namespace kf::hostapp {

namespace {

// The line edit beside a visible label: in the label's panel, on its line, the nearest to its right.
QLineEdit *editBeside(QWidget *window, const QString &label)
{
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->text() != label || !l->isVisibleTo(window))
            continue;
        QLineEdit *best = nullptr;
        for (QLineEdit *e : l->parentWidget()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly)) {
            if (!e->isVisibleTo(window) || qAbs(e->y() - l->y()) > 6 || e->x() <= l->x())
                continue;
            if (!best || e->x() < best->x())
                best = e;
        }
        if (best)
            return best;
    }
    missing("edit beside that label");
}

// The grid whose columns carry that title.
QTableView *gridWith(QWidget *window, const QString &title)
{
    for (QTableView *g : window->findChildren<QTableView *>()) {
        QAbstractItemModel *m = g->model();
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == title)
                return g;
    }
    missing("grid with that column");
}

// A tab a user clicks in the tab bar that shows it.
void clickTab(QWidget *window, const QString &caption)
{
    for (QTabWidget *t : window->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == caption && t->isTabVisible(i)) {
                t->setCurrentIndex(i);
                QCoreApplication::processEvents();
                return;
            }
    missing("tab with that caption");
}

// The modality tab as a user reads it: "Valor Carteira" and the grid's rows, under "== step".
void printTab(QWidget *editor, const QString &step)
{
    QTextStream out(stdout);
    QTableView *grid = gridWith(editor, QStringLiteral("Banco Fornecedor"));
    QAbstractItemModel *m = grid->model();
    out << "== " << step << ": " << m->rowCount() << " modalidades" << Qt::endl;
    out << "Valor Carteira: " << editBeside(editor, QStringLiteral("Valor Carteira"))->text() << Qt::endl;
    QStringList header;
    for (int c = 0; c < m->columnCount(); ++c)
        header << m->headerData(c, Qt::Horizontal).toString();
    out << header.join(QLatin1String(" | ")) << Qt::endl;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->data(m->index(r, c)).toString();
        out << cells.join(QLatin1String(" | ")) << Qt::endl;
    }
}

// The modality tab's page: its buttons share their captions with other tabs' ("&Modifica" of the
// attachments).
QWidget *modalityPage(QWidget *editor)
{
    for (QTabWidget *t : editor->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == QLatin1String("Modalidade Pagamento"))
                return t->widget(i);
    missing("tab with that caption");
}

void editorSteps(void *library, QWidget *list)
{
    QTextStream out(stdout);
    withModalForm(
        library,
        [&](QWidget *editor) {
            clickTab(editor, QStringLiteral("Modalidade Pagamento"));
            printTab(editor, QStringLiteral("Abertura M-40"));

            withModalForm(
                library,
                [&](QWidget *modalidade) {
                    out << "== Adiciona: " << modalidade->windowTitle() << Qt::endl;
                    out << "Banco: " << editBeside(modalidade, QStringLiteral("Banco"))->text() << Qt::endl;
                    typeInto(editBeside(modalidade, QStringLiteral("Banco")), QStringLiteral("341"));
                    QLineEdit *valor = editBeside(modalidade, QStringLiteral("Valor"));
                    out << "Valor: " << valor->text() << Qt::endl;
                    typeInto(valor, QStringLiteral("50,00"));
                    click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
                    return 1;
                },
                [&] { click(withText<QToolButton>(modalityPage(editor), QStringLiteral("Ad&iciona"))); });
            printTab(editor, QStringLiteral("Gravado"));

            QTableView *grid = gridWith(editor, QStringLiteral("Banco Fornecedor"));
            grid->setCurrentIndex(grid->model()->index(0, 0));
            withModalForm(
                library,
                [&](QWidget *modalidade) {
                    out << "== Modifica: " << modalidade->windowTitle() << Qt::endl;
                    QLineEdit *valor = editBeside(modalidade, QStringLiteral("Valor"));
                    typeInto(valor, QStringLiteral("150,00"));
                    click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
                    // Refused: the editor stays open on the value typed; it is typed back and left.
                    out << "Valor: " << valor->text() << Qt::endl;
                    typeInto(valor, QStringLiteral("50,00"));
                    click(withText<QToolButton>(modalidade, QStringLiteral("&Sair")));
                    return 2;
                },
                [&] { click(withText<QToolButton>(modalityPage(editor), QStringLiteral("&Modifica"))); });
            printTab(editor, QStringLiteral("Recusado"));
            click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
            return 1;
        },
        [&] { click(withText<QToolButton>(list, QStringLiteral("&Altera"))); });
}

} // namespace

int Modalidades(void *library, const QString &, const QStringList &, bool headless)
{
    auto *entry = reinterpret_cast<kovrafin::TituloPagarProc>(dlsym(library, "ex_titulo_pagar"));
    if (!entry)
        throw std::runtime_error("entry point missing: ex_titulo_pagar");
    entry(nullptr, false);
    QWidget *window = listWindow();
    if (!window)
        missing("window");
    if (!headless) {
        // The user works the real window; the host goes on once it is closed.
        while (window->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return 0;
    }
    QComboBox *campo = comboWith(window, QStringLiteral("Numero_Titulo"));
    pick(campo, campo->findText(QStringLiteral("Numero_Titulo")));
    QComboBox *operador = comboWith(window, QStringLiteral("Contendo"));
    pick(operador, operador->findText(QStringLiteral("Contendo")));
    searchEdit(window)->setText(QStringLiteral("M-40"));
    click(withText<QPushButton>(window, QStringLiteral("&Pesquisa")));
    editorSteps(library, window);
    window->close();
    QCoreApplication::processEvents();
    return 0;
}

} // namespace kf::hostapp

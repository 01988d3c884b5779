#include "TitulosCommand.h"

// library
#include "kovrafin/kovrafin.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>
#include <QWidget>
#include <dlfcn.h>
#include <stdexcept>

namespace kf::hostapp {

namespace {

const QString kCaption = QStringLiteral("Título a Pagar");

QWidget *listWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == kCaption)
            return w;
    return nullptr;
}

[[noreturn]] void missing(const char *what) { throw std::runtime_error(std::string("titulos: the list shows no ") + what); }

// The combo whose items hold that text.
QComboBox *comboWith(QWidget *window, const QString &item)
{
    for (QComboBox *c : window->findChildren<QComboBox *>())
        if (c->findText(item) >= 0)
            return c;
    missing("combo box with that item");
}

template <class T> T *withText(QWidget *window, const QString &text)
{
    for (T *b : window->findChildren<T *>())
        if (b->text() == text)
            return b;
    missing("button with that caption");
}

// The search text: the one line edit that is no combo box's own.
QLineEdit *searchEdit(QWidget *window)
{
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            return e;
    missing("search text");
}

// A user's pick in a combo box: the item shown and the activation it sends.
void pick(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void click(QAbstractButton *button)
{
    button->click();
    QCoreApplication::processEvents();
}

// The grid's rows as it shows them: its first ten columns, one line per row.
void printRows(QWidget *window, const QString &step)
{
    QTextStream out(stdout);
    QTableView *grid = window->findChild<QTableView *>();
    if (!grid)
        missing("grid");
    QAbstractItemModel *m = grid->model();
    const int columns = qMin(10, m->columnCount());
    out << "== " << step << ": " << m->rowCount() << " títulos" << Qt::endl;
    QStringList header;
    for (int c = 0; c < columns; ++c)
        header << m->headerData(c, Qt::Horizontal).toString();
    out << header.join(QLatin1String(" | ")) << Qt::endl;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << m->data(m->index(r, c)).toString();
        out << cells.join(QLatin1String(" | ")) << Qt::endl;
    }
}

} // namespace

int Titulos(void *library, const QString &reportsFolder, const QStringList &arguments, bool headless)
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

    QTextStream out(stdout);
    const QString numero = arguments.isEmpty() ? QStringLiteral("L-340") : arguments.front();
    printRows(window, QStringLiteral("Início"));

    QComboBox *empresa = comboWith(window, QStringLiteral("<Todas>"));
    const int primeira = empresa->findText(QStringLiteral("<Todas>")) == 0 ? 1 : 0;
    out << "Empresa: " << empresa->itemText(primeira) << Qt::endl;
    pick(empresa, primeira);
    printRows(window, QStringLiteral("Empresa"));

    click(withText<QCheckBox>(window, QStringLiteral("Liquidados")));
    click(withText<QCheckBox>(window, QStringLiteral("Vencidos")));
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
    window->close();
    QCoreApplication::processEvents();
    return 0;
}

} // namespace kf::hostapp

#include "WindowTexts.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableView>
#include <QTextStream>

namespace kf::hostapp {

namespace {

const QString kCaption = QStringLiteral("Título a Pagar");

} // namespace

QWidget *listWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == kCaption)
            return w;
    return nullptr;
}

void missing(const char *what) { throw std::runtime_error(std::string("the window shows no ") + what); }

QComboBox *comboWith(QWidget *window, const QString &item)
{
    for (QComboBox *c : window->findChildren<QComboBox *>())
        if (c->findText(item) >= 0)
            return c;
    missing("combo box with that item");
}

QLineEdit *searchEdit(QWidget *window)
{
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            return e;
    missing("search text");
}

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

int closeModalForm(QWidget *window)
{
    QStringList texts;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window) && !label->text().isEmpty())
            texts << label->text();
    for (QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        if (memo->isVisibleTo(window) && !memo->toPlainText().isEmpty())
            texts << memo->toPlainText();
    QTextStream(stdout) << "[Janela] " << window->windowTitle() << ": " << texts.join(QLatin1String(" | ")) << Qt::endl;
    return 1;
}

} // namespace kf::hostapp

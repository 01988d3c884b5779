// kovra-host titulos, a title's payment history and linked documents: the national title's tabs,
// history rows and currency lines, its history printed as a PDF; then the dollar title, the advance,
// the conversion and the title of a company needing two approvals, each with the tabs it shows.

#include "TitulosCommand.h"
#include "WindowTexts.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>

namespace kf::hostapp {

namespace {

QTabWidget *editorTabs(QWidget *editor) {
    // The editor's own page control: the one with the history's tab.
    for (QTabWidget *tabs : editor->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QString::fromUtf8("Histórico Pagamento")) return tabs;
    missing("the editor's tabs");
}

// The captions of the tabs a user sees, in order.
void printTabs(QWidget *editor, const QString &step) {
    QTabWidget *tabs = editorTabs(editor);
    QStringList visible;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) visible << tabs->tabText(i);
    QTextStream(stdout) << "== Abas " << step << Qt::endl << visible.join(QLatin1String(", ")) << Qt::endl;
}

// Every grid a user sees on the page, each under "== step: title" with its rows.
void printGrids(QWidget *page, const QString &step) {
    QTextStream out(stdout);
    QList<QTableView *> grids;
    for (QTableView *g : page->findChildren<QTableView *>())
        if (g->isVisibleTo(page)) grids << g;
    std::sort(grids.begin(), grids.end(), [page](QTableView *a, QTableView *b) {
        return a->mapTo(page, QPoint()).y() < b->mapTo(page, QPoint()).y();
    });
    int n = 0;
    for (QTableView *grid : grids) {
        QAbstractItemModel *m = grid->model();
        QStringList header;
        for (int c = 0; c < m->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) header << m->headerData(c, Qt::Horizontal).toString();
        out << "== " << step << (grids.size() > 1 ? QStringLiteral(" %1").arg(++n) : QString()) << ": " << m->rowCount()
            << " linhas" << Qt::endl
            << header.join(QLatin1String(" | ")) << Qt::endl;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                if (!grid->isColumnHidden(c)) cells << m->data(m->index(r, c)).toString();
            out << cells.join(QLatin1String(" | ")) << Qt::endl;
        }
    }
}

// The texts a user reads outside the grids: the labels of each panel, a line per row of labels.
void printLines(QWidget *page, const QString &step) {
    QMap<QWidget *, QMap<int, QList<QLabel *>>> rows;
    for (QLabel *l : page->findChildren<QLabel *>())
        if (l->isVisibleTo(page) && !l->text().isEmpty()) rows[l->parentWidget()][l->y()] << l;
    QList<QWidget *> panels = rows.keys();
    std::sort(panels.begin(), panels.end(), [page](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(page, QPoint()), pb = b->mapTo(page, QPoint());
        return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
    });
    QTextStream out(stdout);
    out << "== " << step << Qt::endl;
    for (QWidget *panel : panels)
        for (QList<QLabel *> &line : rows[panel]) {
            std::sort(line.begin(), line.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
            QStringList texts;
            for (QLabel *l : line) texts << l->text().trimmed();
            out << texts.join(QLatin1String(" | ")) << Qt::endl;
        }
}

// One title opened with "&Altera" from the list, worked by step and closed with Cancel.
void onTitle(void *library, QWidget *list, const QString &numero, const std::function<void(QWidget *)> &step) {
    searchNumber(list, numero);
    withModalForm(
        library,
        [&](QWidget *editor) {
            printTabs(editor, numero);
            step(editor);
            return 2;
        },
        [&] { click(withText<QToolButton>(list, QStringLiteral("&Altera"))); });
}

} // namespace

void historyTitleSteps(void *library, QWidget *list) {
    const QString historico = QString::fromUtf8("Histórico Pagamento");
    onTitle(library, list, QStringLiteral("H-4901"), [&](QWidget *editor) {
        QWidget *page = showTab(editor, historico);
        printGrids(page, QStringLiteral("Histórico Pagamento H-4901"));
        printLines(page, QStringLiteral("Moedas H-4901"));
        click(withText<QToolButton>(editor, QStringLiteral("Im&prime")));
        printGrids(showTab(editor, QString::fromUtf8("Histórico Cancelamento PagFor")),
                   QStringLiteral("Cancelamento PagFor H-4901"));
        printGrids(showTab(editor, QStringLiteral("Hist. Cancelamento Baixa")),
                   QStringLiteral("Cancelamento Baixa H-4901"));
    });
    onTitle(library, list, QStringLiteral("H-4902"), [&](QWidget *editor) {
        QWidget *page = showTab(editor, historico);
        printGrids(page, QStringLiteral("Histórico Pagamento H-4902"));
        printLines(page, QStringLiteral("Moedas H-4902"));
    });
    onTitle(library, list, QStringLiteral("AD-4903"), [&](QWidget *editor) {
        QWidget *page = showTab(editor, QString::fromUtf8("Compensação"));
        printLines(page, QStringLiteral("Compensação AD-4903"));
        printGrids(page, QStringLiteral("Compensação AD-4903"));
    });
    onTitle(library, list, QStringLiteral("CV-4908"), [&](QWidget *editor) {
        QWidget *page = showTab(editor, QString::fromUtf8("Conversão"));
        printLines(page, QStringLiteral("Conversão CV-4908"));
        printGrids(page, QStringLiteral("Conversão CV-4908"));
    });
    onTitle(library, list, QStringLiteral("AP-4909"), [&](QWidget *editor) {
        printGrids(showTab(editor, QString::fromUtf8("Histórico Aprovação")),
                   QStringLiteral("Histórico Aprovação AP-4909"));
    });
}

} // namespace kf::hostapp

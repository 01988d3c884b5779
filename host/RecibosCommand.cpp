#include "RecibosCommand.h"
#include "RunScopedValue.h"
#include "WindowTexts.h"

// library
#include "kovrafin/kovrafin.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>
#include <dlfcn.h>
#include <stdexcept>

namespace kf::hostapp {

namespace {

// The demo's paid titles of its two suppliers, picked in this order: the title paid twice last, so
// the cursor rests on it and layouts C and D propose its later payment date.
const QStringList kTitulos = {QStringLiteral("R-3801"), QStringLiteral("R-3804"), QStringLiteral("R-3803")};
const QString kPesquisa = QStringLiteral("R-38");
const QString kDateDialog = QStringLiteral("Informe a data");
constexpr int kNenhumRecibo = 4;

template <class T> T entryPoint(void *library, const char *name) {
    void *p = dlsym(library, name);
    if (!p) throw std::runtime_error(std::string("entry point missing: ") + name);
    return reinterpret_cast<T>(p);
}

// The date dialog is answered as a user accepting the date it proposes: its texts and the date are
// printed, and it closes with OK. Any other window goes to the host's own answer.
int answerDateDialog(QWidget *window) {
    if (window->windowTitle() != kDateDialog) return closeModalForm(window);
    QStringList texts;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window) && !label->text().isEmpty()) texts << label->text();
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (edit->isVisibleTo(window)) texts << edit->text();
    QTextStream(stdout) << "[Janela] " << window->windowTitle() << ": " << texts.join(QLatin1String(" | ")) << " (OK)"
                        << Qt::endl;
    return 1;
}

// The receipt's own answer to the library's modal forms while it runs; the host's answer afterwards.
struct DateDialogAnswer {
    explicit DateDialogAnswer(void *library)
        : set(entryPoint<kovrafin::SetModalDriverProc>(library, "kovrafin_SetModalDriver")) {
        set(answerDateDialog);
    }
    ~DateDialogAnswer() { set(closeModalForm); }
    DateDialogAnswer(const DateDialogAnswer &) = delete;
    DateDialogAnswer &operator=(const DateDialogAnswer &) = delete;
    kovrafin::SetModalDriverProc set;
};

// A user's Ctrl+click on each title's row, in the given order: the row joins the selection and takes
// the cursor.
void selectTitles(QWidget *window, const QStringList &numbers) {
    auto *grid = window->findChild<QTableView *>();
    if (!grid) missing("grid");
    QAbstractItemModel &m = *grid->model();
    const int numero = columnTitled(m, QStringLiteral("Número"));
    for (const QString &n : numbers) {
        int row = 0;
        while (row < m.rowCount() && m.data(m.index(row, numero)).toString() != n) ++row;
        if (row == m.rowCount()) missing("row of a demo paid title");
        grid->selectionModel()->setCurrentIndex(m.index(row, numero),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
    }
}

QStringList pdfsIn(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace

const QStringList &RecibosLayouts() {
    static const QStringList layouts = {QStringLiteral("LAYOUT_B"), QStringLiteral("LAYOUT_C"),
                                        QStringLiteral("LAYOUT_D"), QStringLiteral("LAYOUT_E"),
                                        QStringLiteral("LAYOUT_F")};
    return layouts;
}

int Recibos(void *library, QSqlDatabase &db, const QString &reportsFolder, const QStringList &arguments,
            bool headless) {
    if (arguments.size() > 1 || (arguments.size() == 1 && !RecibosLayouts().contains(arguments.front())))
        throw std::runtime_error(
            "recibos: LAYOUT is one of LAYOUT_B, LAYOUT_C, LAYOUT_D, LAYOUT_E, LAYOUT_F, or none for "
            "layout A");
    const QString leiaute = arguments.value(0);
    QTextStream out(stdout);
    out << "IMPRIME_RECIBO_PAGAR: " << (leiaute.isEmpty() ? QStringLiteral("(vazio, leiaute A)") : leiaute) << Qt::endl;
    // IMPRIME_RECIBO_PAGAR for this run; an empty text is written as NULL.
    const RunScopedValue configuracao(db, QStringLiteral("SELECT IMPRIME_RECIBO_PAGAR FROM KOVRA.CONFIG_KOVRA"),
                                      QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET IMPRIME_RECIBO_PAGAR = :valor"), {},
                                      leiaute, QStringLiteral("IMPRIME_RECIBO_PAGAR"));

    entryPoint<kovrafin::TituloPagarProc>(library, "ex_titulo_pagar")(nullptr, false);
    QWidget *window = listWindow();
    if (!window) missing("title list");
    if (!headless) {
        // The user works the real windows; the host goes on once the list is closed.
        while (window->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return 0;
    }

    click(withText<QCheckBox>(window, QStringLiteral("Liquidados")));
    QComboBox *campo = comboWith(window, QStringLiteral("Numero_Titulo"));
    pick(campo, campo->findText(QStringLiteral("Numero_Titulo")));
    QComboBox *operador = comboWith(window, QStringLiteral("Contendo"));
    pick(operador, operador->findText(QStringLiteral("Contendo")));
    searchEdit(window)->setText(kPesquisa);
    click(withText<QPushButton>(window, QStringLiteral("&Pesquisa")));
    printRows(window, QStringLiteral("Liquidados, pesquisa ") + kPesquisa);

    selectTitles(window, kTitulos);
    out << "Selecionados: " << kTitulos.join(QLatin1String(", ")) << " (cursor em " << kTitulos.back() << ")"
        << Qt::endl;

    const QStringList antes = pdfsIn(reportsFolder);
    {
        const DateDialogAnswer resposta(library);
        click(withText<QAbstractButton>(window, QStringLiteral("&Recibo")));
    }
    window->close();
    QCoreApplication::processEvents();

    for (const QString &pdf : pdfsIn(reportsFolder))
        if (!antes.contains(pdf)) return 0; // its path was printed as the preview wrote it
    out << "Nenhum recibo impresso." << Qt::endl;
    return kNenhumRecibo;
}

} // namespace kf::hostapp

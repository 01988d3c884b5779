#include "TitulosCommand.h"
#include "WindowTexts.h"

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

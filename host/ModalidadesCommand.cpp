#include "ModalidadesCommand.h"
#include "RunScopedValue.h"
#include "WindowTexts.h"

// library
#include "kovrafin/kovrafin.h"
// platform
#include "platform/db/oracle/OracleDialect.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QThread>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <dlfcn.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

namespace kf::hostapp {

namespace {

// The modality tab as a user reads it: "Valor Carteira" and the grid's rows, under "== step".
void printTab(QWidget *editor, const QString &step) {
    QTextStream out(stdout);
    QTableView *grid = gridWith(editor, QStringLiteral("Banco Fornecedor"));
    QAbstractItemModel *m = grid->model();
    out << "== " << step << ": " << m->rowCount() << " modalidades" << Qt::endl;
    out << "Valor Carteira: " << editBeside(editor, QStringLiteral("Valor Carteira"))->text() << Qt::endl;
    QStringList header;
    for (int c = 0; c < m->columnCount(); ++c) header << m->headerData(c, Qt::Horizontal).toString();
    out << header.join(QLatin1String(" | ")) << Qt::endl;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->data(m->index(r, c)).toString();
        out << cells.join(QLatin1String(" | ")) << Qt::endl;
    }
}

// The modality tab's page: its buttons share their captions with other tabs' ("&Modifica" of the
// attachments).
QWidget *modalityPage(QWidget *editor) {
    for (QTabWidget *t : editor->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == QLatin1String("Modalidade Pagamento")) return t->widget(i);
    missing("tab with that caption");
}

// The title editor of the list's chosen title, opened with "&Altera" as the user does; steps answer
// its modal result.
void inTitleEditor(void *library, QWidget *list, const std::function<int(QWidget *)> &steps) {
    withModalForm(library, steps, [&] { click(withText<QToolButton>(list, QStringLiteral("&Altera"))); });
}

// The modality editor of a new row, opened with the modality tab's "Ad&iciona".
void inNewModality(void *library, QWidget *editor, const std::function<int(QWidget *)> &steps) {
    withModalForm(library, steps,
                  [&] { click(withText<QToolButton>(modalityPage(editor), QStringLiteral("Ad&iciona"))); });
}

// The bank pages and tabs the modality editor shows: the current tab of every visible tab control,
// outer ones first.
void printPages(QWidget *modalidade, const QString &step) {
    QStringList pages;
    for (QTabWidget *t : modalidade->findChildren<QTabWidget *>())
        if (t->isVisibleTo(modalidade) && t->currentIndex() >= 0 && t->isTabVisible(t->currentIndex()))
            pages << t->tabText(t->currentIndex());
    QTextStream(stdout) << "== " << step << ": "
                        << (pages.isEmpty() ? QStringLiteral("(nenhuma página)") : pages.join(QLatin1String(" / ")))
                        << Qt::endl;
}

// The search form's rows as it shows them, under "== step".
int printSearch(QWidget *search, const QString &step) {
    QTextStream out(stdout);
    auto *grid = search->findChild<QTableView *>();
    if (!grid) missing("grid");
    QAbstractItemModel *m = grid->model();
    out << "== " << step << ": " << search->windowTitle() << ", " << m->rowCount() << " linhas" << Qt::endl;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->data(m->index(r, c)).toString();
        out << cells.join(QLatin1String(" | ")) << Qt::endl;
    }
    return 2; // Cancel: nothing chosen
}

// The list narrowed to one title by its number, as a user searches it.
void searchTitle(QWidget *list, const QString &numero) {
    QComboBox *campo = comboWith(list, QStringLiteral("Numero_Titulo"));
    pick(campo, campo->findText(QStringLiteral("Numero_Titulo")));
    QComboBox *operador = comboWith(list, QStringLiteral("Contendo"));
    pick(operador, operador->findText(QStringLiteral("Contendo")));
    searchEdit(list)->setText(numero);
    click(withText<QPushButton>(list, QStringLiteral("&Pesquisa")));
}

void editorSteps(void *library, QWidget *list) {
    QTextStream out(stdout);
    inTitleEditor(library, list, [&](QWidget *editor) {
        clickTab(editor, QStringLiteral("Modalidade Pagamento"));
        printTab(editor, QStringLiteral("Abertura M-40"));

        inNewModality(library, editor, [&](QWidget *modalidade) {
            out << "== Adiciona: " << modalidade->windowTitle() << Qt::endl;
            QLineEdit *banco = editBeside(modalidade, QStringLiteral("Banco"));
            out << "Banco: " << banco->text() << Qt::endl;
            // A bank with a layout but no electronic payment, then one without a layout: each
            // refused, every bank page hidden, the focus kept.
            for (const char *recusado : {"97", "77"}) {
                typeInto(banco, QLatin1String(recusado));
                printPages(modalidade, QStringLiteral("Banco %1").arg(QLatin1String(recusado)));
                out << "Foco no banco: " << (QApplication::focusWidget() == banco ? "sim" : "não") << Qt::endl;
            }
            // F3 offers the paying banks.
            withModalForm(
                library, [&](QWidget *pesquisa) { return printSearch(pesquisa, QStringLiteral("F3 Banco")); },
                [&] { pressKey(banco, Qt::Key_F3); });
            // 237 on CNAB 240 for this run: the Bradesco CNAB 240 page.
            typeInto(banco, QStringLiteral("237"));
            printPages(modalidade, QStringLiteral("Banco 237"));
            typeInto(banco, QStringLiteral("341"));
            printPages(modalidade, QStringLiteral("Banco 341"));
            QLineEdit *valor = editBeside(modalidade, QStringLiteral("Valor"));
            out << "Valor: " << valor->text() << Qt::endl;
            typeInto(valor, QStringLiteral("50,00"));
            click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
            return 1;
        });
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
    });
}

// A new row of the title's modality tab: paying bank 341, the payee account the editor proposes,
// then step (the account typed, the write-back) and "&Grava" with that value.
void newRow341(void *library, QWidget *editor, const QString &valor, const std::function<void(QWidget *)> &step) {
    inNewModality(library, editor, [&](QWidget *modalidade) {
        typeInto(editBeside(modalidade, QStringLiteral("Banco")), QStringLiteral("341"));
        step(modalidade);
        typeInto(editBeside(modalidade, QStringLiteral("Valor")), valor);
        click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
        return 1;
    });
}

// The payee's account on the bank page shown, as the user reads it under its labels.
void printPayee(QWidget *modalidade, const QString &step) {
    QTextStream(stdout) << "== " << step << ": Banco " << editBeside(modalidade, QStringLiteral("Banco"))->text()
                        << ", Agência " << editBeside(modalidade, QStringLiteral("Agência"))->text()
                        << ", Conta Corrente " << editBeside(modalidade, QStringLiteral("Conta Corrente"))->text()
                        << Qt::endl;
}

// M-45's supplier at bank 237: its account proposed on a new row, another account typed and written
// back with "&Atualizar Fornecedor" answered Yes; the next new row proposes the account written.
void writeBackSteps(void *library, QWidget *list) {
    searchTitle(list, QStringLiteral("M-45"));
    inTitleEditor(library, list, [&](QWidget *editor) {
        clickTab(editor, QStringLiteral("Modalidade Pagamento"));
        newRow341(library, editor, QStringLiteral("25,00"), [&](QWidget *modalidade) {
            printPayee(modalidade, QStringLiteral("Fornecedor M-45"));
            typeInto(editBeside(modalidade, QStringLiteral("Conta Corrente")), QStringLiteral("55555"));
            withModalForm(
                library,
                [&](QWidget *pergunta) {
                    closeModalForm(pergunta);
                    return 6; // Yes
                },
                [&] { click(withText<QToolButton>(modalidade, QStringLiteral("&Atualizar Fornecedor"))); });
        });
        newRow341(library, editor, QStringLiteral("25,00"),
                  [&](QWidget *modalidade) { printPayee(modalidade, QStringLiteral("Nova linha M-45")); });
        printTab(editor, QStringLiteral("Gravado M-45"));
        click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
        return 1;
    });
}

// M-44, a company's title paid to a person: the new row's payee is the favoured party, with its own
// person type, and the payee edits are read-only.
void favouredPartySteps(void *library, QWidget *list) {
    searchTitle(list, QStringLiteral("M-44"));
    inTitleEditor(library, list, [&](QWidget *editor) {
        clickTab(editor, QStringLiteral("Modalidade Pagamento"));
        newRow341(library, editor, QStringLiteral("90,00"), [&](QWidget *modalidade) {
            printPayee(modalidade, QStringLiteral("Favorecido M-44"));
            QLineEdit *conta = editBeside(modalidade, QStringLiteral("Conta Corrente"));
            QTextStream(stdout) << "Tipo Pessoa: " << checkedIn(modalidade, QStringLiteral("Tipo Pessoa"))
                                << ", Conta Corrente só leitura: " << (conta->isReadOnly() ? "sim" : "não") << Qt::endl;
        });
        printTab(editor, QStringLiteral("Gravado M-44"));
        click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
        return 1;
    });
}

// M-46's boleto, 123,45 at 341 with carteira 009 and nosso número 00012345, as the boleto engine
// makes it; and M-47's bill, 150,00 due on 31/12/2030 (value identifier 8, modulus 11, segment 2).
const char *const kBoleto341 = "34193100700000123450090001234521234678900000";
const char *const kContaSantander = "82880000001500000012030123112345678901234567";

// The boleto-field grid shown, as the user reads it: one line per field, its description and its value
// (the current field in its edits, the others as the panels show them), under "== step".
void printBoletoGrid(QWidget *window, const QString &step) {
    QTextStream out(stdout);
    for (QScrollBar *bar : window->findChildren<QScrollBar *>()) {
        auto *grid = qobject_cast<QFrame *>(bar->parentWidget());
        if (!grid || qobject_cast<QAbstractScrollArea *>(grid) || !grid->isVisibleTo(window)) continue;
        QList<QWidget *> panels;
        for (QWidget *area : grid->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (area != bar)
                for (QWidget *p : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    if (p->isVisibleTo(window)) panels << p;
        std::sort(panels.begin(), panels.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
        QStringList rows;
        for (QWidget *p : panels) {
            QList<QWidget *> cells;
            for (QWidget *c : p->findChildren<QWidget *>())
                if ((qobject_cast<QLineEdit *>(c) || qobject_cast<QLabel *>(c)) && c->isVisibleTo(p)) cells << c;
            std::sort(cells.begin(), cells.end(),
                      [p](QWidget *a, QWidget *b) { return a->mapTo(p, QPoint()).x() < b->mapTo(p, QPoint()).x(); });
            QStringList texts;
            for (QWidget *c : cells)
                texts << (qobject_cast<QLineEdit *>(c) ? qobject_cast<QLineEdit *>(c)->text()
                                                       : qobject_cast<QLabel *>(c)->text());
            if (!texts.join(QString()).trimmed().isEmpty()) rows << texts.join(QLatin1String(" | "));
        }
        out << "== " << step << ": " << rows.size() << " campos" << Qt::endl;
        for (const QString &r : rows) out << r << Qt::endl;
        return;
    }
    missing("boleto-field grid");
}

// The title's first modality opened with "&Modifica", step working the editor; then the title saved.
void modifyFirstRow(void *library, QWidget *list, const QString &numero, const std::function<int(QWidget *)> &step,
                    const std::function<void(QWidget *)> &after) {
    searchTitle(list, numero);
    inTitleEditor(library, list, [&](QWidget *editor) {
        clickTab(editor, QStringLiteral("Modalidade Pagamento"));
        QTableView *grid = gridWith(editor, QStringLiteral("Banco Fornecedor"));
        grid->setCurrentIndex(grid->model()->index(0, 0));
        withModalForm(library, step,
                      [&] { click(withText<QToolButton>(modalityPage(editor), QStringLiteral("&Modifica"))); });
        after(editor);
        click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
        return 1;
    });
}

// M-46's boleto at 341: its slip tab; the bar code typed and Enter splits it by type 3 into the grid;
// saved. Then the same code with its last digit changed: the check-digit message, the row unchanged.
// M-47's bill at Santander: its bills tab; the code typed and left fills the blocks, the value and the
// due date; saved.
void barCodeSteps(void *library, QWidget *list) {
    QTextStream out(stdout);
    const QString boleto = QLatin1String(kBoleto341);
    modifyFirstRow(
        library, list, QStringLiteral("M-46"),
        [&](QWidget *modalidade) {
            printPages(modalidade, QStringLiteral("Modifica M-46"));
            QLineEdit *codigo = editBeside(modalidade, QStringLiteral("Código de Barra"));
            typeInto(codigo, boleto);
            codigo->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            pressKey(codigo, Qt::Key_Return);
            printBoletoGrid(modalidade, QStringLiteral("Enter"));
            click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
            return 1;
        },
        [&](QWidget *editor) { printTab(editor, QStringLiteral("Gravado M-46")); });
    QString errado = boleto;
    errado[43] = errado[43] == u'9' ? u'0' : QChar(errado[43].unicode() + 1);
    modifyFirstRow(
        library, list, QStringLiteral("M-46"),
        [&](QWidget *modalidade) {
            QLineEdit *codigo = editBeside(modalidade, QStringLiteral("Código de Barra"));
            typeInto(codigo, errado);
            out << "== Dígito trocado: " << codigo->text()
                << ", foco no código: " << (QApplication::focusWidget() == codigo ? "sim" : "não") << Qt::endl;
            printBoletoGrid(modalidade, QStringLiteral("Recusado"));
            click(withText<QToolButton>(modalidade, QStringLiteral("&Sair")));
            return 2;
        },
        [&](QWidget *editor) { printTab(editor, QStringLiteral("Recusado M-46")); });
    modifyFirstRow(
        library, list, QStringLiteral("M-47"),
        [&](QWidget *modalidade) {
            printPages(modalidade, QStringLiteral("Modifica M-47"));
            typeInto(editBeside(modalidade, QStringLiteral("Código de Barras")), QLatin1String(kContaSantander));
            QLineEdit *bloco1 = editBeside(modalidade, QStringLiteral("Linha Digitável"));
            QStringList blocos{bloco1->text()};
            for (QLineEdit *b : editsBelow(bloco1, 3)) blocos << b->text();
            out << "== Contas M-47: blocos " << blocos.join(QLatin1Char(' ')) << Qt::endl;
            out << "Valor: " << editBeside(modalidade, QStringLiteral("Valor do Código de Barras"))->text()
                << ", Vencimento: " << editBeside(modalidade, QStringLiteral("Vencimento"))->text() << Qt::endl;
            click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
            return 1;
        },
        [&](QWidget *editor) { printTab(editor, QStringLiteral("Gravado M-47")); });
}

// The demo station of the reader step (ClientName names it), a valid Itaú bar code of M-46's 123,45
// (no due date; wallet 157, our number 12345678) as a reader sends it, and a device no station has.
const char *const kEstacao = "KOVRA-DEMO";
const QByteArray kCodigoLido = "34192000000000123451571234567890745123455000\r\n";
const char *const kSemLeitor = "ttyKOVRA_SEM_LEITOR";

// ClientName for the run names the demo station; the one the host had comes back afterwards.
class RunStationName {
public:
    RunStationName() : m_had(qEnvironmentVariableIsSet("ClientName")), m_before(qgetenv("ClientName")) {
        qputenv("ClientName", kEstacao);
    }
    ~RunStationName() {
        if (m_had)
            qputenv("ClientName", m_before);
        else
            qunsetenv("ClientName");
    }
    RunStationName(const RunStationName &) = delete;
    RunStationName &operator=(const RunStationName &) = delete;

private:
    bool m_had;
    QByteArray m_before;
};

// The demo station's reader port pointed at a device for a part of the run, put back afterwards.
class StationReaderPort : public RunScopedValue {
public:
    StationReaderPort(QSqlDatabase &db, const QString &device)
        : RunScopedValue(db,
                         QStringLiteral("SELECT PORTA_LEITOR FROM KOVRA_PCP.PARAMETRO_BALANCA"
                                        " WHERE CODIGO_EMPRESA = 1 AND ESTACAO = :estacao"),
                         QStringLiteral("UPDATE KOVRA_PCP.PARAMETRO_BALANCA SET PORTA_LEITOR = :valor"
                                        " WHERE CODIGO_EMPRESA = 1 AND ESTACAO = :estacao"),
                         {{QStringLiteral("estacao"), QLatin1String(kEstacao)}}, device,
                         QStringLiteral("the demo station's reader port")) {}
};

// A bar-code reader on a pseudo-terminal: the editor opens the device end, the reader writes on the
// other.
class PseudoTerminalReader {
public:
    PseudoTerminalReader() {
        char name[128] = {};
        if (openpty(&m_reader, &m_device, name, nullptr, nullptr) != 0)
            throw std::runtime_error("modalidades: no pseudo-terminal for the reader");
        m_name = QString::fromLocal8Bit(name);
    }
    ~PseudoTerminalReader() {
        ::close(m_device);
        ::close(m_reader);
    }
    PseudoTerminalReader(const PseudoTerminalReader &) = delete;
    PseudoTerminalReader &operator=(const PseudoTerminalReader &) = delete;

    QString device() const { return m_name; }
    void send(const QByteArray &code) {
        if (::write(m_reader, code.constData(), size_t(code.size())) != code.size())
            throw std::runtime_error("modalidades: the reader could not write");
    }

private:
    int m_reader = -1, m_device = -1;
    QString m_name;
};

// Runs the event loop until the edit shows a text, three seconds at most.
void waitForText(QLineEdit *edit) {
    QElapsedTimer clock;
    clock.start();
    while (edit->text().isEmpty() && clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// The reader's state as the visible label beside its light tells it.
QString readerState(QWidget *modalidade) {
    for (QLabel *l : modalidade->findChildren<QLabel *>())
        if (l->isVisibleTo(modalidade) && l->text().startsWith(QLatin1String("Leitor CodBar"))) return l->text();
    missing("reader label");
}

// M-46's boleto row at 341 with the demo station's reader on a pseudo-terminal: the code the reader
// writes arrives in the bar-code edit, Enter splits it and "&Grava" stores it; then, with the
// station's device missing, the editor opens with the reader's error and still saves the row.
void readerSteps(void *library, QWidget *list, QSqlDatabase &db) {
    QTextStream out(stdout);
    PseudoTerminalReader leitor;
    const RunStationName estacao;
    searchTitle(list, QStringLiteral("M-46"));
    inTitleEditor(library, list, [&](QWidget *editor) {
        clickTab(editor, QStringLiteral("Modalidade Pagamento"));
        QTableView *grid = gridWith(editor, QStringLiteral("Banco Fornecedor"));
        grid->setCurrentIndex(grid->model()->index(0, 0));
        {
            const StationReaderPort porta(db, leitor.device());
            withModalForm(
                library,
                [&](QWidget *modalidade) {
                    printPages(modalidade, QStringLiteral("Leitor M-46"));
                    out << readerState(modalidade) << Qt::endl;
                    QLineEdit *codigo = editBeside(modalidade, QStringLiteral("Código de Barra"));
                    leitor.send(kCodigoLido);
                    waitForText(codigo);
                    out << "edtCodBarItau: " << codigo->text() << Qt::endl;
                    // The user clicks into the edit and presses Enter there.
                    codigo->setFocus(Qt::MouseFocusReason);
                    QCoreApplication::processEvents();
                    pressKey(codigo, Qt::Key_Return);
                    click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
                    return 1;
                },
                [&] { click(withText<QToolButton>(modalityPage(editor), QStringLiteral("&Modifica"))); });
        }
        // The columns of 341's bar-code layout, as stored.
        QSqlQuery q = db::oracle::Run(
            db, QStringLiteral("SELECT CODIGO_BANCO_FORNECEDOR, DIGITO_CODIGO_BARRA, CARTEIRA, NOSSO_NUMERO"
                               " FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE"
                               " WHERE ID_TITULO_PAGAR_MODALIDADE = 3461"));
        if (!q.next()) missing("stored row of M-46");
        out << "== Gravado M-46: banco " << q.value(0).toString() << ", dígito " << q.value(1).toString()
            << ", carteira " << q.value(2).toString() << ", nosso número " << q.value(3).toString() << Qt::endl;
        {
            const StationReaderPort porta(db, QLatin1String(kSemLeitor));
            grid->setCurrentIndex(grid->model()->index(0, 0));
            withModalForm(
                library,
                [&](QWidget *modalidade) {
                    printPages(modalidade, QStringLiteral("Sem leitor M-46"));
                    out << readerState(modalidade) << Qt::endl;
                    out << "Valor: " << editBeside(modalidade, QStringLiteral("Valor"))->text() << Qt::endl;
                    click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
                    return 1;
                },
                [&] { click(withText<QToolButton>(modalityPage(editor), QStringLiteral("&Modifica"))); });
        }
        click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
        return 1;
    });
}

// The edit emptied as the user empties it: all of it selected, Delete, then Tab.
void clearEdit(QLineEdit *edit) {
    typeInto(edit, QString());
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    pressKey(edit, Qt::Key_Delete);
    pressKey(edit, Qt::Key_Tab);
}

// The choice with that text clicked in the visible group with that caption, as the user clicks it.
void checkIn(QWidget *window, const QString &caption, const QString &choice) {
    for (QGroupBox *g : window->findChildren<QGroupBox *>()) {
        if (g->title() != caption || !g->isVisibleTo(window)) continue;
        for (QRadioButton *b : g->findChildren<QRadioButton *>())
            if (b->text().trimmed() == choice) {
                b->click();
                QCoreApplication::processEvents();
                return;
            }
    }
    missing("choice in a group with that caption");
}

// The forma de lançamento picked in the page's list that offers it.
void pickForma(QWidget *modalidade, const QString &item) {
    QComboBox *forma = shownComboWith(modalidade, item);
    pick(forma, forma->findText(item));
}

// M-41 (300,00, rows of 180,00 stored) on the pages of 399 and of 237, whose layout the demo gives
// as "CNAB 500" (the PagFor page): with the supplier's account inactive, an HSBC row whose INSS code,
// looked up, stays as it was when an unknown one is typed, saved as "Crédito Administrativo" with the
// payee bank it proposes; then, the account active again, a PagFor boleto whose bank comes from F3 in the boleto sheet's bank, with that bank's
// default bar-code type, and a bar code typed and split with Enter.
void pagforHsbcSteps(void *library, QWidget *list, QSqlDatabase &db) {
    const RunScopedValue cnab500(
        db, QStringLiteral("SELECT LEIAUTE_PAGFOR FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = :banco"),
        QStringLiteral("UPDATE KOVRA_FIN.BANCO SET LEIAUTE_PAGFOR = :valor WHERE CODIGO_BANCO = :banco"),
        {{QStringLiteral("banco"), 237}}, QStringLiteral("CNAB 500"), QStringLiteral("bank 237's LEIAUTE_PAGFOR"));
    QTextStream out(stdout);
    {
        // The HSBC row on M-41, its supplier's one account set inactive for the step: the row proposes none.
        const RunScopedValue semConta(
            db,
            QStringLiteral(
                "SELECT ATIVA FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_CONTA_CORRENTE_ENTIDADE = :id"),
            QStringLiteral(
                "UPDATE KOVRA_FIN.CONTA_CORRENTE_ENTIDADE SET ATIVA = :valor WHERE ID_CONTA_CORRENTE_ENTIDADE = :id"),
            {{QStringLiteral("id"), 104}}, 0, QStringLiteral("account 104's ATIVA"));
        searchTitle(list, QStringLiteral("M-41"));
        inTitleEditor(library, list, [&](QWidget *editor) {
            clickTab(editor, QStringLiteral("Modalidade Pagamento"));
            inNewModality(library, editor, [&](QWidget *modalidade) {
                typeInto(editBeside(modalidade, QStringLiteral("Banco")), QStringLiteral("399"));
                pickForma(modalidade, QStringLiteral("Arrecadação de Tributos Federais"));
                printPages(modalidade, QStringLiteral("HSBC Arrecadação de Tributos Federais"));
                QWidget *conta = tabPage(modalidade, QStringLiteral("Arrecadação de Tributos Federeais"));
                const QString inss = QStringLiteral("Código Pagamento INSS");
                for (const char *codigo : {"2100", "9999"}) {
                    typeInto(editBeside(conta, inss), QLatin1String(codigo));
                    out << "INSS " << codigo << ": " << labelAfter(conta, inss) << Qt::endl;
                }
                pickForma(modalidade, QStringLiteral("Crédito Administrativo"));
                printPages(modalidade, QStringLiteral("HSBC Crédito Administrativo"));
                QWidget *administrativo = tabPage(modalidade, QStringLiteral("Crédito Administrativo"));
                out << "Banco fornecedor: " << editBeside(administrativo, QStringLiteral("Banco"))->text()
                    << ", Conta Corrente só leitura: "
                    << (editBeside(administrativo, QStringLiteral("Conta Corrente"))->isReadOnly() ? "sim" : "não")
                    << Qt::endl;
                typeInto(editBeside(modalidade, QStringLiteral("Valor")), QStringLiteral("20,00"));
                // Leaving a favoured name makes the payee a person, and the save leaves the edit the
                // form last focused: the row pays the supplier itself, a company, under no other name.
                clearEdit(editBeside(modalidade, QStringLiteral("Favorecido")));
                checkIn(modalidade, QStringLiteral("Tipo Pessoa"), QStringLiteral("Jurídica"));
                click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
                return 1;
            });
            printTab(editor, QStringLiteral("Gravado M-41 HSBC"));
            click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
            return 1;
        });
    }
    // The PagFor boleto on M-41.
    searchTitle(list, QStringLiteral("M-41"));
    inTitleEditor(library, list, [&](QWidget *editor) {
        clickTab(editor, QStringLiteral("Modalidade Pagamento"));
        inNewModality(library, editor, [&](QWidget *modalidade) {
            typeInto(editBeside(modalidade, QStringLiteral("Banco")), QStringLiteral("237"));
            printPages(modalidade, QStringLiteral("Banco 237"));
            pickForma(modalidade, QStringLiteral("Título de Terceiro (Boleto Bancário)"));
            printPages(modalidade, QStringLiteral("Título de Terceiro (Boleto Bancário)"));
            QWidget *folha = tabPage(modalidade, QStringLiteral("Título de Terceiro"));
            QLineEdit *banco = editBeside(folha, QStringLiteral("Banco"));
            withModalForm(
                library,
                [&](QWidget *pesquisa) {
                    printSearch(pesquisa, QStringLiteral("F3 Banco do boleto"));
                    auto *grid = pesquisa->findChild<QTableView *>();
                    QAbstractItemModel *m = grid->model();
                    for (int r = 0; r < m->rowCount(); ++r)
                        for (int c = 0; c < m->columnCount(); ++c)
                            if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Código") &&
                                m->data(m->index(r, c)).toString() == QStringLiteral("341"))
                                grid->setCurrentIndex(m->index(r, c));
                    click(withText<QToolButton>(pesquisa, QStringLiteral("&OK")));
                    return 1;
                },
                [&] { pressKey(banco, Qt::Key_F3); });
            out << "== Boleto 341: Banco " << banco->text() << ", Tipo "
                << editBeside(folha, QStringLiteral("Tipo Código Barras"))->text() << Qt::endl;
            out << labelsOf(folha).join(QLatin1String(" | ")) << Qt::endl;
            QLineEdit *codigo = editBeside(folha, QStringLiteral("Código de Barras"));
            typeInto(codigo, QStringLiteral("34191100700000300001091234567811234567890000"));
            pressKey(codigo, Qt::Key_Return);
            click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
            return 1;
        });
        printTab(editor, QStringLiteral("Gravado M-41"));
        click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
        return 1;
    });
}

// A user's pick of that item in the shown list that holds it: the list takes the focus, as the
// user's click on it does, then the pick.
QComboBox *pickItem(QWidget *window, const QString &item) {
    QComboBox *combo = shownComboWith(window, item);
    combo->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    pick(combo, combo->findText(item));
    return combo;
}

// A new row of the title's modality tab at that paying bank, step working its page, and "&Grava" with
// that value.
void newRow(void *library, QWidget *editor, const QString &banco, const QString &valor,
            const std::function<void(QWidget *)> &step) {
    inNewModality(library, editor, [&](QWidget *modalidade) {
        typeInto(editBeside(modalidade, QStringLiteral("Banco")), banco);
        step(modalidade);
        typeInto(editBeside(modalidade, QStringLiteral("Valor")), valor);
        click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
        return 1;
    });
}

// The forma-de-lançamento lists on new rows of M-40, whose supplier (at bank 237) has an e-mail PIX key
// and whose title an electronic-payment remark: Banrisul's "Transferências via PIX" from the bank's
// list opens the PIX panel on channel "009" with the supplier's key; Itaú's "PIX TRANSFERÊNCIA" takes
// the supplier's key; Santander's "Crédito em Conta Corrente" tells the supplier needs a Santander
// account and sets bank 33; Santander's "Tributo - DARF Normal" warns of the remark and keeps the choice.
void formasLancamentoSteps(void *library, QWidget *list) {
    QTextStream out(stdout);
    searchTitle(list, QStringLiteral("M-40"));
    inTitleEditor(library, list, [&](QWidget *editor) {
        clickTab(editor, QStringLiteral("Modalidade Pagamento"));
        newRow(library, editor, QStringLiteral("41"), QStringLiteral("10,00"), [&](QWidget *modalidade) {
            QComboBox *forma = pickItem(modalidade, QStringLiteral("Transferências via PIX"));
            printPages(modalidade, QStringLiteral("Banrisul PIX"));
            out << "Forma de Lançamento: " << forma->currentText()
                << ", painel PIX: " << (groupShown(modalidade, QStringLiteral("Tipo Conta")) ? "sim" : "não")
                << Qt::endl;
            out << "Câmara de Compensação: " << checkedIn(modalidade, QStringLiteral("Câmara de Compensação"))
                << ", Tipo PIX: " << checkedIn(modalidade, QStringLiteral("Tipo PIX"))
                << ", Chave PIX: " << memoBeside(modalidade, QStringLiteral("Chave PIX"))->toPlainText() << Qt::endl;
        });
        newRow(library, editor, QStringLiteral("341"), QStringLiteral("10,00"), [&](QWidget *modalidade) {
            pickItem(modalidade, QStringLiteral("PIX TRANSFERÊNCIA"));
            printPages(modalidade, QStringLiteral("Itaú PIX"));
            // A new Itaú row pays a person; the supplier is a company.
            out << "Tipo Pessoa: " << checkedIn(modalidade, QStringLiteral("Tipo Pessoa")) << Qt::endl;
            checkIn(modalidade, QStringLiteral("Tipo Pessoa"), QStringLiteral("Jurídica"));
        });
        newRow(library, editor, QStringLiteral("33"), QStringLiteral("10,00"), [&](QWidget *modalidade) {
            pickItem(modalidade, QStringLiteral("Crédito em Conta Corrente"));
            printPages(modalidade, QStringLiteral("Santander conta"));
        });
        newRow(library, editor, QStringLiteral("33"), QStringLiteral("10,00"), [&](QWidget *modalidade) {
            QComboBox *forma = pickItem(modalidade, QStringLiteral("Tributo - DARF Normal"));
            printPages(modalidade, QStringLiteral("Santander DARF"));
            out << "Forma de Lançamento: " << forma->currentText() << Qt::endl;
        });
        printTab(editor, QStringLiteral("Gravado formas M-40"));
        click(withText<QToolButton>(editor, QStringLiteral("&Grava")));
        return 1;
    });
}

// A user's typing in a memo: the text replaced key by key, then a click into next.
void typeIntoMemo(QPlainTextEdit *memo, const QString &text, QWidget *next) {
    if (!memo->window()->isActiveWindow()) {
        memo->window()->activateWindow();
        QCoreApplication::processEvents();
    }
    memo->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    memo->selectAll();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(memo, &press);
        QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(memo, &release);
    }
    next->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// "&Sair" on an editor whose row the steps changed: the question to save it answered No.
void leaveUnsaved(void *library, QWidget *modalidade) {
    withModalForm(
        library,
        [](QWidget *pergunta) {
            closeModalForm(pergunta);
            return 7; // No
        },
        [&] { click(withText<QToolButton>(modalidade, QStringLiteral("&Sair"))); });
}

// M-60's Banco do Brasil boleto of 200,00 ("31"), a code of boleto bank 237 for it: bank 237, currency 9,
// check digit 4, no due factor, value 0000020000, free field 1234567890123456789012345.
const char *const kBoleto237 = "23794000000000200001234567890123456789012345";

// M-60 at Banco do Brasil ("31"): the slip tab; boleto bank 237 typed gives its default type and the
// grid of its fields; the code typed and Enter split it into the grid; "&Grava".
void bancoDoBrasilSteps(void *library, QWidget *list) {
    QTextStream out(stdout);
    modifyFirstRow(
        library, list, QStringLiteral("M-60"),
        [&](QWidget *modalidade) {
            printPages(modalidade, QStringLiteral("Modifica M-60"));
            QWidget *boleto = showTab(modalidade, QString::fromUtf8("Liquidação de Títulos em Carteira de Cobrança"));
            typeInto(editBeside(boleto, QStringLiteral("Banco")), QStringLiteral("237"));
            out << "== Banco 237 M-60: Tipo " << editBeside(boleto, QString::fromUtf8("Tipo Código Barras"))->text()
                << Qt::endl;
            printBoletoGrid(modalidade, QStringLiteral("Tipo 237"));
            QLineEdit *codigo = editBeside(boleto, QString::fromUtf8("Código de Barra"));
            typeInto(codigo, QLatin1String(kBoleto237));
            codigo->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            pressKey(codigo, Qt::Key_Return);
            printBoletoGrid(modalidade, QStringLiteral("Enter M-60"));
            click(withText<QToolButton>(modalidade, QStringLiteral("&Grava")));
            return 1;
        },
        [&](QWidget *editor) { printTab(editor, QStringLiteral("Gravado M-60")); });
}

// M-61 at Sicoob ("01"): payee bank 999 on the account tab is refused, the focus kept, the editor left;
// then a new row at HSBC on its own boleto: "Cadastrar Bancos" opens the bank register, closed again.
void sicoobSteps(void *library, QWidget *list) {
    QTextStream out(stdout);
    modifyFirstRow(
        library, list, QStringLiteral("M-61"),
        [&](QWidget *modalidade) {
            printPages(modalidade, QStringLiteral("Modifica M-61"));
            QWidget *conta = showTab(modalidade, QString::fromUtf8("Crédito em Conta Corrente"));
            QLineEdit *banco = editBeside(conta, QStringLiteral("Banco"));
            typeInto(banco, QStringLiteral("999"));
            out << "== Banco 999 M-61: " << banco->text()
                << ", foco no banco: " << (QApplication::focusWidget() == banco ? "sim" : "não") << Qt::endl;
            typeInto(banco, QStringLiteral("341"));
            leaveUnsaved(library, modalidade);
            return 2;
        },
        [&](QWidget *editor) {
            printTab(editor, QStringLiteral("Recusado M-61"));
            inNewModality(library, editor, [&](QWidget *modalidade) {
                typeInto(editBeside(modalidade, QStringLiteral("Banco")), QStringLiteral("399"));
                pickForma(modalidade, QString::fromUtf8("Liquidação de Títulos em Carteira de Cobrança no HSBC"));
                QWidget *boleto =
                    showTab(modalidade, QString::fromUtf8("Liquidação de Títulos em Carteira de Cobrança no HSBC"));
                withModalForm(
                    library,
                    [&](QWidget *bancos) {
                        out << "== Cadastrar Bancos HSBC: " << bancos->windowTitle() << Qt::endl;
                        return 2;
                    },
                    [&] { click(visibleButton(boleto, QStringLiteral("Cadastrar Bancos"))); });
                out << "== Volta do cadastro: " << modalidade->windowTitle() << Qt::endl;
                leaveUnsaved(library, modalidade);
                return 2;
            });
            printTab(editor, QStringLiteral("Sem nova linha M-61"));
        });
}

// M-62 at Banrisul, PIX ("45") with an e-mail key: a key without "@" is refused with the key message;
// the stored key typed back and the editor left.
void banrisulPixSteps(void *library, QWidget *list) {
    QTextStream out(stdout);
    modifyFirstRow(
        library, list, QStringLiteral("M-62"),
        [&](QWidget *modalidade) {
            printPages(modalidade, QStringLiteral("Modifica M-62"));
            QWidget *conta = showTab(modalidade, QString::fromUtf8("Crédito em Conta Corrente"));
            QPlainTextEdit *chave = memoBeside(conta, QStringLiteral("Chave PIX"));
            out << "Tipo PIX: " << checkedIn(conta, QStringLiteral("Tipo PIX"))
                << ", Chave PIX: " << chave->toPlainText() << Qt::endl;
            const QString guardada = chave->toPlainText();
            QLineEdit *agencia = editBeside(conta, QString::fromUtf8("Agência"));
            typeIntoMemo(chave, QStringLiteral("financeiro.kovra.com.br"), agencia);
            out << "== Chave sem arroba M-62: " << chave->toPlainText()
                << ", foco na chave: " << (QApplication::focusWidget() == chave ? "sim" : "não") << Qt::endl;
            typeIntoMemo(chave, guardada, agencia);
            leaveUnsaved(library, modalidade);
            return 2;
        },
        [&](QWidget *editor) { printTab(editor, QStringLiteral("Recusado M-62")); });
}

// M-63's PIX QR code at Itaú ("47"), of supplier 10 with an e-mail key: "&Modifica", then "&Atualizar
// Fornecedor" answered Yes on the row the show step left without a key or an account; the supplier's key
// columns read back from the database; the editor left.
void pixQrCodeSteps(void *library, QWidget *list, QSqlDatabase &db) {
    QTextStream out(stdout);
    modifyFirstRow(
        library, list, QStringLiteral("M-63"),
        [&](QWidget *modalidade) {
            printPages(modalidade, QStringLiteral("Modifica M-63"));
            withModalForm(
                library,
                [&](QWidget *pergunta) {
                    closeModalForm(pergunta);
                    return 6; // Yes
                },
                [&] { click(withText<QToolButton>(modalidade, QStringLiteral("&Atualizar Fornecedor"))); });
            QSqlQuery q = db::oracle::Run(db, QStringLiteral("SELECT TIPO_CHAVE, CHAVE_PIX FROM KOVRA_MAT.FORNECEDOR"
                                                             " WHERE CODIGO_FORNECEDOR = 10"));
            if (!q.next()) missing("supplier 10");
            out << "== Fornecedor M-63: Tipo Chave " << q.value(0).toString() << ", Chave PIX " << q.value(1).toString()
                << Qt::endl;
            leaveUnsaved(library, modalidade);
            return 2;
        },
        [&](QWidget *editor) { printTab(editor, QStringLiteral("Sem mudança M-63")); });
}

} // namespace

int Modalidades(void *library, QSqlDatabase &db, const QString &, const QStringList &, bool headless) {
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
    // The demo's 237 remits CNAB 500 for the PAGFOR demo; this run shows its CNAB 240 page.
    const RunScopedValue cnab240(
        db, QStringLiteral("SELECT LEIAUTE_PAGFOR FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = :banco"),
        QStringLiteral("UPDATE KOVRA_FIN.BANCO SET LEIAUTE_PAGFOR = :valor WHERE CODIGO_BANCO = :banco"),
        {{QStringLiteral("banco"), 237}}, QStringLiteral("CNAB 240"), QStringLiteral("bank 237's LEIAUTE_PAGFOR"));
    searchTitle(window, QStringLiteral("M-40"));
    editorSteps(library, window);
    writeBackSteps(library, window);
    // Before M-44: its favoured party locks the payee edits of the editor the list keeps.
    bancoDoBrasilSteps(library, window);
    sicoobSteps(library, window);
    banrisulPixSteps(library, window);
    pixQrCodeSteps(library, window, db);
    favouredPartySteps(library, window);
    readerSteps(library, window, db);
    barCodeSteps(library, window);
    pagforHsbcSteps(library, window, db);
    formasLancamentoSteps(library, window);
    window->close();
    QCoreApplication::processEvents();
    return 0;
}

} // namespace kf::hostapp

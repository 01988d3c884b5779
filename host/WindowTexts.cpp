#include "WindowTexts.h"

// library
#include "kovrafin/kovrafin.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableView>
#include <QTextStream>
#include <dlfcn.h>

namespace kf::hostapp {

namespace {

const QString kCaption = QStringLiteral("Título a Pagar");

// The step for the next modal form; the library's driver is a plain function.
std::function<int(QWidget *)> &modalStep()
{
    static std::function<int(QWidget *)> step;
    return step;
}

int driveModalForm(QWidget *window)
{
    std::function<int(QWidget *)> step = std::exchange(modalStep(), nullptr);
    return step ? step(window) : closeModalForm(window);
}

void sendKey(QWidget *receiver, int key, const QString &text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(receiver, &release);
}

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

namespace kf::hostapp {

void withModalForm(void *library, const std::function<int(QWidget *)> &step, const std::function<void()> &action)
{
    auto *setDriver = reinterpret_cast<kovrafin::SetModalDriverProc>(dlsym(library, "kovrafin_SetModalDriver"));
    if (!setDriver)
        throw std::runtime_error("entry point missing: kovrafin_SetModalDriver");
    modalStep() = step;
    setDriver(driveModalForm);
    struct Restore {
        kovrafin::SetModalDriverProc setDriver;
        ~Restore()
        {
            modalStep() = nullptr;
            setDriver(closeModalForm);
        }
    } restore{setDriver};
    action();
}

QWidget *fieldUnder(QWidget *label)
{
    QWidget *panel = label->parentWidget();
    if (!panel)
        return nullptr;
    const QRect at = label->geometry();
    // A caption starts where its field starts, or, right-aligned, ends where its field ends.
    auto *l = qobject_cast<QLabel *>(label);
    const bool rightAligned = l && (l->alignment() & Qt::AlignRight);
    for (QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel *>(w) || !w->isVisibleTo(panel))
            continue;
        const int below = w->y() - at.y();
        const bool aligned = rightAligned ? qAbs(w->geometry().right() - at.right()) <= 2 : qAbs(w->x() - at.x()) <= 2;
        if (aligned && below > 0 && below <= 24)
            return w;
    }
    return nullptr;
}

QList<std::pair<QString, bool>> labelledFields(QWidget *window)
{
    QList<std::pair<QString, bool>> out;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window))
            continue;
        if (QWidget *field = fieldUnder(label))
            out.append({label->text(), field->isEnabled()});
    }
    return out;
}

QLineEdit *editUnder(QWidget *window, const QString &label)
{
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->text() != label || !l->isVisibleTo(window))
            continue;
        QWidget *field = fieldUnder(l);
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            return edit;
        if (field)
            if (auto *inner = field->findChild<QLineEdit *>())
                return inner;
    }
    missing("field under that label");
}

void typeInto(QLineEdit *edit, const QString &text)
{
    // A window left inactive by a closed dialog takes the focus only once it is active again: the
    // focus set before would not enter the edit, and leaving it would run no exit.
    if (!edit->window()->isActiveWindow()) {
        edit->window()->activateWindow();
        QCoreApplication::processEvents();
    }
    edit->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    edit->selectAll();
    for (QChar c : text)
        sendKey(edit, c.toUpper().unicode(), QString(c)); // Qt's key codes are the characters' own

    sendKey(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void pressKey(QWidget *receiver, int key)
{
    sendKey(receiver, key);
    QCoreApplication::processEvents();
}

QString savePicture(QWidget *window, const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    const QString picture = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(picture))
        throw std::runtime_error("the picture cannot be written: " + picture.toStdString());
    QTextStream(stdout) << "Imagem: " << picture << Qt::endl;
    return picture;
}

} // namespace kf::hostapp

/*
 * Finds widgets by the text or position a user would see, sends them clicks, picks and keys, and
 * prints what a window shows. Lookups walk findChildren and take a match in child order unless
 * they compare distances; many test isVisibleTo, which also holds for a child of a window not yet
 * shown. Where a result is required, a failed search ends in missing, which throws. Modal forms
 * share one pending step: withModalForm sets it, driveModalForm uses it up, and closeModalForm
 * answers when there is none.
 */
#include "WindowTexts.h"

// library
#include "kovrafin/kovrafin.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>
#include <algorithm>
#include <dlfcn.h>

namespace kf::hostapp {

namespace {

const QString kCaption = QStringLiteral("Título a Pagar");

// The step for the next modal form; the library's driver is a plain function.
std::function<int(QWidget *)> &modalStep() {
    static std::function<int(QWidget *)> step;
    return step;
}

int driveModalForm(QWidget *window) {
    // The step is taken out before it runs, so a modal form opened inside it finds none left and
    // is closed by closeModalForm instead of starting the same step again.
    std::function<int(QWidget *)> step = std::exchange(modalStep(), nullptr);
    return step ? step(window) : closeModalForm(window);
}

// Both events are delivered directly and handled before the call returns. A line edit inserts the
// event's text, not its key code, so a key sent without text types nothing.
void sendKey(QWidget *receiver, int key, const QString &text = QString(),
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(receiver, &release);
}

} // namespace

QWidget *shownWindow(const QString &title) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
}

QWidget *listWindow() { return shownWindow(kCaption); }

// Being [[noreturn]], it lets a lookup end with this call and no return statement.
void missing(const char *what) { throw std::runtime_error(std::string("the window shows no ") + what); }

// findText matches the whole item, case included. Hidden combo boxes count here; shownComboWith
// leaves them out.
QComboBox *comboWith(QWidget *window, const QString &item) {
    for (QComboBox *c : window->findChildren<QComboBox *>())
        if (c->findText(item) >= 0) return c;
    missing("combo box with that item");
}

// An editable combo box is the parent of its own line edit, so the parent test passes over that
// one.
QLineEdit *searchEdit(QWidget *window) {
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget())) return e;
    missing("search text");
}

void pick(QComboBox *combo, int index) {
    combo->setCurrentIndex(index);
    // setCurrentIndex does not send activated, which Qt keeps for a user's choice. Without this
    // line, slots connected to it would not run; with it they run even when index was already
    // current.
    emit combo->activated(index);
}

void click(QAbstractButton *button) {
    button->click();
    // Lets events posted by the click's handlers run before the caller looks at the window again.
    // A disabled button ignores click().
    QCoreApplication::processEvents();
}

void printRows(QWidget *window, const QString &step) {
    QTextStream out(stdout);
    QTableView *grid = window->findChild<QTableView *>();
    if (!grid) missing("grid");
    // Rows are read from the model, not the view, so columns hidden or moved in the grid still
    // print in model order.
    QAbstractItemModel *m = grid->model();
    // A model with 14 columns prints columns 0 to 9; one with 6 prints them all.
    const int columns = qMin(10, m->columnCount());
    out << "== " << step << ": " << m->rowCount() << " títulos" << Qt::endl;
    QStringList header;
    for (int c = 0; c < columns; ++c) header << m->headerData(c, Qt::Horizontal).toString();
    out << header.join(QLatin1String(" | ")) << Qt::endl;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) cells << m->data(m->index(r, c)).toString();
        out << cells.join(QLatin1String(" | ")) << Qt::endl;
    }
}

int closeModalForm(QWidget *window) {
    QStringList texts;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window) && !label->text().isEmpty()) texts << label->text();
    for (QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        if (memo->isVisibleTo(window) && !memo->toPlainText().isEmpty()) texts << memo->toPlainText();
    QTextStream(stdout) << "[Janela] " << window->windowTitle() << ": " << texts.join(QLatin1String(" | ")) << Qt::endl;
    return 1;
}

} // namespace kf::hostapp

namespace kf::hostapp {

void withModalForm(void *library, const std::function<int(QWidget *)> &step, const std::function<void()> &action) {
    // Looked up before anything is changed, so a missing entry point leaves the pending step and
    // the driver as they were.
    auto *setDriver = reinterpret_cast<kovrafin::SetModalDriverProc>(dlsym(library, "kovrafin_SetModalDriver"));
    if (!setDriver) throw std::runtime_error("entry point missing: kovrafin_SetModalDriver");
    modalStep() = step;
    setDriver(driveModalForm);
    // Its destructor runs also when action throws. Clearing the step matters when action opened no
    // form: otherwise the next unrelated form would be worked by this step.
    struct Restore {
        kovrafin::SetModalDriverProc setDriver;
        ~Restore() {
            modalStep() = nullptr;
            setDriver(closeModalForm);
        }
    } restore{setDriver};
    action();
}

QWidget *fieldUnder(QWidget *label) {
    QWidget *panel = label->parentWidget();
    if (!panel) return nullptr;
    // Label and candidates are children of the same panel, so their geometries share one
    // coordinate system and need no mapping.
    const QRect at = label->geometry();
    // A caption starts where its field starts, or, right-aligned, ends where its field ends.
    auto *l = qobject_cast<QLabel *>(label);
    const bool rightAligned = l && (l->alignment() & Qt::AlignRight);
    for (QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel *>(w) || !w->isVisibleTo(panel)) continue;
        // Measured from top edge to top edge. For a label at y 10, a control at y 28 gives 18 and
        // fits, while one at y 35 gives 25 and is too far. The first fitting child is taken, not
        // the nearest.
        const int below = w->y() - at.y();
        const bool aligned = rightAligned ? qAbs(w->geometry().right() - at.right()) <= 2 : qAbs(w->x() - at.x()) <= 2;
        if (aligned && below > 0 && below <= 24) return w;
    }
    return nullptr;
}

// Labels for which fieldUnder finds nothing are left out, so captions over a plain value label do
// not appear. isEnabled is also false when a parent of the field is disabled.
QList<std::pair<QString, bool>> labelledFields(QWidget *window) {
    QList<std::pair<QString, bool>> out;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window)) continue;
        if (QWidget *field = fieldUnder(label)) out.append({label->text(), field->isEnabled()});
    }
    return out;
}

QLineEdit *editUnder(QWidget *window, const QString &label) {
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->text() != label || !l->isVisibleTo(window)) continue;
        QWidget *field = fieldUnder(l);
        if (auto *edit = qobject_cast<QLineEdit *>(field)) return edit;
        // The control under the label may be a container, such as an editable combo box, with the
        // line edit inside. If it holds none, the search goes on to the next label with the same
        // text.
        if (field)
            if (auto *inner = field->findChild<QLineEdit *>()) return inner;
    }
    missing("field under that label");
}

QLineEdit *editBeside(QWidget *window, const QString &label) {
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->text() != label || !l->isVisibleTo(window)) continue;
        // Positions are mapped to the window because label and edit may sit in different panels.
        const QPoint at = l->mapTo(window, QPoint(0, 0));
        QLineEdit *beside = nullptr, *under = nullptr;
        int besideX = 0, underY = 0;
        for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
            if (!e->isVisibleTo(window)) continue;
            const QPoint p = e->mapTo(window, QPoint(0, 0));
            // Keeps the smallest x to the right. For a label at (10, 50) and edits at (200, 50)
            // and (120, 52), the second replaces the first. An edit at (12, 80) is 30 below and
            // qualifies as under, but is returned only when nothing is beside.
            if (qAbs(p.y() - at.y()) <= 6 && p.x() > at.x() && (!beside || p.x() < besideX)) {
                beside = e;
                besideX = p.x();
            }
            if (qAbs(p.x() - at.x()) <= 6 && p.y() > at.y() && p.y() - at.y() <= 40 && (!under || p.y() < underY)) {
                under = e;
                underY = p.y();
            }
        }
        if (beside || under) return beside ? beside : under;
    }
    missing("edit beside that label");
}

QLineEdit *editInCaptionsPanel(QWidget *window, const QString &caption) {
    // Only the panel's direct children are searched, so an edit nested deeper is not taken by
    // mistake. A caption whose panel has no such edit is skipped and the next one with that text
    // is tried.
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->text() == caption && label->isVisibleTo(window))
            if (QLineEdit *e = label->parentWidget()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
                return e;
    missing("edit in that caption's panel");
}

// The caption itself is left out by its text, and the others are joined in child order, which need
// not be their order on screen.
QString labelsBeside(QLineEdit *edit, const QString &caption) {
    QStringList texts;
    for (QLabel *l : edit->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l->text() != caption) texts << l->text();
    return texts.join(u' ');
}

QPlainTextEdit *memoBeside(QWidget *window, const QString &label) {
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (l->text() != label || !l->isVisibleTo(window)) continue;
        const QPoint at = l->mapTo(window, QPoint(0, 0));
        // Unlike editBeside, this returns the first memo that fits either position, without
        // comparing distances or preferring the one beside.
        for (QPlainTextEdit *m : window->findChildren<QPlainTextEdit *>()) {
            const QPoint p = m->mapTo(window, QPoint(0, 0));
            const bool beside = qAbs(p.y() - at.y()) <= 6 && p.x() > at.x();
            const bool under = qAbs(p.x() - at.x()) <= 6 && p.y() > at.y() && p.y() - at.y() <= 40;
            if (m->isVisibleTo(window) && (beside || under)) return m;
        }
    }
    missing("memo beside that label");
}

QList<QLineEdit *> editsBelow(QLineEdit *first, int count) {
    QWidget *window = first->window();
    const QPoint at = first->mapTo(window, QPoint(0, 0));
    QList<QLineEdit *> below;
    for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
        const QPoint p = e->mapTo(window, QPoint(0, 0));
        // The x must be equal to the pixel, and the strict test on y leaves out first itself.
        if (e->isVisibleTo(window) && p.x() == at.x() && p.y() > at.y()) below << e;
    }
    std::sort(below.begin(), below.end(), [window](QLineEdit *a, QLineEdit *b) {
        return a->mapTo(window, QPoint()).y() < b->mapTo(window, QPoint()).y();
    });
    // With first at y 100 and edits at 160 and 130, a count of 1 gives the one at 130. The list is
    // shorter than count when the column has fewer edits, so check its size before indexing.
    return below.mid(0, count);
}

QString valueUnder(QWidget *window, const QString &caption) {
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text() != caption || !label->isVisibleTo(window)) continue;
        // Uses the limits of fieldUnder, 2 pixels sideways and 24 down, but looks at labels, which
        // fieldUnder passes over.
        for (QLabel *v : label->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const int below = v->y() - label->y();
            if (v != label && qAbs(v->x() - label->x()) <= 2 && below > 0 && below <= 24) return v->text();
        }
    }
    missing("value under that caption");
}

QStringList labelsOf(QWidget *page) {
    QList<QLabel *> labels;
    for (QLabel *l : page->findChildren<QLabel *>())
        if (l->isVisibleTo(page) && !l->text().isEmpty()) labels << l;
    std::sort(labels.begin(), labels.end(), [page](QLabel *a, QLabel *b) {
        const QPoint pa = a->mapTo(page, QPoint(0, 0)), pb = b->mapTo(page, QPoint(0, 0));
        // Lines are told apart by exact y: a label at (200, 10) comes before one at (10, 11). Only
        // labels with equal y are ordered by x.
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList out;
    for (QLabel *l : labels) out << l->text();
    return out;
}

QString labelAfter(QWidget *page, const QString &caption) {
    const QStringList labels = labelsOf(page);
    // The first occurrence of the caption counts. With labels A, B and C, caption B gives C, while
    // C, being last, gives the empty string.
    const qsizetype i = labels.indexOf(caption);
    return i >= 0 && i + 1 < labels.size() ? labels[i + 1] : QString();
}

QTableView *gridWith(QWidget *window, const QString &title) {
    for (QTableView *g : window->findChildren<QTableView *>()) {
        QAbstractItemModel *m = g->model();
        // The test of m skips a grid that has no model yet.
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == title) return g;
    }
    missing("grid with that column");
}

QTableView *visibleGrid(QWidget *window) {
    for (QTableView *g : window->findChildren<QTableView *>())
        if (g->isVisibleTo(window)) return g;
    missing("grid");
}

int columnTitled(const QAbstractItemModel &model, const QString &title) {
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.headerData(c, Qt::Horizontal).toString() == title) return c;
    missing("column with that title");
}

// Does not ask whether the tab widget itself is visible, as showTab does.
void clickTab(QWidget *window, const QString &caption) {
    for (QTabWidget *t : window->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == caption && t->isTabVisible(i)) {
                t->setCurrentIndex(i);
                QCoreApplication::processEvents();
                return;
            }
    missing("tab with that caption");
}

// The page may not be the current one. Lookups given the page itself still work, since
// isVisibleTo(page) does not look above the page.
QWidget *tabPage(QWidget *window, const QString &caption) {
    for (QTabWidget *t : window->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == caption && t->isTabVisible(i) && t->isVisibleTo(window)) return t->widget(i);
    missing("tab with that caption");
}

QWidget *showTab(QWidget *window, const QString &caption) {
    for (QTabWidget *t : window->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == caption && t->isTabVisible(i) && t->isVisibleTo(window)) {
                t->setCurrentIndex(i);
                // Lets the page's pending show and layout events run, so that lookups by position
                // see its final geometry.
                QCoreApplication::processEvents();
                return t->widget(i);
            }
    missing("visible tab with that caption");
}

QToolButton *visibleButton(QWidget *page, const QString &caption) {
    // text() includes any & that marks a shortcut letter, so caption must carry it too.
    for (QToolButton *b : page->findChildren<QToolButton *>())
        if (b->text() == caption && b->isVisibleTo(page)) return b;
    missing("visible button with that caption");
}

QComboBox *shownComboWith(QWidget *window, const QString &item) {
    for (QComboBox *c : window->findChildren<QComboBox *>())
        if (c->isVisibleTo(window) && c->findText(item) >= 0) return c;
    missing("shown combo box with that item");
}

QString checkedIn(QWidget *window, const QString &caption) {
    for (QGroupBox *g : window->findChildren<QGroupBox *>()) {
        if (g->title() != caption || !g->isVisibleTo(window)) continue;
        for (QRadioButton *b : g->findChildren<QRadioButton *>())
            if (b->isChecked()) return b->text();
        // An empty string means the group shows with nothing checked; a group that does not show
        // raises instead.
        return QString();
    }
    missing("group with that caption");
}

bool groupShown(QWidget *window, const QString &caption) {
    for (QGroupBox *g : window->findChildren<QGroupBox *>())
        if (g->title() == caption && g->isVisibleTo(window)) return true;
    return false;
}

void typeInto(QLineEdit *edit, const QString &text) {
    // A window left inactive by a closed dialog takes the focus only once it is active again: the
    // focus set before would not enter the edit, and leaving it would run no exit.
    if (!edit->window()->isActiveWindow()) {
        edit->window()->activateWindow();
        QCoreApplication::processEvents();
    }
    edit->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // The first key typed replaces the selected text. With an empty text no key is sent and the
    // old content stays.
    edit->selectAll();
    // Letters have upper-case key codes, so 'a' is sent as key 65 with the text "a" and still
    // enters as lower case.
    for (QChar c : text) sendKey(edit, c.toUpper().unicode(), QString(c)); // Qt's key codes are the characters' own

    // Leaving the field is what triggers the work done on exit, such as editingFinished.
    sendKey(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void pressKey(QWidget *receiver, int key) {
    sendKey(receiver, key);
    QCoreApplication::processEvents();
}

QString savePicture(QWidget *window, const QString &folder, const QString &name) {
    // A folder that cannot be made shows up as a failed save below.
    QDir().mkpath(folder);
    const QString picture = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(picture))
        throw std::runtime_error("the picture cannot be written: " + picture.toStdString());
    QTextStream(stdout) << "Imagem: " << picture << Qt::endl;
    return picture;
}

} // namespace kf::hostapp

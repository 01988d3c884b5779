#pragma once
// Working the library's windows without a display as a user would: by the texts the user sees
// (captions, items, column titles), with the clicks and picks a user's hand sends. Each lookup raises
// std::runtime_error when the window does not show what it looks for.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

class QPlainTextEdit;
class QTableView;
class QToolButton;

namespace kf::hostapp {

// The shown top-level window with that title; null when none shows.
QWidget *shownWindow(const QString &title);
// The payable-title list's window, once shown; null before.
QWidget *listWindow();

[[noreturn]] void missing(const char *what);

// The combo whose items hold that text.
QComboBox *comboWith(QWidget *window, const QString &item);

// The first control of that kind with that caption.
template <class T> T *withText(QWidget *window, const QString &text) {
    for (T *b : window->findChildren<T *>())
        if (b->text() == text) return b;
    missing("button with that caption");
}

// The search text: the one line edit that is no combo box's own.
QLineEdit *searchEdit(QWidget *window);

// A user's pick in a combo box: the item shown and the activation it sends.
void pick(QComboBox *combo, int index);

void click(QAbstractButton *button);

// The grid's rows as it shows them: its first ten columns, one line per row, under "== step".
void printRows(QWidget *window, const QString &step);

// A modal form of the library (its error form, say), which cannot wait for a user: printed, its
// title and texts, and answered OK (1).
int closeModalForm(QWidget *window);

// Runs action, a user's click that opens one modal form of the library, with step working that form
// as the user would; step answers the modal result that closes it (1 OK, 2 Cancel). Modal forms that
// open inside step, and every one after, go to closeModalForm again.
void withModalForm(void *library, const std::function<int(QWidget *)> &step, const std::function<void()> &action);

// The input a label names: the control beside the label in the same panel that starts where the
// label starts and lies just below it. Null when there is none (a label that shows a value).
QWidget *fieldUnder(QWidget *label);
// The inputs of a window that a label names, as the user sees them, with whether each is enabled.
QList<std::pair<QString, bool>> labelledFields(QWidget *window);
// The line edit under that label.
QLineEdit *editUnder(QWidget *window, const QString &label);

// The line edit a visible label names: on the label's line the nearest to its right, else the
// nearest just below it where the label starts (a bank page's layout sets the label over its field
// when the window is narrow).
QLineEdit *editBeside(QWidget *window, const QString &label);
// The line edit of the panel that holds the visible caption, wherever it lies in the panel (a search
// field with its caption and its description labels); and the texts of the panel's other labels.
QLineEdit *editInCaptionsPanel(QWidget *window, const QString &caption);
QString labelsBeside(QLineEdit *edit, const QString &caption);
// The memo a visible label names: on the label's line to its right, else just below it.
QPlainTextEdit *memoBeside(QWidget *window, const QString &label);
// The line edits below first in its column, nearest first (the blocks of a typed line after its first).
QList<QLineEdit *> editsBelow(QLineEdit *first, int count);
// The text a value label shows under its caption.
QString valueUnder(QWidget *window, const QString &caption);
// The texts of the visible labels of a page, in reading order; the one read after the caption, as the
// user reads the value a page shows under it (empty when none).
QStringList labelsOf(QWidget *page);
QString labelAfter(QWidget *page, const QString &caption);

// The grid whose columns carry that title; the one grid the window shows (the grid of the tab shown);
// the model's column with that title.
QTableView *gridWith(QWidget *window, const QString &title);
QTableView *visibleGrid(QWidget *window);
int columnTitled(const QAbstractItemModel &model, const QString &title);

// A user's click on the visible tab with that caption in the tab bar that shows it.
void clickTab(QWidget *window, const QString &caption);
// The page of the visible tab with that caption; showTab makes it the current one first, as a click does.
QWidget *tabPage(QWidget *window, const QString &caption);
QWidget *showTab(QWidget *window, const QString &caption);

// The visible button with that caption (pages of one window may each have their own).
QToolButton *visibleButton(QWidget *page, const QString &caption);
// The shown combo whose items hold that text (pages of other banks keep their own lists hidden).
QComboBox *shownComboWith(QWidget *window, const QString &item);
// The choice of the visible group with that caption, as the user reads it; whether such a group shows.
QString checkedIn(QWidget *window, const QString &caption);
bool groupShown(QWidget *window, const QString &caption);

// A user's typing in a line edit: the edit takes the focus, its text is selected, the keys are
// pressed one by one, and Tab leaves the field for the next.
void typeInto(QLineEdit *edit, const QString &text);

// A key a user presses in a control (F3, Delete), routed as the window system's keys are.
void pressKey(QWidget *receiver, int key);

// A picture of the window in folder, named name.png; the path is printed.
QString savePicture(QWidget *window, const QString &folder, const QString &name);

} // namespace kf::hostapp

#pragma once
// Working the library's windows without a display as a user would: by the texts the user sees
// (captions, items, column titles), with the clicks and picks a user's hand sends. Each lookup raises
// std::runtime_error when the window does not show what it looks for.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace kf::hostapp {

// The payable-title list's window, once shown; null before.
QWidget *listWindow();

[[noreturn]] void missing(const char *what);

// The combo whose items hold that text.
QComboBox *comboWith(QWidget *window, const QString &item);

// The first control of that kind with that caption.
template <class T> T *withText(QWidget *window, const QString &text)
{
    for (T *b : window->findChildren<T *>())
        if (b->text() == text)
            return b;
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

// A user's typing in a line edit: the edit takes the focus, its text is selected, the keys are
// pressed one by one, and Tab leaves the field for the next.
void typeInto(QLineEdit *edit, const QString &text);

// A key a user presses in a control (F3, Delete), routed as the window system's keys are.
void pressKey(QWidget *receiver, int key);

// A picture of the window in folder, named name.png; the path is printed.
QString savePicture(QWidget *window, const QString &folder, const QString &name);

} // namespace kf::hostapp

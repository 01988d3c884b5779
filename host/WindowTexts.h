#pragma once
// Working the library's windows without a display as a user would: by the texts the user sees
// (captions, items, column titles), with the clicks and picks a user's hand sends. Each lookup raises
// std::runtime_error when the window does not show what it looks for.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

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

} // namespace kf::hostapp

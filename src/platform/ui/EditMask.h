#pragma once
// The original's edit masks ("!99/99/9999;1;_") in Qt's input-mask terms.

#include <QString>
#include <vector>

namespace kf::ui {

struct ConvertedMask {
    QString inputMask;        // for QLineEdit::setInputMask, blank character included
    bool saveLiterals = true; // the mask's second field: Text keeps the literal characters
    QChar blank = QLatin1Char('_');
    std::vector<bool> literal; // per shown position: a literal character of the mask
};

ConvertedMask ConvertEditMask(const QString &editMask);
// The text as the original's Text gives it from the shown text: blanks dropped, literals kept
// only when the mask saves them.
QString MaskedText(const ConvertedMask &mask, const QString &shown);

} // namespace kf::ui

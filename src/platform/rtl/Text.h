#pragma once
// String routines of the original run time, on QString (UTF-16, so lengths count the same characters).

#include <QString>

namespace kf::rtl {

// Change only the letters a-z / A-Z (the bank files' rule); accented letters stay as they are.
QString UpperCase(const QString &text);
QString LowerCase(const QString &text);
// Unicode case mapping, for the places that want accented letters changed too.
QString AnsiUpperCase(const QString &text);
QString AnsiLowerCase(const QString &text);

// Remove characters up to and including the space (control characters too), as the original does.
QString Trim(const QString &text);
QString TrimLeft(const QString &text);
QString TrimRight(const QString &text);
// True when Trim would leave nothing, without making its copy.
bool IsBlank(const QString &text);

// 1-based substring; out-of-range positions and counts are clipped, never an error.
QString Copy(const QString &text, int index, int count);
// 1-based position of sub in text, 0 when absent.
int Pos(const QString &sub, const QString &text);
QString StringOfChar(QChar c, int count);
QString QuotedStr(const QString &text);
bool SameText(const QString &a, const QString &b);

} // namespace kf::rtl

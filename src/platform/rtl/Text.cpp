/*
 * Small string helpers that return new text and leave their arguments alone. Positions count from
 * 1, with 0 for "not found", and are shifted to and from QString's 0-based ones here. Trimming and
 * the blank test share one rule, any code up to the space, so a no-break space is kept.
 */
#include "platform/rtl/Text.h"

#include <algorithm>

namespace kf::rtl {

QString UpperCase(const QString &text) {
    QString r = text;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

QString LowerCase(const QString &text) {
    QString r = text;
    for (QChar &c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return r;
}

QString AnsiUpperCase(const QString &text) { return text.toUpper(); }
QString AnsiLowerCase(const QString &text) { return text.toLower(); }

QString TrimLeft(const QString &text) {
    int i = 0;
    while (i < text.size() && text[i].unicode() <= ' ') ++i;
    return text.mid(i);
}

QString TrimRight(const QString &text) {
    int n = text.size();
    while (n > 0 && text[n - 1].unicode() <= ' ') --n;
    return text.left(n);
}

QString Trim(const QString &text) { return TrimLeft(TrimRight(text)); }

bool IsBlank(const QString &text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= ' '; });
}

QString Copy(const QString &text, int index, int count) {
    // A low index is raised without shortening count: index -1 with count 2 gives the first two
    // characters.
    if (index < 1) index = 1;
    if (count <= 0 || index > text.size()) return QString();
    return text.mid(index - 1, count);
}

int Pos(const QString &sub, const QString &text) {
    // indexOf finds an empty text at 0, which would be reported as position 1.
    if (sub.isEmpty()) return 0;
    return int(text.indexOf(sub)) + 1;
}

QString StringOfChar(QChar c, int count) { return count > 0 ? QString(count, c) : QString(); }

QString QuotedStr(const QString &text) {
    QString r = text;
    r.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

bool SameText(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace kf::rtl

/*
 * Scans SQL text for ":name" markers in a single pass from left to right, without parsing the
 * statement. Both public functions walk with one index and share the helpers that step over a
 * quoted run and read a name. They differ in purpose: one collects distinct names for building a
 * parameter list, the other rewrites the text for the driver and lists a name for each "?". For "A
 * = :X AND B = ':Y' -- :Z" the first gives X and Z, while the second gives "A = ? AND B = ':Y'"
 * and only X.
 */
#include "platform/db/SqlText.h"

namespace kf::db {
namespace {

// QChar's test is Unicode-wide, so accented letters belong to a name as well.
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Index just past the quoted run that starts at i (quote character q); doubled quotes stay inside.
qsizetype skipQuoted(const QString &s, qsizetype i, QChar q) {
    const qsizetype n = s.size();
    ++i;
    while (i < n) {
        if (s.at(i) == q) {
            // A doubled quote is stepped over as a pair, so in 'it''s' the run ends at the last
            // quote, not at the second one.
            if (i + 1 < n && s.at(i + 1) == q) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // An unclosed quote runs to the end of the text, so nothing after it is taken for a marker.
    return n;
}

qsizetype readName(const QString &s, qsizetype i) {
    while (i < s.size() && isNameChar(s.at(i))) ++i;
    return i;
}

} // namespace

QStringList ParseParamNames(const QString &sql) {
    QStringList names;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            i = skipQuoted(sql, i, c);
        } else if (c == QLatin1Char(':')) {
            // Tested before the name case and consumed as a pair; otherwise the second colon of
            // "::B" would start a parameter B.
            if (i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
                i += 2;
            } else if (i + 1 < n && isNameChar(sql.at(i + 1))) {
                const qsizetype end = readName(sql, i + 1);
                const QString name = sql.mid(i + 1, end - i - 1);
                // The first spelling is the one kept: ":Id" followed by ":ID" gives the single
                // name "Id".
                if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
                i = end;
            } else {
                ++i;
            }
        } else {
            ++i;
        }
    }
    return names;
}

PositionalSql ToPositional(const QString &sql) {
    PositionalSql out;
    out.text.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = skipQuoted(sql, i, c);
            // Copied with its quotes, so a colon inside a literal reaches the driver as written.
            out.text += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n')) ++i;
            out.text += QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            out.text += QLatin1Char(' ');
        } else if (c == QLatin1Char(':')) {
            if (i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
                out.text += QLatin1Char(':');
                i += 2;
            } else if (i + 1 < n && isNameChar(sql.at(i + 1))) {
                const qsizetype end = readName(sql, i + 1);
                // Repeats are kept here, unlike in ParseParamNames: ":A + :A" gives two "?" and
                // the name twice, since the driver binds by position.
                out.names.append(sql.mid(i + 1, end - i - 1));
                out.text += QLatin1Char('?');
                i = end;
            } else {
                out.text += c;
                ++i;
            }
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

} // namespace kf::db

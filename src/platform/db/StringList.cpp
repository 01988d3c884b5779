/*
 * Holds lines of text and tells its owner about each change. The methods that modify the list
 * alter the lines first and then call changed(), so the callback already sees the new content. An
 * index is checked before anything is touched.
 */
#include "platform/db/StringList.h"

#include "platform/db/DatabaseError.h"

namespace kf::db {

StringList &StringList::operator=(const StringList &other) {
    // Only the lines are copied: the callback belongs to the owner of each list and stays as it
    // is. Assigning a list to itself notifies nobody.
    if (this != &other) {
        m_lines = other.m_lines;
        changed();
    }
    return *this;
}

void StringList::Clear() {
    m_lines.clear();
    changed();
}

void StringList::Add(const QString &line) {
    m_lines.append(line);
    changed();
}

void StringList::Insert(int index, const QString &line) {
    // An index equal to Count() is allowed and appends; Delete and SetStrings need an existing
    // item.
    if (index < 0 || index > Count()) DatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    m_lines.insert(index, line);
    changed();
}

void StringList::Delete(int index) {
    if (index < 0 || index >= Count()) DatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    m_lines.removeAt(index);
    changed();
}

void StringList::SetStrings(int index, const QString &line) {
    if (index < 0 || index >= Count()) DatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    m_lines[index] = line;
    changed();
}

QString StringList::Text() const {
    QString text;
    for (const QString &line : m_lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

void StringList::SetText(const QString &text) {
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = normalized.split(QLatin1Char('\n'));
    // A final line break ends the last line and does not start another: "a\r\nb\n" gives a and b,
    // and an empty text gives an empty list. Earlier blank lines are kept.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    m_lines = lines;
    changed();
}

void StringList::Assign(const QStringList &lines) {
    // Items are taken as they are, without splitting at line breaks as SetText does.
    m_lines = lines;
    changed();
}

void StringList::changed() {
    // Calling an empty std::function would throw, and a list without an owner has none set.
    if (OnChange) OnChange();
}

} // namespace kf::db

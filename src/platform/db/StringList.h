#pragma once
// A line list with change notification: the SQL text of queries and update objects.

#include <QString>
#include <QStringList>
#include <functional>

namespace kf::db {

class StringList {
public:
    StringList() = default;
    StringList(const StringList &other) : m_lines(other.m_lines) {}
    StringList &operator=(const StringList &other);

    void Clear();
    // One item, even when the text holds line breaks.
    void Add(const QString &line);
    void Insert(int index, const QString &line);
    void Delete(int index);
    int Count() const { return int(m_lines.size()); }
    const QString &operator[](int index) const { return m_lines.at(index); }
    const QString &Strings(int index) const { return m_lines.at(index); }
    void SetStrings(int index, const QString &line);

    // Every item followed by a line break, the last one included.
    QString Text() const;
    // Replaces the list with the lines of text (split at line breaks).
    void SetText(const QString &text);
    void Assign(const QStringList &lines);
    const QStringList &Lines() const { return m_lines; }

    // Called after every change; the owner closes its dataset and rebuilds what depends on the text.
    std::function<void()> OnChange;

private:
    void changed();
    QStringList m_lines;
};

} // namespace kf::db

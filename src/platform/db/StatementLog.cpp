/*
 * Keeps a process-wide list of statements with their parameters and renders it as text. Entries
 * arrive through record, which drops them while the log is off, and stay until Clear.
 * StatementLogScope turns the log on for a block and puts the earlier switch back at its end.
 */
#include "platform/db/StatementLog.h"

namespace kf::db {

QString LoggedStatement::ToString() const {
    QString text = sql;
    if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    for (const LoggedParam &p : params) {
        // The two-argument form of arg fills both places in one pass, so a "%1" inside a name or
        // value is not expanded again.
        const QString value = p.value.isValid() && !p.value.isNull() ? p.value.toString() : QStringLiteral("NULL");
        text += QStringLiteral("  :%1 = %2\n").arg(p.name, value);
    }
    return text;
}

QVariant LoggedStatement::Param(const QString &name) const {
    for (const LoggedParam &p : params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p.value;
    return QVariant();
}

StatementLog &StatementLog::instance() {
    static StatementLog log;
    return log;
}

QStringList StatementLog::Statements() const {
    QStringList out;
    for (const LoggedStatement &s : m_entries) out.append(s.sql);
    return out;
}

QString StatementLog::lastStatementWithParams() const {
    return m_entries.isEmpty() ? QStringLiteral("(no statement logged)") : m_entries.last().ToString();
}

QString StatementLog::Dump() const {
    QString text;
    for (const LoggedStatement &s : m_entries) text += s.ToString();
    return text;
}

void StatementLog::record(LoggedStatement statement) {
    // The switch is tested here, so a caller may record without asking first.
    if (m_enabled) m_entries.append(std::move(statement));
}

// The earlier state is read in the initializer, before the body switches the log on. Clearing also
// discards what an enclosing scope has logged so far.
StatementLogScope::StatementLogScope() : m_wasEnabled(StatementLog::instance().Enabled()) {
    StatementLog::instance().SetEnabled(true);
    StatementLog::instance().Clear();
}

// Only the switch is restored; the entries remain readable after the scope until the next Clear.
StatementLogScope::~StatementLogScope() { StatementLog::instance().SetEnabled(m_wasEnabled); }

} // namespace kf::db

#pragma once
// A text as a SQL literal in the host's demo statements: in single quotes, its own quotes doubled.

#include <QString>

namespace kf::host {

inline QString quoted(const QString &text) {
    return QLatin1Char('\'') + QString(text).replace(u'\'', QLatin1String("''")) + u'\'';
}

} // namespace kf::host

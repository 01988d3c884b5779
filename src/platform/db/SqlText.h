#pragma once
// Parameter markers in the library's SQL: ":name" (letters, digits, underscore), "::" for a literal
// colon. Quoted literals never hold parameters; comments do (criteria blocks hide a parameter by
// doubling its colon).

#include <QString>
#include <QStringList>

namespace kf::db {

// Distinct parameter names in order of first appearance (compared without regard to case).
QStringList ParseParamNames(const QString &sql);

struct PositionalSql {
    QString text;      // markers replaced by "?", "::" by ":", comments removed
    QStringList names; // one name per "?", in order
};

// The form sent to the driver: only markers outside literals and comments are bound.
PositionalSql ToPositional(const QString &sql);

} // namespace kf::db

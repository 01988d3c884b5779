#pragma once
// The indexes behind the lookups the return readers make per line and the remittance generators per
// item. Without one, each line reads its table whole, and a large return on a large database takes
// minutes instead of seconds.

#include <QStringList>

namespace kf::host {

// "CREATE INDEX IF NOT EXISTS" statements: run on a new database after its schema, and on one an
// earlier build made, which then gets the indexes it lacks.
QStringList LookupIndexStatements();

} // namespace kf::host

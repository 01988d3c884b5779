#include "platform/db/oracle/OracleDialect.h"

namespace kf::db::oracle {

// Pass-through until the dialect translation lands.
QList<Statement> ToSqlite(const QString &sql) { return {Statement{Statement::Kind::Sql, sql}}; }

void Install(QSqlDatabase &) {}

} // namespace kf::db::oracle

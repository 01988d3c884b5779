#pragma once
// The host's SQL dialect (Oracle) on the SQLite driver: statements are translated at the boundary, once
// per distinct text, and the functions, DUAL and the schemas are installed on the connection.

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace kf::db::oracle {

struct Statement {
    enum class Kind { Sql, Commit, Rollback };
    Kind kind = Kind::Sql;
    QString text; // SQLite text for Kind::Sql; named parameters keep their ":name" form
};

// One statement as written by the library; a BEGIN ... END block gives several, in order.
QList<Statement> ToSqlite(const QString &sql);

// Registers the Oracle functions, DUAL and the schemas on an open SQLite connection.
void Install(QSqlDatabase &db);

} // namespace kf::db::oracle

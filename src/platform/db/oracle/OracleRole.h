#pragma once
// SET ROLE ... IDENTIFIED BY ...: sent to the database's ora_set_role(role, secret), which checks it as
// the server does (the stand-in host's database registers it). The text holding the secret is never
// cached; the statement log keeps the library's own text, with the secret masked.

#include "platform/db/oracle/SqlLexer.h"

namespace kf::db::oracle {

// "SELECT ora_set_role('ROLE', 'secret')", or with NULL for the secret when the statement gives none.
QString RoleStatement(const QList<Token> &tokens);

} // namespace kf::db::oracle

#pragma once
// SET ROLE ... IDENTIFIED BY ...: checked against the host's setting when the statement is translated,
// so that the secret never reaches a translated text, a cache or a log.

#include "platform/db/oracle/SqlLexer.h"

namespace kf::db::oracle {

// "SELECT ora_set_role('ROLE', 1)" when the secret matches (or the role needs none: NONE, ALL),
// "SELECT ora_set_role('ROLE', 0)" otherwise; the function then fails as the server does.
QString RoleStatement(const QList<Token> &tokens);

} // namespace kf::db::oracle

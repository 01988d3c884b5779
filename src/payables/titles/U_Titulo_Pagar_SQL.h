#pragma once
// The text of the payable-title list query Q_TituloPagar, as loaded at creation.

#include <QStringList>

namespace kf::payables {

QStringList SqlTituloPagar();

// The host routines this screen calls by a two-part name (KOVRA.PERMISSAO_EMPRESA, ...): told to the
// dialect, which on SQLite otherwise reads SCHEMA.NAME as a table. Nothing changes on Oracle.
void RegistraRotinasHost();

} // namespace kf::payables

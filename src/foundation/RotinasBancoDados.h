#pragma once
// Small questions to the database (one value, one row, a sequence, the server clock, IN lists), the
// criteria blocks of the screens' SQL and the editable/locked state of a form's controls.

#include <QString>
#include <QStringList>

namespace kf::foundation {

// Every De replaced by Para, scanning left to right; the inserted text is never searched again.
QString TrocarTexto(const QString &Texto, const QString &De, const QString &Para);

// The criteria blocks of an SQL text switched to the active or inactive form, name by name.
// A block whose closing marker comes before its opening one is malformed and left as it is.
QString AlternarMarcadoresTexto(const QString &Texto, const QStringList &Marcadores, bool Ativar);

// The check digit of a 44-position bar code; missing positions and non-digits count 0.
int DigitoCodigoBarras(const QString &Codigo);

// The remote-desktop client's name when it is usable, otherwise the computer's, upper-cased (a to z).
QString NomeEstacao();

// Permission hook of the print base form: every action is allowed.
bool TemPermissao(const QString &Acao, const QString &NomeFormulario);

} // namespace kf::foundation

#pragma once
// The host database's packages, registered on a SQLite connection as the routines the library calls by
// their dotted names. Their state lives per connection (the server's session).

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace kf::host {

// Registers the routines on an installed connection (the dialect's Install has run).
void RegisterPackages(QSqlDatabase &db);

// KOVRA.PKG_KOVRA's permission flags for the current screen: 1 refuses the right, anything else
// (NULL included) grants it.
void SetPermissionFlags(QSqlDatabase &db, const QVariant &noInsert, const QVariant &noUpdate, const QVariant &noDelete);

// The password that SET ROLE ... IDENTIFIED BY must give, as the server keeps it; unset, every role
// that needs one is refused. The library only sends the statement (its own setting is what it sends).
void SetRoleSecret(const QString &secret);
// The role the session's last accepted SET ROLE set; empty before.
QString CurrentRole(QSqlDatabase &db);

// The session's current company, as KOVRA.PKG_KOVRA.SET_EMPRESA sets it; NULL before.
QVariant CurrentCompany(QSqlDatabase &db);

// One inconsistency that the next KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia records.
struct AccountingInconsistency {
    int empresa = 0;
    QDate data;
    QString chave, especie, documento, descricao;
};
void AddPendingInconsistency(QSqlDatabase &db, const AccountingInconsistency &row);
int PendingInconsistencies(QSqlDatabase &db);

// kovra.pkg_erro.mensagem_erro without a database: the text the user sees for a raw message.
QString TranslateErrorMessage(const QString &raw);

} // namespace kf::host

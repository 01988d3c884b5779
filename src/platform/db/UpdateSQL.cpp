/*
 * Writes one changed row of a query with the statement kept for that kind of change. Apply takes
 * the parameter names from the statement's text, matches each to a field of the query, binds the
 * new or the stored value with the field's type and runs the statement. Which values a parameter
 * gets depends on its name alone.
 */
#include "platform/db/UpdateSQL.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/SqlExecutor.h"
#include "platform/db/SqlText.h"

namespace kf::db {

UpdateSQL::UpdateSQL(QObject *owner) : QObject(owner) {}

StringList &UpdateSQL::SQL(UpdateKind kind) {
    switch (kind) {
    case UpdateKind::Insert: return InsertSQL;
    case UpdateKind::Delete: return DeleteSQL;
    // Modify leaves the switch for the final return, so the function returns a list on each path.
    case UpdateKind::Modify: break;
    }
    return ModifySQL;
}

void UpdateSQL::Apply(UpdateKind kind, Query &query, const QList<QVariant> &values, const QList<QVariant> &old) {
    const QString text = SQL(kind).Text();
    // Tested before the database is looked up, so a kind without a statement succeeds even when
    // the query names no known database.
    if (text.trimmed().isEmpty()) return;
    Database *db = query.database();
    if (!db) DatabaseError(QStringLiteral("Unknown database: %1").arg(query.DatabaseName()));

    Params params;
    params.Rebuild(ParseParamNames(text));
    for (int i = 0; i < params.Count(); ++i) {
        Param &p = params.Items(i);
        const QString name = p.Name();
        // The full name is tried first, so a field really called OLD_X is matched as itself, with
        // its new value. Otherwise OLD_ID loses its four-character prefix and takes the stored
        // value of ID.
        const Field *field = query.FindField(name);
        const QList<QVariant> *source = &values;
        if (!field && name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            field = query.FindField(name.mid(4));
            source = &old;
        }
        if (!field) DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
        // An empty list binds null, for a change that has no such side. A list that is not empty
        // must hold a value at each field's index, since at() does not tolerate a missing one.
        const QVariant v = source->isEmpty() ? QVariant() : source->at(field->Index());
        p.SetDataType(field->DataType());
        if (!v.isValid() || v.isNull()) {
            p.Clear();
            continue;
        }
        switch (field->DataType()) {
        case FieldType::Integer: p.SetAsInteger(v.toLongLong()); break;
        case FieldType::Float: p.SetAsFloat(v.toDouble()); break;
        case FieldType::BCD: p.SetAsCurrency(rtl::Currency::fromDouble(v.toDouble())); break;
        case FieldType::Date: p.SetAsDate(v.toDouble()); break;
        case FieldType::DateTime: p.SetAsDateTime(v.toDouble()); break;
        case FieldType::Blob: p.SetAsBlob(v.toByteArray()); break;
        case FieldType::Memo: p.SetAsMemo(v.toString()); break;
        default: p.SetAsString(v.toString()); break;
        }
    }
    const ExecResult result = ExecuteSql(*db, text, params, {});
    // Stricter than Table's own check: more than one changed row is an error too. The count is
    // known only once the statement has run.
    if (result.rowsAffected != 1) DatabaseError(QStringLiteral("Update failed"));
}

} // namespace kf::db

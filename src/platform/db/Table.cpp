/*
 * Reads a whole table into the dataset's rows and writes single-row changes back with generated
 * SQL. Opening builds a SELECT, and its result flows through TableSink into the field definitions
 * and the row store. A post arrives in applyRow, which turns the new and stored values into named
 * parameters of an INSERT, UPDATE or DELETE. The database is looked up by name on each use, while
 * m_openOn remembers the one the table registered with, so that closing unregisters from that same
 * object.
 */
#include "platform/db/Table.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Param.h"
#include "platform/db/SqlExecutor.h"

namespace kf::db {
namespace {

// Passes the executor's callbacks on to the table through two functions and writes into the
// table's own store. It holds that store by reference, so it must not outlive the table.
// columnsToDecode is not overridden, so each column is read.
class TableSink : public RowSink {
public:
    TableSink(std::function<void(const std::vector<Column> &)> begin, RowStore &store,
              std::function<void(RowStore::Slot)> stored)
        : m_begin(std::move(begin)), m_store(store), m_stored(std::move(stored)) {}
    void beginResult(const std::vector<Column> &columns) override { m_begin(columns); }
    RowStore &rowStore() override { return m_store; }
    void addStoredRow(RowStore::Slot slot) override { m_stored(slot); }

private:
    std::function<void(const std::vector<Column> &)> m_begin;
    RowStore &m_store;
    std::function<void(RowStore::Slot)> m_stored;
};

void bindStored(Param &p, const Field &f, const QVariant &v) {
    // The type is set ahead of the null test, so it is given for null values too.
    p.SetDataType(f.DataType());
    if (!v.isValid() || v.isNull()) {
        p.Clear();
        return;
    }
    switch (f.DataType()) {
    case FieldType::Integer: p.SetAsInteger(v.toLongLong()); break;
    case FieldType::Float: p.SetAsFloat(v.toDouble()); break;
    case FieldType::BCD: p.SetAsCurrency(rtl::Currency::fromDouble(v.toDouble())); break;
    case FieldType::Date: p.SetAsDate(v.toDouble()); break;
    case FieldType::DateTime: p.SetAsDateTime(v.toDouble()); break;
    case FieldType::Blob: p.SetAsBlob(v.toByteArray()); break;
    // String, Memo and Unknown fields are bound as text.
    default: p.SetAsString(v.toString()); break;
    }
}

} // namespace

Table::Table(QObject *owner) : DataSet(owner) {}

Table::~Table() {
    // m_openOn is a QPointer and turns null when the database object is destroyed first, in which
    // case there is nothing left to unregister from.
    if (m_openOn) m_openOn->unregisterDataSet(this);
}

void Table::SetDatabaseName(const QString &name) {
    // Closed before the name changes, so that open rows never belong to a table or database other
    // than the one named.
    Close();
    m_databaseName = name;
}

void Table::SetTableName(const QString &name) {
    Close();
    m_tableName = name;
}

void Table::SetIndexFieldNames(const QString &names) {
    m_indexFieldNames = names;
    // A new order needs a new query; an inactive table picks it up at its next opening.
    if (Active()) Refresh();
}

Database *Table::database() const { return Database::Find(m_databaseName); }

void Table::openCursor() {
    Database *db = database();
    if (!db) DatabaseError(QStringLiteral("Unknown database: %1").arg(m_databaseName));
    if (m_tableName.trimmed().isEmpty()) DatabaseError(QStringLiteral("Missing TableName property"));
    // Table and index names come from the program, never from what a user typed.
    QString sql = QStringLiteral("SELECT * FROM ") + m_tableName;
    // "A;B" becomes "ORDER BY A, B". Empty parts are skipped, so a stray semicolon leaves no gap
    // in the list.
    const QStringList order = m_indexFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    TableSink sink(
        [this](const std::vector<RowSink::Column> &columns) {
            // Old rows go before the fields are defined anew, and both happen before the first new
            // row is stored.
            clearRows();
            beginFieldDefinitions();
            for (const auto &c : columns) addField(c.name, c.type, c.size);
        },
        rowStore(), [this](RowStore::Slot slot) { appendLoadedRow(slot); });
    // The window stays 0, so the rows all arrive during ExecuteSql and the local sink is not
    // needed after it.
    ExecOptions options;
    options.sink = &sink;
    ExecuteSql(*db, sql, Params(), options);
    // Reached only when the query succeeded, so a failed opening leaves no registration behind.
    db->registerDataSet(this);
    m_openOn = db;
}

void Table::closeCursor() {
    if (m_openOn) m_openOn->unregisterDataSet(this);
    // Reset so that the destructor does not unregister a second time.
    m_openOn = nullptr;
}

void Table::applyRow(ApplyKind kind, const QList<QVariant> &values, const QList<QVariant> &old) {
    Database *db = database();
    if (!db) DatabaseError(QStringLiteral("Unknown database: %1").arg(m_databaseName));
    Params params;
    QStringList columns, sets, where;
    for (int i = 0; i < FieldCount(); ++i) {
        const Field &f = Fields(i);
        const QString name = f.FieldName();
        columns.append(name);
        bindStored(params.Add(name), f, values.value(i));
        sets.append(name + QStringLiteral(" = :") + name);
        // An insert has no stored row to locate.
        if (kind != ApplyKind::Insert) {
            const QVariant o = old.value(i);
            // In SQL "= NULL" matches no row, so a stored null needs IS NULL. Blob and Memo
            // columns that hold a value are left out of the condition.
            if (!o.isValid() || o.isNull()) {
                where.append(name + QStringLiteral(" IS NULL"));
            } else if (f.DataType() != FieldType::Blob && f.DataType() != FieldType::Memo) {
                where.append(name + QStringLiteral(" = :OLD_") + name);
                bindStored(params.Add(QStringLiteral("OLD_") + name), f, o);
            }
        }
    }
    QString sql;
    switch (kind) {
    case ApplyKind::Insert:
        // The ":" in front of %3 serves the first name and the separator ", :" the others: columns
        // A and B give "(A, B) VALUES (:A, :B)".
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                  .arg(m_tableName, columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :")));
        break;
    case ApplyKind::Modify:
        // With stored values 1 and null for A and B this reads "SET A = :A, B = :B WHERE A =
        // :OLD_A AND B IS NULL".
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(m_tableName, sets.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND ")));
        break;
    case ApplyKind::Delete:
        sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_tableName, where.join(QStringLiteral(" AND ")));
        break;
    }
    const ExecResult result = ExecuteSql(*db, sql, params, {});
    // No row affected means that none matches the stored values any longer, for instance after a
    // change made elsewhere.
    if (kind != ApplyKind::Insert && result.rowsAffected < 1) DatabaseError(QStringLiteral("Update failed"));
}

} // namespace kf::db

#pragma once
// A table object: every row of one table, ordered by its index fields, filtered by Filter when
// Filtered. Posts write straight to the table, locating the row by its stored values.

#include "platform/db/DataSet.h"

#include <QPointer>

namespace kf::db {

class Database;

class Table : public DataSet {
public:
    explicit Table(QObject *owner = nullptr);
    ~Table() override;

    const char *ClassName() const override { return "TTable"; }
    const QString &DatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString &name);
    const QString &TableName() const { return m_tableName; }
    void SetTableName(const QString &name);
    // "A;B": the order of the rows.
    const QString &IndexFieldNames() const { return m_indexFieldNames; }
    void SetIndexFieldNames(const QString &names);

    Database *database() const override;

protected:
    void openCursor() override;
    void closeCursor() override;
    void applyRow(ApplyKind kind, const QList<QVariant> &values, const QList<QVariant> &old) override;

private:
    QString m_databaseName;
    QString m_tableName;
    QString m_indexFieldNames;
    QPointer<Database> m_openOn;
};

} // namespace kf::db

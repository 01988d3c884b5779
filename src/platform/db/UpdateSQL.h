#pragma once
// The update object of a query with cached updates: insert, modify and delete statements that name
// the new values as ":COL" and the stored ones as ":OLD_COL". A kind without a statement writes
// nothing; the texts can be swapped at run time.

#include "platform/db/StringList.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace kf::db {

class DataSet;
class Query;

enum class UpdateKind { Modify, Insert, Delete };

class UpdateSQL : public QObject {
public:
    explicit UpdateSQL(QObject *owner = nullptr);

    const char *ClassName() const { return "TUpdateSQL"; }
    StringList ModifySQL;
    StringList InsertSQL;
    StringList DeleteSQL;
    StringList &SQL(UpdateKind kind);

    kf::db::DataSet *DataSet() const { return m_dataSet; }
    void SetDataSet(kf::db::DataSet *dataSet) { m_dataSet = dataSet; }

    // Runs the statement of that kind for one row of the query; a statement that changes no row, or
    // more than one, raises "Update failed".
    void Apply(UpdateKind kind, Query &query, const QList<QVariant> &values, const QList<QVariant> &old);

private:
    QPointer<kf::db::DataSet> m_dataSet;
};

} // namespace kf::db

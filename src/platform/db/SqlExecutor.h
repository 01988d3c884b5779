#pragma once
// Runs one statement of the library on a database: logs it as written, sends it through the dialect
// on SQLite (a block gives several statements, run as one unit), binds the parameters typed and
// raises EDBEngineError with the driver's text on failure.

#include "platform/db/RowStore.h"
#include "platform/db/Types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace kf::db {

class Database;
class Params;

// Receives the rows of the last statement that returns rows.
class RowSink {
public:
    virtual ~RowSink() = default;
    struct Column {
        QString name;
        FieldType type;
        int size;
    };
    // Starts a result; an earlier one is discarded.
    virtual void beginResult(const std::vector<Column> &columns) = 0;
    // The rows are written straight from the statement into the sink's store: the store to write
    // into, and each row once written.
    virtual RowStore &rowStore() = 0;
    virtual void addStoredRow(RowStore::Slot row) = 0;
    // Asked at each window's first row, once the result has begun: per column, whether the
    // window's rows read it (0: its cells are RowStore::unreadCell); null: every column is read.
    virtual const std::vector<quint8> *columnsToDecode() { return nullptr; }
};

// The rows of a statement still to be read, for a reader that takes them forward a window at a time.
class RowCursor {
public:
    virtual ~RowCursor() = default;
    // Hands the sink up to count more rows; false when no row follows them. Raises as a failed fetch.
    virtual bool fetch(int count) = 0;
};

struct ExecOptions {
    QString secret;          // replaced in the log and in errors
    RowSink *sink = nullptr; // nullptr: rows are not wanted
    // With a sink and a cursor: the rows of the last statement are handed window rows at a time, the
    // first window at once, the rest through *cursor, which holds the statement (null when no row
    // follows the first window). 0: every row at once.
    int window = 0;
    std::unique_ptr<RowCursor> *cursor = nullptr;
};

struct ExecResult {
    bool returnedRows = false;
    int rowsAffected = 0;
};

ExecResult ExecuteSql(Database &db, const QString &sql, const Params &params, const ExecOptions &options);

// The most bytes one bound value (a BLOB) may have on the database, for a caller that refuses more
// before reading them: on SQLite its length limit, which the row holding the value keeps as well;
// elsewhere what the drivers bind whole (their byte count is an int).
qint64 LargestBoundValue(Database &db);

// The stored form of a value read from the driver for a field of the given type.
QVariant LoadedValue(QVariant value, FieldType type);

// Text with every occurrence of secret replaced.
QString MaskSecret(QString text, const QString &secret);

} // namespace kf::db

/*
 * Runs the SQL text through ExecuteSql and lets a sink put the result straight into the dataset's
 * own row store. Opening executes the statement and registers the query with its database; in a
 * forward-only reading m_cursor keeps the statement alive, and readWindow draws further rows from
 * it until none are left. Changing the text closes the query and rebuilds m_params from the names
 * found in it, so a new text is set before the values of its parameters.
 */
#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlExecutor.h"
#include "platform/db/SqlText.h"
#include "platform/db/UpdateSQL.h"

namespace kf::db {
namespace {

// Fills a dataset's fields and rows from a result.
class DataSetSink : public RowSink {
public:
    using BeginFn = std::function<void(const std::vector<Column> &)>;
    using StoredFn = std::function<void(RowStore::Slot)>;
    using DecodeFn = std::function<const std::vector<quint8> *()>;
    DataSetSink(BeginFn begin, RowStore &store, StoredFn stored, DecodeFn decode)
        : m_begin(std::move(begin)), m_store(store), m_stored(std::move(stored)), m_decode(std::move(decode)) {}
    void beginResult(const std::vector<Column> &columns) override { m_begin(columns); }
    RowStore &rowStore() override { return m_store; }
    void addStoredRow(RowStore::Slot slot) override { m_stored(slot); }
    const std::vector<quint8> *columnsToDecode() override { return m_decode(); }

private:
    BeginFn m_begin;
    // Belongs to the dataset and is only referred to, so the sink must not outlive the query that
    // owns both.
    RowStore &m_store;
    StoredFn m_stored;
    DecodeFn m_decode;
};

} // namespace

Query::Query(QObject *owner) : DataSet(owner) {
    SQL.OnChange = [this] {
        Close();
        m_params.Rebuild(ParseParamNames(SQL.Text()));
    };
}

Query::~Query() {
    // The handler captures this and would call Close on a query that is being destroyed.
    SQL.OnChange = nullptr;
    m_cursor.reset();
    if (m_openOn) m_openOn->unregisterDataSet(this);
}

void Query::SetDatabaseName(const QString &name) {
    if (name == m_databaseName) return;
    Close();
    m_databaseName = name;
}

Database *Query::database() const { return Database::Find(m_databaseName); }

Database &Query::requireDatabase() const {
    Database *db = database();
    if (!db) DatabaseError(QStringLiteral("Unknown database: %1").arg(m_databaseName));
    return *db;
}

namespace {

// Rows a forward reading holds at a time: a few hundred kilobytes of a wide item query, and as many
// keys as one Oracle IN list takes, for a reader that looks each window's keys up at once.
constexpr int kRowsPerWindow = 1000;

} // namespace

void Query::execute(Database &db) {
    // Built at the first run and kept for later ones; its callbacks may capture this because the
    // query owns the sink.
    if (!m_sink)
        m_sink = std::make_unique<DataSetSink>(
            [this](const std::vector<RowSink::Column> &columns) {
                if (readingWindowAgain()) {
                    // The statement run again for a window gives the columns it gave.
                    bool same = int(columns.size()) == FieldCount();
                    for (int i = 0; same && i < FieldCount(); ++i)
                        same = Fields(i).FieldName() == columns[std::size_t(i)].name &&
                               Fields(i).DataType() == columns[std::size_t(i)].type;
                    if (!same) resultChanged();
                    return;
                }
                // A later result of the same block replaces an earlier one.
                clearRows();
                beginFieldDefinitions();
                for (const auto &c : columns) addField(c.name, c.type, c.size);
                resultFieldsDefined();
            },
            rowStore(), [this](RowStore::Slot slot) { appendLoadedRow(slot); }, [this]() { return columnsToDecode(); });
    // The statement of an earlier run is let go before the text is executed again.
    m_cursor.reset();
    ExecOptions options;
    options.secret = m_secret;
    options.sink = m_sink.get();
    if (UniDirectional()) {
        // A result of 2500 rows is thus read as 1000, 1000 and 500.
        options.window = kRowsPerWindow;
        options.cursor = &m_cursor;
    }
    const ExecResult result = ExecuteSql(db, SQL.Text(), m_params, options);
    // A statement that gives no result set cannot be opened as a dataset; ExecSQL is the way to
    // run one.
    if (!result.returnedRows) DatabaseError(QStringLiteral("Error creating cursor handle"));
}

void Query::openCursor() {
    Database &db = requireDatabase();
    execute(db);
    // A cursor still held after execute means that rows may follow the first window. Without
    // UniDirectional no cursor is asked for, and the whole result is already loaded.
    setMoreRows(m_cursor != nullptr);
    // Registered only once execute has succeeded, so a failed opening leaves no registration to
    // undo. m_openOn remembers this very database, so unregistering does not depend on a later
    // search by name.
    db.registerDataSet(this);
    m_openOn = &db;
}

bool Query::readWindow(bool fromStart) {
    if (fromStart) {
        // Going back to the start runs the whole statement again with the present m_params, and
        // the sink then checks that the columns are still the same.
        execute(requireDatabase());
        return m_cursor != nullptr;
    }
    if (!m_cursor) return false;
    // The statement is let go once its last row is read: it holds the database's read lock.
    if (!m_cursor->fetch(kRowsPerWindow)) m_cursor.reset();
    return m_cursor != nullptr;
}

void Query::closeCursor() {
    m_cursor.reset();
    if (m_openOn) m_openOn->unregisterDataSet(this);
    m_openOn = nullptr;
}

int Query::ExecSQL() {
    Database &db = requireDatabase();
    // The database is looked up first, so an unknown name raises while the query is still open and
    // untouched.
    Close();
    ExecOptions options;
    options.secret = m_secret;
    m_rowsAffected = ExecuteSql(db, SQL.Text(), m_params, options).rowsAffected;
    return m_rowsAffected;
}

UpdateSQL *Query::UpdateObject() const { return m_updateObject.data(); }

void Query::SetUpdateObject(UpdateSQL *updateObject) {
    m_updateObject = updateObject;
    if (updateObject) updateObject->SetDataSet(this);
}

// Cached updates allow editing without an update object, but applying the changes still needs one:
// applyRow raises when it is missing.
bool Query::modifiable() const { return m_updateObject || CachedUpdates(); }

void Query::applyRow(ApplyKind kind, const QList<QVariant> &values, const QList<QVariant> &old) {
    if (!m_updateObject) DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    const UpdateKind k = kind == ApplyKind::Insert   ? UpdateKind::Insert
                         : kind == ApplyKind::Modify ? UpdateKind::Modify
                                                     : UpdateKind::Delete;
    m_updateObject->Apply(k, *this, values, old);
}

} // namespace kf::db

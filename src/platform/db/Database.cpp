/*
 * Manages one connection, either borrowed from a host through AttachHandle or opened here as an
 * SQLite file, along with the datasets and the transaction on it. m_attached and m_ownOpen tell
 * the two kinds apart: a borrowed connection is merely let go, while an own one is rolled back,
 * closed and removed from Qt's list. Datasets are closed before their connection goes.
 * Connection() opens on demand, so StartTransaction needs no earlier Open.
 */
#include "platform/db/Database.h"

#include "platform/db/DataSet.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/oracle/OracleDialect.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QUrl>

namespace kf::db {
namespace {

// The list is created at first use, so even a Database built during static initialization can
// register.
QList<Database *> &registry() {
    static QList<Database *> databases;
    return databases;
}

// Gives each own connection a unique Qt name: kf_db_1, kf_db_2 and so on.
int g_connectionSerial = 0;

} // namespace

// Does not return, so the checks that call it need no return of their own.
void DatabaseError(const QString &message) { throw rtl::EDatabaseError(message); }

Database::Database(QObject *owner) : QObject(owner) { registry().append(this); }

Database::~Database() {
    try {
        Close();
    } catch (...) {
        // A destructor must not throw; the connection is dropped below regardless.
    }
    dropOwnConnection();
    registry().removeAll(this);
}

// Ignores case; of several databases with the same name the one created first is found.
Database *Database::Find(const QString &name) {
    for (Database *db : registry())
        if (db->DatabaseName().compare(name, Qt::CaseInsensitive) == 0) return db;
    return nullptr;
}

void Database::SetDatabaseName(const QString &name) {
    if (Connected()) DatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
    m_databaseName = name;
}

void Database::SetParams(const QStringList &lines) {
    if (Connected()) DatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
    m_params = lines;
}

// The first matching line wins and is split at its first equals sign, so "SERVER NAME=a=b" gives
// "a=b".
QString Database::ParamValue(const QString &name) const {
    for (const QString &line : m_params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return QString();
}

// Qt allows a connection to be used only from the thread it belongs to, which the driver object
// reveals.
void Database::checkThread(const QSqlDatabase &db) const {
    const QSqlDriver *driver = db.driver();
    if (!db.isValid() || !driver || driver->thread() != QThread::currentThread())
        DatabaseError(QStringLiteral("Database handle owned by a different session"));
}

void Database::AttachHandle(const QSqlDatabase &host) {
    // Checked before Close, so a refused handle leaves the present connection open.
    checkThread(host);
    if (Connected()) Close();
    // The host installed the dialect with its own copy of this layer: its schemas are learnt here too.
    oracle::AdoptHostNames(host);
    m_connection = host;
    m_attached = true;
    // The flag covers transactions begun through StartTransaction, not one the host may have open.
    m_inTransaction = false;
}

void Database::Detach() {
    if (!m_attached) return;
    CloseDataSets();
    m_connection = QSqlDatabase();
    m_attached = false;
    m_inTransaction = false;
}

bool Database::Connected() const { return m_attached || m_ownOpen; }

void Database::Open() {
    if (Connected()) return;
    dropOwnConnection();
    m_ownConnectionName = QStringLiteral("kf_db_%1").arg(++g_connectionSerial);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_ownConnectionName);
    // The file must exist: a missing one is the driver's error, never a new empty database.
    const QString file = ParamValue(QStringLiteral("SERVER NAME")).trimmed();
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    // Encoding keeps characters such as ? and # in a path from being read as URI syntax, while
    // slashes stay: "/data/my file.db" becomes "file:/data/my%20file.db?mode=rw".
    db.setDatabaseName(QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(file, "/")) +
                       QStringLiteral("?mode=rw"));
    if (file.isEmpty() || !db.open()) {
        QString message = db.lastError().databaseText();
        if (message.isEmpty()) message = QStringLiteral("unable to open database file");
        // The local handle has to be released before the name is removed, as Qt expects no copies
        // in use by then.
        db = QSqlDatabase();
        dropOwnConnection();
        throw EDBEngineError(message, QString());
    }
    m_connection = db;
    db = QSqlDatabase(); // the one handle is m_connection, so a Close from AfterConnect can remove it
    oracle::Install(m_connection, oracle::KnownHostNames());
    m_ownOpen = true;
    m_inTransaction = false;
    // The connection already counts as open, so the handler can run statements. If it throws, the
    // connection is closed again and Open fails.
    if (AfterConnect) {
        try {
            AfterConnect(this);
        } catch (...) {
            Close();
            throw;
        }
    }
}

void Database::CloseDataSets() {
    // Loops over a copy, because a dataset that unregisters while closing would change m_dataSets
    // under the loop.
    const auto sets = m_dataSets;
    for (const QPointer<DataSet> &ds : sets)
        if (ds) ds->Close();
    m_dataSets.clear();
}

void Database::Close() {
    CloseDataSets();
    // A host's connection is not closed and nothing is rolled back on it; that is left to the
    // host.
    if (m_attached) {
        m_connection = QSqlDatabase();
        m_attached = false;
    } else if (m_ownOpen) {
        if (m_inTransaction) m_connection.rollback();
        m_connection.close();
        m_connection = QSqlDatabase();
        m_ownOpen = false;
        dropOwnConnection();
    }
    m_inTransaction = false;
}

void Database::dropOwnConnection() {
    if (m_ownConnectionName.isEmpty()) return;
    // Our own handle goes first, since removeDatabase expects no remaining copies.
    m_connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_ownConnectionName);
    m_ownConnectionName.clear();
}

QSqlDatabase Database::Connection() {
    if (!Connected()) Open();
    return m_connection;
}

bool Database::IsSqlite() const { return m_connection.driverName() == QLatin1String("QSQLITE"); }

void Database::StartTransaction() {
    QSqlDatabase db = Connection();
    if (m_inTransaction) DatabaseError(QStringLiteral("A transaction is already active"));
    if (!db.transaction()) throw EDBEngineError(db.lastError().databaseText(), QStringLiteral("BEGIN"));
    m_inTransaction = true;
}

void Database::Commit() {
    if (!m_inTransaction) return;
    if (!m_connection.commit()) throw EDBEngineError(m_connection.lastError().databaseText(), QStringLiteral("COMMIT"));
    // Cleared only after success, so a failed commit can still be rolled back.
    m_inTransaction = false;
}

void Database::Rollback() {
    if (!m_inTransaction) return;
    // Cleared first: even a failed rollback ends the transaction as far as this object is
    // concerned.
    m_inTransaction = false;
    if (!m_connection.rollback())
        throw EDBEngineError(m_connection.lastError().databaseText(), QStringLiteral("ROLLBACK"));
}

int Database::DataSetCount() const {
    int n = 0;
    for (const auto &ds : m_dataSets)
        if (ds) ++n;
    return n;
}

// Counts live datasets only: with A, a destroyed one and B in the list, index 1 gives B.
DataSet *Database::DataSets(int index) const {
    int n = 0;
    for (const auto &ds : m_dataSets)
        if (ds && n++ == index) return ds;
    return nullptr;
}

void Database::registerDataSet(DataSet *dataSet) {
    if (!m_dataSets.contains(dataSet)) m_dataSets.append(dataSet);
}

void Database::unregisterDataSet(DataSet *dataSet) {
    // Also sweeps out the pointers of datasets destroyed meanwhile.
    m_dataSets.removeIf([dataSet](const QPointer<DataSet> &d) { return !d || d == dataSet; });
}

} // namespace kf::db

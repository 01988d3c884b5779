#pragma once
// The database component: registered under a database name that queries name (compared without
// regard to case). It borrows the host's connection (AttachHandle: never opened, never closed here)
// or opens one of its own from its parameter list, firing AfterConnect only then.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace kf::db {

class DataSet;

class Database : public QObject {
public:
    explicit Database(QObject *owner = nullptr);
    ~Database() override;

    const char *ClassName() const { return "TDatabase"; }
    const QString &DatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString &name);
    // The original engine's driver name ("ORACLE"); informational, the Qt driver comes from the handle.
    const QString &DriverName() const { return m_driverName; }
    void SetDriverName(const QString &name) { m_driverName = name; }

    // name=value lines. Replacing them while connected raises an error.
    const QStringList &Params() const { return m_params; }
    void SetParams(const QStringList &lines);
    // The value of a name=value line (name compared without regard to case); empty when absent.
    QString ParamValue(const QString &name) const;

    // Borrows the host's connection without opening it and without firing AfterConnect, and learns the
    // host's names it was installed with (oracle::AdoptHostNames). A connection of another thread is
    // refused with "Database handle owned by a different session".
    void AttachHandle(const QSqlDatabase &host);
    // Lets go of the host's connection (its datasets are closed); the host's connection stays open.
    void Detach();
    bool HandleAttached() const { return m_attached; }

    bool Connected() const;
    void SetConnected(bool connected) { connected ? Open() : Close(); }
    // Opens a connection of its own from the parameters: on SQLite, "SERVER NAME" names the database
    // file, which must exist. Runs AfterConnect; when that fails the connection is closed again.
    void Open();
    // Closes every dataset open on the database, then the connection (a borrowed one is detached).
    void Close();
    void CloseDataSets();
    std::function<void(Database *)> AfterConnect;

    // Outside a transaction every statement commits by itself.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }

    // The connection to run statements on; connects with the parameters when not connected.
    QSqlDatabase Connection();
    bool IsSqlite() const;

    int DataSetCount() const;
    DataSet *DataSets(int index) const;

    // The registered database of that name, or nullptr.
    static Database *Find(const QString &name);

    // Called by datasets as they open and close.
    void registerDataSet(DataSet *dataSet);
    void unregisterDataSet(DataSet *dataSet);

private:
    void checkThread(const QSqlDatabase &db) const;
    void dropOwnConnection();

    QString m_databaseName;
    QString m_driverName = QStringLiteral("ORACLE");
    QStringList m_params;
    QSqlDatabase m_connection;
    QString m_ownConnectionName;
    bool m_attached = false;
    bool m_ownOpen = false;
    bool m_inTransaction = false;
    QList<QPointer<DataSet>> m_dataSets;
};

} // namespace kf::db

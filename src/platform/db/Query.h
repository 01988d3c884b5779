#pragma once
// The query: SQL text as a line list, parameters parsed from it, rows read into memory on Open
// (navigation in both directions on every driver), ExecSQL for statements without rows.

#include "platform/db/DataSet.h"
#include "platform/db/Param.h"
#include "platform/db/StringList.h"

#include <QPointer>

#include <memory>

namespace kf::db {

class Database;
class RowCursor;
class RowSink;
class UpdateSQL;

class Query : public DataSet {
public:
    explicit Query(QObject *owner = nullptr);
    ~Query() override;

    const char *ClassName() const override { return "TQuery"; }

    const QString &DatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString &name);

    // Changing the text closes the query and rebuilds the parameters (values of names that stay
    // are kept).
    StringList SQL;

    kf::db::Params &Params() { return m_params; }
    const kf::db::Params &Params() const { return m_params; }
    Param &ParamByName(const QString &name) { return m_params.ParamByName(name); }
    int ParamCount() const { return m_params.Count(); }

    // Runs the text; the number of rows the statements changed.
    int ExecSQL();
    int RowsAffected() const { return m_rowsAffected; }
    void Prepare() {}
    void UnPrepare() {}

    // Text that must never reach the log or an error (a role's secret in the statement).
    void SetSecret(const QString &secret) { m_secret = secret; }

    // Takes no ownership; the update object usually shares the query's owner.
    UpdateSQL *UpdateObject() const;
    void SetUpdateObject(UpdateSQL *updateObject);

    Database *database() const override;

protected:
    void openCursor() override;
    void closeCursor() override;
    bool readWindow(bool fromStart) override;
    void applyRow(ApplyKind kind, const QList<QVariant> &values, const QList<QVariant> &old) override;
    bool modifiable() const override;

private:
    Database &requireDatabase() const;
    // Runs the text with the rows going into the dataset: every one, or the first window of a forward reading.
    void execute(Database &db);

    QString m_databaseName;
    kf::db::Params m_params;
    QString m_secret;
    int m_rowsAffected = 0;
    QPointer<UpdateSQL> m_updateObject;
    QPointer<Database> m_openOn;
    std::unique_ptr<RowSink> m_sink;     // where the rows go, kept for a forward reading's later windows
    std::unique_ptr<RowCursor> m_cursor; // a forward reading's rows still in the statement
};

} // namespace kf::db

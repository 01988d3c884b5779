#pragma once
// A value of the host database set for one kovra-host run: the value it had goes back when the run
// ends, also on failure.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kf::hostapp {

class RunScopedValue {
public:
    // read reads the value (its first column of its first row); write writes :valor, with the
    // parameters of key too. description names the value in the message of a failed put-back.
    RunScopedValue(QSqlDatabase &db, const QString &read, const QString &write, const QVariantMap &key,
                   const QVariant &value, const QString &description);
    ~RunScopedValue();
    RunScopedValue(const RunScopedValue &) = delete;
    RunScopedValue &operator=(const RunScopedValue &) = delete;

private:
    void store(const QVariant &value);

    QSqlDatabase &m_db;
    QString m_write;
    QVariantMap m_key;
    QString m_description;
    QVariant m_before;
};

} // namespace kf::hostapp

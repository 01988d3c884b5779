/*
 * Keeps a database value changed for the lifetime of an object: the constructor reads the old
 * value and stores the new one, and the destructor stores the old one through the same statement.
 */
#include "RunScopedValue.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"

#include <QSqlQuery>
#include <QTextStream>

namespace kf::hostapp {

RunScopedValue::RunScopedValue(QSqlDatabase &db, const QString &read, const QString &write, const QVariantMap &key,
                               const QVariant &value, const QString &description)
    : m_db(db), m_write(write), m_key(key), m_description(description) {
    // Read before the store, or the run's own value would be the one put back.
    QSqlQuery q = db::oracle::Run(m_db, read, m_key);
    if (q.next()) m_before = q.value(0);
    store(value);
}

RunScopedValue::~RunScopedValue() {
    try {
        // An exception leaving a destructor would end the program, so the library's failure is
        // only reported.
        store(m_before);
    } catch (const rtl::Exception &e) {
        QTextStream(stderr) << "kovra-host: " << m_description << " keeps this run's value: " << e.Message()
                            << Qt::endl;
    }
}

void RunScopedValue::store(const QVariant &value) {
    QVariantMap parameters = m_key;
    parameters.insert(QStringLiteral("valor"), value);
    db::oracle::Run(m_db, m_write, parameters);
}

} // namespace kf::hostapp

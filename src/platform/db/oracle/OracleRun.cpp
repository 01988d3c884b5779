// The session's way of running one statement: the reference that tests and the host use.

#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/LruCache.h"
#include "platform/db/oracle/SqlLexer.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QHash>
#include <QMutex>
#include <QSqlQuery>
#include <optional>
#include <sqlite3.h>

namespace kf::db::oracle {

namespace {

// Values travel typed: dates as day numbers, an empty text as NULL.
QVariant bindable(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : value;
    case QMetaType::QDate:
        return value.toDate().isValid() ? QVariant(rtl::FromQDate(value.toDate()))
                                        : QVariant(QMetaType::fromType<double>());
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? QVariant(rtl::FromQDateTime(value.toDateTime()))
                                            : QVariant(QMetaType::fromType<double>());
    default: return value;
    }
}

QVariant lookup(const QVariantMap &params, const QString &name) {
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    return QVariant(QMetaType::fromType<QString>());
}

// The placeholders of a translated text, in order, each once; kept per text as the translation is,
// unless the text holds a secret.
QStringList placeholders(const Statement &st) {
    static QMutex mutex;
    static LruCache<QStringList> known(kTranslationCacheCapacity);
    QMutexLocker lock(&mutex);
    if (const QStringList *names = st.holdsSecret ? nullptr : known.find(st.text)) return *names;
    QStringList names;
    for (const Token &t : Tokenize(st.text))
        if (t.kind == Token::Kind::Param && !names.contains(t.text, Qt::CaseInsensitive)) names.append(t.text);
    if (!st.holdsSecret) known.insert(st.text, names);
    return names;
}

QString errorText(const QSqlError &error) {
    // "not an error": the driver refused the text itself (several statements at once), and says why.
    const QString database = error.databaseText();
    return database.isEmpty() || database == QLatin1String("not an error") ? error.text() : database;
}

void endTransaction(QSqlDatabase &db, const char *verb) {
    if (!InTransaction(db)) return; // nothing open: the server's COMMIT does nothing either
    QSqlQuery q(db);
    if (!q.exec(QString::fromLatin1(verb))) throw rtl::EDatabaseError(errorText(q.lastError()));
}

} // namespace

sqlite3 *SqliteHandle(const QSqlDatabase &db) {
    if (!db.driver()) return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool InTransaction(const QSqlDatabase &db) {
    sqlite3 *h = SqliteHandle(db);
    return h && sqlite3_get_autocommit(h) == 0;
}

QSqlQuery Run(QSqlDatabase &db, const QString &sql, const QVariantMap &params) {
    const QList<Statement> statements = ToSqlite(sql);
    std::optional<QSqlQuery> last;
    for (qsizetype i = 0; i < statements.size(); ++i) {
        const Statement &st = statements[i];
        if (st.kind == Statement::Kind::Commit) {
            endTransaction(db, "COMMIT");
            continue;
        }
        if (st.kind == Statement::Kind::Rollback) {
            endTransaction(db, "ROLLBACK");
            continue;
        }
        QSqlQuery q(db);
        q.setForwardOnly(true);
        bool ok = q.prepare(st.text);
        if (ok) {
            for (const QString &name : placeholders(st)) q.bindValue(name, bindable(lookup(params, name.mid(1))));
            ok = q.exec();
        }
        if (!ok) {
            const QString message = errorText(q.lastError());
            q.finish();
            for (const QString &undo : st.onFailure) {
                QSqlQuery u(db);
                u.exec(undo); // its own failure (the savepoint already gone) changes nothing
            }
            throw rtl::EDatabaseError(message);
        }
        if (i + 1 < statements.size()) q.finish();
        last.emplace(std::move(q));
    }
    return last ? std::move(*last) : QSqlQuery(db);
}

} // namespace kf::db::oracle

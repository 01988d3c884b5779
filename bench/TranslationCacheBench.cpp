// 100,000 filter criteria, each a different text, run through the dialect on a small database, as a
// long session with a user typing filters sends them. Prints the translation cache's size and the
// process's resident memory as it goes, beside a plain unbounded map of the same translated texts
// (what a cache per text without a bound keeps). Fails nothing.

#include "platform/db/oracle/OracleDialect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kCriteria = 100000;

double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

QString criterion(int i) {
    return QStringLiteral("SELECT * FROM ( SELECT K, NOME FROM KOVRA_FIN.TITULO) X where (NOME LIKE 'CLIENTE %1%' "
                          "AND K > %2) and 1 = 0")
        .arg(i)
        .arg(i % 97);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.open();
    kf::db::oracle::Install(db, {{QStringLiteral("KOVRA_FIN")}, QStringLiteral("KOVRA")});
    kf::db::oracle::Run(db, QStringLiteral("CREATE TABLE KOVRA_FIN.TITULO (K NUMBER, NOME VARCHAR2(40))"));
    kf::db::oracle::ClearTranslationCache();

    std::printf("dialect translation cache, %d distinct criteria (bound %lld entries)\n", kCriteria,
                static_cast<long long>(kf::db::oracle::kTranslationCacheCapacity));
    const double start = residentMiB();
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= kCriteria; ++i) {
        QSqlQuery q = kf::db::oracle::Run(db, criterion(i));
        if (i % 20000 == 0)
            std::printf("  %6d criteria: cache %5lld entries, resident %7.1f MiB (%+.1f)\n", i,
                        static_cast<long long>(kf::db::oracle::TranslationCacheStatistics().entries), residentMiB(),
                        residentMiB() - start);
    }
    const double boundedMs = double(timer.nsecsElapsed()) / 1e6;

    // The baseline: the same translated texts in a map that keeps them all.
    const double before = residentMiB();
    QHash<QString, QString> unbounded;
    timer.restart();
    for (int i = 1; i <= kCriteria; ++i)
        unbounded.insert(criterion(i), kf::db::oracle::ToSqlite(criterion(i)).first().text);
    const double unboundedMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("  bounded cache: %.1f ms for the run; unbounded map of the same texts: %lld entries, %+.1f MiB "
                "(%.1f ms)\n",
                boundedMs, static_cast<long long>(unbounded.size()), residentMiB() - before, unboundedMs);
    return 0;
}

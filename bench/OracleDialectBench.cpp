// The same query 10,000 times through the dialect (translation served by its cache) and natively, on
// the demo host database. Prints the costs; fails nothing.

#include "host/HostDatabase.h"

#include "platform/db/oracle/OracleDialect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>

namespace {

constexpr int kRuns = 10000;

// The (+) marks are Oracle's outer join: a log row is still returned when no title or supplier
// matches it. SQLite does not accept this syntax, so the text has to be translated first.
const char *const kOracleSql = "SELECT L.*,\n"
                               "              P.NUMERO_TITULO,\n"
                               "              F.RAZAO_SOCIAL\n"
                               "FROM  KOVRA_FIN.LOG_REMESSA_PAGFOR L,\n"
                               "            KOVRA_FIN.TITULO_PAGAR P,\n"
                               "            KOVRA_MAT.FORNECEDOR F\n"
                               "WHERE L.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR (+)\n"
                               "AND P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)";

// Steps to the end without reading values. SQLite produces rows as they are asked for, so stopping
// early would leave part of the query undone.
int fetchAll(QSqlQuery &q) {
    int n = 0;
    while (q.next()) ++n;
    return n;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QSqlDatabase db = kf::host::CreateHostDatabase();
    // Both inserts go into the log table that the query starts from, and must come before the runs
    // so that the two ways read the same rows.
    kf::db::oracle::Run(db, "INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR VALUES (4, 12, 'CNPJ inválido')");
    kf::db::oracle::Run(db, "INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR VALUES (0, 0, 'Modalidade inválida')");
    const QString oracle = QString::fromUtf8(kOracleSql);
    // The text is a single statement, so the first translated one is the whole query. It is
    // translated here, outside the timer, and the native loop pays nothing for it.
    const QString native = kf::db::oracle::ToSqlite(oracle).first().text;

    // warm both paths once
    kf::db::oracle::Run(db, oracle);
    QElapsedTimer timer;
    qint64 rows = 0;

    timer.start();
    // The statement is prepared anew in each run because the other loop also starts from the text
    // each time; preparing once would make the native side look cheaper.
    for (int i = 0; i < kRuns; ++i) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(native);
        q.exec();
        rows += fetchAll(q);
    }
    const double nativeMs = double(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    for (int i = 0; i < kRuns; ++i) {
        QSqlQuery q = kf::db::oracle::Run(db, oracle);
        // The same counter goes on from the native loop, so the printed total holds the rows of
        // both.
        rows += fetchAll(q);
    }
    const double translatedMs = double(timer.nsecsElapsed()) / 1e6;

    const auto stats = kf::db::oracle::TranslationCacheStatistics();
    std::printf("oracle dialect, %d runs of the remittance log report (%lld rows read)\n", kRuns,
                static_cast<long long>(rows));
    // Milliseconds times 1000 over the number of runs gives microseconds: 500 ms over 10,000 runs
    // is 50.0 us each.
    std::printf("  native      %9.1f ms  (%.1f us per run)\n", nativeMs, nativeMs * 1000 / kRuns);
    std::printf("  translated  %9.1f ms  (%.1f us per run)\n", translatedMs, translatedMs * 1000 / kRuns);
    std::printf("  ratio       %9.2f  (at most 1.2 expected)\n", translatedMs / nativeMs);
    std::printf("  cache       %lld hits, %lld misses, %lld entries\n", static_cast<long long>(stats.hits),
                static_cast<long long>(stats.misses), static_cast<long long>(stats.entries));
    return 0;
}

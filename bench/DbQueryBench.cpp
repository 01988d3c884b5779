// Reads a 100,000-row, 10-column query through the database layer (fields resolved once) and through
// plain forward QSqlQuery iteration over the same data, and prints rows per second and memory.

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kRows = 100000;

// Takes the key with its colon and returns the first word after it, so a line "VmRSS:   51200 kB"
// gives 51200. The result is -1 when the file can't be opened or has no such line.
long statusKb(const char *key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').first().toLong();
    return -1;
}

double seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Creates the table and fills it with values computed from the row index, so each run reads the
// same data.
void fill(QSqlDatabase &db) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("create table titulo (nome VARCHAR2(40), cidade VARCHAR2(30), uf VARCHAR2(2),"
                          " obs VARCHAR2(60), valor NUMBER(12,2), juros NUMBER(12,2), codigo NUMBER(10),"
                          " banco NUMBER(10), emissao DATE, vencimento DATE)"));
    // One transaction around the inserts spares SQLite a commit for each of the 100,000 rows.
    db.transaction();
    q.prepare(QStringLiteral("insert into titulo values (?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 0; i < kRows; ++i) {
        q.addBindValue(QStringLiteral("Fornecedor %1").arg(i));
        q.addBindValue(QStringLiteral("Cidade %1").arg(i % 500));
        q.addBindValue(QStringLiteral("SP"));
        q.addBindValue(QStringLiteral("Observacao do titulo numero %1").arg(i));
        q.addBindValue(i * 1.25);
        q.addBindValue(i * 0.01);
        q.addBindValue(i);
        q.addBindValue(i % 300);
        q.addBindValue(46000.0 + i % 365);
        // This column has a fraction of a half and the one before it has none, so both whole and
        // fractional date numbers are read back.
        q.addBindValue(46030.5 + i % 365);
        q.exec();
    }
    db.commit();
}

// The column order matters: the reading loops in main take columns 0 to 3 as text and 4 to 9 as
// numbers.
const QString kSelect =
    QStringLiteral("select nome, cidade, uf, obs, valor, juros, codigo, banco, emissao, vencimento from titulo");

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // A :memory: database belongs to its connection, so both ways of reading must share this one;
    // a second connection would find an empty database.
    QSqlDatabase host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    host.setDatabaseName(QStringLiteral(":memory:"));
    host.open();
    fill(host);

    kf::db::Database database;
    // The query below finds this connection by name, so both must use kQueryDatabase.
    database.SetDatabaseName(kf::db::kQueryDatabase);
    database.AttachHandle(host);

    // Three rounds: the first pays for the process's first touch of the memory the rows take.
    double bestPlain = 1e9, bestLayer = 1e9, checksum = 0, layerChecksum = 0;
    long rowsKb = 0;
    for (int round = 1; round <= 3; ++round) {
        checksum = 0;
        auto start = std::chrono::steady_clock::now();
        {
            QSqlQuery q(host);
            // Forward-only mode lets Qt skip keeping the rows already read, which makes this the
            // cheapest plain reading.
            q.setForwardOnly(true);
            q.exec(kSelect);
            while (q.next()) {
                // Text counts by its length and numbers by their value. The layer's loop adds up
                // in the same order, so the two sums can be compared at the end.
                for (int c = 0; c < 4; ++c) checksum += q.value(c).toString().size();
                for (int c = 4; c < 10; ++c) checksum += q.value(c).toDouble();
            }
        }
        const double plain = seconds(start);

        layerChecksum = 0;
        // Resident memory is read just before the query object exists, so the growth seen after
        // Open is put down to the rows.
        const long rssBefore = statusKb("VmRSS:");
        start = std::chrono::steady_clock::now();
        double openSeconds = 0;
        {
            kf::db::Query q;
            q.SetDatabaseName(kf::db::kQueryDatabase);
            q.SQL.Add(kSelect);
            q.Open();
            openSeconds = seconds(start);
            // Only the first round counts for memory, since later rounds can reuse what the
            // process already holds.
            if (round == 1) rowsKb = statusKb("VmRSS:") - rssBefore;
            // The fields are looked up once and the pointers serve for every row. They refer to
            // fields of q, so they must not be used beyond this block.
            std::vector<kf::db::Field *> text, number;
            for (int c = 0; c < 4; ++c) text.push_back(&q.Fields(c));
            for (int c = 4; c < 10; ++c) number.push_back(&q.Fields(c));
            while (!q.Eof()) {
                for (kf::db::Field *f : text) layerChecksum += f->AsString().size();
                for (kf::db::Field *f : number) layerChecksum += f->AsFloat();
                q.Next();
            }
        }
        // Taken after the block closes, so the time includes destroying the query, as the plain
        // reading's time does too.
        const double layer = seconds(start);
        // The best of three rounds is kept, which leaves out the slower first touch of memory and
        // passing noise.
        bestPlain = std::min(bestPlain, plain);
        bestLayer = std::min(bestLayer, layer);
        std::printf("round %d: plain QSqlQuery %.0f rows/s, layer %.0f rows/s (open %.3f s), layer/plain %.2fx\n",
                    round, kRows / plain, kRows / layer, openSeconds, layer / plain);
    }

    std::printf("rows: %d, columns: 10\n", kRows);
    std::printf("plain QSqlQuery forward (best): %.0f rows/s\n", kRows / bestPlain);
    std::printf("database layer Query (best):    %.0f rows/s\n", kRows / bestLayer);
    // For example, 0.10 s plain and 0.15 s through the layer print 1.50x.
    std::printf("layer / plain time (best): %.2fx (goal: at most 2x)\n", bestLayer / bestPlain);
    std::printf("memory taken by the 100,000 rows (first open): %.1f MB (goal: under 100 MB)\n", rowsKb / 1024.0);
    std::printf("peak resident memory of the process: %.1f MB\n", statusKb("VmHWM:") / 1024.0);
    // Both sums are reset in each round, so this compares the last one. The comparison is
    // relative, as suits large floating-point totals.
    std::printf("checksums agree: %s\n", qFuzzyCompare(checksum, layerChecksum) ? "yes" : "no");
    return 0;
}

// A 64 MiB file attached to a payable title: the attachment save's own read and bound write
// (LeArquivoAnexo, GravaArquivoAnexo) against a plain baseline, the file read into one buffer and
// bound in place on the raw SQLite handle, on copies of the same host database file. Each is run in
// a process of its own, so that its peak resident memory is its own: the figure is the peak above
// the memory the process held just before, printed beside the file's size. Prints figures; fails
// nothing.

#include "host/HostDatabase.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/db/Database.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>

using namespace kf;

namespace {

constexpr qint64 kTamanho = qint64(64) * 1024 * 1024;
constexpr int kAnexo = 90001;
constexpr int kTitulo = 3401;

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
qint64 statusKb(const char *nome) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    const QByteArray prefixo = QByteArray(nome) + ':';
    for (QByteArray linha = f.readLine(); !linha.isEmpty(); linha = f.readLine())
        if (linha.startsWith(prefixo)) return linha.mid(prefixo.size()).trimmed().split(' ').first().toLongLong();
    return 0;
}

double mb(qint64 bytes) { return double(bytes) / (1024 * 1024); }

// The plain way: the file read into one buffer, bound in place, one step.
void bruto(QSqlDatabase &banco, const QString &arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return;
    QByteArray bytes(f.size(), Qt::Uninitialized);
    for (qint64 lido = 0; lido < bytes.size();) {
        const qint64 n = f.read(bytes.data() + lido, bytes.size() - lido);
        if (n <= 0) return;
        lido += n;
    }
    sqlite3 *h = db::oracle::SqliteHandle(banco);
    const QByteArray sql =
        db::oracle::MapSchemaNames(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR_ANEXOS"
                                                  " SET ARQUIVO = ?1 WHERE ID_TITULO_PAGAR_ANEXOS = ?2"))
            .toUtf8();
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK) {
        std::printf("  raw prepare failed: %s\n", sqlite3_errmsg(h));
        return;
    }
    sqlite3_bind_blob64(s, 1, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, kAnexo);
    if (sqlite3_step(s) != SQLITE_DONE) std::printf("  raw step failed: %s\n", sqlite3_errmsg(h));
    sqlite3_finalize(s);
}

// The attachment save's own steps.
void anexo(const QString &arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = payables::LeArquivoAnexo(f, arquivo);
    payables::GravaArquivoAnexo(kAnexo, bytes);
}

// One measure in this process: the peak above what it held before, and the seconds.
int mede(const QString &modo, const QString &base, const QString &arquivo) {
    host::HostDatabaseOptions options;
    options.path = base;
    QSqlDatabase banco = host::CreateHostDatabase(options);
    db::Database biblioteca;
    biblioteca.SetDatabaseName(db::kQueryDatabase);
    biblioteca.AttachHandle(banco);
    const qint64 antes = statusKb("VmRSS");
    const auto t0 = std::chrono::steady_clock::now();
    if (modo == QLatin1String("bruto"))
        bruto(banco, arquivo);
    else
        anexo(arquivo);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const qint64 pico = statusKb("VmHWM") - antes;
    QSqlQuery q(banco);
    q.exec(db::oracle::MapSchemaNames(QStringLiteral(
        "SELECT LENGTH(ARQUIVO) FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = 90001")));
    const qint64 gravado = q.next() ? q.value(0).toLongLong() : -1;
    std::printf("%lld %.3f %lld\n", pico, segundos, gravado);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--medida")) return mede(args[2], args[3], args[4]);

    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("host.db"));
    const QString arquivo = dir.filePath(QStringLiteral("anexo.bin"));
    {
        host::HostDatabaseOptions options;
        options.path = base;
        options.connectionName = QStringLiteral("preparo");
        QSqlDatabase banco = host::CreateHostDatabase(options);
        QSqlQuery q(banco);
        q.exec(db::oracle::MapSchemaNames(
            QStringLiteral("INSERT INTO KOVRA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR,"
                           " DESCRICAO, NOME_ARQUIVO) VALUES (%1, %2, 'Bench', 'anexo.bin')")
                .arg(kAnexo)
                .arg(kTitulo)));
        q = QSqlQuery();
        banco.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("preparo"));
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        QByteArray bloco(1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < bloco.size(); ++i) bloco[i] = char(i * 7 + 3);
        for (qint64 escrito = 0; escrito < kTamanho; escrito += bloco.size()) f.write(bloco);
    }
    std::printf("A %.0f MiB file attached to a title, on a copy of the host database file each:\n", mb(kTamanho));
    for (const char *modo : {"bruto", "anexo"}) {
        const QString copia = dir.filePath(QStringLiteral("%1.db").arg(QLatin1String(modo)));
        QFile::copy(base, copia);
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--medida"), QLatin1String(modo), copia, arquivo});
        p.waitForFinished(-1);
        const QList<QByteArray> r = p.readAllStandardOutput().trimmed().split(' ');
        if (r.size() != 3) {
            std::printf("  %s: no figure (%s)\n", modo, p.readAllStandardError().constData());
            continue;
        }
        const double pico = mb(r[0].toLongLong() * 1024);
        std::printf("  %-42s peak %.1f MB above its start, %.2f times the file's %.0f MB; %.3f s; %lld bytes stored\n",
                    QLatin1String(modo) == QLatin1String("bruto") ? "plain read and bind in place (baseline):"
                                                                  : "the attachment save (read, bound write):",
                    pico, pico / mb(kTamanho), mb(kTamanho), r[1].toDouble(), r[2].toLongLong());
    }
    return 0;
}

// A 100,000-line generic CNAB 240 return whose details answer items of the host database, read four
// ways in one run: end to end through ex_processar_retorno_cnab240 of the loaded library into the
// host's Q_Retorno; the reader's own reading (both passes, the fields cut, the rows written) with the
// lookups answered without a database; plain QFile reading of the lines; and a plain end-to-end
// baseline, QFile lines and the same lookup as a plain QSqlQuery prepared per detail line, and again
// prepared once and bound per line inside one read transaction; and what
// allocating as many rows of empty values costs alone (the page faults of fresh memory). The reader's
// reading and the plain reading are run five times each, their least and median printed with their
// processor time and page faults. Prints figures; fails nothing. Given "reader", it times the reader's
// own reading and plain QFile reading alone.

#include "returns/ConfereRetorno.h"
#include "returns/U_ProcessarRetornoCNAB240.h"

#include "forms/U_Processar_Retorno.h"
#include "host/HostDatabase.h"
#include "kovrafin/kovrafin.h"
#include "platform/db/Database.h"
#include "platform/db/MemoryDataset.h"
#include "platform/db/oracle/OracleDialect.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <dlfcn.h>
#include <sys/resource.h>
#include <vector>

using namespace kf;
using namespace kf::returns;

namespace {

constexpr int kLinhas = 100000;
constexpr int kDetalhes = kLinhas - 4; // file and batch headers and trailers
constexpr qint64 kPrimeiroItem = 5000000;
const QString kBaseHost = QStringLiteral("Kovra_Host");

double seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

QByteArray linha(std::initializer_list<std::pair<int, QByteArray>> campos) {
    QByteArray l(240, ' ');
    for (const auto &[pos, texto] : campos) l.replace(pos - 1, texto.size(), texto);
    return l;
}

// J details, one per item; every tenth is rejected, every seventh has no payment date.
void escreveArquivo(const QString &caminho) {
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(linha({{1, "10400000"}, {143, "2"}}) + "\r\n");
    f.write(linha({{1, "10400011"}, {12, "31"}}) + "\r\n");
    for (int i = 0; i < kDetalhes; ++i) {
        const QByteArray item = QByteArray::number(kPrimeiroItem + i).rightJustified(20, '0');
        f.write(linha({{1, "1040001300001J000"},
                       {18, "10499123400000250001234567890123456789012345"},
                       {62, "CEDENTE DO TITULO LTDA"},
                       {92, "25032026"},
                       {100, "000000000025000"},
                       {145, i % 7 == 0 ? "00000000" : "26032026"},
                       {153, "000000000025000"},
                       {183, item},
                       {231, i % 10 == 0 ? "AB" : "00"}}) +
                "\r\n");
    }
    f.write(linha({{1, "10400015"}}) + "\r\n");
    f.write(linha({{1, "10499999"}}) + "\r\n");
}

void preencheItens(QSqlDatabase &db) {
    const QString sql = db::oracle::ToSqlite(
                            QStringLiteral("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                                           " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                                           " VALUES (:i, 900, :t, :m)"))
                            .front()
                            .text;
    db.transaction();
    QSqlQuery q(db);
    q.prepare(sql);
    for (int i = 0; i < kDetalhes; ++i) {
        q.bindValue(QStringLiteral(":i"), kPrimeiroItem + i);
        q.bindValue(QStringLiteral(":t"), 100000 + i);
        q.bindValue(QStringLiteral(":m"), 200000 + i);
        if (!q.exec()) std::printf("insert failed\n");
    }
    db.commit();
}

// The lookups answered by rule: every item of the file exists.
class ItensSemBase : public ItensPagamento {
public:
    std::optional<ItemPagamento> Localiza(const QStringList &, const QString &, const QVariant &valor) override {
        const qint64 n = qint64(valor.toDouble());
        return ItemPagamento{n - kPrimeiroItem + 100000, n - kPrimeiroItem + 200000};
    }
    std::optional<qint64> LocalizaPagamento(qint64) override { return std::nullopt; }
};

class TelaMuda : public TelaRetorno {
public:
    void SetLegenda(const QString &) override {}
    int Tipo() const override { return 0; }
    void SetTipo(int) override {}
    void SetBotao(bool) override {}
    void Repinta() override {}
    void Aviso(const QString &) override {}
};

long faltasDePagina() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_minflt + uso.ru_majflt;
}

// The process's peak resident memory so far, in MB.
long picoMb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024;
}

void imprime(const char *nome, double s, int linhas) {
    std::printf("  %-58s %8.3f s %10.0f lines/s\n", nome, s, linhas / s);
}

double processador() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

// The clock, the processor time and the page faults of a run.
struct Medida {
    double relogio = 0, cpu = 0;
    long faltas = 0;
    static Medida agora() {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
                processador(), faltasDePagina()};
    }
    Medida operator-(const Medida &antes) const {
        return {relogio - antes.relogio, cpu - antes.cpu, faltas - antes.faltas};
    }
};

constexpr int kVezes = 5;

// The least and the median of the runs, and the first (the only one on memory no run before freed);
// each run's page faults in order; gives the least.
double imprimeVezes(const char *nome, const std::vector<Medida> &vezes) {
    std::vector<Medida> ordem = vezes;
    std::sort(ordem.begin(), ordem.end(), [](const Medida &a, const Medida &b) { return a.relogio < b.relogio; });
    const Medida &menor = ordem.front(), &mediana = ordem[ordem.size() / 2], &primeira = vezes.front();
    imprime(nome, menor.relogio, kLinhas);
    std::printf("    least of %zu runs, processor %.3f s; median %.3f s (%.0f lines/s), processor %.3f s; first %.3f s"
                " (%.0f lines/s), processor %.3f s; page faults",
                ordem.size(), menor.cpu, mediana.relogio, kLinhas / mediana.relogio, mediana.cpu, primeira.relogio,
                kLinhas / primeira.relogio, primeira.cpu);
    for (const Medida &m : vezes) std::printf(" %ld", m.faltas);
    std::printf("\n");
    return menor.relogio;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("retorno.ret"));
    escreveArquivo(arquivo);

    host::HostDatabaseOptions options;
    options.path = dir.filePath(QStringLiteral("host.db"));
    options.remittanceDirectory = dir.path() + QStringLiteral("/");
    QSqlDatabase banco = host::CreateHostDatabase(options);
    // "reader" on the command line: the reader's own reading and plain QFile reading alone.
    const bool soLeitura = argc > 1 && qstrcmp(argv[1], "reader") == 0;
    if (!soLeitura) preencheItens(banco);
    std::printf("generic CNAB 240 return, %d lines (%d details), items in the host database (SQLite file):\n", kLinhas,
                kDetalhes);

    // 1. End to end through the loaded library, as the host calls it.
    double endToEnd = 0;
    int linhasLidas = 0;
    if (!soLeitura) {
        void *lib = dlopen(KOVRAFIN_BUILT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            std::printf("  %s\n", dlerror());
            return 0;
        }
        reinterpret_cast<kovrafin::DBSyncProc>(dlsym(lib, "DBSync"))(nullptr, &banco, nullptr);
        const auto leitor =
            reinterpret_cast<kovrafin::ProcessarRetornoProc>(dlsym(lib, "ex_processar_retorno_cnab240"));
        db::Database baseHost;
        baseHost.SetDatabaseName(kBaseHost);
        baseHost.AttachHandle(banco);
        {
            hostapp::TF_Processar_Retorno tela(kBaseHost);
            tela.Edit2->SetText(arquivo);
            kovrafin::TF_Processar_Retorno *variavel = &tela;
            const auto t0 = std::chrono::steady_clock::now();
            leitor(&variavel);
            endToEnd = seconds(t0);
            linhasLidas = tela.Q_Retorno->RecordCount();
        }
        reinterpret_cast<kovrafin::LibExitProc>(dlsym(lib, "LibExit"))();
        dlclose(lib);
    }
    if (!soLeitura) {
        imprime("ex_processar_retorno_cnab240 into the host's Q_Retorno", endToEnd, kLinhas);
        std::printf("  (%d rows)\n", linhasLidas);
    }

    // What touching fresh memory costs by itself: as many bytes as the table's cells take (a row of
    // eight bytes a column), in one piece of huge pages as the table reserves them, written once
    // before anything else of that size was freed.
    {
        const std::size_t bytes = std::size_t(kDetalhes) * kColunasRetorno.size() * 8;
        const Medida antes = Medida::agora();
        void *p = db::AllocateLarge(bytes);
        std::memset(p, 1, bytes);
        asm volatile("" : : "r"(p) : "memory"); // the writes are kept though the memory is freed unread
        const Medida custo = Medida::agora() - antes;
        std::free(p);
        imprime("plain: as many fresh bytes as the table's cells, written", custo.relogio, kLinhas);
        std::printf("    (%zu MB; processor %.3f s; %ld page faults)\n", bytes >> 20, custo.cpu, custo.faltas);
    }

    // 2. The reader's own reading, without a database, and the page faults and processor time it
    // takes; read kVezes times, each into a table of its own, as the clock moves with the machine's
    // other work.
    std::vector<Medida> leituras;
    long pico = 0;
    for (int vez = 0; vez < kVezes; ++vez) {
        db::MemoryDataset tabela;
        for (const ColunaRetorno &c : kColunasRetorno) tabela.AddFieldDef(QLatin1String(c.nome), c.tipo, c.tamanho);
        tabela.SetCachedUpdates(true);
        ArquivoTexto texto(arquivo);
        ItensSemBase itens;
        TelaMuda tela;
        const Medida antes = Medida::agora();
        LeRetorno(kRetornoCNAB240, tabela, texto, itens, tela);
        leituras.push_back(Medida::agora() - antes);
        pico = std::max(pico, picoMb());
        if (tabela.RecordCount() != kDetalhes) std::printf("  read %d rows\n", tabela.RecordCount());
    }
    const double leitura = imprimeVezes("the reader's reading (two passes, fields, rows; no database)", leituras);
    std::printf("    (the process's peak resident memory %ld MB)\n", pico);

    // Where the reader's time goes: the two passes alone, as the reader makes them (the count with the
    // checks, then every line handed over), then with every field of the J segment cut in the second.
    {
        const Segmento &j = kRetornoCNAB240.segmentos[1];
        const auto passes = [&](bool cortaCampos) {
            const auto t0 = std::chrono::steady_clock::now();
            ArquivoTexto texto(arquivo);
            ExameDoArquivo exame(kRetornoCNAB240);
            texto.Percorre([&exame](const QByteArray &l) {
                exame.linha(l);
                return true;
            });
            qsizetype tamanho = 0;
            texto.Percorre([&](const QByteArray &l) {
                tamanho += l.size();
                if (cortaCampos)
                    for (Posicao p : {j.item, j.fornecedor, j.banco, j.valorDocumento, j.valorPagamento, j.vencimento,
                                      j.pagamento, j.codigos[0], j.codigos[1], j.codigos[2], j.codigos[3], j.codigos[4],
                                      kRetornoCNAB240.codigoBanco})
                        tamanho += Campo(l, p).size();
                return true;
            });
            if (exame.linhas() != kLinhas || tamanho == 0) std::printf("  nothing read\n");
            return seconds(t0);
        };
        imprime("  of which the two passes through the text file reader", passes(false), kLinhas);
        imprime("  of which the two passes and the fields cut", passes(true), kLinhas);
    }

    // What the table's memory costs by itself: as many rows of the columns' empty values, allocated
    // and written, and their page faults.
    {
        const long antes = faltasDePagina();
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<QList<QVariant>> filas;
        filas.reserve(kDetalhes);
        for (int i = 0; i < kDetalhes; ++i) filas.emplace_back(qsizetype(kColunasRetorno.size()));
        const double memoria = seconds(t0);
        imprime("plain: as many rows of empty values allocated", memoria, kLinhas);
        std::printf("    (%ld page faults)\n", faltasDePagina() - antes);
    }

    // 3. Plain QFile reading of the lines, as many times.
    std::vector<Medida> planas;
    for (int vez = 0; vez < kVezes; ++vez) {
        const Medida antes = Medida::agora();
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        qint64 n = 0;
        while (!f.atEnd()) n += f.readLine().size() > 0;
        planas.push_back(Medida::agora() - antes);
        if (n != kLinhas) std::printf("  read %lld lines\n", static_cast<long long>(n));
    }
    const double plano = imprimeVezes("plain QFile reading of the lines", planas);

    // 4. Plain end to end: QFile lines and the lookup as a plain QSqlQuery prepared per detail line.
    double base = 0;
    if (!soLeitura) {
        const auto &consulta = kRetornoCNAB240.consultas[kConsultaTitulo].sql;
        const QString sql =
            db::oracle::ToSqlite(QString::fromUtf8(consulta[0]) + QLatin1Char('\n') + QString::fromUtf8(consulta[1]) +
                                 QLatin1Char('\n') + QString::fromUtf8(consulta[2]))
                .front()
                .text;
        const auto t0 = std::chrono::steady_clock::now();
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        qint64 achados = 0;
        while (!f.atEnd()) {
            const QByteArray l = f.readLine();
            if (l.size() < 202 || l[7] != '3') continue;
            QSqlQuery q(banco);
            q.prepare(sql);
            q.bindValue(QStringLiteral(":sequencial"), l.mid(182, 20).toDouble());
            q.exec();
            achados += q.next();
        }
        base = seconds(t0);
        if (achados != kDetalhes) std::printf("  found %lld items\n", static_cast<long long>(achados));
    }
    if (!soLeitura) imprime("plain baseline: QFile lines, one prepared QSqlQuery per line", base, kLinhas);

    // 5. The same lookup prepared once, bound per line, inside one read transaction.
    double umaVez = 0;
    if (!soLeitura) {
        const auto &consulta = kRetornoCNAB240.consultas[kConsultaTitulo].sql;
        const QString sql =
            db::oracle::ToSqlite(QString::fromUtf8(consulta[0]) + QLatin1Char('\n') + QString::fromUtf8(consulta[1]) +
                                 QLatin1Char('\n') + QString::fromUtf8(consulta[2]))
                .front()
                .text;
        const auto t0 = std::chrono::steady_clock::now();
        banco.transaction();
        QSqlQuery q(banco);
        q.setForwardOnly(true);
        q.prepare(sql);
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        qint64 achados = 0;
        while (!f.atEnd()) {
            const QByteArray l = f.readLine();
            if (l.size() < 202 || l[7] != '3') continue;
            q.bindValue(0, l.mid(182, 20).toDouble());
            q.exec();
            achados += q.next();
        }
        q.finish();
        banco.commit();
        umaVez = seconds(t0);
        if (achados != kDetalhes) std::printf("  found %lld items\n", static_cast<long long>(achados));
        imprime("plain baseline: the lookup prepared once, one read transaction", umaVez, kLinhas);
    }

    std::printf("ratios: the reader's reading / plain QFile %.2f (target: within 2); end to end / plain baseline "
                "%.2f (target: within 2); end to end / prepared once %.2f (target: within 2)\n",
                leitura / plano, endToEnd / base, umaVez > 0 ? endToEnd / umaVez : 0.0);
    return 0;
}

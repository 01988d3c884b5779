// A 100,000-line generic CNAB 240 return whose details answer items of the host database, read four
// ways in one run: end to end through ex_processar_retorno_cnab240 of the loaded library into the
// host's Q_Retorno; the reader's own reading (both passes, the fields cut, the rows written) with the
// lookups answered without a database; plain QFile reading of the lines; and a plain end-to-end
// baseline, QFile lines and the same lookup as a plain QSqlQuery prepared per detail line; and what
// allocating as many rows of empty values costs alone (the page faults of fresh memory). Prints
// figures; fails nothing. Given "reader", it times the reader's own reading and plain QFile reading alone.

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

#include <chrono>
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
    const QString sql = db::oracle::ToSqlite(QStringLiteral(
                                                 "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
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
    std::printf("generic CNAB 240 return, %d lines (%d details), items in the host database (SQLite file):\n",
                kLinhas, kDetalhes);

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
        const auto leitor = reinterpret_cast<kovrafin::ProcessarRetornoProc>(dlsym(lib, "ex_processar_retorno_cnab240"));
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

    // 2. The reader's own reading, without a database, and the page faults it takes.
    double leitura = 0;
    long faltas = 0, pico = 0;
    {
        db::MemoryDataset tabela;
        for (const ColunaRetorno &c : kColunasRetorno) tabela.AddFieldDef(QLatin1String(c.nome), c.tipo, c.tamanho);
        tabela.SetCachedUpdates(true);
        ArquivoTexto texto(arquivo);
        ItensSemBase itens;
        TelaMuda tela;
        const long antes = faltasDePagina();
        const auto t0 = std::chrono::steady_clock::now();
        LeRetorno(kRetornoCNAB240, tabela, texto, itens, tela);
        leitura = seconds(t0);
        faltas = faltasDePagina() - antes;
        pico = picoMb();
    }
    imprime("the reader's reading (two passes, fields, rows; no database)", leitura, kLinhas);
    std::printf("    (%ld page faults; the process's peak resident memory %ld MB)\n", faltas, pico);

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
                                      j.pagamento, j.codigos[0], j.codigos[1], j.codigos[2], j.codigos[3],
                                      j.codigos[4], kRetornoCNAB240.codigoBanco})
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

    // 3. Plain QFile reading of the lines.
    double plano = 0;
    {
        const auto t0 = std::chrono::steady_clock::now();
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        qint64 n = 0;
        while (!f.atEnd()) n += f.readLine().size() > 0;
        plano = seconds(t0);
        if (n != kLinhas) std::printf("  read %lld lines\n", static_cast<long long>(n));
    }
    imprime("plain QFile reading of the lines", plano, kLinhas);

    // 4. Plain end to end: QFile lines and the lookup as a plain QSqlQuery prepared per detail line.
    double base = 0;
    if (!soLeitura) {
        const auto &consulta = kRetornoCNAB240.consultas[kConsultaTitulo].sql;
        const QString sql = db::oracle::ToSqlite(QString::fromUtf8(consulta[0]) + QLatin1Char('\n') +
                                                 QString::fromUtf8(consulta[1]) + QLatin1Char('\n') +
                                                 QString::fromUtf8(consulta[2]))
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

    std::printf("ratios: the reader's reading / plain QFile %.2f (target: within 2); end to end / plain baseline "
                "%.2f (target: within 2)\n",
                leitura / plano, endToEnd / base);
    return 0;
}

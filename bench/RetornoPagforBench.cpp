// A 100,000-line Bradesco PAGFOR return read end to end through ex_processar_retorno_bradesco of the
// loaded library into the host's Q_Retorno, the same file in two processes of their own: on the demo
// database grown to 1,000 payment items and on the demo database grown to 100,000, every line found
// in both (the lines' tracking codes name the first 1,000 items in turn). Every detail is a
// modality-30 line, looked up by its tracking code (codigo_rastreamento), then its item by the
// modality through the host's Q_LocalizaPagamento. Beside each reading, in the same process, the
// plain baseline: the file's lines read with QFile and the same two lookups as plain QSqlQuery
// statements prepared once, bound per line, inside one read transaction. Prints the time per line of
// each, the large database against the small one and each reading against its baseline. Fails
// nothing.

#include "forms/U_Processar_Retorno.h"
#include "host/HostDatabase.h"
#include "host/schema/HostSchema.h"
#include "kovrafin/kovrafin.h"
#include "platform/db/Database.h"
#include "platform/db/oracle/OracleDialect.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <dlfcn.h>

using namespace kf;

namespace {

constexpr int kLinhas = 100000;
constexpr int kDetalhes = kLinhas - 2; // the header and the trailer
constexpr int kCodigos = 1000;         // the file's lines name the first 1,000 items in turn
constexpr qint64 kPrimeiroItem = 5000000;
const QString kBaseHost = QStringLiteral("Kovra_Host");

// The tracking code of the n-th detail: "BR" and 13 digits, as the demo's.
QByteArray rastreio(int n) { return "BR" + QByteArray::number(kPrimeiroItem + n).rightJustified(13, '0'); }

QByteArray linha(std::initializer_list<std::pair<int, QByteArray>> campos) {
    QByteArray l(500, ' ');
    for (const auto &[pos, texto] : campos) l.replace(pos - 1, texto.size(), texto);
    return l;
}

// The demo file's header, its tracked line once per detail with the detail's code, and a trailer
// that counts the lines.
void escreveArquivo(const QString &caminho) {
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(linha({{1, "012345"}, {42, "BRADESCO RETORNO PAGFOR   0"}, {106, "2"}}) + "\r\n");
    for (int i = 0; i < kDetalhes; ++i)
        f.write(linha({{1, "12012345678000195CEDENTE RASTREADO"},
                       {96, "23702345600000000987654 D"},
                       {121, rastreio(i % kCodigos)},
                       {166, "20260325"},
                       {195, "0000010000000000000010000"},
                       {250, "01"},
                       {264, "3020260325"},
                       {279, "BW"},
                       {415, "NF"},
                       {495, "000000"}}) +
                "\r\n");
    f.write(linha({{1, "9"}, {2, QByteArray::number(kLinhas).rightJustified(6, '0')}}) + "\r\n");
}

// A title, a modality with its tracking code and an item of a payment, itens times.
void preencheItens(QSqlDatabase &db, int itens) {
    const auto texto = [](const char *sql) { return db::oracle::ToSqlite(QString::fromUtf8(sql)).front().text; };
    db.transaction();
    QSqlQuery titulo(db), modalidade(db), item(db);
    titulo.prepare(
        texto("INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
              " CODIGO_FORNECEDOR, NUMERO_TITULO, VALOR, DATA_VENCIMENTO) VALUES (:t, 1, 10, :n, 100, 46106)"));
    modalidade.prepare(
        texto("INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
              " SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, CODIGO_RASTREAMENTO) VALUES (:m, :t, '30', :r)"));
    item.prepare(
        texto("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
              " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (:i, 900, :t, :m)"));
    for (int i = 0; i < itens; ++i) {
        const qint64 chave = kPrimeiroItem + i;
        titulo.bindValue(QStringLiteral(":t"), chave);
        titulo.bindValue(QStringLiteral(":n"), QStringLiteral("B-%1").arg(i));
        modalidade.bindValue(QStringLiteral(":m"), chave);
        modalidade.bindValue(QStringLiteral(":t"), chave);
        modalidade.bindValue(QStringLiteral(":r"), QString::fromLatin1(rastreio(i)));
        item.bindValue(QStringLiteral(":i"), chave);
        item.bindValue(QStringLiteral(":t"), chave);
        item.bindValue(QStringLiteral(":m"), chave);
        if (!titulo.exec() || !modalidade.exec() || !item.exec()) {
            std::printf("insert failed\n");
            break;
        }
    }
    db.commit();
}

struct Leitura {
    double segundos = 0;
    int linhas = 0;
    double base = 0; // the plain baseline
    qint64 achados = 0;
};

// The plain baseline: the file's lines with QFile, each detail's two lookups (the modality by its
// tracking code, the item by the modality) as plain statements prepared once, bound per line, in one
// read transaction.
void linhaDeBase(QSqlDatabase &db, const QString &arquivo, Leitura &r) {
    const auto texto = [](const QString &sql) { return db::oracle::ToSqlite(sql).front().text; };
    const auto t0 = std::chrono::steady_clock::now();
    db.transaction();
    QSqlQuery modalidade(db), item(db);
    modalidade.setForwardOnly(true);
    item.setForwardOnly(true);
    modalidade.prepare(texto(QStringLiteral("Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from "
                                            "kovra_fin.titulo_pagar_modalidade \n where codigo_rastreamento = "
                                            ":codigo_rastreamento ")));
    item.prepare(texto(QString::fromUtf8(host::kSqlQ_LocalizaPagamento)));
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    while (!f.atEnd()) {
        const QByteArray l = f.readLine();
        if (l.size() < 500 || l[0] != '1') continue;
        modalidade.bindValue(0, QString::fromLatin1(l.mid(120, 15)));
        modalidade.exec();
        if (!modalidade.next()) continue;
        item.bindValue(0, modalidade.value(1).toLongLong());
        item.exec();
        r.achados += item.next();
    }
    modalidade.finish();
    item.finish();
    db.commit();
    r.base = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The file read through the loaded library on a host return screen over the database grown by
// itens items, then the plain baseline on the same database.
Leitura le(const QString &arquivo, const QString &banco, int itens) {
    Leitura r;
    host::HostDatabaseOptions options;
    options.connectionName = QStringLiteral("bench_") + QFileInfo(banco).baseName();
    options.path = banco;
    options.remittanceDirectory = QFileInfo(banco).absolutePath() + QStringLiteral("/");
    QSqlDatabase db = host::CreateHostDatabase(options);
    preencheItens(db, itens);
    void *lib = dlopen(KOVRAFIN_BUILT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::printf("  %s\n", dlerror());
        return r;
    }
    reinterpret_cast<kovrafin::DBSyncProc>(dlsym(lib, "DBSync"))(nullptr, &db, nullptr);
    const auto leitor = reinterpret_cast<kovrafin::ProcessarRetornoProc>(dlsym(lib, "ex_processar_retorno_bradesco"));
    {
        db::Database baseHost;
        baseHost.SetDatabaseName(kBaseHost);
        baseHost.AttachHandle(db);
        hostapp::TF_Processar_Retorno tela(kBaseHost);
        tela.Edit2->SetText(arquivo);
        kovrafin::TF_Processar_Retorno *variavel = &tela;
        const auto t0 = std::chrono::steady_clock::now();
        leitor(&variavel);
        r.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        r.linhas = tela.Q_Retorno->RecordCount();
        baseHost.Detach();
    }
    reinterpret_cast<kovrafin::LibExitProc>(dlsym(lib, "LibExit"))();
    dlclose(lib);
    linhaDeBase(db, arquivo, r);
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(options.connectionName);
    return r;
}

void imprime(const char *nome, const Leitura &l) {
    std::printf("  %-52s %8.3f s %8.2f us/line (%d rows)\n", nome, l.segundos, l.segundos * 1e6 / kLinhas, l.linhas);
    std::printf("  %-52s %8.3f s %8.2f us/line (%lld found)\n", "  plain baseline: prepared once, one transaction",
                l.base, l.base * 1e6 / kLinhas, static_cast<long long>(l.achados));
    if (l.base > 0) std::printf("  end to end / prepared once %.2f (target: within 2)\n", l.segundos / l.base);
}

} // namespace

// Each read runs in a process of its own (the number of items as the argument), as a host loads the
// library once: the parent writes the file, runs both and prints the ratio.
int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4) {
        const int itens = QByteArray(argv[1]).toInt();
        const Leitura l = le(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), itens);
        const QByteArray nome = "on the demo database grown to " + QByteArray::number(itens) + " items";
        imprime(nome.constData(), l);
        std::printf("seconds %.6f\n", l.segundos);
        return 0;
    }
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("retorno_pagfor.ret"));
    escreveArquivo(arquivo);
    std::printf("Bradesco PAGFOR return, %d lines, each detail looked up by its tracking code, every line found:\n",
                kLinhas);
    std::fflush(stdout);
    double segundos[2] = {0, 0};
    const int itens[] = {1000, 100000};
    for (int i = 0; i < 2; ++i) {
        QProcess filho;
        filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString n = QString::number(itens[i]);
        filho.start(QCoreApplication::applicationFilePath(), {n, arquivo, dir.filePath(n + QStringLiteral(".db"))});
        filho.waitForFinished(-1);
        const QString saida = QString::fromUtf8(filho.readAllStandardOutput());
        for (const QString &linha : saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (linha.startsWith(QLatin1String("seconds ")))
                segundos[i] = linha.mid(8).toDouble();
            else
                std::printf("%s\n", qPrintable(linha));
        }
    }
    if (segundos[0] > 0)
        std::printf("ratio: 100,000 items / 1,000 items %.2f per line (target: within 2)\n", segundos[1] / segundos[0]);
    return 0;
}

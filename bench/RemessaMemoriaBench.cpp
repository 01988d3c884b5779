// The memory a send takes: a 100,000-item generic CNAB 240 payment in 20 batches and a 400,000-item
// Bradesco PAGFOR payment, each sent end to end in a process of its own on the same host database
// file, the process's peak resident memory (as /usr/bin/time reports it) above what it held when the
// send began, beside the size of the file it wrote. Prints figures; fails nothing.
//
//   bench_remessa_memoria                 fills the database and runs both sends
//   bench_remessa_memoria envio KIND DIR  one send (cnab240 or pagfor) on DIR/host.db, into DIR

#include "remittance/generators/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"

#include "RemessaBench.h"
#include "forms/U_Enviar_Pagamento_Banco.h"
#include "forms/U_Enviar_Pagamento_Banco_Senha.h"
#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "platform/db/Database.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

using namespace kf;
using namespace kf::remittance;
using kf::bench::seconds;

namespace {

constexpr int kItensCnab240 = 100000;
constexpr int kItensPagfor = 400000;
// The payment numbers are the link between the two processes: the parent stores payments under
// them, and the child sends the one that matches its kind.
constexpr int kPagamentoCnab240 = 900;
constexpr int kPagamentoPagfor = 901;
constexpr int kContaBradesco = 1;
// The name under which envia registers the host's connection; the payment form is given the same
// name.
const QString kBaseHost = QStringLiteral("Kovra_Host");

// Maps the schema names and prepares the statement once for many rows. A statement that fails to
// prepare is reported and still returned, so each later exec on it reports a failure as well.
QSqlQuery preparada(QSqlDatabase &db, const char *sql) {
    QSqlQuery q(db);
    if (!q.prepare(db::oracle::MapSchemaNames(QString::fromLatin1(sql)))) std::printf("prepare failed: %s\n", sql);
    return q;
}

void exec(QSqlQuery &q) {
    if (!q.exec()) std::printf("insert failed\n");
}

// Inserts the payment that the items hang from. It goes through Run because TO_DATE needs the
// dialect's translation, while the prepared inserts below only need their schema names mapped. The
// :p value serves both as the key and as the payment number.
void pagamento(QSqlDatabase &db, int sequencial, int conta) {
    db::oracle::Run(db,
                    QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
                                   " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, NUMERO_PAGAMENTO, SITUACAO) VALUES"
                                   " (:p, 1, :c, TO_DATE('14/03/2026'), :p, 'A')"),
                    {{QStringLiteral("p"), sequencial}, {QStringLiteral("c"), conta}});
}

// Titles of the demo supplier with a valid CNPJ: the CNAB 240 payment's by credit in five modalities
// and four services (20 batches), the PAGFOR payment's by credit in account, DOC and Bradesco boleto.
void preenche(QSqlDatabase &db) {
    pagamento(db, kPagamentoCnab240, host::demo::kContaCnab240);
    pagamento(db, kPagamentoPagfor, kContaBradesco);
    // A single transaction holds the 1,500,000 rows of titles, modalities and items; a commit for
    // each row would make the setup far slower.
    db.transaction();
    QSqlQuery titulo = preparada(
        db,
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,"
        " TIPO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ABATIMENTO)"
        " VALUES (?, 1, 10, ?, '01', 46082, 46095, 46095, ?, ?)");
    QSqlQuery credito = preparada(
        db, "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
            " CODIGO_BANCO, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_COMPENSACAO,"
            " CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,"
            " DIGITO_CONTA_FORNECEDOR, TIPO_CONTA, COMP_TIPO_SERVICO)"
            " VALUES (?, ?, 104, ?, 'BENCH', ?, '018', '237', '2345', '6', '0098765', '4', 'CC', '01')");
    // Five values are bound in this order: the row's key, the title's key, the modality, the
    // supplier's bank and the document value. The last is the same gross amount that the title
    // gets.
    QSqlQuery pagfor = preparada(
        db, "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
            " CODIGO_BANCO, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_COMPENSACAO,"
            " CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,"
            " DIGITO_CONTA_FORNECEDOR, TIPO_CONTA, CARTEIRA, NOSSO_NUMERO, CAMPO_LIVRE, DIGITO_CODIGO_BARRA,"
            " CODIGO_INDICE, FATOR_VENCIMENTO, VALOR_DOCUMENTO)"
            " VALUES (?, ?, 237, ?, 'BENCH', '01', '7', ?, '2345', '6', '0098765', '4', 'CC', '9', '12345678901',"
            " '1234567890123456789012345', '1', '2', '1000', ?)");
    QSqlQuery item = preparada(db, "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                                   " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                                   " VALUES (?, ?, ?, ?)");
    // Inserts the title but only binds the item, because the item refers to a modality row that
    // the caller has yet to insert. The caller must run item afterwards. One key serves the title,
    // the modality and the item, so the three rows are easy to match.
    const auto umItem = [&](int pagamento, int chave, int i, double bruto) {
        titulo.addBindValue(chave);
        titulo.addBindValue(QString::number(i));
        titulo.addBindValue(bruto);
        // Every seventh title carries a rebate of 2.5, so the totals do not rest on gross amounts
        // alone.
        titulo.addBindValue(i % 7 == 0 ? 2.5 : 0.0);
        exec(titulo);
        item.addBindValue(chave);
        item.addBindValue(pagamento);
        item.addBindValue(chave);
        item.addBindValue(chave);
    };
    const char *modalidades240[] = {"01", "03", "05", "41", "43"};
    const char *servicos[] = {"01", "05", "10", "30"};
    // The modality changes with each item and the service every five, so 20 items in a row go
    // through all 20 pairs: i = 1 gives 03 with 01, and i = 5 gives 01 with 05. Each pair ends up
    // with 5,000 items.
    for (int i = 1; i <= kItensCnab240; ++i) {
        // Keys run from 1000001 to 1100000 here and from 2000001 to 2400000 for PAGFOR, so the two
        // payments never share one.
        const int chave = 1000000 + i;
        umItem(kPagamentoCnab240, chave, i, 100.0 + i % 50);
        credito.addBindValue(chave);
        credito.addBindValue(chave);
        credito.addBindValue(QString::fromLatin1(modalidades240[i % 5]));
        credito.addBindValue(QString::fromLatin1(servicos[(i / 5) % 4]));
        exec(credito);
        // Runs the insert that umItem bound, now that the title and its modality exist.
        exec(item);
    }
    const char *modalidadesPagfor[] = {"01", "03", "31"};
    for (int i = 1; i <= kItensPagfor; ++i) {
        const int chave = 2000000 + i;
        const double bruto = 100.0 + i % 50;
        umItem(kPagamentoPagfor, chave, i, bruto);
        pagfor.addBindValue(chave);
        pagfor.addBindValue(chave);
        pagfor.addBindValue(QString::fromLatin1(modalidadesPagfor[i % 3]));
        // The test matches the modality above: a remainder of 1 picks 03, and only those items go
        // to a supplier account at bank 341. The others stay at 237.
        pagfor.addBindValue(i % 3 == 1 ? QStringLiteral("341") : QStringLiteral("237"));
        pagfor.addBindValue(bruto);
        exec(pagfor);
        exec(item);
    }
    db.commit();
}

// The resident memory now and at its peak, in MB, as the kernel counts them.
double residente() {
    // Reads the VmRSS line, drops its six-character label and turns kB into MB, so 51200 kB
    // becomes 50. An unreadable file gives 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &linha : status.readAll().split('\n'))
        if (linha.startsWith("VmRSS:")) return linha.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
// On Linux ru_maxrss is in kB and covers the whole life of the process. It never goes down, so a
// second send in the same process would inherit the first one's peak.
double picoResidente() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024;
}

// One send in this process: the database opened and the host's forms built first, then the send.
int envia(const QString &tipo, const QString &diretorio) {
    host::HostDatabaseOptions options;
    // The file name is appended directly, so the directory must arrive with its closing slash, as
    // main passes it.
    options.path = diretorio + QStringLiteral("host.db");
    options.remittanceDirectory = diretorio;
    // The parent has already filled this file, so no demo data is asked for here.
    options.demo = host::DemoData::No;
    QSqlDatabase banco = host::CreateHostDatabase(options);
    // Two database names are attached to one connection, so queries made under either name work on
    // the same file.
    db::Database biblioteca, baseHost;
    biblioteca.SetDatabaseName(db::kQueryDatabase);
    biblioteca.AttachHandle(banco);
    baseHost.SetDatabaseName(kBaseHost);
    baseHost.AttachHandle(banco);
    const bool cnab240 = tipo == QLatin1String("cnab240");
    // A kind other than cnab240 is treated as PAGFOR, here and in the choice of generator below.
    hostapp::TF_Enviar_Pagamento_Banco envio(kBaseHost, cnab240 ? kPagamentoCnab240 : kPagamentoPagfor);
    hostapp::TF_Enviar_Pagamento_Banco_Senha senha;
    // The file dialog is replaced by a function that answers false at once, so the send does not
    // wait for a person.
    senha.dialogo().Escolhe = [](QString &) { return false; };
    bench::Impressas mensagens;
    ServicosRemessa servicos;
    // Only the address is stored, so mensagens has to live until the generator returns.
    servicos.mensagens = &mensagens;
    // The generators take the address of a form pointer, so the form on the stack needs a pointer
    // variable of its own.
    TF_Enviar_Pagamento_Banco *variavel = &envio;

    // Read after the database is open and the forms are built, so their memory is part of the
    // start and not of the send.
    const double inicio = residente();
    const auto t0 = std::chrono::steady_clock::now();
    if (cnab240)
        GeraPagamentoEletronicoCNAB240(&variavel, &senha, servicos);
    else
        GeraPagamentoEletronicoBradesco(&variavel, &senha, servicos);
    const double tempo = seconds(t0);
    // The peak is taken before the directory is listed, so that work can't add to the figure.
    const double pico = picoResidente();
    // QDir::Time puts the newest file first, and that is the one this send has just written.
    const QFileInfoList gerados = QDir(diretorio).entryInfoList({QStringLiteral("*.REM")}, QDir::Files, QDir::Time);
    const double arquivo = gerados.isEmpty() ? 0 : double(gerados.first().size()) / (1024 * 1024);
    // With 60 MB at the start, a peak of 100 MB and a 25 MB file, the send took 40 MB, or 1.60
    // times the file. When no file was written the ratio prints as 0 instead of dividing by zero.
    std::printf("  %.2f s; resident %.1f MB when the send began, peak %.1f MB: the send took %.1f MB above its start "
                "beside its file's %.1f MB, %.2f times the file (target: within 2)\n",
                tempo, inicio, pico, pico - inicio, arquivo, arquivo > 0 ? (pico - inicio) / arquivo : 0.0);
    // The next send finds its own file the newest.
    for (const QFileInfo &f : gerados) QFile::rename(f.filePath(), f.filePath() + QStringLiteral(".feito"));
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The child's branch comes first, so a process started for one send neither creates a folder
    // nor fills a database.
    if (argc > 3 && QByteArray(argv[1]) == "envio")
        return envia(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    QTemporaryDir dir;
    // The slash is added here because the paths below and in envia are made by plain
    // concatenation.
    const QString diretorio = dir.path() + QStringLiteral("/");
    {
        host::HostDatabaseOptions options;
        // A connection name of its own lets this connection be removed by name once the setup is
        // over.
        options.connectionName = QStringLiteral("preenche");
        options.path = diretorio + QStringLiteral("host.db");
        options.remittanceDirectory = diretorio;
        QSqlDatabase banco = host::CreateHostDatabase(options);
        const auto t0 = std::chrono::steady_clock::now();
        preenche(banco);
        // Closing here and leaving the block ends the last use of the connection, which Qt
        // requires before removeDatabase. The children then open the file with no connection left
        // in the parent.
        banco.close();
        std::printf("(setting up %d CNAB 240 and %d PAGFOR items: %.2f s)\n", kItensCnab240, kItensPagfor, seconds(t0));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("preenche"));
    const struct {
        const char *tipo;
        const char *titulo;
    } envios[] = {{"cnab240", "generic CNAB 240, 100,000 items in 20 batches"},
                  {"pagfor", "Bradesco PAGFOR 500, 400,000 items"}};
    for (const auto &e : envios) {
        std::printf("%s, in a process of its own:\n", e.titulo);
        // The child writes straight to the same output, so the heading has to leave this process's
        // buffer first; in a pipe it would otherwise appear after the child's figures.
        std::fflush(stdout);
        QProcess envio;
        envio.setProcessChannelMode(QProcess::ForwardedChannels);
        // The program starts itself again with the arguments that lead main into envia.
        envio.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("envio"), QString::fromLatin1(e.tipo), diretorio});
        // Waiting without a time limit lets a long send finish, and it keeps the two sends from
        // running on the same database file at once.
        envio.waitForFinished(-1);
    }
    return 0;
}

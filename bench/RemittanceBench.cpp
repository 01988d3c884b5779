// A 10,000-item Bradesco PAGFOR batch sent end to end (item query, pre-check, log gate, name,
// writing, check, closing updates) on the host database through the host's own forms, and the
// writing of the same lines through the remittance text file against plain QFile writing of the
// same bytes, and the run's peak resident memory beside the file's size. Prints figures; fails nothing.
//
//   bench_remittance [ITEMS]   the batch's items (default 10,000)

#include "remittance/generators/U_GeraPagamentoEletronicoBradesco.h"

#include "RemessaBench.h"
#include "forms/U_Enviar_Pagamento_Banco.h"
#include "forms/U_Enviar_Pagamento_Banco_Senha.h"
#include "host/HostDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/TextFile.h"
#include "remittance/tables/LayoutPagfor500.h"
#include "remittance/checks/ValidaArquivoRemessa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

using namespace kf;
using namespace kf::remittance;
using kf::bench::seconds;

namespace {

// Not const because main replaces it from the command line before the batch is filled. The same
// value then drives the inserts, the trailer's item count, the checked title count and the items
// per second.
int kItens = 10000;
constexpr int kPagamento = 900; // a payment of the demo Bradesco account, beside the demo batches
// The form looks for its database by this name, so the handle attached in main must carry the same
// one.
const QString kBaseHost = QStringLiteral("Kovra_Host");

// A refused insert is only printed and the fill goes on; the figures still divide by kItens, so
// that message in the output means they describe a smaller batch.
void exec(QSqlQuery &q) {
    if (!q.exec()) std::printf("insert failed\n");
}

// Titles of the demo supplier with a valid CNPJ, paid by credit in account, DOC and Bradesco boleto.
void preenche(QSqlDatabase &db) {
    db::oracle::Run(db,
                    QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
                                   " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, NUMERO_PAGAMENTO, SITUACAO) VALUES"
                                   " (:p, 1, 1, TO_DATE('14/03/2026'), 900, 'A')"),
                    {{QStringLiteral("p"), kPagamento}});
    // One transaction holds the three inserts of each item, 30,000 by default. Outside it SQLite
    // would commit each statement to the file on its own.
    db.transaction();
    QSqlQuery titulo(db), modalidade(db), item(db);
    titulo.prepare(db::oracle::MapSchemaNames(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,"
        " TIPO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, DESPESAS)"
        " VALUES (?, 1, 10, ?, '01', 46082, 46095, 46095, ?, ?)")));
    modalidade.prepare(db::oracle::MapSchemaNames(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO,"
        " MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_COMPENSACAO, CODIGO_BANCO_FORNECEDOR,"
        " CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_CONTA,"
        " CARTEIRA, NOSSO_NUMERO, CAMPO_LIVRE, DIGITO_CODIGO_BARRA, CODIGO_INDICE, FATOR_VENCIMENTO, VALOR_DOCUMENTO)"
        " VALUES (?, ?, 237, ?, 'BENCH', '01', '7', ?, '2345', '6', '0098765', '4', 'CC', '9', '12345678901',"
        " '1234567890123456789012345', '1', '2', '1000', ?)")));
    item.prepare(db::oracle::MapSchemaNames(
        QStringLiteral("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                       " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                       " VALUES (?, ?, ?, ?)")));
    const char *modalidades[] = {"01", "03", "31"};
    for (int i = 1; i <= kItens; ++i) {
        // One key serves the title, its modality and the payment item, which is how the three rows
        // join: item 1 uses 100001 in each table.
        const int chave = 100000 + i;
        // Amounts cycle from 100 to 149: item 49 gets 149, item 50 gets 100.
        const double bruto = 100.0 + i % 50;
        // Values are bound by position, so the calls must keep the order of the question marks in
        // the prepared statement. Qt starts again at the first one after each exec.
        titulo.addBindValue(chave);
        titulo.addBindValue(QString::number(i));
        titulo.addBindValue(bruto);
        titulo.addBindValue(i % 7 == 0 ? 2.5 : 0.0);
        exec(titulo);
        modalidade.addBindValue(chave);
        modalidade.addBindValue(chave);
        // The remainder picks the modality, and the next bind uses the same remainder for the
        // supplier's bank, so the two must change together. Item 1 is 03 at bank 341, item 2 is 31
        // at bank 237, item 3 is 01 at bank 237.
        modalidade.addBindValue(QString::fromLatin1(modalidades[i % 3]));
        modalidade.addBindValue(i % 3 == 1 ? QStringLiteral("341") : QStringLiteral("237"));
        modalidade.addBindValue(bruto);
        exec(modalidade);
        item.addBindValue(chave);
        item.addBindValue(kPagamento);
        item.addBindValue(chave);
        item.addBindValue(chave);
        exec(item);
    }
    db.commit();
}

// The process's peak resident memory so far, in MB.
double picoResidente() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Linux gives ru_maxrss in kilobytes, so 51,200 becomes 50 MB. It is a high-water mark that
    // does not fall when memory is freed: a difference of two readings shows only growth past the
    // earlier peak.
    return double(uso.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0, so it keeps the default just as zero or a negative
    // count does.
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0) kItens = QByteArray(argv[1]).toInt();
    // Removed with all its contents on destruction. Being declared before the database and the
    // forms, it outlives them.
    QTemporaryDir dir;
    const QString diretorio = dir.path() + QStringLiteral("/");

    host::HostDatabaseOptions options;
    options.path = dir.filePath(QStringLiteral("host.db"));
    options.remittanceDirectory = diretorio;
    QSqlDatabase banco = host::CreateHostDatabase(options);
    preenche(banco);
    db::Database biblioteca, baseHost;
    biblioteca.SetDatabaseName(db::kQueryDatabase);
    // Both names share one connection, so queries made under either see the rows just filled.
    biblioteca.AttachHandle(banco);
    baseHost.SetDatabaseName(kBaseHost);
    baseHost.AttachHandle(banco);

    hostapp::TF_Enviar_Pagamento_Banco envio(kBaseHost, kPagamento);
    hostapp::TF_Enviar_Pagamento_Banco_Senha senha;
    // Declines the dialog's choice at once and leaves its string untouched, so the timed run waits
    // for no answer.
    senha.dialogo().Escolhe = [](QString &) { return false; };
    bench::Impressas mensagens;
    ServicosRemessa servicos;
    servicos.mensagens = &mensagens;

    std::printf("PAGFOR 500, %d items, end to end on the host database (SQLite file):\n", kItens);
    TF_Enviar_Pagamento_Banco *variavel = &envio;
    // Read after the fill, so the memory the setup needed is already in the peak and is not
    // charged to the send.
    const double antes = picoResidente();
    auto t0 = std::chrono::steady_clock::now();
    GeraPagamentoEletronicoBradesco(&variavel, &senha, servicos);
    const double total = seconds(t0);
    const double pico = picoResidente();
    std::printf("  %.3f s, %.0f items/s (target: under 0.5 s)\n", total, kItens / total);
    // Listed before the step-by-step run and the plain writing add their own files to this
    // directory, so the first entry is the file just sent.
    const QFileInfoList gerados = QDir(diretorio).entryInfoList({QStringLiteral("*.REM")}, QDir::Files);
    const double arquivoMb = gerados.isEmpty() ? 0 : double(gerados.first().size()) / (1024 * 1024);
    std::printf("  peak resident memory %.1f MB, %.1f MB before the send (the database filled, the libraries "
                "loaded): the send added %.1f MB beside the file's %.1f MB, %.2f times its size (target: within 2)\n",
                pico, antes, pico - antes, arquivoMb, arquivoMb > 0 ? (pico - antes) / arquivoMb : 0.0);

    // The steps one by one, on the same batch (its next day sequence), through the frame itself: the
    // item query, the pre-check, the records built, the frame's own writer, the closing with its check.
    db::Query &arquivo = *envio.Q_Arquivo;
    QStringList linhas;
    double nosso = 0;
    QString caminho;
    {
        FrameRemessa frame(kPerfilBradesco, envio, senha, servicos);
        // Must come before the loop below, which walks the item query from its first row without
        // opening it.
        bench::etapasAteONome(frame);
        std::printf("\n");
        auto t = std::chrono::steady_clock::now();
        {
            // The row readers are made once, outside the loop, and give the values of whichever
            // row their query stands on.
            LinhaConsulta par(*envio.Q_Parametro), pag(*envio.Q_Pagamento), item(arquivo);
            linhas << pagfor::Header(par, pag, rtl::Now());
            // The header is record 1, so the first detail is 2. With 10,000 items the details end
            // at 10,001 and the trailer is 10,002.
            double registro = 1;
            // The end to end run used this same form, so the sum restarts at zero before it feeds
            // the trailer.
            senha.ValorGravado = 0;
            for (arquivo.First(); !arquivo.Eof(); arquivo.Next()) {
                linhas << pagfor::Detalhe(item, par, pag, ++registro, rtl::Date());
                senha.ValorGravado += item.number(QStringLiteral("VALOR_BRUTO"));
            }
            linhas << pagfor::Trailer(registro + 1, senha.ValorGravado, kItens);
        }
        std::printf("  building the %lld records %.3f s", static_cast<long long>(linhas.size()), seconds(t));
        t = std::chrono::steady_clock::now();
        // The records are already built and held in memory, so this time covers the writer alone.
        for (const QString &l : linhas) frame.GravaLinha(l);
        nosso = seconds(t);
        // Set by hand because the lines were handed over directly, and before the closing, whose
        // check follows.
        frame.QtdeTitulosGerados = kItens;
        t = std::chrono::steady_clock::now();
        frame.FechaERegistra(); // the last block written, the file closed and checked, the run recorded
        std::printf(", the frame's writer %.4f s, closing with the check %.3f s\n", nosso, seconds(t));
        // Copied out because the frame ends with this block and the separate check below still
        // needs the path.
        caminho = frame.caminho();
    }
    t0 = std::chrono::steady_clock::now();
    bench::escreveComQFile(dir.filePath(QStringLiteral("plain.REM")), linhas);
    const double plain = seconds(t0);
    std::printf("writing %lld lines: the frame's writer %.4f s, plain QFile %.4f s, ratio %.2f (target: within 3)\n",
                static_cast<long long>(linhas.size()), nosso, plain, plain > 0 ? nosso / plain : 0.0);
    ContextoValidacao ctx;
    ctx.codigoBanco = 237;
    ctx.leiaute = QStringLiteral("CNAB 500");
    // Matches the detail records written above, one per item.
    ctx.QtdeTitulosGerados = kItens;
    t0 = std::chrono::steady_clock::now();
    ValidaArquivoRemessa(caminho, ctx, mensagens);
    std::printf("written-file check alone: %.3f s\n", seconds(t0));
    return 0;
}

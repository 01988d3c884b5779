// For each CNAB 240 generator (generic, Banco do Brasil, Real, Itaú, Santander, HSBC, Bradesco): a
// 100,000-item payment in 20 batches (five credit modalities its layout writes by four service types)
// sent end to end on the host database through the host's own forms, then its steps one by one (item
// query, pre-check, writing, check), then the same records built and written as the engine does
// (one line whose room is kept, blocks of 128 KiB) and checked, against plain QFile writing of the
// same bytes; beside the end to end time,
// the raw SQLite time of the same item and batch statements (prepared, stepped, every column read).
// Prints figures; fails nothing. A name given on the command line (e.g. "Itaú") runs that generator alone;
// "records" after it runs only the records built, written and checked, then built again nine times.

#include "remittance/generators/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBrasil.h"
#include "remittance/generators/U_GeraPagamentoEletronicoHSBC.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoItau.h"
#include "remittance/generators/U_GeraPagamentoEletronicoReal.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSantander.h"

#include "RemessaBench.h"
#include "SqliteBruto.h"
#include "forms/U_Enviar_Pagamento_Banco.h"
#include "forms/U_Enviar_Pagamento_Banco_Senha.h"
#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "platform/db/Database.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/TextFile.h"
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/checks/ValidaArquivoRemessa.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>
#include <deque>

using namespace kf;
using namespace kf::remittance;
using kf::bench::seconds;

namespace {

constexpr int kItens = 100000;
const QString kBaseHost = QStringLiteral("Kovra_Host");

// The processor time of this thread so far.
double cpuSegundos() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

using Gerador = void (*)(TF_Enviar_Pagamento_Banco **, TF_Enviar_Pagamento_Banco_Senha *, const ServicosRemessa &);

// One generator's run: its demo paying account, a payment of its own beside the demo batches, and
// five credit modalities its layout writes (none that its pre-check refuses with the four services).
struct Banco {
    const char *nome;
    int codigo;
    int conta;
    int pagamento;
    const PerfilGerador &perfil;
    const LeiauteCnab240 &(*leiaute)();
    Gerador gerador;
    const char *modalidades[5];
};

const Banco kBancos[] = {
    {"generic CNAB 240",
     104,
     host::demo::kContaCnab240,
     900,
     kPerfilCNAB240,
     LeiauteCNAB240,
     GeraPagamentoEletronicoCNAB240,
     {"01", "03", "05", "41", "43"}},
    {"Banco do Brasil",
     1,
     host::demo::kContaBrasil,
     901,
     kPerfilBrasil,
     LeiauteBrasil,
     GeraPagamentoEletronicoBrasil,
     {"01", "02", "03", "05", "10"}},
    {"Real",
     356,
     host::demo::kContaReal,
     902,
     kPerfilReal,
     LeiauteReal,
     GeraPagamentoEletronicoReal,
     {"01", "02", "03", "05", "10"}},
    {"Itaú",
     341,
     host::demo::kContaItau,
     903,
     kPerfilItau,
     LeiauteItau,
     GeraPagamentoEletronicoItau,
     {"01", "03", "05", "41", "43"}},
    {"Santander",
     33,
     host::demo::kContaSantander,
     904,
     kPerfilSantander,
     LeiauteSantander,
     GeraPagamentoEletronicoSantander,
     {"01", "03", "05", "10", "20"}},
    {"HSBC",
     399,
     host::demo::kContaHsbc,
     905,
     kPerfilHSBC,
     LeiauteHSBC,
     GeraPagamentoEletronicoHSBC,
     {"01", "02", "03", "05", "07"}},
    {"Bradesco CNAB 240",
     237,
     host::demo::kContaBradescoCnab240,
     906,
     kPerfilBradescoCNAB240,
     LeiauteBradescoCNAB240,
     GeraPagamentoEletronicoBradescoCNAB240,
     {"01", "02", "03", "41", "43"}},
};

QSqlQuery preparada(QSqlDatabase &db, const char *sql) {
    QSqlQuery q(db);
    if (!q.prepare(db::oracle::MapSchemaNames(QString::fromLatin1(sql)))) std::printf("prepare failed: %s\n", sql);
    return q;
}

void exec(QSqlQuery &q) {
    if (!q.exec()) std::printf("insert failed\n");
}

// Titles of the demo supplier with a valid CNPJ, paid by credit: the bank's five modalities with
// service types 01, 05, 10 and 30.
void preenche(QSqlDatabase &db, const Banco &banco) {
    db::oracle::Run(db,
                    QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
                                   " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, NUMERO_PAGAMENTO, SITUACAO) VALUES"
                                   " (:p, 1, :c, TO_DATE('14/03/2026'), :p, 'A')"),
                    {{QStringLiteral("p"), banco.pagamento}, {QStringLiteral("c"), banco.conta}});
    db.transaction();
    QSqlQuery titulo = preparada(
        db,
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,"
        " TIPO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ABATIMENTO)"
        " VALUES (?, 1, 10, ?, '01', 46082, 46095, 46095, ?, ?)");
    QSqlQuery modalidade = preparada(
        db, "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
            " CODIGO_BANCO, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_COMPENSACAO,"
            " CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,"
            " DIGITO_CONTA_FORNECEDOR, TIPO_CONTA, COMP_TIPO_SERVICO)"
            " VALUES (?, ?, ?, ?, 'BENCH', ?, '018', '237', '2345', '6', '0098765', '4', 'CC', '01')");
    QSqlQuery item = preparada(db, "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                                   " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                                   " VALUES (?, ?, ?, ?)");
    const char *servicos[] = {"01", "05", "10", "30"};
    for (int i = 1; i <= kItens; ++i) {
        const int chave = (banco.pagamento - 899) * 1000000 + i;
        titulo.addBindValue(chave);
        titulo.addBindValue(QString::number(i));
        titulo.addBindValue(100.0 + i % 50);
        titulo.addBindValue(i % 7 == 0 ? 2.5 : 0.0);
        exec(titulo);
        modalidade.addBindValue(chave);
        modalidade.addBindValue(chave);
        modalidade.addBindValue(banco.codigo);
        modalidade.addBindValue(QString::fromLatin1(banco.modalidades[i % 5]));
        modalidade.addBindValue(QString::fromLatin1(servicos[(i / 5) % 4]));
        exec(modalidade);
        item.addBindValue(chave);
        item.addBindValue(banco.pagamento);
        item.addBindValue(chave);
        item.addBindValue(chave);
        exec(item);
    }
    db.commit();
}

// The credit records of every item of the open item query, with the first row of the open batch
// query, as the engine builds and writes them:
// each record's plan resolved once, its bytes in the file's code page built into one line whose
// room is kept, handed to the file in blocks of 128 KiB with their line ends. The time spent in
// the file's writes is added to escrita, the processor time they take to cpuEscrita.
void constroi(TF_Enviar_Pagamento_Banco &envio, const LeiauteCnab240 &leiaute, const QString &caminho, double &escrita,
              double &cpuEscrita) {
    QFile saida(caminho);
    if (!saida.open(QIODevice::WriteOnly)) std::printf("cannot create %s\n", qPrintable(caminho));
    QByteArray bloco, linha;
    const auto escreve = [&]() {
        const auto t = std::chrono::steady_clock::now();
        const double cpu = cpuSegundos();
        saida.write(bloco);
        bloco.resize(0);
        escrita += seconds(t);
        cpuEscrita += cpuSegundos() - cpu;
    };
    const LinhaConsulta parametro(*envio.Q_Parametro), pagamento(*envio.Q_Pagamento), item(*envio.Q_Arquivo);
    db::Query &lotes = *envio.Q_Lote;
    lotes.First();
    const LinhaConsulta lote(lotes);
    ContadoresCnab240 c;
    c.registrosLote = 2;
    ValoresItem valores;
    const RotaSegmentos *rota = RotaDaModalidade(leiaute, QStringLiteral("01"));
    const rtl::TDateTime agora = rtl::Now(), hoje = rtl::Date();
    const rtl::TDateTime dataPagamento = pagamento.date(QStringLiteral("data_pagamento"));
    std::deque<PlanoRegistro> planos;
    const auto plano = [&](const Registro &r) -> const PlanoRegistro & {
        for (const PlanoRegistro &p : planos)
            if (&p.registro() == &r) return p;
        return planos.emplace_back(r);
    };
    const auto ctx = [&]() { return ContextoRegistro{item, lote, pagamento, parametro, c, valores, rota, agora}; };
    const auto monta = [&](const Registro &r) {
        linha.resize(0);
        plano(r).monta(ctx(), linha);
        bloco += linha;
        bloco += "\r\n";
        if (bloco.size() >= 128 * 1024) escreve();
    };
    const auto trailer = [&]() {
        monta(leiaute.formaTrailerLote ? *leiaute.formaTrailerLote(ctx()) : *leiaute.trailerLote);
    };
    monta(*leiaute.headerArquivo);
    monta(*leiaute.headerLote);
    db::Query &arquivo = *envio.Q_Arquivo;
    int n = 0;
    for (arquivo.First(); !arquivo.Eof(); arquivo.Next()) {
        // The 20 batches of the payment: a trailer and a header every 5,000 items.
        if (n > 0 && n % (kItens / 20) == 0) {
            trailer();
            monta(*leiaute.headerLote);
            c.sequenciaItem = 0;
            c.registrosLote = 2;
            c.totalLote = 0;
        }
        ++n;
        valores = leiaute.valores(item, dataPagamento, hoje);
        bool primeiro = true;
        for (const Segmento &s : rota->segmentos) {
            if (s.condicao && !s.condicao(ctx())) continue;
            if (primeiro || leiaute.numeracao == Numeracao::PorSegmento) c.sequenciaItem += 1;
            primeiro = false;
            monta(*s.registro);
        }
        c.registrosLote += 2;
        c.totalLote += leiaute.valorLote(ctx());
    }
    trailer();
    monta(*leiaute.trailerArquivo);
    escreve();
    const auto t = std::chrono::steady_clock::now();
    const double cpu = cpuSegundos();
    saida.close();
    escrita += seconds(t);
    cpuEscrita += cpuSegundos() - cpu;
}

// The item query and every batch's query of the payment, as the generator sends them, on raw SQLite.
void mediaSqlite(QSqlDatabase &banco, TF_Enviar_Pagamento_Banco &envio, const LeiauteCnab240 &leiaute) {
    const QVariantMap pagamento{{QStringLiteral("sequencial_pagamento"),
                                 envio.Q_Pagamento->FieldByName(QStringLiteral("sequencial_pagamento")).AsFloat()},
                                {QStringLiteral("data_pagamento"),
                                 envio.Q_Pagamento->FieldByName(QStringLiteral("data_pagamento")).AsDateTime()}};
    qint64 linhas = 0;
    const double itens = bench::sqliteBruto(banco, envio.SQLBaseArquivo, pagamento, linhas);
    db::Query &lotes = *envio.Q_Lote;
    lotes.Close();
    lotes.ParamByName(QStringLiteral("sequencial_pagamento"))
        .SetAsFloat(pagamento.value(QStringLiteral("sequencial_pagamento")).toDouble());
    lotes.Open();
    const LinhaConsulta lote(lotes);
    double porLote = 0;
    qint64 linhasLotes = 0;
    int n = 0;
    for (lotes.First(); !lotes.Eof(); lotes.Next(), ++n) {
        QVariantMap p = pagamento;
        p.insert(QStringLiteral("modalidade_pagamento"), lote.text(QStringLiteral("modalidade_pagamento")));
        p.insert(QStringLiteral("finalidade_doc"), lote.text(QStringLiteral("finalidade_doc")));
        porLote += bench::sqliteBruto(banco, envio.SQLBaseArquivo + leiaute.consultaLote(lote).join(QLatin1Char('\n')),
                                      p, linhasLotes);
    }
    std::printf("  raw SQLite, the same statements: item query %.3f s (%lld rows), %d batch queries %.3f s (%lld rows);"
                " together %.3f s\n",
                itens, static_cast<long long>(linhas), n, porLote, static_cast<long long>(linhasLotes),
                itens + porLote);
}

void registros(TF_Enviar_Pagamento_Banco &envio, const Banco &b, const QString &diretorio, bench::Impressas &mensagens);

void mede(QSqlDatabase &banco, const QString &diretorio, const Banco &b, bool soRegistros) {
    auto t0 = std::chrono::steady_clock::now();
    preenche(banco, b);
    std::printf("\n(setting up %d items for %s: %.2f s)\n", kItens, b.nome, seconds(t0));

    hostapp::TF_Enviar_Pagamento_Banco envio(kBaseHost, b.pagamento);
    hostapp::TF_Enviar_Pagamento_Banco_Senha senha;
    senha.dialogo().Escolhe = [](QString &) { return false; };
    bench::Impressas mensagens;
    ServicosRemessa servicos;
    servicos.mensagens = &mensagens;
    if (soRegistros) {
        FrameRemessa frame(b.perfil, envio, senha, servicos);
        frame.IniciaEnvio();
        frame.AbreConsultaItens();
        registros(envio, b, diretorio, mensagens);
        // The same records built again from the same open queries: the least of several runs is the
        // figure the machine's other work disturbs least.
        std::vector<double> relogio, processador;
        for (int i = 0; i < 9; ++i) {
            double escrita = 0, cpuEscrita = 0;
            const double cpu0 = cpuSegundos();
            const auto t = std::chrono::steady_clock::now();
            constroi(envio, b.leiaute(), diretorio + QStringLiteral("again.REM"), escrita, cpuEscrita);
            relogio.push_back(seconds(t) - escrita);
            processador.push_back(cpuSegundos() - cpu0 - cpuEscrita);
        }
        std::sort(relogio.begin(), relogio.end());
        std::sort(processador.begin(), processador.end());
        std::printf("built again 9 times: least %.3f s, median %.3f s; on the processor least %.3f s, median %.3f s\n",
                    relogio.front(), relogio[4], processador.front(), processador[4]);
        return;
    }

    std::printf("%s, %d items in 20 batches, end to end on the host database (SQLite file):\n", b.nome, kItens);
    TF_Enviar_Pagamento_Banco *variavel = &envio;
    const double cpuTotal0 = cpuSegundos();
    t0 = std::chrono::steady_clock::now();
    b.gerador(&variavel, &senha, servicos);
    const double total = seconds(t0);
    // The processor's figure moves far less than the clock's when other work shares the machine.
    std::printf("  %.3f s, %.0f items/s (target: under 2 s); on the processor %.3f s\n", total, kItens / total,
                cpuSegundos() - cpuTotal0);
    mediaSqlite(banco, envio, b.leiaute());

    // The steps one by one, on the same payment (its next day sequence).
    {
        FrameRemessa frame(b.perfil, envio, senha, servicos);
        bench::etapasAteONome(frame);
        auto t = std::chrono::steady_clock::now();
        GravaArquivoCnab240(b.leiaute(), frame);
        // The closing prints its message: the line ends before it.
        std::printf(", writing (batch queries included) %.3f s\n", seconds(t));
        t = std::chrono::steady_clock::now();
        frame.FechaERegistra();
        std::printf("  check and closing %.3f s\n", seconds(t));
    }

    registros(envio, b, diretorio, mensagens);
}

// The same records from the payment's item query: built, written through the remittance text file
// in the frame's blocks and checked, against plain QFile writing of the same bytes.
void registros(TF_Enviar_Pagamento_Banco &envio, const Banco &b, const QString &diretorio,
               bench::Impressas &mensagens) {
    envio.Q_Arquivo->Close();
    envio.Q_Arquivo->SQL.SetText(envio.SQLBaseArquivo);
    envio.Q_Arquivo->Open();
    auto t0 = std::chrono::steady_clock::now();
    {
        // The columns segments A and B and the amounts read, each once per item, as text.
        static const QString colunas[] = {QStringLiteral("CODIGO_COMPENSACAO"),
                                          QStringLiteral("codigo_banco_fornecedor"),
                                          QStringLiteral("codigo_agencia_fornecedor"),
                                          QStringLiteral("digito_agencia_fornecedor"),
                                          QStringLiteral("conta_corrente"),
                                          QStringLiteral("digito_conta_corrente"),
                                          QStringLiteral("razao_social_favorecido"),
                                          QStringLiteral("tipo"),
                                          QStringLiteral("sequencial_item_pagamento"),
                                          QStringLiteral("COMP_TIPO_SERVICO"),
                                          QStringLiteral("finalidade_doc"),
                                          QStringLiteral("tipo_conta_titulo_pagar"),
                                          QStringLiteral("tipo_pessoa_favorecido"),
                                          QStringLiteral("cnpj_favorecido"),
                                          QStringLiteral("endereco_fornecedor"),
                                          QStringLiteral("BAIRRO_FORNECEDOR"),
                                          QStringLiteral("CIDADE_FORNECEDOR"),
                                          QStringLiteral("CEP_FORNECEDOR"),
                                          QStringLiteral("UF_FORNECEDOR"),
                                          QStringLiteral("data_vencimento_sem_formato"),
                                          QStringLiteral("ABATIMENTO"),
                                          QStringLiteral("VALOR_MORA"),
                                          QStringLiteral("VALOR_BRUTO"),
                                          QStringLiteral("DESPESAS"),
                                          QStringLiteral("TAXA_BOLETO"),
                                          QStringLiteral("MULTA"),
                                          QStringLiteral("DATA_DESCONTO1"),
                                          QStringLiteral("DATA_VENCIMENTO_ORIGINAL")};
        const LinhaConsulta item(*envio.Q_Arquivo);
        qsizetype n = 0;
        for (envio.Q_Arquivo->First(); !envio.Q_Arquivo->Eof(); envio.Q_Arquivo->Next())
            for (const QString &c : colunas) n += item.text(c).size();
        if (n < 0) std::printf("?\n");
    }
    const double caminhada = seconds(t0);
    const QString arquivo = diretorio + QLatin1String(b.nome).left(4) + QStringLiteral(".REM");
    // The batch query is the statement's time, not the records': opened before the records are timed.
    t0 = std::chrono::steady_clock::now();
    db::Query &lotes = *envio.Q_Lote;
    lotes.Close();
    lotes.ParamByName(QStringLiteral("sequencial_pagamento"))
        .SetAsFloat(envio.Q_Pagamento->FieldByName(QStringLiteral("sequencial_pagamento")).AsFloat());
    lotes.Open();
    const double consultaLotes = seconds(t0);
    double escrita = 0, cpuEscrita = 0;
    const double cpu0 = cpuSegundos();
    t0 = std::chrono::steady_clock::now();
    constroi(envio, b.leiaute(), arquivo, escrita, cpuEscrita);
    const double construcao = seconds(t0) - escrita;
    const double cpuConstrucao = cpuSegundos() - cpu0 - cpuEscrita;
    // The baseline writes the same lines from their text, as a plain program holds them.
    QStringList textos;
    {
        const rtl::TextFileReader escrito(arquivo);
        textos.reserve(escrito.rawLines().size());
        for (const QByteArray &l : escrito.rawLines()) textos << rtl::DecodeAnsi(l);
    }
    ContextoValidacao ctx;
    ctx.codigoBanco = b.codigo;
    ctx.leiaute = QStringLiteral("CNAB 240");
    t0 = std::chrono::steady_clock::now();
    ValidaArquivoRemessa(arquivo, ctx, mensagens);
    const double verificacao = seconds(t0);
    t0 = std::chrono::steady_clock::now();
    bench::escreveComQFile(diretorio + QStringLiteral("plain.REM"), textos);
    const double plain = seconds(t0);
    const double validado = construcao + escrita + verificacao;
    std::printf("reading the %d rows' columns the records read, as text, alone %.3f s\n", kItens, caminhada);
    std::printf("the batch query opened before them %.3f s\n", consultaLotes);
    std::printf(
        "records built on the processor %.3f s (%.2f us a record; what a shared machine's other work leaves out)\n",
        cpuConstrucao, cpuConstrucao * 1e6 / double(textos.size()));
    std::printf("%lld records: built %.3f s, written %.3f s, checked %.3f s; with validation %.3f s (%.0f items/s, "
                "target: at least 100000)\n",
                static_cast<long long>(textos.size()), construcao, escrita, verificacao, validado, kItens / validado);
    std::printf("plain QFile writing of the same bytes %.3f s; ratio %.2f (target: within 3); writing alone %.2f\n",
                plain, plain > 0 ? validado / plain : 0.0, plain > 0 ? escrita / plain : 0.0);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString diretorio = dir.path() + QStringLiteral("/");

    host::HostDatabaseOptions options;
    options.path = dir.filePath(QStringLiteral("host.db"));
    options.remittanceDirectory = diretorio;
    QSqlDatabase banco = host::CreateHostDatabase(options);
    db::Database biblioteca, baseHost;
    biblioteca.SetDatabaseName(db::kQueryDatabase);
    biblioteca.AttachHandle(banco);
    baseHost.SetDatabaseName(kBaseHost);
    baseHost.AttachHandle(banco);
    // A name given on the command line runs only the generators whose name starts with it.
    const QString escolhido = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool soRegistros = argc > 2 && QByteArray(argv[2]) == "records";
    for (const Banco &b : kBancos)
        if (QString::fromUtf8(b.nome).startsWith(escolhido, Qt::CaseInsensitive))
            mede(banco, diretorio, b, soRegistros);
    return 0;
}

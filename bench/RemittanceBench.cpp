// A 10,000-item Bradesco PAGFOR batch sent end to end (item query, pre-check, log gate, name,
// writing, check, closing updates) on an SQLite host database, and the writing of the same lines
// through the remittance text file against plain QFile writing of the same bytes.

#include "remittance/U_GeraPagamentoEletronicoBradesco.h"

#include "platform/db/Database.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/TextFile.h"
#include "remittance/LayoutPagfor500.h"
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"
#include "remittance/RemessaEsquema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using namespace kf;
using namespace kf::remittance;

namespace {

constexpr int kItens = 10000;
constexpr double kDataPagamento = 46095; // 14 March 2026

double seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

class Impressas : public Mensagens {
public:
    void Mostra(TipoMensagem, const QString &texto) override { std::printf("  message: %s\n", qPrintable(texto)); }
};

class SemDialogo : public TOpenDialog {
public:
    bool Execute() override { return false; }
};

void preenche(QSqlDatabase &db, const QString &diretorio) {
    testing::criaEsquemaRemessa(db);
    testing::exec(db, QStringLiteral("INSERT INTO KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO VALUES "
                                     "(10, 5, '%1', '1234', '11.222.333/0001-81', 'Empresa Ltda', '55')")
                          .arg(diretorio));
    testing::exec(db, QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO VALUES (1, 10, %1, '42', "
                                     "'20260314', NULL, 'A', 237, 'CNAB 500', 'Empresa Ltda')")
                          .arg(kDataPagamento));
    testing::exec(db, QStringLiteral("INSERT INTO KOVRA.CONFIG_KOVRA VALUES (0)"));
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO KOVRA_FIN.ITEM_REMESSA (sequencial_pagamento, data_pagamento, ordem, tipo, "
        "sequencial_titulo_pagar, codigo_fornecedor, sequencial_item_pagamento, tipo_pessoa, cgc_fornecedor, "
        "razao_social_fornecedor, endereco_fornecedor, cep_fornecedor, modalidade_pagamento, "
        "codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, "
        "digito_conta_corrente, carteira, nosso_numero, fator_vencimento, campo_livre, digito_codigo_barra, "
        "codigo_indice, valor_documento, data_vencimento, data_emissao, valor_bruto, despesas, tipo_documento, "
        "numero_titulo, tipo_conta, finalidade_doc) VALUES (1, ?, ?, 'D', ?, 7, ?, 'J', '12.345.678/0001-95', "
        "'Fornecedor São João', 'Av. Paulista, 1000', '01310-100', ?, ?, '1234', '5', '98765', '0', '9', "
        "'12345678901', '1000', '1234567890123456789012345', '1', '2', ?, '20260320', '20260301', ?, ?, '01', ?, "
        "'1', '01')"));
    const char *modalidades[] = {"01", "03", "31"};
    for (int i = 1; i <= kItens; ++i) {
        const char *m = modalidades[i % 3];
        q.addBindValue(kDataPagamento);
        q.addBindValue(i);
        q.addBindValue(1000 + i);
        q.addBindValue(5000 + i);
        q.addBindValue(QString::fromLatin1(m));
        q.addBindValue(i % 3 == 1 ? QStringLiteral("341") : QStringLiteral("237"));
        q.addBindValue(100.0 + i % 50);
        q.addBindValue(100.0 + i % 50);
        q.addBindValue(i % 7 == 0 ? 2.5 : 0.0);
        q.addBindValue(QStringLiteral("%1-%2").arg(i).arg(i % 9));
        q.exec();
    }
    db.commit();
    testing::exec(db, QStringLiteral("UPDATE KOVRA_FIN.ITEM_REMESSA SET valor_total = "
                                     "(SELECT SUM(valor_bruto) FROM KOVRA_FIN.ITEM_REMESSA)"));
}

std::unique_ptr<db::Query> consulta(const QString &sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL.SetText(sql);
    return q;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString diretorio = dir.path() + QStringLiteral("/");

    QSqlDatabase host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    host.setDatabaseName(dir.filePath(QStringLiteral("host.db")));
    host.open();
    db::oracle::Install(host);
    preenche(host, diretorio);
    db::Database database;
    database.SetDatabaseName(QStringLiteral("Data_Base"));
    database.AttachHandle(host);

    auto pagamento = consulta(QStringLiteral("SELECT * FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"));
    auto parametro = consulta(QStringLiteral("SELECT * FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                             "WHERE SEQUENCIAL_CONTA_CORRENTE = 10"));
    auto arquivo = consulta(QStringLiteral("SELECT 1 FROM DUAL"));
    auto remessa = consulta(QStringLiteral("SELECT NVL(MAX(TO_NUMBER(SUBSTR(NOME_ARQUIVO, LENGTH(NOME_ARQUIVO) - 1, 2)))"
                                           " + 1, 0) REMESSA FROM KOVRA_FIN.PAGAMENTO_ELETRONICO "
                                           "WHERE TRUNC(DATA_PAGAMENTO) = :data"));
    pagamento->Open();
    parametro->Open();
    TF_Enviar_Pagamento_Banco envio;
    envio.Q_Pagamento = pagamento.get();
    envio.Q_Parametro = parametro.get();
    envio.Q_Arquivo = arquivo.get();
    envio.Q_Remessa = remessa.get();
    envio.SQLBaseArquivo = QStringLiteral("SELECT * FROM KOVRA_FIN.ITEM_REMESSA WHERE SEQUENCIAL_PAGAMENTO = "
                                          ":sequencial_pagamento AND DATA_PAGAMENTO = :data_pagamento ORDER BY ORDEM");
    SemDialogo dialogo;
    foundation::TCheckCGC cgc;
    foundation::TCheckCPF cpf;
    TF_Enviar_Pagamento_Banco_Senha senha;
    senha.OpenDialog1 = &dialogo;
    senha.CheckCGC1 = &cgc;
    senha.CheckCPF1 = &cpf;
    Impressas mensagens;
    ServicosRemessa servicos;
    servicos.mensagens = &mensagens;

    std::printf("PAGFOR 500, %d items, end to end on SQLite:\n", kItens);
    TF_Enviar_Pagamento_Banco *variavel = &envio;
    auto t0 = std::chrono::steady_clock::now();
    GeraPagamentoEletronicoBradesco(&variavel, &senha, servicos);
    const double total = seconds(t0);
    std::printf("  %.3f s, %.0f items/s\n", total, kItens / total);

    // The steps one by one, on the same batch (its next day sequence).
    {
        FrameRemessa frame(kPerfilBradesco, envio, senha, servicos);
        auto t = std::chrono::steady_clock::now();
        frame.F1Entrada();
        frame.F2ConsultaItens();
        std::printf("  item query %.3f s", seconds(t));
        t = std::chrono::steady_clock::now();
        frame.F3PreCheck();
        std::printf(", pre-check %.3f s", seconds(t));
        t = std::chrono::steady_clock::now();
        frame.F4PortaoLog();
        frame.F5NomeArquivo();
        std::printf(", gate and name %.3f s\n", seconds(t));
    }

    // The same records, built once, then written both ways.
    QStringList linhas;
    t0 = std::chrono::steady_clock::now();
    {
        LinhaConsulta par(*parametro), pag(*pagamento), item(*arquivo);
        linhas << pagfor::Header(par, pag, rtl::Now());
        double registro = 1;
        for (arquivo->First(); !arquivo->Eof(); arquivo->Next())
            linhas << pagfor::Detalhe(item, par, pag, ++registro, rtl::Date());
        linhas << pagfor::Trailer(registro + 1, 0, kItens);
    }
    std::printf("building the %lld records alone: %.3f s\n", static_cast<long long>(linhas.size()), seconds(t0));
    // As the frame writes: lines gathered into blocks of 128 KiB for the remittance text file.
    t0 = std::chrono::steady_clock::now();
    {
        rtl::TextFileWriter w(dir.filePath(QStringLiteral("remessa.REM")));
        QString bloco;
        for (const QString &l : linhas) {
            bloco += l;
            bloco += QLatin1String("\r\n");
            if (bloco.size() >= 128 * 1024) {
                w.Write(bloco);
                bloco.clear();
            }
        }
        w.Write(bloco);
        w.Close();
    }
    const double nosso = seconds(t0);
    t0 = std::chrono::steady_clock::now();
    {
        QFile f(dir.filePath(QStringLiteral("plain.REM")));
        f.open(QIODevice::WriteOnly);
        QStringEncoder encoder("windows-1252");
        for (const QString &l : linhas) {
            f.write(encoder.encode(l));
            f.write("\r\n", 2);
        }
        f.close();
    }
    const double plain = seconds(t0);
    std::printf("writing %lld lines: remittance file %.4f s, plain QFile %.4f s, ratio %.2f\n",
                static_cast<long long>(linhas.size()), nosso, plain, plain > 0 ? nosso / plain : 0.0);
    ContextoValidacao ctx;
    ctx.codigoBanco = 237;
    ctx.leiaute = QStringLiteral("CNAB 500");
    ctx.QtdeTitulosGerados = kItens;
    t0 = std::chrono::steady_clock::now();
    ValidaArquivoRemessa(dir.filePath(QStringLiteral("remessa.REM")), ctx, mensagens);
    std::printf("written-file check alone: %.3f s\n", seconds(t0));
    return 0;
}

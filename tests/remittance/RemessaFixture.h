/*
 * Gives each test a private in-memory database, already holding two accounts and one open payment,
 * and forms whose queries read it. SetUp opens the connection, attaches it to the database object
 * the queries look up by name, creates the schema, inserts the rows and builds the forms. A test
 * then adds titles with item(), runs a generator and reads the outcome back with valor() and
 * conta(). The run and the helpers share one connection, so each sees the other's writes. TearDown
 * releases queries, database object and connection in that order.
 */
#pragma once
// A host database with what a remittance run reads and writes, the host's two forms over it, a
// remittance directory, a pinned clock and fakes that record messages, dialogs and the report.

#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"

#include "FakeMensagens.h"
#include "RemessaEsquema.h"
#include "QtPrinters.h"
#include "host/HostDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "support/UiTesting.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kf::remittance::testing {

// Answers the existing-file dialog from a script: each entry is the chosen path, or empty to cancel.
class FakeOpenDialog : public TOpenDialog {
public:
    // An empty answer is not taken off the script, so it cancels this call and each later one
    // until the script changes. With {"a.rem", ""} the first call picks a.rem and the following
    // ones return false, FileName untouched.
    bool Execute() override {
        ofertas.append(FileName);
        if (respostas.isEmpty() || respostas.front().isEmpty()) return false;
        FileName = respostas.takeFirst();
        return true;
    }
    QStringList respostas;
    // The names proposed, in call order, recorded before the answer replaces FileName and also
    // when the dialog is cancelled.
    QStringList ofertas;
};

// 14 March 2026 as a day number (a literal: no date routine runs during static initialisation).
inline constexpr rtl::TDateTime kDataPagamento = 46095;

class RemessaFixture : public ::testing::Test {
protected:
    // A derived fixture calls this before its own setup. A fatal assertion written here ends
    // SetUp, but one inside exec() ends just exec().
    void SetUp() override {
        testsupport::ensureApplication();
        ui::Application::EnsureQtApplication(); // report layout measures text
        // The handler is global and captures this fixture, so TearDown must take it off before the
        // fixture goes away.
        report::setPreviewHandler([this](report::Report &, const report::PreparedReport &p) { previas.push_back(p); });
        // Qt's connection names are shared by the whole process, and adding a name again replaces
        // the earlier connection; the counter keeps them apart.
        static int serial = 0;
        m_conexao = QStringLiteral("kf_remessa_%1").arg(++serial);
        host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_conexao);
        // An in-memory database belongs to its connection: a second connection would see an empty
        // one, hence the handle shared through AttachHandle below.
        host.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(host.open());
        db::oracle::Install(host, kf::host::DialectNames());
        database = std::make_unique<db::Database>();
        // Must be the name novaConsulta gives its queries, which is how they reach this database.
        database->SetDatabaseName(db::kQueryDatabase);
        database->AttachHandle(host);
        criaEsquema();
        // One day after the payment's date, so a file shows which of the two dates a field took;
        // the fixed time keeps its bytes repeatable.
        rtl::setClock([] { return rtl::EncodeDateTime(2026, 3, 15, 9, 5, 7, 0); });

        ASSERT_TRUE(dir.isValid());
        // Ends in a slash because file names are appended to it directly.
        diretorio = dir.path() + QStringLiteral("/");
        // Account 10 pays, with sequence 5. Account 11 is there to catch an update that misses its
        // WHERE: after a send its sequence must still be 7.
        exec(QStringLiteral(
                 "INSERT INTO KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, "
                 "SEQUENCIAL_PAGA_ELETRONICO, DIRETORIO_ARQUIVO_REMESSA, IDENTIFICACAO_EMPRESA, CNPJ_EMPRESA, "
                 "RAZAO_SOCIAL_EMPRESA, CONTA_COMPLEMENTAR) VALUES "
                 "(10, 5, '%1', '1234', '11.222.333/0001-81', 'Empresa Demonstração Ltda', '55'), "
                 "(11, 7, '/outra/', '9', '1', 'Outra', '1')")
                 .arg(diretorio));
        // State 'A' with a null file name is the unsent payment, which tests compare against to
        // prove that nothing was recorded.
        exec(QStringLiteral(
                 "INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, "
                 "DATA_PAGAMENTO, NUMERO_PAGAMENTO, DATA_PAGAMENTO_ARQUIVO, NOME_ARQUIVO, SITUACAO, CODIGO_BANCO, "
                 "LEIAUTE_PAGFOR, RAZAO_SOCIAL_EMPRESA) VALUES (1, 10, %1, '42', '20260314', NULL, "
                 "'A', 237, 'CNAB 500', 'Empresa Demonstração Ltda')")
                 .arg(kDataPagamento));
        exec("INSERT INTO KOVRA.CONFIG_KOVRA VALUES (0)");
        criaFormularios();
    }

    // Also runs in mid-test when a derived fixture starts afresh, so each step must bear
    // repeating. The temporary folder and the item counter are not reset.
    void TearDown() override {
        report::setPreviewHandler({});
        previas.clear();
        rtl::setClock({});
        formularios.clear();
        database.reset();
        host.close();
        // removeDatabase expects no live handle on the connection; without this assignment Qt
        // warns that it is still in use.
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_conexao);
    }

    // A failure marks the test failed and returns from here alone, so the caller carries on.
    void exec(const QString &sql) {
        QSqlQuery q(host);
        ASSERT_TRUE(q.exec(db::oracle::MapSchemaNames(sql))) << sql.toStdString();
    }
    // First column of the first row. A failed statement and an empty result both give an invalid
    // QVariant, so misspelt SQL looks like a missing value, and conta() turns it into 0.
    QVariant valor(const QString &sql) {
        QSqlQuery q(host);
        if (!q.exec(db::oracle::MapSchemaNames(sql)) || !q.next()) return {};
        return q.value(0);
    }
    int conta(const QString &sql) { return valor(sql).toInt(); }

    // One item of payment 1; values override the clean title's.
    void item(std::initializer_list<std::pair<QString, QVariant>> valores) {
        // Braced entries are evaluated from left to right, so "ordem" must stay ahead of the
        // entries that read m_ordem. The first item gets order 1, title 101, item 501 and number
        // "45-1/1".
        QVariantMap v{{"sequencial_pagamento", 1},
                      {"data_pagamento", kDataPagamento},
                      {"ordem", ++m_ordem},
                      {"tipo", "D"},
                      {"sequencial_titulo_pagar", 100 + m_ordem},
                      {"codigo_fornecedor", 7},
                      {"sequencial_item_pagamento", 500 + m_ordem},
                      {"tipo_pessoa", "J"},
                      {"cgc_fornecedor", "12.345.678/0001-95"},
                      {"razao_social_fornecedor", "Fornecedor São João"},
                      {"endereco_fornecedor", "Av. Paulista, 1000"},
                      {"cep_fornecedor", "01310-100"},
                      {"modalidade_pagamento", "01"},
                      {"codigo_banco_fornecedor", "237"},
                      {"codigo_agencia_fornecedor", "1234"},
                      {"digito_agencia_fornecedor", "5"},
                      {"conta_corrente", "98765"},
                      {"digito_conta_corrente", "0"},
                      {"data_vencimento", "20260320"},
                      {"data_emissao", "20260301"},
                      {"valor_bruto", 100.0},
                      {"tipo_documento", "01"},
                      {"numero_titulo", QStringLiteral("45-%1/1").arg(m_ordem)},
                      {"tipo_conta", "1"},
                      {"finalidade_doc", "01"}};
        for (const auto &[k, x] : valores) v.insert(k, x);
        QStringList cols, marcas;
        // Columns and bound values both come from walking the same sorted map, which is what
        // matches each ? with its value.
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            cols << it.key();
            marcas << QStringLiteral("?");
        }
        QSqlQuery q(host);
        q.prepare(db::oracle::MapSchemaNames(QStringLiteral("INSERT INTO KOVRA_FIN.ITEM_REMESSA (%1) VALUES (%2)")
                                                 .arg(cols.join(','), marcas.join(','))));
        for (auto it = v.cbegin(); it != v.cend(); ++it) q.addBindValue(it.value());
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        // Every row carries the sum over the whole table: after two items of 100, both read 200. A
        // valor_total passed by the caller is therefore overwritten.
        exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET valor_total = (SELECT SUM(valor_bruto) FROM KOVRA_FIN.ITEM_REMESSA)");
    }

    // How the run opens its file; unset, as the frame does.
    AbreArquivo abreArquivo;

    QSqlDatabase host;
    std::unique_ptr<db::Database> database;
    QTemporaryDir dir;
    QString diretorio;
    // Both forms hold plain pointers to queries and components the fixture owns; the query
    // pointers are good from criaFormularios until TearDown.
    TF_Enviar_Pagamento_Banco envio;
    TF_Enviar_Pagamento_Banco_Senha senha;
    FakeOpenDialog dialogo;
    foundation::TCheckCGC checkCGC;
    foundation::TCheckCPF checkCPF;
    FakeMensagens mensagens;
    std::vector<report::PreparedReport> previas; // the reports previewed
    std::vector<std::unique_ptr<db::Query>> formularios;

private:
    void criaEsquema() { criaEsquemaRemessa(host); }

    // The query is left unopened and owned by formularios. Since the vector holds unique_ptrs, its
    // growth does not move the queries, and pointers handed out earlier stay valid.
    db::Query *novaConsulta(const QString &nome, const QString &sql) {
        auto q = std::make_unique<db::Query>();
        q->SetName(nome);
        q->SetDatabaseName(db::kQueryDatabase);
        q->SQL.SetText(sql);
        formularios.push_back(std::move(q));
        return formularios.back().get();
    }

    void criaFormularios() {
        envio.Q_Pagamento = novaConsulta("Q_Pagamento", "SELECT * FROM KOVRA_FIN.PAGAMENTO_ELETRONICO "
                                                        "WHERE SEQUENCIAL_PAGAMENTO = 1");
        envio.Q_Parametro = novaConsulta("Q_Parametro", "SELECT * FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                                        "WHERE SEQUENCIAL_CONTA_CORRENTE = 10");
        envio.Q_Arquivo = novaConsulta("Q_Arquivo", "SELECT 1 FROM DUAL");
        // One row per distinct pair of modality and purpose, numbered outside the sorted subquery
        // so that the numbers follow its order. Items (01,01), (01,01) and (03,01) give lots 1 and
        // 2, each with QTDE_LOTES 2.
        envio.Q_Lote = novaConsulta(
            "Q_Lote", "SELECT ROWNUM NUMERO_LOTE, L.MODALIDADE_PAGAMENTO, L.FINALIDADE_DOC,\n"
                      "       COUNT(*) OVER () QTDE_LOTES\n"
                      "  FROM (SELECT DISTINCT MODALIDADE_PAGAMENTO, FINALIDADE_DOC FROM KOVRA_FIN.ITEM_REMESSA\n"
                      "         WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento\n"
                      "         ORDER BY MODALIDADE_PAGAMENTO, FINALIDADE_DOC) L");
        // Takes the highest last two digits among the day's file names and adds one: PG150304
        // gives 5. While the names are null, MAX is null and NVL gives 0.
        envio.Q_Remessa = novaConsulta(
            "Q_Remessa",
            "SELECT NVL(MAX(TO_NUMBER(SUBSTR(NOME_ARQUIVO, LENGTH(NOME_ARQUIVO) - 1, 2))) + 1, 0) REMESSA\n"
            "  FROM KOVRA_FIN.PAGAMENTO_ELETRONICO\n WHERE TRUNC(DATA_PAGAMENTO) = :data");
        // An item is picked only if its date equals the bound one as well, which is why item()
        // uses the payment's own constant.
        envio.SQLBaseArquivo = QStringLiteral("SELECT * FROM KOVRA_FIN.ITEM_REMESSA\n"
                                              " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento\n"
                                              "   AND DATA_PAGAMENTO = :data_pagamento\n ORDER BY ORDEM");
        senha.OpenDialog1 = &dialogo;
        senha.CheckCGC1 = &checkCGC;
        senha.CheckCPF1 = &checkCPF;
    }

    QString m_conexao;
    // Grows for the life of the fixture object, so titles added after a fresh start continue the
    // numbering instead of returning to 101.
    int m_ordem = 0;
};

} // namespace kf::remittance::testing

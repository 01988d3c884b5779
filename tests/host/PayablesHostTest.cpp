// The host's payables routines and views on the demo rows: the values below are worked out by hand
// from the demo titles, their payments and the quotes.

#include "host/HostDatabase.h"
#include "host/schema/Payables.h"
#include "host/schema/PayablesHistory.h"

#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"

#include <QSqlQuery>
#include <QUuid>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

namespace {

namespace demo = kf::host::demo;

class PayablesHost : public ::testing::Test {
protected:
    void SetUp() override {
        options.connectionName = QUuid::createUuid().toString();
        options.remittanceDirectory = QStringLiteral("remessa/");
        db = kf::host::CreateHostDatabase(options);
        today = kf::rtl::Date();
    }
    void TearDown() override {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(options.connectionName);
    }
    // The first column of the statement's first row; "<no row>" when it has none.
    QVariant value(const QString &sql, const QVariantMap &params = {}) {
        QSqlQuery q = kf::db::oracle::Run(db, sql, params);
        return q.next() ? q.value(0) : QVariant(QStringLiteral("<no row>"));
    }
    // A routine of (key or index, day relative to today).
    QVariant at(const char *routine, int key, int days) {
        return value(QStringLiteral("SELECT %1(:k, :d) FROM DUAL").arg(QLatin1String(routine)),
                     {{QStringLiteral("k"), key}, {QStringLiteral("d"), today + days}});
    }

    kf::host::HostDatabaseOptions options;
    QSqlDatabase db;
    double today = 0;
};

TEST_F(PayablesHost, RoutinesAnswerFromTheDemoRows) {
    struct Case {
        const char *name;
        const char *routine;
        int key, days;
        QVariant expected; // invalid: NULL
    };
    const Case cases[] = {
        {"national currency is 1", "KOVRA_FIN.VALOR_INDICE", demo::kIndiceReal, 0, 1.0},
        {"latest dollar quote on or before today", "KOVRA_FIN.VALOR_INDICE", demo::kIndiceDolar, 0, 5.123},
        {"an earlier dollar quote", "KOVRA_FIN.VALOR_INDICE", demo::kIndiceDolar, -5, 5.0},
        {"a later quote counts from its day", "KOVRA_FIN.VALOR_INDICE", demo::kIndiceDolar, 3, 9.9},
        {"no quote yet", "KOVRA_FIN.VALOR_INDICE", demo::kIndiceDolar, -11, QVariant()},
        {"euro", "KOVRA_FIN.VALOR_INDICE", demo::kIndiceEuro, 0, 6.25},
        {"paid by two payments", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", demo::kTituloLiquidado2, 0, 800.0},
        {"paid up to a date", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", demo::kTituloLiquidado2, -2, 300.0},
        {"settled: nothing open", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", demo::kTituloLiquidado2, 0, 0.0},
        {"open before the settlement", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", demo::kTituloLiquidado2, -2, 500.0},
        {"open less a payment", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", demo::kTituloDolar, 0, 900.0},
        {"not late: the open value", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", demo::kTituloDolar, 0, 900.0},
        {"late 5 days: fine 10 and 5 x 1.50", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", demo::kTituloVencido, 0,
         267.5},
        {"on its due day", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", demo::kTituloVencido, -5, 250.0},
        {"settled late title", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", demo::kTituloLiquidado2, 0, 0.0},
        {"no such title", "KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", 999999, 0, QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant v = at(c.routine, c.key, c.days);
        if (!c.expected.isValid())
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
        else
            EXPECT_NEAR(v.toDouble(), c.expected.toDouble(), 1e-9);
    }
    // The three-argument form takes the title's index and answers the same
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(:k, :d, 2) FROM DUAL"),
                           {{QStringLiteral("k"), demo::kTituloDolar}, {QStringLiteral("d"), today}})
                         .toDouble(),
                     100.0);
    // The one-argument forms: the open and the paid value over every payment recorded
    struct Aberto {
        const char *name, *routine;
        int key;
        QVariant expected;
    };
    const Aberto abertos[] = {
        {"open less a payment", "VALOR_ABERTO", demo::kTituloDolar, 900.0},
        {"settled: nothing open", "VALOR_ABERTO", demo::kTituloLiquidado2, 0.0},
        {"no payment: its value", "VALOR_ABERTO", demo::kTituloAberto, 1500.0},
        {"no such title", "VALOR_ABERTO", 999999, QVariant()},
        {"paid by two payments", "VALOR_PAGO", demo::kTituloLiquidado2, 800.0},
        {"paid in part", "VALOR_PAGO", demo::kTituloDolar, 100.0},
        {"nothing paid", "VALOR_PAGO", demo::kTituloAberto, 0.0},
    };
    for (const Aberto &c : abertos) {
        SCOPED_TRACE(c.name);
        const QVariant v =
            value(QStringLiteral("SELECT KOVRA_FIN.PKG_TITULO_PAGAR.%1(:k) FROM DUAL").arg(QLatin1String(c.routine)),
                  {{QStringLiteral("k"), c.key}});
        if (!c.expected.isValid())
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
        else
            EXPECT_NEAR(v.toDouble(), c.expected.toDouble(), 1e-9);
    }
}

// Every settlement of a title counts, each in its own currency. H-4901, 1.000,00 in reais, is paid
// 300,00 (D-10) and 200,00 (D-8) gross and 150,00 by an invoice payment (D-6); the invoice payment
// waiting for approval and the reversed cheque pay nothing. H-4902, US$ 1.000,00, is paid US$ 300,00
// at 5,00 (D-9) and EUR 100,00 at 6,25 (D-3): R$ 625,00, US$ 125,00 at the dollar's 5,00 of that day.
TEST_F(PayablesHost, SettlementsCountEachInItsOwnCurrency) {
    struct Case {
        const char *name;
        const char *call; // :k the title, :d the date
        int key, days;
        QVariant expected; // invalid: NULL
    };
    const int h1 = demo::kTituloHistorico, h2 = demo::kTituloHistoricoDolar;
    const Case cases[] = {
        {"reais: open less both payments and the invoice payment", "VALOR_ABERTO(:k, :d)", h1, 0, 350.0},
        {"reais: what was paid", "VALOR_LIQUIDADO(:k, :d)", h1, 0, 650.0},
        {"reais: paid, every settlement", "VALOR_PAGO(:k)", h1, 0, 650.0},
        {"reais: open, every settlement", "VALOR_ABERTO(:k)", h1, 0, 350.0},
        {"reais: before the invoice payment", "VALOR_ABERTO(:k, :d)", h1, -7, 500.0},
        {"reais: not late, the open value", "VALOR_ATUALIZADO(:k, :d)", h1, 0, 350.0},
        {"dollars: the euros at their dollar value", "VALOR_LIQUIDADO(:k, :d)", h2, 0, 425.0},
        {"dollars asked in dollars", "VALOR_LIQUIDADO(:k, :d, 2)", h2, 0, 425.0},
        {"dollars asked in reais: 1.500,00 and 625,00", "VALOR_LIQUIDADO(:k, :d, 1)", h2, 0, 2125.0},
        {"dollars asked in euros: no euro quote on the dollar payment's day", "VALOR_LIQUIDADO(:k, :d, 3)", h2, 0,
         QVariant()},
        {"dollars: open", "VALOR_ABERTO(:k, :d)", h2, 0, 575.0},
        {"dollars: before the euro payment", "VALOR_LIQUIDADO(:k, :d)", h2, -4, 300.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString sql = QStringLiteral("SELECT KOVRA_FIN.PKG_TITULO_PAGAR.%1 FROM DUAL").arg(QLatin1String(c.call));
        const QVariant v = value(sql, {{QStringLiteral("k"), c.key}, {QStringLiteral("d"), today + c.days}});
        if (!c.expected.isValid())
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
        else
            EXPECT_NEAR(v.toDouble(), c.expected.toDouble(), 1e-9);
    }

    // A payment in euros without its own quote, on a day before the first euro quote: what was paid
    // is not known, nor what is open.
    kf::db::oracle::Run(db,
                        QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO,"
                                       " SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO,"
                                       " MOEDA_PAGAMENTO) VALUES (9101, :k, :d, 10, 10, 3)"),
                        {{QStringLiteral("k"), h2}, {QStringLiteral("d"), today - 5}});
    for (const char *call : {"VALOR_LIQUIDADO(:k, :d)", "VALOR_ABERTO(:k, :d)", "VALOR_ATUALIZADO(:k, :d)"}) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(value(QStringLiteral("SELECT KOVRA_FIN.PKG_TITULO_PAGAR.%1 FROM DUAL").arg(QLatin1String(call)),
                          {{QStringLiteral("k"), h2}, {QStringLiteral("d"), today}})
                        .isNull());
    }
}

// The statements the host's connection holds: a connection closes only once none is left.
int openStatements(const QSqlDatabase &db) {
    sqlite3 *h = kf::db::oracle::SqliteHandle(db);
    int n = 0;
    for (sqlite3_stmt *s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s)) ++n;
    return n;
}

// A list calls the routines once per row with the date bound once: each row gets its own title's
// amounts, also with a date that changes per row, and no statement of theirs outlives the list's,
// whether it was read to the end or left after its first row.
TEST_F(PayablesHost, RoutinesPerRowAnswerEachRowAndLeaveNoStatement) {
    const QString sql = QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :d),"
        " KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :d), KOVRA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :d),"
        " KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, T.DATA_VENCIMENTO)"
        " FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR IN (:a, :b, :c, :e)"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    const QVariantMap params{{QStringLiteral("d"), today},
                             {QStringLiteral("a"), demo::kTituloDolar},
                             {QStringLiteral("b"), demo::kTituloVencido},
                             {QStringLiteral("c"), demo::kTituloLiquidado2},
                             {QStringLiteral("e"), demo::kTituloEuro}};
    struct Expected {
        double aberto, atualizado, indice, atualizadoNoVencimento;
    };
    const std::map<int, Expected> expected{
        {demo::kTituloDolar, {900.0, 900.0, 5.123, 900.0}},
        {demo::kTituloVencido, {250.0, 267.5, 1.0, 250.0}},
        {demo::kTituloLiquidado2, {0.0, 0.0, 1.0, 800.0}}, // on its due day, before both payments
        {demo::kTituloEuro, {200.0, 200.0, 6.25, 200.0}},
    };
    const int before = openStatements(db);
    {
        QSqlQuery q = kf::db::oracle::Run(db, sql, params);
        int rows = 0;
        while (q.next()) {
            ++rows;
            const int key = q.value(0).toInt();
            SCOPED_TRACE(key);
            ASSERT_EQ(expected.count(key), 1u);
            const Expected &e = expected.at(key);
            EXPECT_NEAR(q.value(1).toDouble(), e.aberto, 1e-9);
            EXPECT_NEAR(q.value(2).toDouble(), e.atualizado, 1e-9);
            EXPECT_NEAR(q.value(3).toDouble(), e.indice, 1e-9);
            EXPECT_NEAR(q.value(4).toDouble(), e.atualizadoNoVencimento, 1e-9);
        }
        EXPECT_EQ(rows, 4);
    }
    EXPECT_EQ(openStatements(db), before) << "read to the end";
    {
        QSqlQuery q = kf::db::oracle::Run(db, sql, params);
        ASSERT_TRUE(q.next());
        EXPECT_GT(openStatements(db), before);
    }
    EXPECT_EQ(openStatements(db), before) << "left after its first row";
}

// The routines remember the title and the quotes they read last for the rest of the calling statement:
// whatever changed since, a payment added, one rolled back, a new quote, or rows a statement that calls
// them is writing, is what the next answer sees. The dollar title is 1000.00 with one payment of 100.
TEST_F(PayablesHost, RoutinesAnswerWhatChangedSinceTheirLastAnswer) {
    namespace oracle = kf::db::oracle;
    const QVariantMap at{{QStringLiteral("k"), demo::kTituloDolar}, {QStringLiteral("d"), today}};
    const QString aberto = QStringLiteral("SELECT KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:k, :d) FROM DUAL");
    const QString pagamento = QStringLiteral(
        "INSERT INTO KOVRA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO, VALOR_BRUTO,"
        " VALOR_LIQUIDO) VALUES (:id, :k, :d, 100, 100)");
    EXPECT_DOUBLE_EQ(value(aberto, at).toDouble(), 900.0);

    ASSERT_TRUE(db.transaction());
    oracle::Run(
        db, pagamento,
        {{QStringLiteral("id"), 9001}, {QStringLiteral("k"), demo::kTituloDolar}, {QStringLiteral("d"), today - 1}});
    EXPECT_DOUBLE_EQ(value(aberto, at).toDouble(), 800.0) << "a payment added";
    ASSERT_TRUE(db.rollback());
    EXPECT_DOUBLE_EQ(value(aberto, at).toDouble(), 900.0) << "the payment rolled back";

    // Each payment takes what is open when its row is written: 800 for the first, then 1000 - 800 - 100.
    oracle::Run(
        db, pagamento,
        {{QStringLiteral("id"), 9002}, {QStringLiteral("k"), demo::kTituloDolar}, {QStringLiteral("d"), today - 1}});
    oracle::Run(
        db,
        QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_TITULO SET VALOR_BRUTO = KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO("
                       "SEQUENCIAL_TITULO_PAGAR, :d) WHERE SEQUENCIAL_TITULO_PAGAR = :k"),
        at);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral(
                  "SELECT SUM(VALOR_BRUTO) FROM KOVRA_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :k"),
              {{QStringLiteral("k"), demo::kTituloDolar}})
            .toDouble(),
        900.0)
        << "rows of a statement that writes";
    EXPECT_DOUBLE_EQ(value(aberto, at).toDouble(), 100.0);

    const QString indice = QStringLiteral("SELECT KOVRA_FIN.VALOR_INDICE(:i, :d) FROM DUAL");
    const QVariantMap dolar{{QStringLiteral("i"), demo::kIndiceDolar}, {QStringLiteral("d"), today}};
    EXPECT_DOUBLE_EQ(value(indice, dolar).toDouble(), 5.123);
    oracle::Run(
        db, QStringLiteral("INSERT INTO KOVRA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (:i, :d, 7.5)"),
        {{QStringLiteral("i"), demo::kIndiceDolar}, {QStringLiteral("d"), today + 0.5}});
    EXPECT_DOUBLE_EQ(value(indice, dolar).toDouble(), 7.5) << "a new quote of the day";
}

TEST_F(PayablesHost, CompaniesAndNamesOfTheDemoUser) {
    for (const auto &[empresa, permitida] : {std::pair{1, 1}, {demo::kEmpresa2, 1}, {demo::kEmpresaOculta, 0}, {99, 0}})
        EXPECT_EQ(
            value(QStringLiteral("SELECT KOVRA.PERMISSAO_EMPRESA(:e) FROM DUAL"), {{QStringLiteral("e"), empresa}})
                .toInt(),
            permitida)
            << empresa;
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM KOVRA.EMPRESAS_PERMITIDAS")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT KOVRA_FIN.DESCRICAO_TITULO(:k) FROM DUAL"),
                    {{QStringLiteral("k"), demo::kTituloCliente}})
                  .toString(),
              QStringLiteral("Comercial Andorinha Ltda"))
        << "a customer's title is named by the customer";
    EXPECT_EQ(value(QStringLiteral("SELECT KOVRA_FIN.DESCRICAO_TITULO(:k) FROM DUAL"),
                    {{QStringLiteral("k"), demo::kTituloAberto}})
                  .toString(),
              QStringLiteral("Metalúrgica Açoforte Ltda"));
}

TEST_F(PayablesHost, EveryDemoTitleHasWhatTheListJoins) {
    EXPECT_EQ(
        value(QStringLiteral(
                  "SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_ESPECIE_TITULO IS NULL"
                  " OR T.CODIGO_INDICE IS NULL OR T.CODIGO_EMPRESA_LOCAL IS NULL"
                  " OR NOT EXISTS (SELECT 1 FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = T.CODIGO_INDICE)"
                  " OR NOT EXISTS (SELECT 1 FROM KOVRA_FIN.ESPECIE_TITULO E"
                  "                 WHERE E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO)"
                  " OR NOT EXISTS (SELECT 1 FROM KOVRA_FIS.EMPRESA P WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL)"))
            .toInt(),
        0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TIPO) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO")).toInt(), 3);
}

} // namespace

// An occurrence's complement is text: a date complement keeps its leading zero, whether it is bound as
// text or written as a literal, and a numeric complement still adds up.
TEST_F(PayablesHost, OccurrenceComplementIsKeptAsText) {
    kf::db::oracle::Run(
        db,
        QStringLiteral("INSERT INTO KOVRA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA,"
                       " SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO, DATA, USUARIO)"
                       " VALUES (91, :t, 2, :c, TRUNC(SYSDATE), 'KOVRA')"),
        {{QStringLiteral("t"), demo::kTituloAberto}, {QStringLiteral("c"), QStringLiteral("01032027")}});
    kf::db::oracle::Run(db,
                        QStringLiteral("INSERT INTO KOVRA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA,"
                                       " SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO, DATA, USUARIO)"
                                       " VALUES (92, :t, 2, '01032027', TRUNC(SYSDATE), 'KOVRA')"),
                        {{QStringLiteral("t"), demo::kTituloAberto}});
    for (int id : {91, 92}) {
        const QVariant v = value(QStringLiteral("SELECT COMPLEMENTO FROM KOVRA_FIN.HISTORICO_OCORRENCIA"
                                                " WHERE ID_HISTORICO_OCORRENCIA = :i"),
                                 {{QStringLiteral("i"), id}});
        EXPECT_EQ(v.toString(), QStringLiteral("01032027")) << id;
    }
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT SUM(TO_NUMBER(COMPLEMENTO)) FROM KOVRA_FIN.HISTORICO_OCORRENCIA"
                                          " WHERE ID_HISTORICO_OCORRENCIA IN (1, 3801)"))
                         .toDouble(),
                     15.0 + 15.0);
}

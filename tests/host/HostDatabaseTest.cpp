// The host database as the demo host and the remittance tests use it: the demo batches through the
// host's own queries, and a file database that keeps its data when reopened.

#include "host/HostDatabase.h"
#include "host/packages/HostPackages.h"
#include "host/schema/DemoData.h"
#include "host/schema/HostSchema.h"
#include "host/schema/StoredItems.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Statements go through the Oracle dialect, so the tests can write SCHEMA.TABLE, NEXTVAL, DUAL and
// TO_DATE as the application does. Parameters are named without their colon. A statement that the
// database refuses throws EDatabaseError, so callers do not check for errors.
QSqlQuery run(QSqlDatabase &db, const QString &sql, const QVariantMap &params = {}) {
    return kf::db::oracle::Run(db, sql, params);
}
namespace demo = kf::host::demo;

// Each test gets a connection and a host database of its own. That is needed because tests reuse
// keys, such as payment 9200, and change demo rows that others read, such as supplier 10.
class HostDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        options.connectionName = QUuid::createUuid().toString();
        // This value comes back from the parameter query as DIRETORIO_ARQUIVO_REMESSA, which the
        // Bradesco test checks.
        options.remittanceDirectory = QStringLiteral("remessa/");
        db = kf::host::CreateHostDatabase(options);
    }
    void TearDown() override {
        // The member still refers to the connection; it is emptied first, because Qt wants no live
        // handle when a connection is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(options.connectionName);
    }
    // Reads the whole result into maps, one for each row, so a test can index rows and read them
    // after the query is gone. No rows give an empty list, which is why callers assert the size
    // before they use the first row.
    QList<QVariantMap> rows(const char *sql, const QVariantMap &params = {}) {
        QSqlQuery q = run(db, QString::fromUtf8(sql), params);
        QList<QVariantMap> out;
        while (q.next()) {
            QVariantMap r;
            // Names are stored in upper case, so lookups must use upper case whatever the
            // statement wrote. A name the result lacks reads as an invalid value, which turns into
            // 0 or an empty text and raises no error.
            for (int i = 0; i < q.record().count(); ++i) r.insert(q.record().fieldName(i).toUpper(), q.value(i));
            out.append(r);
        }
        return out;
    }

    // The options stay for the whole test because TearDown needs the connection name that SetUp
    // drew.
    kf::host::HostDatabaseOptions options;
    QSqlDatabase db;
};

// Every sequence of the host hands out keys above those of its table's demo rows, so a user working the
// demo long enough never meets a UNIQUE error (seven sequences started at 1000, below demo keys of up to
// 4903: 10,000 instalments stopped after 1,900 on a cost row's key). A sequence this table does not name
// fails too, so a new one is walked as well.
TEST_F(HostDatabase, EverySequenceStartsAboveTheKeysOfItsTable) {
    // Ties a sequence to the table it numbers and to that table's key column; the database itself
    // is not asked for this link.
    struct Case {
        const char *sequence, *table, *key;
    };
    const Case cases[] = {
        {"KOVRA_FIN.SQ_TITULO_PAGAR", "KOVRA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
        {"KOVRA_FIN.SQ_TITULO_PAGAR_MODALIDADE", "KOVRA_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE"},
        {"KOVRA_FIN.SQ_PAGAMENTO_ELETRONICO", "KOVRA_FIN.PAGAMENTO_ELETRONICO", "SEQUENCIAL_PAGAMENTO"},
        {"KOVRA_FIN.SQ_ITEM_PAGAMENTO_ELETRONICO", "KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO", "SEQUENCIAL_ITEM_PAGAMENTO"},
        {"KOVRA_FIN.SQ_ITEM_PAGAMENTO_TRANSF", "KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA", "ID_ITEM_PAGAMENTO_TRANSF"},
        {"KOVRA_MAT.SQ_FORNECEDOR", "KOVRA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR"},
        {"KOVRA_FIN.SQ_TITULO_PAGAR_APROVACAO", "KOVRA_FIN.TITULO_PAGAR_APROVACAO", "ID_TITULO_PAGAR_APROVACAO"},
        {"KOVRA_FIN.SQ_HISTORICO_OCORRENCIA", "KOVRA_FIN.HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA"},
        {"KOVRA_FIN.SQ_CUSTO_TITULO_PAGAR", "KOVRA_FIN.CUSTO_TITULO_PAGAR", "ID_CUSTO_TITULO_PAGAR"},
        {"KOVRA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO", "KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO", "ID_BANCO_PRODUTO_FINANCEIRO"},
        {"KOVRA_FIN.SQ_TIPO_CODBAR", "KOVRA_FIN.TIPO_CODBAR", "ID_TIPO_CODBAR"},
        {"KOVRA_FIN.SQ_CONFIG_BOLETO", "KOVRA_FIN.CONFIG_BOLETO", "SEQUENCIAL_CONFIG_BOLETO"},
        {"KOVRA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO", "KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO",
         "ID_HISTOR_CONCILIACAO_EXTRATO"},
        {"KOVRA_FIN.SQ_TITULO_PAGAR_ANEXOS", "KOVRA_FIN.TITULO_PAGAR_ANEXOS", "ID_TITULO_PAGAR_ANEXOS"},
    };
    QStringList sequences;
    // KF_SEQUENCE is the host's own list of sequences, read without the dialect. Owner and name
    // are joined with a dot to match the spelling of the table above.
    QSqlQuery all(db);
    ASSERT_TRUE(all.exec(QStringLiteral("SELECT SEQUENCE_OWNER || '.' || SEQUENCE_NAME FROM KF_SEQUENCE")))
        << all.lastError().text().toStdString();
    while (all.next()) sequences << all.value(0).toString();
    // With an empty list the loop would check nothing and still pass.
    ASSERT_FALSE(sequences.isEmpty());
    for (const QString &sequence : sequences) {
        SCOPED_TRACE(sequence.toStdString());
        const Case *c = nullptr;
        for (const Case &k : cases)
            if (sequence == QLatin1String(k.sequence)) c = &k;
        // The test has to stop here, as the next statement reads the table and key through this
        // pointer.
        ASSERT_NE(c, nullptr) << "a sequence without its table here";
        // An aggregate gives one row even for an empty table. The highest key is then null and
        // reads as 0, so any sequence that starts at 1 or more passes.
        QSqlQuery highest =
            run(db, QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(c->key), QLatin1String(c->table)));
        ASSERT_TRUE(highest.next());
        // This draws a real value, the first key a user would get. It must be strictly above the
        // highest demo key: with 4903 in the table, 4904 is the lowest value that passes.
        QSqlQuery next = run(db, QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(sequence));
        ASSERT_TRUE(next.next());
        EXPECT_GT(next.value(0).toLongLong(), highest.value(0).toLongLong()) << c->table;
    }
    // The loop shows that each sequence of the database is in the table above. Equal counts then
    // show the reverse, that the table names none the database lacks.
    EXPECT_EQ(sequences.size(), int(std::size(cases))) << "every sequence the table names exists";
}

// The queries are chained as a remittance run needs them: the payment gives the account for the
// parameters, and its key and date for the items. A wrong column in the first one therefore shows
// up in the later ones too.
TEST_F(HostDatabase, CleanBradescoBatchThroughTheHostQueries) {
    const auto payment = rows(kf::host::kSqlQ_Pagamento, {{"sequencial_pagamento", double(demo::kPagamentoBradesco)}});
    // The lines below index the first row, so the size is asserted and not merely expected.
    ASSERT_EQ(payment.size(), 1);
    EXPECT_EQ(payment[0]["CODIGO_BANCO"].toInt(), 237);
    EXPECT_EQ(payment[0]["LEIAUTE_PAGFOR"].toString(), "CNAB 500");
    EXPECT_FALSE(payment[0]["RAZAO_SOCIAL_EMPRESA"].toString().isEmpty());

    const auto parameters =
        rows(kf::host::kSqlQ_Parametro, {{"sequencial_conta_corrente", payment[0]["SEQUENCIAL_CONTA_CORRENTE"]}});
    ASSERT_EQ(parameters.size(), 1);
    EXPECT_EQ(parameters[0]["DIRETORIO_ARQUIVO_REMESSA"].toString(), "remessa/");
    EXPECT_EQ(parameters[0]["CODIGO_AGENCIA"].toString(), "1234");

    const auto items = rows(kf::host::kSqlBaseArquivo, {{"sequencial_pagamento", payment[0]["SEQUENCIAL_PAGAMENTO"]},
                                                        {"data_pagamento", payment[0]["DATA_PAGAMENTO"]}});
    ASSERT_EQ(items.size(), 3);
    // The item query repeats the payment's total on every row. The gross values are added up
    // first, so that each row can then be compared with the full sum.
    double gross = 0;
    for (const auto &item : items) gross += item["VALOR_BRUTO"].toDouble();
    for (const auto &item : items) {
        SCOPED_TRACE(item["SEQUENCIAL_ITEM_PAGAMENTO"].toInt());
        EXPECT_DOUBLE_EQ(item["VALOR_TOTAL"].toDouble(), gross);
        // The count, like the total, belongs to the whole payment and not to the row: three on
        // each of the three rows, the transfer included.
        EXPECT_EQ(item["QTD_PAGAMENTOS"].toInt(), 3);
        EXPECT_FALSE(item["MODALIDADE_PAGAMENTO"].toString().isEmpty());
        EXPECT_FALSE(item["CONTA_CORRENTE"].toString().isEmpty());
    }
    // The transfer comes after the titles. It pays no title, so its title number is 0 and not
    // null.
    const QVariantMap transfer = items.last();
    EXPECT_EQ(transfer["TIPO"].toString(), "T");
    EXPECT_EQ(transfer["SEQUENCIAL_TITULO_PAGAR"].toInt(), 0);
    // The due date is given as day, month and year without separators: 14032026 is 14 March 2026.
    EXPECT_EQ(items.first()["DATA_VENCIMENTO_SEM_FORMATO"].toString(), "14032026");

    // the batch query appends its condition to the item text, as the CNAB 240 generators do
    const QString batch = QString::fromUtf8(kf::host::kSqlBaseArquivo) +
                          "WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n"
                          "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ";
    QSqlQuery q = run(db, batch,
                      {{"sequencial_pagamento", 1.0},
                       {"data_pagamento", payment[0]["DATA_PAGAMENTO"]},
                       {"MODALIDADE_PAGAMENTO", "03"},
                       {"FINALIDADE_DOC", "01"}});
    // Rows are counted by stepping through them, since Qt's SQLite driver does not report the size
    // of a result.
    int n = 0;
    while (q.next()) ++n;
    EXPECT_EQ(n, 1);

    const auto batches = rows(kf::host::kSqlQ_Lote, {{"sequencial_pagamento", 1.0}});
    ASSERT_EQ(batches.size(), 2);
    // Batches are numbered from 1 without a gap, and the number of batches is repeated on the row,
    // so a generator knows it before it reaches the last one.
    EXPECT_EQ(batches[0]["NUMERO_LOTE"].toInt(), 1);
    EXPECT_EQ(batches[1]["NUMERO_LOTE"].toInt(), 2);
    EXPECT_EQ(batches[1]["QTDE_LOTES"].toInt(), 2);
}

// A CNAB 240 payment's batches and gross sum read the copies an item keeps of its title's value and
// its modality's modality and service type: they follow whichever of the three is written first and
// every later change.
TEST_F(HostDatabase, AnItemsBatchColumnsAndValueFollowItsTitleAndModality) {
    // The value is passed as text and becomes a literal in the statement, so 100.25 reaches the
    // database as written here. The key also serves as the title's number.
    const auto titulo = [&](int chave, const char *valor) {
        run(db,
            QStringLiteral("INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
                           " CODIGO_FORNECEDOR, NUMERO_TITULO, TIPO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO,"
                           " DATA_VENCIMENTO_ORIGINAL, VALOR) VALUES (%1, 1, 10, '%1', '01', 46082, 46095, 46095, %2)")
                .arg(chave)
                .arg(QLatin1String(valor)));
    };
    // One key serves as the modality's own key and as that of its title. The key is filled in
    // first; the two codes then go in together, so neither can be taken for a placeholder of the
    // other.
    const auto modalidade = [&](int chave, const char *codigo, const char *finalidade) {
        run(db, QStringLiteral("INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
                               " SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,"
                               " CODIGO_BANCO_FORNECEDOR) VALUES (%1, %1, 104, '%2', '%3', '237')")
                    .arg(chave)
                    .arg(QLatin1String(codigo), QLatin1String(finalidade)));
    };
    // The item is written with its keys alone. Its copies of the value, the modality and the
    // service type are left out on purpose: the database has to fill them.
    const auto item = [&](int chave) {
        run(db, QStringLiteral("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                               " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                               " VALUES (%1, 9100, %1, %1)")
                    .arg(chave));
    };
    // The payment hangs on the CNAB 240 demo account and holds nothing yet, so the sums below come
    // from items 9101 and 9102 alone.
    run(db, QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
                           " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, NUMERO_PAGAMENTO, SITUACAO)"
                           " VALUES (9100, 1, %1, 46095, 9100, 'A')")
                .arg(demo::kContaCnab240));
    // the title and modality before the item, and the item before them
    titulo(9101, "100.25");
    modalidade(9101, "01", "05");
    item(9101);
    item(9102);
    titulo(9102, "50.5");
    modalidade(9102, "03", "10");

    // Gives one text for each batch, modality before service type. A batch that has neither
    // appears as a bare "/".
    const auto batches = [&]() {
        QStringList out;
        for (const auto &r : rows(kf::host::kSqlQ_Lote, {{"sequencial_pagamento", 9100.0}}))
            out << r["MODALIDADE_PAGAMENTO"].toString() + "/" + r["FINALIDADE_DOC"].toString();
        return out;
    };
    // The first row is enough, as each row carries the payment's total. With no rows the result is
    // -1, which cannot be mistaken for a sum of 0.
    const auto gross = [&]() {
        const auto items =
            rows(kf::host::kSqlBaseArquivoCnab240, {{"sequencial_pagamento", 9100.0}, {"data_pagamento", 46095.0}});
        return items.isEmpty() ? -1.0 : items.first()["VALOR_TOTAL"].toDouble();
    };
    EXPECT_EQ(batches(), QStringList({"01/05", "03/10"}));
    // 100.25 from title 9101 and 50.5 from title 9102, although item 9102 was written before its
    // title.
    EXPECT_DOUBLE_EQ(gross(), 150.75);

    // One change for each kind of copy: the value of one title, then the service type of the other
    // title's modality. The total becomes 100.25 + 70 = 170.25, and the first batch turns from
    // 01/05 into 01/30.
    run(db, QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR SET VALOR = 70 WHERE SEQUENCIAL_TITULO_PAGAR = 9102"));
    run(db, QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET FINALIDADE_DOC = '30'"
                           " WHERE ID_TITULO_PAGAR_MODALIDADE = 9101"));
    EXPECT_EQ(batches(), QStringList({"01/30", "03/10"}));
    EXPECT_DOUBLE_EQ(gross(), 170.25);

    // the item moved to the other modality, then that modality gone: no modality, as the outer join reads it
    run(db, QStringLiteral("UPDATE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO SET ID_TITULO_PAGAR_MODALIDADE = 9102"
                           " WHERE SEQUENCIAL_ITEM_PAGAMENTO = 9101"));
    // Both items now share modality 9102, so the two batches become one.
    EXPECT_EQ(batches(), QStringList({"03/10"}));
    run(db, QStringLiteral("DELETE FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 9102"));
    // The items remain after their modality is gone and form a single batch without codes.
    EXPECT_EQ(batches(), QStringList({"/"}));
    const auto vazio = rows("SELECT COUNT(*) N FROM V_ITEM_PAGAMENTO_CNAB240 WHERE SEQUENCIAL_PAGAMENTO = 9100"
                            " AND MODALIDADE_PAGAMENTO IS NULL AND FINALIDADE_DOC IS NULL");
    // Counting in the stored view shows that both items hold nulls, not empty texts or the old
    // codes.
    EXPECT_EQ(vazio.first()["N"].toInt(), 2);

    run(db, QStringLiteral("DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 9101"));
    // Item 9101 is still in its table, but without its title it no longer counts: the 70 of title
    // 9102 remains.
    EXPECT_DOUBLE_EQ(gross(), 70);
}

// The payment's gross sum the item query reads is kept as items and transfers are written, moved
// and deleted, to the exact decimal: 0.1 and 0.2 make 0.3, not the 0.30000000000000004 that adding
// their doubles gives.
TEST_F(HostDatabase, APaymentsGrossSumFollowsItsTransfersToTheExactDecimal) {
    // Two payments are needed, since a transfer is moved from the first to the second further
    // down.
    for (const int pagamento : {9200, 9300})
        run(db, QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
                               " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, NUMERO_PAGAMENTO, SITUACAO)"
                               " VALUES (%1, 1, %2, 46095, %1, 'A')")
                    .arg(pagamento)
                    .arg(demo::kContaCnab240));
    // The value goes in as literal text, so the decimal written here is the one the database
    // receives.
    const auto transferencia = [&](int chave, int pagamento, const char *valor) {
        run(db, QStringLiteral("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF,"
                               " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, VALOR, MODALIDADE_PAGAMENTO)"
                               " VALUES (%1, %2, %3, %4, '01')")
                    .arg(chave)
                    .arg(pagamento)
                    .arg(demo::kContaCnab240)
                    .arg(QLatin1String(valor)));
    };
    // Returns the total as the item query gives it, or -1 when the payment has no rows.
    const auto gross = [&](int pagamento) {
        const auto items = rows(kf::host::kSqlBaseArquivoCnab240,
                                {{"sequencial_pagamento", double(pagamento)}, {"data_pagamento", 46095.0}});
        return items.isEmpty() ? -1.0 : items.first()["VALOR_TOTAL"].toDouble();
    };
    // Reads the sum as it is kept, a whole number of ten-thousandths, which is what makes exact
    // adding and subtracting possible. A payment without a kept row gives an invalid value, which
    // reads as 0.
    const auto kept = [&](int pagamento) {
        const auto r = rows("SELECT VALOR_DECIMILESIMOS FROM KOVRA_FIN.SOMA_PAGAMENTO_ELETRONICO"
                            " WHERE SEQUENCIAL_PAGAMENTO = :p",
                            {{"p", double(pagamento)}});
        return r.isEmpty() ? QVariant() : r.first()["VALOR_DECIMILESIMOS"];
    };

    transferencia(9201, 9200, "0.1");
    transferencia(9202, 9200, "0.2");
    // EXPECT_EQ is meant here. EXPECT_DOUBLE_EQ allows a few units in the last place and would
    // accept 0.30000000000000004 as well.
    EXPECT_EQ(gross(9200), 0.3);
    run(db, QStringLiteral(
                "UPDATE KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET VALOR = 0.7 WHERE ID_ITEM_PAGAMENTO_TRANSF = 9202"));
    // Another sum that doubles miss: 0.1 + 0.7 gives 0.7999999999999999 when added as doubles,
    // while 1000 + 7000 ten-thousandths are exactly 0.8.
    EXPECT_EQ(gross(9200), 0.8);
    // moved to the other payment: taken from the first, added to the second
    run(db, QStringLiteral("UPDATE KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET SEQUENCIAL_PAGAMENTO = 9300"
                           " WHERE ID_ITEM_PAGAMENTO_TRANSF = 9201"));
    EXPECT_EQ(gross(9200), 0.7);
    EXPECT_EQ(gross(9300), 0.1);
    run(db, QStringLiteral("DELETE FROM KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE ID_ITEM_PAGAMENTO_TRANSF = 9202"));
    // The payment has no transfer left, so nothing may remain of the 0.7. The query has no row to
    // show for it, hence the look at the kept sum.
    EXPECT_EQ(kept(9200).toLongLong(), 0);
    // 0.1 is 1000 ten-thousandths. The deletion in the first payment must not touch the second.
    EXPECT_EQ(kept(9300).toLongLong(), 1000);

    // every demo payment's kept sum is the sum of its items and transfers, to the ten-thousandth
    const auto somas =
        rows("SELECT P.SEQUENCIAL_PAGAMENTO, NVL(S.VALOR_DECIMILESIMOS, 0) KEPT,"
             "       ROUND(10000 * ((SELECT NVL(SUM(I.VALOR_TITULO), 0) FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO I"
             "                        WHERE I.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO)"
             "                    + (SELECT NVL(SUM(X.VALOR), 0) FROM KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X"
             "                        WHERE X.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO))) SUMMED"
             "  FROM KOVRA_FIN.PAGAMENTO_ELETRONICO P"
             "  LEFT JOIN KOVRA_FIN.SOMA_PAGAMENTO_ELETRONICO S ON S.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO");
    // Makes sure that the comparison below has the demo payments to work on and not just the two
    // made here.
    EXPECT_GT(somas.size(), 10);
    for (const auto &r : somas) {
        SCOPED_TRACE(r["SEQUENCIAL_PAGAMENTO"].toInt());
        // A payment without a kept row counts as 0, which is right if it has neither items nor
        // transfers. The sum worked out afresh is rounded to whole ten-thousandths before it is
        // compared, so the noise of adding doubles does not count as a difference.
        EXPECT_EQ(r["KEPT"].toLongLong(), r["SUMMED"].toLongLong());
    }
}

// Each batch of a CNAB 240 payment reaches the items of its payment, modality and service type by an
// index: no statement of the item query, of a batch or of the batch list walks a whole table of items (kept rows
// included), titles, modalities or payment sums.
TEST_F(HostDatabase, TheCnab240ItemAndBatchQueriesScanNoItemTable) {
    const QString base = QString::fromUtf8(kf::host::kSqlBaseArquivoCnab240);
    const QString hsbc = QString::fromUtf8(kf::host::kSqlBaseArquivoHsbc);
    // The conditions differ in order and in the null test. Each is planned by itself, because
    // SQLite chooses its indexes for the statement it is given.
    const QString modalidade =
        "WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ";
    // "is null" takes the place of a parameter here, as an equality with null never holds; this
    // batch too has to be found by an index.
    const QString semFinalidade =
        "WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n  AND V.FINALIDADE_DOC is null ";
    const QString finalidade =
        "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC\n  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ";
    const struct {
        const char *name;
        QString sql;
    } cases[] = {
        {"item query", base},
        {"batch by modality", base + modalidade},
        {"batch without service type", base + semFinalidade},
        {"batch by service type", base + finalidade},
        {"HSBC batch", hsbc + modalidade},
        {"batches", QString::fromUtf8(kf::host::kSqlQ_Lote)},
    };
    // In SQLite's plan a SCAN walks a table or an index from end to end, while a SEARCH goes to
    // the matching rows. The letters are the aliases used for the tables in the queries and views,
    // so a renamed alias must be changed here too, or its scan goes unseen. The word boundary
    // keeps a single letter from matching the start of a longer name.
    const QRegularExpression fullScan(QStringLiteral("^SCAN (I|X|T|M|F|P|U|S|KOVRA_FIN\\.ITEM_\\w+)\\b"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The plan is asked for the translated text, the one SQLite really runs. Each query here
        // is one statement, the first of the list.
        const QString sqlite = kf::db::oracle::ToSqlite(c.sql).front().text;
        QSqlQuery plan(db);
        ASSERT_TRUE(plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sqlite))
            << plan.lastError().text().toStdString();
        const QVariantMap values{{"sequencial_pagamento", 1.0},
                                 {"data_pagamento", 46095.0},
                                 {"MODALIDADE_PAGAMENTO", "01"},
                                 {"FINALIDADE_DOC", "01"}};
        // The statements do not all use the same parameters: the plain item query has no modality
        // to compare. A value is bound if its placeholder stands in the text.
        for (auto v = values.cbegin(); v != values.cend(); ++v)
            if (sqlite.contains(":" + v.key())) plan.bindValue(":" + v.key(), v.value());
        ASSERT_TRUE(plan.exec()) << plan.lastError().text().toStdString();
        int rowsRead = 0;
        while (plan.next()) {
            ++rowsRead;
            // The fourth column of a query plan's row holds the readable step, such as a SCAN or
            // SEARCH with its table.
            const QString detail = plan.value(3).toString();
            EXPECT_FALSE(fullScan.match(detail).hasMatch()) << detail.toStdString();
        }
        // A plan without rows would have no scan either and would pass unread.
        EXPECT_GT(rowsRead, 0);
    }
}

// Where the stored rows of an item differ from what their derivation view gives now, in the
// order the item query reads them: the first column that differs in type or value; empty when none.
QString storedRowsDiffer(QSqlDatabase &db, const kf::host::StoredItemRows &stored) {
    // The comparison uses SQLite's own interface because it shows how each value is stored, so the
    // integer 2 and the real 2.0 can be told apart.
    sqlite3 *h = kf::db::oracle::SqliteHandle(db);
    // Both sides are sorted alike, so row n of the derivation belongs to row n of the table. When
    // a statement cannot be prepared the pointer stays null, and the function reports that instead
    // of stepping it.
    const auto prepare = [&](const char *from) {
        const QByteArray sql = QByteArray("SELECT * FROM \"") + from + "\" ORDER BY TIPO, SEQUENCIAL_ITEM_PAGAMENTO";
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
        return st;
    };
    sqlite3_stmt *derived = prepare(stored.derivation), *kept = prepare(stored.table);
    QString difference = derived && kept ? QString() : QStringLiteral("not prepared");
    // The two results are stepped together, one row each, until a difference is found or both are
    // at their end.
    for (int row = 0; difference.isEmpty(); ++row) {
        const int a = sqlite3_step(derived), b = sqlite3_step(kept);
        // One side ended before the other. If the derivation still has a row, the table misses it;
        // otherwise the table kept a row that the derivation no longer gives.
        if (a != b) {
            difference = QStringLiteral("row %1: %2").arg(row).arg(a == SQLITE_ROW ? "missing" : "left over");
            break;
        }
        if (a != SQLITE_ROW) break;
        for (int c = 0; c < sqlite3_column_count(derived) && difference.isEmpty(); ++c) {
            const int type = sqlite3_column_type(derived, c);
            const QByteArray x(reinterpret_cast<const char *>(sqlite3_column_blob(derived, c)),
                               sqlite3_column_bytes(derived, c));
            const QByteArray y(reinterpret_cast<const char *>(sqlite3_column_blob(kept, c)),
                               sqlite3_column_bytes(kept, c));
            // Numbers are compared as numbers, and other values byte by byte. Two nulls are equal,
            // since both have the same type and no bytes.
            const bool same =
                type == sqlite3_column_type(kept, c) &&
                (type == SQLITE_FLOAT     ? sqlite3_column_double(derived, c) == sqlite3_column_double(kept, c)
                 : type == SQLITE_INTEGER ? sqlite3_column_int64(derived, c) == sqlite3_column_int64(kept, c)
                                          : x == y);
            // The row is named in the message by the derivation's columns 0 and 4, taken by
            // position; a changed column order in the view would change what is printed there.
            if (!same)
                difference =
                    QStringLiteral("row %1 (%2 %3), %4: %5 kept as %6")
                        .arg(row)
                        .arg(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(derived, 0))))
                        .arg(sqlite3_column_int64(derived, 4))
                        .arg(QString::fromUtf8(sqlite3_column_name(derived, c)), QString::fromUtf8(x),
                             QString::fromUtf8(y));
        }
    }
    // Both statements are released on every path, as the loop is left by break and not by return.
    // Finalizing a null pointer does nothing.
    sqlite3_finalize(derived);
    sqlite3_finalize(kept);
    return difference;
}

// The CNAB 240 and HSBC item rows are kept in tables of their own; whatever table their derivation
// reads is written, each kept row stays what the derivation gives, type for type.
TEST_F(HostDatabase, StoredItemRowsFollowEveryTableTheyAreDerivedFrom) {
    // Checks all stored tables after a step, not just the one the step was written for, so the
    // HSBC rows are tested along with the CNAB 240 ones.
    const auto same = [&](const char *step) {
        for (const kf::host::StoredItemRows &stored : kf::host::kStoredItemRows)
            EXPECT_EQ(storedRowsDiffer(db, stored).toStdString(), "") << step << " / " << stored.table;
    };
    // TIPO is part of the search because a title's item and a transfer may have the same number,
    // as 9201 does below. A missing row gives "(no row)", which stays distinct from a null column,
    // read as an empty text.
    const auto value = [&](const char *column, const char *tipo, int item) {
        const auto r = rows(QStringLiteral("SELECT %1 V FROM V_ITEM_PAGAMENTO_CNAB240 WHERE TIPO = '%2'"
                                           " AND SEQUENCIAL_ITEM_PAGAMENTO = %3")
                                .arg(QLatin1String(column), QLatin1String(tipo))
                                .arg(item)
                                .toUtf8()
                                .constData());
        return r.isEmpty() ? QVariant(QStringLiteral("(no row)")) : r.first()["V"];
    };
    // The demo rows must agree before the first change, or a later failure would be blamed on the
    // wrong step.
    same("demo data");
    // Two empty tables would agree as well, so there must be rows to compare.
    ASSERT_GT(rows("SELECT COUNT(*) N FROM V_ITEM_PAGAMENTO_CNAB240").first()["N"].toInt(), 0);

    // Each step, then one kept value as the derivation reads it (an empty column: none checked).
    const struct {
        // The steps run in this order on the same rows, and each relies on those before it. Rows
        // are added first, then every table the derivation reads is changed, and the deletions
        // come last. A step put in between can alter the values that later steps expect.
        const char *name;
        // May hold several statements separated by a semicolon and a blank. The text is split at
        // that pair, so it must not occur inside a quoted value.
        const char *sql;
        const char *column = "";
        const char *tipo = "D";
        int item = 0;
        // Compared as text whatever the column's type. An empty text together with a named column
        // means that the column must be null or empty.
        const char *expected = "";
    } steps[] = {
        {"a payment",
         "INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
         " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, NUMERO_PAGAMENTO, SITUACAO) VALUES (9200, 1, 11, 46095, 9200, 'A')"},
        {"an item before its title",
         "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
         " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
         " VALUES (9201, 9200, 9201, 9201)",
         "TIPO", "D", 9201, "(no row)"},
        {"its title",
         "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
         " NUMERO_TITULO, TIPO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,"
         " MORA_DIARIA) VALUES (9201, 1, 10, 'T9201', '01', 46082, 46095, 46095, 80.5, 1.5)",
         "VALOR_BRUTO", "D", 9201, "80.5"},
        {"an INSS code",
         "INSERT INTO KOVRA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO)"
         " VALUES (9201, '2100', 'Empresas')"},
        {"its modality",
         "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
         " SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC,"
         " CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, ID_PARAMETRO_PAGAMENTO_INSS)"
         " VALUES (9201, 9201, 104, '01', '05', '237', '12345', 9201)",
         "CODIGO_PARAMETRO_PAG_INSS", "D", 9201, "2100"},
        {"a second title with its modality and item",
         "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,"
         " DATA_VENCIMENTO, VALOR) VALUES (9202, 1, 10, 'T9202', 46095, 20); "
         "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
         " CODIGO_BANCO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR) VALUES (9202, 9202, 104, '03', '10', '341'); "
         "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,"
         " SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (9202, 9200, 9202, 9202)",
         "MODALIDADE_PAGAMENTO", "D", 9202, "03"},
        {"a transfer",
         "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO,"
         " SEQUENCIAL_CONTA_DESTINO, VALOR, MODALIDADE_PAGAMENTO, FINALIDADE_DOC)"
         " VALUES (9201, 9200, 10, 30.25, '01', '05')",
         "VALOR_BRUTO", "T", 9201, "30.25"},
        // paid on 46095, due on 46090: five days late at 1.50 a day
        {"the title's due date",
         "UPDATE KOVRA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = 46090 WHERE SEQUENCIAL_TITULO_PAGAR = 9201", "VALOR_MORA",
         "D", 9201, "7.5"},
        {"the supplier's name",
         "UPDATE KOVRA_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'FORNECEDOR RENOMEADO' WHERE CODIGO_FORNECEDOR = 10",
         "RAZAO_SOCIAL_FAVORECIDO", "D", 9201, "FORNECEDOR RENOMEADO"},
        {"the modality's account",
         "UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET CONTA_CORRENTE_FORNECEDOR = '55555'"
         " WHERE ID_TITULO_PAGAR_MODALIDADE = 9201",
         "CONTA_CORRENTE", "D", 9201, "55555"},
        {"the payee bank's ISPB", "UPDATE KOVRA_FIN.BANCO SET CODIGO_ISPB = '99999999' WHERE CODIGO_BANCO = 237",
         "CODIGO_ISPB", "D", 9201, "99999999"},
        {"the INSS code",
         "UPDATE KOVRA_RH.PARAMETRO_PAGAMENTO_INSS SET CODIGO = '2999' WHERE ID_PARAMETRO_PAGAMENTO_INSS = 9201",
         "CODIGO_PARAMETRO_PAG_INSS", "D", 9201, "2999"},
        // paid on 46100 now: ten days late
        {"the payment's date",
         "UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = 46100 WHERE SEQUENCIAL_PAGAMENTO = 9200",
         "DIAS_ATRASO", "D", 9201, "10"},
        {"the destination account",
         "UPDATE KOVRA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '777' WHERE SEQUENCIAL_CONTA_CORRENTE = 10",
         "CONTA_CORRENTE", "T", 9201, "777"},
        {"the company's name",
         "UPDATE KOVRA_FIS.EMPRESA SET RAZAO_SOCIAL = 'EMPRESA RENOMEADA' WHERE CODIGO_EMPRESA = 1",
         "RAZAO_SOCIAL_FAVORECIDO", "T", 9201, "EMPRESA RENOMEADA"},
        {"the transfer's value",
         "UPDATE KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET VALOR = 12.5 WHERE ID_ITEM_PAGAMENTO_TRANSF = 9201",
         "VALOR_BRUTO", "T", 9201, "12.5"},
        {"a title gone", "DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 9202", "TIPO", "D", 9202,
         "(no row)"},
        {"its item moved to the other title",
         "UPDATE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO SET SEQUENCIAL_TITULO_PAGAR = 9201"
         " WHERE SEQUENCIAL_ITEM_PAGAMENTO = 9202",
         "VALOR_BRUTO", "D", 9202, "80.5"},
        {"its modality gone", "DELETE FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 9202",
         "MODALIDADE_PAGAMENTO", "D", 9202, ""},
        {"the item gone", "DELETE FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_ITEM_PAGAMENTO = 9202",
         "TIPO", "D", 9202, "(no row)"},
        {"the transfer gone",
         "DELETE FROM KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE ID_ITEM_PAGAMENTO_TRANSF = 9201", "TIPO", "T", 9201,
         "(no row)"},
    };
    // After each step the full comparison comes first, then the single value. The first shows that
    // the kept rows agree with the derivation; the second, that the derivation itself gives the
    // right figure.
    for (const auto &step : steps) {
        for (const QString &sql : QString::fromUtf8(step.sql).split(QStringLiteral("; "))) run(db, sql);
        same(step.name);
        if (*step.column) {
            EXPECT_EQ(value(step.column, step.tipo, step.item).toString().toStdString(), step.expected) << step.name;
        }
    }
    // Item 9201 is still in the payment at this point. Its kept rows have to go with the payment,
    // though the item itself is not deleted.
    run(db, QStringLiteral("DELETE FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 9200"));
    same("the payment gone");
    EXPECT_EQ(
        rows("SELECT COUNT(*) N FROM V_ITEM_PAGAMENTO_HSBC WHERE SEQUENCIAL_PAGAMENTO = 9200").first()["N"].toInt(), 0);
}

// The host's database checks SET ROLE against its own setting, whatever the library sends.
TEST_F(HostDatabase, SetRoleIsCheckedByTheHostsDatabase) {
    // The setting is given without a database, so it is shared by the process and outlives this
    // test's connection; it is cleared near the end of the test.
    kf::host::SetRoleSecret(QStringLiteral("s3cr3t"));
    EXPECT_NO_THROW(run(db, "SET ROLE KOVRA_USER IDENTIFIED BY s3cr3t"));
    EXPECT_EQ(kf::host::CurrentRole(db), QStringLiteral("KOVRA_USER"));
    struct Case {
        const char *name;
        const char *sql;
    };
    // Three ways to fail with one and the same answer, so the message does not tell whether the
    // secret was missing, wrong or in the wrong case.
    const Case refused[] = {
        {"wrong secret", "SET ROLE KOVRA_USER IDENTIFIED BY wrong"},
        {"no secret", "SET ROLE KOVRA_USER"},
        {"secret of another case", "SET ROLE KOVRA_USER IDENTIFIED BY \"S3CR3T\""},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        // A plain try is used because the message is checked too. The failure line is reached if
        // the statement was granted.
        try {
            run(db, c.sql);
            ADD_FAILURE() << "granted";
        } catch (const kf::rtl::EDatabaseError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("ORA-01979: missing or invalid password for role 'KOVRA_USER'"));
        }
    }
    // Giving up the role needs no secret, and the role asked for before must no longer be
    // reported.
    EXPECT_NO_THROW(run(db, "SET ROLE NONE"));
    EXPECT_EQ(kf::host::CurrentRole(db), QStringLiteral("NONE"));

    // Through the library's query, which masks what it sends: refused by the host, the secret nowhere.
    kf::db::Database base;
    base.SetDatabaseName(QStringLiteral("Role_Base"));
    // The library's database object borrows the connection the host has already opened. The query
    // below finds it by the name they share.
    base.AttachHandle(db);
    kf::db::Query q;
    q.SetDatabaseName(QStringLiteral("Role_Base"));
    // The query is told its secret apart from the statement text, so that it can mask it wherever
    // the statement is shown, as in the exception checked below.
    q.SetSecret(QStringLiteral("not-the-host-s"));
    q.SQL.SetText(QStringLiteral("SET ROLE KOVRA_USER IDENTIFIED BY \"not-the-host-s\""));
    try {
        q.ExecSQL();
        ADD_FAILURE() << "granted a role the host does not know";
    } catch (const kf::db::EDBEngineError &e) {
        // The wording is the host's, unchanged by its way through the library, although the
        // exception is of another type here.
        EXPECT_EQ(e.Message(), QStringLiteral("ORA-01979: missing or invalid password for role 'KOVRA_USER'"));
        EXPECT_FALSE(e.Statement().contains(QStringLiteral("not-the-host-s"))) << e.Statement().toStdString();
    }
    // Clears the shared setting for the tests that follow. The secret that was granted at the
    // start is now refused as well.
    kf::host::SetRoleSecret(QString());
    EXPECT_THROW(run(db, "SET ROLE KOVRA_USER IDENTIFIED BY s3cr3t"), kf::rtl::EDatabaseError)
        << "unset refuses every secret";
    // The borrowed connection is given back before TearDown removes it.
    base.Detach();
}

TEST_F(HostDatabase, DaySequenceCountsTheFilesOfThePaymentDate) {
    // The count goes by payments that have a file name, so payment 1 of the demo is given one and
    // payment 50 is added with another on the same date: two files for 14 March 2026.
    run(db, "UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG140300' WHERE SEQUENCIAL_PAGAMENTO = 1");
    run(db,
        "INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE,"
        " DATA_PAGAMENTO, NOME_ARQUIVO) VALUES (50, 1, 1, TO_DATE('14/03/2026'), 'PG140301')");
    struct Case {
        const char *name;
        double date;
        int expected;
    };
    // The second date has no files. It must still give one row holding 0, which the size check
    // below asks for.
    const Case cases[] = {{"two files that day", kf::rtl::EncodeDate(2026, 3, 14), 2},
                          {"no file that day", kf::rtl::EncodeDate(2026, 3, 20), 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = rows(kf::host::kSqlQ_Remessa, {{"data", c.date}});
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0]["REMESSA"].toInt(), c.expected);
    }
}

// Other tests and the remittance runs rest on these amounts of demo data. A change to the demo
// rows that alters one of them has to alter the number here as well.
TEST_F(HostDatabase, DemoDataHoldsWhatTheRemittanceRunsNeed) {
    struct Case {
        const char *name;
        const char *sql;
        int expected;
    };
    const Case cases[] = {
        {"one paying account per generator", "SELECT COUNT(*) FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO", 11},
        {"suppliers by CPF and CNPJ", "SELECT COUNT(DISTINCT TIPO_PESSOA) FROM KOVRA_MAT.FORNECEDOR", 2},
        {"a batch per account", "SELECT COUNT(DISTINCT SEQUENCIAL_CONTA_CORRENTE) FROM KOVRA_FIN.PAGAMENTO_ELETRONICO",
         11},
        {"the inconsistent batch holds the invalid CNPJ",
         "SELECT COUNT(*) FROM V_ITEM_PAGAMENTO_REMESSA WHERE SEQUENCIAL_PAGAMENTO = 2 AND CODIGO_FORNECEDOR = 12", 1},
        {"the Bradesco CNAB 240 account has its own layout",
         "SELECT COUNT(DISTINCT SEQUENCIAL_CONTA_CORRENTE) FROM V_PAGAMENTO_REMESSA WHERE SEQUENCIAL_CONTA_CORRENTE = 10"
         " AND LEIAUTE_PAGFOR = 'CNAB 240'",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = rows(c.sql);
        ASSERT_EQ(r.size(), 1);
        // Each statement returns a single column, so the first entry of the row is the count,
        // whatever name the database gives the column.
        EXPECT_EQ(r[0].first().toInt(), c.expected);
    }
}

// The PAGFOR item view gives the file its account kind 1 or 2 from the modality's TIPO_CONTA, which
// the demo rows keep as 'CC' or 'PP' and the modality editor's PagFor page stores as "1" or "2".
TEST_F(HostDatabase, ThePagforItemViewTakesEitherFormOfTheAccountKind) {
    // Takes the payment's first item that has a modality. The sorting makes it the same item on
    // every run, and transfers play no part because they are in another table.
    const auto item = rows("SELECT I.SEQUENCIAL_ITEM_PAGAMENTO, I.ID_TITULO_PAGAR_MODALIDADE"
                           "  FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE I.SEQUENCIAL_PAGAMENTO = :p"
                           "   AND I.ID_TITULO_PAGAR_MODALIDADE IS NOT NULL ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO",
                           {{"p", double(demo::kPagamentoBradesco)}});
    ASSERT_FALSE(item.isEmpty());
    const QVariant modalidade = item[0]["ID_TITULO_PAGAR_MODALIDADE"];
    struct Case {
        const char *gravado;
        QVariant tipo; // invalid: none
    };
    // CC and 1 give "1", PP and 2 give "2". The last case shows that the stored text must match
    // exactly: 01 is not read as 1 and gives null.
    for (const Case &c : {Case{"CC", "1"}, Case{"PP", "2"}, Case{"1", "1"}, Case{"2", "2"}, Case{"01", QVariant()}}) {
        SCOPED_TRACE(c.gravado);
        // Each case overwrites the account kind of the same modality, so nothing has to be
        // restored in between.
        run(db,
            QStringLiteral(
                "UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET TIPO_CONTA = :t WHERE ID_TITULO_PAGAR_MODALIDADE = :m"),
            {{"t", QString::fromLatin1(c.gravado)}, {"m", modalidade}});
        // The view joins titles and transfers, and a transfer may carry the same item number.
        // Transfers have title number 0, so the condition leaves them out.
        const auto r = rows("SELECT TIPO_CONTA FROM V_ITEM_PAGFOR_UNIAO WHERE SEQUENCIAL_ITEM_PAGAMENTO = :i"
                            "   AND SEQUENCIAL_TITULO_PAGAR <> 0",
                            {{"i", item[0]["SEQUENCIAL_ITEM_PAGAMENTO"]}});
        ASSERT_EQ(r.size(), 1);
        if (c.tipo.isValid()) {
            EXPECT_EQ(r[0]["TIPO_CONTA"].toString(), c.tipo.toString());
        } else {
            EXPECT_TRUE(r[0]["TIPO_CONTA"].isNull());
        }
    }
}

TEST(HostDatabaseFile, KeepsItsDataWhenReopened) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    kf::host::HostDatabaseOptions options;
    options.connectionName = QUuid::createUuid().toString();
    // With a path the database is a file and outlives its connection, unlike in the tests above,
    // which set none.
    options.path = dir.filePath("host.db");
    {
        QSqlDatabase db = kf::host::CreateHostDatabase(options);
        run(db, "UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E' WHERE SEQUENCIAL_PAGAMENTO = 1");
        // Draws one value before the file is closed. If the sequence's position were not stored,
        // the second opening would hand out the same value again.
        EXPECT_EQ(run(db, "SELECT KOVRA_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL").next(), true);
    }
    // The block has ended, so no handle refers to the connection any more and the file is closed
    // before it is opened again under the same name.
    QSqlDatabase::removeDatabase(options.connectionName);
    {
        QSqlDatabase db = kf::host::CreateHostDatabase(options);
        QSqlQuery q = run(db, "SELECT SITUACAO FROM V_PAGAMENTO_REMESSA WHERE SEQUENCIAL_PAGAMENTO = 1");
        ASSERT_TRUE(q.next());
        // The changed value shows that the second opening did not write the demo rows over it.
        EXPECT_EQ(q.value(0).toString(), "E");
        QSqlQuery s = run(db, "SELECT KOVRA_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL");
        ASSERT_TRUE(s.next());
        // One more than the value drawn before closing, so the sequence went on from where it
        // stood.
        EXPECT_EQ(s.value(0).toInt(), 100001);
        QSqlQuery c = run(db, "SELECT COUNT(*) FROM KOVRA_MAT.FORNECEDOR");
        ASSERT_TRUE(c.next());
        EXPECT_EQ(c.value(0).toInt(), 11); // the remittances' four, the title editor header's five, the modalities' two
    }
    QSqlDatabase::removeDatabase(options.connectionName);
    // Hidden files are listed as well, so a journal or a second database file left beside the
    // first would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"host.db"}); // every schema in one file
}

// The library's own connection, opened from the data module's parameters, maps the names as the host's does.
TEST(HostDatabaseFile, TheLibrarysOwnConnectionReadsEverySchemaOfTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    kf::host::HostDatabaseOptions options;
    options.connectionName = QUuid::createUuid().toString();
    options.path = dir.filePath("host.db");
    // The host makes the file and its connection is removed at once. What the library reads below
    // can therefore come from the file alone, through a connection it opens itself.
    kf::host::CreateHostDatabase(options);
    QSqlDatabase::removeDatabase(options.connectionName);

    kf::db::Database own;
    own.SetDatabaseName(QStringLiteral("Own_Base"));
    // The library takes the file's path from the SERVER NAME parameter, the place where a server
    // would otherwise stand.
    own.SetParams({QStringLiteral("SERVER NAME=") + options.path});
    struct Case {
        const char *name;
        const char *sql;
        const char *expected;
    };
    // The two names are resolved in different ways: the first is a table written with its schema,
    // the second a view that itself reads tables of several schemas.
    const Case cases[] = {
        {"a table", "SELECT COUNT(*) FROM KOVRA_MAT.FORNECEDOR", "11"},
        {"a stored view across schemas", "SELECT NOME_BANCO FROM V_PAGAMENTO_REMESSA WHERE SEQUENCIAL_PAGAMENTO = 1",
         "BRADESCO"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The query lives for one pass of the loop, so none is open when the database is closed
        // below.
        kf::db::Query q;
        q.SetDatabaseName(QStringLiteral("Own_Base"));
        q.SQL.Add(QString::fromUtf8(c.sql));
        ASSERT_NO_THROW(q.Open());
        EXPECT_EQ(q.Fields(0).AsString(), QString::fromUtf8(c.expected));
    }
    own.Close();
}

TEST(HostDatabaseFile, TheEarlierLayoutIsRefusedAndLeftAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString main = dir.filePath("host.db");
    // The content is no database at all. The refusal has to come from the names of the files
    // beside the main one, before SQLite reads anything.
    for (const char *name : {"host.db", "host.db.kovra", "host.db.kovra_fin"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier layout");
    }
    // The main file comes first, then those beside it. The second check shows that a path without
    // such files gives an empty list, though the same folder holds those of another database.
    EXPECT_EQ(kf::host::EarlierLayoutFiles(main),
              (QStringList{main, dir.filePath("host.db.kovra"), dir.filePath("host.db.kovra_fin")}));
    EXPECT_TRUE(kf::host::EarlierLayoutFiles(dir.filePath("other.db")).isEmpty());

    kf::host::HostDatabaseOptions options;
    options.connectionName = QUuid::createUuid().toString();
    options.path = main;
    try {
        kf::host::CreateHostDatabase(options);
        ADD_FAILURE() << "opened a database of the earlier layout";
    } catch (const kf::rtl::EDatabaseError &e) {
        EXPECT_TRUE(e.Message().startsWith("The database layout changed")) << e.Message().toStdString();
        // The message must name the files found, so that the user knows which ones are meant.
        EXPECT_TRUE(e.Message().contains(dir.filePath("host.db.kovra_fin"))) << e.Message().toStdString();
    }
    QSqlDatabase::removeDatabase(options.connectionName);
    // The refusal may neither remove the old files nor create new ones; the content of the main
    // file is compared below.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"host.db", "host.db.kovra", "host.db.kovra_fin"}));
    QFile f(main);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier layout"));
}

// A file an earlier build made, without this build's names: a column under its earlier name, a table
// the earlier build did not have, a column of another type and a sequence it lacked. It is refused with
// what it lacks and the file to remove, and left byte for byte as it was, with no file beside it.
TEST(HostDatabaseFile, AFileOfAnEarlierBuildIsRefusedAndLeftAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("host.db");
    {
        kf::host::HostDatabaseOptions options;
        options.connectionName = QUuid::createUuid().toString();
        options.path = path;
        QSqlDatabase db = kf::host::CreateHostDatabase(options);
        QSqlQuery q(db);
        // The file is first made by the current code and then set back. The renamed column stands
        // for an earlier name, the dropped table for one not yet there, the rebuilt table for a
        // column of another type, and the deleted row for a missing sequence.
        for (const char *sql : {
                 "ALTER TABLE \"KOVRA_FIN.MOVIMENTO_BANCARIO\" RENAME COLUMN SEQUENCIAL_MOVIMENTO_BANCARIO"
                 " TO ID_MOVIMENTO_BANCARIO",
                 "DROP TABLE \"KOVRA_FIN.ESTORNO_PAGAMENTO\"",
                 "DROP TABLE \"KOVRA_FIN.HISTORICO_OCORRENCIA\"",
                 "CREATE TABLE \"KOVRA_FIN.HISTORICO_OCORRENCIA\" (ID_HISTORICO_OCORRENCIA NUMBER(10) PRIMARY KEY,"
                 " SEQUENCIAL_TITULO_PAGAR NUMBER(10) NOT NULL, ID_OCORRENCIA_PAGAR NUMBER(10) NOT NULL,"
                 " COMPLEMENTO NUMBER(15,2), DATA DATE, USUARIO VARCHAR2(30), OBSERVACAO VARCHAR2(1024),"
                 " DATA_CRIACAO DATE, SEQUENCIAL_NOTA_ENTRADA NUMBER(10), ORIGEM VARCHAR2(1))",
                 "DELETE FROM KF_SEQUENCE WHERE SEQUENCE_NAME = 'SQ_TITULO_PAGAR_APROVACAO'",
             })
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql << q.lastError().text().toStdString();
        // The order matters: the query goes first, then the connection is closed, then the last
        // handle and the name are given up. The file is then complete on disk, and its bytes can
        // be taken for the later comparison.
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(options.connectionName);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // A journal left by the preparation would blur the check that the refusal adds no file, so
    // there must be none beforehand.
    ASSERT_EQ(filesBefore, QStringList{"host.db"});

    kf::host::HostDatabaseOptions options;
    // A new name keeps this attempt apart from the connection that prepared the file.
    options.connectionName = QUuid::createUuid().toString();
    options.path = path;
    try {
        kf::host::CreateHostDatabase(options);
        ADD_FAILURE() << "opened a database of an earlier build";
    } catch (const kf::rtl::EDatabaseError &e) {
        const QString m = e.Message();
        // The renamed column is reported by its present name, the one the file lacks. The comma
        // after ESTORNO_PAGAMENTO ends the name, as ESTORNO_PAGAMENTO_TITULO begins with the same
        // text and would match without it.
        for (const QString &expected :
             {QStringLiteral("The database layout changed: ") + path + QStringLiteral(" was made by an earlier build"),
              QStringLiteral("KOVRA_FIN.MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO"),
              QStringLiteral("KOVRA_FIN.ESTORNO_PAGAMENTO, "),
              QStringLiteral("KOVRA_FIN.HISTORICO_OCORRENCIA.COMPLEMENTO as"),
              QStringLiteral("KOVRA_FIN.SQ_TITULO_PAGAR_APROVACAO"), QStringLiteral("Remove ") + path})
            EXPECT_TRUE(m.contains(expected)) << expected.toStdString() << " in: " << m.toStdString();
        EXPECT_FALSE(m.contains(QLatin1String("KOVRA_FIN.ESTORNO_PAGAMENTO_TITULO"))) << "a table it has";
    }
    // CreateHostDatabase has to remove the connection itself when it throws, as the caller gets no
    // handle to close.
    EXPECT_FALSE(QSqlDatabase::contains(options.connectionName)) << "the refused connection is left open";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Equal bytes show that the check for the layout only read the file and changed nothing in it.
    EXPECT_EQ(file.readAll(), before);
}

// A file this build made opens again, and keeps what was written into it.
TEST(HostDatabaseFile, AFileOfThisBuildOpensAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    kf::host::HostDatabaseOptions options;
    options.connectionName = QUuid::createUuid().toString();
    options.path = dir.filePath("host.db");
    // The first pass creates the file and writes a value, the second opens the same file and reads
    // it back. The counter hides the helper of the same name, so the dialect's function is called
    // by its full name here.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Declared before the macro, because the assignment takes place inside the macro's own
        // block and the handle is needed after it.
        QSqlDatabase db;
        ASSERT_NO_THROW(db = kf::host::CreateHostDatabase(options));
        QSqlQuery q =
            run == 0 ? kf::db::oracle::Run(db, QStringLiteral("UPDATE KOVRA_FIN.MOVIMENTO_BANCARIO SET NOMINAL"
                                                              " = 'PAGO A' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 1"))
                     : kf::db::oracle::Run(db, QStringLiteral("SELECT NOMINAL FROM KOVRA_FIN.MOVIMENTO_BANCARIO"
                                                              " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 1"));
        if (run == 1) {
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toString(), QStringLiteral("PAGO A"));
        }
        // The query is emptied before the handle, and both before the connection is removed, so
        // the second pass truly opens the file anew.
        q = QSqlQuery();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(options.connectionName);
    }
}

} // namespace

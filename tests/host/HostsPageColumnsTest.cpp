// The host developers' page names the columns of every query a host hands over and every table, view,
// sequence and package the library names in its own statements: its lists hold those of the
// statements, the return screen's to the library's own result row, the others to the host's queries
// as they run on its schema, and its objects to every schema-qualified name in the library's sources.

#include "host/HostDatabase.h"
#include "host/schema/HostSchema.h"
#include "returns/LeitorRetorno.h"

#include "platform/db/oracle/OracleDialect.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

QStringList pageLines() {
    QFile page(QStringLiteral(KF_SOURCE_DIR "/docs/HOSTS.md"));
    if (!page.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
}

// The page's list of a query's columns: the item "- `QUERY` ... (`SOURCE`): `A`, `B`, ..." and its
// indented lines, keyed by SOURCE.
QMap<QString, QStringList> pageColumnLists() {
    const QStringList lines = pageLines();
    QMap<QString, QStringList> lists;
    static const QRegularExpression item(QStringLiteral("^- `(Q_[A-Za-z_]+)`[^(:]*\\(`([A-Z_0-9.]+)`[^:]*\\): (.*)$"));
    static const QRegularExpression name(QStringLiteral("`([A-Za-z_0-9]+)`"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("- `Q_"))) continue;
        QString whole = lines[i];
        while (i + 1 < lines.size() && lines[i + 1].startsWith(QLatin1String("  "))) whole += lines[++i].mid(1);
        const auto m = item.match(whole);
        if (!m.hasMatch()) continue;
        const QString text = m.captured(3);
        QStringList columns;
        for (auto it = name.globalMatch(text); it.hasNext();) columns << it.next().captured(1);
        // "the columns of `SOURCE`": another query's list, given above it.
        if (text.startsWith(QLatin1String("the columns of ")) && columns.size() == 1) columns = lists.value(columns[0]);
        lists.insert(m.captured(2), columns);
    }
    return lists;
}

// The names in the first column of the table under "| object | kind | used by |".
QStringList pageObjects() {
    const QStringList lines = pageLines();
    const qsizetype header = lines.indexOf(QStringLiteral("| object | kind | used by |"));
    QStringList objects;
    if (header < 0) return objects;
    static const QRegularExpression row(QStringLiteral("^\\| `([A-Z_]+\\.[A-Z_0-9]+)` \\|"));
    for (qsizetype i = header + 2; i < lines.size(); ++i) {
        const auto m = row.match(lines[i]);
        if (!m.hasMatch()) break;
        objects << m.captured(1);
    }
    return objects;
}

// Every schema-qualified name in the library's sources, upper-cased: the tables, views, sequences,
// packages and routines of its own statements.
QSet<QString> sourceObjects() {
    static const QRegularExpression qualified(QStringLiteral("\\bKOVRA(_[A-Z]+)?\\.[A-Z][A-Z0-9_]*\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QSet<QString> names;
    QDirIterator files(QStringLiteral(KF_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = qualified.globalMatch(text); it.hasNext();) names.insert(it.next().captured(0).toUpper());
    }
    return names;
}

class HostsPageColumns : public ::testing::Test {
protected:
    void SetUp() override {
        options.connectionName = QUuid::createUuid().toString();
        options.demo = kf::host::DemoData::No;
        db = kf::host::CreateHostDatabase(options);
    }
    void TearDown() override {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(options.connectionName);
    }
    // The columns a host statement gives, upper-cased, in its order.
    QStringList columns(const char *sql, const QVariantMap &params) {
        QSqlQuery q = kf::db::oracle::Run(db, QString::fromUtf8(sql), params);
        QStringList out;
        for (int i = 0; i < q.record().count(); ++i) out << q.record().fieldName(i).toUpper();
        return out;
    }

    kf::host::HostDatabaseOptions options;
    QSqlDatabase db;
};

TEST_F(HostsPageColumns, EachQuerysListIsTheColumnsOfTheHostsStatement) {
    const QVariantMap payment{{"sequencial_pagamento", 0.0}, {"data_pagamento", 46000.0}};
    struct Statement {
        const char *source, *sql;
        QVariantMap params;
    };
    const Statement statements[] = {
        {"V_PAGAMENTO_REMESSA", kf::host::kSqlQ_Pagamento, {{"sequencial_pagamento", 0.0}}},
        {"V_PARAMETRO_REMESSA", kf::host::kSqlQ_Parametro, {{"sequencial_conta_corrente", 0.0}}},
        {"V_ITEM_PAGAMENTO_REMESSA", kf::host::kSqlBaseArquivo, payment},
        {"V_ITEM_PAGAMENTO_PAGFOR", kf::host::kSqlBaseArquivoPagfor, payment},
        {"V_ITEM_PAGAMENTO_SAFRA", kf::host::kSqlBaseArquivoSafra, payment},
        {"V_ITEM_PAGAMENTO_CITIBANK", kf::host::kSqlBaseArquivoCitibank, payment},
        {"V_ITEM_PAGAMENTO_UNIBANCO", kf::host::kSqlBaseArquivoUnibanco, payment},
        {"V_ITEM_PAGAMENTO_HSBC", kf::host::kSqlBaseArquivoHsbc, payment},
        {"V_ITEM_PAGAMENTO_CNAB240", kf::host::kSqlBaseArquivoCnab240, payment},
        {"V_ITEM_PAGAMENTO_LOTE", kf::host::kSqlQ_Lote, {{"sequencial_pagamento", 0.0}}},
        {"KOVRA_FIN.PAGAMENTO_ELETRONICO", kf::host::kSqlQ_Remessa, {{"data", 46000.0}}},
        {"KOVRA_FIN.MODELO_RETORNO_PAGAMENTO", kf::host::kSqlQ_Retorno, {}},
        {"KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO",
         kf::host::kSqlQ_LocalizaPagamento,
         {{"id_titulo_pagar_modalidade", 0.0}}},
    };
    const QMap<QString, QStringList> page = pageColumnLists();
    EXPECT_EQ(page.size(), qsizetype(std::size(statements))) << "a list on the page for each statement, no other";
    for (const Statement &s : statements) {
        SCOPED_TRACE(s.source);
        const QStringList expected = columns(s.sql, s.params);
        EXPECT_FALSE(expected.isEmpty()) << "the statement gives no columns";
        if (!page.contains(QLatin1String(s.source))) {
            ADD_FAILURE() << "no list on the page";
            continue;
        }
        QStringList listed = page.value(QLatin1String(s.source));
        for (QString &c : listed) c = c.toUpper();
        EXPECT_EQ(listed, expected);
    }
}

// The return screen's result row is the library's own: the page's list is its columns, in order.
TEST_F(HostsPageColumns, TheReturnScreensListIsTheLibrarysResultRow) {
    QStringList library;
    for (const kf::returns::ColunaRetorno &c : kf::returns::kColunasRetorno) library << QLatin1String(c.nome);
    EXPECT_EQ(pageColumnLists().value(QStringLiteral("KOVRA_FIN.MODELO_RETORNO_PAGAMENTO")), library);
}

// A few columns read as the layouts and the readers name them, so that the comparison does not pass on
// lists both empty.
TEST_F(HostsPageColumns, TheListsNameTheLayoutsColumns) {
    const QMap<QString, QStringList> page = pageColumnLists();
    EXPECT_TRUE(page.value("V_PAGAMENTO_REMESSA").contains("NUMERO_PAGAMENTO"));
    EXPECT_TRUE(page.value("V_PAGAMENTO_REMESSA").contains("DATA_PAGAMENTO_ARQUIVO"));
    EXPECT_TRUE(page.value("V_PARAMETRO_REMESSA").contains("IDENTIFICACAO_EMPRESA"));
    EXPECT_TRUE(page.value("V_PARAMETRO_REMESSA").contains("CONTA_COMPLEMENTAR"));
    EXPECT_TRUE(page.value("V_PARAMETRO_REMESSA").contains("DIRETORIO_ARQUIVO_REMESSA"));
    EXPECT_TRUE(page.value("V_ITEM_PAGAMENTO_PAGFOR").contains("CGC_FORNECEDOR"));
    EXPECT_TRUE(page.value("V_ITEM_PAGAMENTO_CNAB240").contains("VALOR_TOTAL"));
    EXPECT_EQ(page.value("V_ITEM_PAGAMENTO_LOTE"),
              (QStringList{"NUMERO_LOTE", "MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "QTDE_LOTES"}));
    const QStringList retorno = page.value("KOVRA_FIN.MODELO_RETORNO_PAGAMENTO");
    ASSERT_EQ(retorno.size(), 28);
    EXPECT_EQ(retorno.first(), "ID");
    EXPECT_EQ(retorno[9], "CAMPO_TOTAL");
    EXPECT_EQ(retorno.last(), "AGENDAMENTO");
}

TEST(HostsPageObjects, EveryObjectTheLibraryNamesIsOnThePageAndNoOther) {
    const QStringList page = pageObjects();
    const QSet<QString> listed(page.begin(), page.end());
    EXPECT_EQ(listed.size(), page.size()) << "an object listed twice";
    const QSet<QString> source = sourceObjects();
    for (const QString &name : source - listed) ADD_FAILURE() << name.toStdString() << " is not on the page";
    for (const QString &name : listed - source) ADD_FAILURE() << name.toStdString() << " is named by no statement";
    // The ones a host met only as "no such table".
    for (const char *name : {"KOVRA_FIN.LOG_REMESSA_PAGFOR", "KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA",
                             "KOVRA.KOVRA_SESSION", "KOVRA.CONFIG_KOVRA", "KOVRA_FIN.PAGAMENTO_ELETRONICO"})
        EXPECT_TRUE(listed.contains(QLatin1String(name))) << name;
}

// The page says what the library's own queries carry and what a host must do for it.
TEST(HostsPageContract, ThePageStatesTheDatabaseNameCachedUpdatesTheClockAndTheFileSizeSignal) {
    const QString page = pageLines().join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QLatin1String("\"Data_Base\"")));
    EXPECT_TRUE(page.contains(QLatin1String("SetCachedUpdates(true)")));
    EXPECT_TRUE(page.contains(QLatin1String("kovrafin_SetClock")));
    EXPECT_TRUE(page.contains(QLatin1String("SIGXFSZ")));
}

} // namespace

// Every lookup the return readers make per line and the remittance generators per item (and the
// item queries whose joins run once per item) is answered through an index of the host's schema:
// SQLite's plan for it scans no table whole, so a read or a send stays linear in its lines.

#include "host/HostDatabase.h"
#include "host/schema/HostSchema.h"

#include "platform/db/oracle/OracleDialect.h"

#include "returns/CatalogoRetorno.h"

#include <QUuid>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

namespace {

// The plan's lines, one per step, for the failure message.
QStringList planOf(sqlite3 *handle, const QString &sqliteText) {
    QStringList lines;
    sqlite3_stmt *st = nullptr;
    const QByteArray text = "EXPLAIN QUERY PLAN " + sqliteText.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
        lines << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(st);
        return lines;
    }
    while (sqlite3_step(st) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return lines;
}

// The tables (and indexes, by their table) the statement reads from its first row to its last: a
// cursor the program opens on a b-tree of the file and rewinds, rather than seeks. Subqueries, views
// run as co-routines and sorts read what their own steps found, in cursors of their own, so they do
// not count; neither does an index or key lookup. This is what a "SCAN" step of the plan does.
QStringList fullScans(sqlite3 *handle, const QString &sqliteText) {
    std::map<int, QString> byRoot;
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(handle, "SELECT rootpage, tbl_name FROM sqlite_schema WHERE rootpage > 0", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            byRoot[sqlite3_column_int(st, 0)] =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
    }
    QStringList found;
    sqlite3_stmt *st = nullptr;
    const QByteArray text = "EXPLAIN " + sqliteText.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(handle))};
    }
    std::map<int, QString> cursors; // cursor -> the table it reads
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QByteArray opcode = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
        const int p1 = sqlite3_column_int(st, 2), p2 = sqlite3_column_int(st, 3);
        if (opcode == "OpenRead" || opcode == "OpenWrite") {
            const auto table = byRoot.find(p2);
            if (table != byRoot.end()) cursors[p1] = table->second;
        } else if (opcode == "Rewind" || opcode == "Last") {
            const auto cursor = cursors.find(p1);
            if (cursor != cursors.end() && !found.contains(cursor->second)) found << cursor->second;
        }
    }
    sqlite3_finalize(st);
    return found;
}

struct Case {
    std::string name;
    QString sql; // as the library or the host sends it
};

QString joined(const std::array<const char *, 4> &lines) {
    QStringList out;
    for (const char *l : lines)
        if (l) out << QString::fromUtf8(l);
    return out.join(QLatin1Char('\n'));
}

// The settled-title question for the items' titles, a list of 1000 at a time.
QString settledTitles() {
    QString list;
    for (int i = 0; i < 1000; ++i) list += (i ? QStringLiteral(", :t") : QStringLiteral(":t")) + QString::number(i);
    return QStringLiteral("SELECT /*PRG #7326*/ sequencial_titulo_pagar from kovra_fin.Titulo_Pagar \n"
                          "  where data_baixa is not null\n"
                          "    and sequencial_titulo_pagar in (") +
           list + QStringLiteral(")");
}

std::vector<Case> cases() {
    std::vector<Case> out;
    // The readers' lookups of each detail line, as their descriptions hold them.
    for (const kf::returns::DescricaoRetorno *d : kf::returns::TodasDescricoes())
        for (std::size_t i = 0; i < d->consultas.size(); ++i)
            if (d->consultas[i].sql[0])
                out.push_back(
                    {std::string("retorno ") + d->nome + " lookup " + std::to_string(i), joined(d->consultas[i].sql)});
    // The return screen's item of a modality, asked per line read.
    out.push_back({"return screen Q_LocalizaPagamento", QString::fromUtf8(kf::host::kSqlQ_LocalizaPagamento)});
    // The remittance frame's questions per item: a title settled, a supplier's kind.
    out.push_back({"remittance settled title",
                   QStringLiteral("SELECT /*PRG #7326*/ sequencial_titulo_pagar, codigo_fornecedor from "
                                  "kovra_fin.Titulo_Pagar \n  where sequencial_titulo_pagar = :sequencial\n"
                                  "    and data_baixa is not null")});
    out.push_back({"remittance settled titles, a list at a time", settledTitles()});
    out.push_back({"remittance supplier kind",
                   QStringLiteral("SELECT tipo_pessoa FROM kovra_mat.fornecedor\n WHERE codigo_fornecedor = :codigo")});
    // The host's item queries: one statement per send, whose joins run once per item.
    const std::pair<const char *, const char *> itemQueries[] = {
        {"item query", kf::host::kSqlBaseArquivo},
        {"item query PAGFOR", kf::host::kSqlBaseArquivoPagfor},
        {"item query Safra", kf::host::kSqlBaseArquivoSafra},
        {"item query Citibank", kf::host::kSqlBaseArquivoCitibank},
        {"item query Unibanco", kf::host::kSqlBaseArquivoUnibanco},
        {"item query HSBC", kf::host::kSqlBaseArquivoHsbc},
        {"item query CNAB 240", kf::host::kSqlBaseArquivoCnab240},
        {"CNAB 240 batches", kf::host::kSqlQ_Lote},
    };
    for (const auto &[name, sql] : itemQueries) out.push_back({name, QString::fromUtf8(sql)});
    // A CNAB 240 batch: the item query narrowed to one modality and service type.
    out.push_back(
        {"CNAB 240 batch by modality", QString::fromUtf8(kf::host::kSqlBaseArquivoCnab240) +
                                           QStringLiteral("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n"
                                                          "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ")});
    out.push_back({"CNAB 240 batch by service type",
                   QString::fromUtf8(kf::host::kSqlBaseArquivoCnab240) +
                       QStringLiteral("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC\n"
                                      "  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ")});
    return out;
}

class LookupPlan : public ::testing::Test {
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
    kf::host::HostDatabaseOptions options;
    QSqlDatabase db;
};

TEST_F(LookupPlan, EveryPerLineAndPerItemLookupIsIndexDriven) {
    const std::vector<Case> all = cases();
    ASSERT_GE(all.size(), 20u); // every reader has its lookups
    for (const Case &c : all) {
        SCOPED_TRACE(c.name);
        for (const auto &part : kf::db::oracle::ToSqlite(c.sql)) {
            const QStringList plan = planOf(kf::db::oracle::SqliteHandle(db), part.text);
            ASSERT_FALSE(plan.isEmpty()) << part.text.toStdString();
            ASSERT_FALSE(plan.front().startsWith(QLatin1String("error:"))) << plan.front().toStdString() << "\n"
                                                                           << part.text.toStdString();
            const QStringList scans = fullScans(kf::db::oracle::SqliteHandle(db), part.text);
            EXPECT_TRUE(scans.isEmpty()) << "reads whole: " << scans.join(QLatin1String(", ")).toStdString()
                                         << "\nplan:\n"
                                         << plan.join(QLatin1Char('\n')).toStdString() << "\nstatement:\n"
                                         << part.text.toStdString();
        }
    }
}

// The check itself: a lookup on a column without an index is a full scan, one through an index is not.
TEST_F(LookupPlan, TheCheckSeesAFullScan) {
    kf::db::oracle::Run(db, QStringLiteral("CREATE TABLE KOVRA.PLANO_TESTE (A NUMBER(10) PRIMARY KEY, B NUMBER(10))"));
    const auto scans = [this](const char *sql) {
        return fullScans(kf::db::oracle::SqliteHandle(db),
                         kf::db::oracle::ToSqlite(QString::fromUtf8(sql)).front().text);
    };
    EXPECT_EQ(scans("SELECT B FROM KOVRA.PLANO_TESTE WHERE B = :b"), QStringList{QStringLiteral("KOVRA.PLANO_TESTE")});
    EXPECT_TRUE(scans("SELECT B FROM KOVRA.PLANO_TESTE WHERE A = :a").isEmpty());
    EXPECT_TRUE(scans("SELECT B FROM (SELECT B FROM KOVRA.PLANO_TESTE WHERE A = :a ORDER BY B) V").isEmpty());
    // An index read from end to end is a scan too.
    EXPECT_EQ(scans("SELECT A FROM KOVRA.PLANO_TESTE ORDER BY A"), QStringList{QStringLiteral("KOVRA.PLANO_TESTE")});
}

} // namespace

#include "host/schema/StoredItems.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <sqlite3.h>

#include <map>
#include <set>

namespace kf::host {

const StoredItemRows kStoredItemRows[2] = {
    {"V_ITEM_CNAB240_ORIGEM", "V_ITEM_CNAB240_ORIGEM_TITULOS", "V_ITEM_CNAB240_ORIGEM_TRANSFERENCIAS",
     "KOVRA_FIN.ITEM_REMESSA_CNAB240", "V_ITEM_PAGAMENTO_CNAB240"},
    {"V_ITEM_HSBC_ORIGEM", "V_ITEM_HSBC_ORIGEM_TITULOS", "V_ITEM_HSBC_ORIGEM_TRANSFERENCIAS",
     "KOVRA_FIN.ITEM_REMESSA_HSBC", "V_ITEM_PAGAMENTO_HSBC"},
};

namespace {

// A table the derivation reads, by the alias the item views give it, and how a row of it (OLD or
// NEW, in place of %1) names the items whose stored rows it changes: the title items ('D') and the
// transfers ('T'), as an IN list of one key or as a SELECT; null where it names none.
struct Source {
    char alias;
    const char *table;
    const char *titleItems;
    const char *transfers;
};

#define KF_ITENS "SELECT I.SEQUENCIAL_ITEM_PAGAMENTO FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO I "
#define KF_TRANSFERENCIAS "SELECT X.ID_ITEM_PAGAMENTO_TRANSF FROM KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X "
const Source kSources[] = {
    {'I', "KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO", "%1.SEQUENCIAL_ITEM_PAGAMENTO", nullptr},
    {'X', "KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA", nullptr, "%1.ID_ITEM_PAGAMENTO_TRANSF"},
    {'P', "KOVRA_FIN.PAGAMENTO_ELETRONICO", KF_ITENS "WHERE I.SEQUENCIAL_PAGAMENTO = %1.SEQUENCIAL_PAGAMENTO",
     KF_TRANSFERENCIAS "WHERE X.SEQUENCIAL_PAGAMENTO = %1.SEQUENCIAL_PAGAMENTO"},
    {'T', "KOVRA_FIN.TITULO_PAGAR", KF_ITENS "WHERE I.SEQUENCIAL_TITULO_PAGAR = %1.SEQUENCIAL_TITULO_PAGAR", nullptr},
    {'F', "KOVRA_MAT.FORNECEDOR",
     KF_ITENS "JOIN KOVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR"
              " WHERE T.CODIGO_FORNECEDOR = %1.CODIGO_FORNECEDOR",
     nullptr},
    {'M', "KOVRA_FIN.TITULO_PAGAR_MODALIDADE",
     KF_ITENS "WHERE I.ID_TITULO_PAGAR_MODALIDADE = %1.ID_TITULO_PAGAR_MODALIDADE", nullptr},
    {'B', "KOVRA_FIN.BANCO",
     KF_ITENS "JOIN KOVRA_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE"
              " WHERE CAST(M.CODIGO_BANCO_FORNECEDOR AS INTEGER) = %1.CODIGO_BANCO",
     KF_TRANSFERENCIAS "JOIN KOVRA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = X.SEQUENCIAL_CONTA_DESTINO"
                       " WHERE C.CODIGO_BANCO = %1.CODIGO_BANCO"},
    {'R', "KOVRA_RH.PARAMETRO_PAGAMENTO_INSS",
     KF_ITENS "JOIN KOVRA_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE"
              " WHERE M.ID_PARAMETRO_PAGAMENTO_INSS = %1.ID_PARAMETRO_PAGAMENTO_INSS",
     nullptr},
    {'C', "KOVRA_FIN.CONTA_CORRENTE", nullptr,
     KF_TRANSFERENCIAS "WHERE X.SEQUENCIAL_CONTA_DESTINO = %1.SEQUENCIAL_CONTA_CORRENTE"},
    {'E', "KOVRA_FIS.EMPRESA", nullptr,
     KF_TRANSFERENCIAS "JOIN KOVRA_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = X.SEQUENCIAL_PAGAMENTO"
                       " WHERE P.CODIGO_EMPRESA = %1.CODIGO_EMPRESA"},
    {'Q', "KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO",
     KF_ITENS "JOIN KOVRA_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO"
              " WHERE P.SEQUENCIAL_CONTA_CORRENTE = %1.SEQUENCIAL_CONTA_CORRENTE",
     KF_TRANSFERENCIAS "JOIN KOVRA_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = X.SEQUENCIAL_PAGAMENTO"
                       " WHERE P.SEQUENCIAL_CONTA_CORRENTE = %1.SEQUENCIAL_CONTA_CORRENTE"},
};
#undef KF_ITENS
#undef KF_TRANSFERENCIAS

struct Column {
    QString name;
    QString declaredType; // empty: none, as an expression of the view has
};

// The derivation's columns with the types a query of it reports.
std::vector<Column> columnsOf(QSqlDatabase &db, const char *derivation) {
    sqlite3 *h = db::oracle::SqliteHandle(db);
    const QByteArray sql = QByteArray("SELECT * FROM ") + derivation;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        throw rtl::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(h)));
    std::vector<Column> columns;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const char *type = sqlite3_column_decltype(st, i);
        columns.push_back({QString::fromUtf8(sqlite3_column_name(st, i)), type ? QString::fromUtf8(type) : QString()});
    }
    sqlite3_finalize(st);
    return columns;
}

// Every column the derivation's halves read, by table alias (joins and expressions alike).
std::map<char, std::set<QString>> columnsRead(QSqlDatabase &db, const StoredItemRows &stored) {
    static const QRegularExpression reference(QStringLiteral("\\b([A-Z])\\.([A-Z][A-Z0-9_]*)\\b"));
    std::map<char, std::set<QString>> read;
    for (const char *half : {stored.titles, stored.transfers}) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"));
        q.addBindValue(QString::fromLatin1(half));
        if (!q.exec() || !q.next()) throw rtl::EDatabaseError(QStringLiteral("no view %1").arg(QLatin1String(half)));
        for (const QRegularExpressionMatch &m : reference.globalMatch(q.value(0).toString()))
            read[m.captured(1).at(0).toLatin1()].insert(m.captured(2));
    }
    return read;
}

const Source &sourceOf(char alias, const char *derivation) {
    for (const Source &s : kSources)
        if (s.alias == alias) return s;
    // A derivation that reads a table no trigger follows would keep stale rows.
    throw rtl::EDatabaseError(QStringLiteral("%1 reads table alias %2, which no stored-row trigger follows")
                                  .arg(QLatin1String(derivation), QChar::fromLatin1(alias)));
}

// The items a changed row names, for the rows it is seen as (OLD, NEW or both).
QString itemsOf(const char *selection, const QStringList &rows) {
    const QString text = QString::fromLatin1(selection);
    const bool select = text.startsWith(QLatin1String("SELECT"));
    QStringList parts;
    for (const QString &row : rows) parts << text.arg(row);
    return parts.join(select ? QStringLiteral(" UNION ") : QStringLiteral(", "));
}

// The stored rows of the items named are taken away and derived again from the derivation's half.
// A row written where none was can add or change an item's row but take none away: its rows are
// derived again over the ones kept.
QString rederive(const StoredItemRows &stored, const char *tipo, const char *half, const QString &items,
                 bool inserted) {
    const QString table = QLatin1String(stored.table);
    const QString derive =
        QStringLiteral("INSERT OR REPLACE INTO %1 SELECT * FROM %2 WHERE SEQUENCIAL_ITEM_PAGAMENTO IN (%3);\n")
            .arg(table, QLatin1String(half), items);
    if (inserted) return derive;
    return QStringLiteral("DELETE FROM %1 WHERE TIPO = '%2' AND SEQUENCIAL_ITEM_PAGAMENTO IN (%3);\n")
               .arg(table, QLatin1String(tipo), items) +
           derive;
}

QStringList triggers(const StoredItemRows &stored, int number, const Source &source, const std::set<QString> &read) {
    const QStringList columns(read.begin(), read.end());
    const struct {
        const char *suffix;
        QString when;
        QStringList rows;
        bool inserted;
    } events[] = {
        {"I", QStringLiteral("AFTER INSERT ON"), {QStringLiteral("NEW")}, true},
        {"U",
         QStringLiteral("AFTER UPDATE OF %1 ON").arg(columns.join(QStringLiteral(", "))),
         {QStringLiteral("OLD"), QStringLiteral("NEW")},
         false},
        {"D", QStringLiteral("AFTER DELETE ON"), {QStringLiteral("OLD")}, false},
    };
    QStringList out;
    for (const auto &e : events) {
        QString body;
        if (source.titleItems)
            body += rederive(stored, "D", stored.titles, itemsOf(source.titleItems, e.rows), e.inserted);
        if (source.transfers)
            body += rederive(stored, "T", stored.transfers, itemsOf(source.transfers, e.rows), e.inserted);
        out << QStringLiteral("CREATE TRIGGER KOVRA_FIN.ITEM_REMESSA_%1_%2_%3 %4 %5\nBEGIN\n%6END")
                   .arg(QString::number(number), QChar::fromLatin1(source.alias), QLatin1String(e.suffix), e.when,
                        QLatin1String(source.table), body);
    }
    return out;
}

} // namespace

QStringList StoredItemStatements(QSqlDatabase &db) {
    QStringList out;
    int number = 0;
    for (const StoredItemRows &stored : kStoredItemRows) {
        ++number;
        QStringList declared;
        for (const Column &c : columnsOf(db, stored.derivation))
            declared << (c.declaredType.isEmpty() ? c.name : c.name + u' ' + c.declaredType);
        const QString table = QLatin1String(stored.table);
        const QString name = table.mid(table.indexOf(u'.') + 1);
        out << QStringLiteral("CREATE TABLE %1 (%2)").arg(table, declared.join(QStringLiteral(", ")));
        out << QStringLiteral("CREATE UNIQUE INDEX KOVRA_FIN.UX_%1 ON %2 (TIPO, SEQUENCIAL_ITEM_PAGAMENTO)")
                   .arg(name, table);
        // The item query reads a payment's rows in its order; a batch the rows of one modality and
        // service type in the same order.
        out << QStringLiteral("CREATE INDEX KOVRA_FIN.IX_%1_PAGAMENTO ON %2 (SEQUENCIAL_PAGAMENTO, TIPO,"
                              " SEQUENCIAL_ITEM_PAGAMENTO)")
                   .arg(name, table);
        out << QStringLiteral("CREATE INDEX KOVRA_FIN.IX_%1_LOTE ON %2 (SEQUENCIAL_PAGAMENTO, MODALIDADE_PAGAMENTO,"
                              " FINALIDADE_DOC, TIPO, SEQUENCIAL_ITEM_PAGAMENTO)")
                   .arg(name, table);
        out << QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2").arg(QLatin1String(stored.view), table);
        out << QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(table, QLatin1String(stored.derivation));
        for (const auto &[alias, columns] : columnsRead(db, stored))
            out << triggers(stored, number, sourceOf(alias, stored.derivation), columns);
    }
    // The batches of a payment: the kept CNAB 240 rows are every item the item views join, and
    // their batch index holds the payment, modality and service type, so the batch query reads
    // that index alone instead of joining every item of the payment to its title and supplier.
    out << QStringLiteral("CREATE VIEW V_ITEM_PAGAMENTO_LOTE AS SELECT SEQUENCIAL_PAGAMENTO, MODALIDADE_PAGAMENTO,"
                          " FINALIDADE_DOC FROM %1")
               .arg(QLatin1String(kStoredItemRows[0].table));
    return out;
}

} // namespace kf::host

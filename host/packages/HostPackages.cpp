#include "host/packages/HostPackages.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/SqliteValues.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <sqlite3.h>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>

namespace kf::host {

namespace {

using db::oracle::ResultText;
using db::oracle::ResultTextOrNull;
using db::oracle::ValueText;

// A title's amounts at a date: its value, what its settlements dated up to the date paid of it (its
// payments and its invoice payments, each converted from its own currency into the one asked),
// whether it was settled by then, and its fine and daily interest once late. semCotacao: a settlement
// in another currency has no quote to convert it by, so what was paid is not known.
struct TitleAt {
    bool found = false, failed = false, semCotacao = false;
    double valor = 0, pago = 0, multa = 0, moraDiaria = 0, diasAtraso = 0;
    bool liquidado = false;
    double aberto() const { return liquidado ? 0 : valor - pago; }
};

// The amounts of the title a routine read last, for the other routines that the same row of the same
// run of a calling statement asks about the same title at the same date (a list asks up to seven per
// row). Good only while nothing changed since: no new run of a calling statement of these routines
// (each starts with its call sites empty), no row changed by this connection, and no statement that
// writes running meanwhile (its changes count only once it ends). Within one run the statement's
// snapshot holds for the routines' reads too.
struct TitleMemo {
    bool valid = false;
    quint64 run = 0;
    sqlite3_int64 changes = 0;
    double key = 0, before = 0;
    std::optional<double> index; // the currency asked; none: the title's own
    TitleAt value;
};

struct Session {
    quint64 runs = 0;        // calling statements' runs the title routines began
    bool memoAllowed = true; // no writing statement was running when the present run began
    TitleMemo title;
    QString role;
    QVariant company;
    QVariant noInsert = 0, noUpdate = 0, noDelete = 0;
    QList<AccountingInconsistency> pending;
};

// Sessions by connection, so that the host and tests reach the state the routines keep.
struct Sessions {
    QMutex mutex;
    std::unordered_map<sqlite3 *, Session *> byHandle;
};

Sessions &sessions() {
    static Sessions s;
    return s;
}

Session &sessionOf(const QSqlDatabase &db) {
    Sessions &s = sessions();
    QMutexLocker lock(&s.mutex);
    const auto it = s.byHandle.find(db::oracle::SqliteHandle(db));
    if (it == s.byHandle.end())
        throw rtl::EDatabaseError(QStringLiteral("The host packages are not registered on this connection"));
    return *it->second;
}

Session *session(sqlite3_context *ctx) { return static_cast<Session *>(sqlite3_user_data(ctx)); }

void resultVariant(sqlite3_context *ctx, const QVariant &v) {
    if (v.isNull() || !v.isValid())
        sqlite3_result_null(ctx);
    else if (v.typeId() == QMetaType::Double)
        sqlite3_result_double(ctx, v.toDouble());
    else if (v.canConvert<qint64>() && v.typeId() != QMetaType::QString)
        sqlite3_result_int64(ctx, v.toLongLong());
    else
        ResultText(ctx, v.toString());
}

// The password of the roles the library sets; unset, every role that needs one is refused.
struct RoleSetting {
    QMutex mutex;
    std::optional<QString> secret;
};

RoleSetting &roleSetting() {
    static RoleSetting r;
    return r;
}

// Compares without stopping at the first difference.
bool sameSecret(const QString &given, const QString &expected) {
    const QByteArray a = given.toUtf8(), b = expected.toUtf8();
    unsigned diff = unsigned(a.size() ^ b.size());
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i)
        diff |= unsigned(uchar(i < a.size() ? a[i] : 0) ^ uchar(i < b.size() ? b[i] : 0));
    return diff == 0 && !expected.isEmpty();
}

// SET ROLE as the server answers it: NONE and ALL need no password, any other role the host's.
void setRole(sqlite3_context *ctx, int, sqlite3_value **argv) {
    const QString role = ValueText(argv[0]);
    bool granted = false;
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        granted = role == QLatin1String("NONE") || role == QLatin1String("ALL");
    } else {
        RoleSetting &r = roleSetting();
        QMutexLocker lock(&r.mutex);
        granted = r.secret && sameSecret(ValueText(argv[1]), *r.secret);
    }
    if (!granted) {
        const QByteArray message =
            QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role).toUtf8();
        sqlite3_result_error(ctx, message.constData(), int(message.size()));
        return;
    }
    session(ctx)->role = role;
    sqlite3_result_null(ctx);
}

void setNlsParameters(sqlite3_context *ctx, int, sqlite3_value **) {
    sqlite3_result_null(ctx); // the connection's conversions already follow the session's settings
}

void setEmpresa(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Session *s = session(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        s->company = QVariant();
    else
        s->company = qint64(sqlite3_value_double(argv[0]));
    sqlite3_result_null(ctx);
}

void getEmpresa(sqlite3_context *ctx, int, sqlite3_value **) { resultVariant(ctx, session(ctx)->company); }
void getNoInsert(sqlite3_context *ctx, int, sqlite3_value **) { resultVariant(ctx, session(ctx)->noInsert); }
void getNoUpdate(sqlite3_context *ctx, int, sqlite3_value **) { resultVariant(ctx, session(ctx)->noUpdate); }
void getNoDelete(sqlite3_context *ctx, int, sqlite3_value **) { resultVariant(ctx, session(ctx)->noDelete); }

void mensagemErro(sqlite3_context *ctx, int, sqlite3_value **argv) {
    ResultTextOrNull(ctx, TranslateErrorMessage(ValueText(argv[0])));
}

bool run(sqlite3 *db, const char *sql, const std::function<void(sqlite3_stmt *)> &bind = {}) {
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    if (bind) bind(stmt);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void bindText(sqlite3_stmt *stmt, int index, const QString &value) {
    if (value.isEmpty()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void gravaInconsistencia(sqlite3_context *ctx, int, sqlite3_value **) {
    Session *s = session(ctx);
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    for (const AccountingInconsistency &row : s->pending) {
        static const QByteArray insert =
            db::oracle::MapSchemaNames(
                QStringLiteral("INSERT INTO KOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                               "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"))
                .toUtf8();
        const bool ok = run(db, insert.constData(), [&](sqlite3_stmt *st) {
            sqlite3_bind_int(st, 1, row.empresa);
            if (row.data.isValid())
                sqlite3_bind_double(st, 2, rtl::FromQDate(row.data));
            else
                sqlite3_bind_null(st, 2);
            bindText(st, 3, row.chave);
            bindText(st, 4, row.especie);
            bindText(st, 5, row.documento);
            bindText(st, 6, row.descricao);
        });
        if (!ok) {
            sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
            return;
        }
    }
    s->pending.clear();
    sqlite3_result_null(ctx);
}

void zeraInconsistencia(sqlite3_context *ctx, int, sqlite3_value **) {
    session(ctx)->pending.clear();
    sqlite3_result_null(ctx);
}

// 1 when the host released that due date for that user (a row of KOVRA_FIN.LIBERACAO_VENCIMENTO), else 0.
void liberacaoVencimentoPagar(sqlite3_context *ctx, int, sqlite3_value **argv) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt *stmt = nullptr;
    static const QByteArray sql =
        db::oracle::MapSchemaNames(
            QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.LIBERACAO_VENCIMENTO WHERE CODIGO_EMPRESA = ?1 "
                           "AND CODIGO_FORNECEDOR = ?2 AND NUMERO_TITULO = ?3 AND USUARIO_LIBERADO = ?4 "
                           "AND CAST(DATA_VENCIMENTO AS INTEGER) = CAST(?5 AS INTEGER)"))
            .toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    for (int i = 0; i < 5; ++i) sqlite3_bind_value(stmt, i + 1, argv[i]);
    const bool released = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int64(stmt, 0) > 0;
    sqlite3_finalize(stmt);
    sqlite3_result_int(ctx, released ? 1 : 0);
}

// One row of a statement of the host's tables, its two-part names mapped; false when there is none or
// the statement fails (the error is then the context's result).
//
// The statement is kept at the routine's call site as SQLite's auxiliary data of one argument (the
// date the list binds once): SQLite keeps it while that argument stays the same and finalises it
// when the calling statement is reset or finalised, so a list calls each routine per row without
// preparing its statement again, and nothing outlives the calling statement (a connection closes
// only once its statements are gone). Where the argument changes per call, SQLite drops the
// statement after the call, as a statement prepared per call was.
struct Row {
    Row(sqlite3_context *context, int keptOnArgument) : ctx(context), argument(keptOnArgument) {}
    ~Row() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        if (!kept) sqlite3_set_auxdata(ctx, argument, stmt, finalizeStatement); // may finalise it at once
    }
    Row(const Row &) = delete;
    Row &operator=(const Row &) = delete;

    double number(int column) const { return sqlite3_column_double(stmt, column); }
    bool isNull(int column) const { return sqlite3_column_type(stmt, column) == SQLITE_NULL; }

    static void finalizeStatement(void *p) { sqlite3_finalize(static_cast<sqlite3_stmt *>(p)); }

    sqlite3_context *ctx;
    int argument;
    sqlite3_stmt *stmt = nullptr;
    bool kept = false;   // the call site's statement from an earlier call
    bool failed = false; // the error is the context's result already
};

bool firstRow(sqlite3_context *ctx, const QByteArray &sql, Row &row, const std::function<void(sqlite3_stmt *)> &bind) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    row.stmt = static_cast<sqlite3_stmt *>(sqlite3_get_auxdata(ctx, row.argument));
    row.kept = row.stmt != nullptr;
    if (!row.kept && sqlite3_prepare_v2(db, sql.constData(), -1, &row.stmt, nullptr) != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        sqlite3_finalize(row.stmt);
        row.stmt = nullptr;
        row.failed = true;
        return false;
    }
    bind(row.stmt);
    const int rc = sqlite3_step(row.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        row.failed = true;
    }
    return rc == SQLITE_ROW;
}

QByteArray hostSql(const char *sql) { return db::oracle::MapSchemaNames(QString::fromLatin1(sql)).toUtf8(); }

// The day after a date's day: payments and settlements dated up to the date come before it.
double dayAfter(sqlite3_value *date) { return std::floor(sqlite3_value_double(date)) + 1; }

// KOVRA.PERMISSAO_EMPRESA(company): 1 for a company of the user's list (KOVRA.EMPRESAS_PERMITIDAS), else 0.
void permissaoEmpresa(sqlite3_context *ctx, int, sqlite3_value **argv) {
    static const QByteArray sql = hostSql("SELECT 1 FROM KOVRA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = ?1");
    Row row(ctx, 0);
    const bool found = firstRow(ctx, sql, row, [&](sqlite3_stmt *st) { sqlite3_bind_value(st, 1, argv[0]); });
    if (!row.failed) sqlite3_result_int(ctx, found ? 1 : 0);
}

// The quotes one call site of KOVRA_FIN.VALOR_INDICE answered in the calling statement's run, by
// index, beside the site's statement; kept as the date argument's auxiliary data as Row keeps its
// statement. A list asks the same one or two currencies at the one date it binds on every row: each
// is read once per run, not once per row and column.
struct QuoteSite {
    ~QuoteSite() { sqlite3_finalize(stmt); }
    static void destroy(void *p) { delete static_cast<QuoteSite *>(p); }
    static constexpr std::size_t kKept = 64; // indexes a site remembers; later ones are read per call

    sqlite3_stmt *stmt = nullptr;
    std::unordered_map<double, std::optional<double>> quotes; // NULL when the index has no quote yet
};

void resultQuote(sqlite3_context *ctx, const std::optional<double> &quote) {
    if (quote)
        sqlite3_result_double(ctx, *quote);
    else
        sqlite3_result_null(ctx);
}

// KOVRA_FIN.VALOR_INDICE(index, date): 1 for the national currency (MOEDA_NACIONAL), else the index's
// latest quote on or before the date, NULL when it has none.
void valorIndice(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const int type = sqlite3_value_type(argv[0]);
    const bool numeric = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    const double code = sqlite3_value_double(argv[0]);
    auto *site = static_cast<QuoteSite *>(sqlite3_get_auxdata(ctx, 1));
    if (site && numeric) {
        const auto it = site->quotes.find(code);
        if (it != site->quotes.end()) {
            resultQuote(ctx, it->second);
            return;
        }
    }
    static const QByteArray sql = hostSql(
        "SELECT CASE WHEN ?1 = (SELECT MOEDA_NACIONAL FROM KOVRA.CONFIG_KOVRA LIMIT 1) THEN 1 ELSE"
        " (SELECT VALOR FROM KOVRA_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = ?1 AND DATA < ?2 ORDER BY DATA DESC LIMIT 1) END");
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    const bool fresh = site == nullptr;
    if (fresh) {
        site = new QuoteSite;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &site->stmt, nullptr) != SQLITE_OK) {
            sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
            delete site;
            return;
        }
    }
    sqlite3_bind_value(site->stmt, 1, argv[0]);
    sqlite3_bind_double(site->stmt, 2, dayAfter(argv[1]));
    const int rc = sqlite3_step(site->stmt);
    if (rc == SQLITE_ROW) {
        std::optional<double> quote;
        if (sqlite3_column_type(site->stmt, 0) != SQLITE_NULL) quote = sqlite3_column_double(site->stmt, 0);
        resultQuote(ctx, quote);
        if (numeric && site->quotes.size() < QuoteSite::kKept) site->quotes.emplace(code, quote);
    } else if (rc == SQLITE_DONE) {
        sqlite3_result_null(ctx);
    } else {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    }
    sqlite3_reset(site->stmt);
    if (fresh) sqlite3_set_auxdata(ctx, 1, site, QuoteSite::destroy); // may destroy it at once
}

// KOVRA_FIN.DESCRICAO_TITULO(title): the customer's name for a customer's title, else the supplier's.
void descricaoTitulo(sqlite3_context *ctx, int, sqlite3_value **argv) {
    static const QByteArray sql =
        hostSql("SELECT COALESCE(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) FROM KOVRA_FIN.TITULO_PAGAR T"
                " LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
                " LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                " WHERE T.SEQUENCIAL_TITULO_PAGAR = ?1");
    Row row(ctx, 0);
    const bool found = firstRow(ctx, sql, row, [&](sqlite3_stmt *st) { sqlite3_bind_value(st, 1, argv[0]); });
    if (row.failed) return;
    if (!found || row.isNull(0)) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_value(ctx, sqlite3_column_value(row.stmt, 0));
}

// before: the day the payments and the settlement must come before.
// Whether a statement that writes is running on the connection (a routine called from it must see
// what it has changed so far).
bool writing(sqlite3 *db) {
    for (sqlite3_stmt *st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st))
        if (sqlite3_stmt_busy(st) && !sqlite3_stmt_readonly(st)) return true;
    return false;
}

TitleAt titleAtRead(sqlite3_context *ctx, sqlite3_value *key, double before, sqlite3_value *index);

// index: the currency the amounts are asked in; nullptr or NULL, the title's own.
TitleAt titleAt(sqlite3_context *ctx, sqlite3_value *key, double before, sqlite3_value *index = nullptr) {
    Session *s = session(ctx);
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    if (!sqlite3_get_auxdata(ctx, 1)) { // a new run of the calling statement, or a date that changes per call
        ++s->runs;
        s->memoAllowed = !writing(db);
    }
    auto isNumber = [](sqlite3_value *v) {
        const int type = sqlite3_value_type(v);
        return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    };
    const bool ownCurrency = !index || sqlite3_value_type(index) == SQLITE_NULL;
    const bool numeric = s->memoAllowed && isNumber(key) && (ownCurrency || isNumber(index));
    const double k = sqlite3_value_double(key);
    const std::optional<double> currency = ownCurrency ? std::nullopt : std::optional(sqlite3_value_double(index));
    const sqlite3_int64 changes = sqlite3_total_changes64(db);
    TitleMemo &m = s->title;
    if (numeric && m.valid && m.run == s->runs && m.changes == changes && m.key == k && m.before == before &&
        m.index == currency)
        return m.value;
    const TitleAt t = titleAtRead(ctx, key, before, ownCurrency ? nullptr : index);
    m.valid = numeric && !t.failed;
    if (m.valid) {
        m.run = s->runs;
        m.changes = changes;
        m.key = k;
        m.before = before;
        m.index = currency;
        m.value = t;
    }
    return t;
}

// The national value of one unit of the currency on the day of the date: 1 for the national currency,
// else the currency's latest quote on or before that day (NULL when it has none yet).
QString quoteOn(const char *currency, const char *date) {
    return QStringLiteral("CASE WHEN %1 = (SELECT MOEDA_NACIONAL FROM KOVRA.CONFIG_KOVRA LIMIT 1) THEN 1 ELSE"
                          " (SELECT Q.VALOR FROM KOVRA_FIN.COTACAO_INDICE Q WHERE Q.CODIGO_INDICE = %1"
                          " AND Q.DATA < CAST(%2 AS INTEGER) + 1 ORDER BY Q.DATA DESC LIMIT 1) END")
        .arg(QLatin1String(currency), QLatin1String(date));
}

// What the title's settlements dated before ?2 paid of it, in the currency ?3 (NULL: the title's own),
// NULL when one of them has no quote to convert it by. A payment counts its gross value in the
// currency it was paid in (none recorded: the title's), worth its own quote when it has one, else
// the currency's quote of its day; an invoice payment counts its value in the title's currency. A
// value in another currency than the one asked is converted through its national value at the quote
// of the asked currency on the settlement's day.
QString settledSql() {
    const char *asked = "COALESCE(?3, T.CODIGO_INDICE)";
    const QString pago =
        QStringLiteral(
            "SELECT CASE WHEN COALESCE(P.MOEDA_PAGAMENTO, T.CODIGO_INDICE) = %1 THEN P.VALOR_BRUTO"
            "            ELSE P.VALOR_BRUTO * CASE WHEN COALESCE(P.MOEDA_PAGAMENTO, T.CODIGO_INDICE) ="
            "                                           (SELECT MOEDA_NACIONAL FROM KOVRA.CONFIG_KOVRA LIMIT 1) THEN 1"
            "                                      WHEN P.VALOR_COTACAO > 0 THEN P.VALOR_COTACAO ELSE %2 END / (%3) END V"
            "  FROM KOVRA_FIN.PAGAMENTO_TITULO P"
            " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND P.DATA_PAGAMENTO < ?2")
            .arg(QLatin1String(asked), quoteOn("COALESCE(P.MOEDA_PAGAMENTO, T.CODIGO_INDICE)", "P.DATA_PAGAMENTO"),
                 quoteOn(asked, "P.DATA_PAGAMENTO"));
    const QString fatura =
        QStringLiteral("SELECT CASE WHEN T.CODIGO_INDICE = %1 THEN F.VALOR ELSE F.VALOR * (%2) / (%3) END V"
                       "  FROM KOVRA_FIN.PAGAMENTO_FATURA F"
                       " WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND F.DATA_PAGAMENTO < ?2")
            .arg(QLatin1String(asked), quoteOn("T.CODIGO_INDICE", "F.DATA_PAGAMENTO"),
                 quoteOn(asked, "F.DATA_PAGAMENTO"));
    return QStringLiteral("(SELECT CASE WHEN COUNT(*) = COUNT(V) THEN TOTAL(V) END FROM (%1 UNION ALL %2))")
        .arg(pago, fatura);
}

TitleAt titleAtRead(sqlite3_context *ctx, sqlite3_value *key, double before, sqlite3_value *index) {
    static const QByteArray sql =
        db::oracle::MapSchemaNames(
            QStringLiteral("SELECT T.VALOR, %1,"
                           "       T.DATA_BAIXA IS NOT NULL AND T.DATA_BAIXA < ?2, COALESCE(T.MULTA, 0),"
                           "       COALESCE(T.MORA_DIARIA, 0), ?2 - 1 - CAST(T.DATA_VENCIMENTO AS INTEGER)"
                           "  FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = ?1")
                .arg(settledSql()))
            .toUtf8();
    TitleAt t;
    Row row(ctx, 1);
    if (!firstRow(ctx, sql, row, [&](sqlite3_stmt *st) {
            sqlite3_bind_value(st, 1, key);
            sqlite3_bind_double(st, 2, before);
            if (index)
                sqlite3_bind_value(st, 3, index);
            else
                sqlite3_bind_null(st, 3);
        })) {
        t.failed = row.failed;
        return t;
    }
    t.found = true;
    t.valor = row.number(0);
    t.semCotacao = row.isNull(1);
    t.pago = row.number(1);
    t.liquidado = sqlite3_column_int(row.stmt, 2) != 0;
    t.multa = row.number(3);
    t.moraDiaria = row.number(4);
    t.diasAtraso = row.isNull(5) ? 0 : row.number(5);
    return t;
}

TitleAt titleAt(sqlite3_context *ctx, sqlite3_value *key, sqlite3_value *date, sqlite3_value *index = nullptr) {
    return titleAt(ctx, key, dayAfter(date), index);
}

bool hasNullArgument(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    for (int i = 0; i < qMin(argc, 2); ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return true;
        }
    return false;
}

// KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(title, date): VALOR less what its settlements up to the date
// paid of it; 0 once settled. VALOR_ABERTO(title): the same over every settlement recorded, whatever
// its date.
void valorAberto(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (hasNullArgument(ctx, argc, argv)) return;
    const TitleAt t =
        argc == 1 ? titleAt(ctx, argv[0], std::numeric_limits<double>::max()) : titleAt(ctx, argv[0], argv[1]);
    if (t.failed) return;
    if (t.found && (t.liquidado || !t.semCotacao))
        sqlite3_result_double(ctx, t.aberto());
    else
        sqlite3_result_null(ctx);
}

// KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(title, date[, index]): what the settlements up to the date
// paid of the title, in the index's currency (without one, the title's). VALOR_PAGO(title): every
// settlement recorded, whatever its date, in the title's currency.
void valorLiquidado(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (hasNullArgument(ctx, argc, argv)) return;
    const TitleAt t = argc == 1   ? titleAt(ctx, argv[0], std::numeric_limits<double>::max())
                      : argc == 2 ? titleAt(ctx, argv[0], argv[1])
                                  : titleAt(ctx, argv[0], argv[1], argv[2]);
    if (t.failed) return;
    if (t.found && !t.semCotacao)
        sqlite3_result_double(ctx, t.pago);
    else
        sqlite3_result_null(ctx);
}

// KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(title, date): the open value, plus the fine and the daily
// interest of each day past the due date when the title is still open and late at the date.
void valorAtualizado(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (hasNullArgument(ctx, argc, argv)) return;
    const TitleAt t = titleAt(ctx, argv[0], argv[1]);
    if (t.failed) return;
    if (!t.found || (t.semCotacao && !t.liquidado)) {
        sqlite3_result_null(ctx);
        return;
    }
    double valor = t.aberto();
    if (valor > 0 && t.diasAtraso > 0) valor += t.multa + t.moraDiaria * t.diasAtraso;
    sqlite3_result_double(ctx, valor);
}

void destroySession(void *p) {
    auto *s = static_cast<Session *>(p);
    Sessions &all = sessions();
    {
        QMutexLocker lock(&all.mutex);
        for (auto it = all.byHandle.begin(); it != all.byHandle.end(); ++it)
            if (it->second == s) {
                all.byHandle.erase(it);
                break;
            }
    }
    delete s;
}

struct Routine {
    const char *dotted;
    int argc;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
};

const Routine kRoutines[] = {
    {"KOVRA.SET_NLS_PARAMETERS", 0, setNlsParameters},
    {"KOVRA.PKG_KOVRA.SET_EMPRESA", 1, setEmpresa},
    {"KOVRA.PKG_KOVRA.GET_EMPRESA", 0, getEmpresa},
    {"KOVRA.PKG_KOVRA.GET_NO_INSERT", 0, getNoInsert},
    {"KOVRA.PKG_KOVRA.GET_NO_UPDATE", 0, getNoUpdate},
    {"KOVRA.PKG_KOVRA.GET_NO_DELETE", 0, getNoDelete},
    {"KOVRA.PKG_ERRO.MENSAGEM_ERRO", 1, mensagemErro},
    {"KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0, gravaInconsistencia},
    {"KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, zeraInconsistencia},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR", 5, liberacaoVencimentoPagar},
    {"KOVRA.PERMISSAO_EMPRESA", 1, permissaoEmpresa},
    {"KOVRA_FIN.VALOR_INDICE", 2, valorIndice},
    {"KOVRA_FIN.DESCRICAO_TITULO", 1, descricaoTitulo},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", 1, valorAberto},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", 2, valorAberto},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", 2, valorLiquidado},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", 3, valorLiquidado},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", 1, valorLiquidado},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", 2, valorAtualizado},
};

} // namespace

void RegisterPackages(QSqlDatabase &db) {
    sqlite3 *h = db::oracle::SqliteHandle(db);
    if (!h) throw rtl::EDatabaseError(QStringLiteral("The host packages need a SQLite connection"));
    auto *s = new Session;
    {
        Sessions &all = sessions();
        QMutexLocker lock(&all.mutex);
        all.byHandle[h] = s;
    }
    bool first = true;
    for (const Routine &r : kRoutines) {
        db::oracle::RegisterRoutine(QString::fromLatin1(r.dotted));
        const QByteArray name = db::oracle::RoutineName(QString::fromLatin1(r.dotted)).toUtf8();
        const int rc = sqlite3_create_function_v2(h, name.constData(), r.argc, SQLITE_UTF8, s, r.fn, nullptr, nullptr,
                                                  first ? &destroySession : nullptr);
        if (rc != SQLITE_OK) throw rtl::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(h)));
        first = false;
    }
    // The statement the dialect sends for SET ROLE (not a package routine)
    if (sqlite3_create_function_v2(h, "ora_set_role", 2, SQLITE_UTF8, s, setRole, nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        throw rtl::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(h)));
}

void SetRoleSecret(const QString &secret) {
    RoleSetting &r = roleSetting();
    QMutexLocker lock(&r.mutex);
    r.secret = secret;
}

QString CurrentRole(QSqlDatabase &db) { return sessionOf(db).role; }

void SetPermissionFlags(QSqlDatabase &db, const QVariant &noInsert, const QVariant &noUpdate,
                        const QVariant &noDelete) {
    Session &s = sessionOf(db);
    s.noInsert = noInsert;
    s.noUpdate = noUpdate;
    s.noDelete = noDelete;
}

QVariant CurrentCompany(QSqlDatabase &db) { return sessionOf(db).company; }

void AddPendingInconsistency(QSqlDatabase &db, const AccountingInconsistency &row) {
    sessionOf(db).pending.append(row);
}

int PendingInconsistencies(QSqlDatabase &db) { return int(sessionOf(db).pending.size()); }

QString TranslateErrorMessage(const QString &raw) {
    struct Known {
        const char *pattern;
        const char *message;
    };
    // The server's codes and the engine's own texts for the same faults.
    static const Known known[] = {
        {"ORA-00001|UNIQUE constraint failed", "Registro já cadastrado (chave duplicada)."},
        {"ORA-02292", "Registro não pode ser excluído: existem registros dependentes."},
        {"ORA-02291|FOREIGN KEY constraint failed", "Registro relacionado não encontrado."},
        {"ORA-01400|NOT NULL constraint failed", "Campo obrigatório não preenchido."},
        {"ORA-01722", "Número inválido."},
        {"ORA-00942|no such table", "Tabela ou visão inexistente."},
        {"ORA-02289", "Sequência inexistente."},
        {"ORA-01017", "Usuário ou senha inválidos."},
    };
    for (const Known &k : known)
        if (QRegularExpression(QString::fromLatin1(k.pattern)).match(raw).hasMatch())
            return QString::fromUtf8(k.message);
    // A message the application raised itself (ORA-20000 to ORA-20999): its own text, without the stack.
    static const QRegularExpression application(QStringLiteral("ORA-20\\d\\d\\d: ([^\\n]*)"));
    const QRegularExpressionMatch m = application.match(raw);
    if (m.hasMatch()) return m.captured(1).trimmed();
    return raw;
}

} // namespace kf::host

/*
 * Supplies the SQLite scalar functions behind the dotted routines that the receipts call.
 * RegisterReceiptPackages walks one table and binds each callback to the open connection, and
 * SQLite then calls them from inside running statements. The mask callbacks work on their
 * arguments alone, while the title callbacks prepare a query on the calling connection each time
 * and turn its rows into one number or one joined text. A failed query is reported through the
 * function's context, so the error surfaces in the statement that made the call.
 */
#include "host/packages/ReceiptPackages.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/SqliteValues.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QStringList>
#include <sqlite3.h>
#include <cmath>

namespace kf::host {

namespace {

using db::oracle::ResultText;
using db::oracle::ValueText;

QString digits(const QString &value) {
    QString out;
    for (QChar c : value)
        if (c.isDigit()) out += c;
    return out;
}

// The digits, left-padded with zeros to the mask's count of '#', put into the mask.
QString masked(const QString &value, const QString &mask) {
    // rightJustified pads but does not cut, so there is a digit for each '#' and d[next++] stays
    // in range. 191 under the CNPJ mask becomes 00000000000191 and then 00.000.000/0001-91.
    const QString d = digits(value).rightJustified(int(mask.count(u'#')), u'0');
    QString out;
    qsizetype next = 0;
    for (QChar m : mask) out += m == u'#' ? d[next++] : m;
    // Digits beyond the mask are kept at the end rather than lost; a value that fits appends
    // nothing.
    return out + d.mid(next);
}

// KOVRA.FORMATA_CNPJ(number): "##.###.###/####-##"; NULL stays NULL.
void formataCnpj(sqlite3_context *ctx, int, sqlite3_value **argv) {
    // NULL has to leave before masked(), which turns a value without digits into a mask full of
    // zeros.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    ResultText(ctx, masked(ValueText(argv[0]), QStringLiteral("##.###.###/####-##")));
}

// KOVRA.FORMATA_CPF(number): "###.###.###-##"; NULL stays NULL.
void formataCpf(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    ResultText(ctx, masked(ValueText(argv[0]), QStringLiteral("###.###.###-##")));
}

// KOVRA.FORMATA_RG_INSCRICAO(registration, person type, state): a legal person's São Paulo
// registration of 12 digits as "###.###.###.###"; any other as stored, trimmed.
void formataRgInscricao(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QString inscricao = ValueText(argv[0]).trimmed();
    // The length is counted on the digits alone, and with exactly twelve of them masked() neither
    // pads nor appends.
    if (ValueText(argv[1]) == QLatin1String("J") && ValueText(argv[2]) == QLatin1String("SP") &&
        digits(inscricao).size() == 12)
        return ResultText(ctx, masked(inscricao, QStringLiteral("###.###.###.###")));
    ResultText(ctx, inscricao);
}

// Finalizes the statement on each way out of a callback. Finalizing a null pointer does nothing,
// so a failed prepare needs no special case; a copy would finalize twice, hence the passing by
// reference.
struct Statement {
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// On false the error is already set on the context, so the caller just returns. The SQL is written
// with schema-qualified names and goes through MapSchemaNames before SQLite compiles it.
bool prepare(sqlite3_context *ctx, const char *sql, Statement &st) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    const QByteArray mapped = db::oracle::MapSchemaNames(QString::fromLatin1(sql)).toUtf8();
    if (sqlite3_prepare_v2(db, mapped.constData(), -1, &st.stmt, nullptr) == SQLITE_OK) return true;
    sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    return false;
}

// KOVRA_FIN.VALOR_LIQUIDO_PAGAR(title): VALOR less the abatement plus the interest (ABATIMENTO and
// VALOR_JUROS, empty as 0); NULL for an unknown title.
void valorLiquidoPagar(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Statement st;
    if (!prepare(ctx,
                 "SELECT COALESCE(VALOR, 0) - COALESCE(ABATIMENTO, 0) + COALESCE(VALOR_JUROS, 0)"
                 "  FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?1",
                 st))
        return;
    sqlite3_bind_value(st.stmt, 1, argv[0]);
    const int rc = sqlite3_step(st.stmt);
    // COALESCE keeps a found title's result from being NULL, so NULL can only mean that no row
    // matched. A title of 1000 with an abatement of 50 and no interest gives 950.
    if (rc == SQLITE_ROW)
        sqlite3_result_double(ctx, sqlite3_column_double(st.stmt, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
}

// The column holds a day number whose fraction is the time of day; floor removes the fraction
// before decoding. NULL gives an empty string, which concatena leaves out.
QString dateText(sqlite3_stmt *st, int column) {
    if (sqlite3_column_type(st, column) == SQLITE_NULL) return {};
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(std::floor(sqlite3_column_double(st, column)), year, month, day);
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

// The selected titles (IN-list key 0) of a payee: the customer for customer titles, else the supplier.
// With a date, only those with a title payment on that day.
enum class Column { Numero, Emissao, Vencimento, Observacao };

// One query serves the four routines and column picks what is collected. The caller must have
// filled CLAUSULA_IN under key 0 beforehand. The order by title key keeps the four texts in the
// same sequence.
void concatena(sqlite3_context *ctx, sqlite3_value **argv, Column column) {
    Statement st;
    if (!prepare(ctx,
                 "SELECT T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.OBSERVACAO"
                 "  FROM KOVRA_FIN.TITULO_PAGAR T"
                 " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"
                 "   AND COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = ?1"
                 "   AND (?2 IS NULL OR EXISTS (SELECT 1 FROM KOVRA_FIN.PAGAMENTO_TITULO P"
                 "         WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                 "           AND CAST(P.DATA_PAGAMENTO AS INTEGER) = CAST(?2 AS INTEGER)))"
                 " ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
                 st))
        return;
    // A NULL payee equals nothing in SQL, so it selects no title and the result is NULL.
    sqlite3_bind_value(st.stmt, 1, argv[0]);
    // NULL here switches the payment test off; otherwise both dates are cast to whole days, so the
    // time of a payment does not matter.
    sqlite3_bind_value(st.stmt, 2, argv[1]);
    QStringList parts;
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        QString value;
        switch (column) {
        case Column::Numero:
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.stmt, 0)));
            break;
        case Column::Emissao: value = dateText(st.stmt, 1); break;
        case Column::Vencimento: value = dateText(st.stmt, 2); break;
        case Column::Observacao:
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.stmt, 3))).trimmed();
            break;
        }
        // NULL columns and blank notes are skipped, so no stray ", " appears and the texts of two
        // columns may hold different numbers of entries.
        if (!value.isEmpty()) parts << value;
    }
    // The loop also ends on an error, and then the partial list is dropped instead of returned as
    // if complete.
    if (rc != SQLITE_DONE) return sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
    if (parts.isEmpty()) return sqlite3_result_null(ctx);
    ResultText(ctx, parts.join(QStringLiteral(", ")));
}

// These four exist because the routine table holds plain function pointers, which cannot carry the
// column themselves.
void concatenaNumero(sqlite3_context *ctx, int, sqlite3_value **argv) { concatena(ctx, argv, Column::Numero); }
void concatenaEmissao(sqlite3_context *ctx, int, sqlite3_value **argv) { concatena(ctx, argv, Column::Emissao); }
void concatenaVencimento(sqlite3_context *ctx, int, sqlite3_value **argv) { concatena(ctx, argv, Column::Vencimento); }
void concatenaObservacao(sqlite3_context *ctx, int, sqlite3_value **argv) { concatena(ctx, argv, Column::Observacao); }

// KOVRA_FIN.F_TITULOS_PAGOS_CHEQUE(movement): the kind, "-" and the number of each title the movement
// pays, joined by ", " in the titles' order; NULL when it pays none.
void titulosPagosCheque(sqlite3_context *ctx, int, sqlite3_value **argv) {
    // The inner joins need both the title and its kind, so a payment lacking either adds nothing
    // to the text.
    Statement st;
    if (!prepare(ctx,
                 "SELECT E.CODIGO_ESPECIE || '-' || T.NUMERO_TITULO"
                 "  FROM KOVRA_FIN.PAGAMENTO_TITULO P"
                 "  JOIN KOVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"
                 "  JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
                 " WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = ?1"
                 " ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
                 st))
        return;
    sqlite3_bind_value(st.stmt, 1, argv[0]);
    QStringList parts;
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW)
        parts << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.stmt, 0)));
    if (rc != SQLITE_DONE) return sqlite3_result_error(ctx, sqlite3_errmsg(sqlite3_context_db_handle(ctx)), -1);
    if (parts.isEmpty()) return sqlite3_result_null(ctx);
    ResultText(ctx, parts.join(QStringLiteral(", ")));
}

// SQLite refuses a call with another number of arguments than argc, which is what makes the
// callbacks' fixed argv indexes valid.
struct Routine {
    const char *dotted;
    int argc;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
};

const Routine kRoutines[] = {
    {"KOVRA.FORMATA_CNPJ", 1, formataCnpj},
    {"KOVRA.FORMATA_CPF", 1, formataCpf},
    {"KOVRA.FORMATA_RG_INSCRICAO", 3, formataRgInscricao},
    {"KOVRA_FIN.VALOR_LIQUIDO_PAGAR", 1, valorLiquidoPagar},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO", 2, concatenaNumero},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO", 2, concatenaEmissao},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO", 2, concatenaVencimento},
    {"KOVRA_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO", 2, concatenaObservacao},
    {"KOVRA_FIN.F_TITULOS_PAGOS_CHEQUE", 1, titulosPagosCheque},
};

} // namespace

void RegisterReceiptPackages(QSqlDatabase &db) {
    sqlite3 *h = db::oracle::SqliteHandle(db);
    if (!h) throw rtl::EDatabaseError(QStringLiteral("The host packages need a SQLite connection"));
    // The dialect and SQLite both get their name from the same dotted entry, so a new routine
    // needs only a row in the table. A failure part way leaves the earlier routines registered.
    for (const Routine &r : kRoutines) {
        db::oracle::RegisterRoutine(QString::fromLatin1(r.dotted));
        const QByteArray name = db::oracle::RoutineName(QString::fromLatin1(r.dotted)).toUtf8();
        if (sqlite3_create_function_v2(h, name.constData(), r.argc, SQLITE_UTF8, nullptr, r.fn, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            throw rtl::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(h)));
    }
}

} // namespace kf::host

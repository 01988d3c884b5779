/*
 * Registers one SQLite function that answers a supplier's status by querying the supplier table on
 * the calling connection. The registration tells the dialect the dotted name and binds the
 * callback under the name the dialect derives from it, raising an exception on failure; the
 * callback itself reports errors through its context.
 */
#include "host/packages/SupplierPackages.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"

#include <sqlite3.h>

namespace kf::host {

namespace {

// KOVRA_MAT.SITUACAO_FORNECEDOR(supplier): 'B' for a supplier the purchasing department blocked,
// otherwise its SITUACAO; NULL for an unknown supplier.
void situacaoFornecedor(sqlite3_context *ctx, int, sqlite3_value **argv) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    const QByteArray sql = db::oracle::MapSchemaNames(
                               QStringLiteral("SELECT CASE WHEN COALESCE(BLOQUEADO, 0) = 1 THEN 'B' ELSE SITUACAO END"
                                              "  FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = ?1"))
                               .toUtf8();
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return;
    }
    // The argument is bound as it came, so a NULL supplier matches no row and takes the
    // SQLITE_DONE path.
    sqlite3_bind_value(st, 1, argv[0]);
    const int rc = sqlite3_step(st);
    // The column value is handed on with its own type, so a NULL SITUACAO stays NULL. It belongs
    // to the statement, so the result must be set before sqlite3_finalize.
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    sqlite3_finalize(st);
}

} // namespace

void RegisterSupplierPackages(QSqlDatabase &db) {
    sqlite3 *h = db::oracle::SqliteHandle(db);
    if (!h) throw rtl::EDatabaseError(QStringLiteral("The host packages need a SQLite connection"));
    const QString dotted = QStringLiteral("KOVRA_MAT.SITUACAO_FORNECEDOR");
    db::oracle::RegisterRoutine(dotted);
    const QByteArray name = db::oracle::RoutineName(dotted).toUtf8();
    if (sqlite3_create_function_v2(h, name.constData(), 1, SQLITE_UTF8, nullptr, situacaoFornecedor, nullptr, nullptr,
                                   nullptr) != SQLITE_OK)
        throw rtl::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(h)));
}

} // namespace kf::host

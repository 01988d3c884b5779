#include "host/packages/CostPackages.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/SqliteValues.h"
#include "platform/rtl/Exceptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

#include <cmath>
#include <vector>

namespace kf::host {

namespace {

using db::oracle::ResultText;
using db::oracle::ValueText;

// One statement on the routine's own connection, schema names mapped; finalised with the object.
class Stmt {
public:
    Stmt(sqlite3 *db, const char *sql) : m_db(db) {
        const QByteArray text = db::oracle::MapSchemaNames(QString::fromUtf8(sql)).toUtf8();
        m_ok = sqlite3_prepare_v2(db, text.constData(), -1, &m_st, nullptr) == SQLITE_OK;
    }
    ~Stmt() { sqlite3_finalize(m_st); }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;

    bool ok() const { return m_ok; }
    Stmt &bind(int i, sqlite3_value *v) {
        sqlite3_bind_value(m_st, i, v);
        return *this;
    }
    Stmt &bind(int i, double v) {
        sqlite3_bind_double(m_st, i, v);
        return *this;
    }
    Stmt &bindNull(int i) {
        sqlite3_bind_null(m_st, i);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(m_st); }
    sqlite3_value *column(int i) { return sqlite3_column_value(m_st, i); }
    double number(int i) { return sqlite3_column_double(m_st, i); }
    bool isNull(int i) { return sqlite3_column_type(m_st, i) == SQLITE_NULL; }
    const char *error() const { return sqlite3_errmsg(m_db); }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_st = nullptr;
    bool m_ok = false;
};

// The first column of the first row as the result, NULL without a row.
void resultOfQuery(sqlite3_context *ctx, Stmt &st) {
    if (!st.ok()) {
        sqlite3_result_error(ctx, st.error(), -1);
        return;
    }
    const int rc = st.step();
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, st.column(0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, st.error(), -1);
}

// Runs a statement that writes; false after setting the error.
bool write(sqlite3_context *ctx, Stmt &st) {
    if (st.ok() && st.step() == SQLITE_DONE) return true;
    sqlite3_result_error(ctx, st.error(), -1);
    return false;
}

// KOVRA_FIN.PROCURA_CONTA_EMPENHO(ledger code, company, cost object): the CONTA of the ledger code's
// account in the company or its head company (the cost object does not change it here).
void procuraContaEmpenho(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Stmt st(sqlite3_context_db_handle(ctx),
            "SELECT C.CONTA FROM KOVRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = CAST(CAST(?1 AS INTEGER) AS TEXT)"
            "   AND (C.CODIGO_EMPRESA = ?2 OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F"
            "                                                     WHERE F.CODIGO_EMPRESA_FILIAL = ?2))"
            " ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1");
    st.bind(1, argv[0]).bind(2, argv[1]);
    resultOfQuery(ctx, st);
}

// KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(account key): 1 when an account hangs below it.
void possuiFilhos(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Stmt st(sqlite3_context_db_handle(ctx),
            "SELECT CASE WHEN EXISTS (SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL_PAI = ?1)"
            " THEN 1 ELSE 0 END");
    st.bind(1, argv[0]);
    resultOfQuery(ctx, st);
}

// KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(type): 0 for a type the host refuses the session user.
void permissaoUsuario(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Stmt st(sqlite3_context_db_handle(ctx),
            "SELECT CASE WHEN EXISTS (SELECT 1 FROM KOVRA_FIN.OCORRENCIA_PAGAR_RESTRICAO"
            "                          WHERE ID_OCORRENCIA_PAGAR = ?1 AND USUARIO = ora_user()) THEN 0 ELSE 1 END");
    st.bind(1, argv[0]);
    resultOfQuery(ctx, st);
}

struct SplitPart {
    double empenho = 0;
    bool semObjeto = true;
    double objeto = 0;
    double peso = 0;
};

// The title's cost rows replaced by the parts, each weight's share of the title's value rounded to the
// cent, the last part taking what the rounding left.
void replaceSplit(sqlite3_context *ctx, sqlite3_value *titulo, const std::vector<SplitPart> &partes, double total) {
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    Stmt valor(db, "SELECT VALOR FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?1");
    valor.bind(1, titulo);
    if (!valor.ok() || valor.step() != SQLITE_ROW) {
        sqlite3_result_error(ctx, "Título não encontrado", -1);
        return;
    }
    const double valorTitulo = valor.number(0);
    Stmt apaga(db, "DELETE FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?1");
    apaga.bind(1, titulo);
    if (!write(ctx, apaga)) return;
    double distribuido = 0;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const SplitPart &p = partes[i];
        const double parte = i + 1 == partes.size() ? std::round((valorTitulo - distribuido) * 100) / 100
                                                    : std::round(valorTitulo * p.peso / total * 100) / 100;
        distribuido += parte;
        Stmt insere(db, "INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                        " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)"
                        " VALUES (ora_nextval('KOVRA_FIN.SQ_CUSTO_TITULO_PAGAR'), ?1, ?2, ?3, ?4)");
        insere.bind(1, titulo).bind(2, p.empenho).bind(4, parte);
        if (p.semObjeto)
            insere.bindNull(3);
        else
            insere.bind(3, p.objeto);
        if (!write(ctx, insere)) return;
    }
    sqlite3_result_null(ctx);
}

// Reads (ledger code, cost object, weight) rows into parts; false after setting the error.
bool readParts(sqlite3_context *ctx, Stmt &st, std::vector<SplitPart> &partes, double &total) {
    if (!st.ok()) {
        sqlite3_result_error(ctx, st.error(), -1);
        return false;
    }
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        SplitPart p{st.number(0), st.isNull(1), st.number(1), st.number(2)};
        total += p.peso;
        partes.push_back(p);
    }
    if (rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, st.error(), -1);
        return false;
    }
    return true;
}

// KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(invoice, title, due date): the title's split
// rebuilt from the invoice's own, scaled to the title's value (the due date does not change it here).
void geraCustoTituloPagar(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Stmt st(sqlite3_context_db_handle(ctx),
            "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM KOVRA_MAT.NOTA_ENTRADA_CUSTO"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 ORDER BY ORDEM");
    st.bind(1, argv[0]);
    std::vector<SplitPart> partes;
    double total = 0;
    if (!readParts(ctx, st, partes, total)) return;
    if (partes.empty() || total == 0) {
        sqlite3_result_null(ctx);
        return;
    }
    replaceSplit(ctx, argv[1], partes, total);
}

// KOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(rate table, title): the title's split
// replaced by a row per item of the table, by its percentage.
void incluirCustoTituloPagar(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Stmt st(sqlite3_context_db_handle(ctx),
            "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL FROM KOVRA_GER.TABELA_RATEIO_ITEM"
            " WHERE ID_TABELA_RATEIO = ?1 ORDER BY ORDEM");
    st.bind(1, argv[0]);
    std::vector<SplitPart> partes;
    double total = 0;
    if (!readParts(ctx, st, partes, total)) return;
    if (partes.empty()) {
        sqlite3_result_error(ctx, "Tabela de rateio sem itens", -1);
        return;
    }
    replaceSplit(ctx, argv[1], partes, total);
}

// KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(receivable, date): its value less the rebate, 0 once settled
// by the date.
void valorAbertoReceber(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Stmt st(
        sqlite3_context_db_handle(ctx),
        "SELECT CASE WHEN DATA_BAIXA IS NOT NULL AND DATA_BAIXA < ?2 THEN 0"
        " ELSE COALESCE(VALOR, 0) - COALESCE(ABATIMENTO, 0) END FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ?1");
    st.bind(1, argv[0]).bind(2, std::floor(sqlite3_value_double(argv[1])) + 1);
    const int rc = st.step();
    if (rc == SQLITE_ROW)
        sqlite3_result_double(ctx, st.number(0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, st.error(), -1);
}

// KOVRA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(invoice): the purchase orders delivered by
// the invoice, in order, separated by ", " (NULL for none).
void concatenaOrdemCompra(sqlite3_context *ctx, int, sqlite3_value **argv) {
    Stmt st(sqlite3_context_db_handle(ctx),
            "SELECT NUMERO_ORDEM_COMPRA FROM KOVRA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = ?1"
            " ORDER BY NUMERO_ORDEM_COMPRA");
    st.bind(1, argv[0]);
    QStringList ordens;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) ordens << ValueText(st.column(0));
    if (rc != SQLITE_DONE) {
        sqlite3_result_error(ctx, st.error(), -1);
        return;
    }
    if (ordens.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    ResultText(ctx, ordens.join(QStringLiteral(", ")));
}

struct Routine {
    const char *dotted;
    int argc;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
};

const Routine kRoutines[] = {
    {"KOVRA_FIN.PROCURA_CONTA_EMPENHO", 3, procuraContaEmpenho},
    {"KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", 1, possuiFilhos},
    {"KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO", 1, permissaoUsuario},
    {"KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR", 3, geraCustoTituloPagar},
    {"KOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR", 2, incluirCustoTituloPagar},
    {"KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", 2, valorAbertoReceber},
    {"KOVRA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA", 1, concatenaOrdemCompra},
};

} // namespace

void RegisterCostPackages(QSqlDatabase &db) {
    sqlite3 *h = db::oracle::SqliteHandle(db);
    if (!h) throw rtl::EDatabaseError(QStringLiteral("The host packages need a SQLite connection"));
    for (const Routine &r : kRoutines) {
        const QString dotted = QString::fromLatin1(r.dotted);
        db::oracle::RegisterRoutine(dotted);
        const QByteArray name = db::oracle::RoutineName(dotted).toUtf8();
        if (sqlite3_create_function_v2(h, name.constData(), r.argc, SQLITE_UTF8, nullptr, r.fn, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            throw rtl::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(h)));
    }
}

} // namespace kf::host

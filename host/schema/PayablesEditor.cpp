/*
 * Builds two ordered lists of SQL texts for the payable title editor, one that extends the schema
 * and one that fills it with demo titles. Nothing is executed here: the caller gets the lists, and
 * the schema has to be in place before the demo rows run. Each demo title starts as a row of
 * kTitles that insertTitle turns into an INSERT, and the statements of kDemo then turn some of
 * those titles into special cases. The two arrays are tied only by the title keys, written as
 * constants in one and as plain numbers in the other.
 */
#include "host/schema/PayablesEditor.h"

#include <QString>

namespace kf::host {

namespace {

// The ALTER statements need their tables to exist already, and the list is meant for one run per
// database, since a column or table cannot be added twice. PARAMETROS_EMPENHO declares no key, so
// the table itself does not reject two minimums for the same company and commitment.
const char *const kTables[] = {
    "ALTER TABLE KOVRA.CONFIG_KOVRA ADD PLANO_CONTAS_UNIFICADO NUMBER(1) DEFAULT 0",
    "ALTER TABLE KOVRA.CONFIG_KOVRA ADD CALCULO_FATURAMENTO VARCHAR2(20)",
    "ALTER TABLE KOVRA.CONFIG_KOVRA ADD MOEDA_ESTRANGEIRA1 NUMBER(5)",
    "ALTER TABLE KOVRA_FIN.PARAMETROS ADD DIAS_MINIMO_VENCIMENTO NUMBER(5) DEFAULT 0",
    // Minimum due period per company parameter and commitment
    R"(CREATE TABLE KOVRA_FIN.PARAMETROS_EMPENHO (CODIGO_EMPRESA NUMBER(5) NOT NULL, CODIGO_EMPENHO NUMBER(10) NOT NULL,
        DIAS_MINIMO_VENCIMENTO NUMBER(5)))",
    // The title's cost split
    R"(CREATE TABLE KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR NUMBER(10) PRIMARY KEY,
        SEQUENCIAL_TITULO_PAGAR NUMBER(10) NOT NULL, CODIGO_EMPENHO NUMBER(10), CODIGO_OBJETO_CUSTO NUMBER(10),
        VALOR NUMBER(15,2) DEFAULT 0, ORIGEM VARCHAR2(1), OBSERVACAO VARCHAR2(500), ID_HISTORICO NUMBER(10)))",
    // Above every demo key of its table (they stay below 10000).
    "CREATE SEQUENCE KOVRA_FIN.SQ_CUSTO_TITULO_PAGAR START WITH 10000",
    // A payment made through one of the title's payment modalities
    "ALTER TABLE KOVRA_FIN.PAGAMENTO_TITULO ADD ID_TITULO_PAGAR_MODALIDADE NUMBER(10)",
};

// Key, origin, company, kind, currency, number, value, days from today to the due date.
struct EditorTitle {
    int key;
    const char *origem;
    int empresa, especie, indice;
    // valor goes into the SQL without quotes, so it has to be a plain number with a decimal point,
    // such as 1000.00.
    const char *numero, *valor;
    // Negative for a title already due: -7 becomes TRUNC(SYSDATE) + -7, which is still 13 days
    // after the issue date, fixed at 20 days ago. A value below -20 would put the due date before
    // the issue date.
    int diasVencimento;
};

const EditorTitle kTitles[] = {
    {demo::kTituloDespesa, "D", 1, 1, 1, "E-3501", "1000.00", -7},
    {demo::kTituloAprovadoFixo, "D", 1, 1, 1, "E-3502", "640.00", 12},
    {demo::kTituloAprovadoLivre, "D", 2, 1, 1, "E-3503", "720.00", 14},
    {demo::kTituloPedidoCheque, "D", 1, 2, 1, "E-3504", "150.00", 6},
    {demo::kTituloTributacao, "D", 1, 2, 1, "E-3505", "310.00", 9},
    {demo::kTituloFolha, "L", 1, 2, 1, "E-3506", "5200.00", 4},
    {demo::kTituloAdiantamento, "A", 1, 2, 1, "E-3507", "900.00", 11},
    {demo::kTituloContrato, "T", 1, 2, 1, "E-3508", "1300.00", 16},
    {demo::kTituloConversao, "O", 1, 2, 1, "E-3509", "410.00", 18},
    {demo::kTituloTerceiraMoeda, "D", 1, 2, 3, "E-3510", "100.00", 21},
    {demo::kTituloPrazoMinimo, "D", 1, 1, 1, "E-3511", "270.00", 5},
};

QString insertTitle(const EditorTitle &t) {
    // The arguments fill the markers from the lowest number up, so their order follows %1 to %8
    // and not the fields of EditorTitle. %2 serves both company columns and %7 both due dates, so
    // a demo title starts with its original due date equal to the current one.
    return QStringLiteral(
               "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
               " SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, DATA_EMISSAO,"
               " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, ORIGEM, USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL,"
               " SITUACAO_APROVACAO, MODALIDADE_PAGAMENTO, TIPO_DESCONTO, DATA_CRIACAO) VALUES (%1, %2, 10, %3,"
               " %4, '%5', '.', %6, TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) + %7, TRUNC(SYSDATE) + %7, '%8', 'KOVRA',"
               " %2, 'N', '00', 'P', TRUNC(SYSDATE) - 20)")
        .arg(t.key)
        .arg(t.empresa)
        .arg(t.especie)
        .arg(t.indice)
        .arg(QLatin1String(t.numero), QLatin1String(t.valor))
        .arg(t.diasVencimento)
        .arg(QLatin1String(t.origem));
}

// The amounts follow from the values in kTitles: on the 1000.00 of title 3501, 2 % gives MULTA 20
// and 0.1 % gives MORA_DIARIA 1, and the cost row of 3511 carries its full 270. Change them
// together. The approved titles need both their UPDATE and their approval row to agree.
const char *const kDemo[] = {
    "UPDATE KOVRA.CONFIG_KOVRA SET PLANO_CONTAS_UNIFICADO = 0, MOEDA_ESTRANGEIRA1 = 2",
    // The open expense: a fine of 2 %, a daily interest of 0.1 % a day and 5 off until its due date (the
    // editor refuses a discount date after the due date), gone by now
    "UPDATE KOVRA_FIN.TITULO_PAGAR SET JUROS_MULTA = 2, MULTA = 20, JUROS_MORA = 0.1, MORA_DIARIA = 1, DESCONTO = 5,"
    " DATA_DESCONTO = TRUNC(SYSDATE) - 7, TIPO_DESCONTO = 'V' WHERE SEQUENCIAL_TITULO_PAGAR = 3501",
    "UPDATE KOVRA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR IN (3502, 3503)",
    "INSERT INTO KOVRA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO,"
    " DATA) VALUES (5, 3502, 'A', 'MARIA', TRUNC(SYSDATE) - 2)",
    "INSERT INTO KOVRA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO,"
    " DATA) VALUES (6, 3503, 'A', 'MARIA', TRUNC(SYSDATE) - 2)",
    "UPDATE KOVRA_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 3504",
    "UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_TRIBUTACAO_ENTRADA = 77 WHERE SEQUENCIAL_TITULO_PAGAR = 3505",
    // Company 1 asks 3 days at least from emission to due date; commitment 901 asks 10
    "UPDATE KOVRA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 3 WHERE CODIGO_EMPRESA = 1",
    "INSERT INTO KOVRA_FIN.PARAMETROS_EMPENHO (CODIGO_EMPRESA, CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) VALUES (1, 901, 10)",
    "INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR)"
    " VALUES (1, 3511, 901, 270)",
};

} // namespace

QStringList PayablesEditorSchemaStatements() {
    QStringList out;
    for (const char *sql : kTables) out << QString::fromUtf8(sql);
    return out;
}

QStringList PayablesEditorDemoStatements() {
    QStringList out;
    // Titles come first because kDemo updates them by key; an UPDATE run earlier would match no
    // row and change nothing, without an error.
    for (const EditorTitle &t : kTitles) out << insertTitle(t);
    for (const char *sql : kDemo) out << QString::fromUtf8(sql);
    return out;
}

} // namespace kf::host

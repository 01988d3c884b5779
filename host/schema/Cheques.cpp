/*
 * Builds the SQL that adds the columns the cheque print needs and the rows that demonstrate it.
 * The schema list must run before the demo list, which writes to those columns. The demo list
 * first updates banks, accounts, suppliers and customers that must already exist, then inserts the
 * cheques as bank movements, and last the titles with the payments that tie each one to its
 * movement. Nothing is executed here; the callers get the statements in the order they have to
 * run.
 */
#include "host/schema/Cheques.h"

#include <QString>

namespace kf::host {

namespace {

// Existing rows get 0 in the two columns with a default and NULL in the three others.
const char *const kTables[] = {
    "ALTER TABLE KOVRA_FIN.MOVIMENTO_BANCARIO ADD CODIGO_EMPENHO NUMBER(10)",
    "ALTER TABLE KOVRA_MAT.FORNECEDOR ADD CODIGO_CONTA_CONTABIL NUMBER(10)",
    "ALTER TABLE KOVRA_FIN.CLIENTE ADD CODIGO_CONTA_CONTABIL NUMBER(10)",
    "ALTER TABLE KOVRA_FIN.PARAMETROS ADD IMPRIMIR_VALOR_EXTENSO NUMBER(1) DEFAULT 0",
    "ALTER TABLE KOVRA.CONFIG_KOVRA ADD OBRIGATORIO_BANCO_PAGAR NUMBER(1) DEFAULT 0",
};

// Agency 3 is inserted before the account is pointed at it. The updates change nothing where the
// row is absent. Supplier 10 gets the accounting account 211010.
const char *const kDemo[] = {
    // Banco do Brasil: two cheques a page at eight lines per inch, its own account 3 at its agency; the
    // year layout of two digits, which the print ignores.
    "INSERT INTO KOVRA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, NOME) VALUES"
    " (3, 1, '3064', '2', 'SE RECIFE')",
    "UPDATE KOVRA_FIN.CONTA_CORRENTE SET SEQUENCIAL_AGENCIA = 3 WHERE SEQUENCIAL_CONTA_CORRENTE = 3",
    "UPDATE KOVRA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 3, QUANTIDADE_LINHAS = 24, LARGURA = 85,"
    " QUANTIDADE_CHEQUES = 2, IMPRESSAO_OITAVOS = 1, LINHA_VALOR = 2, COLUNA_VALOR = 60, LINHA_EXTENSO1 = 5,"
    " COLUNA_EXTENSO1 = 14, LINHA_EXTENSO2 = 6, COLUNA_EXTENSO2 = 2, LINHA_NOMINAL = 8, COLUNA_NOMINAL = 6,"
    " LINHA_DATA = 10, COLUNA_DATA = 36, LINHA_ANO = 10, COLUNA_ANO = 68, ANO_QUANTIDADE_CASAS = 2 WHERE CODIGO_BANCO = 1",
    "UPDATE KOVRA_FIN.PARAMETROS SET IMPRIMIR_VALOR_EXTENSO = 1 WHERE CODIGO_EMPRESA = 1",
    "UPDATE KOVRA_MAT.FORNECEDOR SET CODIGO_CONTA_CONTABIL = 211000 + CODIGO_FORNECEDOR",
    "UPDATE KOVRA_FIN.CLIENTE SET CODIGO_CONTA_CONTABIL = 112000 + CODIGO_CLIENTE",
};

// valor and empenho are pasted into the SQL without quotes, so they must be a numeric literal or
// the word NULL.
struct Cheque {
    int movimento, conta;
    const char *documento, *nominal, *valor;
    const char *empenho;
};
// Where titles exist, the amount equals their sum: 7001 is 1000 + 234.78, and 7002 is 30 titles of
// 25. Change both tables together.
const Cheque kCheques[] = {
    {6999, 3, "999", "Metalúrgica Açoforte Ltda", "300", "NULL"},
    {7000, 3, "1000", "João da Silva Conceição", "120", "NULL"},
    {7001, 3, "-", "Metalúrgica Açoforte Ltda", "1234.78", "NULL"},
    {7002, 3, "-", "João da Silva Conceição", "750", "NULL"},
    {7003, 3, "-", "Transportes Erro Cadastral Ltda", "480", "NULL"},
    {7004, 3, "-", "Prefeitura Municipal de Campinas", "75", "901"},
    {7005, 3, "-", "Adiantamento de Viagem", "150", "NULL"},
    {7006, 1, "-", "Metalúrgica Açoforte Ltda", "500", "NULL"},
};

// The titles the cheques pay: key, supplier, kind, bank number, value, paying bank, movement.
struct ChequeTitle {
    // banco also goes in unquoted, as a number or NULL; numeroBanco is a QString because most of
    // the numbers are generated.
    int chave, fornecedor, especie;
    QString numeroBanco;
    double valor;
    const char *banco;
    int movimento;
};

QList<ChequeTitle> chequeTitles() {
    QList<ChequeTitle> t = {
        {5001, 10, 1, QStringLiteral("00088101"), 1000, "237", 7001},
        {5002, 10, 1, QStringLiteral("00088102"), 234.78, "NULL", 7001},
        {5003, 12, 3, QStringLiteral("-"), 480, "1", 7003},
        {5004, 10, 1, QStringLiteral("00088104"), 500, "237", 7006},
    };
    // Thirty titles of supplier 11 for one cheque. Key 5011 gives 89011 and so the bank number
    // 00089011; key 5040 gives 00089040.
    for (int n = 5011; n <= 5040; ++n) t.push_back({n, 11, 1, QStringLiteral("000%1").arg(n + 84000), 25, "341", 7002});
    return t;
}

} // namespace

QStringList ChequesSchemaStatements() {
    QStringList out;
    for (const char *sql : kTables) out << QString::fromUtf8(sql);
    return out;
}

QStringList ChequesDemoStatements() {
    QStringList out;
    for (const char *sql : kDemo) out << QString::fromUtf8(sql);
    // Pasted as an expression, so the titles can take "%6 - 14" from it: issued on 20 February
    // 2024, fourteen days before they are due and paid.
    const QString dia = QStringLiteral("TO_DATE('05/03/2024', 'DD/MM/YYYY')");
    // The movements come before the payments that refer to them. Names pass through fromUtf8
    // because they hold accented letters.
    for (const Cheque &c : kCheques)
        out << QStringLiteral(
                   "INSERT INTO KOVRA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE,"
                   " CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, DATA, VALOR, NOMINAL, CODIGO_EMPRESA, IMPRIME_RECIBO,"
                   " CODIGO_EMPENHO) VALUES (%1, %2, 'CHE', '%3', %4, %5, '%6', 1, 1, %7)")
                   .arg(c.movimento)
                   .arg(c.conta)
                   .arg(QLatin1String(c.documento), dia, QLatin1String(c.valor), QString::fromUtf8(c.nominal),
                        QLatin1String(c.empenho));
    // The key also makes the title number, C-5001 for 5001. VALOR and VALOR_PAGO share one
    // placeholder, as do due date and settlement date, so each title is fully paid on its due
    // date.
    for (const ChequeTitle &t : chequeTitles()) {
        out << QStringLiteral(
                   "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
                   " SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, DATA_EMISSAO,"
                   " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_BAIXA, VALOR_PAGO, CODIGO_TIPO_BAIXA, ORIGEM,"
                   " USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL, SITUACAO_APROVACAO, MODALIDADE_PAGAMENTO, CODIGO_BANCO,"
                   " DATA_CRIACAO) VALUES (%1, 1, %2, %3, 1, 'C-%1', '%4', %5, %6 - 14, %6, %6, %6, %5, 1, 'D', 'KOVRA',"
                   " 1, 'N', '00', %7, %6 - 14)")
                   .arg(t.chave)
                   .arg(t.fornecedor)
                   .arg(t.especie)
                   .arg(t.numeroBanco, QString::number(t.valor, 'f', 2), dia, QLatin1String(t.banco));
        // The payment reuses the title's key as its own, which allows one payment for each title
        // here. Gross and net are equal.
        out << QStringLiteral(
                   "INSERT INTO KOVRA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
                   " SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA)"
                   " VALUES (%1, %1, %2, %3, %4, %4, 1)")
                   .arg(t.chave)
                   .arg(t.movimento)
                   .arg(dia, QString::number(t.valor, 'f', 2));
    }
    return out;
}

} // namespace kf::host

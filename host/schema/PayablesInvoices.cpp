/*
 * Builds the SQL texts that add attachments, invoice totals and cattle settlements to the schema,
 * and the demo rows that use them. The caller gets two lists to run in order, schema first. In the
 * demo list the titles made by insertTitle from kTitles come before the invoices, files, cost rows
 * and settlements of kDemo, which refer to them by literal key. A title reaches its invoice in one
 * of two ways: directly through SEQUENCIAL_NOTA_ENTRADA, or through a settlement that joins the
 * title and the invoice by ID_ACERTO.
 */
#include "host/schema/PayablesInvoices.h"

#include <QString>

namespace kf::host {

namespace {

// NOTA_ENTRADA must exist before its ALTER runs. The two tables that hang on ACERTO declare no key
// of their own, so one settlement can close several invoices and be paid by several titles, and
// the tables do not reject a repeated pair.
const char *const kTables[] = {
    // Files stored with a title (the bytes in ARQUIVO) and with a purchase invoice
    R"(CREATE TABLE KOVRA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS NUMBER(10) PRIMARY KEY,
        SEQUENCIAL_TITULO_PAGAR NUMBER(10) NOT NULL, DESCRICAO VARCHAR2(250), NOME_ARQUIVO VARCHAR2(250), ARQUIVO BLOB))",
    "CREATE INDEX KOVRA_FIN.IX_TITULO_PAGAR_ANEXOS ON KOVRA_FIN.TITULO_PAGAR_ANEXOS (SEQUENCIAL_TITULO_PAGAR)",
    // Above every demo key of its table (they stay below 10000).
    "CREATE SEQUENCE KOVRA_FIN.SQ_TITULO_PAGAR_ANEXOS START WITH 10000",
    R"(CREATE TABLE KOVRA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS NUMBER(10) PRIMARY KEY,
        SEQUENCIAL_NOTA_ENTRADA NUMBER(10) NOT NULL, DESCRICAO VARCHAR2(250), NOME_ARQUIVO VARCHAR2(250), ARQUIVO BLOB))",
    // The invoice total its instalments add up to
    "ALTER TABLE KOVRA_MAT.NOTA_ENTRADA ADD VALOR_TOTAL NUMBER(15,2)",
    // Cattle settlements: the invoices a settlement closes and the titles that pay it
    R"(CREATE TABLE KOVRA_PEC.ACERTO (ID_ACERTO NUMBER(10) PRIMARY KEY, CODIGO_EMPRESA NUMBER(5), DATA DATE,
        CODIGO_FORNECEDOR NUMBER(10)))",
    R"(CREATE TABLE KOVRA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO NUMBER(10) NOT NULL,
        SEQUENCIAL_TITULO_PAGAR NUMBER(10), VALOR NUMBER(15,2)))",
    R"(CREATE TABLE KOVRA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO NUMBER(10) NOT NULL, SEQUENCIAL_NOTA_ENTRADA NUMBER(10) NOT NULL))",
};

const char *const kDemo[] = {
    // The instalment invoice and its first title with a split of two rows
    "INSERT INTO KOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_NOTA,"
    " DATA_EMISSAO, VALOR_TOTAL) VALUES (4801, 1, 10, 10, TRUNC(SYSDATE) - 40, 3000)",
    "INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
    " CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (4801, 4801, 901, 11, 600, 'M')",
    "INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
    " CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (4802, 4801, 901, 12, 400, 'M')",
    // An invoice with a file of its own, and its title with another
    "INSERT INTO KOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_NOTA,"
    " DATA_EMISSAO, VALOR_TOTAL) VALUES (4802, 1, 10, 20, TRUNC(SYSDATE) - 40, 500)",
    "INSERT INTO KOVRA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO,"
    " ARQUIVO) VALUES (4801, 4802, 'DANFE DA NOTA 20', 'danfe20.txt', X'44414E464520323000')",
    "INSERT INTO KOVRA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO,"
    " ARQUIVO) VALUES (4801, 4802, 'BOLETO DA PARCELA 1', 'boleto20.txt', X'424F4C45544F')",
    // An invoice paid through a cattle settlement, whose title carries a file
    "INSERT INTO KOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_NOTA,"
    " DATA_EMISSAO, VALOR_TOTAL) VALUES (4803, 1, 10, 30, TRUNC(SYSDATE) - 40, 700)",
    "INSERT INTO KOVRA_PEC.ACERTO (ID_ACERTO, CODIGO_EMPRESA, DATA, CODIGO_FORNECEDOR) VALUES (4803, 1, TRUNC(SYSDATE) - 35, 10)",
    "INSERT INTO KOVRA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (4803, 4803)",
    "INSERT INTO KOVRA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (4803, 4803, 700)",
    "INSERT INTO KOVRA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO,"
    " ARQUIVO) VALUES (4802, 4803, 'CONTRATO DO ACERTO', 'acerto.txt', X'41434552544F')",
    // An invoice with a title of each origin, and one without titles
    "INSERT INTO KOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_NOTA,"
    " DATA_EMISSAO, VALOR_TOTAL) VALUES (4804, 1, 10, 40, TRUNC(SYSDATE) - 40, 8000)",
    "INSERT INTO KOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_NOTA,"
    " DATA_EMISSAO, VALOR_TOTAL) VALUES (4805, 1, 10, 50, TRUNC(SYSDATE) - 40, 100)",
};

// Key, number, value, origin, invoice, days from today to the due date.
struct InvoiceTitle {
    int key;
    // valor is written into the SQL without quotes, so it takes a decimal point and no thousands
    // separator; numero and origem are put between quotes as they stand, so they must not contain
    // a quote themselves.
    const char *numero, *valor, *origem;
    // A nota of 0 means the title names no invoice and is stored as NULL.
    int nota, diasVencimento;
};

// The settlement title has nota 0 on purpose: its invoice is found only by going from
// ACERTO_FORMA_PAGAMENTO through ID_ACERTO to ACERTO_NOTA_FISCAL. The last eight rows keep
// consecutive keys from 4811 to 4818, matching the range the header gives, with one origin code
// each.
const InvoiceTitle kTitles[] = {
    {demo::kTituloParcelas, "NF10-1/3", "1000.00", "M", demo::kNotaParcelas, 30},
    {demo::kTituloAnexos, "NF20-1/2", "250.00", "M", demo::kNotaAnexos, 31},
    {demo::kTituloAcerto, "AC-4803", "700.00", "A", 0, 32},
    {4811, "NF40-1/8", "1000.00", "M", demo::kNotaOrigens, 41},
    {4812, "NF40-2/8", "1000.00", "T", demo::kNotaOrigens, 42},
    {4813, "NF40-3/8", "1000.00", "A", demo::kNotaOrigens, 43},
    {4814, "NF40-4/8", "1000.00", "D", demo::kNotaOrigens, 44},
    {4815, "NF40-5/8", "1000.00", "P", demo::kNotaOrigens, 45},
    {4816, "NF40-6/8", "1000.00", "C", demo::kNotaOrigens, 46},
    {4817, "NF40-7/8", "1000.00", "O", demo::kNotaOrigens, 47},
    {4818, "NF40-8/8", "1000.00", "L", demo::kNotaOrigens, 48},
};

QString insertTitle(const InvoiceTitle &t) {
    // Markers are filled from the lowest number up, so the arguments follow %1 to %6 and not the
    // order of the fields. %1 is used twice: title 4801 also gets the bank number BCO-4801. %6
    // stands without quotes so that it can take either an invoice key or the word NULL. The issue
    // date, 40 days ago, is the same as that of the invoices in kDemo.
    return QStringLiteral(
               "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
               " SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR, DATA_EMISSAO,"
               " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, ORIGEM, SEQUENCIAL_NOTA_ENTRADA, USUARIO_CRIACAO,"
               " CODIGO_EMPRESA_LOCAL, SITUACAO_APROVACAO, MODALIDADE_PAGAMENTO, TIPO_DESCONTO, DATA_CRIACAO)"
               " VALUES (%1, 1, 10, 2, 1, '%2', 'BCO-%1', %3, TRUNC(SYSDATE) - 40, TRUNC(SYSDATE) + %4,"
               " TRUNC(SYSDATE) + %4, '%5', %6, 'KOVRA', 1, 'N', '00', 'P', TRUNC(SYSDATE) - 40)")
        .arg(t.key)
        .arg(QLatin1String(t.numero), QLatin1String(t.valor))
        .arg(t.diasVencimento)
        .arg(QLatin1String(t.origem), t.nota ? QString::number(t.nota) : QStringLiteral("NULL"));
}

} // namespace

QStringList PayablesInvoicesSchemaStatements() {
    QStringList out;
    for (const char *sql : kTables) out << QString::fromUtf8(sql);
    return out;
}

QStringList PayablesInvoicesDemoStatements() {
    QStringList out;
    // Titles are listed ahead of the invoices they name, so a foreign key from title to invoice
    // that is checked at once would reject them; the cost rows, files and settlement payments that
    // name a title come after it.
    for (const InvoiceTitle &t : kTitles) out << insertTitle(t);
    for (const char *sql : kDemo) out << QString::fromUtf8(sql);
    return out;
}

} // namespace kf::host

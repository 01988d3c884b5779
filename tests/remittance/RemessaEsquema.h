/*
 * Builds an empty schema by running CREATE TABLE statements, spelled with Oracle names and types,
 * on a connection the caller has already opened. The small tables are literal statements; the wide
 * item table is assembled from lists of column names. Each statement goes through the free exec,
 * which throws, so the work stops at the first failure instead of leaving a run to find a table
 * absent. No rows are inserted here: the caller fills what its case needs.
 */
#pragma once
// The tables a remittance run reads and writes, with the item view of the host's send-payment form
// as a plain table, on an SQLite connection with the Oracle dialect installed. Shared by the tests
// and the benchmark.

#include "platform/db/oracle/OracleDialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <stdexcept>

namespace kf::remittance::testing {

// Reports failure by exception, so it needs no test framework around it. The message pairs the SQL
// as written, before mapping, with the driver's text. RemessaFixture has a member of the same name
// that hides this one inside the fixture.
inline void exec(QSqlDatabase &db, const QString &sql) {
    QSqlQuery q(db);
    // SQLite would read the owner in KOVRA_FIN.TITULO_PAGAR as the name of an attached database,
    // so names are mapped before the statement runs.
    if (!q.exec(kf::db::oracle::MapSchemaNames(sql)))
        throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
}

// Runs once per database: there is no IF NOT EXISTS, so a second call on the same connection
// throws at the first table.
inline void criaEsquemaRemessa(QSqlDatabase &db) {
    exec(db, "CREATE TABLE KOVRA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR NUMBER, CODIGO_FORNECEDOR NUMBER, "
             "OBSERVACAO VARCHAR2(400))");
    // Has no foreign keys to the items: item() makes up title numbers such as 101 without a row
    // here, so a case that depends on the title itself must insert it.
    exec(db, "CREATE TABLE KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR NUMBER, CODIGO_FORNECEDOR NUMBER, "
             "NUMERO_TITULO VARCHAR2(40), DATA_BAIXA DATE)");
    exec(db, "CREATE TABLE KOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR NUMBER, RAZAO_SOCIAL VARCHAR2(60), "
             "TIPO_PESSOA VARCHAR2(1))");
    // The fixture inserts into this table without a column list, so a further column here would
    // break that insert.
    exec(db, "CREATE TABLE KOVRA.CONFIG_KOVRA (VALIDAR_CNPJ_CPF NUMBER)");
    // The types matter to the values stored: a text CODIGO_AGENCIA keeps '0123' whole, while
    // CODIGO_BANCO written as '422' lands in a numeric column.
    exec(db, "CREATE TABLE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE NUMBER, "
             "SEQUENCIAL_PAGA_ELETRONICO NUMBER, DIRETORIO_ARQUIVO_REMESSA VARCHAR2(200), "
             "IDENTIFICACAO_EMPRESA VARCHAR2(8), CNPJ_EMPRESA VARCHAR2(20), RAZAO_SOCIAL_EMPRESA VARCHAR2(60), "
             "CONTA_COMPLEMENTAR VARCHAR2(7), CODIGO_BANCO NUMBER, BANCO VARCHAR2(60), TIPO_INSCRICAO_EMPRESA NUMBER, "
             "CODIGO_CONVENIO_PAGAMENTO VARCHAR2(20), CODIGO_AGENCIA VARCHAR2(10), DIGITO_AGENCIA VARCHAR2(2), "
             "NUMERO_CONTA VARCHAR2(20), DIGITO_CONTA VARCHAR2(2), ENDERECO VARCHAR2(60), CIDADE VARCHAR2(40), "
             "CEP VARCHAR2(5), COMPLEMENTO_CEP VARCHAR2(3), UF VARCHAR2(2), VERSAO_LEIAUTE_ARQUIVO_PAGFOR VARCHAR2(3), "
             "DENSIDADE_GRAVACAO_PAGFOR VARCHAR2(5), CODIGO_CONVENIO_SANTANDER VARCHAR2(30), "
             "NUMERO_CONTA_HSBC VARCHAR2(20), DIGITO_CONTA_HSBC VARCHAR2(2))");
    // The payment's date is held twice, as a day number in DATA_PAGAMENTO and as text such as
    // '20260314' in DATA_PAGAMENTO_ARQUIVO; a case that changes one must change the other to keep
    // them in step.
    exec(db, "CREATE TABLE KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO NUMBER, SEQUENCIAL_CONTA_CORRENTE "
             "NUMBER, DATA_PAGAMENTO DATE, NUMERO_PAGAMENTO VARCHAR2(5), DATA_PAGAMENTO_ARQUIVO VARCHAR2(8), "
             "NOME_ARQUIVO VARCHAR2(60), SITUACAO VARCHAR2(1), CODIGO_BANCO NUMBER, LEIAUTE_PAGFOR VARCHAR2(10), "
             "RAZAO_SOCIAL_EMPRESA VARCHAR2(60), REMESSA_PIX NUMBER)");
    // Codes belong in this list because text keeps leading zeros: "01" in a numeric column would
    // come back as 1. A name may stand in just one of the lists, since a repeated column makes the
    // CREATE fail.
    QStringList texto = {
        "tipo", "tipo_pessoa", "cgc_fornecedor", "cpf_fornecedor", "razao_social_fornecedor", "endereco_fornecedor",
        "cep_fornecedor", "modalidade_pagamento", "descricao_modalidade", "finalidade_doc", "codigo_banco_fornecedor",
        "codigo_agencia_fornecedor", "digito_agencia_fornecedor", "conta_corrente", "digito_conta_corrente", "carteira",
        "nosso_numero", "campo_livre", "digito_codigo_barra", "codigo_indice", "fator_vencimento",
        "linha_digitavel_boleto", "tipo_documento", "numero_titulo", "numero_titulo_banco", "codigo_filial",
        "codigo_compensacao", "codigo_rastreamento", "data_vencimento", "data_emissao", "data_desconto",
        "tipo_desconto", "instrucao", "moeda", "reconhecimento_divida", "codigo_motivo_alegacao",
        "tipo_conta_titulo_pagar", "tipo_conta", "hora_consulta_saldo", "origem",
        // the CNAB 240 layouts
        "comp_tipo_servico", "razao_social_favorecido", "tipo_pessoa_favorecido", "cnpj_favorecido",
        "bairro_fornecedor", "cidade_fornecedor", "uf_fornecedor", "codigo_barra_boleto", "pagamento_fgts",
        "numero_lacre_conect_social", "digito_lacre_conect_social", "nome_contribuinte", "codigo_receita_tributo",
        "tipo_contribuinte", "id_contribuinte", "exercicio", "numero_referencia_tributo", "tipo_pessoa_pagador",
        "cnpj_cpf_pagador", "razao_social_pagador", "tipo_pessoa_sacador", "cnpj_cpf_sacador", "razao_social_sacador",
        // Banco do Brasil and Real
        "id_fgts",
        // HSBC and Bradesco CNAB 240
        "conta_corrente_hsbc", "digito_conta_corrente_hsbc", "informacao_pix",
        // Safra and Citibank
        "cpf_favorecido", "indicativo_forma_pagamento", "codigo_ispb",
        // Unibanco
        "nome_banco_fornecedor",
        // Itaú and Santander
        "tipo_chave", "chave_pix", "pix_qrcode", "email_fornecedor", "fone_fornecedor", "observacao_pagfor",
        "codigo_parametro_pag_inss", "inscricao_estadual_tributo", "codigo_divida_ativa", "numero_parcela_notificacao",
        "renavam", "novo_renavam", "placa", "unidade_federativa", "codigo_municipio"};
    QStringList numero = {"sequencial_pagamento",
                          "ordem",
                          "sequencial_titulo_pagar",
                          "codigo_fornecedor",
                          "sequencial_item_pagamento",
                          "valor_documento",
                          "valor_total",
                          "valor_bruto",
                          "despesas",
                          "multa",
                          "mora_diaria",
                          "dias_atraso",
                          "valor_mora",
                          "abatimento",
                          "desconto",
                          "desconto_diario",
                          "taxa_boleto",
                          "valor_outras_entidades",
                          "valor_receita_bruta_acumulada",
                          "qtd_pagamentos",
                          "valor_honorario"};
    // No column gets a default or NOT NULL, so whatever an item leaves out reads as null.
    QStringList cols;
    for (const QString &c : texto) cols << c + QStringLiteral(" VARCHAR2(100)");
    for (const QString &c : numero) cols << c + QStringLiteral(" NUMBER");
    // These hold day numbers, unlike data_vencimento and data_emissao above, which are text such
    // as "20260320".
    cols << "data_pagamento DATE"
         << "data_desconto1 DATE"
         << "data_vencimento_original DATE"
         << "data_vencimento_sem_formato DATE"
         << "data_vencimento_boleto DATE"
         << "data_pagamento_boleto DATE"
         << "data_pagamento_sem_formato DATE";
    exec(db, QStringLiteral("CREATE TABLE KOVRA_FIN.ITEM_REMESSA (%1)").arg(cols.join(", ")));
}

} // namespace kf::remittance::testing

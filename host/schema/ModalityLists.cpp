/*
 * Builds the SQL that gives banks 41, 422, 637 and 756 their modality, DOC finality, service type
 * and TED finality lists. Constant arrays hold both the DDL and the rows, and two functions turn
 * them into statement lists without touching a database themselves. The schema list has to be run
 * first, since the rows go into its tables, and the views then show those rows under other column
 * names. Modalities differ from bank to bank, while the other three lists are one shared set
 * repeated for each bank. The row list ends by updating a supplier and a title that must already
 * exist.
 */
#include "host/schema/ModalityLists.h"
#include "host/schema/SqlLiteral.h"

#include <span>

namespace kf::host {

namespace {

// Tables first, then one view over each. The primary keys pair bank and code, so "01" can stand
// once under every bank, but a code repeated within one bank's list makes its INSERT fail. There
// is no IF NOT EXISTS, so a second run on the same database fails.
const char *const kTables[] = {
    R"(CREATE TABLE KOVRA_FIN.MODALIDADE_PAGTO_BANCO (CODIGO_BANCO NUMBER(5) NOT NULL,
        MODALIDADE_PAGAMENTO VARCHAR2(3) NOT NULL, DESCRICAO_MODALIDADE VARCHAR2(100) NOT NULL, TIPO VARCHAR2(1),
        EVIAR_OBSERVACAO NUMBER(1) DEFAULT 0, PRIMARY KEY (CODIGO_BANCO, MODALIDADE_PAGAMENTO)))",
    R"(CREATE TABLE KOVRA_FIN.FINALIDADE_DOC_BANCO (CODIGO_BANCO NUMBER(5) NOT NULL, FINALIDADE_DOC VARCHAR2(2) NOT NULL,
        DESCRICAO VARCHAR2(100) NOT NULL, PRIMARY KEY (CODIGO_BANCO, FINALIDADE_DOC)))",
    R"(CREATE TABLE KOVRA_FIN.COMP_TIPO_SERVICO_BANCO (CODIGO_BANCO NUMBER(5) NOT NULL,
        COMP_TIPO_SERVICO VARCHAR2(2) NOT NULL, DESCRICAO VARCHAR2(100) NOT NULL,
        PRIMARY KEY (CODIGO_BANCO, COMP_TIPO_SERVICO)))",
    R"(CREATE TABLE KOVRA_FIN.FINALIDADE_TED_BANCO (CODIGO_BANCO NUMBER(5) NOT NULL, FINALIDADE_TED VARCHAR2(5) NOT NULL,
        DESCRICAO VARCHAR2(100) NOT NULL, PRIMARY KEY (CODIGO_BANCO, FINALIDADE_TED)))",
    R"(CREATE VIEW KOVRA_FIN.V_DESCRICAO_MODALIDADE_PAGTO AS
        SELECT M.MODALIDADE_PAGAMENTO, M.DESCRICAO_MODALIDADE, M.CODIGO_BANCO, M.TIPO, M.EVIAR_OBSERVACAO
          FROM KOVRA_FIN.MODALIDADE_PAGTO_BANCO M)",
    R"(CREATE VIEW KOVRA_FIN.V_FINALIDADE_DOC_PAGTO AS
        SELECT F.FINALIDADE_DOC, F.DESCRICAO DESCRICAO_FINALIDADE_DOC, F.CODIGO_BANCO FROM KOVRA_FIN.FINALIDADE_DOC_BANCO F)",
    R"(CREATE VIEW KOVRA_FIN.V_COMP_TIPO_SERVICO_PAGTO AS
        SELECT C.COMP_TIPO_SERVICO, C.DESCRICAO DESCRICAO_COMP_TIPO_SERVICO, C.CODIGO_BANCO
          FROM KOVRA_FIN.COMP_TIPO_SERVICO_BANCO C)",
    R"(CREATE VIEW KOVRA_FIN.V_FINALIDADE_TED_PAGTO AS
        SELECT T.FINALIDADE_TED, T.DESCRICAO DESCRICAO_FINALIDADE_TED, T.CODIGO_BANCO FROM KOVRA_FIN.FINALIDADE_TED_BANCO T)",
};

struct Item {
    // Kept as text because leading zeros count and some codes are letters: "01" and "CHQ" go into
    // the same column.
    const char *codigo;
    const char *descricao;
};
// Ties a bank number to its modalities. The span only points at the items, so the array behind it
// has to outlive it, as the namespace-level arrays here do.
struct BankList {
    int banco;
    std::span<const Item> items;
};

// The modalities each bank offers, captioned as its lists show them.
constexpr Item kBanrisul[] = {
    {"01", "Crédito em Conta Corrente"},
    {"03", "DOC"},
    {"05", "Crédito em Conta Poupança"},
    {"10", "Ordem de Pagamento"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"16", "Tributo - DARF Normal"},
    {"17", "Tributo - GPS (Guia da Previdência Social)"},
    {"18", "Tributo - DARF Simples"},
    {"20", "Pagamento com Autenticação"},
    {"24", "Tributo - GARE SP ITCMD"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"31", "Pagamento de Títulos de Outros Bancos"},
    {"41", "TED - Outra Titularidade"},
    {"43", "TED - Mesma Titularidade"},
    {"45", "Transferências via PIX"},
};
constexpr Item kSafra[] = {
    {"CC", "Crédito em Conta Corrente"},
    {"DOC", "DOC"},
    {"TED", "TED"},
    {"CHQ", "Cheque Administrativo"},
    {"CAB", "Cobrança Safra"},
    {"COB", "Cobrança de Outros Bancos"},
};
constexpr Item kSofisa[] = {
    {"01", "Crédito em Conta Corrente"},
    {"02", "Cheque Pagamento / Administrativo"},
    {"03", "DOC/TED"},
    {"04", "Cartão Salário"},
    {"05", "Crédito em Conta Poupança"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"16", "Tributo - DARF Normal"},
    {"17", "Tributo - GPS (Guia da Previdência Social)"},
    {"18", "Tributo - DARF Simples"},
    {"19", "Tributo - IPTU/ISS/Outros Tributos Municipais"},
    {"20", "Pagamento com Autenticação"},
    {"21", "Tributo - DARJ"},
    {"22", "Tributo - GARE SP ICMS"},
    {"23", "Tributo - GARE SP DR"},
    {"24", "Tributo - GARE SP ITCMD"},
    {"25", "Tributo - IPVA"},
    {"26", "Tributo - Licenciamento"},
    {"27", "Tributo - DPVAT"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"31", "Pagamento de Títulos de Outros Bancos"},
    {"41", "TED - Outra Titularidade"},
    {"43", "TED - Mesma Titularidade"},
    {"44", "TED para Transferência de Conta Investimento"},
    {"45", "PIX Transferência"},
    {"47", "PIX QR-Code"},
    {"50", "Débito em Conta Corrente"},
    {"70", "Extrato para Gestão de Caixa"},
};
// The same code can carry another caption at another bank: "03" is "DOC/TED" here and at 637, but
// "DOC" at 41.
constexpr Item kSicoob[] = {
    {"01", "Crédito em Conta Corrente"},
    {"03", "DOC/TED"},
    {"05", "Crédito em Conta Poupança"},
    {"11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"16", "Tributo - DARF Normal"},
    {"17", "Tributo - GPS (Guia da Previdência Social)"},
    {"18", "Tributo - DARF Simples"},
    {"30", "Liquidação de Títulos do Próprio Banco"},
    {"31", "Pagamento de Títulos de Outros Bancos"},
    {"41", "TED - Outra Titularidade"},
    {"43", "TED - Mesma Titularidade"},
};
// Both loops of ModalityListsStatements run over this table, so a bank added here also gets the
// shared finalities and service types, and a bank left out gets no rows in any of the four tables.
constexpr BankList kBankModalities[] = {{41, kBanrisul}, {422, kSafra}, {637, kSofisa}, {756, kSicoob}};

// A few finalities, service types and TED finalities per bank.
constexpr Item kFinalidadesDoc[] = {{"01", "Crédito em Conta Corrente"},
                                    {"03", "Pagamento de Duplicatas/Títulos"},
                                    {"20", "Pagamento a Fornecedores"},
                                    {"99", "Outros"}};
constexpr Item kTiposServico[] = {
    {"01", "Cobrança"}, {"20", "Pagamento Fornecedor"}, {"30", "Pagamento Salários"}, {"98", "Pagamentos Diversos"}};
// These codes are not padded and are compared as text, so "10" sorts before "5". "99999" fills the
// five characters the column declares.
constexpr Item kFinalidadesTed[] = {{"5", "Pagamento a Fornecedores"}, {"10", "Crédito em Conta"}, {"99999", "Outros"}};

// Decodes the literal as UTF-8 before quoting it, so that accented captions such as "Crédito"
// reach the SQL intact.
QString quotedUtf8(const char *text) { return quoted(QString::fromUtf8(text)); }

} // namespace

QStringList ModalityListsSchemaStatements() {
    QStringList out;
    for (const char *sql : kTables) out << QString::fromUtf8(sql);
    return out;
}

// Run after the schema statements and after the rows for supplier 10 and title 3440 exist: an
// UPDATE that matches no row succeeds silently and would leave the PIX key or the remark unset.
// Both numbers are written out in the SQL, so renumbering those demo rows means changing them here
// too.
QStringList ModalityListsStatements() {
    QStringList s;
    // The bank number fills %1 first, then one two-argument call fills %2 and %3 together, so a
    // percent sign inside a caption is not taken for a placeholder. TIPO is not named and stays
    // NULL.
    for (const BankList &l : kBankModalities)
        for (const Item &i : l.items)
            s << QStringLiteral("INSERT INTO KOVRA_FIN.MODALIDADE_PAGTO_BANCO (CODIGO_BANCO, MODALIDADE_PAGAMENTO,"
                                " DESCRICAO_MODALIDADE, EVIAR_OBSERVACAO) VALUES (%1, %2, %3, 0)")
                     .arg(l.banco)
                     .arg(quotedUtf8(i.codigo), quotedUtf8(i.descricao));
    for (const BankList &l : kBankModalities) {
        // These three INSERTs name no columns, so their values must follow the order in kTables:
        // bank, code, description. Adding or moving a column there breaks them.
        for (const Item &i : kFinalidadesDoc)
            s << QStringLiteral("INSERT INTO KOVRA_FIN.FINALIDADE_DOC_BANCO VALUES (%1, %2, %3)")
                     .arg(l.banco)
                     .arg(quotedUtf8(i.codigo), quotedUtf8(i.descricao));
        for (const Item &i : kTiposServico)
            s << QStringLiteral("INSERT INTO KOVRA_FIN.COMP_TIPO_SERVICO_BANCO VALUES (%1, %2, %3)")
                     .arg(l.banco)
                     .arg(quotedUtf8(i.codigo), quotedUtf8(i.descricao));
        for (const Item &i : kFinalidadesTed)
            s << QStringLiteral("INSERT INTO KOVRA_FIN.FINALIDADE_TED_BANCO VALUES (%1, %2, %3)")
                     .arg(l.banco)
                     .arg(quotedUtf8(i.codigo), quotedUtf8(i.descricao));
    }
    // M-40's supplier (at bank 237) with a PIX key, an e-mail; M-40 with an electronic-payment remark.
    s << QStringLiteral("UPDATE KOVRA_MAT.FORNECEDOR SET TIPO_CHAVE = '02', CHAVE_PIX = 'FINANCEIRO@ACOFORTE.COM.BR'"
                        " WHERE CODIGO_FORNECEDOR = 10")
      << QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR SET OBSERVACAO_PAGFOR = 'PAGAR SOMENTE APOS CONFERENCIA'"
                        " WHERE SEQUENCIAL_TITULO_PAGAR = 3440");
    // With the present arrays this is 105 statements: 59 modalities (15 + 6 + 27 + 11), 44 shared
    // rows (4 banks with 4 + 4 + 3 each) and the 2 updates.
    return s;
}

} // namespace kf::host

/*
 * Builds, in running order, the SQL that fills the demo database: company, suppliers, banks and
 * paying accounts first, then one payment batch after another, and last the rows of the other
 * schema modules. Small lambdas append to one shared list; a batch is made of titles, a modality
 * row saying how each is paid, a batch header and the items that join the three. Most batches use
 * one number as the key of title, modality and item alike, and later updates rely on that. Nothing
 * is executed here, and an update affects only rows inserted before it.
 */
#include "host/schema/DemoData.h"
#include "host/schema/Payables.h"
#include "host/schema/PayablesEditor.h"
#include "host/schema/BankRegister.h"
#include "host/schema/ModalityLists.h"
#include "host/schema/Receivables.h"
#include "host/schema/PayablesHeader.h"
#include "host/schema/Cheques.h"
#include "host/schema/Receipts.h"
#include "host/schema/PayablesOrigins.h"
#include "host/schema/SqlLiteral.h"
#include "host/schema/PayablesCost.h"
#include "host/schema/PayablesInvoices.h"
#include "host/schema/PayablesHistory.h"

namespace kf::host {

namespace {

// One paying account of the company. Agency, account and digits are text because leading zeros
// count and a check digit may be a letter, as the X of account 3.
struct Account {
    int sequencial;
    int banco;
    const char *leiaute; // the account's layout when it differs from the bank's
    const char *agencia, *digitoAgencia, *conta, *digitoConta;
};

// Two accounts belong to bank 237: account 1 follows the bank's CNAB 500 layout, while account 10
// overrides it with CNAB 240. Account 10 is also the destination of the demo transfers, so its key
// must stay.
const Account kAccounts[] = {
    {1, 237, nullptr, "1234", "5", "0012345", "6"},  {2, 422, nullptr, "0050", "1", "0123456", "7"},
    {3, 1, nullptr, "3064", "2", "0045678", "X"},    {4, 745, nullptr, "0001", "0", "1234567", "8"},
    {5, 399, nullptr, "0987", "0", "0654321", "9"},  {6, 341, nullptr, "0745", "0", "0012345", "1"},
    {7, 356, nullptr, "0456", "0", "0987654", "3"},  {8, 409, nullptr, "0123", "0", "0123456", "4"},
    {9, 33, nullptr, "1111", "0", "0130001", "5"},   {10, 237, "CNAB 240", "1234", "5", "0067890", "1"},
    {11, 104, nullptr, "0567", "0", "0000123", "9"},
};

} // namespace

QStringList DemoDataStatements(const QString &remittanceDirectory) {
    // Company 1 comes first because the accounts, titles and batches below carry CODIGO_EMPRESA 1.
    // Of the two entities, one is active and one is not, so both states can be seen.
    QStringList s;
    s << "INSERT INTO KOVRA.CONFIG_KOVRA (VALIDAR_CNPJ_CPF) VALUES (1)"
      << "INSERT INTO KOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ, TIPO_INSCRICAO_EMPRESA, ENDERECO,"
         " NUMERO, BAIRRO, CIDADE, UF, CEP) VALUES (1, 'Kovra Demonstração Indústria e Comércio Ltda', 'KOVRA DEMO',"
         " '11444777000161', '2', 'Rua das Palmeiras', '100', 'Centro', 'São Paulo', 'SP', '01001-000')"
      << "INSERT INTO KOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (1, 'KOVRA DEMO', 1)"
      << "INSERT INTO KOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (2, 'ENTIDADE INATIVA', 0)";

    // Suppliers: valid and invalid CNPJ and CPF
    s << "INSERT INTO KOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ENDERECO, BAIRRO,"
         " CIDADE, UF, CEP, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE) VALUES"
         " (10, 'Metalúrgica Açoforte Ltda', 'J', '11222333000181', 'Av. Industrial, 500', 'Distrito', 'Campinas', 'SP',"
         " '13050-000', 237, '2345', '6', '0098765', '4')"
      << "INSERT INTO KOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ENDERECO, BAIRRO,"
         " CIDADE, UF, CEP, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE) VALUES"
         " (11, 'João da Silva Conceição', 'F', '52998224725', 'Rua Sete, 7', 'Vila Nova', 'Santos', 'SP', '11010-000',"
         " 341, '0745', '0', '0054321', '2')"
      << "INSERT INTO KOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, CIDADE, UF)"
         " VALUES (12, 'Transportes Erro Cadastral Ltda', 'J', '11222333000182', 'Curitiba', 'PR')"
      << "INSERT INTO KOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, CIDADE, UF)"
         " VALUES (13, 'Maria Documento Inválido', 'F', '52998224726', 'Recife', 'PE')";

    // Banks with their remittance layouts
    const char *banks[] = {"(1, 'BANCO DO BRASIL', '00000000', 'CNAB 240')",
                           "(33, 'SANTANDER', '90400888', 'CNAB 240')",
                           "(104, 'CAIXA ECONOMICA FEDERAL', '00360305', 'CNAB 240')",
                           "(237, 'BRADESCO', '60746948', 'CNAB 500')", "(341, 'ITAU', '60701190', 'CNAB 240')",
                           "(356, 'BANCO REAL', '33066408', 'CNAB 240')", "(399, 'HSBC', '01701201', 'CNAB 240')",
                           "(409, 'UNIBANCO', '33700394', 'CNAB 320')", "(422, 'SAFRA', '58160789', 'CNAB 400')",
                           "(745, 'CITIBANK', '33479023', 'CNAB 600')", "(41, 'BANRISUL', '92702067', 'CNAB 240')",
                           "(637, 'SOFISA', '60889128', 'CNAB 240')", "(756, 'SICOOB', '02038232', 'CNAB 240')",
                           // Two banks the modality editor refuses as paying banks: one with a layout but
                           // no electronic payment, one without a layout
                           "(97, 'CREDISIS', '04632856', 'CNAB 240')", "(77, 'INTER', '00416968', NULL)"};
    // Each string is a complete VALUES tuple, which lets the layout be a quoted text or a bare
    // NULL. The texts are read as Latin-1, so they are kept to plain ASCII.
    for (const char *b : banks)
        s << QStringLiteral("INSERT INTO KOVRA_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB, LEIAUTE_PAGFOR) VALUES %1")
                 .arg(QLatin1String(b));

    // Each account gets two rows under the same key: the account itself and its electronic payment
    // parameters.
    for (const Account &a : kAccounts) {
        // The bank number is used again in the description, so accounts 1 and 10 are both named
        // CONTA PAGAMENTOS 237 and only the key and account number tell them apart.
        s << QStringLiteral(
                 "INSERT INTO KOVRA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO,"
                 " CODIGO_AGENCIA, DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA, DESCRICAO) VALUES"
                 " (%1, 1, %2, '%3', '%4', '%5', '%6', 'CONTA PAGAMENTOS %2')")
                 .arg(a.sequencial)
                 .arg(a.banco)
                 .arg(QLatin1String(a.agencia), QLatin1String(a.digitoAgencia), QLatin1String(a.conta),
                      QLatin1String(a.digitoConta));
        // Remittance and return files share the one directory. The codes are made from the account
        // key with fixed widths: account 9 gets 009999, 000000000009 and 00000063. The Santander
        // and HSBC sections below replace one of these codes with a value of the width they need,
        // so those updates must come later.
        s << QStringLiteral("INSERT INTO KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE,"
                            " DIRETORIO_ARQUIVO_REMESSA, DIRETORIO_ARQUIVO_RETORNO, SEQUENCIAL_PAGA_ELETRONICO,"
                            " VERSAO_LEIAUTE_ARQUIVO_PAGFOR, DENSIDADE_GRAVACAO_PAGFOR, CODIGO_CONVENIO_PAGAMENTO,"
                            " CODIGO_CONVENIO_SANTANDER, IDENTIFICACAO_EMPRESA, CONTA_COMPLEMENTAR, NUMERO_CONTA_HSBC,"
                            " DIGITO_CONTA_HSBC, HORA_CONSULTA_SALDO, LEIAUTE_PAGFOR) VALUES"
                            " (%1, %2, %2, 0, '089', '01600', '%3', '%4', '%5', '0', '%6', '%7', '0800', %8)")
                 .arg(a.sequencial)
                 .arg(quoted(remittanceDirectory))
                 .arg(QStringLiteral("%1").arg(a.sequencial * 1111, 6, 10, QLatin1Char('0')),
                      QStringLiteral("%1").arg(a.sequencial, 12, 10, QLatin1Char('0')),
                      QStringLiteral("%1").arg(a.sequencial * 7, 8, 10, QLatin1Char('0')), QLatin1String(a.conta),
                      QLatin1String(a.digitoConta))
                 .arg(a.leiaute ? quoted(QLatin1String(a.leiaute)) : QStringLiteral("NULL"));
    }

    // Titles: n = key, supplier, number, gross, due date
    auto title = [&s](int key, int supplier, const char *number, const char *gross, const char *due,
                      const char *settled) {
        // Appends one title of company 1, issued on 01/03/2026. The number also serves as the
        // bank's number, and the due date as the original due date. The gross amount goes in
        // unquoted, so it needs a decimal point. A null settled date writes NULL, which leaves the
        // title open.
        s << QStringLiteral(
                 "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
                 " NUMERO_TITULO, NUMERO_TITULO_BANCO, TIPO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO,"
                 " DATA_VENCIMENTO_ORIGINAL, VALOR, DATA_BAIXA) VALUES (%1, 1, %2, '%3', '%3', '01',"
                 " TO_DATE('01/03/2026'), TO_DATE('%5'), TO_DATE('%5'), %4, %6)")
                 .arg(key)
                 .arg(supplier)
                 .arg(QLatin1String(number), QLatin1String(gross), QLatin1String(due),
                      settled ? QStringLiteral("TO_DATE('%1')").arg(QLatin1String(settled)) : QStringLiteral("NULL"));
    };
    // A credit in an account (01) or a DOC (03) to the supplier's account at bank `bank`
    auto modality = [&s](int key, int titleKey, int payingBank, const char *code, const char *description, int bank,
                         const char *agency, const char *agencyDigit, const char *account, const char *accountDigit) {
        // Purpose 01, compensation code 7 and account type CC are fixed, so rows needing other
        // values go through modalityOf. The bank is an int and loses leading zeros, 33 rather than
        // 033. %10 is read by QString::arg as place ten, not as %1 followed by a zero.
        s << QStringLiteral(
                 "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
                 " CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_COMPENSACAO,"
                 " CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,"
                 " DIGITO_CONTA_FORNECEDOR, TIPO_CONTA) VALUES (%1, %2, %3, '%4', '%5', '01', '7', '%6', '%7',"
                 " '%8', '%9', '%10', 'CC')")
                 .arg(key)
                 .arg(titleKey)
                 .arg(payingBank)
                 .arg(QLatin1String(code), QLatin1String(description))
                 .arg(bank)
                 .arg(QLatin1String(agency), QLatin1String(agencyDigit), QLatin1String(account),
                      QLatin1String(accountDigit));
    };
    // Appends the header of a batch. The key is also its payment number, and the account decides
    // which bank pays.
    auto payment = [&s](int key, int account, const char *date) {
        s << QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
                            " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, NUMERO_PAGAMENTO, SITUACAO) VALUES"
                            " (%1, 1, %2, TO_DATE('%3'), %1, 'A')")
                 .arg(key)
                 .arg(account)
                 .arg(QLatin1String(date));
    };
    // Joins a batch, a title and the modality it is paid with. Call it after the other three so
    // that the rows it names come first in the list.
    auto item = [&s](int key, int paymentKey, int titleKey, int modalityKey) {
        s << QStringLiteral(
                 "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,"
                 " SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (%1, %2, %3, %4)")
                 .arg(key)
                 .arg(paymentKey)
                 .arg(titleKey)
                 .arg(modalityKey);
    };

    // The clean Bradesco batch: a credit in a Bradesco account, a DOC to Itaú and a transfer
    title(1, 10, "12345", "1500.00", "14/03/2026", nullptr);
    // Keys 1 and 2 serve the titles, their modalities and the items alike.
    title(2, 11, "2026/77", "250.50", "14/03/2026", nullptr);
    // Credits the very account that supplier 10 has in FORNECEDOR, at the same bank that pays.
    modality(1, 1, 237, "01", "CREDITO EM CONTA CORRENTE", 237, "2345", "6", "0098765", "4");
    // Supplier 11's registered account is at bank 341, so bank 237 has to pay it through another
    // bank.
    modality(2, 2, 237, "03", "DOC COMPE", 341, "0745", "0", "0054321", "2");
    payment(1, 1, "14/03/2026");
    item(1, 1, 1, 1);
    item(2, 1, 2, 2);
    // A transfer between the company's own accounts has no title, so it has a table of its own and
    // names the batch directly. With it, batch 1 holds 1500.00 + 250.50 + 1000.00 = 2750.50.
    s << "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO,"
         " SEQUENCIAL_CONTA_DESTINO, VALOR, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_COMPENSACAO)"
         " VALUES (1, 1, 10, 1000.00, '01', 'CREDITO EM CONTA CORRENTE', '01', '7')";

    // The second Bradesco batch: one clean title and one whose supplier's CNPJ is invalid
    title(3, 10, "12346", "800.00", "20/03/2026", nullptr);
    // Supplier 12's CNPJ ends in 182 where supplier 10's valid one ends in 181, so only the last
    // check digit is wrong.
    title(4, 12, "555", "320.00", "20/03/2026", nullptr);
    modality(3, 3, 237, "01", "CREDITO EM CONTA CORRENTE", 237, "2345", "6", "0098765", "4");
    modality(4, 4, 237, "01", "CREDITO EM CONTA CORRENTE", 237, "3456", "7", "0011223", "3");
    // The second batch uses account 1 as well, but on 20/03/2026, the day both of its titles fall
    // due.
    payment(2, 1, "20/03/2026");
    item(3, 2, 3, 3);
    item(4, 2, 4, 4);

    // The Bradesco batch the written-file check refuses: modality 99 gives a short line
    title(40, 10, "12347", "75.00", "17/03/2026", nullptr);
    // Everything but the modality code matches the good credits above, so the code alone sets this
    // row apart.
    modality(40, 40, 237, "99", "MODALIDADE SEM LEIAUTE", 237, "2345", "6", "0098765", "4");
    // Title, modality and item share key 40; the batch has its own named key, by which other code
    // can find it.
    payment(demo::kPagamentoBradescoRecusadoNaConferencia, demo::kContaBradesco, "14/03/2026");
    item(40, demo::kPagamentoBradescoRecusadoNaConferencia, 40, 40);

    // A modality row of a bank with codes of its own: the columns given as name = value pairs.
    auto modalityOf = [&s](int key, int titleKey, int payingBank,
                           std::initializer_list<std::pair<const char *, const char *>> values) {
        // Names and texts are filled in step, so the nth value belongs to the nth column. The
        // three keys are written as bare numbers and the listed values as quoted text. Columns not
        // listed are left to the table's defaults.
        QStringList names{"ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_BANCO_MODALIDADE"};
        QStringList texts{QString::number(key), QString::number(titleKey), QString::number(payingBank)};
        for (const auto &[name, value] : values) {
            names << QLatin1String(name);
            // fromUtf8 keeps accented letters intact. As each value becomes a text literal, an
            // expression such as TO_DATE(...) cannot be passed here; dates are set by a separate
            // UPDATE after the insert.
            texts << quoted(QString::fromUtf8(value));
        }
        // A misspelt column name shows up only when the statement runs, since nothing checks the
        // names here.
        s << QStringLiteral("INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (%1) VALUES (%2)")
                 .arg(names.join(QLatin1String(", ")), texts.join(QLatin1String(", ")));
    };

    // The Safra batch: a TED to Itaú, a cheque to a person, a boleto of Banco do Brasil with a rebate
    // and expenses
    title(231, 10, "S-231", "1200.00", "16/03/2026", nullptr);
    // Supplier 11 is a natural person, the payee of the cheque in this batch.
    title(232, 11, "S-232", "350.75", "16/03/2026", nullptr);
    title(233, 10, "S-233", "980.40", "16/03/2026", nullptr);
    // The title helper has no parameters for expenses or rebates, so they are added afterwards.
    // VALOR stays 980.40; with the rebate of 12.30 and no interest, VALOR_LIQUIDO_PAGAR gives
    // 968.10, as it does not count expenses.
    s << "UPDATE KOVRA_FIN.TITULO_PAGAR SET DESPESAS = 4.5, ABATIMENTO = 12.3 WHERE SEQUENCIAL_TITULO_PAGAR = 233";
    // The account given here is the one registered for supplier 11, although title 231 belongs to
    // supplier 10: the modality row holds its own copy of the payee's account.
    modalityOf(231, 231, 422,
               {{"MODALIDADE_PAGAMENTO", "TED"},
                {"DESCRICAO_MODALIDADE", "TED"},
                {"INDICATIVO_FORMA_PAGAMENTO", "03"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0745"},
                {"DIGITO_AGENCIA_FORNECEDOR", "0"},
                {"CONTA_CORRENTE_FORNECEDOR", "0054321"},
                {"DIGITO_CONTA_FORNECEDOR", "2"}});
    // A cheque needs no payee account, so the bank, agency and account columns are left out.
    modalityOf(
        232, 232, 422,
        {{"MODALIDADE_PAGAMENTO", "CHQ"}, {"DESCRICAO_MODALIDADE", "CHEQUE"}, {"INDICATIVO_FORMA_PAGAMENTO", "01"}});
    // The boleto is given by its whole 44-digit bar code, with the face value beside it.
    modalityOf(233, 233, 422,
               {{"MODALIDADE_PAGAMENTO", "COB"},
                {"DESCRICAO_MODALIDADE", "COBRANCA"},
                {"INDICATIVO_FORMA_PAGAMENTO", "31"},
                {"CODIGO_BANCO_FORNECEDOR", "001"},
                {"NOSSO_NUMERO", "000000000000000123456"},
                {"VALOR_DOCUMENTO", "980.4"},
                {"CODIGO_BARRA_BOLETO", "00191000000000123450000000012345678900000017"}});
    // The batch pays on 14/03/2026, two days before its three titles fall due.
    payment(demo::kPagamentoSafra, demo::kContaSafra, "14/03/2026");
    // Works only while each title and its modality share one number, which also becomes the item's
    // key.
    for (int key : {231, 232, 233}) item(key, demo::kPagamentoSafra, key, key);

    // The Citibank batch: a credit in a Citibank account, a credit at Itaú and an administrative cheque
    // with its destination branch
    title(241, 10, "C-241", "1000.00", "16/03/2026", nullptr);
    // Supplier 11 is the payee of the credit at Itaú, and the account in row 242 is the one
    // registered for it.
    title(242, 11, "C-242", "250.50", "16/03/2026", nullptr);
    title(243, 10, "C-243", "430.00", "16/03/2026", nullptr);
    // Title 241 keeps its gross 1000.00; the rebate of 50 brings its net value to 950.00.
    s << "UPDATE KOVRA_FIN.TITULO_PAGAR SET ABATIMENTO = 50 WHERE SEQUENCIAL_TITULO_PAGAR = 241";
    // The account has no check digit column here, unlike the credits of the other banks.
    modalityOf(241, 241, 745,
               {{"MODALIDADE_PAGAMENTO", "001"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA CITIBANK"},
                {"CODIGO_COMPENSACAO", "0"},
                {"CODIGO_BANCO_FORNECEDOR", "745"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0001"},
                {"CONTA_CORRENTE_FORNECEDOR", "123456"}});
    // Same kind of credit as 241 but at another bank, which shows in the modality code and in
    // compensation code 7 instead of 0.
    modalityOf(242, 242, 745,
               {{"MODALIDADE_PAGAMENTO", "002"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM OUTRO BANCO"},
                {"CODIGO_COMPENSACAO", "7"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0745"},
                {"CONTA_CORRENTE_FORNECEDOR", "0054321"}});
    // The administrative cheque names a branch in CODIGO_FILIAL instead of a payee account.
    modalityOf(243, 243, 745,
               {{"MODALIDADE_PAGAMENTO", "073"},
                {"DESCRICAO_MODALIDADE", "CHEQUE ADMINISTRATIVO"},
                {"CODIGO_COMPENSACAO", "0"},
                {"CODIGO_FILIAL", "012"}});
    // Batch and account go by named constants, while the titles, modalities and items keep the
    // plain numbers 241 to 243.
    payment(demo::kPagamentoCitibank, demo::kContaCitibank, "14/03/2026");
    for (int key : {241, 242, 243}) item(key, demo::kPagamentoCitibank, key, key);

    // The Unibanco batch: titles 271 to 279, one per detail layout, each passing its rules
    const std::pair<const char *, const char *> unibancoTitles[] = {
        {"U-271", "1200.00"}, {"U-272", "300.00"},  {"U-273", "450.00"}, {"U-274", "75.00"},  {"U-275", "450.00"},
        {"U-276", "88.40"},   {"U-277", "1234.56"}, {"U-278", "980.40"}, {"U-279", "610.00"},
    };
    // Nine titles from the table, keys 271 to 279. Even positions go to supplier 10 and odd ones
    // to supplier 11, so 271 is paid to 10 and 272 to 11. The limit 9 must follow the table's
    // length.
    for (int i = 0; i < 9; ++i)
        title(271 + i, i % 2 ? 11 : 10, unibancoTitles[i].first, unibancoTitles[i].second, "16/03/2026", nullptr);
    // A 25-digit free field, the length this part of a boleto bar code has. The Itaú, Real and
    // HSBC batches below use it too, so changing it changes their files as well.
    const char *const boletoLivre = "1234567890123456789012345";
    // A credit at another bank, into the account registered for supplier 10.
    modalityOf(271, 271, 409,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA"},
                {"CODIGO_COMPENSACAO", "7"},
                {"FINALIDADE_DOC", "1"},
                {"CODIGO_BANCO_FORNECEDOR", "237"},
                {"CODIGO_AGENCIA_FORNECEDOR", "2345"},
                {"DIGITO_AGENCIA_FORNECEDOR", "6"},
                {"CONTA_CORRENTE_FORNECEDOR", "0098765"},
                {"DIGITO_CONTA_FORNECEDOR", "4"}});
    // Differs from 271 in modality, compensation code 5 and purpose 3, with a payee account at the
    // paying bank itself.
    modalityOf(272, 272, 409,
               {{"MODALIDADE_PAGAMENTO", "02"},
                {"DESCRICAO_MODALIDADE", "DOC OU TED"},
                {"CODIGO_COMPENSACAO", "5"},
                {"FINALIDADE_DOC", "3"},
                {"CODIGO_BANCO_FORNECEDOR", "409"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0123"},
                {"CONTA_CORRENTE_FORNECEDOR", "0054321"},
                {"DIGITO_CONTA_FORNECEDOR", "2"}});
    // A credit order within bank 409; it carries no FINALIDADE_DOC.
    modalityOf(273, 273, 409,
               {{"MODALIDADE_PAGAMENTO", "03"},
                {"DESCRICAO_MODALIDADE", "ORDEM DE CREDITO"},
                {"CODIGO_COMPENSACAO", "7"},
                {"CODIGO_BANCO_FORNECEDOR", "409"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0123"},
                {"CONTA_CORRENTE_FORNECEDOR", "0098765"},
                {"DIGITO_CONTA_FORNECEDOR", "4"}});
    // The salary card names the agency only, with neither account nor check digit.
    modalityOf(274, 274, 409,
               {{"MODALIDADE_PAGAMENTO", "04"},
                {"DESCRICAO_MODALIDADE", "CARTAO SALARIO"},
                {"CODIGO_COMPENSACAO", "5"},
                {"FINALIDADE_DOC", "1"},
                {"CODIGO_BANCO_FORNECEDOR", "409"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0123"}});
    // From here the tax rows replace the payee's bank data with the taxpayer's: identification,
    // name, revenue code and period. This one also needs the accumulated gross revenue.
    modalityOf(275, 275, 409,
               {{"MODALIDADE_PAGAMENTO", "05"},
                {"DESCRICAO_MODALIDADE", "DARF SIMPLES"},
                {"CODIGO_COMPENSACAO", "1"},
                {"FINALIDADE_DOC", "1"},
                {"VALOR_RECEITA_BRUTA_ACUMULADA", "10000"},
                {"ID_CONTRIBUINTE", "11444777000161"},
                {"NOME_CONTRIBUINTE", "Kovra Demonstração"},
                {"CODIGO_RECEITA_TRIBUTO", "6106"},
                {"EXERCICIO", "2026"}});
    // Has a reference number and a taxpayer type where row 275 has the gross revenue.
    modalityOf(276, 276, 409,
               {{"MODALIDADE_PAGAMENTO", "06"},
                {"DESCRICAO_MODALIDADE", "DARF"},
                {"CODIGO_COMPENSACAO", "1"},
                {"FINALIDADE_DOC", "1"},
                {"TIPO_CONTRIBUINTE", "1"},
                {"NUMERO_REFERENCIA_TRIBUTO", "123456"},
                {"ID_CONTRIBUINTE", "11444777000161"},
                {"NOME_CONTRIBUINTE", "Kovra Demonstração"},
                {"CODIGO_RECEITA_TRIBUTO", "0220"},
                {"EXERCICIO", "2026"}});
    // The period is written as month and year, 032026, whereas the two DARF rows above give the
    // year alone.
    modalityOf(277, 277, 409,
               {{"MODALIDADE_PAGAMENTO", "07"},
                {"DESCRICAO_MODALIDADE", "GPS"},
                {"CODIGO_COMPENSACAO", "3"},
                {"FINALIDADE_DOC", "1"},
                {"ID_CONTRIBUINTE", "11444777000161"},
                {"NOME_CONTRIBUINTE", "Kovra Demonstração"},
                {"CODIGO_RECEITA_TRIBUTO", "2100"},
                {"EXERCICIO", "032026"}});
    // A boleto of the paying bank itself: free field and bank number are enough, without check
    // digit or due factor. VALOR_DOCUMENTO equals the title's 980.40.
    modalityOf(278, 278, 409,
               {{"MODALIDADE_PAGAMENTO", "30"},
                {"DESCRICAO_MODALIDADE", "BOLETO UNIBANCO"},
                {"CODIGO_BANCO_FORNECEDOR", "409"},
                {"NOSSO_NUMERO", "12345678901"},
                {"CAMPO_LIVRE", boletoLivre},
                {"VALOR_DOCUMENTO", "980.4"}});
    // A boleto of another bank, with the bar code given in parts: bank, check digit, due factor,
    // value and free field. The value 610 matches title 279, so the two should change together.
    modalityOf(279, 279, 409,
               {{"MODALIDADE_PAGAMENTO", "31"},
                {"DESCRICAO_MODALIDADE", "BOLETO OUTROS BANCOS"},
                {"CODIGO_COMPENSACAO", "3"},
                {"FINALIDADE_DOC", "1"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0745"},
                {"CONTA_CORRENTE_FORNECEDOR", "0054321"},
                {"DIGITO_CODIGO_BARRA", "7"},
                {"FATOR_VENCIMENTO", "1000"},
                {"VALOR_DOCUMENTO", "610"},
                {"CAMPO_LIVRE", boletoLivre},
                {"NOSSO_NUMERO", "NN279"}});
    // Account 8 in the table above is the one at bank 409; the modality rows must name the same
    // paying bank as the batch's account.
    payment(demo::kPagamentoUnibanco, demo::kContaUnibanco, "14/03/2026");
    // The upper limit is inclusive, so the nine items match the nine titles.
    for (int key = 271; key <= 279; ++key) item(key, demo::kPagamentoUnibanco, key, key);

    // The Itaú batch: credits to payees at Itaú and at Bradesco, a PIX transfer to a key, a boleto
    // with a late fine, a DARF and a utility bill with its typeable line
    const std::pair<const char *, const char *> itauTitles[] = {{"I-261", "1500.00"}, {"I-262", "250.50"},
                                                                {"I-263", "320.00"},  {"I-264", "480.00"},
                                                                {"I-265", "730.15"},  {"I-266", "189.90"}};
    // Keys 261 to 266, suppliers alternating again from 10. The limit must equal the number of
    // entries in the table.
    for (int i = 0; i < 6; ++i)
        title(261 + i, i % 2 ? 11 : 10, itauTitles[i].first, itauTitles[i].second, "20/03/2026", nullptr);
    // Moves the due date to two days before the payment of 14/03/2026, so the boleto is paid late.
    // DATA_VENCIMENTO_ORIGINAL keeps 20/03/2026.
    s << "UPDATE KOVRA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = TO_DATE('12/03/2026'), MULTA = 9.6, MORA_DIARIA = 0.5"
         " WHERE SEQUENCIAL_TITULO_PAGAR = 264";
    // The payee's account is at the paying bank, and it is written without leading zeros, as
    // 54321.
    modalityOf(261, 261, 341,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA ITAU"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0745"},
                {"CONTA_CORRENTE_FORNECEDOR", "54321"},
                {"DIGITO_CONTA_FORNECEDOR", "2"}});
    // The same modality code 01 as row 261; only the payee's bank, 237 instead of 341, makes it a
    // credit to another bank.
    modalityOf(262, 262, 341,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM OUTRO BANCO"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BANCO_FORNECEDOR", "237"},
                {"CODIGO_AGENCIA_FORNECEDOR", "2345"},
                {"CONTA_CORRENTE_FORNECEDOR", "0098765"},
                {"DIGITO_CONTA_FORNECEDOR", "4"}});
    // A PIX transfer is addressed by a key and its type, here 02 with an e-mail address, so there
    // is no agency or account. The key holds an accented letter, which depends on the UTF-8
    // reading in modalityOf.
    modalityOf(263, 263, 341,
               {{"MODALIDADE_PAGAMENTO", "45"},
                {"DESCRICAO_MODALIDADE", "PIX TRANSFERENCIA"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BANCO_FORNECEDOR", "237"},
                {"TIPO_CHAVE", "02"},
                {"CHAVE_PIX", "financeiro@açoforte.com.br"}});
    // Besides the parts of the bar code, this row gives the payer and the drawer. The payer is
    // company 1 by its CNPJ; the drawer is supplier 11, to whom title 264 belongs.
    modalityOf(264, 264, 341,
               {{"MODALIDADE_PAGAMENTO", "31"},
                {"DESCRICAO_MODALIDADE", "BOLETO OUTROS BANCOS"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BANCO_FORNECEDOR", "237"},
                {"DIGITO_CODIGO_BARRA", "3"},
                {"FATOR_VENCIMENTO", "1383"},
                {"VALOR_DOCUMENTO", "480"},
                {"CAMPO_LIVRE", boletoLivre},
                {"RAZAO_SOCIAL_PAGADOR", "Kovra Demonstração"},
                {"CNPJ_CPF_PAGADOR", "11444777000161"},
                {"TIPO_PESSOA_PAGADOR", "J"},
                {"RAZAO_SOCIAL_SACADOR", "João da Silva Conceição"},
                {"CNPJ_CPF_SACADOR", "52998224725"},
                {"TIPO_PESSOA_SACADOR", "F"}});
    // The period is a full date here, 28022026, while the Unibanco DARF carries only the year.
    modalityOf(265, 265, 341,
               {{"MODALIDADE_PAGAMENTO", "16"},
                {"DESCRICAO_MODALIDADE", "DARF"},
                {"FINALIDADE_DOC", "01"},
                {"TIPO_CONTRIBUINTE", "2"},
                {"ID_CONTRIBUINTE", "11444777000161"},
                {"NOME_CONTRIBUINTE", "Kovra Demonstração"},
                {"CODIGO_RECEITA_TRIBUTO", "0220"},
                {"EXERCICIO", "28022026"},
                {"NUMERO_REFERENCIA_TRIBUTO", "123456"}});
    // The bill is given by its typeable line of 48 digits, not by a 44-digit bar code as in the
    // Santander batch.
    modalityOf(266, 266, 341,
               {{"MODALIDADE_PAGAMENTO", "13"},
                {"DESCRICAO_MODALIDADE", "CONTA DE CONSUMO"},
                {"FINALIDADE_DOC", "01"},
                {"NOME_CONTRIBUINTE", "Companhia de Energia"},
                {"LINHA_DIGITAVEL_BOLETO", "836200000018899001380002601234567890123456789012"}});
    // The payment date of 14/03/2026 is what makes title 264 late; moving it changes how many days
    // late it is.
    payment(demo::kPagamentoItau, demo::kContaItau, "14/03/2026");
    // One item for each of the six titles; a title added to the table needs a modality row and a
    // higher limit here.
    for (int key = 261; key <= 266; ++key) item(key, demo::kPagamentoItau, key, key);

    // The Santander batch: two credits, an identified credit order, a boleto, a state tax and a
    // bill with its bar code
    // Santander's agreement code: nine digits, as segment I writes it
    s << "UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CODIGO_CONVENIO_SANTANDER = '330012345'"
         " WHERE SEQUENCIAL_CONTA_CORRENTE = 9";
    // The loop below indexes this table by position, so the order of the entries decides which key
    // and which supplier each one gets.
    const std::pair<const char *, const char *> santanderTitles[] = {{"S-291", "900.00"}, {"S-292", "125.40"},
                                                                     {"S-293", "640.00"}, {"S-294", "275.00"},
                                                                     {"S-295", "412.37"}, {"S-296", "96.80"}};
    // Keys 291 to 296: 291, 293 and 295 go to supplier 10, the three others to supplier 11.
    for (int i = 0; i < 6; ++i)
        title(291 + i, i % 2 ? 11 : 10, santanderTitles[i].first, santanderTitles[i].second, "20/03/2026", nullptr);
    // The discount is dated 16/03/2026 and the batch pays on the 14th, so the payment falls before
    // the discount's date.
    s << "UPDATE KOVRA_FIN.TITULO_PAGAR SET DESCONTO = 5, DATA_DESCONTO = TO_DATE('16/03/2026')"
         " WHERE SEQUENCIAL_TITULO_PAGAR = 291";
    // A credit at another bank, with compensation code 018. It also carries a free remark with an
    // accented letter, so the handling of such text shows in this batch.
    modalityOf(291, 291, 33,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_COMPENSACAO", "018"},
                {"CODIGO_BANCO_FORNECEDOR", "237"},
                {"CODIGO_AGENCIA_FORNECEDOR", "2345"},
                {"CONTA_CORRENTE_FORNECEDOR", "0098765"},
                {"DIGITO_CONTA_FORNECEDOR", "4"},
                {"NOSSO_NUMERO", "291"},
                {"OBSERVACAO_PAGFOR", "Pedido 291 março"}});
    // The payee's account is at Santander itself, with compensation code 000. The bank is written
    // 033 here because the value is text.
    modalityOf(292, 292, 33,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_COMPENSACAO", "000"},
                {"CODIGO_BANCO_FORNECEDOR", "033"},
                {"CODIGO_AGENCIA_FORNECEDOR", "1111"},
                {"CONTA_CORRENTE_FORNECEDOR", "0054321"},
                {"DIGITO_CONTA_FORNECEDOR", "2"}});
    // The identified credit order gives no bank, agency or account for the payee.
    modalityOf(
        293, 293, 33,
        {{"MODALIDADE_PAGAMENTO", "35"}, {"DESCRICAO_MODALIDADE", "OCT IDENTIFICADA"}, {"FINALIDADE_DOC", "01"}});
    // Gives the bar code whole, so the check digit, due factor and value need no columns of their
    // own, unlike row 264 of the Itaú batch.
    modalityOf(294, 294, 33,
               {{"MODALIDADE_PAGAMENTO", "31"},
                {"DESCRICAO_MODALIDADE", "BOLETO OUTROS BANCOS"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CODIGO_BARRA_BOLETO", "34191139100000275001090000012345678901234567"},
                {"RAZAO_SOCIAL_PAGADOR", "Kovra Demonstração"},
                {"CNPJ_CPF_PAGADOR", "11444777000161"},
                {"TIPO_PESSOA_PAGADOR", "J"}});
    // The state tax needs the state registration and an instalment number as well. The period is
    // month and year, and the codes keep their punctuation.
    modalityOf(295, 295, 33,
               {{"MODALIDADE_PAGAMENTO", "22"},
                {"DESCRICAO_MODALIDADE", "GARE ICMS"},
                {"FINALIDADE_DOC", "01"},
                {"TIPO_CONTRIBUINTE", "2"},
                {"ID_CONTRIBUINTE", "11444777000161"},
                {"NOME_CONTRIBUINTE", "Kovra Demonstração"},
                {"CODIGO_RECEITA_TRIBUTO", "046-2"},
                {"INSCRICAO_ESTADUAL", "110.042.490.114"},
                {"EXERCICIO", "022026"},
                {"NUMERO_PARCELA_NOTIFICACAO", "1"}});
    // The bill is identified by its bar code of 44 digits and the name of the company that issued
    // it.
    modalityOf(296, 296, 33,
               {{"MODALIDADE_PAGAMENTO", "11"},
                {"DESCRICAO_MODALIDADE", "CONTA DE CONSUMO"},
                {"FINALIDADE_DOC", "01"},
                {"NOME_CONTRIBUINTE", "Saneamento Municipal"},
                {"CODIGO_BARRA_BOLETO", "82620000000968001380002601234567890123456789"}});
    // Pays from the account whose agreement code was replaced at the start of this section.
    payment(demo::kPagamentoSantander, demo::kContaSantander, "14/03/2026");
    for (int key = 291; key <= 296; ++key) item(key, demo::kPagamentoSantander, key, key);
    // The Banco do Brasil batch: credits to payees at bank 1 and at Itaú (a DOC below 5000), a boleto
    // paid with service 98, and an FGTS bill with its segment W
    title(301, 10, "B-301", "1500.00", "16/03/2026", nullptr);
    // Supplier 11 is the payee of the DOC: 250.50 is well below the limit of 5000 that the text
    // above names.
    title(302, 11, "B-302", "250.50", "16/03/2026", nullptr);
    title(303, 10, "B-303", "980.40", "20/03/2026", nullptr);
    title(304, 10, "B-304", "830.25", "20/03/2026", nullptr);
    // The account is at bank 1, while supplier 10 is registered with bank 237, so this row does
    // not follow the supplier's record. The account's check digit is the letter X.
    modalityOf(301, 301, 1,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA CORRENTE"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_COMPENSACAO", "018"},
                {"CODIGO_BANCO_FORNECEDOR", "001"},
                {"CODIGO_AGENCIA_FORNECEDOR", "3064"},
                {"DIGITO_AGENCIA_FORNECEDOR", "2"},
                {"CONTA_CORRENTE_FORNECEDOR", "0011223"},
                {"DIGITO_CONTA_FORNECEDOR", "X"}});
    // Same modality and compensation code as 301; the payee's bank 341 is what makes it a payment
    // to another bank.
    modalityOf(302, 302, 1,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA CORRENTE"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_COMPENSACAO", "018"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0745"},
                {"DIGITO_AGENCIA_FORNECEDOR", "0"},
                {"CONTA_CORRENTE_FORNECEDOR", "0054321"},
                {"DIGITO_CONTA_FORNECEDOR", "2"}});
    // Service 98 goes in FINALIDADE_DOC. Payer and drawer are the two sides of the boleto: company
    // 1 and supplier 10, with the same names and CNPJ numbers as in their own tables.
    modalityOf(303, 303, 1,
               {{"MODALIDADE_PAGAMENTO", "31"},
                {"DESCRICAO_MODALIDADE", "LIQUIDACAO DE TITULOS"},
                {"FINALIDADE_DOC", "98"},
                {"CODIGO_BANCO_FORNECEDOR", "237"},
                {"CAMPO_LIVRE", "2372009001234567890123450"},
                {"DIGITO_CODIGO_BARRA", "3"},
                {"CODIGO_INDICE", "9"},
                {"FATOR_VENCIMENTO", "1391"},
                {"VALOR_DOCUMENTO", "980.4"},
                {"NOSSO_NUMERO", "00123456789"},
                {"RAZAO_SOCIAL_PAGADOR", "Kovra Demonstração Indústria e Comércio Ltda"},
                {"CNPJ_CPF_PAGADOR", "11444777000161"},
                {"TIPO_PESSOA_PAGADOR", "J"},
                {"RAZAO_SOCIAL_SACADOR", "Metalúrgica Açoforte Ltda"},
                {"CNPJ_CPF_SACADOR", "11222333000181"},
                {"TIPO_PESSOA_SACADOR", "J"}});
    // PAGAMENTO_FGTS marks the bill as an FGTS one, and the seal number with its digit and the
    // FGTS identifier come with it. The taxpayer's CNPJ is punctuated here, unlike in the tax rows
    // of the other batches.
    modalityOf(304, 304, 1,
               {{"MODALIDADE_PAGAMENTO", "11"},
                {"DESCRICAO_MODALIDADE", "PAGAMENTO DE FGTS"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BARRA_BOLETO", "85890000008302501790000000000000000000000000"},
                {"NOSSO_NUMERO", "2026030004"},
                {"PAGAMENTO_FGTS", "1"},
                {"CODIGO_RECEITA_TRIBUTO", "0115"},
                {"TIPO_CONTRIBUINTE", "1"},
                {"ID_CONTRIBUINTE", "11.444.777/0001-61"},
                {"ID_FGTS", "1234567890123456"},
                {"NUMERO_LACRE_CONECT_SOCIAL", "123456789"},
                {"DIGITO_LACRE_CONECT_SOCIAL", "07"}});
    // The boleto's due date needs TO_DATE, which modalityOf would quote as plain text, so it is
    // set once the row exists.
    s << "UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET DATA_VENCIMENTO_BOLETO = TO_DATE('20/03/2026')"
         " WHERE ID_TITULO_PAGAR_MODALIDADE = 304";
    // On 14/03/2026 none of the four titles is overdue; two are due on the 16th and two on the
    // 20th.
    payment(demo::kPagamentoBrasil, demo::kContaBrasil, "14/03/2026");
    for (int key = 301; key <= 304; ++key) item(key, demo::kPagamentoBrasil, key, key);

    // The Real batch: a credit paid late with expenses, a fine, a rebate and a dated discount, a plain
    // credit, a boleto and a vehicle tax (modality 26)
    title(351, 10, "R-351", "1000.00", "10/03/2026", nullptr);
    // The plain credit of the batch, to supplier 11, without any of the extra amounts that title
    // 351 gets.
    title(352, 11, "R-352", "250.50", "16/03/2026", nullptr);
    title(353, 10, "R-353", "610.00", "20/03/2026", nullptr);
    title(354, 10, "R-354", "345.67", "20/03/2026", nullptr);
    // Title 351 is due on 10/03 and paid on 14/03/2026, four days late, while its discount runs to
    // the 20th. One title thus has additions and deductions at the same time.
    s << "UPDATE KOVRA_FIN.TITULO_PAGAR SET DESPESAS = 10, MULTA = 2, MORA_DIARIA = 0.5, ABATIMENTO = 5, DESCONTO = 3,"
         " DATA_DESCONTO = TO_DATE('20/03/2026') WHERE SEQUENCIAL_TITULO_PAGAR = 351";
    // Credits the account that supplier 10 has on record at bank 237.
    modalityOf(351, 351, 356,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA CORRENTE"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_COMPENSACAO", "018"},
                {"CODIGO_BANCO_FORNECEDOR", "237"},
                {"CODIGO_AGENCIA_FORNECEDOR", "2345"},
                {"DIGITO_AGENCIA_FORNECEDOR", "6"},
                {"CONTA_CORRENTE_FORNECEDOR", "0098765"},
                {"DIGITO_CONTA_FORNECEDOR", "4"}});
    // Compensation code 700 instead of 018 is the main difference from row 351, apart from the
    // payee.
    modalityOf(352, 352, 356,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA CORRENTE"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_COMPENSACAO", "700"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0745"},
                {"DIGITO_AGENCIA_FORNECEDOR", "0"},
                {"CONTA_CORRENTE_FORNECEDOR", "0054321"},
                {"DIGITO_CONTA_FORNECEDOR", "2"}});
    // The bar code is given in parts with the shared free field. VALOR_DOCUMENTO 610 equals the
    // title's gross amount.
    modalityOf(353, 353, 356,
               {{"MODALIDADE_PAGAMENTO", "31"},
                {"DESCRICAO_MODALIDADE", "LIQUIDACAO DE TITULOS"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CAMPO_LIVRE", boletoLivre},
                {"DIGITO_CODIGO_BARRA", "7"},
                {"CODIGO_INDICE", "9"},
                {"FATOR_VENCIMENTO", "1391"},
                {"VALOR_DOCUMENTO", "610"},
                {"NOSSO_NUMERO", "NN353"}});
    // The vehicle tax identifies the vehicle by RENAVAM, plate, state and municipality, in
    // addition to the taxpayer data that the other taxes use.
    modalityOf(354, 354, 356,
               {{"MODALIDADE_PAGAMENTO", "26"},
                {"DESCRICAO_MODALIDADE", "IPVA"},
                {"FINALIDADE_DOC", "01"},
                {"NOME_CONTRIBUINTE", "Kovra Demonstração"},
                {"CODIGO_RECEITA_TRIBUTO", "1007"},
                {"TIPO_CONTRIBUINTE", "2"},
                {"ID_CONTRIBUINTE", "11.444.777/0001-61"},
                {"EXERCICIO", "2026"},
                {"RENAVAM", "00123456789"},
                {"UNIDADE_FEDERATIVA", "SP"},
                {"CODIGO_MUNICIPIO", "7107"},
                {"PLACA", "ABC1234"},
                {"NUMERO_PARCELA_NOTIFICACAO", "1"}});
    // This date, together with the due date of title 351, produces the four days of delay.
    payment(demo::kPagamentoReal, demo::kContaReal, "14/03/2026");
    for (int key = 351; key <= 354; ++key) item(key, demo::kPagamentoReal, key, key);

    // The HSBC batch: credits to a payee at HSBC and at Itaú, an INSS payment (34) and a boleto
    title(391, 10, "H-391", "1500.00", "16/03/2026", nullptr);
    // Due four days before the batch pays, so this title is late while the three others are not.
    title(392, 11, "H-392", "250.50", "10/03/2026", nullptr);
    title(393, 10, "H-393", "430.00", "20/03/2026", nullptr);
    title(394, 10, "H-394", "610.00", "20/03/2026", nullptr);
    // Gives the late title its expenses and fine; it has no daily interest, unlike title 351 of
    // the Real batch.
    s << "UPDATE KOVRA_FIN.TITULO_PAGAR SET DESPESAS = 10, MULTA = 2 WHERE SEQUENCIAL_TITULO_PAGAR = 392";
    // A credit within HSBC, with compensation code 000; row 392 below goes to another bank with
    // 018.
    modalityOf(391, 391, 399,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA CORRENTE"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_COMPENSACAO", "000"},
                {"CODIGO_BANCO_FORNECEDOR", "399"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0987"},
                {"DIGITO_AGENCIA_FORNECEDOR", "0"},
                {"CONTA_CORRENTE_FORNECEDOR", "0011223"},
                {"DIGITO_CONTA_FORNECEDOR", "5"}});
    modalityOf(392, 392, 399,
               {{"MODALIDADE_PAGAMENTO", "01"},
                {"DESCRICAO_MODALIDADE", "CREDITO EM CONTA CORRENTE"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_COMPENSACAO", "018"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0745"},
                {"DIGITO_AGENCIA_FORNECEDOR", "0"},
                {"CONTA_CORRENTE_FORNECEDOR", "0054321"},
                {"DIGITO_CONTA_FORNECEDOR", "2"}});
    // The INSS payment takes its code from this table. The third description is a text of 78
    // characters repeated four times, 312 in all, which gives the demo a very long one.
    s << "INSERT INTO KOVRA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) VALUES"
         " (1, '2100', 'Empresas em Geral CNPJ')"
      << "INSERT INTO KOVRA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) VALUES"
         " (2, '2208', 'Empresas em Geral CEI')"
      << QStringLiteral("INSERT INTO KOVRA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO)"
                        " VALUES (3, '2631', '%1')")
             .arg(QString::fromUtf8("Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ - ")
                      .repeated(4));
    // Refers to the INSS parameter with key 1, code 2100, instead of holding the revenue code
    // itself.
    modalityOf(393, 393, 399,
               {{"MODALIDADE_PAGAMENTO", "34"},
                {"DESCRICAO_MODALIDADE", "INSS"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_COMPENSACAO", "000"},
                {"CODIGO_BANCO_FORNECEDOR", "399"},
                {"ID_PARAMETRO_PAGAMENTO_INSS", "1"}});
    // No bank number is given, only the parts of the bar code; the value 610 matches title 394.
    modalityOf(394, 394, 399,
               {{"MODALIDADE_PAGAMENTO", "31"},
                {"DESCRICAO_MODALIDADE", "LIQUIDACAO DE TITULOS"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CAMPO_LIVRE", boletoLivre},
                {"DIGITO_CODIGO_BARRA", "7"},
                {"FATOR_VENCIMENTO", "1391"},
                {"VALOR_DOCUMENTO", "610"}});
    // HSBC writes the company's code whole in six positions.
    s << QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET IDENTIFICACAO_EMPRESA = '123456'"
                        " WHERE SEQUENCIAL_CONTA_CORRENTE = %1")
             .arg(demo::kContaHsbc);
    // The account's company code has just been replaced, so the batch works with the six-digit
    // one.
    payment(demo::kPagamentoHsbc, demo::kContaHsbc, "14/03/2026");
    for (int key = 391; key <= 394; ++key) item(key, demo::kPagamentoHsbc, key, key);

    // The Bradesco CNAB 240 batch, a PIX remittance: a TED to Itaú, a PIX payment to a CNPJ key, a
    // Bradesco boleto and an FGTS bill with its segment W
    title(371, 10, "P-371", "1200.00", "16/03/2026", nullptr);
    // The PIX payment goes to supplier 10, whose CNPJ serves as the key in modality row 372.
    title(372, 10, "P-372", "345.60", "16/03/2026", nullptr);
    title(373, 11, "P-373", "980.40", "20/03/2026", nullptr);
    title(374, 10, "P-374", "830.25", "20/03/2026", nullptr);
    // The account type is given explicitly, since modalityOf has no fixed CC as the shorter helper
    // does.
    modalityOf(371, 371, 237,
               {{"MODALIDADE_PAGAMENTO", "41"},
                {"DESCRICAO_MODALIDADE", "TED OUTRA TITULARIDADE"},
                {"FINALIDADE_DOC", "10"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"CODIGO_AGENCIA_FORNECEDOR", "0745"},
                {"DIGITO_AGENCIA_FORNECEDOR", "0"},
                {"CONTA_CORRENTE_FORNECEDOR", "0054321"},
                {"DIGITO_CONTA_FORNECEDOR", "2"},
                {"TIPO_CONTA", "CC"}});
    // Key type 03 goes with a CNPJ, here supplier 10's own, whereas the Itaú row uses type 02 with
    // an e-mail address.
    modalityOf(372, 372, 237,
               {{"MODALIDADE_PAGAMENTO", "45"},
                {"DESCRICAO_MODALIDADE", "PIX TRANSFERENCIA"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BANCO_FORNECEDOR", "341"},
                {"TIPO_CONTA", "CC"},
                {"TIPO_CHAVE", "03"},
                {"CHAVE_PIX", "11222333000181"}});
    // The free field repeats other columns of this row: agency 2345, CARTEIRA 09, bank number
    // 00000123456, account 0098765 and a closing 0, 25 digits in all. If one of those columns
    // changes, the free field has to change with it.
    modalityOf(373, 373, 237,
               {{"MODALIDADE_PAGAMENTO", "31"},
                {"DESCRICAO_MODALIDADE", "LIQUIDACAO DE TITULOS"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BANCO_FORNECEDOR", "237"},
                {"CODIGO_AGENCIA_FORNECEDOR", "2345"},
                {"DIGITO_AGENCIA_FORNECEDOR", "6"},
                {"CONTA_CORRENTE_FORNECEDOR", "0098765"},
                {"DIGITO_CONTA_FORNECEDOR", "4"},
                {"CARTEIRA", "09"},
                {"NOSSO_NUMERO", "00000123456"},
                {"CAMPO_LIVRE", "2345090000012345600987650"},
                {"DIGITO_CODIGO_BARRA", "5"},
                {"CODIGO_INDICE", "9"},
                {"FATOR_VENCIMENTO", "1391"},
                {"VALOR_DOCUMENTO", "980.4"},
                {"RAZAO_SOCIAL_PAGADOR", "Kovra Demonstração Indústria e Comércio Ltda"},
                {"CNPJ_CPF_PAGADOR", "11444777000161"},
                {"TIPO_PESSOA_PAGADOR", "J"}});
    // The same bar code and seal as the FGTS bill of the Banco do Brasil batch, but under its own
    // NOSSO_NUMERO.
    modalityOf(374, 374, 237,
               {{"MODALIDADE_PAGAMENTO", "11"},
                {"DESCRICAO_MODALIDADE", "PAGAMENTO DE FGTS"},
                {"FINALIDADE_DOC", "01"},
                {"CODIGO_BARRA_BOLETO", "85890000008302501790000000000000000000000000"},
                {"NOSSO_NUMERO", "2026030007"},
                {"PAGAMENTO_FGTS", "1"},
                {"CODIGO_RECEITA_TRIBUTO", "0115"},
                {"TIPO_CONTRIBUINTE", "1"},
                {"ID_CONTRIBUINTE", "11.444.777/0001-61"},
                {"ID_FGTS", "1234567890123456"},
                {"NUMERO_LACRE_CONECT_SOCIAL", "123456789"},
                {"DIGITO_LACRE_CONECT_SOCIAL", "07"}});
    // Must follow the insert of row 374, or it would find nothing to update.
    s << "UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET DATA_VENCIMENTO_BOLETO = TO_DATE('20/03/2026')"
         " WHERE ID_TITULO_PAGAR_MODALIDADE = 374";
    // Account 10 pays this batch: it belongs to the same bank as account 1 but has the CNAB 240
    // layout.
    payment(demo::kPagamentoBradescoCnab240, demo::kContaBradescoCnab240, "14/03/2026");
    // The payment helper does not write REMESSA_PIX, so the batch is marked afterwards, by its
    // key.
    s << QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET REMESSA_PIX = 1 WHERE SEQUENCIAL_PAGAMENTO = %1")
             .arg(demo::kPagamentoBradescoCnab240);
    for (int key = 371; key <= 374; ++key) item(key, demo::kPagamentoBradescoCnab240, key, key);

    // A settled title, in no batch
    title(5, 10, "999", "10.00", "01/03/2026", "02/03/2026");

    // The generic CNAB 240 batch of the Caixa account: a credit, a boleto of bank 341 without its
    // amount in the bar code (the check digit is worked out again), and an FGTS bill
    title(6, 10, "12360", "1200.00", "16/03/2026", nullptr);
    // Supplier 11 is the drawer named in the boleto row 7 below, so title and boleto agree.
    title(7, 11, "7788", "450.00", "20/03/2026", nullptr);
    title(8, 10, "32026", "830.25", "20/03/2026", nullptr);
    modality(6, 6, 104, "01", "CREDITO EM CONTA CORRENTE", 237, "2345", "6", "0098765", "4");
    // Both rows are written out in full instead of going through modalityOf. That lets row 8 set
    // its due date with TO_DATE inside the insert, with no later UPDATE. Row 7 has no
    // VALOR_DOCUMENTO, so the amount has to come from elsewhere.
    s << "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE,"
         " MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR, CAMPO_LIVRE,"
         " DIGITO_CODIGO_BARRA, CODIGO_INDICE, FATOR_VENCIMENTO, RAZAO_SOCIAL_PAGADOR, CNPJ_CPF_PAGADOR, TIPO_PESSOA_PAGADOR,"
         " RAZAO_SOCIAL_SACADOR, CNPJ_CPF_SACADOR, TIPO_PESSOA_SACADOR) VALUES (7, 7, 104, '31', 'LIQUIDACAO DE TITULOS',"
         " '01', '341', '1090000012345678901234567', '1', '9', '1391', 'Kovra Demonstração Indústria e Comércio Ltda',"
         " '11444777000161', 'J', 'João da Silva Conceição', '52998224725', 'F')"
      << "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE,"
         " MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_BARRA_BOLETO, DATA_VENCIMENTO_BOLETO,"
         " NOSSO_NUMERO, PAGAMENTO_FGTS, NUMERO_LACRE_CONECT_SOCIAL, DIGITO_LACRE_CONECT_SOCIAL) VALUES (8, 8, 104, '11',"
         " 'PAGAMENTO DE FGTS', '01', '85890000008302501790000000000000000000000000', TO_DATE('20/03/2026'), '2026030001',"
         " '1', '123456789', '07')";
    // The items take the keys 6, 7 and 8, the same as their titles and modalities.
    payment(demo::kPagamentoCnab240, demo::kContaCnab240, "14/03/2026");
    item(6, demo::kPagamentoCnab240, 6, 6);
    item(7, demo::kPagamentoCnab240, 7, 7);
    item(8, demo::kPagamentoCnab240, 8, 8);

    // One single-title batch per other paying account
    for (const Account &a : kAccounts) {
        // The Bradesco account already has its batches above. The others get this simple one even
        // where they also have a larger batch.
        if (a.sequencial == demo::kContaBradesco) continue;
        // One number serves as title, modality, batch and item key. The range above
        // kPagamentoDaConta must stay free for as many keys as the highest account number, at
        // present 11, or the inserts collide with other rows.
        const int key = demo::kPagamentoDaConta + a.sequencial;
        title(key, 10, "7001", "100.00", "25/03/2026", nullptr);
        // The payee's bank is the paying bank itself, so each of these is a credit within one
        // bank, whichever account pays.
        modality(key, key, a.banco, "01", "CREDITO EM CONTA CORRENTE", a.banco, "2345", "6", "0098765", "4");
        payment(key, a.sequencial, "25/03/2026");
        item(key, key, key, key);
    }

    // The items the demo return files answer; one was marked by an earlier return already.
    payment(demo::kPagamentoRetorno, demo::kContaCnab240, "25/03/2026");
    // Runs over each key between the two constants, so they must stay in ascending order and
    // whatever lies between them gets a title, a modality and an item as well.
    for (int key = demo::kItemRetornoConfirmado; key <= demo::kItemRetornoAgendado; ++key) {
        title(key, 10, "2800", "100.00", "25/03/2026", nullptr);
        // The payee's agency and account are those of the company's own account 11 at bank 104.
        modality(key, key, 104, "31", "LIQUIDACAO DE TITULOS", 104, "0567", "0", "0000123", "9");
        item(key, demo::kPagamentoRetorno, key, key);
    }
    // RETORNO 'O' is the mark of the earlier return. It is set after the loop because the item
    // helper does not write that column, and the key must lie within the loop's range.
    s << QStringLiteral(
             "UPDATE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = %1")
             .arg(demo::kItemRetornoMarcado);
    payment(demo::kPagamentoRetornoBancos, demo::kContaCnab240, "25/03/2026");
    // A second range with a batch of its own, built the same way, so the keys of the two ranges
    // must not overlap.
    for (int key = demo::kItemBancosConfirmado; key <= demo::kItemBancosRastreado; ++key) {
        title(key, 10, "2900", "100.00", "25/03/2026", nullptr);
        modality(key, key, 104, "31", "LIQUIDACAO DE TITULOS", 104, "0567", "0", "0000123", "9");
        item(key, demo::kPagamentoRetornoBancos, key, key);
    }
    // As in the first batch, one item starts out already marked, beside others that are not.
    s << QStringLiteral(
             "UPDATE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = %1")
             .arg(demo::kItemBancosMarcado);
    // The tracking code is kept on the modality row, not on the item. Using the item's constant as
    // the modality key works only because the loop above gives both the same number.
    s << QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_RASTREAMENTO = '%1'"
                        " WHERE ID_TITULO_PAGAR_MODALIDADE = %2")
             .arg(QLatin1String(demo::kRastreioRetorno))
             .arg(demo::kItemBancosRastreado);
    // Two transfers in the same batch, both of 500.00 to account 10: one already carries the mark
    // 'O' and the other has NULL, so both states can be tried.
    for (int key : {demo::kTransferenciaRetorno, demo::kTransferenciaRetornoMarcada})
        s << QStringLiteral("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF,"
                            " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, VALOR, MODALIDADE_PAGAMENTO,"
                            " DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_COMPENSACAO, RETORNO) VALUES (%1, %2, 10,"
                            " 500.00, '01', 'CREDITO EM CONTA CORRENTE', '01', '7', %3)")
                 .arg(key)
                 .arg(demo::kPagamentoRetornoBancos)
                 .arg(key == demo::kTransferenciaRetornoMarcada ? QStringLiteral("'O'") : QStringLiteral("NULL"));
    // The demo station's bar-code reader (ClientName=KOVRA-DEMO names the station).
    s << QStringLiteral(
        "INSERT INTO KOVRA_PCP.PARAMETRO_BALANCA VALUES (1, 'KOVRA-DEMO', 'ttyUSB0', 9600, 8, 1, 'Nenhum', 'Nenhum')");
    // From here the other modules add their rows to the ones above. The order counts where a list
    // updates existing rows, as an UPDATE reaches only what has been inserted before it.
    s << ReceivablesDemoStatements();
    s << PayablesDemoStatements();
    s << PayablesEditorDemoStatements();
    s << ReceiptsDemoStatements();
    s << PayablesOriginsDemoStatements();
    s << PayablesHeaderDemoStatements();
    // These rows reset the cheque layouts of the banks, so they have to come before the cheque
    // statements, which set bank 1's layout again.
    s << BankRegisterDemoStatements();
    s << PayablesCostDemoStatements();
    // After the bank register's rows: bank 1's cheque layout is the cheque print's own.
    s << ChequesDemoStatements();
    // The cheque statements above give each supplier an accounting account; a supplier inserted
    // from here on would not have one from them.
    s << PayablesInvoicesDemoStatements();
    s << PayablesHistoryDemoStatements();
    s << ModalityListsStatements();
    return s;
}

} // namespace kf::host

// A host of its own on SQLite, built against the installed package alone (docs/HOSTS.md): it prepares
// its database as a host must (the dialect, the session package, its tables, the session rows),
// hands the connection to the library, sends its Citibank payment and reads the bank's CNAB 240
// return of it, headless, printing what the library shows and the return screen's rows.
//
//   sqlite-host DATABASE FOLDER     FOLDER receives the remittance file and the return file

#include <kovrafin/kovrafin.h>
#include <kovrafin/platform/db/oracle/OracleDialect.h>
#include <kovrafin/platform/ui/Dialogs.h>
#include <kovrafin/platform/ui/StdCtrls.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <initializer_list>
#include <memory>
#include <sqlite3.h>

namespace {

QTextStream out(stdout);

// The session package: the company the login set, and no permission withheld.
double gCompany = 0;
void getCompany(sqlite3_context *context, int, sqlite3_value **) { sqlite3_result_double(context, gCompany); }
void setCompany(sqlite3_context *context, int, sqlite3_value **values) {
    gCompany = sqlite3_value_double(values[0]);
    sqlite3_result_null(context);
}
void flagOff(sqlite3_context *context, int, sqlite3_value **) { sqlite3_result_int(context, 0); }
void nothing(sqlite3_context *context, int, sqlite3_value **) { sqlite3_result_null(context); }

struct Routine {
    const char *dotted;
    int arguments;
    void (*function)(sqlite3_context *, int, sqlite3_value **);
};

const Routine kRoutines[] = {
    {"KOVRA.SET_NLS_PARAMETERS", 0, nothing},       {"KOVRA.PKG_KOVRA.SET_EMPRESA", 1, setCompany},
    {"KOVRA.PKG_KOVRA.GET_EMPRESA", 0, getCompany}, {"KOVRA.PKG_KOVRA.GET_NO_INSERT", 0, flagOff},
    {"KOVRA.PKG_KOVRA.GET_NO_UPDATE", 0, flagOff},  {"KOVRA.PKG_KOVRA.GET_NO_DELETE", 0, flagOff},
};

// The host's tables, in the server's dialect: the session, the payment with its account's
// parameters and its items as the Citibank layout reads them, the titles and suppliers the send
// checks, and its log; the payment's items as the return reader finds them, and the one row behind
// the return screen's result query.
const char *const kSchema[] = {
    "CREATE TABLE KOVRA.KOVRA_SESSION (NAME VARCHAR2(100) NOT NULL, C_VALUE VARCHAR2(4000), N_VALUE NUMBER)",
    "CREATE TABLE KOVRA.CONFIG_KOVRA (VALIDAR_CNPJ_CPF NUMBER(1) DEFAULT 0)",
    "INSERT INTO KOVRA.CONFIG_KOVRA (VALIDAR_CNPJ_CPF) VALUES (1)",
    "CREATE TABLE KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO NUMBER(10) PRIMARY KEY,"
    " CODIGO_EMPRESA NUMBER(5), SEQUENCIAL_CONTA_CORRENTE NUMBER(10), DATA_PAGAMENTO DATE, NUMERO_PAGAMENTO"
    " NUMBER(10), NOME_ARQUIVO VARCHAR2(60), SITUACAO VARCHAR2(1), REMESSA_PIX NUMBER(1), CODIGO_BANCO NUMBER(5),"
    " NOME_BANCO VARCHAR2(60), LEIAUTE_PAGFOR VARCHAR2(10), RAZAO_SOCIAL_EMPRESA VARCHAR2(100))",
    "CREATE TABLE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE NUMBER(10) PRIMARY KEY,"
    " CODIGO_EMPRESA NUMBER(5), CODIGO_BANCO NUMBER(5), BANCO VARCHAR2(60), CODIGO_AGENCIA VARCHAR2(10),"
    " DIGITO_AGENCIA VARCHAR2(2), NUMERO_CONTA VARCHAR2(20), DIGITO_CONTA VARCHAR2(2),"
    " DIRETORIO_ARQUIVO_REMESSA VARCHAR2(255), SEQUENCIAL_PAGA_ELETRONICO NUMBER(10),"
    " CODIGO_CONVENIO_PAGAMENTO VARCHAR2(20), IDENTIFICACAO_EMPRESA VARCHAR2(20),"
    " RAZAO_SOCIAL_EMPRESA VARCHAR2(100), CNPJ_EMPRESA VARCHAR2(18), TIPO_INSCRICAO_EMPRESA VARCHAR2(1),"
    " ENDERECO VARCHAR2(100), NUMERO VARCHAR2(10), COMPLEMENTO VARCHAR2(40), BAIRRO VARCHAR2(60),"
    " CIDADE VARCHAR2(60), UF VARCHAR2(2), CEP VARCHAR2(5), COMPLEMENTO_CEP VARCHAR2(3))",
    "CREATE TABLE KOVRA_FIN.ITEM_REMESSA_CITIBANK (TIPO VARCHAR2(1), SEQUENCIAL_PAGAMENTO NUMBER(10),"
    " DATA_PAGAMENTO DATE, SEQUENCIAL_ITEM_PAGAMENTO NUMBER(10), SEQUENCIAL_TITULO_PAGAR NUMBER(10),"
    " CODIGO_FORNECEDOR NUMBER(10), RAZAO_SOCIAL_FAVORECIDO VARCHAR2(100), CGC_FORNECEDOR VARCHAR2(18),"
    " CNPJ_FAVORECIDO VARCHAR2(18), ENDERECO_FORNECEDOR VARCHAR2(100), CIDADE_FORNECEDOR VARCHAR2(60),"
    " UF_FORNECEDOR VARCHAR2(2), CEP_FORNECEDOR VARCHAR2(10), MODALIDADE_PAGAMENTO VARCHAR2(3),"
    " CODIGO_COMPENSACAO VARCHAR2(3), CODIGO_BANCO_FORNECEDOR NUMBER(5), CODIGO_AGENCIA_FORNECEDOR VARCHAR2(10),"
    " CONTA_CORRENTE VARCHAR2(20), CODIGO_FILIAL VARCHAR2(10), TIPO_DOCUMENTO VARCHAR2(3),"
    " DATA_VENCIMENTO_ORIGINAL DATE, LINHA_DIGITAVEL_BOLETO VARCHAR2(60), VALOR_BRUTO NUMBER(15,2),"
    " DESPESAS NUMBER(15,2), DIAS_ATRASO NUMBER, MULTA NUMBER(15,2), MORA_DIARIA NUMBER(15,2),"
    " VALOR_MORA NUMBER(15,2), ABATIMENTO NUMBER(15,2), DESCONTO NUMBER(15,2), TIPO_DESCONTO VARCHAR2(1),"
    " DATA_DESCONTO1 DATE, DESCONTO_DIARIO NUMBER(15,2), VALOR_TOTAL NUMBER(15,2), QTD_PAGAMENTOS NUMBER)",
    "CREATE TABLE KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR NUMBER(10) PRIMARY KEY,"
    " CODIGO_FORNECEDOR NUMBER(10), DATA_BAIXA DATE)",
    "CREATE TABLE KOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR NUMBER(10) PRIMARY KEY, TIPO_PESSOA VARCHAR2(1))",
    "CREATE TABLE KOVRA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR NUMBER(10), CODIGO_FORNECEDOR NUMBER(10),"
    " OBSERVACAO VARCHAR2(400))",
    "CREATE TABLE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO NUMBER(10) PRIMARY KEY,"
    " SEQUENCIAL_PAGAMENTO NUMBER(10), SEQUENCIAL_TITULO_PAGAR NUMBER(10), ID_TITULO_PAGAR_MODALIDADE NUMBER(10),"
    " RETORNO VARCHAR2(1))",
    "CREATE INDEX KOVRA_FIN.IX_ITEM_MODALIDADE ON KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_TITULO_PAGAR_MODALIDADE)",
    "CREATE TABLE KOVRA_FIN.MODELO_RETORNO_PAGAMENTO (ID NUMBER, SITUACAO VARCHAR2(26), CGC VARCHAR2(26),"
    " FORNECEDOR VARCHAR2(26), BANCO NUMBER, AGENCIA VARCHAR2(26), DIGITO_AGENCIA VARCHAR2(26), CONTA_CORRENTE NUMBER,"
    " DIGITO_CONTA_CORRENTE VARCHAR2(26), CAMPO_TOTAL VARCHAR2(51), NUMERO_PAGAMENTO VARCHAR2(26),"
    " VALOR_DOCUMENTO NUMBER, VALOR_PAGAMENTO NUMBER, TIPO_DOCUMENTO NUMBER, FORMA_PAGAMENTO NUMBER,"
    " DATA_VENCIMENTO DATE, DATA_PAGAMENTO DATE, IR1 VARCHAR2(26), IR2 VARCHAR2(26), IR3 VARCHAR2(26),"
    " IR4 VARCHAR2(26), IR5 VARCHAR2(26), NUMERO_TITULO VARCHAR2(26), TIPO VARCHAR2(1), CODIGO_BANCO NUMBER,"
    " ID_TITULO_PAGAR_MODALIDADE NUMBER, PROCESSAR NUMBER, AGENDAMENTO NUMBER)",
    "INSERT INTO KOVRA_FIN.MODELO_RETORNO_PAGAMENTO (ID) VALUES (0)",
};

// The host's rows: company 1 pays supplier 10 on the 15th of March 2026 (day 46096) from its Citibank
// account 4.
const char *const kRows[] = {
    "INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO VALUES (24, 1, 4, 46096, 24, NULL, 'A', 0, 745, 'CITIBANK',"
    " 'CNAB 600', 'KOVRA EXEMPLO LTDA')",
    "INSERT INTO KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO VALUES (4, 1, 745, 'CITIBANK', '0001', '0', '1234567',"
    " '8', :pasta, 0, '004444', '00000028', 'KOVRA EXEMPLO LTDA', '11444777000161', '2', 'RUA DAS PALMEIRAS',"
    " '100', NULL, 'CENTRO', 'SAO PAULO', 'SP', '01001', '000')",
    "INSERT INTO KOVRA_FIN.ITEM_REMESSA_CITIBANK VALUES ('D', 24, 46096, 241, 241, 10, 'METALURGICA ACOFORTE LTDA',"
    " '11222333000181', '11222333000181', 'AV. INDUSTRIAL, 500', 'CAMPINAS', 'SP', '13050-000', '001', '0', 745,"
    " '0001', '123456', NULL, '01', 46097, NULL, 1000, 0, 0, 0, 0, 0, 50, 0, NULL, NULL, 0, 1000, 1)",
    "INSERT INTO KOVRA_FIN.TITULO_PAGAR VALUES (241, 10, NULL)",
    "INSERT INTO KOVRA_MAT.FORNECEDOR VALUES (10, 'J')",
    "INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO VALUES (241, 24, 241, 2410, NULL)",
};

// The send-payment form's queries, as the host writes them.
const char *const kSqlPagamento =
    "SELECT * FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento";
const char *const kSqlParametro = "SELECT * FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"
                                  " WHERE SEQUENCIAL_CONTA_CORRENTE = :sequencial_conta_corrente";
const char *const kSqlItens = "SELECT V.*\n"
                              "  FROM (SELECT * FROM KOVRA_FIN.ITEM_REMESSA_CITIBANK\n"
                              "         WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento\n"
                              "           AND TRUNC(DATA_PAGAMENTO) = TRUNC(:data_pagamento)\n"
                              "         ORDER BY TIPO, SEQUENCIAL_ITEM_PAGAMENTO) V\n";
const char *const kSqlRemessa = "SELECT NVL(MAX(TO_NUMBER(SUBSTR(NOME_ARQUIVO, -2))), -1) + 1 REMESSA\n"
                                "  FROM KOVRA_FIN.PAGAMENTO_ELETRONICO\n"
                                " WHERE TRUNC(DATA_PAGAMENTO) = TRUNC(:data) AND NOME_ARQUIVO IS NOT NULL";
const char *const kSqlLote = "SELECT 1 NUMERO_LOTE FROM DUAL WHERE :sequencial_pagamento IS NULL";

// The return screen's queries: the result table, and an item by its modality.
const char *const kSqlRetorno =
    "SELECT ID, SITUACAO, CGC, FORNECEDOR, BANCO, AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE,"
    " CAMPO_TOTAL, NUMERO_PAGAMENTO, VALOR_DOCUMENTO, VALOR_PAGAMENTO, TIPO_DOCUMENTO, FORMA_PAGAMENTO,"
    " DATA_VENCIMENTO, DATA_PAGAMENTO, IR1, IR2, IR3, IR4, IR5, NUMERO_TITULO, TIPO, CODIGO_BANCO,"
    " ID_TITULO_PAGAR_MODALIDADE, PROCESSAR, AGENDAMENTO FROM KOVRA_FIN.MODELO_RETORNO_PAGAMENTO";
const char *const kSqlLocalizaPagamento = "SELECT SEQUENCIAL_ITEM_PAGAMENTO FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO"
                                          " WHERE ID_TITULO_PAGAR_MODALIDADE = :id_titulo_pagar_modalidade";

// The bank's CNAB 240 return of payment 24: its item 241 credited to the supplier's account on the
// 15th of March 2026, occurrence 00. Each record is its fields at their first column (from 1) over
// 240 blanks.
struct Campo {
    int coluna;
    const char *texto;
};
using Registro = std::initializer_list<Campo>;
const Registro kRetorno[] = {
    // file header: bank, batch 0000, type 0, company's CNPJ, name, bank's name, 2 a return, its date
    {{1, "74500000"}, {18, "211444777000161"}, {73, "KOVRA EXEMPLO LTDA"}, {103, "CITIBANK"}, {143, "215032026"}},
    // batch header: type 1, a credit (C), service 20, account credit 01, layout 045
    {{1, "74500011C2001045"}, {18, "211444777000161"}, {73, "KOVRA EXEMPLO LTDA"}},
    // segment A: record 1, the supplier's bank, agency and account, name, our number for the item,
    // due date, currency, amount, the date and amount paid, occurrence 00
    {{1, "7450001300001A000000745000010000000123456"},
     {44, "METALURGICA ACOFORTE LTDA"},
     {74, "0000000000000000024115032026BRL000000000000000000000000100000"},
     {155, "15032026000000000100000"},
     {231, "00"}},
    // batch trailer: 3 records; file trailer: 1 batch, 5 records
    {{1, "74500015"}, {18, "000003"}},
    {{1, "74599999"}, {18, "000001000005"}},
};

QString writeReturn(const QString &folder) {
    const QString path = folder + QStringLiteral("/RETORNO.RET");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
    for (const Registro &registro : kRetorno) {
        QByteArray linha(240, ' ');
        for (const Campo &c : registro) linha.replace(c.coluna - 1, qsizetype(qstrlen(c.texto)), c.texto);
        file.write(linha + "\r\n");
    }
    if (!file.flush()) throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
    return path;
}

void runSql(QSqlDatabase &db, const QString &oracleSql, const QVariantMap &params = {}) {
    for (const kf::db::oracle::Statement &s : kf::db::oracle::ToSqlite(oracleSql)) {
        QSqlQuery q(db);
        q.prepare(s.text);
        for (auto p = params.begin(); p != params.end(); ++p) q.bindValue(QLatin1Char(':') + p.key(), p.value());
        if (!q.exec())
            throw std::runtime_error((oracleSql + QStringLiteral(": ") + q.lastError().text()).toStdString());
    }
}

void prepare(QSqlDatabase &db, const QString &folder) {
    // 1. The dialect, with the host's schemas and the session's user.
    kf::db::oracle::Install(db, {{QStringLiteral("KOVRA"), QStringLiteral("KOVRA_FIN"), QStringLiteral("KOVRA_MAT"),
                                  QStringLiteral("KOVRA_FIS")},
                                 QStringLiteral("KOVRA")});
    // 2. The packages, as SQLite functions.
    sqlite3 *handle = kf::db::oracle::SqliteHandle(db);
    for (const Routine &r : kRoutines) {
        kf::db::oracle::RegisterRoutine(QString::fromLatin1(r.dotted));
        const QByteArray name = kf::db::oracle::RoutineName(QString::fromLatin1(r.dotted)).toUtf8();
        sqlite3_create_function(handle, name.constData(), r.arguments, SQLITE_UTF8, nullptr, r.function, nullptr,
                                nullptr);
    }
    // 3. The tables and their rows.
    for (const char *sql : kSchema) runSql(db, QString::fromUtf8(sql));
    for (const char *sql : kRows) runSql(db, QString::fromUtf8(sql), {{QStringLiteral("pasta"), folder + u'/'}});
    // The session rows, then the login's company.
    const QStringList rows[] = {{QStringLiteral("SERVER NAME"), db.databaseName()},
                                {QStringLiteral("USER NAME"), QStringLiteral("KOVRA")},
                                {QStringLiteral("LANGUAGE"), QStringLiteral("1")},
                                {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")}};
    int position = 0;
    for (const QStringList &row : rows)
        runSql(db, QStringLiteral("INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:n, :v, :p)"),
               {{QStringLiteral("n"), QStringLiteral("*BDE*") + row[0]},
                {QStringLiteral("v"), row[1]},
                {QStringLiteral("p"), ++position}});
    runSql(db, QStringLiteral("BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(1); END;"));
}

// Headless: every message is printed and answered with its first button; no file is picked.
class PrintedDialogs : public kf::ui::DialogService {
public:
    kf::ui::TModalResult MessageDlg(const QString &text, kf::ui::TMsgDlgType, kf::ui::TMsgDlgButtons) override {
        out << "[Mensagem] " << text << Qt::endl;
        return kf::ui::mrOk;
    }
    int MessageBox(const QString &text, const QString &caption, unsigned) override {
        out << "[" << caption << "] " << text << Qt::endl;
        return 1;
    }
    void ShowMessage(const QString &text) override { out << "[Mensagem] " << text << Qt::endl; }
    bool InputQuery(const QString &, const QString &, QString &) override { return false; }
    bool OpenFile(kf::ui::FileDialogRequest &) override { return false; }
    bool SaveFile(kf::ui::FileDialogRequest &) override { return false; }
    bool Print(kf::ui::PrintDialogRequest &) override { return false; }
};

class NoFileChosen : public kovrafin::TOpenDialog {
public:
    bool Execute() override { return false; }
};

std::unique_ptr<kf::db::Query> query(const char *name, const char *sql) {
    auto q = std::make_unique<kf::db::Query>();
    q->SetName(QString::fromLatin1(name));
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL.SetText(QString::fromUtf8(sql));
    return q;
}

// Sends payment 24 as the host's send-payment screen does.
void send(const QString &folder) {
    auto pagamento = query("Q_Pagamento", kSqlPagamento), parametro = query("Q_Parametro", kSqlParametro),
         arquivo = query("Q_Arquivo", kSqlItens), remessa = query("Q_Remessa", kSqlRemessa),
         lote = query("Q_Lote", kSqlLote);
    pagamento->ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(24);
    pagamento->Open();
    parametro->ParamByName(QStringLiteral("sequencial_conta_corrente")).SetAsFloat(4);
    parametro->Open();
    kovrafin::TF_Enviar_Pagamento_Banco envio;
    envio.Q_Pagamento = pagamento.get();
    envio.Q_Parametro = parametro.get();
    envio.Q_Arquivo = arquivo.get();
    envio.Q_Remessa = remessa.get();
    envio.Q_Lote = lote.get();
    envio.SQLBaseArquivo = QString::fromUtf8(kSqlItens);
    NoFileChosen dialogo;
    // The CNPJ and CPF checks of the suppliers, which the send runs since KOVRA.CONFIG_KOVRA.VALIDAR_CNPJ_CPF
    // is 1.
    kf::foundation::TCheckCGC cgc;
    kf::foundation::TCheckCPF cpf;
    kovrafin::TF_Enviar_Pagamento_Banco_Senha senha;
    senha.OpenDialog1 = &dialogo;
    senha.CheckCGC1 = &cgc;
    senha.CheckCPF1 = &cpf;
    kovrafin::TF_Enviar_Pagamento_Banco *variable = &envio;
    ex_gera_pagamento_eletronico_citibank(&variable, &senha);
    // The last number the send checked on the host's component, and its verdict.
    out << "CheckCGC1: " << cgc.CGC() << (cgc.Valid() ? " válido" : " inválido") << Qt::endl;
    pagamento->Close();
    pagamento->Open();
    const QString name = pagamento->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    out << "Arquivo: " << folder << '/' << name << ".REM" << Qt::endl;
}

// Reads the bank's return as the host's return screen does: the file named in the edit, the reader
// of its layout, then the screen as the reader left it, a line per result row.
void readReturn(const QString &folder) {
    const QString path = writeReturn(folder);
    auto retorno = query("Q_Retorno", kSqlRetorno), localiza = query("Q_LocalizaPagamento", kSqlLocalizaPagamento);
    retorno->SetCachedUpdates(true);
    kf::ui::TEdit edit(nullptr);
    kf::ui::TLabel label(nullptr);
    kf::ui::TButton button(nullptr);
    edit.SetText(path);
    kovrafin::TF_Processar_Retorno tela;
    tela.Edit2 = &edit;
    tela.Label8 = &label;
    tela.BotaoProcessar = &button;
    tela.Q_Retorno = retorno.get();
    tela.Q_LocalizaPagamento = localiza.get();
    kovrafin::TF_Processar_Retorno *variable = &tela;
    out << "Retorno: " << path << Qt::endl;
    ex_processar_retorno_cnab240(&variable);
    out << "Label8: " << label.Caption() << Qt::endl;
    out << "BotaoProcessar: " << (button.Enabled() ? "habilitado" : "desabilitado") << Qt::endl;
    if (!retorno->Active()) return;
    for (retorno->First(); !retorno->Eof(); retorno->Next()) {
        QStringList campos;
        for (int i = 0; i < retorno->FieldCount(); ++i) {
            const kf::db::Field &f = retorno->Fields(i);
            if (!f.IsNull()) campos << f.FieldName() + u'=' + f.AsString();
        }
        out << "Linha: " << campos.join(QStringLiteral("; ")) << Qt::endl;
    }
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: sqlite-host DATABASE FOLDER" << Qt::endl;
        return 1;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("host"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!db.open()) {
        err << "sqlite-host: " << db.databaseName() << ": " << db.lastError().text() << Qt::endl;
        return 1;
    }
    int status = 0;
    try {
        prepare(db, folder);
        kovrafin_SetDialogService(new PrintedDialogs); // the library takes ownership
        DBSync(nullptr, &db, nullptr);
        out << "DBSync: " << db.databaseName() << Qt::endl;
        send(folder);
        readReturn(folder);
    } catch (const kf::rtl::EAbort &) {
        err << "sqlite-host: refused" << Qt::endl;
        status = 3;
    } catch (const kf::rtl::Exception &e) {
        err << "sqlite-host: " << e.Message() << Qt::endl;
        status = 1;
    } catch (const std::exception &e) {
        err << "sqlite-host: " << e.what() << Qt::endl;
        status = 1;
    }
    LibExit();
    out << "LibExit" << Qt::endl;
    return status;
}

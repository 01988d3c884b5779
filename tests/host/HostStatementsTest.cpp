// Every statement the library sends to the host database, word for word, against the demo database:
// rows and effects as the library relies on them.

#include "host/HostDatabase.h"
#include "host/packages/HostPackages.h"
#include "host/schema/DemoData.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Row = QVariantMap; // upper-case column name -> value
using Rows = QList<Row>;

double days(const QVariant &v) {
    if (v.typeId() == QMetaType::QDateTime) return kf::rtl::FromQDateTime(v.toDateTime());
    if (v.typeId() == QMetaType::QDate) return kf::rtl::FromQDate(v.toDate());
    return v.toDouble();
}

// Joins the parts with the separator between them and none after the last one, decoding each as
// UTF-8. The parts keep their own leading and trailing blanks, which matter because the statements
// are compared with what the library sends word for word.
QString lines(std::initializer_list<const char *> parts, const char *separator = "\n") {
    QStringList out;
    for (const char *p : parts) out << QString::fromUtf8(p);
    return out.join(QString::fromUtf8(separator));
}

// The settled-title question for a list of the items' titles: the titles, then the last one again
// to fill the list's 1000 places.
QString titulosLiquidados() {
    // Builds ":t0, :t1, ... :t999", with the comma before every name but the first. The statement
    // text is the same however many titles are asked about; the bound values make the difference.
    QString lista;
    for (int i = 0; i < 1000; ++i) lista += (i ? QStringLiteral(", :t") : QStringLiteral(":t")) + QString::number(i);
    return QStringLiteral("SELECT /*PRG #7326*/ sequencial_titulo_pagar from kovra_fin.Titulo_Pagar \n"
                          "  where data_baixa is not null\n"
                          "    and sequencial_titulo_pagar in (") +
           lista + QStringLiteral(")");
}
// Binds the names that titulosLiquidados writes. For three titles, t0 to t2 take them in order and
// t3 to t999 repeat the third, which changes nothing in an IN list. The list must hold at least
// one title, since the padding reads its last element, and at most 1000, since there is no
// placeholder beyond t999.
QVariantMap listaTitulos(std::initializer_list<double> titulos) {
    QVariantMap params;
    int i = 0;
    for (const double t : titulos) params.insert(QStringLiteral("t%1").arg(i++), t);
    while (i < 1000) params.insert(QStringLiteral("t%1").arg(i++), *(titulos.end() - 1));
    return params;
}

// Holds one host database connection and two ways of sending a statement to it. Its SetUp and
// TearDown are also called by the test body, once per case, so they must work when repeated on the
// same object.
class HostStatements : public ::testing::Test {
public:
    void SetUp() override {
        kf::host::HostDatabaseOptions options;
        // Qt keeps connections in a registry keyed by name, and adding a second one under a name
        // in use replaces the first. A new UUID for each setup keeps them apart.
        options.connectionName = QUuid::createUuid().toString();
        db = kf::host::CreateHostDatabase(options);
    }
    // The order here matters: the database layer lets go of the handle first, then the fixture's
    // own handle is dropped, and the connection is removed from Qt's registry last.
    void TearDown() override {
        database.reset();
        // The name has to be read while db still refers to the connection; after the next
        // assignment it would be gone.
        const QString name = db.connectionName();
        // Qt wants no QSqlDatabase copy of a connection left when removeDatabase is called,
        // otherwise it warns that the connection is still in use. Assigning an empty handle gives
        // up this copy.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // Runs a statement straight through the Oracle dialect and collects the whole result. It
    // serves as one of the two tested routes and also as the way preparations and checks look at
    // the database, whichever route the case itself uses.
    Rows rows(const QString &sql, const QVariantMap &params = {}) {
        QSqlQuery q = kf::db::oracle::Run(db, sql, params);
        Rows out;
        // A statement that is no query has no records to step through, so it yields an empty list,
        // just as send does for it on the other route.
        while (q.isSelect() && q.next()) {
            Row r;
            const QSqlRecord rec = q.record();
            // Upper-casing the names lets the checks use one spelling whatever the statement
            // wrote: the alias "Data" is read back as DATA, and validar_cnpj_cpf as
            // VALIDAR_CNPJ_CPF.
            for (int i = 0; i < rec.count(); ++i) r.insert(rec.fieldName(i).toUpper(), q.value(i));
            out.append(r);
        }
        return out;
    }
    // For statements run for their effect; a result, if there is one, is dropped.
    void exec(const QString &sql, const QVariantMap &params = {}) { kf::db::oracle::Run(db, sql, params); }

    // The statement under test, sent as the library sends it: through the database layer's query on the
    // alias "Data_Base", or straight through the dialect.
    Rows send(const QString &sql, const QVariantMap &params) {
        // Without the database layer, the statement and its values go to the same helper that the
        // preparations use.
        if (!viaQuery) return rows(sql, params);
        kf::db::Query q;
        // The query finds its connection by this alias, so useQuery must have registered a
        // Database under the same name before this point.
        q.SetDatabaseName(kf::db::kQueryDatabase);
        q.SQL.SetText(sql);
        // The keys carry no colon: "empresa" fills :empresa and "1" fills :1.
        for (auto it = params.constBegin(); it != params.constEnd(); ++it) q.ParamByName(it.key()).SetValue(it.value());
        Rows out;
        if (!sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive)) {
            q.ExecSQL();
            return out;
        }
        q.Open();
        // Walks the cursor from the first record to the end and builds rows of the same shape as
        // the dialect route, so one check can serve both routes. An empty result skips the loop.
        for (q.First(); !q.Eof(); q.Next()) {
            Row r;
            for (int i = 0; i < q.FieldCount(); ++i) r.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
            out.append(r);
        }
        return out;
    }
    // Switches the fixture to the database-layer route. It must run after SetUp, because it hands
    // over the handle opened there, and before a case's preparation, because startTransaction
    // looks at whether database is set.
    void useQuery() {
        viaQuery = true;
        database = std::make_unique<kf::db::Database>();
        database->SetDatabaseName(kf::db::kQueryDatabase);
        // The layer works on the fixture's own connection instead of opening another. The checks,
        // which read through db, therefore see the same session, including work not yet committed.
        database->AttachHandle(db);
    }
    // The session's transaction, opened as the library opens it.
    void startTransaction() {
        // The transaction has to be started through the layer that will send the statement:
        // Database when it is in use, the Qt handle otherwise. A failed assertion here leaves this
        // helper, not the calling test.
        if (database)
            database->StartTransaction();
        else
            ASSERT_TRUE(db.transaction());
    }

    // Set by useQuery and not reset by TearDown; that holds together because every case in one
    // test run uses the same route.
    bool viaQuery = false;
    // Null on the dialect route. It shares the connection in db, so it has to be destroyed before
    // that handle is given up.
    std::unique_ptr<kf::db::Database> database;
    // Returns the first value of the first row. The row is a map sorted by column name, so the
    // statement should select a single column for the answer to be clear. With no rows the result
    // is an invalid QVariant, which toInt reads as 0 and toString as empty text.
    QVariant scalar(const char *sql) {
        const Rows r = rows(QString::fromUtf8(sql));
        return r.isEmpty() ? QVariant() : r.first().first();
    }

    // The open session that both routes and the checks share; SetUp replaces it for each case.
    QSqlDatabase db;
};

// One statement with the values it binds, what must be in place first and what must hold
// afterwards. The name appears in failure messages.
struct Case {
    const char *name;
    QString sql;
    QVariantMap params;
    // Optional step run before the statement, on the newly created database; leave it empty when
    // the demo data is enough.
    std::function<void(HostStatements &)> before;
    // Optional step that gets the returned rows, which are empty for anything but a query, so
    // effects are checked by asking the fixture. Left empty, the case passes when the statement
    // raises no exception.
    std::function<void(HostStatements &, const Rows &)> check;
};

// The parameter picks the route: false sends through the dialect, true through the database
// layer's query.
class EveryStatement : public HostStatements, public ::testing::WithParamInterface<bool> {};

// Runs the entire table in one test per route. A case may rely on the demo data being as created,
// for example on a sequence not yet drawn from, because the database is set up again before each
// one.
TEST_P(EveryStatement, OfTheLibrary) {
    const Case cases[] = {
        {"session rows with the prefix, in position order",
         "select * from kovra.kovra_session where name like '*BDE*%' order by n_value",
         {},
         [](HostStatements &t) {
             kf::host::WriteSessionParameters(t.db, {{"LANGUAGE", "2"}, {"SERVER NAME", "demo"}});
             // Neither of these two rows may be found: one has the prefix in small letters, the
             // other has it in the middle of the name. The match must therefore respect case and
             // start at the first character. Their N_VALUE of 0 would put them early in the result
             // if they slipped in.
             t.exec("INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*bde*LOWER', 'x', 0)");
             t.exec("INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('A*BDE*B', 'x', 0)");
         },
         [](HostStatements &, const Rows &r) {
             ASSERT_EQ(r.size(), 2);
             // The parameters are written without a prefix and come back with *BDE* in front; the
             // asterisks are ordinary characters to LIKE, where only % is the wildcard here.
             EXPECT_EQ(r[0]["NAME"].toString(), "*BDE*LANGUAGE");
             EXPECT_EQ(r[1]["NAME"].toString(), "*BDE*SERVER NAME");
         }},
        {"session rows deleted, the others kept",
         "delete kovra.kovra_session where name like '*BDE*%'",
         {},
         [](HostStatements &t) {
             kf::host::WriteSessionParameters(t.db, {{"LANGUAGE", "2"}});
             // Holds the prefix, but not at the start, so the delete has to leave it behind as the
             // one remaining row.
             t.exec("INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('A*BDE*B', 'x', 0)");
         },
         [](HostStatements &t, const Rows &) {
             EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM KOVRA.KOVRA_SESSION").toInt(), 1);
             EXPECT_EQ(t.scalar("SELECT NAME FROM KOVRA.KOVRA_SESSION").toString(), "A*BDE*B");
         }},
        {"permission flags, a null reads 0",
         "SELECT NVL(kovra.pkg_kovra.get_NO_INSERT,0) NO_INSERT, NVL(kovra.pkg_kovra.get_NO_UPDATE,0) NO_UPDATE, "
         "NVL(kovra.pkg_kovra.get_NO_DELETE,0) NO_DELETE from DUAL",
         {},
         [](HostStatements &t) { kf::host::SetPermissionFlags(t.db, 1, QVariant(), 2); },
         [](HostStatements &, const Rows &r) {
             ASSERT_EQ(r.size(), 1);
             EXPECT_EQ(r[0]["NO_INSERT"].toInt(), 1);
             // The update flag was set to null between 1 and 2, so this 0 comes from the NVL in
             // the statement.
             EXPECT_EQ(r[0]["NO_UPDATE"].toInt(), 0);
             EXPECT_EQ(r[0]["NO_DELETE"].toInt(), 2);
         }},
        {"error translation of an application error",
         "select kovra.pkg_erro.mensagem_erro(:1) mensagem from dual",
         {{"1", QString::fromUtf8("ORA-20001: Título bloqueado para pagamento\nORA-06512: at line 12")}},
         {},
         [](HostStatements &, const Rows &r) {
             ASSERT_EQ(r.size(), 1);
             // The code "ORA-20001: " in front and the ORA-06512 call-stack line behind are both
             // removed, which leaves the text the application raised, accents included.
             EXPECT_EQ(r[0]["MENSAGEM"].toString(), QString::fromUtf8("Título bloqueado para pagamento"));
         }},
        {"error translation of a duplicate key",
         "select kovra.pkg_erro.mensagem_erro(:1) mensagem from dual",
         {{"1", "ORA-00001: unique constraint (KOVRA_FIN.PK_TITULO_PAGAR) violated"}},
         {},
         [](HostStatements &, const Rows &r) {
             // Here the database's own text is replaced altogether: the user sees a Portuguese
             // sentence without the constraint name.
             EXPECT_EQ(r[0]["MENSAGEM"].toString(), QString::fromUtf8("Registro já cadastrado (chave duplicada)."));
         }},
        {"company selected by the session package",
         "BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(:empresa); END;",
         {{"empresa", 7.0}},
         {},
         [](HostStatements &t, const Rows &) {
             // The choice has to outlive the block that made it. It is read back by the host
             // helper and by the package function that later statements use.
             EXPECT_EQ(kf::host::CurrentCompany(t.db).toInt(), 7);
             EXPECT_EQ(t.scalar("select KOVRA.PKG_KOVRA.Get_Empresa EMPRESA from dual").toInt(), 7);
         }},
        {"national-language procedure", "BEGIN KOVRA.SET_NLS_PARAMETERS; END;", {}, {}, {}},
        {"current company",
         "select KOVRA.PKG_KOVRA.Get_Empresa EMPRESA from dual",
         {},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_EQ(r[0]["EMPRESA"].toInt(), kf::host::demo::kEmpresa); }},
        {"accounting inconsistencies recorded",
         lines({"BEGIN", "  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;", "END;"}, ""),
         {},
         [](HostStatements &t) {
             // The entry with the later date is added first, so the order of insertion differs
             // from the order the listing must show.
             kf::host::AddPendingInconsistency(
                 t.db, {1, QDate(2026, 3, 2), "NF 10", "NFE", "10", "Conta contábil inexistente"});
             kf::host::AddPendingInconsistency(t.db,
                                               {1, QDate(2026, 3, 1), "NF 9", "NFE", "9", "Centro de custo inválido"});
         },
         [](HostStatements &t, const Rows &) {
             // Recording moves the entries to where this listing can read them. The statement
             // returns all columns plus the error text cut to 250 characters under the name
             // DESCRICAO.
             const Rows listed = t.rows(
                 lines({"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                        "  from kovra_fis.inconsistencia_contabilizacao i", "order by i.data,", "         i.especie"}));
             ASSERT_EQ(listed.size(), 2);
             // Document 9 has the earlier date and comes first, although it was added second.
             EXPECT_EQ(listed[0]["DOCUMENTO"].toString(), "9");
             EXPECT_EQ(listed[0]["DESCRICAO"].toString(), QString::fromUtf8("Centro de custo inválido"));
         }},
        {"accounting inconsistencies reset and deleted",
         lines({"BEGIN", "  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;",
                "  DELETE KOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;", "END;"},
               ""),
         {},
         [](HostStatements &t) {
             // This entry is recorded in the table by the call below, while the next one stays
             // pending. Both halves of the block then have something to remove: the reset clears
             // the pending entry and the DELETE clears the recorded one.
             kf::host::AddPendingInconsistency(t.db, {1, QDate(2026, 3, 2), "k", "e", "d", "x"});
             t.exec("BEGIN KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
             kf::host::AddPendingInconsistency(t.db, {1, QDate(2026, 3, 2), "k", "e", "d", "y"});
         },
         [](HostStatements &t, const Rows &) {
             EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM KOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt(), 0);
             EXPECT_EQ(kf::host::PendingInconsistencies(t.db), 0);
         }},
        {"company name",
         "select RAZAO_SOCIAL NOME from KOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
         {{"empresa", 1.0}},
         {},
         [](HostStatements &, const Rows &r) {
             ASSERT_EQ(r.size(), 1);
             EXPECT_EQ(r[0]["NOME"].toString(), QString::fromUtf8("Kovra Demonstração Indústria e Comércio Ltda"));
         }},
        {"company logo of the current company",
         lines({"SELECT LOGOTIPO FROM KOVRA_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA"}),
         {},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_EQ(r.size(), 1); }},
        {"database user",
         "select user \"USER\" from dual",
         {},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_FALSE(r[0]["USER"].toString().isEmpty()); }},
        {"database user id",
         "select uid \"CODIGO_USER\" from dual",
         {},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_GT(r[0]["CODIGO_USER"].toInt(), 0); }},
        {"lookup of one value",
         lines(
             {"SELECT RAZAO_SOCIAL FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :1", "AND (TIPO_PESSOA = 'J')"}),
         {{"1", "10"}},
         {},
         [](HostStatements &, const Rows &r) {
             // The supplier code is bound as the text "10" rather than as a number, and it must
             // still find the supplier, with the added condition on TIPO_PESSOA holding too.
             ASSERT_EQ(r.size(), 1);
             EXPECT_EQ(r[0]["RAZAO_SOCIAL"].toString(), QString::fromUtf8("Metalúrgica Açoforte Ltda"));
         }},
        {"configuration column",
         "SELECT validar_cnpj_cpf FROM KOVRA.CONFIG_KOVRA",
         {},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_EQ(r[0]["VALIDAR_CNPJ_CPF"].toInt(), 1); }},
        {"next value of a sequence",
         "SELECT KOVRA_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL",
         {},
         {},
         [](HostStatements &t, const Rows &r) {
             // The first draw gives 100000 and the second, made by the check itself, gives 100001,
             // so reading NEXTVAL uses the value up. This needs a database in which nobody has
             // drawn from the sequence before.
             EXPECT_EQ(r[0]["SEQUENCIAL"].toLongLong(), 100000);
             EXPECT_EQ(t.scalar("SELECT KOVRA_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL").toLongLong(), 100001);
         }},
        {"server date",
         "SELECT SYSDATE \"Data\" FROM DUAL",
         {},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_NEAR(days(r[0]["DATA"]), kf::rtl::Now(), 1.0 / 24); }},
        {"IN list cleared",
         "DELETE KOVRA.CLAUSULA_IN WHERE CHAVE = :Chave",
         {{"Chave", 0}},
         [](HostStatements &t) {
             t.exec("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1)");
             t.exec("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 1)");
         },
         [](HostStatements &t, const Rows &) {
             EXPECT_EQ(t.scalar("SELECT SUM(CHAVE) FROM KOVRA.CLAUSULA_IN").toInt(), 2);
         }},
        {"IN list number bound as text with the decimal comma",
         lines({"INSERT INTO KOVRA.CLAUSULA_IN ( CHAVE , ", "NUMERO ) ", "VALUES ( :CHAVE , :DADOS )"}),
         {{"CHAVE", 0}, {"DADOS", "12,5"}},
         {},
         [](HostStatements &t, const Rows &) {
             // The value travels as the text "12,5", and the comma must be taken as the decimal
             // sign on the way into the numeric column, so that it reads back as 12.5.
             EXPECT_DOUBLE_EQ(t.scalar("SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0").toDouble(), 12.5);
         }},
        {"IN list date bound as text",
         lines({"INSERT INTO KOVRA.CLAUSULA_IN ( CHAVE , ", "DATA )", "VALUES ( :CHAVE , :DADOS )"}),
         {{"CHAVE", 0}, {"DADOS", "14/03/2026"}},
         {},
         [](HostStatements &t, const Rows &) {
             // The day-first text must be stored as a real date: it reads back as a day number
             // equal to the one EncodeDate gives, not as the text that was bound.
             EXPECT_DOUBLE_EQ(t.scalar("SELECT DATA FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0").toDouble(),
                              kf::rtl::EncodeDate(2026, 3, 14));
         }},
        {"IN list text",
         lines({"INSERT INTO KOVRA.CLAUSULA_IN ( CHAVE , ", "CARACTER ) ", "VALUES ( :CHAVE , :DADOS )"}),
         {{"CHAVE", 0}, {"DADOS", "NF-10"}},
         {},
         [](HostStatements &t, const Rows &) {
             EXPECT_EQ(t.scalar("SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0").toString(), "NF-10");
         }},
        {"entity active flag",
         lines({"select ativa", "from kovra_ven.entidade", "where id_entidade = :id_entidade"}),
         {{"id_entidade", 2.0}},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_EQ(r[0]["ATIVA"].toInt(), 0); }},
        {"due-date release",
         lines({"select kovra_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,", ":codigo_fornecedor,",
                ":numero_titulo,", ":usuario_liberado,", ":data_vencimento) liberacao", "from kovra.dual"}),
         {{"codigo_empresa", 1.0},
          {"codigo_fornecedor", 10.0},
          {"numero_titulo", "12345"},
          {"usuario_liberado", "KOVRA"},
          {"data_vencimento", kf::rtl::EncodeDate(2026, 3, 14)}},
         [](HostStatements &t) {
             // The row holds the same five values that the statement binds. TO_DATE has no format
             // mask here, so it depends on the session's default format being day first; 14 could
             // not be a month.
             t.exec(
                 "INSERT INTO KOVRA_FIN.LIBERACAO_VENCIMENTO VALUES (1, 10, '12345', 'KOVRA', TO_DATE('14/03/2026'))");
         },
         [](HostStatements &, const Rows &r) { EXPECT_EQ(r[0]["LIBERACAO"].toInt(), 1); }},
        {"settled title found",
         lines({"SELECT /*PRG #7326*/ sequencial_titulo_pagar, codigo_fornecedor from kovra_fin.Titulo_Pagar ",
                "  where sequencial_titulo_pagar = :sequencial", "    and data_baixa is not null"}),
         {{"sequencial", double(kf::host::demo::kTituloLiquidado)}},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_EQ(r.size(), 1); }},
        {"open title not found",
         lines({"SELECT /*PRG #7326*/ sequencial_titulo_pagar, codigo_fornecedor from kovra_fin.Titulo_Pagar ",
                "  where sequencial_titulo_pagar = :sequencial", "    and data_baixa is not null"}),
         {{"sequencial", 1.0}},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_TRUE(r.isEmpty()); }},
        {"settled titles among a list of titles",
         titulosLiquidados(),
         listaTitulos({1.0, double(kf::host::demo::kTituloLiquidado), 2.0}),
         {},
         [](HostStatements &, const Rows &r) {
             // Titles 1 and 2 are in the list but not settled, so the date condition drops them.
             // Title 2 also fills the remaining 997 places, and such repeats do not multiply rows.
             ASSERT_EQ(r.size(), 1);
             EXPECT_EQ(r[0]["SEQUENCIAL_TITULO_PAGAR"].toInt(), kf::host::demo::kTituloLiquidado);
         }},
        {"remittance log insert commits the session's open work",
         lines({"Begin ",
                "INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) ",
                " VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); ", " COMMIT; ", "End; "}),
         {{"SEQUENCIAL", 4.0}, {"CODIGO", 12.0}, {"MENSAGEM", QString::fromUtf8("CNPJ 11222333000182 está inválido!")}},
         [](HostStatements &t) {
             // Leaves an update uncommitted in an open transaction, so the check can tell whether
             // the COMMIT inside the block reaches work done before it.
             t.startTransaction();
             t.exec("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'X' WHERE SEQUENCIAL_PAGAMENTO = 2");
         },
         [](HostStatements &t, const Rows &) {
             // The COMMIT written inside the block must end the transaction that was opened
             // outside it, on either route.
             EXPECT_FALSE(kf::db::oracle::InTransaction(t.db));
             t.exec("ROLLBACK"); // nothing left open to take back
             EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR").toInt(), 1);
             // The earlier update is still there after the ROLLBACK, so it was made permanent
             // together with the log row.
             EXPECT_EQ(t.scalar("SELECT SITUACAO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2")
                           .toString(),
                       "X");
         }},
        {"log gate",
         "Select /*PRG #7326*/ * from kovra_fin.log_remessa_pagfor",
         {},
         [](HostStatements &t) { t.exec("INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR VALUES (1, 10, 'x')"); },
         [](HostStatements &, const Rows &r) { EXPECT_EQ(r.size(), 1); }},
        {"log gate without a space",
         "Select/*PRG #7990*/ * from kovra_fin.log_remessa_pagfor",
         {},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_TRUE(r.isEmpty()); }},
        {"log report joins title and supplier, a transfer shows neither",
         lines({"SELECT L.*,", "              P.NUMERO_TITULO,", "              F.RAZAO_SOCIAL",
                "FROM  KOVRA_FIN.LOG_REMESSA_PAGFOR L,", "            KOVRA_FIN.TITULO_PAGAR P,",
                "            KOVRA_MAT.FORNECEDOR F", "WHERE L.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR (+)",
                "AND P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)"}),
         {},
         [](HostStatements &t) {
             t.exec("INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR VALUES (4, 12, 'CNPJ inválido')");
             // A row with title 0 and supplier 0, which matches no title. The (+) joins must keep
             // it in the report with empty columns instead of dropping it.
             t.exec(
                 "INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR VALUES (0, 0, 'Modalidade de pagamento inválida ou não preenchida!')");
         },
         [](HostStatements &, const Rows &r) {
             ASSERT_EQ(r.size(), 2);
             for (const Row &row : r) {
                 // The statement has no ORDER BY, so the rows are told apart by title number and
                 // not by position.
                 if (row["SEQUENCIAL_TITULO_PAGAR"].toInt() == 4) {
                     EXPECT_EQ(row["NUMERO_TITULO"].toString(), "555");
                     EXPECT_EQ(row["RAZAO_SOCIAL"].toString(), "Transportes Erro Cadastral Ltda");
                 } else {
                     EXPECT_EQ(row["SEQUENCIAL_TITULO_PAGAR"].toInt(), 0);
                     EXPECT_TRUE(row["NUMERO_TITULO"].isNull());
                     // The supplier is joined through the title's supplier code, not the log's
                     // own. With no title found that code is null, so the name stays null as well.
                     EXPECT_TRUE(row["RAZAO_SOCIAL"].isNull());
                 }
             }
         }},
        {"log emptied",
         "DELETE KOVRA_FIN.LOG_REMESSA_PAGFOR",
         {},
         [](HostStatements &t) { t.exec("INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR VALUES (1, 10, 'x')"); },
         [](HostStatements &t, const Rows &) {
             EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR").toInt(), 0);
         }},
        {"remittance sequence of the paying account",
         lines({"UPDATE /*PRG #7326*/ KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ",
                "   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 ",
                " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL"}),
         {{"SEQUENCIAL", 1.0}},
         {},
         [](HostStatements &t, const Rows &) {
             // The sum covers every account, so a total of 1 shows that a single account was
             // counted up; counting up all eleven would give 11.
             EXPECT_EQ(t.scalar("SELECT SUM(SEQUENCIAL_PAGA_ELETRONICO) FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO")
                           .toInt(),
                       1);
         }},
        {"remittance sequence of every account",
         lines({"UPDATE /*PRG #7968*/ KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ",
                "   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 "}),
         {},
         [](HostStatements &t) {
             // Puts one account at null to exercise the NVL: null is read as 0 and becomes 1,
             // whereas null + 1 would stay null.
             t.exec(
                 "UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET SEQUENCIAL_PAGA_ELETRONICO = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 2");
         },
         [](HostStatements &t, const Rows &) {
             EXPECT_EQ(t.scalar("SELECT MIN(SEQUENCIAL_PAGA_ELETRONICO) FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO")
                           .toInt(),
                       1);
             // MIN passes over nulls, so it could not reveal an account still at null. Counting
             // the rows that equal 1 does: all eleven must be there, the one set to null included.
             EXPECT_EQ(
                 t.scalar(
                      "SELECT COUNT(*) FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGA_ELETRONICO = 1")
                     .toInt(),
                 11);
         }},
        {"file name recorded",
         lines({"UPDATE /*PRG #7326*/ KOVRA_FIN.PAGAMENTO_ELETRONICO ", "   SET NOME_ARQUIVO = :nome_arquivo_puro ",
                "WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento "}),
         {{"nome_arquivo_puro", "PG150300"}, {"sequencial_pagamento", 1.0}},
         {},
         [](HostStatements &t, const Rows &) {
             EXPECT_EQ(
                 t.scalar("SELECT NOME_ARQUIVO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1")
                     .toString(),
                 "PG150300");
         }},
        {"status recorded",
         lines({"UPDATE /*PRG #7326*/ KOVRA_FIN.PAGAMENTO_ELETRONICO ", "   SET SITUACAO = 'E' ",
                " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"}),
         {{"sequencial_pagamento", 1.0}},
         {},
         [](HostStatements &t, const Rows &) {
             // Counts over the whole table, so the status must have reached the one payment asked
             // for and no other.
             EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SITUACAO = 'E'").toInt(), 1);
         }},
        {"Unibanco control field",
         "SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
         "'FM999999999999000000000000000000') retorno FROM dual",
         {{"dadosFavorecido", "012345678901234560"}, {"valor", "0000000123456"}, {"tipoOperacao", "7"}},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_EQ(r[0]["RETORNO"].toString(), "086419752309506112"); }},
        {"refresh of one row",
         "UPDATE DUAL SET DUMMY = DUMMY",
         {},
         {},
         [](HostStatements &t, const Rows &) { EXPECT_EQ(t.scalar("SELECT DUMMY FROM DUAL").toString(), "X"); }},
        {"multi-select search with an accented word",
         lines({"SELECT T.*  FROM (", "select codigo_fornecedor, razao_social NOME, ativo from kovra_mat.fornecedor",
                ") T ", "/* Clausula WHERE */", "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA", " AND ATIVO = 1 ",
                "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}),
         {{"VALOR_PESQUISA", QString::fromUtf8("%AÇO%")}},
         {},
         [](HostStatements &, const Rows &r) {
             // The pattern is already in capitals, so Upper must turn ç into Ç along with the
             // plain letters; otherwise a name containing "Aço" would not match "%AÇO%".
             ASSERT_EQ(r.size(), 1);
             EXPECT_EQ(r[0]["CODIGO_FORNECEDOR"].toInt(), kf::host::demo::kFornecedorCnpjValido);
         }},
        {"filter validation returns no rows",
         "SELECT * FROM ( select * from kovra_fin.titulo_pagar) X where (\"DATA_VENCIMENTO\" = "
         "TO_DATE('14/03/2026', 'DD-MM-YYYY')) and 1 = 0",
         {},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_TRUE(r.isEmpty()); }},
        {"filter with a date criterion",
         "SELECT * FROM ( select * from kovra_fin.titulo_pagar) X where (\"DATA_VENCIMENTO\" = "
         "TO_DATE('14/03/2026', 'DD-MM-YYYY'))/* Clausula ORDER BY */ order by \"NUMERO_TITULO\" desc",
         {},
         {},
         [](HostStatements &, const Rows &r) {
             // The value is written with slashes and the mask with hyphens; Oracle accepts
             // differing punctuation, and the two rows found show that the date is understood in
             // that form.
             ASSERT_EQ(r.size(), 2);
             // Title numbers are text, as the slash shows, so the descending order goes character
             // by character and not by numeric size.
             EXPECT_EQ(r[0]["NUMERO_TITULO"].toString(), "2026/77");
         }},
        {"one-row refresh of a list",
         lines({"SELECT * FROM ( select * from kovra_fin.titulo_pagar )",
                " WHERE SEQUENCIAL_TITULO_PAGAR = :pChaveUnica"}),
         {{"pChaveUnica", 2.0}},
         {},
         [](HostStatements &, const Rows &r) { EXPECT_EQ(r.size(), 1); }},
    };
    for (const Case &c : cases) {
        // Adds the case name to any failure reported in this pass, since all cases share one test.
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp before the body, so the first pass discards that
        // database unused. Each pass then opens its own, and the last one is closed by the
        // framework's own TearDown.
        TearDown();
        SetUp();
        // Comes after SetUp, whose handle it attaches, and before the preparation, which may open
        // a transaction through it.
        if (GetParam()) useQuery();
        if (c.before) c.before(*this);
        Rows result;
        // Covers the statement under test but not the preparation or the check. A library
        // exception is recorded with its message and the SQL, and the remaining cases still run.
        try {
            result = send(c.sql, c.params);
        } catch (const kf::rtl::Exception &e) {
            ADD_FAILURE() << e.Message().toStdString() << "\n" << c.sql.toStdString();
            // Without a result the check would only add misleading failures, so it is skipped.
            continue;
        }
        // A failed ASSERT inside the check leaves that lambda alone; the loop goes on to the next
        // case.
        if (c.check) c.check(*this, result);
    }
}

INSTANTIATE_TEST_SUITE_P(Sent, EveryStatement, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &sent) {
                             // Gives the two runs readable names in place of the numbers 0 and 1,
                             // so a failure shows at once which route it came from.
                             return sent.param ? "ThroughQuery" : "ThroughDialect";
                         });

} // namespace

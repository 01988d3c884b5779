/*
 * Runs the query routines against the fixture's database and checks both what they return and, in
 * several tests, the exact SQL they send. Statements are captured by a log scope opened just
 * before the calls of interest, so its count and last entry refer to those calls. Rows are
 * prepared or inspected directly through the host connection, with schema names mapped first,
 * which keeps the checks independent of the routine under test. Many expectations rest on the
 * seeded entities: 1 is active and 2 is inactive.
 */
#include "HostDbFixture.h"

#include "foundation/RotinasBancoDados.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"

#include <QBuffer>
#include <QSqlQuery>

using namespace kf::foundation;
using kf::foundation::testing::HostDbTest;

using RotinasConsultas = HostDbTest;

// The three ways to the same query: in place, new for the caller, new and owned by a form.
TEST_F(RotinasConsultas, AQueryOnDataBaseRunsItsLinesAsWritten) {
    const QStringList linhas = {"SELECT NOME FROM KOVRA_VEN.ENTIDADE", " WHERE ID_ENTIDADE = :id"};
    // Parent of the third query, which it deletes on leaving the test; that pointer must not be
    // deleted by hand.
    QObject dono;
    kf::db::Query local;
    ConsultaDataBase(local, linhas);
    const std::unique_ptr<kf::db::Query> nova = ConsultaDataBase(linhas);
    kf::db::Query *doDono = ConsultaDataBase(&dono, "Q_Entidade", linhas);
    EXPECT_EQ(doDono->parent(), &dono);
    EXPECT_EQ(doDono->Name(), "Q_Entidade");
    for (kf::db::Query *q : {&local, nova.get(), doDono}) {
        SCOPED_TRACE(q == &local ? "in place" : q == nova.get() ? "new" : "owned");
        // A new scope for each query, so the last statement cannot come from the previous round.
        kf::db::StatementLogScope scope;
        q->ParamByName("id").SetAsInteger(2);
        q->Open();
        EXPECT_EQ(q->FieldByName("NOME").AsString(), "ENTIDADE INATIVA");
        // Each line ends in a line feed, the last one included, and the leading space of the
        // second line is kept.
        EXPECT_EQ(scope.log().Statements().last(), "SELECT NOME FROM KOVRA_VEN.ENTIDADE\n WHERE ID_ENTIDADE = :id\n");
    }
}

TEST_F(RotinasConsultas, CompanyNameWithoutTouchingTheDatabaseForZero) {
    kf::db::StatementLogScope scope;
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    // Has to come before the lookups below, which do send statements to the same log.
    EXPECT_EQ(scope.log().Count(), 0);
    EXPECT_EQ(NomeEmpresa(1), QString::fromUtf8("KOVRA DEMONSTRAÇÃO INDÚSTRIA E COMÉRCIO LTDA"));
    // An unknown company gives empty text, not the "<Todas>" used for zero and negative codes.
    EXPECT_EQ(NomeEmpresa(99), "");
    EXPECT_EQ(scope.log().Statements().last(),
              "select RAZAO_SOCIAL NOME from KOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa\n");
}

TEST_F(RotinasConsultas, BuscarValorSendsTheConditionOnASecondLine) {
    kf::db::StatementLogScope scope;
    EXPECT_EQ(BuscarValor("KOVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 2).toString(), "ENTIDADE INATIVA");
    EXPECT_EQ(scope.log().Statements().last(), "SELECT NOME FROM KOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :1\n");
    // Entity 2 exists but is inactive, so the extra condition removes it and the result is an
    // invalid variant. The parentheses seen in the log keep an OR inside the condition from
    // bypassing the key test.
    EXPECT_FALSE(BuscarValor("KOVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "ATIVA = 1", 2).isValid());
    EXPECT_EQ(scope.log().Statements().last(),
              "SELECT NOME FROM KOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :1\nAND (ATIVA = 1)\n");
    // A null key finds no row, as SQL equality with NULL does not match.
    EXPECT_FALSE(BuscarValor("KOVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", QVariant()).isValid());
}

TEST_F(RotinasConsultas, AbrirConsultaReplacesTheCallersQueryOnlyOnceOpen) {
    std::unique_ptr<kf::db::Query> query;
    kf::db::Query *aberta = AbrirConsulta(query, "SELECT NOME FROM KOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 2");
    // The returned pointer is just a view; the caller's unique_ptr keeps ownership.
    ASSERT_EQ(aberta, query.get());
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(query->FieldByName("NOME").AsString(), "ENTIDADE INATIVA");
    EXPECT_THROW(AbrirConsulta(query, "SELECT NADA FROM KOVRA_VEN.NAO_EXISTE"), kf::rtl::Exception);
    ASSERT_EQ(query.get(), aberta) << "a failing statement leaves the caller's query";
    // The old query must still be open on its row, not merely still allocated.
    EXPECT_EQ(query->FieldByName("NOME").AsString(), "ENTIDADE INATIVA");
}

TEST_F(RotinasConsultas, BuscarRegistroGivesTheColumnsAsParameters) {
    auto row = BuscarRegistro("KOVRA_VEN.ENTIDADE", "ID_ENTIDADE, NOME, ATIVA", "ID_ENTIDADE", "", 1);
    // Fatal, because the row is dereferenced right after; a key with no match gives an empty
    // result, as the last check shows.
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Count(), 3);
    EXPECT_EQ(row->ParamByName("NOME").AsString(), "KOVRA DEMO");
    // Parameters are found whatever the case of the name, and the numeric column reads as text.
    EXPECT_EQ(row->ParamByName("ativa").AsString(), "1");
    EXPECT_FALSE(BuscarRegistro("KOVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", 404));
}

TEST_F(RotinasConsultas, ConfigurationColumn) {
    EXPECT_EQ(ValorConfiguracao("validar_cnpj_cpf").toInt(), 1);
    // A missing column is an error, whereas a missing row, checked next, gives an invalid value.
    EXPECT_THROW(ValorConfiguracao("coluna_inexistente"), kf::rtl::EDatabaseError);
    // Empties the table, so it must follow the check that needs the configuration row.
    QSqlQuery(host).exec(kf::db::oracle::MapSchemaNames("DELETE FROM KOVRA.CONFIG_KOVRA"));
    EXPECT_FALSE(ValorConfiguracao("validar_cnpj_cpf").isValid());
}

TEST_F(RotinasConsultas, SessionUserCompanyAndClock) {
    EXPECT_FALSE(UsuarioBanco().isEmpty());
    EXPECT_EQ(EmpresaAtual().toInt(), 1);
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    // An unknown entity gives the same 0 as an inactive one, so callers cannot tell them apart.
    EXPECT_EQ(EntidadeAtiva(404), 0);
    // Moves the database clock half a day ahead, so a routine reading the local clock would show a
    // difference near 0 instead of 0.5.
    kf::db::oracle::SetSysdateOffset(0.5);
    const double diferenca = DataServidor() - kf::rtl::Now();
    // Reset before the check, so the shift does not leak into later tests.
    kf::db::oracle::SetSysdateOffset(0);
    // The unit is days: 1/86400 is one second, so two seconds are allowed between the two clock
    // readings.
    EXPECT_NEAR(diferenca, 0.5, 1.0 / 86400 * 2);
}

TEST_F(RotinasConsultas, SequenceAndItsMissingMessage) {
    const double primeiro = ProximoValorSequencia(" KOVRA_FIN.SQ_TITULO_PAGAR ");
    // The name with surrounding spaces and the bare one must reach the same sequence, hence
    // exactly one more.
    EXPECT_EQ(ProximoValorSequencia("KOVRA_FIN.SQ_TITULO_PAGAR"), primeiro + 1);
    try {
        ProximoValorSequencia(" SQ_X ");
        // Without this, a call that raised nothing would pass unnoticed.
        FAIL() << "no error";
    } catch (const kf::rtl::Exception &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Sequence SQ_X não existe!"));
    }
}

TEST_F(RotinasConsultas, InListValuesReadBackEqual) {
    // Starts key 7 empty, since the checks below compare complete lists for that key.
    LimparClausulaIn(7);
    GravarClausulaIn(7, 1234.5);
    GravarClausulaIn(7, 42);
    GravarClausulaIn(7, QString::fromUtf8("São José"));
    GravarClausulaIn(7, QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
    GravarClausulaIn(7, QDate(2026, 3, 15));
    // Each value lands in the column for its type. The rows come back in numeric order, so 42
    // precedes 1234.5 although it was written second.
    EXPECT_EQ(column("SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 7 AND NUMERO IS NOT NULL ORDER BY NUMERO"),
              QStringList({"42", "1234.5"}));
    EXPECT_EQ(column("SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 7 AND CARACTER IS NOT NULL"),
              QStringList({QString::fromUtf8("São José")}));
    const double dia = kf::rtl::EncodeDate(2026, 3, 14);
    const QStringList datas =
        column("SELECT DATA FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 7 AND DATA IS NOT NULL ORDER BY DATA");
    ASSERT_EQ(datas.size(), 2);
    // 10:30 is 10.5 / 24 = 0.4375 of a day after midnight; the tolerance absorbs rounding.
    EXPECT_NEAR(datas[0].toDouble(), dia + 10.5 / 24, 1e-6);
    EXPECT_EQ(datas[1].toDouble(), dia + 1);

    kf::db::StatementLogScope scope;
    // The accepted types are narrow: the int 42 above is stored, yet a 64-bit or unsigned 5 is
    // refused, so callers must convert first.
    for (const QVariant &v : {QVariant(true), QVariant(), QVariant(qint64(5)), QVariant(5u)}) {
        try {
            GravarClausulaIn(7, v);
            ADD_FAILURE() << "accepted " << v.typeName();
        } catch (const kf::rtl::Exception &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Tipo de dado inválido!"));
        }
    }
    EXPECT_EQ(scope.log().Count(), 0) << "refused before anything is sent";
    LimparClausulaIn(7);
    EXPECT_TRUE(column("SELECT CHAVE FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 7").isEmpty());
}

TEST_F(RotinasConsultas, CompanyLogo) {
    EXPECT_TRUE(LogotipoEmpresa().isNull()) << "no logo stored";
    QImage logo(8, 4, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before saving. PNG is lossless, which
    // allows the exact colour comparison at the end.
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    QSqlQuery q(host);
    ASSERT_TRUE(q.prepare(
        kf::db::oracle::MapSchemaNames("UPDATE KOVRA_FIS.EMPRESA SET LOGOTIPO = ? WHERE CODIGO_EMPRESA = 1")));
    q.addBindValue(png);
    ASSERT_TRUE(q.exec());
    const QImage lido = LogotipoEmpresa();
    EXPECT_EQ(lido.size(), QSize(8, 4));
    EXPECT_EQ(lido.pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(RotinasConsultas, SessionParameters) {
    kf::host::WriteSessionParameters(host, {{"LANGUAGE", "2"}, {"SERVER NAME", "kovra"}});
    // The swap below turns position 1 into 2 and 2 into 1, since 3 - 1 = 2 and 3 - 2 = 1.
    QSqlQuery q(host);
    // Position 1 for the second row, so the order follows n_value, not insertion.
    ASSERT_TRUE(q.exec(kf::db::oracle::MapSchemaNames(
        "UPDATE KOVRA.KOVRA_SESSION SET N_VALUE = 3 - N_VALUE WHERE NAME LIKE '*BDE*%'")));
    // Both markers must be removed from the name and the null value read as empty, giving "AB=";
    // position 9 puts it last.
    ASSERT_TRUE(q.exec(kf::db::oracle::MapSchemaNames(
        "INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*A*BDE*B', NULL, 9)")));
    // This row has the marker in mid-name and the next has it in lower case. Neither may be read
    // or deleted, and position 0 would put them first if they were.
    ASSERT_TRUE(q.exec(kf::db::oracle::MapSchemaNames(
        "INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('X*BDE*Y', 'z', 0)")));
    ASSERT_TRUE(q.exec(kf::db::oracle::MapSchemaNames(
        "INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*bde*low', 'z', 0)")));
    QString texto;
    LerParametrosSessao(texto);
    EXPECT_EQ(texto, "SERVER NAME=kovra\nLANGUAGE=2\nAB=\n");
    EXPECT_EQ(column("SELECT NAME FROM KOVRA.KOVRA_SESSION ORDER BY NAME"), QStringList({"*bde*low", "X*BDE*Y"}));
    // Reading consumes the rows, so a second call finds none and must also clear the text left by
    // the first.
    LerParametrosSessao(texto);
    EXPECT_EQ(texto, "");
}

TEST_F(RotinasConsultas, CriteriaBlocksOnAQueryDropAndRestoreTheirParameter) {
    kf::db::Query q;
    q.SetDatabaseName(kf::db::kQueryDatabase);
    q.SQL.Add("SELECT ID_ENTIDADE FROM KOVRA_VEN.ENTIDADE WHERE 1 = 1");
    q.SQL.Add("/*CRITERIO-01(I)*/ AND ID_ENTIDADE = :CHAVE /*CRITERIO-01(F)*/");
    const QString original = q.SQL.Text();
    ASSERT_NE(q.Params().FindParam("CHAVE"), nullptr);
    // With the colon doubled inside a comment, the parameter list rebuilt from the new text no
    // longer holds CHAVE.
    AlternarMarcadoresSQL(q, {"CRITERIO-01"}, false);
    EXPECT_EQ(q.Params().FindParam("CHAVE"), nullptr);
    q.Open();
    EXPECT_EQ(q.RecordCount(), column("SELECT ID_ENTIDADE FROM KOVRA_VEN.ENTIDADE").size())
        << "the inactive block is a comment: every entity";
    AlternarMarcadoresSQL(q, {"CRITERIO-01"}, true);
    EXPECT_FALSE(q.Active()) << "setting the text closes the query";
    EXPECT_EQ(q.SQL.Text(), original);
    // The parameter was dropped with the block and is created anew, so it needs its value before
    // opening.
    q.ParamByName("CHAVE").SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(RotinasConsultas, RegistroAlterado) {
    kf::db::Query q;
    q.SetDatabaseName(kf::db::kQueryDatabase);
    q.SQL.Add("SELECT ID_ENTIDADE, NOME, ATIVA FROM KOVRA_VEN.ENTIDADE ORDER BY ID_ENTIDADE");
    q.SetCachedUpdates(true);
    // A null dataset is accepted and counts as unchanged.
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)) << "closed";
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q)) << "browsing";
    q.Insert();
    // Being in insert state is not enough; some field must hold a value.
    EXPECT_FALSE(RegistroAlterado(&q)) << "insert with every field empty";
    q.FieldByName("NOME").SetAsString("X");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
    // Cancelling the insert returns to the first row, entity 1, whose name is KOVRA DEMO and whose
    // ATIVA is 1.
    q.Edit();
    q.FieldByName("NOME").SetAsString("KOVRA DEMO");
    // The assignment wrote the value the field already had, so the answer depends on comparing old
    // and new contents, not on whether a field was assigned.
    EXPECT_FALSE(RegistroAlterado(&q)) << "same text as before";
    q.FieldByName("ATIVA").SetAsInteger(0);
    // ATIVA went from 1 to 0, and one differing field is enough even though NOME still matches.
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
}

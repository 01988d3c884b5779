/*
 * Drives the filter dialog over a small table and checks the statement it returns to the list.
 * Filtro with true builds the statement without showing the dialog; with false it runs the dialog,
 * whose actions a script queued beforehand performs. Accepting first runs the validation
 * statement, the same query with a condition that gives no rows, and the dialog closes only if the
 * database takes it. Cancelling returns the list's own text. The dialog object is shared by all
 * cases of a test, so its memo and lists keep what an earlier case left unless they are set again.
 */
#include "foundation/C_FiltroGlobal.h"

#include "host/HostDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/StatementLog.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/StdCtrls.h"
#include "support/UiTesting.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace kf;
using namespace kf::foundation;
using kf::testsupport::ModalScript;
using kf::testsupport::ScriptedDialogs;

// Makes gtest print texts readably in failures. It stands outside the unnamed namespace because
// gtest finds it by the namespace of QString, the global one.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const QString kLista = QStringLiteral("SELECT CODIGO, NOME, VENCIMENTO FROM TITULO");

// A list query over a small table on an in-memory database borrowed as "Data_Base", and one filter
// dialog as the list screen creates it.
class FiltroGlobal : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives each test its own connection name, since Qt replaces an existing connection when a
        // name is added again.
        static int serial = 0;
        m_name = QStringLiteral("kf_filtro_%1").arg(++serial);
        host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        host.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(host.open());
        // The date buttons write TO_DATE, which SQLite does not have by itself, and the tests run
        // those statements on this connection.
        db::oracle::Install(host, kf::host::DialectNames());
        database = std::make_unique<db::Database>();
        database->SetDatabaseName(db::kQueryDatabase);
        database->AttachHandle(host);
        exec("CREATE TABLE TITULO (CODIGO INTEGER, NOME VARCHAR2(40), VENCIMENTO DATE)");
        exec("INSERT INTO TITULO VALUES (1, 'ANA', 45366)"); // 15/03/2024
        // Dates are day numbers, so this row is 16/03/2024 and the next 17/03/2024. The names
        // D'AVILA and D show whether a search for D' really includes the quote.
        exec("INSERT INTO TITULO VALUES (2, 'D''AVILA', 45367)");
        exec("INSERT INTO TITULO VALUES (3, 'D', 45368)");
        list = std::make_unique<db::Query>();
        list->SetDatabaseName(db::kQueryDatabase);
        list->SQL.Add(kLista);
        list->Open();
        filtro.reset(new TF_FiltroGlobal(nullptr));
        // Without a final line break, unlike list->SQL.Text(). The expected statements therefore
        // close the parenthesis right after the text.
        filtro->SQL_MAINTABLE = kLista;
    }
    // Whatever uses the connection goes first: the dialog, the query, then the borrowed database.
    // The host handle is emptied before removeDatabase because Qt warns of a connection still in
    // use while a copy of it exists.
    void TearDown() override {
        // Null when SetUp stopped early. release() gives up the ownership, so that the pointer is
        // not deleted a second time.
        if (filtro) ui::Free(filtro.release());
        list.reset();
        database.reset();
        host.close();
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    void exec(const char *sql) {
        QSqlQuery q(host);
        // A failed ASSERT returns from this helper only; the caller goes on.
        ASSERT_TRUE(q.exec(kf::db::oracle::MapSchemaNames(QString::fromUtf8(sql)))) << sql;
    }
    // Gives -1 when the statement fails or has no row, which no real count can be.
    int count(const char *sql) {
        QSqlQuery q(host);
        if (!q.exec(kf::db::oracle::MapSchemaNames(QString::fromUtf8(sql))) || !q.next()) return -1;
        return q.value(0).toInt();
    }
    // Fails the test for an unknown name and leaves the selection as it was.
    void selectField(const QString &name) {
        const int i = int(filtro->ListFieldWhere->Items().indexOf(name));
        ASSERT_GE(i, 0) << name.toStdString();
        filtro->ListFieldWhere->SetItemIndex(i);
    }
    // Runs the statement as the list would: the codes of the rows found.
    QList<int> run(const QString &sql) {
        db::Query q;
        q.SetDatabaseName(db::kQueryDatabase);
        q.SQL.Add(sql);
        q.Open();
        QList<int> codes;
        for (; !q.Eof(); q.Next()) codes << int(q.FieldByName("CODIGO").AsInteger());
        return codes;
    }
    // Runs the handler as the application runs a user's event. True means it ended normally; false
    // means an error stopped it and was shown to the user, as when a value is refused.
    static bool user(const std::function<void()> &handler) { return ui::app().Dispatch(nullptr, handler); }

    // The application object exists before the scripted dialogs and modal driver install.
    struct App {
        App() { kf::testsupport::ensureApplication(); }
    } app;
    QSqlDatabase host;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<db::Query> list;
    std::unique_ptr<TF_FiltroGlobal> filtro;
    ScriptedDialogs dialogs;
    ModalScript modal;

private:
    QString m_name;
};

TEST_F(FiltroGlobal, StatementsBuiltFromCriterionExtraAndOrder) {
    struct Case {
        const char *name;
        QString memo, extra;
        QStringList order;
        QString result, validation;
    };
    // What every result begins with: the list's statement as a subquery, so that conditions apply
    // to its columns whatever it contains.
    const QString base = "SELECT * FROM ( " + kLista + ") X";
    // Criterion and extra condition are trimmed and each gets its own parentheses, so an OR in one
    // cannot change the meaning of the other. A memo of blanks counts as empty. The validation
    // adds 1 = 0 before any order, so that the database checks the whole statement and returns no
    // rows.
    const Case cases[] = {
        {"nothing", "", "", {}, base, base + " where 1 = 0"},
        {"only the extra condition",
         "  ",
         " CODIGO > 1 ",
         {},
         base + " where (CODIGO > 1)",
         base + " where (CODIGO > 1) and 1 = 0"},
        {"criterion and extra",
         " NOME = 'ANA' ",
         "CODIGO > 0",
         {},
         base + " where (NOME = 'ANA') AND (CODIGO > 0)",
         base + " where (NOME = 'ANA') AND (CODIGO > 0) and 1 = 0"},
        {"descending column quoted before desc",
         "",
         "",
         {"CODIGO", "NOME desc"},
         base + "/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc",
         base + " where 1 = 0/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        filtro->MemoWhere->SetText(c.memo);
        filtro->CONDICAO_EXTRA = c.extra;
        filtro->ListFieldOrderSelect->SetItems(c.order);
        db::Query *table = list.get();
        EXPECT_EQ(filtro->Filtro(table, true), c.result);
        EXPECT_EQ(filtro->ComandoValidacao(), c.validation);
    }
}

TEST_F(FiltroGlobal, OrderTextQuotesItemsWithBlanks) {
    // A trailing desc is taken off before quoting and put back after it. "DATA VENC" ends in
    // another word, so all of it is the name; "A" has no blank and stays unquoted.
    EXPECT_EQ(TextoOrdem({"NOME desc", "DATA VENC", "DATA VENC desc", "A"}),
              "\"NOME\" desc,\"DATA VENC\",\"DATA VENC\" desc,A");
}

TEST_F(FiltroGlobal, ChosenOrderFieldsAreNotOfferedAgain) {
    // The direction is ignored in the comparison: "NOME desc" removes NOME from the offered
    // fields. The fields for the criterion are not reduced.
    filtro->ListFieldOrderSelect->SetItems({"NOME desc", "CODIGO"});
    modal.ThenClose(ui::mrCancel);
    db::Query *table = list.get();
    filtro->Filtro(table, false);
    EXPECT_EQ(filtro->ListFieldOrder->Items(), QStringList{"VENCIMENTO"});
    EXPECT_EQ(filtro->ListFieldWhere->Items(), (QStringList{"CODIGO", "NOME", "VENCIMENTO"}));
}

TEST_F(FiltroGlobal, CancelReturnsTheListStatementUnchanged) {
    modal.Then([&](ui::Form &f) {
        // Changes the criterion before cancelling, to show that the edit is dropped.
        filtro->MemoWhere->SetText("CODIGO = 1");
        f.SetModalResult(ui::mrCancel);
    });
    db::StatementLogScope log;
    db::Query *table = list.get();
    // The expected text is the query's own, with its final line break, not SQL_MAINTABLE.
    EXPECT_EQ(filtro->Filtro(table, false), list->SQL.Text());
    EXPECT_EQ(log.log().Count(), 0) << "nothing ran";
}

TEST_F(FiltroGlobal, ButtonsWriteLiterals) {
    struct Case {
        const char *name;
        const char *field;
        std::function<ui::TSpeedButton *(TF_FiltroGlobal &)> button;
        // Texts for the input boxes, in the order asked: one for a comparison, two for a range.
        QStringList inputs;
        // Starts with a blank.
        QString fragment;
        QList<int> found;
    };
    // The field's type decides the literal: dates become TO_DATE, quotes in texts are doubled,
    // numbers are written from the value read. " 2,5 " becomes 2.5 and "003" becomes 3. " D' " is
    // trimmed and gives 'D''%', which finds D'AVILA and not D. The text with OR 1=1 stays inside
    // its literal and finds no row.
    const Case cases[] = {
        {"date comparison",
         "VENCIMENTO",
         [](TF_FiltroGlobal &f) { return f.SpeedButton3; },
         {"15/03/2024"},
         " \"VENCIMENTO\" = TO_DATE('15/03/2024', 'DD-MM-YYYY')",
         {1}},
        {"text with a quote",
         "NOME",
         [](TF_FiltroGlobal &f) { return f.SpeedButton3; },
         {"D'AVILA"},
         " \"NOME\" = 'D''AVILA'",
         {2}},
        {"number as typed",
         "CODIGO",
         [](TF_FiltroGlobal &f) { return f.SpeedButton15; },
         {"2"},
         " \"CODIGO\" >= 2",
         {2, 3}},
        {"number with decimals, written from the number read",
         "CODIGO",
         [](TF_FiltroGlobal &f) { return f.SpeedButton14; },
         {" 2,5 "},
         " \"CODIGO\" < 2.5",
         {1, 2}},
        {"range of numbers",
         "CODIGO",
         [](TF_FiltroGlobal &f) { return f.SpeedButton12; },
         {"2", "003"},
         " \"CODIGO\" BETWEEN 2 AND 3",
         {2, 3}},
        {"starts with a quote",
         "NOME",
         [](TF_FiltroGlobal &f) { return f.SpeedButton7; },
         {" D' "},
         " \"NOME\" like 'D''%'",
         {2}},
        {"contains cannot close the literal",
         "NOME",
         [](TF_FiltroGlobal &f) { return f.SpeedButton11; },
         {"x' OR 1=1 OR 'x"},
         " \"NOME\" like '%x'' OR 1=1 OR ''x%'",
         {}},
        {"range of dates",
         "VENCIMENTO",
         [](TF_FiltroGlobal &f) { return f.SpeedButton12; },
         {"16/03/2024", "17/03/2024"},
         " \"VENCIMENTO\" BETWEEN TO_DATE('16/03/2024', 'DD-MM-YYYY') AND TO_DATE('17/03/2024', 'DD-MM-YYYY')",
         {2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString memo;
        modal.Then([&](ui::Form &f) {
            // The memo still holds the fragment of the case before.
            filtro->MemoWhere->SetText(QString());
            selectField(c.field);
            // Queued before the click, which asks for them while it runs.
            for (const QString &in : c.inputs) dialogs->AnswerInput(in);
            EXPECT_TRUE(user([&] { c.button(*filtro)->Click(); }));
            // Copied here, between the button and OK, to compare the fragment by itself.
            memo = filtro->MemoWhere->Text();
            EXPECT_TRUE(user([&] { filtro->B_OK->Click(); }));
            EXPECT_EQ(f.ModalResult(), ui::mrOk);
        });
        db::StatementLogScope log;
        db::Query *table = list.get();
        const QString sql = filtro->Filtro(table, false);
        EXPECT_EQ(memo, c.fragment);
        // Has to come before run(), whose query would be logged as well while this log is open.
        ASSERT_EQ(log.log().Count(), 1) << "one validation statement";
        // The query adds a line break to the text it is given.
        EXPECT_EQ(log.log().Statements().first().toStdString(), (filtro->ComandoValidacao() + "\n").toStdString());
        EXPECT_EQ(run(sql), c.found);
        EXPECT_EQ(count("SELECT COUNT(*) FROM TITULO"), 3);
    }
}

TEST_F(FiltroGlobal, InvalidDateIsRefused) {
    modal.Then([&](ui::Form &f) {
        selectField("VENCIMENTO");
        // Right in form but not a date of the calendar, so a check of the pattern alone would let
        // it through.
        dialogs->AnswerInput("31/02/2024");
        dialogs->AnswerMessage(ui::mrOk, "Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
        EXPECT_FALSE(user([&] { filtro->SpeedButton3->Click(); }));
        EXPECT_TRUE(filtro->MemoWhere->Text().isEmpty());
        f.SetModalResult(ui::mrCancel);
    });
    db::Query *table = list.get();
    filtro->Filtro(table, false);
    EXPECT_EQ(dialogs->Records().back().icon, "Error");
}

// Guards a fault: the text typed for a number field went into the statement as typed, so that a
// condition or a whole query could be added to the list's.
TEST_F(FiltroGlobal, ANumberFieldTakesANumberOnly) {
    // SQL after a number, a query that closes the parenthesis, a number too large for a double and
    // a letter after a valid number. Each is refused as a whole; the leading digits are not used.
    for (const char *typed :
         {"99 OR 1=1", "0) UNION SELECT 99, name, 0 FROM sqlite_master WHERE (1=1", "1e999", "2,5x"}) {
        SCOPED_TRACE(typed);
        modal.Then([&](ui::Form &f) {
            filtro->MemoWhere->SetText(QString());
            selectField("CODIGO");
            dialogs->AnswerInput(typed);
            dialogs->AnswerMessage(ui::mrOk, "Número Inválido!\n\rEstilo válido : 1234,56");
            EXPECT_FALSE(user([&] { filtro->SpeedButton3->Click(); }));
            EXPECT_TRUE(filtro->MemoWhere->Text().isEmpty());
            f.SetModalResult(ui::mrCancel);
        });
        db::Query *table = list.get();
        // The refused text has left no trace, so the list's statement comes back as it was.
        EXPECT_EQ(filtro->Filtro(table, false), list->SQL.Text());
        EXPECT_EQ(dialogs->Records().back().icon, "Error");
    }
}

TEST_F(FiltroGlobal, NoFieldSelected) {
    // The first two buttons complain with a message and end normally. The third one fails with an
    // error, and its text arrives in a message box from the error handler.
    dialogs->AnswerInput("1");
    dialogs->AnswerMessage(ui::mrOk, "Selecione um campo disponível!");
    dialogs->AnswerMessage(ui::mrOk, "Selecione um campo disponível!");
    dialogs->AnswerMessageBox(ui::IDOK, "Nenhum campo foi selecionado !");
    modal.Then([&](ui::Form &f) {
        // -1 means that no field is selected.
        filtro->ListFieldWhere->SetItemIndex(-1);
        EXPECT_TRUE(user([&] { filtro->SpeedButton3->Click(); }));
        EXPECT_TRUE(user([&] { filtro->SpeedButton12->Click(); }));
        EXPECT_FALSE(user([&] { filtro->SpeedButton11->Click(); })) << "the error handler shows it";
        EXPECT_TRUE(filtro->MemoWhere->Text().isEmpty());
        f.SetModalResult(ui::mrCancel);
    });
    db::Query *table = list.get();
    filtro->Filtro(table, false);
}

TEST_F(FiltroGlobal, BadCriterionKeepsTheDialogOpen) {
    struct Case {
        const char *name;
        const char *criterion;
        const char *reason; // the driver's text the message ends with
    };
    // With the second criterion the validation reads: where (1 = 1); DELETE FROM TITULO; SELECT *
    // FROM TITULO WHERE (1 = 1) and 1 = 0. The driver refuses to run more than one statement, and
    // the row count below proves that nothing was deleted.
    const Case cases[] = {
        {"unknown column", "NADA_DISSO = 1", "no such column: NADA_DISSO"},
        // closes the condition's parenthesis, so every statement of it is valid on its own
        {"a second statement is never run", "1 = 1); DELETE FROM TITULO; SELECT * FROM TITULO WHERE (1 = 1",
         "Unable to execute multiple statements at a time"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->AnswerMessage(
            ui::mrOk, QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") +
                          QString::fromUtf8(c.reason));
        modal.Then([&](ui::Form &f) {
            filtro->MemoWhere->SetText(c.criterion);
            // The failed validation stops the handler before it sets a modal result.
            EXPECT_FALSE(user([&] { filtro->B_OK->Click(); }));
            EXPECT_EQ(f.ModalResult(), ui::mrNone) << "still open";
            EXPECT_TRUE(filtro->ResultCommand.contains(c.criterion)) << "the rejected statement is kept";
            // The dialog would stay open after a rejected criterion, so the script has to close
            // it.
            f.SetModalResult(ui::mrCancel);
        });
        db::Query *table = list.get();
        EXPECT_EQ(filtro->Filtro(table, false), list->SQL.Text());
        EXPECT_TRUE(dialogs->Records().back().text.endsWith(QString::fromUtf8(c.reason)))
            << dialogs->Records().back().text.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM TITULO"), 3);
    }
}

TEST_F(FiltroGlobal, ListParametersTravelToTheValidation) {
    list->Close();
    // The list gets a statement with a parameter in place of the one from SetUp.
    list->SQL.Clear();
    list->SQL.Add("SELECT CODIGO, NOME, VENCIMENTO FROM TITULO WHERE CODIGO >= :MINIMO");
    list->ParamByName("MINIMO").SetAsInteger(2);
    list->Open();
    // The dialog builds on this copy, not on the query's text, so it has to follow the change.
    filtro->SQL_MAINTABLE = list->SQL.Text();
    filtro->MemoWhere->SetText("NOME LIKE 'D%'");
    db::StatementLogScope log;
    db::Query *table = list.get();
    // The validation also runs without the dialog being shown.
    const QString sql = filtro->Filtro(table, true);
    // Stops the test here if there is no parameter, since the next line reads the first entry.
    ASSERT_EQ(filtro->ParametersCount, 1);
    EXPECT_EQ(filtro->ParametersValues[0].nome, "MINIMO");
    // The validation contains the list's statement and therefore :MINIMO, so it needs the value 2
    // from the list's query.
    EXPECT_EQ(log.log().Entries().first().Param("MINIMO").toInt(), 2);
    EXPECT_TRUE(sql.endsWith(" where (NOME LIKE 'D%')"));
}

} // namespace

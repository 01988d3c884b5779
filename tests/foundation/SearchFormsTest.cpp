/*
 * Runs four search forms against a small customer table and checks the SQL they build, the rows
 * they show and the value they hand back. A test queues a script with modal.Then and calls Open;
 * the script works the controls while the form is modal and sets a modal result, which lets Open
 * return. The query may be closed by then, so the script copies what it sees into locals that are
 * compared afterwards. Expected dialogs are also queued before Open.
 */
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/C_PesquisaGlobal2.h"
#include "foundation/C_PesquisaGlobal5.h"
#include "foundation/C_PesquisaGlobal5Report.h"

#include "host/HostDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/StatementLog.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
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

// gtest finds this by argument-dependent lookup, so it has to stay in the global namespace beside
// QString and not move into the one below.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// A small customer table on an in-memory database borrowed as "Data_Base", one instance of each
// search form, and dialogs and modal forms worked by the test.
class SearchForms : public ::testing::Test {
protected:
    // Each :memory: connection is an empty database of its own, so no rows pass from one test to
    // the next. The serial number keeps the connection names apart, since addDatabase replaces a
    // connection that has the same name.
    void SetUp() override {
        static int serial = 0;
        m_name = QStringLiteral("kf_search_%1").arg(++serial);
        host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        host.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(host.open());
        db::oracle::Install(host, kf::host::DialectNames());
        database = std::make_unique<db::Database>();
        database->SetDatabaseName(db::kQueryDatabase);
        database->AttachHandle(host);
        exec("CREATE TABLE CLIENTE (CODIGO INTEGER, NOME VARCHAR2(40), CIDADE VARCHAR2(30), "
             "NASCIMENTO DATE, ATIVO INTEGER)");
        // The dates are day counts from 30 December 1899: 45000 is 15 March 2023. Rows 1 and 2 are
        // active, 3 and 4 are not, two names start with BRU and one holds a quote; the row counts
        // in the tests rest on this.
        exec("INSERT INTO CLIENTE VALUES (1, 'ANA SILVA', 'Recife', 45000, 1)");
        exec("INSERT INTO CLIENTE VALUES (2, 'BRUNO COSTA', 'Natal', 45001, 1)");
        exec("INSERT INTO CLIENTE VALUES (3, 'D''AVILA LTDA', 'Recife', 45002, 0)");
        exec("INSERT INTO CLIENTE VALUES (4, 'BRUNA COSTA', 'Olinda', 45003, 0)");
    }
    void TearDown() override {
        // The order matters: the forms have queries that use the database, and the database uses
        // the connection. The member handle is emptied before removeDatabase because Qt warns that
        // the connection is still in use while a copy of it is alive.
        forms.clear();
        database.reset();
        host.close();
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    // A failed assertion returns from here and not from SetUp, which goes on with its next
    // statement; gtest still skips the test body after a fatal failure in SetUp.
    void exec(const char *sql) {
        QSqlQuery q(host);
        ASSERT_TRUE(q.exec(kf::db::oracle::MapSchemaNames(QString::fromUtf8(sql)))) << sql;
    }
    // The form has no owner component, so the fixture frees it in TearDown through ui::Free. The
    // pointer returned is borrowed and lasts until then.
    template <class T> T *form() {
        auto f = std::make_unique<T>(nullptr);
        T *raw = f.get();
        forms.push_back(std::unique_ptr<ui::Component, void (*)(ui::Component *)>(f.release(), ui::Free));
        return raw;
    }
    // Runs a handler as a user's click does (the silent abort ends it quietly).
    static bool user(const std::function<void()> &handler) { return ui::app().Dispatch(nullptr, handler); }

    static QStringList lines(db::Query *q) { return q->SQL.Lines(); }

    // The application object exists before the scripted dialogs and modal driver install.
    struct App {
        // Members are built in the order they are declared, so this one has to stay above dialogs
        // and modal.
        App() { kf::testsupport::ensureApplication(); }
    } app;
    QSqlDatabase host;
    std::unique_ptr<db::Database> database;
    std::vector<std::unique_ptr<ui::Component, void (*)(ui::Component *)>> forms;
    ScriptedDialogs dialogs;
    ModalScript modal;

private:
    QString m_name;
};

// One line of SQL with no condition or order of its own. Open counts its columns from 1, so 1, 2
// and 3 stand for CODIGO, NOME and CIDADE.
const QString kSql = QStringLiteral("SELECT CODIGO, NOME, CIDADE FROM CLIENTE");

// The record editors find grids by class name and cast them: a search form's grid is the class it names.
TEST_F(SearchForms, GridsAreTheClassTheirNameSays) {
    const std::vector<ui::Form *> all = {form<TF_PesquisaGlobal>(), form<TF_PesquisaGlobal2>(),
                                         form<TF_PesquisaGlobal5>(), form<TF_PesquisaGlobal5Report>()};
    for (ui::Form *f : all) {
        SCOPED_TRACE(f->ClassName());
        int grids = 0;
        for (int i = 0; i < f->ComponentCount(); ++i) {
            ui::Component *c = f->Components(i);
            if (qstrcmp(c->ClassName(), "TDBGrid") == 0) {
                auto *grid = dynamic_cast<ui::TDBGrid *>(c);
                ASSERT_NE(grid, nullptr) << "named TDBGrid but another class";
                EXPECT_TRUE(grid->ReadOnly()) << "a search grid only shows";
                EXPECT_TRUE(grid->Options() & ui::dgRowSelect);
                ++grids;
            } else if (qstrcmp(c->ClassName(), "TcxGrid") == 0) {
                EXPECT_NE(dynamic_cast<ui::TcxGrid *>(c), nullptr);
                ++grids;
            }
        }
        EXPECT_EQ(grids, 1);
    }
}

TEST_F(SearchForms, WrappedStatementLines) {
    struct Case {
        const char *name;
        bool five;
        QString orderField;
        QStringList expected;
    };
    // The two comments are markers: a condition goes in under the first and an order under the
    // second. The caller's statement stays whole inside the parentheses, as a subquery.
    const QStringList head = {"SELECT * FROM (", kSql, ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */"};
    const Case cases[] = {
        {"second form has no order line", false, QString(), head},
        {"fifth form without order field", true, QString(), head},
        {"fifth form orders by the trimmed field in quotes", true, " NOME ", head + QStringList{"ORDER BY \"NOME\""}},
    };
    auto *f2 = form<TF_PesquisaGlobal2>();
    auto *f5 = form<TF_PesquisaGlobal5>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList seen;
        modal.Then([&](ui::Form &f) {
            seen = c.five ? lines(f5->Query) : lines(f2->Query);
            f.SetModalResult(ui::mrCancel);
        });
        // The first number picks the result column and the second the search field that is
        // selected at the start, both counted from 1.
        const QVariant r = c.five ? f5->Open(kSql, 1, 2, 3, pgStyle::pgWordSearch, c.orderField)
                                  : f2->Open(kSql, 1, 2, 1, pgStyle::pgWordSearch);
        EXPECT_FALSE(r.isValid()) << "cancel gives Null";
        EXPECT_EQ(seen, c.expected);
        EXPECT_FALSE(c.five ? f5->Query->Active() : f2->Query->Active()) << "closed before returning";
    }
}

TEST_F(SearchForms, SearchesKeepOneConditionAndTitleClicksKeepIt) {
    auto *f = form<TF_PesquisaGlobal2>();
    QStringList afterTwo, afterClick, afterSearchAgain;
    QString valueAfterClick;
    int rowsAfterClick = -1;
    modal.Then([&](ui::Form &form) {
        // The lists count from 0, and Iniciado is entry 1 here but entry 0 in the fifth form's
        // list.
        f->ComboBox1->SetItemIndex(1); // NOME
        f->ComboBox2->SetItemIndex(1); // Iniciado
        // No case rule is chosen, so the Upper in the expected line comes from the form's starting
        // state.
        f->Word_Search->SetText("bru");
        EXPECT_TRUE(user([&] { f->B_Pesquisa->Click(); }));
        // The second word has to replace the first: a condition added on top would show as two
        // WHERE lines. The value left is BR%.
        f->Word_Search->SetText("br");
        EXPECT_TRUE(user([&] { f->B_Pesquisa->Click(); }));
        afterTwo = lines(f->Query);
        // TitleClick counts columns from 0. BR% finds BRUNO COSTA in Natal and BRUNA COSTA in
        // Olinda, so ascending by city puts Natal first.
        EXPECT_TRUE(user([&] { f->DBGrid1->TitleClick(2); })); // CIDADE
        afterClick = lines(f->Query);
        valueAfterClick = f->Query->ParamByName("VALOR_PESQUISA").AsString();
        rowsAfterClick = f->Query->RecordCount();
        EXPECT_EQ(f->Query->FieldByName("CIDADE").AsString(), "Natal") << "ordered by the clicked column";
        EXPECT_TRUE(user([&] { f->B_Pesquisa->Click(); }));
        afterSearchAgain = lines(f->Query);
        form.SetModalResult(ui::mrCancel);
    });
    f->Open(kSql, 1, 1, 1, pgStyle::pgWordSearch);
    const QStringList searched = {
        "SELECT * FROM (",        kSql, ")", "/* Clausula WHERE */", "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA",
        "/* Clausula ORDER BY */"};
    EXPECT_EQ(afterTwo, searched) << "exactly one WHERE line after two searches";
    EXPECT_EQ(afterClick, searched + QStringList{"ORDER BY \"CIDADE\""});
    EXPECT_EQ(valueAfterClick, "BR%") << "the parameter keeps its value across the click";
    EXPECT_EQ(rowsAfterClick, 2);
    EXPECT_EQ(afterSearchAgain, afterClick) << "a search after a click keeps the order";
}

TEST_F(SearchForms, CaseRulesAndOperators) {
    struct Case {
        const char *name;
        int rule; // 0 upper, 1 lower, 2 as typed
        const char *op;
        const char *word;
        const char *line;
        const char *value;
    };
    const Case cases[] = {
        {"upper contains", 0, "Contendo", " costa ", "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA", "%COSTA%"},
        {"lower ends with", 1, "Finalizado", "LTDA", "WHERE Lower(\"NOME\") LIKE :VALOR_PESQUISA", "%ltda"},
        {"as typed equals", 2, "=", "ANA SILVA", "WHERE \"NOME\" = :VALOR_PESQUISA", "ANA SILVA"},
        {"a quote travels as the value", 2, "Iniciado", "D'AVILA", "WHERE \"NOME\" LIKE :VALOR_PESQUISA", "D'AVILA%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString value;
        // The word goes out through value, trimmed and in the chosen case, and the SQL line holds
        // just the parameter name, so the quote in D'AVILA needs no doubling. The LIKE operators
        // add % to the value: Contendo on both sides, Finalizado in front, Iniciado behind; = adds
        // none.
        const QString line = LinhaCondicao(RegraCaixa(c.rule), "NOME", c.op, c.word, value);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(SearchForms, FifthFormOneRowChoosesItTwoKeepTheFirst) {
    auto *f = form<TF_PesquisaGlobal5>();
    struct Case {
        const char *name;
        const char *word;
        // An invalid variant stands for a form that stays open until the script cancels it.
        QVariant expected;
    };
    // D'AV% matches row 3 alone, while BRU% matches rows 2 and 4.
    const Case cases[] = {
        {"one row closes with it", "D'AV", 3},
        {"two rows keep the first current and the form open", "BRU", QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int current = -1;
        modal.Then([&](ui::Form &form) {
            f->RadioIdentico->SetChecked(true);
            f->ComboBox2->SetItemIndex(0); // Iniciado
            f->Word_Search->SetText(c.word);
            EXPECT_TRUE(f->B_Localiza->Enabled());
            user([&] { f->B_Localiza->Click(); });
            // With one row the click has already set a modal result, which the script must not
            // overwrite. With two rows nothing is set, and the script has to close the form
            // itself.
            if (form.ModalResult() == ui::mrNone) {
                current = int(f->Query->FieldByName("CODIGO").AsInteger());
                EXPECT_EQ(f->Query->RecordCount(), 2);
                form.SetModalResult(ui::mrCancel);
            }
        });
        const QVariant r =
            f->Open("SELECT CODIGO, NOME FROM CLIENTE ORDER BY CODIGO", 1, 2, 1, pgStyle::pgWordSearch, QString());
        // -1 is no CODIGO in the table, so it can stand for the invalid result on both sides.
        EXPECT_EQ(r.isValid() ? r.toInt() : -1, c.expected.isValid() ? c.expected.toInt() : -1);
        if (!c.expected.isValid()) {
            EXPECT_EQ(current, 2);
        }
    }
}

TEST_F(SearchForms, RowidInAnyCaseIsNeitherListedNorShown) {
    auto *f = form<TF_PesquisaGlobal5>();
    // The alias sits on column 2 between two ordinary ones, so its removal moves CIDADE from place
    // 3 to place 2 of the list. Choosing default field 3 after the removal would find no such
    // place.
    for (const char *alias : {"ROWID", "RowId", "rowid"}) {
        SCOPED_TRACE(alias);
        QStringList offered, shown;
        QString chosen;
        modal.Then([&](ui::Form &form) {
            offered = f->ComboBox1->Items();
            chosen = f->ComboBox1->Text();
            // A hidden column may stay in the grid, so Visible is tested and not the mere presence
            // of the name.
            for (const ui::GridColumn &c : f->DBGrid1->Columns())
                if (c.Visible) shown << c.FieldName;
            form.SetModalResult(ui::mrCancel);
        });
        f->Open(QStringLiteral("SELECT NOME, CODIGO AS %1, CIDADE FROM CLIENTE").arg(alias), 1, 3, 1,
                pgStyle::pgWordSearch, QString());
        EXPECT_EQ(offered, (QStringList{"NOME", "CIDADE"}));
        EXPECT_EQ(chosen, "CIDADE") << "the default field is chosen before the removal";
        EXPECT_EQ(shown, (QStringList{"NOME", "CIDADE"}));
    }
}

TEST_F(SearchForms, FifthFormTitleClickIsAlwaysAscendingAndReplacesTheOrderField) {
    auto *f = form<TF_PesquisaGlobal5>();
    QStringList after;
    modal.Then([&](ui::Form &form) {
        // Two clicks on the same title, since a form that toggled the direction would descend on
        // the second.
        user([&] { f->DBGrid1->TitleClick(0); });
        user([&] { f->DBGrid1->TitleClick(0); });
        after = lines(f->Query);
        // Descending would put row 4 first. Ordering by NOME would also start at row 1, so it
        // takes the statement lines compared below to tell those two orders apart.
        EXPECT_EQ(f->Query->FieldByName("CODIGO").AsInteger(), 1);
        form.SetModalResult(ui::mrCancel);
    });
    f->Open(kSql, 1, 2, 3, pgStyle::pgSingle, "NOME");
    // Keeps a shorter list from giving mid a negative start.
    ASSERT_GE(after.size(), 2);
    EXPECT_EQ(after.mid(after.size() - 2), (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""}));
    EXPECT_EQ(after.count("ORDER BY \"NOME\""), 0);
    EXPECT_FALSE(f->Panel1->Visible()) << "pgSingle hides the panel";
    EXPECT_FALSE(f->Pesquisar1->Enabled());
}

TEST_F(SearchForms, DateColumnsComeOutAsDateTimeFields) {
    auto *f = form<TF_PesquisaGlobal5>();
    QString cls;
    modal.Then([&](ui::Form &form) {
        // The rows were filled with plain whole numbers, so the date class cannot come from the
        // stored value itself.
        cls = QString::fromLatin1(f->Query->FieldByName("NASCIMENTO").ClassName());
        form.SetModalResult(ui::mrOk);
    });
    const QVariant r =
        f->Open("SELECT NOME, NASCIMENTO FROM CLIENTE ORDER BY CODIGO", 2, 1, 1, pgStyle::pgSingle, QString());
    EXPECT_EQ(cls, "TDateTimeField");
    EXPECT_EQ(r.toDateTime().date(), QDate(2023, 3, 15));
}

TEST_F(SearchForms, WordSearchFormPatternsAndResults) {
    auto *f = form<TF_PesquisaGlobal>();
    struct Case {
        const char *name;
        int radio;
        const char *word;
        const char *pattern;
        int rows;
    };
    const Case cases[] = {
        {"empty word with content searches everything", 1, "", "%%", 4},
        {"starts with, upper-cased and trimmed", 2, " bru ", "BRU%", 2},
        {"ends with", 3, "silva", "%SILVA", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This form gets its statement straight from the caller, who writes the parameter into it
        // and sets ResultField and WordSearch before Open.
        f->Query->SQL.Clear();
        f->Query->SQL.Add("SELECT CODIGO, NOME FROM CLIENTE WHERE NOME like :wordsearch ORDER BY CODIGO");
        f->ResultField = 2;
        f->WordSearch = true;
        QString pattern;
        int rows = -1;
        modal.Then([&](ui::Form &form) {
            (c.radio == 1 ? f->RadioButton1 : c.radio == 2 ? f->RadioButton2 : f->RadioButton3)->SetChecked(true);
            // The statement compares NOME as stored, in capitals, and the form upper-cases the
            // word to suit: " bru " becomes BRU% and finds rows 2 and 4.
            f->Word_Search->SetText(c.word);
            EXPECT_TRUE(user([&] { f->B_Pesquisa->Click(); }));
            // The name differs in case from the one written in the statement, and the parameter is
            // still found.
            pattern = f->Query->ParamByName("WordSearch").AsString();
            rows = f->Query->RecordCount();
            form.SetModalResult(ui::mrOk);
        });
        const QVariant r = f->Open();
        EXPECT_EQ(pattern, c.pattern);
        EXPECT_EQ(rows, c.rows);
        // The chosen row is kept apart from the query, so GetResults can still read it after the
        // query is closed.
        EXPECT_EQ(r.toString(), f->GetResults(2).toString());
        EXPECT_FALSE(f->Query->Active());
    }
}

TEST_F(SearchForms, ResultsOutsideTheChosenRowRaiseTheListIndexError) {
    auto *f = form<TF_PesquisaGlobal>();
    // Fails when nothing is thrown and compares the whole message, including the index that was
    // asked for. An exception of another type leaves the lambda and fails the test.
    auto expectIndexError = [&](int index, const char *message) {
        try {
            f->GetResults(index);
            ADD_FAILURE() << "read result " << index;
        } catch (const rtl::EDatabaseError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(message));
        }
    };
    // Even 1 is out of range while no row has been chosen.
    expectIndexError(1, "List index out of bounds (1)"); // before any OK
    f->Query->SQL.Clear();
    f->Query->SQL.Add("SELECT CODIGO, NOME FROM CLIENTE WHERE CODIGO = 2");
    f->ResultField = 2;
    modal.Then([&](ui::Form &form) { form.SetModalResult(ui::mrOk); });
    EXPECT_EQ(f->Open().toString(), "BRUNO COSTA");
    EXPECT_EQ(f->GetResults(1).toInt(), 2);
    EXPECT_EQ(f->GetResults(2).toString(), "BRUNO COSTA");
    // Results count from 1 and the row has two columns, so 0 and 3 are the nearest wrong indexes
    // on either side.
    expectIndexError(0, "List index out of bounds (0)");
    expectIndexError(3, "List index out of bounds (3)");
}

TEST_F(SearchForms, WordSearchTitleClicks) {
    struct Case {
        const char *name;
        QString sql;
        int clicks;
        QString expected;
    };
    const QString plain = "SELECT CODIGO, NOME FROM CLIENTE";
    // A click cuts the old order off and appends a new one with a blank in front. The blank before
    // the old order survives the cut, so one, two and three clicks leave one, two and three
    // blanks. With a condition, the statement is put together again with where in lower case.
    const Case cases[] = {
        {"no where nor order appends after the last line", plain, 1,
         plain + "\n order by \"NOME\" ASC /* ORDER ASC */"},
        {"second click descends (the cut keeps the blank before the old order)", plain, 2,
         plain + "\n  order by \"NOME\" DESC /* ORDER DESC */"},
        {"third click ascends again", plain, 3, plain + "\n   order by \"NOME\" ASC /* ORDER ASC */"},
        {"condition kept, old order lost", "SELECT CODIGO, NOME FROM CLIENTE WHERE CODIGO > 1 ORDER BY CODIGO", 1,
         "SELECT CODIGO, NOME FROM CLIENTE  where CODIGO > 1 order by \"NOME\" ASC /* ORDER ASC */"},
    };
    auto *f = form<TF_PesquisaGlobal>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        f->Query->SQL.Clear();
        f->Query->SQL.Add(c.sql);
        // These statements have no word parameter to fill.
        f->WordSearch = false;
        QString seen;
        modal.Then([&](ui::Form &form) {
            for (int i = 0; i < c.clicks; ++i) EXPECT_TRUE(user([&] { f->DBGrid1->TitleClick(1); }));
            seen = f->Query->SQL.Text();
            form.SetModalResult(ui::mrCancel);
        });
        EXPECT_FALSE(f->Open().isValid());
        // Text ends the last line with a line break too, hence the one added to the expected text.
        EXPECT_EQ(seen.toStdString(), (c.expected + "\n").toStdString());
    }
}

TEST_F(SearchForms, WordSearchTitleClickFailureRestoresTheStatement) {
    auto *f = form<TF_PesquisaGlobal>();
    // "where" inside an alias makes the cut statement invalid.
    const QString sql = "SELECT NOME AS somewhere FROM CLIENTE WHERE NOME LIKE :WordSearch";
    f->Query->SQL.Clear();
    f->Query->SQL.Add(sql);
    f->WordSearch = true;
    // Queued before Open because the message appears while the title click in the script is still
    // running.
    dialogs->AnswerMessage(ui::mrOk, "Erro no filtro!");
    QString after;
    int rows = -1;
    modal.Then([&](ui::Form &form) {
        EXPECT_FALSE(user([&] { f->DBGrid1->TitleClick(0); })) << "ends with the silent abort";
        after = f->Query->SQL.Text();
        // -1 tells a query left closed from one that was reopened.
        rows = f->Query->Active() ? f->Query->RecordCount() : -1;
        form.SetModalResult(ui::mrCancel);
    });
    f->Open();
    EXPECT_EQ(after, sql + "\n");
    EXPECT_EQ(rows, 4) << "reopened on the old statement with its parameter";
}

// ---------------------------------------------------------------------------------------------
// Multi-select

TEST_F(SearchForms, ActiveFlagLines) {
    struct Case {
        const char *name;
        bool ativos, inativos;
        // The flag condition comes after the ORDER BY marker. That marker is an SQL comment, so
        // the AND still continues the WHERE line above it.
        QString lastLine;
        int rows;
    };
    const Case cases[] = {
        {"only active", true, false, " AND ATIVO = 1 ", 2},
        {"only inactive", false, true, " AND ATIVO = 0 ", 2},
        {"both give no condition", true, true, "", 4},
    };
    auto *f = form<TF_PesquisaGlobal5Report>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each round, because Open resets the parameters when it ends.
        f->parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM CLIENTE";
        QStringList seen;
        int rows = -1;
        modal.Then([&](ui::Form &form) {
            EXPECT_TRUE(f->pnlAtivo->Visible());
            // Each change searches: tick before untick, so that one box stays ticked.
            f->chkInativos->SetChecked(true);
            f->chkAtivos->SetChecked(c.ativos);
            f->chkInativos->SetChecked(c.inativos);
            // No word is typed, so the LIKE line lets every name through and the row count depends
            // on the flag alone.
            user([&] { f->B_Localiza->Click(); });
            seen = lines(f->Query);
            rows = f->Query->RecordCount();
            form.SetModalResult(ui::mrCancel);
        });
        EXPECT_EQ(f->Open(), nullptr);
        // Fatal, so that last() below is not called on an empty list.
        ASSERT_EQ(seen.size(), 7);
        EXPECT_EQ(seen.mid(0, 6), (QStringList{"SELECT T.*  FROM (", "SELECT CODIGO, NOME, ATIVO FROM CLIENTE", ") T ",
                                               "/* Clausula WHERE */", "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA",
                                               "/* Clausula ORDER BY */"}));
        EXPECT_EQ(seen.last(), c.lastLine);
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(f->parametrosPesquisa.Sql.isEmpty()) << "cancel resets the parameters";
    }
}

TEST_F(SearchForms, NeitherSituationTickedRefusesTheSearch) {
    auto *f = form<TF_PesquisaGlobal5Report>();
    f->parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM CLIENTE";
    dialogs->AnswerMessage(ui::mrOk, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
    modal.Then([&](ui::Form &form) {
        // A change of a tick searches at once, so the refusal appears without a click on the
        // search button.
        f->chkAtivos->SetChecked(false);
        f->chkInativos->SetChecked(false);
        form.SetModalResult(ui::mrCancel);
    });
    f->Open();
    // back() needs at least one record.
    ASSERT_FALSE(dialogs->Records().empty());
    EXPECT_EQ(dialogs->Records().back().icon, "Information");
}

TEST_F(SearchForms, TicksComeBackAsAList) {
    auto *f = form<TF_PesquisaGlobal5Report>();
    // SEL holds the ticks, with 0 for off. ResultField counts from 0 in this mode: SEL is 0,
    // CODIGO 1 and NOME 2.
    f->parametrosPesquisa.Sql = "SELECT 0 AS SEL, CODIGO, NOME FROM CLIENTE ORDER BY CODIGO";
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    f->parametrosPesquisa.ResultField = 2; // counted from 0: NOME
    QStringList offered;
    modal.Then([&](ui::Form &form) {
        offered = f->ComboBox1->Items();
        EXPECT_TRUE(f->pnlMultiplasSelecao->Visible());
        EXPECT_EQ(f->Query->RecordCount(), 4) << "the first search found every row and the form stayed";
        // All four rows are ticked and then row 2 alone is unticked. The first inversion leaves
        // row 2 as the single tick, and the second brings back the other three, so the inversion
        // is tested in both directions.
        user([&] { f->b_SelecionarTodos->Click(); });
        f->Query->First();
        f->Query->Next();
        f->Query->Edit();
        f->Query->FieldByName("SEL").SetAsString("0");
        f->Query->Post();
        user([&] { f->b_InverterSelecao->Click(); });
        user([&] { f->b_InverterSelecao->Click(); });
        form.SetModalResult(ui::mrOk);
    });
    const auto list = f->Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (QStringList{"ANA SILVA", "D'AVILA LTDA", "BRUNA COSTA"}));
    EXPECT_EQ(offered, (QStringList{"CODIGO", "NOME"})) << "SEL is not offered";
    EXPECT_EQ(f->parametrosPesquisa.ResultField.toInt(), 1) << "reset after OK";
}

TEST_F(SearchForms, MultiSelectOneRowReturnsTheWholeRow) {
    auto *f = form<TF_PesquisaGlobal5Report>();
    f->parametrosPesquisa.Sql = "SELECT 0 AS SEL, CODIGO, NOME FROM CLIENTE WHERE CODIGO = 2";
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    // The script finds the result already set and adds none of its own.
    modal.Then([&](ui::Form &form) { EXPECT_EQ(form.ModalResult(), ui::mrOk) << "the single row was chosen at once"; });
    const auto list = f->Open();
    ASSERT_NE(list, nullptr);
    // A row chosen this way comes back as all its fields in column order, although its tick is 0
    // and no ResultField was set. Ticked rows, as in the test above, give one value per row.
    EXPECT_EQ(*list, (QStringList{"0", "2", "BRUNO COSTA"}));
}

TEST_F(SearchForms, MultiSelectFailureReachesTheCallerAndResets) {
    auto *f = form<TF_PesquisaGlobal5Report>();
    f->parametrosPesquisa.Sql = "SELECT NADA FROM TABELA_QUE_NAO_EXISTE";
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    // No script is queued, as the statement fails and the exception ends Open.
    EXPECT_THROW(f->Open(), rtl::EDatabaseError);
    // The parameters are reset on this path too, so the next Open does not inherit the failed
    // statement.
    EXPECT_TRUE(f->parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(f->parametrosPesquisa.utilizaMultiplasSelecao);
}

TEST_F(SearchForms, MoreThanNineFieldsShowsTheFirstOnes) {
    auto *f = form<TF_PesquisaGlobal5Report>();
    f->parametrosPesquisa.Sql =
        "SELECT 1 AS C1, 2 AS C2, 3 AS C3, 4 AS C4, 5 AS C5, 6 AS C6, 7 AS C7, 8 AS C8, 9 AS C9, 10 AS C10, "
        "11 AS C11 FROM DUAL";
    f->parametrosPesquisa.DefaultField = 1;
    f->parametrosPesquisa.DefaultOperator = 4; // "="
    // Place 0 is the tick column, 1 to 9 are the fields and 10 is the active flag. Eleven fields
    // therefore leave C10 and C11 without a place, and the form has to leave them out instead of
    // failing.
    std::array<TF_PesquisaGlobal5Report::ColunaGrade, 11> columns;
    modal.Then([&](ui::Form &form) {
        columns = f->ColunasGrade();
        form.SetModalResult(ui::mrCancel);
    });
    EXPECT_NO_THROW(f->Open());
    EXPECT_EQ(columns[1].campo, "C1");
    EXPECT_EQ(columns[9].campo, "C9");
    EXPECT_TRUE(columns[9].visivel);
    EXPECT_TRUE(columns[10].campo.isEmpty()) << "no active flag";
    EXPECT_FALSE(columns[0].visivel) << "no tick column without multiple selection";
}

TEST_F(SearchForms, ActiveWordAnywhereTurnsTheFilterOn) {
    auto *f = form<TF_PesquisaGlobal5Report>();
    // The flag column is written with a table alias, C.ATIVO, and the panel still has to appear.
    f->parametrosPesquisa.Sql = "SELECT C.CODIGO, C.NOME, C.ATIVO FROM CLIENTE C";
    bool shown = false;
    modal.Then([&](ui::Form &form) {
        shown = f->pnlAtivo->Visible();
        form.SetModalResult(ui::mrCancel);
    });
    f->Open();
    EXPECT_TRUE(shown);
}

} // namespace

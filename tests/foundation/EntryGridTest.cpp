/*
 * Drives a list screen derived from TF_EntryGrid2 over the bank register and checks the query
 * text, the rows and the buttons that result. The fixture's lista() sets the query parameter and
 * shows the form; the tests then act through buttons, menu items, grid titles or the form's own
 * methods and read the outcome from the same query the grid displays. Reactions to dialogs are
 * queued before the call that opens them, because that call does not return until the dialog is
 * closed. A statement log opened inside a test tells whether the list was run again.
 */
#include "foundation/C_EntryGrid2.h"
#include "foundation/C_FiltroGlobal.h"
#include "tests/foundation/EditorFixture.h"

#include "platform/report/Report.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Grids.h"

#include <gtest/gtest.h>

using namespace kf;
using namespace kf::foundation;

namespace {

// Kept apart from kWhere because the query holds the two as separate lines. A title click wraps
// them line by line, while a filter joins them into one string, and the expected texts are built
// from these pieces for both forms.
const QString kSelect = QStringLiteral("SELECT CODIGO_BANCO, NOME, CODIGO_ISPB FROM KOVRA_FIN.BANCO");
const QString kWhere = QStringLiteral("WHERE CODIGO_BANCO >= :MINIMO");

// A list screen as the subsystems build one: the bank register in a cached-updates query with a
// parameter, a data grid that orders by its titles, and the listing button enabled.
class ListaBancos : public TF_EntryGrid2 {
public:
    // Builds the query before the grid that shows it, and hands both to the base class at the end.
    explicit ListaBancos(ui::Component *owner) : TF_EntryGrid2(owner) {
        SetCaption(QStringLiteral("Bancos"));
        Q_Bancos = new db::Query(this); // the form owns its queries
        Q_Bancos->SetDatabaseName(db::kQueryDatabase);
        Q_Bancos->SQL.Add(kSelect);
        Q_Bancos->SQL.Add(kWhere);
        // Set after the lines that bring in :MINIMO. With 0 the list has 15 rows.
        Q_Bancos->ParamByName(QStringLiteral("MINIMO")).SetAsInteger(0);
        Q_Bancos->SetCachedUpdates(true);
        Upd_Bancos = new db::UpdateSQL(this);
        // OLD_ asks for the key as it was before an edit. The row refresh test compares this text
        // before and after, so the refresh may change it but has to put it back.
        Upd_Bancos->ModifySQL.Add(
            QStringLiteral("UPDATE KOVRA_FIN.BANCO SET NOME = :NOME WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
        Q_Bancos->SetUpdateObject(Upd_Bancos);
        DS_Bancos = new db::DataSource(this);
        DS_Bancos->SetDataSet(Q_Bancos);
        DBGrid1 = new ui::TDBGrid(this);
        DBGrid1->SetName(QStringLiteral("DBGrid1"));
        DBGrid1->SetParent(this);
        DBGrid1->SetAlign(ui::TAlign::alClient);
        DBGrid1->SetDataSource(DS_Bancos);
        DBGrid1->AddColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 60);
        DBGrid1->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        // The grid only reports the click; the ordering is done by the form, which needs to be
        // told which grid it came from.
        DBGrid1->OnTitleClick = [this](ui::GridColumn &c) { OnCliqueTitulo(*DBGrid1, c); };
        // MainTable and Grid are the base class's way to this screen's components. The listing
        // needs Grid: with a null one it prints nothing.
        MainTable = Q_Bancos;
        Grid = DBGrid1;
        B_Print->SetEnabled(true);
    }
    // Fires the title handler directly. coluna counts in the order of the AddColumn calls, 0 for
    // CODIGO_BANCO and 1 for NOME; no other value is valid.
    void titulo(int coluna) { DBGrid1->OnTitleClick(DBGrid1->Columns()[std::size_t(coluna)]); }

    db::Query *Q_Bancos;
    db::UpdateSQL *Upd_Bancos;
    db::DataSource *DS_Bancos;
    ui::TDBGrid *DBGrid1;
};

class EntryGrid : public kf::foundation::testing::EditorTest {
protected:
    // The parameter has to be set between creating the form and Show, since showing the form opens
    // the query. lista(400) lists the banks with code 400 and above.
    ListaBancos *lista(int minimo = 0) {
        auto *l = form<ListaBancos>();
        l->Q_Bancos->ParamByName(QStringLiteral("MINIMO")).SetAsInteger(minimo);
        l->Show();
        return l;
    }
    // Reads the current row, so the answer depends on where the cursor stands: the first row after
    // a reopening, the located one after Locate.
    static QString nome(db::Query *q) { return q->FieldByName(QStringLiteral("NOME")).AsString(); }
};

} // namespace

TEST_F(EntryGrid, ShowOpensTheListAndShapesTheToolBarByThePermissions) {
    struct Case {
        const char *name;
        // 1 takes the right away, 0 leaves it.
        int noInsert, noUpdate, noDelete;
        const char *alteraCaption;
    };
    const Case cases[] = {
        {"every right", 0, 0, 0, "&Altera"},
        {"without insert", 1, 0, 0, "&Altera"},
        {"without update the change button looks", 0, 1, 0, "&Visualiza"},
        {"without delete", 0, 0, 1, "&Altera"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before lista(), so that the screen is created and shown under the rights of this
        // case.
        permissoes(c.noInsert, c.noUpdate, c.noDelete);
        ListaBancos *l = lista();
        EXPECT_TRUE(l->MainTable->Active());
        // ListaBancos sets MainTable alone; the filter's table has become the same query by the
        // time the form is shown.
        EXPECT_EQ(l->MainTableFiltro, l->MainTable);
        // Each line of the query's text ends in a line break, the last one too.
        EXPECT_EQ(l->GetSQLPrincipal(), kSelect + "\n" + kWhere + "\n");
        EXPECT_EQ(l->B_Novo->Enabled(), c.noInsert != 1);
        EXPECT_EQ(l->Novo1->Enabled(), c.noInsert != 1);
        // Losing the update right changes the caption and does not disable the button: the user
        // can still open the record to look at it.
        EXPECT_EQ(l->B_Altera->Caption(), QLatin1String(c.alteraCaption));
        EXPECT_TRUE(l->B_Altera->Enabled());
        EXPECT_TRUE(l->Altera1->Enabled());
        EXPECT_EQ(l->B_Exclui->Enabled(), c.noDelete != 1);
        EXPECT_EQ(l->Exclui1->Enabled(), c.noDelete != 1);
    }
}

TEST_F(EntryGrid, TitleClicksWrapOnceAlternateTheDirectionAndSeedTheFilterOrder) {
    ListaBancos *l = lista();
    db::Query *q = l->Q_Bancos;
    // The four lines that stay the same over the clicks. The order is the fifth line, and a
    // further click replaces that line instead of wrapping the statement again.
    const QStringList cabeca = {"SELECT * FROM (" + kSelect, kWhere, ") X", "/* Clausula ORDER BY */"};
    struct Passo {
        const char *name;
        int coluna;
        QString ordem;
        QString primeiro;
    };
    const Passo passos[] = {
        {"first click wraps, ascending", 1, "ORDER BY \"NOME\" ASC /* ORDER ASC */", "BANCO DO BRASIL"},
        {"same title again: descending, cut at the marker", 1, "ORDER BY \"NOME\" DESC /* ORDER DESC */", "UNIBANCO"},
        {"another title starts ascending", 0, "ORDER BY \"CODIGO_BANCO\" ASC /* ORDER ASC */", "BANCO DO BRASIL"},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.name);
        l->titulo(p.coluna);
        EXPECT_EQ(q->SQL.Lines(), cabeca + QStringList{p.ordem});
        ASSERT_TRUE(q->Active());
        EXPECT_EQ(nome(q), p.primeiro);
        EXPECT_EQ(q->RecordCount(), 15) << "the parameter kept its value";
    }
    // The remembered order is the quoted column without a direction, which is why the dialog below
    // offers plain CODIGO_BANCO.
    EXPECT_EQ(l->ULTIMO_ORDER_BY_Filtro, "\"CODIGO_BANCO\"");

    const QStringList antes = q->SQL.Lines();
    // Opened after the title clicks, so their reopenings are not counted.
    db::StatementLogScope log;
    modal.Then([&](ui::Form &f) {
        // The cast to a reference throws if some other form was opened.
        auto &filtro = dynamic_cast<TF_FiltroGlobal &>(f);
        EXPECT_EQ(filtro.ListFieldOrderSelect->Items(), QStringList{"CODIGO_BANCO"});
        f.SetModalResult(ui::mrCancel);
    });
    l->B_FiltroClick(l->B_Filtro);
    EXPECT_EQ(q->SQL.Lines(), antes) << "a cancelled filter changes nothing";
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(log.log().Count(), 0) << "and does not reopen the list";
}

TEST_F(EntryGrid, GridOrderRoutineHasNoDirection) {
    ListaBancos *l = lista();
    ui::TDBGrid *grade = l->DBGrid1;
    // Ordering twice by the same column gives the same text as once: no second wrap, no change to
    // descending and no direction comment, unlike the title click of the form.
    for (int i = 0; i < 2; ++i) OrdenaGridPorColuna(grade, grade->Columns()[1]);
    EXPECT_EQ(l->Q_Bancos->SQL.Lines(), (QStringList{"SELECT * FROM (" + kSelect, kWhere, ") X",
                                                     "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(l->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
}

TEST_F(EntryGrid, AcceptedFilterDialogReopensTheListWithItsParameters) {
    ListaBancos *l = lista(400);
    modal.Then([&](ui::Form &f) {
        auto &filtro = dynamic_cast<TF_FiltroGlobal &>(f);
        filtro.MemoWhere->SetText(QStringLiteral("NOME <> 'SAFRA'"));
        filtro.B_OK->Click();
    });
    l->Filtro1->Click(); // the menu item clicks the button
    // The list has a single element with line breaks inside it, because the filter hands over the
    // whole statement as one string.
    EXPECT_EQ(l->Q_Bancos->SQL.Lines(),
              QStringList{"SELECT * FROM ( " + kSelect + "\n" + kWhere + "\n) X where (NOME <> 'SAFRA')"});
    ASSERT_TRUE(l->Q_Bancos->Active());
    EXPECT_EQ(l->Q_Bancos->RecordCount(), 4) << "409, 637, 745 and 756: MINIMO kept, SAFRA filtered";
    EXPECT_EQ(l->GetCriterioFiltro(), "NOME <> 'SAFRA'");

    // An accepted statement has no final line break, so it never equals the query's own text.
    const QStringList filtrada = l->Q_Bancos->SQL.Lines();
    db::StatementLogScope log;
    modal.Then([&](ui::Form &f) { dynamic_cast<TF_FiltroGlobal &>(f).B_OK->Click(); });
    l->B_Filtro->Click();
    EXPECT_EQ(l->Q_Bancos->SQL.Lines(), filtrada);
    // The last statement logged is the list's own text, so the list was run again after whatever
    // the dialog ran to validate it.
    EXPECT_EQ(log.log().Statements().value(log.log().Count() - 1), l->Q_Bancos->SQL.Text())
        << "accepted unchanged: reopened";
    EXPECT_EQ(l->Q_Bancos->RecordCount(), 4);
}

TEST_F(EntryGrid, ProgrammaticFilterAddsTheConditionAndARefusedOneChangesNothing) {
    ListaBancos *l = lista();
    // Wraps the list in the same way as the dialog does, with the condition in parentheses.
    l->AplicaFiltro(QStringLiteral("NOME LIKE 'B%'"));
    const QStringList filtrada = {"SELECT * FROM ( " + kSelect + "\n" + kWhere + "\n) X where (NOME LIKE 'B%')"};
    EXPECT_EQ(l->Q_Bancos->SQL.Lines(), filtrada);
    EXPECT_EQ(l->Q_Bancos->RecordCount(), 4) << "BANCO DO BRASIL, BRADESCO, BANCO REAL, BANRISUL";
    EXPECT_EQ(l->ULTIMA_CONDICAO_EXTRA, "NOME LIKE 'B%'");
    EXPECT_TRUE(dialogs->Records().empty()) << "the dialog was not shown";

    // Queued before the call. The message ends with the driver's reason, so the column name in it
    // comes from the condition below.
    dialogs->AnswerMessage(ui::mrOk,
                           QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r"
                                          "no such column: COLUNA_INEXISTENTE"));
    // The user has already seen the message, so the exception is the silent kind. The statement
    // and the remembered condition stay those of the last accepted filter.
    EXPECT_THROW(l->AplicaFiltro(QStringLiteral("COLUNA_INEXISTENTE = 1")), rtl::EAbort);
    EXPECT_EQ(l->Q_Bancos->SQL.Lines(), filtrada);
    EXPECT_EQ(l->ULTIMA_CONDICAO_EXTRA, "NOME LIKE 'B%'");
}

TEST_F(EntryGrid, ListingPrintsTheGridTitledByTheCaption) {
    std::vector<QStringList> previas;
    report::setPreviewHandler([&](report::Report &, const report::PreparedReport &p) { previas.push_back(p.texts()); });
    // Takes the handler away on leaving the test, also when an ASSERT returns early. Declared
    // after previas, it is destroyed first, so the handler never outlives the vector it refers to.
    struct Restaura {
        ~Restaura() { report::setPreviewHandler({}); }
    } restaura;
    ListaBancos *l = lista();
    l->Imprime1->Click();
    ASSERT_EQ(previas.size(), 1u);
    // The title is "Listagem" followed by the form's caption.
    EXPECT_TRUE(previas[0].contains("Listagem Bancos"));
    EXPECT_TRUE(previas[0].contains("SANTANDER"));
    l->Grid = nullptr;
    l->B_Print->Click();
    EXPECT_EQ(previas.size(), 1u) << "no grid, no listing";
}

TEST_F(EntryGrid, RowRefreshTakesTheDatabaseValuesAndAVanishedRowKeepsTheCachedOne) {
    ListaBancos *l = lista();
    db::Query *q = l->Q_Bancos;
    const QStringList modifica = l->Upd_Bancos->ModifySQL.Lines();
    ASSERT_TRUE(q->Locate("CODIGO_BANCO", 33));
    // Written straight to the host, past the query, so the cached row still has the old name until
    // it is refreshed.
    QSqlQuery(host).exec(
        kf::db::oracle::MapSchemaNames("UPDATE KOVRA_FIN.BANCO SET NOME = 'SANTANDER BRASIL' WHERE CODIGO_BANCO = 33"));
    {
        db::StatementLogScope log;
        l->AtualizaValueFields(QStringLiteral("CODIGO_BANCO"));
        ASSERT_GE(log.log().Count(), 1);
        // The first statement is the re-read. It wraps the list's statement and adds the key
        // condition, so the list's own parameter has to travel with it: MINIMO is 0 and
        // pChaveUnica is 33, the key of the current row.
        const db::LoggedStatement &releitura = log.log().Entries()[0];
        EXPECT_EQ(releitura.sql,
                  "SELECT * FROM ( " + kSelect + "\n" + kWhere + "\n )\n WHERE CODIGO_BANCO = :pChaveUnica\n");
        EXPECT_EQ(releitura.Param("MINIMO").toInt(), 0);
        EXPECT_EQ(releitura.Param("pChaveUnica").toInt(), 33);
        // A write would name the table too and make this 2.
        EXPECT_EQ(log.log().Statements().filter("KOVRA_FIN.BANCO").size(), 1) << "the refresh writes nothing back";
    }
    EXPECT_EQ(nome(q), "SANTANDER BRASIL");
    EXPECT_EQ(q->State(), db::DataSetState::Browse);
    // The new name must not count as an edit of the user, or the next apply would write it to the
    // database.
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(l->Upd_Bancos->ModifySQL.Lines(), modifica) << "the modify statement is back";

    QSqlQuery(host).exec(kf::db::oracle::MapSchemaNames("DELETE FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = 33"));
    // The re-read now finds no row. The cached row and the count of 15 stay, because the list
    // itself is not run again.
    l->AtualizaValueFields(QStringLiteral("CODIGO_BANCO"));
    EXPECT_EQ(nome(q), "SANTANDER BRASIL") << "the cached row stays as it was";
    EXPECT_EQ(q->RecordCount(), 15);
    EXPECT_EQ(q->State(), db::DataSetState::Browse);
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(l->Upd_Bancos->ModifySQL.Lines(), modifica);
}

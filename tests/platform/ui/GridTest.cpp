// The three grids over the item model: formatted rows, titles and title clicks, the current row
// kept in step with the dataset, multi-select, check-box columns and per-row colours.

#include "UiFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Grids.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QHeaderView>
#include <QTableView>

namespace kf::ui::testing {
namespace {

using kf::db::FieldType;

// Record numbers count from 1 while view rows count from 0, so NF-002 is RecNo 2 and row 1
// throughout these tests.
class GridTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = CreateForm<Form>(&app());
        titles = new kf::db::MemoryDataset(form);
        titles->AddFieldDef("NUMERO_TITULO", FieldType::String, 20);
        titles->AddFieldDef("VALOR", FieldType::Float);
        titles->AddFieldDef("PAGFOR", FieldType::String, 1);
        titles->AddFieldDef("SITUACAO", FieldType::String, 20);
        titles->Open();
        // The amounts cover a thousands separator, a whole number and a value below one. PAGFOR
        // runs S, N, S, so no two neighbours are equal until a test appends another row.
        const struct {
            const char *numero;
            double valor;
            const char *pagfor;
            const char *situacao;
        } rows[] = {
            {"NF-001", 1234.5, "S", "Pendente"}, {"NF-002", 10, "N", "Aprovado"}, {"NF-003", 0.99, "S", "Vistado"}};
        for (const auto &r : rows) {
            titles->Append();
            titles->FieldByName("NUMERO_TITULO").SetAsString(r.numero);
            titles->FieldByName("VALOR").SetAsFloat(r.valor);
            titles->FieldByName("PAGFOR").SetAsString(r.pagfor);
            titles->FieldByName("SITUACAO").SetAsString(r.situacao);
            titles->Post();
        }
        // Appending leaves the dataset on the last record posted, so this puts every test at
        // NF-001 to begin with.
        titles->First();
        source = new kf::db::DataSource(titles);
        source->SetDataSet(titles);
        form->Show();
    }

    Form *form = nullptr;
    kf::db::MemoryDataset *titles = nullptr;
    kf::db::DataSource *source = nullptr;
};

TEST_F(GridTest, DBGridShowsFormattedRowsAndReportsTheClickedTitle) {
    auto *grid = make<TDBGrid>(form, form, "DBGrid1");
    grid->SetDataSource(source);
    grid->AddColumn("NUMERO_TITULO", "Número", 90);
    // AddColumn returns the new column, so its settings can be changed in place. They are made
    // before ApplyColumns, which brings the view in line with the columns.
    grid->AddColumn("SITUACAO", "Situação", 80).Visible = false;
    // In the pattern the comma marks thousands and the point decimals, but the output uses the
    // Brazilian signs: 1234.5 becomes 1.234,50 and 0.99 becomes 0,99.
    grid->AddColumn("VALOR", "Valor", 80).DisplayFormat = "#,##0.00";
    grid->ApplyColumns();
    QTableView *view = grid->engine().view();
    ASSERT_EQ(view->model()->columnCount(), 2) << "the hidden column is not shown";
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), QString("Valor"));
    struct Case {
        int row;
        const char *numero;
        const char *valor;
    };
    // CellText takes the index in the grid's column list, hidden columns included. VALOR is
    // therefore column 2 here, although it is section 1 in the header.
    for (const Case &c : {Case{0, "NF-001", "1.234,50"}, Case{1, "NF-002", "10,00"}, Case{2, "NF-003", "0,99"}}) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(grid->engine().CellText(c.row, 0), QString(c.numero));
        EXPECT_EQ(grid->engine().CellText(c.row, 2), QString(c.valor));
    }
    QStringList clicked;
    grid->OnTitleClick = [&](GridColumn &column) { clicked << column.FieldName; };
    // Emitting the header's signal stands for a click without needing mouse positions. Section 1
    // must give VALOR, not the hidden SITUACAO that sits at index 1 of the column list.
    emit view->horizontalHeader()->sectionClicked(1);
    emit view->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(clicked, (QStringList{"VALOR", "NUMERO_TITULO"})) << "sections map past the hidden column";
}

// Guards a past fault: without columns of its own the click read past the empty column list.
TEST_F(GridTest, DBGridWithoutColumnsReportsTheClickedField) {
    auto *grid = make<TDBGrid>(form, form, "DBGrid1");
    grid->SetDataSource(source);
    QTableView *view = grid->engine().view();
    ASSERT_EQ(view->model()->columnCount(), 4) << "one column per field";
    QStringList clicked;
    grid->OnTitleClick = [&](GridColumn &column) { clicked << column.FieldName; };
    // Without columns the sections follow the field order: NUMERO_TITULO 0, VALOR 1, PAGFOR 2,
    // SITUACAO 3. Section 2 is therefore PAGFOR, and index 4 is the first one outside the range.
    emit view->horizontalHeader()->sectionClicked(2);
    grid->TitleClick(0);
    grid->TitleClick(4); // past the last field: nothing
    EXPECT_EQ(clicked, (QStringList{"PAGFOR", "NUMERO_TITULO"}));
    EXPECT_TRUE(grid->Columns().empty()) << "a click gives no columns to the grid";
}

TEST_F(GridTest, TheCurrentRowFollowsTheDatasetBothWays) {
    auto *grid = make<TDBGrid>(form, form, "DBGrid1");
    grid->SetDataSource(source);
    QTableView *view = grid->engine().view();
    // From dataset to view: the last of three records is row 2. The next step goes the other way,
    // where choosing row 1 in the view must bring the dataset to record 2.
    titles->Last();
    EXPECT_EQ(view->currentIndex().row(), 2);
    view->setCurrentIndex(view->model()->index(1, 0));
    EXPECT_EQ(titles->RecNo(), 2);
}

TEST_F(GridTest, EnterRuleColumnsMoveWithSelectedIndex) {
    auto *grid = make<TDBGrid>(form, form, "DBGrid1");
    grid->SetDataSource(source);
    grid->AddColumn("NUMERO_TITULO", "Número", 90);
    grid->AddColumn("VALOR", "Valor", 80);
    // Moves to 1 before going back to 0, so that the second check shows a real move and not just a
    // starting value.
    grid->SetSelectedIndex(1);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    grid->SetSelectedIndex(0);
    EXPECT_EQ(grid->SelectedIndex(), 0);
}

TEST_F(GridTest, MultiSelectAndRowColours) {
    auto *grid = make<TDBGrid>(form, form, "DBGrid1");
    grid->SetDataSource(source);
    grid->SetOptions(dgTitles | dgRowSelect | dgMultiSelect);
    // Takes record numbers, not rows. Records 1 and 3 leave a gap, so the selection has to be a
    // list of single records and not a range.
    grid->engine().SelectRecNo(1, true);
    grid->engine().SelectRecNo(3, true);
    EXPECT_EQ(grid->SelectedRows(), (QList<int>{1, 3}));
    // The function is asked about a given row and reads that row's value with valueAt, not the
    // current record. For NF-001 (S) it sets yellow; for NF-002 (N) it leaves the colour alone,
    // which shows as an invalid QColor, meaning no colour of its own.
    grid->RowColor() = [](int row, kf::db::DataSet &ds, QColor &background, QColor &) {
        if (ds.valueAt(row, ds.FieldByName("PAGFOR").Index()).toString() == "S") background = clYellow;
    };
    EXPECT_EQ(grid->engine().CellBackground(0), clYellow);
    EXPECT_FALSE(grid->engine().CellBackground(1).isValid());
}

TEST_F(GridTest, GridPackViewsShowThroughTheSiteWithCheckColumnsAndHeaderClicks) {
    struct Case {
        const char *name;
        bool banded;
    };
    // Both view classes go through the same steps on the same records, so each pass has to leave
    // the data as it found it.
    for (const Case &c : {Case{"table view", false}, Case{"banded view", true}}) {
        SCOPED_TRACE(c.name);
        auto *grid = make<TcxGrid>(form, form, "cxGrid1");
        TcxGridDBTableView *view = c.banded ? new TcxGridDBBandedTableView(form) : new TcxGridDBTableView(form);
        view->SetName("cxGrid1DBTableView1");
        view->SetDataSource(source);
        grid->SetView(view);
        view->CreateColumn("cxGrid1DBTableView1Column1", "NUMERO_TITULO", "Número");
        TcxGridDBColumn *check = view->CreateColumn("cxGrid1DBTableView1Column2", "PAGFOR", "PagFor");
        // The setting comes before ApplyColumns, as the cells checked below depend on it.
        check->settings().CheckBox = true;
        view->ApplyColumns();
        EXPECT_STREQ(grid->Site()->ClassName(), "TcxGridSite");
        EXPECT_TRUE(Is<TcxGridSite>(grid->Site()));
        // A banded view also counts as a plain table view, so only the check for the banded class
        // tells the two cases apart.
        EXPECT_EQ(Is<TcxGridDBBandedTableView>(view), c.banded);
        EXPECT_TRUE(Is<TcxGridDBTableView>(view));
        QAbstractItemModel *model = grid->Site()->engine().view()->model();
        // The column shows its value as a tick only: S in row 0 is checked, N in row 1 is
        // unchecked, and the display text is empty so that no letter appears beside the box.
        EXPECT_EQ(model->index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        EXPECT_EQ(model->index(1, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        EXPECT_EQ(model->index(0, 1).data(Qt::DisplayRole).toString(), QString());
        // The result is read back from the dataset's current record, so the edited row has to be
        // the current one by then.
        EXPECT_TRUE(model->setData(model->index(1, 1), Qt::Checked, Qt::CheckStateRole));
        EXPECT_EQ(titles->FieldByName("PAGFOR").AsString(), QString("S")) << "a tick writes the checked value";
        // Besides testing the unchecked value, this puts N back into NF-002, which the second pass
        // expects to find unchecked.
        EXPECT_TRUE(model->setData(model->index(1, 1), Qt::Unchecked, Qt::CheckStateRole));
        EXPECT_EQ(titles->FieldByName("PAGFOR").AsString(), QString("N"));
        QString header;
        view->OnColumnHeaderClick = [&](TcxGridDBColumn &column) { header = column.Name(); };
        emit grid->Site()->engine().view()->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(header, QString("cxGrid1DBTableView1Column2"));
        // The view is created apart from the grid and with the form as owner, so freeing the grid
        // is not relied on to free the view. Clearing both lets the next pass use the same names.
        Free(grid);
        Free(view);
    }
}

TEST_F(GridTest, FooterCountFollowsTheDatasetAndSkipsNulls) {
    auto *grid = make<TcxGrid>(form, form, "cxGrid1");
    // A known height of 200 is what the later check on the site's height is measured against.
    grid->SetBounds(0, 0, 300, 200);
    auto *view = new TcxGridDBTableView(form);
    view->SetDataSource(source);
    grid->SetView(view);
    view->CreateColumn("cxGrid1DBTableView1Column1", "SITUACAO", "Situação");
    EXPECT_TRUE(grid->Footer()->isHidden()) << "no summary, no footer";
    // The summary counts the values of the named field. With three records filled in, the format
    // "Total:,0" gives the text Total:3.
    view->AddFooterCount("SITUACAO", "Total:,0");
    EXPECT_FALSE(grid->Footer()->isHidden());
    EXPECT_EQ(grid->Footer()->text(), QString("Total:3"));
    EXPECT_LT(grid->Site()->widget()->height(), 200) << "the footer takes its line under the rows";

    // Only NUMERO_TITULO is filled in, so SITUACAO stays null in the fourth record: RecordCount
    // goes to 4 while the footer stays at 3.
    titles->Append();
    titles->FieldByName("NUMERO_TITULO").SetAsString("NF-004");
    titles->Post();
    EXPECT_EQ(titles->RecordCount(), 4);
    EXPECT_EQ(view->FooterText(0), QString("Total:3")) << "a null value is not counted";
    // Closing the dataset brings the count to 0, and the footer has to follow without being asked
    // to refresh.
    titles->Close();
    EXPECT_EQ(grid->Footer()->text(), QString("Total:0"));
    Free(grid);
    Free(view);
}

// Grouping by one column: the rows of equal values that follow one another form a group, headed by one
// cell spanning them while expanded; collapsed, a group shows its first row only. Rows that come
// back to an earlier value start a group of their own, as the dataset's order gives them.
TEST_F(GridTest, TableViewGroupsRowsByOneColumnAndExpandsEveryGroup) {
    // Adds a second S right after NF-003, so PAGFOR reads S, N, S, S. That gives one group of two
    // rows as well as an S group that is not next to it.
    titles->Append();
    titles->FieldByName("NUMERO_TITULO").SetAsString("NF-004");
    titles->FieldByName("PAGFOR").SetAsString("S");
    titles->Post();
    auto *grid = make<TcxGrid>(form, form, "cxGrid1");
    grid->SetBounds(0, 0, 300, 200);
    auto *view = new TcxGridDBTableView(form);
    view->SetDataSource(source);
    view->CreateColumn("cxGrid1DBTableView1PAGFOR", "PAGFOR", "PagFor");
    view->CreateColumn("cxGrid1DBTableView1NUMERO", "NUMERO_TITULO", "Número");
    grid->SetView(view);
    QTableView *table = grid->Site()->engine().view();
    EXPECT_TRUE(view->Groups().isEmpty()) << "no grouping field, no groups";

    view->SetGroupingField("PAGFOR");
    struct Expected {
        const char *caption;
        int first, count;
    };
    // Rows 0 and 1 form a group each and rows 2 and 3 share the third. The two S groups stay apart
    // because the N row lies between them.
    const Expected expected[] = {{"S", 0, 1}, {"N", 1, 1}, {"S", 2, 2}};
    auto groups = view->Groups();
    // Stops the test on a wrong count, since the loop below indexes three groups.
    ASSERT_EQ(groups.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(groups[i].caption, QString(expected[i].caption));
        EXPECT_EQ(groups[i].firstRow, expected[i].first);
        EXPECT_EQ(groups[i].rowCount, expected[i].count);
        EXPECT_FALSE(groups[i].expanded);
    }
    // Row 3 is the second row of the last group, the only row that collapsing has to hide.
    EXPECT_TRUE(table->isRowHidden(3)) << "a collapsed group shows its first row";

    view->FullExpand();
    for (const auto &g : view->Groups()) EXPECT_TRUE(g.expanded);
    EXPECT_FALSE(table->isRowHidden(3));
    // The span is set on the group's first row in section 0, the PAGFOR column. The group starting
    // at row 2 covers two rows, while the one at row 0 has a single row and a span of 1.
    EXPECT_EQ(table->rowSpan(2, 0), 2) << "the group's value heads its rows";
    EXPECT_EQ(table->rowSpan(0, 0), 1);

    // The new S row follows the last group and joins it, which now runs from row 2 to row 4. Both
    // the group list and the span must be updated on a group that is already expanded.
    titles->Append();
    titles->FieldByName("NUMERO_TITULO").SetAsString("NF-005");
    titles->FieldByName("PAGFOR").SetAsString("S");
    titles->Post();
    EXPECT_EQ(view->Groups().last().rowCount, 3) << "the groups follow the rows";
    EXPECT_EQ(table->rowSpan(2, 0), 3);
    titles->Close();
    EXPECT_TRUE(view->Groups().isEmpty());
    Free(grid);
    Free(view);
}

// A user's click on a cell: press and release on the cell's place in the viewport.
void clickCell(QTableView *table, int row, int section) {
    // The size is set first because the cell's place is worked out from the table's layout.
    table->resize(400, 200);
    // visualRect answers in viewport coordinates, which is why the events are sent to the viewport
    // and not to the table.
    const QPoint at = table->visualRect(table->model()->index(row, section)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument tells what is held down after the event: the left button on a
        // press, nothing on a release.
        QMouseEvent e(type, at, table->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &e);
    }
}

TEST_F(GridTest, HyperlinkCellRunsItsStartClickOnceAndMemoCellsAreNotEdited) {
    auto *grid = make<TcxGrid>(form, form, "cxGrid1");
    auto *view = new TcxGridDBTableView(form);
    view->SetName("cxGrid1DBTableView1");
    view->SetDataSource(source);
    grid->SetView(view);
    TcxGridDBColumn *memo = view->CreateColumn("cxGrid1DBTableView1SITUACAO", "SITUACAO", "Situação");
    TcxGridDBColumn *link = view->CreateColumn("cxGrid1DBTableView1NUMERO_TITULO", "NUMERO_TITULO", "Número");
    memo->settings().Memo = true;
    link->settings().Hyperlink = true;
    QStringList started;
    // The handler receives no row, so it reads the current record. It can only log NF-003 if the
    // click moves the dataset before the handler runs.
    link->settings().OnStartClick = [&] { started << titles->FieldByName("NUMERO_TITULO").AsString(); };
    view->ApplyColumns();
    QTableView *table = grid->Site()->engine().view();
    QAbstractItemModel *model = table->model();

    clickCell(table, 2, 1);
    EXPECT_EQ(started, QStringList{"NF-003"}) << "one run, on the clicked row";
    // Section 0 is the memo column. The click still makes row 1 current, hence RecNo 2, but must
    // not start the link.
    clickCell(table, 1, 0);
    EXPECT_EQ(started.size(), 1) << "a click elsewhere runs nothing";
    EXPECT_EQ(titles->RecNo(), 2);

    // Neither the memo nor the link cell may open an editor, although the memo cell still shows
    // its text.
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(model->flags(model->index(0, column)) & Qt::ItemIsEditable);
    }
    EXPECT_EQ(model->index(0, 0).data(Qt::DisplayRole).toString(), QString("Pendente"));
    Free(grid);
    Free(view);
}

TEST_F(GridTest, CellClickGivesItsColumnOnTheClickedRowAndBoldRowsDrawBold) {
    auto *grid = make<TDBGrid>(form, form, "DBGrid1");
    grid->SetDataSource(source);
    grid->AddColumn("NUMERO_TITULO", "Número", 80);
    GridColumn &hidden = grid->AddColumn("PAGFOR", "PagFor", 40);
    hidden.Visible = false;
    grid->AddColumn("VALOR", "Valor", 80);
    grid->AddColumn("SITUACAO", "Situação", 80);
    grid->ApplyColumns();
    QList<QPair<int, QString>> clicks;
    // The column given counts hidden ones: sections 0, 1 and 2 are columns 0, 2 and 3. Logging the
    // record's number beside it shows that the clicked row is already current when the handler
    // runs.
    grid->OnCellClick = [&](int column) {
        clicks << qMakePair(column, titles->FieldByName("NUMERO_TITULO").AsString());
    };
    QTableView *table = grid->engine().view();
    clickCell(table, 2, 2); // the third section shows the fourth column, past the hidden one
    clickCell(table, 0, 0);
    EXPECT_EQ(clicks, (QList<QPair<int, QString>>{{3, "NF-003"}, {0, "NF-001"}}));

    QAbstractItemModel *model = table->model();
    EXPECT_FALSE(model->index(1, 0).data(Qt::FontRole).value<QFont>().bold()) << "no bold function: the grid's font";
    // Asked for each row by number, like the row colour function. Only NF-002, in row 1, has the
    // value Aprovado.
    grid->RowBold() = [](int row, kf::db::DataSet &ds) {
        return ds.valueAt(row, ds.FieldByName("SITUACAO").Index()).toString() == "Aprovado";
    };
    for (int row : {0, 1, 2}) {
        SCOPED_TRACE(row);
        // Checks the first and last sections, since the bold font applies to the row and not to
        // the column that decides it.
        for (int section : {0, 2})
            EXPECT_EQ(model->index(row, section).data(Qt::FontRole).value<QFont>().bold(), row == 1);
    }
}

} // namespace
} // namespace kf::ui::testing

// The multi-select look-up as a user works its grid: ticks by mouse and space bar, the rows' colours
// as painted, and the three selection buttons on a searched list.

#include "foundation/C_PesquisaGlobal5Report.h"

#include "host/HostDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "support/UiTesting.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <gtest/gtest.h>

using namespace kf;
using namespace kf::foundation;

namespace {

// Runs a multi-select search form against an in-memory SQLite table of four clients and checks
// both what the grid shows and what the form gives back. Each test queues a step on modal and then
// calls f->Open(); the step works the open form, notes what it finds in the test's own variables
// and sets the modal result that ends Open, so the checks on those variables come afterwards.
// Ticks are made with real mouse and key events sent to the table view, then read back from the
// SEL field of f->Query. The parameters must be set before Open, as a test may replace the SQL
// that the fixture put there.
class PesquisaGlobal5ReportGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt keeps connections in a process-wide list by name, so the counter gives each test a
        // connection of its own.
        static int serial = 0;
        m_name = QStringLiteral("kf_search5r_%1").arg(++serial);
        host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        host.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(host.open());
        // The dialect goes onto the open connection before the Database object takes the handle.
        db::oracle::Install(host, kf::host::DialectNames());
        database = std::make_unique<db::Database>();
        database->SetDatabaseName(db::kQueryDatabase);
        database->AttachHandle(host);
        // SQLite accepts the column type VARCHAR2 as it stands. ATIVO is 1 for codes 1 and 2 and 0
        // for codes 3 and 4.
        for (const char *sql :
             {"CREATE TABLE CLIENTE (CODIGO INTEGER, NOME VARCHAR2(40), ATIVO INTEGER)",
              "INSERT INTO CLIENTE VALUES (1, 'ANA SILVA', 1)", "INSERT INTO CLIENTE VALUES (2, 'BRUNO COSTA', 1)",
              "INSERT INTO CLIENTE VALUES (3, 'DAVILA LTDA', 0)", "INSERT INTO CLIENTE VALUES (4, 'BRUNA COSTA', 0)"}) {
            QSqlQuery q(host);
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
        }
        f = new TF_PesquisaGlobal5Report(nullptr);
        // SEL is the constant 0, so each row starts unticked. The ORDER BY fixes the row numbers
        // the tests count on: with all four listed, row 0 is ANA, 1 BRUNO, 2 DAVILA and 3 BRUNA.
        f->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 AS SEL, CODIGO, NOME, ATIVO FROM CLIENTE ORDER BY CODIGO");
        f->parametrosPesquisa.utilizaMultiplasSelecao = true;
        f->parametrosPesquisa.ResultField = 1; // CODIGO, counted from 0
    }
    void TearDown() override {
        // The order matters: the form goes before the database its query works on, and the
        // database before the connection is closed.
        ui::Free(f);
        database.reset();
        host.close();
        // Drops the fixture's own reference to the connection. QSqlDatabase::removeDatabase warns
        // that the connection is still in use while a copy of it is alive.
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    // The cast is unchecked, so the grid's site must hold a QTableView.
    QTableView *view() const { return static_cast<QTableView *>(f->cxGrid1->Site()->widget()); }
    // Sections count the tick column as 0, so CODIGO is 1 and NOME is 2.
    QModelIndex cell(int row, int section) const { return view()->model()->index(row, section); }
    // Both situations ticked: every row is listed.
    void everyRow() {
        f->chkInativos->SetChecked(true);
        // A failure here returns from this helper alone; the step that called it goes on.
        ASSERT_EQ(f->Query->RecordCount(), 4);
    }
    // A click on the tick box of a row, as the mouse gives it.
    void clickTick(int row) {
        // Rebuilds the style option for the cell, so that the style itself says where the tick box
        // lies and the click lands in its middle under whichever style is running.
        QStyleOptionViewItem option;
        option.initFrom(view());
        option.rect = view()->visualRect(cell(row, 0));
        // The style sets room aside for a tick box when this feature is on; without it there is no
        // box to aim at.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QPoint at =
            view()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view()).center();
        // A click needs both halves. On release the left button is still the one that changed, but
        // no button is held any more, hence NoButton in the next argument.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, view()->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            // Item views take mouse events through their viewport, and visualRect gives viewport
            // coordinates, so the point needs no conversion.
            QApplication::sendEvent(view()->viewport(), &event);
        }
    }
    // The space bar on the tick box of a row.
    void spaceTick(int row) {
        // The space bar acts on the current cell, so the cell must be made current before the key
        // is sent. Keys go to the view itself, not to its viewport.
        view()->setCurrentIndex(cell(row, 0));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(view(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(view(), &release);
    }
    QString sel(int row) { return f->Query->valueAt(row, f->Query->FieldByName("SEL").Index()).toString(); }

    // Declared ahead of the other members because members are built in declaration order: the
    // application must exist before the dialog and modal scripts.
    struct App {
        App() { kf::testsupport::ensureApplication(); }
    } app;
    QSqlDatabase host;
    std::unique_ptr<db::Database> database;
    TF_PesquisaGlobal5Report *f = nullptr;
    kf::testsupport::ScriptedDialogs dialogs;
    kf::testsupport::ModalScript modal;

private:
    QString m_name;
};

// Row 0 is ticked and then unticked, rows 2 and 3 are ticked once, so SEL reads 0, 0, 1, 1 and the
// result holds their codes, 3 and 4.
TEST_F(PesquisaGlobal5ReportGrid, RowsTickedByMouseAndSpaceBarComeBack) {
    QStringList ticks;
    modal.Then([&](ui::Form &form) {
        everyRow();
        clickTick(0); // ANA by the mouse
        spaceTick(2); // DAVILA by the space bar
        clickTick(3); // BRUNA by the mouse
        spaceTick(0); // ANA again: unticked
        for (int row = 0; row < 4; ++row) ticks << sel(row);
        form.SetModalResult(ui::mrOk);
    });
    const auto list = f->Open();
    EXPECT_EQ(ticks, (QStringList{"0", "0", "1", "1"}));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (QStringList{"3", "4"}));
}

TEST_F(PesquisaGlobal5ReportGrid, TheGridShowsATickColumnWithAnEmptyHeaderAndSharesItsWidth) {
    // The two flags and the resize mode start at values the checks reject, so a step that did not
    // run makes the test fail.
    bool checkable = false, dataEditable = true;
    QString header;
    QHeaderView::ResizeMode mode = QHeaderView::Interactive;
    modal.Then([&](ui::Form &form) {
        checkable = view()->model()->flags(cell(0, 0)) & Qt::ItemIsUserCheckable;
        dataEditable = view()->model()->flags(cell(0, 1)) & Qt::ItemIsEditable;
        header = view()->model()->headerData(0, Qt::Horizontal).toString().trimmed();
        mode = view()->horizontalHeader()->sectionResizeMode(1);
        form.SetModalResult(ui::mrCancel);
    });
    f->Open();
    EXPECT_TRUE(checkable);
    EXPECT_FALSE(dataEditable) << "the data columns are read-only";
    EXPECT_EQ(header, QString());
    EXPECT_EQ(mode, QHeaderView::Stretch) << "two fields offered: the columns share the grid's width";
}

TEST_F(PesquisaGlobal5ReportGrid, MoreThanThreeFieldsAreFittedToTheirContents) {
    // The constants A and B add two columns to the fixture's list, which moves the grid from
    // sharing its width to fitting each column.
    f->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 AS SEL, CODIGO, NOME, ATIVO, 'x' AS A, 'y' AS B FROM CLIENTE");
    QHeaderView::ResizeMode mode = QHeaderView::Interactive;
    modal.Then([&](ui::Form &form) {
        mode = view()->horizontalHeader()->sectionResizeMode(1);
        form.SetModalResult(ui::mrCancel);
    });
    f->Open();
    EXPECT_EQ(mode, QHeaderView::ResizeToContents);
}

// The painted rows: the selected one white on (10, 36, 106), an inactive one in red, an active one black.
TEST_F(PesquisaGlobal5ReportGrid, TheSelectedRowAndTheInactiveRowsAreDrawnInTheirColours) {
    QImage picture;
    QRect selected, inactive, active;
    modal.Then([&](ui::Form &form) {
        everyRow();
        // Puts the query on row 0, which makes ANA the selected row.
        f->Query->First();
        // Resized before the rectangles are taken, since they follow the layout of the moment.
        view()->resize(500, 200);
        const int nome = 2; // the section of NOME: tick, CODIGO, NOME
        selected = view()->visualRect(cell(0, nome));
        active = view()->visualRect(cell(1, nome));
        inactive = view()->visualRect(cell(2, nome));
        // Grabs the viewport and not the whole view, so that the cell rectangles index the
        // picture's pixels directly. This holds at a device pixel ratio of 1.
        picture = view()->viewport()->grab().toImage();
        form.SetModalResult(ui::mrCancel);
    });
    f->Open();
    ASSERT_FALSE(picture.isNull());
    // Sampled close to the cell's top right corner, clear of a short name's letters.
    const QColor background = picture.pixelColor(selected.right() - 3, selected.top() + 2);
    EXPECT_EQ(background, QColor(10, 36, 106));
    // The limits are inclusive because QRect's right() and bottom() are the last pixels inside the
    // rectangle.
    auto hasPixel = [&](const QRect &r, auto &&test) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (test(picture.pixelColor(x, y))) return true;
        return false;
    };
    // Thresholds instead of exact colours, as smoothed letter edges blend with the background. The
    // selection colour (10, 36, 106) passes neither this test nor the one for white.
    auto red = [](const QColor &c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    auto white = [](const QColor &c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; };
    EXPECT_TRUE(hasPixel(inactive, red)) << "DAVILA is inactive";
    EXPECT_FALSE(hasPixel(active, red)) << "BRUNO is active";
    EXPECT_TRUE(hasPixel(selected, white)) << "the selected row's text";
}

TEST_F(PesquisaGlobal5ReportGrid, SelectionButtonsWorkOnTheSearchedRows) {
    struct Case {
        const char *name;
        std::function<void(TF_PesquisaGlobal5Report &)> act;
        QStringList expected;
    };
    // The search leaves BRUNO as row 0 and BRUNA as row 1. Inverting with row 0 ticked unticks
    // BRUNO and ticks BRUNA, which leaves code 4.
    const Case cases[] = {
        {"select all", [](TF_PesquisaGlobal5Report &g) { g.b_SelecionarTodos->Click(); }, {"2", "4"}},
        {"clear after select all",
         [](TF_PesquisaGlobal5Report &g) {
             g.b_SelecionarTodos->Click();
             g.b_DesmarcarTodos->Click();
         },
         {}},
        {"invert with the first ticked",
         [this](TF_PesquisaGlobal5Report &g) {
             clickTick(0);
             g.b_InverterSelecao->Click();
         },
         {"4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One form is opened three times, so each pass sets its parameters again and does not lean
        // on what the last Open left in them.
        f->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 AS SEL, CODIGO, NOME, ATIVO FROM CLIENTE ORDER BY CODIGO");
        f->parametrosPesquisa.utilizaMultiplasSelecao = true;
        f->parametrosPesquisa.ResultField = 1;
        int rows = -1;
        modal.Then([&](ui::Form &form) {
            // BRUNA has ATIVO 0, so without this tick the search would find BRUNO alone.
            f->chkInativos->SetChecked(true);
            f->Word_Search->SetText("bru"); // "Contendo" on NOME, upper-cased: BRUNO and BRUNA
            // The row count is read straight after, so the search must be finished when Dispatch
            // returns.
            ui::app().Dispatch(nullptr, [&] { f->B_Localiza->Click(); });
            rows = f->Query->RecordCount();
            c.act(*f);
            form.SetModalResult(ui::mrOk);
        });
        const auto list = f->Open();
        EXPECT_EQ(rows, 2);
        // Accepting with nothing ticked must give an empty list, not a null one; the clearing case
        // rests on this.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(*list, c.expected);
    }
}

} // namespace

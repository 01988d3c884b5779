// The control grid over a memory dataset: one panel per record, the grid's edits on the current
// record's panel, clicks, arrow keys and the scroll bar moving the dataset with its scroll events,
// the down arrow past the last record asking for a new one.

#include "UiFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/DBCtrls.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

namespace kf::ui::testing {
namespace {

using kf::db::DataSetState;
using kf::db::FieldType;
using kf::testsupport::pressKey;
using kf::testsupport::ScriptedDialogs;

// Five boleto fields, three panels on screen, each with the field's description and its value.
class DBCtrlGridTest : public UiTest {
protected:
    // Fills the dataset before the controls are bound to it, and attaches the scroll handlers
    // after First. Loading the five records therefore leaves nothing in eventos, and a test starts
    // on record 1 with an empty list.
    void SetUp() override {
        UiTest::SetUp();
        form = CreateForm<Form>(&app());
        campos = new kf::db::MemoryDataset(form); // the form's QObject tree frees it
        campos->AddFieldDef("DESCRICAO_CAMPO", FieldType::String, 40);
        campos->AddFieldDef("VALOR_CAMPO", FieldType::String, 40);
        campos->Open();
        const char *const linhas[][2] = {
            {"Banco", "341"}, {"Moeda", "9"}, {"Fator", "1007"}, {"Valor", "0000012345"}, {"Campo livre", "0090001"}};
        for (const auto &l : linhas) {
            campos->Append();
            campos->FieldByName("DESCRICAO_CAMPO").SetAsString(l[0]);
            campos->FieldByName("VALOR_CAMPO").SetAsString(l[1]);
            campos->Post();
        }
        // The appends leave the dataset on the fifth record; the tests count their moves from the
        // first.
        campos->First();
        fonte = new kf::db::DataSource(campos);
        fonte->SetDataSet(campos);
        grade = make<TDBCtrlGrid>(form, form, "DBCtrlGrid1");
        // A height of 150 shared by 3 rows gives the panel height of 50 checked below.
        grade->SetBounds(8, 8, 320, 150);
        grade->SetRowCount(3);
        grade->SetDataSource(fonte);
        // One pair of edits serves the three panels: its parent is the grid, which moves it to the
        // panel of the current record. The other panels are read through PanelText.
        descricao = make<TDBEdit>(form, grade, "DBEdit1");
        descricao->SetBounds(4, 4, 150, 21);
        descricao->SetReadOnly(true);
        descricao->SetDataSource(fonte);
        descricao->SetDataField("DESCRICAO_CAMPO");
        valor = make<TDBEdit>(form, grade, "dbeCampoBoleto");
        valor->SetBounds(160, 4, 140, 21);
        valor->SetDataSource(fonte);
        valor->SetDataField("VALOR_CAMPO");
        campos->BeforeScroll = [this](kf::db::DataSet *d) {
            // The record being left is noted before the refusal, so a refused move leaves a before
            // entry with no after entry.
            eventos << QStringLiteral("before %1").arg(d->RecNo());
            if (recusaMovimento) rtl::Abort();
        };
        campos->AfterScroll = [this](kf::db::DataSet *d) { eventos << QStringLiteral("after %1").arg(d->RecNo()); };
        form->Show();
    }

    // What the three panels show, "description=value" each.
    QStringList paineis() const {
        QStringList out;
        for (int p = 0; p < grade->RowCount(); ++p)
            out << grade->PanelText(p, descricao) + u'=' + grade->PanelText(p, valor);
        return out;
    }
    // Sends just the press, straight to the panel's widget; the grid moves on it without waiting
    // for a release. sendEvent returns after the event is handled, so the caller can check the new
    // record at once.
    void clica(int painel) {
        QWidget *w = grade->panelWidget(painel);
        ASSERT_NE(w, nullptr);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }

    Form *form = nullptr;
    kf::db::MemoryDataset *campos = nullptr;
    kf::db::DataSource *fonte = nullptr;
    TDBCtrlGrid *grade = nullptr;
    TDBEdit *descricao = nullptr, *valor = nullptr;
    QStringList eventos;
    bool recusaMovimento = false;
};

TEST_F(DBCtrlGridTest, EachPanelShowsItsRecordAndTheCurrentOneHoldsTheEdits) {
    EXPECT_EQ(grade->PanelIndex(), 0);
    EXPECT_EQ(paineis(), QStringList({"Banco=341", "Moeda=9", "Fator=1007"}));
    EXPECT_EQ(valor->widget()->parentWidget(), grade->panelWidget(0));
    EXPECT_EQ(grade->PanelHeight(), 50);
}

TEST_F(DBCtrlGridTest, AClickOnAPanelMovesTheDatasetAndRunsItsScrollEvents) {
    clica(2);
    EXPECT_EQ(campos->RecNo(), 3);
    // The dataset goes from record 1 to 3 in one move, with one pair of events and no stop at
    // record 2.
    EXPECT_EQ(eventos, QStringList({"before 1", "after 3"}));
    EXPECT_EQ(grade->PanelIndex(), 2);
    EXPECT_EQ(valor->widget()->parentWidget(), grade->panelWidget(2));
    EXPECT_EQ(valor->Text(), QString("1007"));
    EXPECT_EQ(paineis(), QStringList({"Banco=341", "Moeda=9", "Fator=1007"}));
}

TEST_F(DBCtrlGridTest, ArrowKeysInTheValueEditMoveTheDatasetAndScrollThePanels) {
    valor->SetFocus();
    pressKey(*form, Qt::Key_Down);
    EXPECT_EQ(campos->RecNo(), 2);
    EXPECT_EQ(valor->Text(), QString("9"));
    EXPECT_TRUE(valor->Focused()) << "the edit keeps the focus on the next record";
    pressKey(*form, Qt::Key_Down);
    pressKey(*form, Qt::Key_Down);
    EXPECT_EQ(campos->RecNo(), 4);
    // TopRecord counts from 0. Record 4 does not fit with record 1 on top, so the panels move by
    // one and show records 2 to 4, the current one on the last panel.
    EXPECT_EQ(grade->TopRecord(), 1);
    EXPECT_EQ(grade->PanelIndex(), 2);
    EXPECT_EQ(paineis(), QStringList({"Moeda=9", "Fator=1007", "Valor=0000012345"}));
    pressKey(*form, Qt::Key_Up);
    EXPECT_EQ(campos->RecNo(), 3);
    // Record 3 is already on screen, so the way up changes the panel and leaves the top record as
    // it is.
    EXPECT_EQ(grade->PanelIndex(), 1);
    EXPECT_EQ(eventos, QStringList({"before 1", "after 2", "before 2", "after 3", "before 3", "after 4", "before 4",
                                    "after 3"}));
}

TEST_F(DBCtrlGridTest, AValueTypedOnAPanelIsPostedBeforeTheMove) {
    valor->SetFocus();
    // Puts the cursor behind 341, so that the key 7 makes it 3417.
    valor->lineEdit()->end(false);
    pressKey(*form, Qt::Key_7);
    EXPECT_EQ(campos->State(), DataSetState::Edit);
    QString antesDoMovimento;
    // Reads the field, not the edit, so it proves that the typed text was written before the
    // scroll event ran. The Browse state checked after the move shows that the record was posted
    // too.
    campos->BeforeScroll = [&](kf::db::DataSet *d) { antesDoMovimento = d->FieldByName("VALOR_CAMPO").AsString(); };
    pressKey(*form, Qt::Key_Down);
    EXPECT_EQ(antesDoMovimento, QString("3417")) << "the scroll event sees the typed value";
    EXPECT_EQ(campos->State(), DataSetState::Browse);
    EXPECT_EQ(paineis(), QStringList({"Banco=3417", "Moeda=9", "Fator=1007"}));
}

TEST_F(DBCtrlGridTest, TheDownArrowPastTheLastRecordAsksForANewOne) {
    campos->Last();
    eventos.clear();
    int pedidos = 0;
    // Abort refuses the new record without an error message: the handler is asked once, and the
    // dataset stays on record 5 in Browse.
    campos->BeforeInsert = [&](kf::db::DataSet *) {
        ++pedidos;
        rtl::Abort();
    };
    valor->SetFocus();
    {
        ScriptedDialogs dialogs; // a refusal shows nothing
        pressKey(*form, Qt::Key_Down);
    }
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(campos->State(), DataSetState::Browse);
    EXPECT_EQ(campos->RecordCount(), 5);
    EXPECT_EQ(campos->RecNo(), 5);
    // With no handler to refuse, the same key now opens a new record.
    campos->BeforeInsert = nullptr;
    pressKey(*form, Qt::Key_Down);
    EXPECT_EQ(campos->State(), DataSetState::Insert);
    campos->Cancel();
    // The grid itself can be told not to insert; the key then leaves the dataset in Browse.
    grade->SetAllowInsert(false);
    pressKey(*form, Qt::Key_Down);
    EXPECT_EQ(campos->State(), DataSetState::Browse);
}

TEST_F(DBCtrlGridTest, ARefusedMoveKeepsTheRecordAndThePanel) {
    recusaMovimento = true;
    ScriptedDialogs dialogs;
    clica(1);
    valor->SetFocus();
    pressKey(*form, Qt::Key_Down);
    EXPECT_EQ(campos->RecNo(), 1);
    EXPECT_EQ(grade->PanelIndex(), 0);
    // The click and the arrow key each asked once, both from record 1, and neither reached
    // AfterScroll.
    EXPECT_EQ(eventos, QStringList({"before 1", "before 1"}));
}

TEST_F(DBCtrlGridTest, TheScrollBarAndTheGridsOwnKeysMoveTheDataset) {
    auto *barra = grade->widget()->findChild<QScrollBar *>();
    ASSERT_NE(barra, nullptr);
    // The bar counts from 0, so five records give a maximum of 4 and the value is the record
    // number less 1.
    EXPECT_EQ(barra->maximum(), 4);
    barra->setValue(4);
    EXPECT_EQ(campos->RecNo(), 5);
    EXPECT_EQ(paineis(), QStringList({"Fator=1007", "Valor=0000012345", "Campo livre=0090001"}));
    grade->SetFocus();
    pressKey(*form, Qt::Key_PageUp);
    // Page Up goes back by the three rows of the grid, from record 5 to record 2, and the bar
    // follows to 1.
    EXPECT_EQ(campos->RecNo(), 2);
    EXPECT_EQ(barra->value(), 1);
}

TEST_F(DBCtrlGridTest, AClosedDatasetShowsEmptyPanels) {
    campos->Close();
    // A closed dataset has no current record, so no panel is current. The click and the key below
    // must pass without an error.
    EXPECT_EQ(grade->PanelIndex(), -1);
    EXPECT_EQ(paineis(), QStringList({"=", "=", "="}));
    clica(1); // nothing to move
    grade->SetFocus();
    pressKey(*form, Qt::Key_Down);
    campos->Open(); // a memory dataset opens empty again
    campos->Append();
    campos->FieldByName("DESCRICAO_CAMPO").SetAsString("Banco");
    campos->FieldByName("VALOR_CAMPO").SetAsString("237");
    campos->Post();
    // One record fills the first panel, and the two panels past the end stay empty.
    EXPECT_EQ(paineis(), QStringList({"Banco=237", "=", "="}));
}

} // namespace
} // namespace kf::ui::testing

/*
 * Checks DataSetModel, a Qt item model, over a table of two rows. Values go from the table through
 * the data source to the model, which gives them out as cell text, captions, alignment and flags;
 * an edit made in the model goes back through the dataset to the database. The last test checks
 * that moves made while controls are disabled reach the model as one reset.
 */
#include "DbFixture.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/DataSource.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/Table.h"

#include <QSize>

namespace kf::db {
namespace {

class ModelTest : public testing::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        hostExec("create table conta (documento VARCHAR2(10), valor NUMBER(12,2), data DATE)");
        // Day 46006 is 15/12/2025. The table is ordered by documento, so A is model row 0 and B is
        // row 1.
        hostExec("insert into conta values ('A', 1234567.5, 46006)");
        hostExec("insert into conta values ('B', 0.5, null)");
        table.SetDatabaseName(db::kQueryDatabase);
        table.SetTableName(QStringLiteral("conta"));
        table.SetIndexFieldNames(QStringLiteral("documento"));
        source.SetDataSet(&table);
        model.SetDataSource(&source);
        table.Open();
        table.FieldByName("valor").SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    }

    // Members are destroyed in reverse order, so the model goes before the source and the source
    // before the table it reads.
    Table table;
    DataSource source;
    DataSetModel model;
};

TEST_F(ModelTest, ShowsFormattedValuesCaptionsAndAlignment) {
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("0,50"));
    // The edit role gives the text without the display mask: no grouping, and a decimal comma as
    // setData accepts it.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::EditRole).toString(), QStringLiteral("1234567,5"));
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QStringLiteral("15/12/2025"));
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), QString());
    EXPECT_TRUE(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("documento"));

    // These columns replace the default ones, in the order given, so VALOR is now column 0. Its
    // own mask "0.0" takes precedence over the field's.
    model.SetColumns(
        {{QStringLiteral("VALOR"), QStringLiteral("Valor"), 90, Qt::AlignCenter, QStringLiteral("0.0"), true, false},
         {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 0, {}, {}, true, true}});
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Valor"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize().width(), 90);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("1234567,5"));
    // Column 1 is the one whose last flag is true, which makes it not editable.
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(ModelTest, AnEditGoesThroughEditAndPost) {
    QStringList events;
    table.BeforeEdit = [&](DataSet *) { events.append(QStringLiteral("BeforeEdit")); };
    table.BeforePost = [&](DataSet *) { events.append(QStringLiteral("BeforePost")); };
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("7,25")));
    EXPECT_EQ(events, (QStringList{"BeforeEdit", "BeforePost"}));
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("7,25"));
    // Read from the database itself, scaled to a whole number: 7.25 * 100 = 725.
    EXPECT_EQ(hostCount("select valor * 100 from conta where documento = 'B'"), 725);

    std::exception_ptr failure;
    // A failed edit does not throw out of setData: the exception goes to this handler and the call
    // returns false.
    model.OnError = [&](std::exception_ptr e) { failure = e; };
    EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("sete")));
    // Must stop the test on a null pointer, because rethrowing one is undefined behaviour.
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), rtl::EConvertError);
    // The edit had begun before the text failed to convert, and it stays open.
    EXPECT_EQ(table.State(), DataSetState::Edit);
}

TEST_F(ModelTest, DisabledControlsHearOfTheChangesOnlyOnceEnabled) {
    int resets = 0;
    QObject listening; // ends the connection with the test, before the fixture's teardown resets the model
    QObject::connect(&model, &QAbstractItemModel::modelReset, &listening, [&] { ++resets; });
    table.DisableControls();
    table.First();
    table.Next();
    table.First();
    EXPECT_EQ(resets, 0);
    table.EnableControls();
    EXPECT_EQ(resets, 1);
}

} // namespace
} // namespace kf::db

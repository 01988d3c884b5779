/*
 * Drives a MemoryDataset through edits, posts, cancels, deletes and appends, and checks the state,
 * row count, cursor and event order that result. The fixture's tests start in Browse on the first
 * of three posted rows, with handlers that write their names to one shared list. The AppendStored
 * tests outside the fixture build bare datasets, because a single handler is enough to turn the
 * direct append off. Where the fixture's dataset serves a whole table of cases, the loop brings it
 * back to a known state before it runs the next one.
 */
#include "DbFixture.h"

#include "platform/db/MemoryDataset.h"

namespace kf::db {
namespace {

// Rows have the ids 1 to 3 and the names n1 to n3; VALOR and FOTO are never written. The tests
// count on these numbers, so another row here changes the expected counts and positions.
class EditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ds.AddFieldDef(QStringLiteral("ID"), FieldType::Integer);
        ds.AddFieldDef(QStringLiteral("NOME"), FieldType::String, 20);
        // The size means decimals for a BCD field, but length for the string field above.
        ds.AddFieldDef(QStringLiteral("VALOR"), FieldType::BCD, 2);
        ds.AddFieldDef(QStringLiteral("FOTO"), FieldType::Blob);
        ds.Open();
        for (int i = 1; i <= 3; ++i) {
            ds.Append();
            // Field lookup ignores case: "id" finds the field defined as "ID".
            ds.FieldByName("id").SetAsInteger(i);
            ds.FieldByName("nome").SetAsString(QStringLiteral("n%1").arg(i));
            ds.Post();
        }
        // The last Post leaves the cursor on row 3, while the tests take row 1 as their start.
        ds.First();
        // Handlers are set only now, so opening and filling the dataset leaves the list empty. The
        // inner lambda keeps the name as a pointer, which stays valid because the names passed are
        // string literals.
        auto record = [this](const char *name) {
            return [this, name](DataSet *) { events.append(QString::fromUtf8(name)); };
        };
        ds.BeforeOpen = record("BeforeOpen");
        ds.AfterOpen = record("AfterOpen");
        ds.BeforeInsert = record("BeforeInsert");
        ds.AfterInsert = record("AfterInsert");
        ds.BeforeEdit = record("BeforeEdit");
        ds.AfterEdit = record("AfterEdit");
        ds.BeforePost = record("BeforePost");
        ds.AfterPost = record("AfterPost");
        ds.BeforeCancel = record("BeforeCancel");
        ds.AfterCancel = record("AfterCancel");
        ds.BeforeDelete = record("BeforeDelete");
        ds.AfterDelete = record("AfterDelete");
        ds.BeforeScroll = record("BeforeScroll");
        ds.AfterScroll = record("AfterScroll");
        ds.OnNewRecord = record("OnNewRecord");
    }

    MemoryDataset ds;
    // Names of the fired events, oldest first.
    QStringList events;
};

// The cases run in order on one dataset and keep their effects: the insert makes four rows, and
// the later delete removes that same row 9, since it was inserted before row 1. A new case has to
// end with no record left open, or the next First would start from it.
TEST_F(EditingTest, EventOrder) {
    struct Case {
        const char *name;
        std::function<void(DataSet &)> steps;
        QStringList expected;
    };
    const Case cases[] = {
        {"insert then post",
         [](DataSet &d) {
             // Going to the new record is a scroll too, so the scroll events fall between the
             // insert events. The Post adds no scroll of its own.
             d.Insert();
             d.FieldByName("id").SetAsInteger(9);
             d.Post();
         },
         {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost", "AfterPost"}},
        {"edit then cancel",
         [](DataSet &d) {
             d.Edit();
             d.FieldByName("nome").SetAsString(QStringLiteral("x"));
             d.Cancel();
         },
         {"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"}},
        {"delete", [](DataSet &d) { d.Delete(); }, {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
        {"next", [](DataSet &d) { d.Next(); }, {"BeforeScroll", "AfterScroll"}},
        {"next while editing posts first",
         [](DataSet &d) {
             d.Edit();
             d.FieldByName("nome").SetAsString(QStringLiteral("y"));
             // The open edit is posted before the cursor moves, so the post events come ahead of
             // the scroll events.
             d.Next();
         },
         {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}},
        {"reopen",
         [](DataSet &d) {
             // Close fires none of the recorded events. Open then lands on a row, which counts as
             // a scroll.
             d.Close();
             d.Open();
         },
         {"BeforeOpen", "BeforeScroll", "AfterOpen", "AfterScroll"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        ds.First();
        // The move to the first row may fire scroll events that belong to the preparation, so the
        // list is emptied after it.
        events.clear();
        c.steps(ds);
        EXPECT_EQ(events, c.expected);
    }
}

// A record open for changes is one in Edit or Insert, the states a post or a cancel ends.
TEST_F(EditingTest, OnlyEditAndInsertHoldARecordOpenForChanges) {
    struct Case {
        const char *name;
        std::function<void(DataSet &)> step;
        bool open;
    };
    const Case cases[] = {
        {"browsing", [](DataSet &) {}, false},
        {"closed", [](DataSet &d) { d.Close(); }, false},
        {"edit", [](DataSet &d) { d.Edit(); }, true},
        {"insert", [](DataSet &d) { d.Insert(); }, true},
        {"append", [](DataSet &d) { d.Append(); }, true},
        {"edit then post",
         [](DataSet &d) {
             d.Edit();
             d.Post();
         },
         false},
        {"insert then cancel",
         [](DataSet &d) {
             d.Insert();
             d.Cancel();
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The "closed" case leaves the dataset closed, and the cases after it need it open.
        if (!ds.Active()) ds.Open();
        // Drops the record that the edit, insert and append cases leave open. It also runs in
        // Browse, before the first case, and has to pass there without an error.
        ds.Cancel();
        c.step(ds);
        EXPECT_EQ(ds.IsEditOrInsert(), c.open);
    }
}

// The exception raised in the handler passes through the dataset to the caller, and the step does
// not happen. The first three cases stay in Browse on id 1; the refused post stays in Insert with
// its written id 4.
TEST_F(EditingTest, AbortInABeforeEventCancelsTheStepSilently) {
    struct Case {
        const char *name;
        // A pointer to member lets one loop set a different handler for each case.
        DataSetEvent DataSet::*event;
        std::function<void(DataSet &)> step;
        DataSetState stateAfter;
        int recordsAfter;
    };
    const Case cases[] = {
        {"before insert", &DataSet::BeforeInsert, [](DataSet &d) { d.Append(); }, DataSetState::Browse, 3},
        {"before edit", &DataSet::BeforeEdit, [](DataSet &d) { d.Edit(); }, DataSetState::Browse, 3},
        {"before delete", &DataSet::BeforeDelete, [](DataSet &d) { d.Delete(); }, DataSetState::Browse, 3},
        {"before post", &DataSet::BeforePost,
         [](DataSet &d) {
             // This Append goes through, as only BeforePost aborts here. The new record is not
             // counted until it is posted, so the count is still 3.
             d.Append();
             d.FieldByName("id").SetAsInteger(4);
             d.Post();
         },
         DataSetState::Insert, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cancel comes before the move: leaving an open record posts it, as EventOrder shows for
        // Next, and that would add a row.
        ds.Cancel();
        ds.First();
        ds.*(c.event) = [](DataSet *) { rtl::Abort(); };
        EXPECT_THROW(c.step(ds), rtl::EAbort);
        EXPECT_EQ(ds.State(), c.stateAfter);
        EXPECT_EQ(ds.RecordCount(), c.recordsAfter);
        // The id shows which record is current: 4 is the unposted one, 1 the first stored row.
        EXPECT_EQ(ds.FieldByName("id").AsInteger(), c.stateAfter == DataSetState::Insert ? 4 : 1);
        // Left in place, the handler would stop later cases too: an aborting BeforeInsert would
        // end the post case at its Append.
        ds.*(c.event) = nullptr;
    }
}

TEST_F(EditingTest, NonNumericTextKeepsTheRecordInEditState) {
    ds.Edit();
    ds.FieldByName("valor").SetAsString(QStringLiteral("12,34"));
    // The failed conversion leaves the value written before it, so the edit can go on and be
    // posted with 12,34.
    EXPECT_THROW(ds.FieldByName("valor").SetAsString(QStringLiteral("doze")), rtl::EConvertError);
    EXPECT_EQ(ds.State(), DataSetState::Edit);
    // Raw currency counts ten-thousandths: 12.34 * 10000 = 123400.
    EXPECT_EQ(ds.FieldByName("valor").AsCurrency(), rtl::Currency::fromRaw(123400));
    ds.Post();
    EXPECT_EQ(ds.FieldByName("valor").AsString(), QStringLiteral("12,34"));
}

TEST_F(EditingTest, OldAndNewValuesAndModifiedBlob) {
    // Cached updates keep the row's original values beyond the Post, which the old value and the
    // update status below depend on.
    ds.SetCachedUpdates(true);
    ds.Edit();
    ds.FieldByName("nome").SetAsString(QStringLiteral("novo"));
    EXPECT_EQ(ds.FieldByName("nome").OldValue().toString(), QStringLiteral("n1"));
    EXPECT_EQ(ds.FieldByName("nome").NewValue().toString(), QStringLiteral("novo"));
    // Modified is kept per field: the write to nome does not mark foto, though the record as a
    // whole counts as modified.
    EXPECT_FALSE(ds.FieldByName("foto").Modified());
    ds.FieldByName("foto").SetAsString(QStringLiteral("bytes"));
    EXPECT_TRUE(ds.FieldByName("foto").Modified());
    EXPECT_TRUE(ds.Modified());
    ds.Post();
    EXPECT_EQ(ds.RowUpdateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(ds.FieldByName("nome").OldValue().toString(), QStringLiteral("n1")); // until the cache is committed
    // Committing makes the current values the originals, so the old value goes from n1 to novo.
    ds.CommitUpdates();
    EXPECT_EQ(ds.FieldByName("nome").OldValue().toString(), QStringLiteral("novo"));
}

TEST_F(EditingTest, WritesOutsideEditStateAndToReadOnlyFieldsAreRefused) {
    // A write while browsing does not start an edit by itself; it throws.
    EXPECT_THROW(ds.FieldByName("nome").SetAsString(QStringLiteral("x")), rtl::EDatabaseError);
    ds.FieldByName("id").SetReadOnly(true);
    // The dataset itself can be edited here, so the two refusals below come from the field being
    // read-only. Clear counts as a write like any other.
    ds.Edit();
    EXPECT_THROW(ds.FieldByName("id").SetAsInteger(5), rtl::EDatabaseError);
    EXPECT_THROW(ds.FieldByName("id").Clear(), rtl::EDatabaseError);
}

// A text field reads the row's stored text while browsing, the edit buffer while a record is edited
// or inserted, and the stored text again once the edit is cancelled or posted.
TEST_F(EditingTest, ATextFieldReadsTheStoredTextOrTheEditBuffer) {
    // One reference serves the whole test: a Field reads whichever record is current, so it
    // follows moves, edits and posts.
    Field &nome = ds.FieldByName("nome");
    ds.Next();
    EXPECT_EQ(nome.AsString(), QStringLiteral("n2"));
    ds.Edit();
    EXPECT_EQ(nome.AsString(), QStringLiteral("n2"));
    nome.SetAsString(QStringLiteral("editado"));
    EXPECT_EQ(nome.AsString(), QStringLiteral("editado"));
    ds.Cancel();
    EXPECT_EQ(nome.AsString(), QStringLiteral("n2"));
    ds.Edit();
    nome.Clear();
    EXPECT_EQ(nome.AsString(), QString());
    ds.Post();
    // An empty QString equals a null one, so only IsNull shows that the cleared value was posted
    // as null.
    EXPECT_TRUE(nome.IsNull());
    EXPECT_EQ(nome.AsString(), QString());
    ds.Append();
    EXPECT_EQ(nome.AsString(), QString());
    nome.SetAsString(QStringLiteral("n4"));
    EXPECT_EQ(nome.AsString(), QStringLiteral("n4"));
    ds.Post();
    EXPECT_EQ(nome.AsString(), QStringLiteral("n4"));
    // Row 1 was never edited, so n1 proves that the read follows the cursor and not the last
    // buffer.
    ds.First();
    EXPECT_EQ(nome.AsString(), QStringLiteral("n1"));
}

TEST_F(EditingTest, InsertGoesBeforeTheCurrentRowAndAppendAtTheEnd) {
    ds.Next(); // on 2
    // The new row takes position 2, and the row with id 2 moves to position 3.
    ds.Insert();
    ds.FieldByName("id").SetAsInteger(15);
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 2);
    // The cursor is on position 2 of 4 here and has no effect on where the row goes.
    ds.Append();
    ds.FieldByName("id").SetAsInteger(99);
    ds.Post();
    QList<qint64> ids;
    for (ds.First(); !ds.Eof(); ds.Next()) ids.append(ds.FieldByName("id").AsInteger());
    EXPECT_EQ(ids, (QList<qint64>{1, 15, 2, 3, 99}));
}

TEST_F(EditingTest, AnAppendedRowThatTheFilterHidesLeavesTheCursorWhereItWas) {
    ds.SetFilter(QStringLiteral("id < 10"));
    ds.SetFiltered(true);
    ds.Last(); // on 3
    ds.Append();
    ds.FieldByName("id").SetAsInteger(50);
    ds.Post();
    // RecordCount counts the rows the filter lets through: four are stored, three are seen.
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName("id").AsInteger(), 3);
    ds.Append();
    ds.FieldByName("id").SetAsInteger(4);
    ds.Post();
    // RecNo counts visible rows as well: id 4 is stored fifth but shown fourth.
    EXPECT_EQ(ds.RecNo(), 4);
    EXPECT_EQ(ds.FieldByName("id").AsInteger(), 4);
    ds.SetFiltered(false);
    QList<qint64> ids;
    for (ds.First(); !ds.Eof(); ds.Next()) ids.append(ds.FieldByName("id").AsInteger());
    // With the filter off, 50 stands before 4, in the order they were posted.
    EXPECT_EQ(ids, (QList<qint64>{1, 2, 3, 50, 4}));
}

// A whole row appended at once lands where Append, the writes and Post put it, with the same status.
TEST(AppendStored, FilesTheRowAsAnAppendWouldWhenNothingWatches) {
    MemoryDataset ds;
    ds.AddFieldDef(QStringLiteral("ID"), FieldType::Integer);
    ds.AddFieldDef(QStringLiteral("NOME"), FieldType::String, 20);
    ds.AddFieldDef(QStringLiteral("VALOR"), FieldType::Float);
    ds.SetCachedUpdates(true);
    ds.Open();
    ds.Append();
    ds.FieldByName("id").SetAsInteger(1);
    ds.Post();
    ds.First();
    ASSERT_TRUE(ds.CanAppendStored());
    // Values go in field order, and an invalid QVariant stores a null.
    ds.AppendStored({QVariant(qint64(2)), QVariant(QStringLiteral("dois")), QVariant()});
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.FieldByName("id").AsInteger(), 2);
    EXPECT_EQ(ds.FieldByName("nome").AsString(), QStringLiteral("dois"));
    EXPECT_TRUE(ds.FieldByName("valor").IsNull());
    EXPECT_EQ(ds.RowUpdateStatus(), UpdateStatus::Inserted);
    // Both rows are uncommitted inserts, the posted one and the appended one, so cancelling takes
    // the count from 2 to 0.
    ds.CancelUpdates();
    EXPECT_EQ(ds.RecordCount(), 0);

    // A row the filter hides is kept, and the cursor stays.
    ds.SetFilter(QStringLiteral("id < 10"));
    ds.SetFiltered(true);
    // The list may be shorter than the fields: only ID is given.
    ds.AppendStored({QVariant(qint64(3))});
    ds.AppendStored({QVariant(qint64(30))});
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("id").AsInteger(), 3);
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 2);
}

// A row whose cells were written in the store lands as its values would; watched, it takes the edits'
// way, and without cached updates it is no pending change.
TEST(AppendStored, ARowWrittenInTheStoreLandsAsItsValuesWould) {
    MemoryDataset ds;
    ds.AddFieldDef(QStringLiteral("ID"), FieldType::Integer);
    ds.AddFieldDef(QStringLiteral("NOME"), FieldType::String, 20);
    ds.AddFieldDef(QStringLiteral("VALOR"), FieldType::Float);
    ds.SetCachedUpdates(true);
    ds.Open();
    RowStore &store = ds.StoreForAppend();
    // Builds a row of three cells in field order: ID, NOME, VALOR. The null cell is written
    // explicitly too. The row comes from the dataset's own store, whose reference is used until
    // the end of the test.
    const auto linha = [&store](qint64 id, const QString &nome) {
        const RowStore::Slot row = store.allocateRow(3);
        row.cells[0] = store.encodeInt64(id);
        row.cells[1] = store.encodeText(nome, 1);
        row.cells[2] = RowStore::nullCell();
        return row;
    };
    ASSERT_TRUE(ds.CanAppendStored());
    ds.AppendStored(linha(2, QStringLiteral("dois")));
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(ds.FieldByName("id").AsInteger(), 2);
    EXPECT_EQ(ds.FieldByName("nome").AsString(), QStringLiteral("dois"));
    EXPECT_TRUE(ds.FieldByName("valor").IsNull());
    EXPECT_EQ(ds.RowUpdateStatus(), UpdateStatus::Inserted);

    int posts = 0;
    ds.AfterPost = [&posts](DataSet *) { ++posts; };
    // One handler closes the direct way, yet AppendStored still takes the row: it goes through a
    // real post, which the counter sees once.
    ASSERT_FALSE(ds.CanAppendStored());
    ds.AppendStored(linha(3, QStringLiteral("tres")));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FieldByName("id").AsInteger(), 3);
    EXPECT_EQ(ds.FieldByName("nome").AsString(), QStringLiteral("tres"));
    EXPECT_TRUE(ds.FieldByName("valor").IsNull());
    ds.CancelUpdates();
    EXPECT_EQ(ds.RecordCount(), 0);

    ds.AfterPost = nullptr;
    // CancelUpdates has already emptied the cache, so nothing is pending when cached updates are
    // turned off.
    ds.SetCachedUpdates(false);
    ds.AppendStored(linha(4, QStringLiteral("quatro")));
    EXPECT_EQ(ds.FieldByName("id").AsInteger(), 4);
    EXPECT_EQ(ds.RowUpdateStatus(), UpdateStatus::Unmodified);
    EXPECT_FALSE(ds.UpdatesPending());
}

// Each case adds one thing to a dataset that has no handlers. A handler counts even if a plain
// append would not fire it, such as BeforeCancel.
TEST(AppendStored, AnythingWatchingTheDatasetTakesTheEditsWay) {
    struct Caso {
        const char *nome;
        std::function<void(MemoryDataset &)> prepara;
    } const casos[] = {
        {"an event", [](MemoryDataset &d) { d.AfterPost = [](DataSet *) {}; }},
        {"a cancel event", [](MemoryDataset &d) { d.BeforeCancel = [](DataSet *) {}; }},
        {"a change handler", [](MemoryDataset &d) { d.FieldByName("id").OnChange = [](Field *) {}; }},
        {"a read-only field", [](MemoryDataset &d) { d.FieldByName("nome").SetReadOnly(true); }},
        {"a required field", [](MemoryDataset &d) { d.FieldByName("nome").SetRequired(true); }},
        {"an edit pending", [](MemoryDataset &d) { d.Edit(); }},
        {"read-only", [](MemoryDataset &d) { d.SetReadOnly(true); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new dataset for each case, since what one case sets would also close the direct way
        // for the next.
        MemoryDataset ds;
        ds.AddFieldDef(QStringLiteral("ID"), FieldType::Integer);
        ds.AddFieldDef(QStringLiteral("NOME"), FieldType::String, 20);
        ds.Open();
        // Appended before the case is prepared, so that the pending edit has a row to open.
        ds.AppendStored({QVariant(qint64(1)), QVariant(QStringLiteral("um"))});
        c.prepara(ds);
        EXPECT_FALSE(ds.CanAppendStored());
    }
}

TEST_F(EditingTest, AppendStoredRunsTheEventsOfAnAppendWhenTheyAreSet) {
    ASSERT_FALSE(ds.CanAppendStored());
    ds.AppendStored({QVariant(qint64(4)), QVariant(QStringLiteral("n4"))});
    // The list is the one EventOrder expects for an insert and a post, so handlers cannot tell the
    // two ways apart.
    EXPECT_EQ(events, (QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll",
                                   "BeforePost", "AfterPost"}));
    EXPECT_EQ(ds.RecordCount(), 4);
    EXPECT_EQ(ds.FieldByName("id").AsInteger(), 4);
    EXPECT_EQ(ds.FieldByName("nome").AsString(), QStringLiteral("n4"));
}

} // namespace
} // namespace kf::db

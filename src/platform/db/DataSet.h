#pragma once
// The dataset: fields over rows held in memory, navigation in both directions, the edit states,
// events, cached updates, bookmarks, Locate and filters. Query, Table and MemoryDataset derive
// from it and supply the rows.

#include "platform/db/Field.h"
#include "platform/db/RowStore.h"
#include "platform/db/Types.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace kf::db {

class DataSource;
class Database;
class FilterExpression;

// Where a bookmark points: the row's identity, and its values to find it again after a refresh.
struct Bookmark {
    quint64 id = 0;
    QList<QVariant> values;
    bool IsValid() const { return id != 0; }
};

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };
using LocateOptions = QFlags<LocateOption>;

// Events of a dataset: each Before event may cancel its step with rtl::Abort().
using DataSetEvent = std::function<void(class DataSet *)>;

class DataSet : public QObject {
public:
    explicit DataSet(QObject *owner = nullptr);
    ~DataSet() override;

    // The original's class name ("TQuery", "TTable", ...).
    virtual const char *ClassName() const { return "TDataSet"; }
    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }

    // Opening and closing.
    void Open();
    void Close();
    bool Active() const { return m_state != DataSetState::Inactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    DataSetState State() const { return m_state; }
    // In Edit or Insert: a record is open for changes and not yet posted.
    bool IsEditOrInsert() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }

    // Fields.
    int FieldCount() const { return int(m_fields.size()); }
    Field &Fields(int index) const;
    // Raises "Field 'name' not found"; names compare without regard to case.
    Field &FieldByName(const QString &name) const;
    Field *FindField(const QString &name) const;
    QStringList FieldNames() const;
    // Changes whenever the field objects may have changed (opening, closing, new definitions): a
    // caller that keeps a field's place knows it still holds while this stays the same.
    quint64 FieldsVersion() const { return m_fieldsVersion; }

    // Navigation.
    bool IsEmpty() const { return m_view.empty() && m_state != DataSetState::Insert; }
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    int RecordCount() const { return int(m_view.size()); }
    // 1-based position of the current record; 0 when there is none.
    int RecNo() const { return m_cur < 0 ? 0 : m_cur + 1; }
    void SetRecNo(int recNo);

    // Rows read forward a window at a time, for a walk from the first row to the last that needs no
    // whole copy of the result: Next past the window's last row reads the next window in its place
    // (the last row stays current at the end); First from a later window runs the statement again.
    // RecNo, RecordCount and valueAt count the window's rows. Takes effect when the dataset opens.
    bool UniDirectional() const { return m_uniDirectional; }
    void SetUniDirectional(bool uniDirectional) { m_uniDirectional = uniDirectional; }

    // Editing.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();
    // Posts a pending edit that was modified, cancels one that was not.
    void CheckBrowseMode();
    // A whole row at once, for a dataset nothing watches (browse state, modifiable, no events, no data
    // sources, no field with a change handler or read-only or required): one stored value per field
    // (as Field::normalize gives it; an invalid QVariant is null) appended as Append, those writes and
    // Post would. Elsewhere AppendStored is Append, SetAsVariant of every value that is not null and Post.
    bool CanAppendStored() const;
    void AppendStored(QList<QVariant> values);
    // The same of a row whose cells the caller wrote in the dataset's store: StoreForAppend's
    // allocateRow of FieldCount() cells, each one written with the store's encoders. Where the
    // dataset is watched, the row's values go the edits' way as above.
    RowStore &StoreForAppend() { return m_store; }
    // asked: the caller asked CanAppendStored once for its run of rows and nothing it did since can
    // have changed the answer, so that the fields are not walked again for every row.
    void AppendStored(RowStore::Slot row, bool asked = false);
    // Room for count more rows, for a caller that knows how many it will append.
    void ReserveRows(qsizetype count);
    bool Modified() const { return m_modified; }
    bool CanModify() const;
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // Cached updates: posts stay in the dataset until ApplyUpdates writes them.
    bool CachedUpdates() const { return m_cachedUpdates; }
    void SetCachedUpdates(bool cached);
    bool UpdatesPending() const;
    // Writes every pending change (posting an open edit first), in the order they were made, inside
    // the database's transaction (one of its own when none is open). A failure leaves the cache and
    // the record as they were.
    void ApplyUpdates();
    // Forgets the pending changes once they are written.
    void CommitUpdates();
    // Discards every pending change: deleted rows come back, inserted ones go, edits are undone.
    void CancelUpdates();
    UpdateStatus RowUpdateStatus() const;

    // Bookmarks and searching.
    Bookmark GetBookmark() const;
    void GotoBookmark(const Bookmark &bookmark);
    bool BookmarkValid(const Bookmark &bookmark) const;
    // keyFields "A;B"; values one QVariant or a QVariantList with one value per field.
    bool Locate(const QString &keyFields, const QVariant &values, LocateOptions options = {});

    // Filter in the grammar "(a = 1) and (b <> 'x') or c >= 2".
    const QString &Filter() const { return m_filterText; }
    void SetFilter(const QString &filter);
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool filtered);

    // Controls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    DataSetEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    DataSetEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit, BeforePost, AfterPost;
    DataSetEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    // Runs on a fresh record of Insert/Append, before AfterInsert; writes do not mark it modified.
    DataSetEvent OnNewRecord;

    // Used by fields, data sources and the item model.
    QVariant fieldValue(int field) const;
    // The current row's stored cell of a field, for a read in the value's own kind (RowStore's
    // readers, storedCells's text); false while a record is edited or where no row is current.
    bool fieldCell(int field, RowStore::Cell &cell) const {
        if (IsEditOrInsert()) return false;
        const Row *row = currentRowPtr();
        if (!row) return false;
        cell = m_store.cell(row->values, field);
        if (RowStore::isUnread(cell)) [[unlikely]]
            cell = m_store.cell(row->values, readAgain(field));
        else
            markRead(field);
        return true;
    }
    const RowStore &storedCells() const { return m_store; }
    QVariant oldFieldValue(int field) const;
    bool fieldModified(int field) const;
    // False when the write changed nothing that needs telling (never: kept for field OnChange).
    bool setFieldValue(int field, const QVariant &stored);
    // Value of a visible row (0-based) without moving; the edit buffer for the current one.
    QVariant valueAt(int row, int field) const;
    QString displayTextAt(int row, int field) const;
    void addDataSource(DataSource *source);
    void removeDataSource(DataSource *source);
    // The database this dataset writes through; nullptr for memory datasets.
    virtual Database *database() const { return nullptr; }

protected:
    struct Row {
        RowStore::Slot values;    // in the dataset's store
        QList<QVariant> original; // the stored values while a cached change is pending
        UpdateStatus status = UpdateStatus::Unmodified;
        quint64 id = 0;
        quint64 changeSeq = 0;
    };
    enum class ApplyKind { Insert, Modify, Delete };

    // Subclasses fill the fields and rows: openCursor calls defineFields and appendLoadedRow.
    virtual void openCursor() = 0;
    virtual void closeCursor() {}
    // Writes one change to the database; raises on failure. Default: nothing to write.
    virtual void applyRow(ApplyKind kind, const QList<QVariant> &values, const QList<QVariant> &old);
    // Whether Edit/Insert/Delete are allowed at all.
    virtual bool modifiable() const { return true; }
    // Forward reading: appends the next window of rows (fromStart: the first one, the result read
    // again) and says whether more rows follow them. openCursor tells the same of its first window
    // with setMoreRows.
    virtual bool readWindow(bool fromStart) {
        (void)fromStart;
        return false;
    }
    void setMoreRows(bool more) { m_moreRows = more; }
    // Forward reading of a dataset nothing writes through: once its rows have been read, each later
    // window decodes only the columns read so far (null: every column). A read of a column a window
    // left unread reads that window again with every column, the same rows from the same statement
    // run again, before its value is given.
    const std::vector<quint8> *columnsToDecode() const;
    // The reader's columns are defined (addField of each): what was read of another result's columns
    // is forgotten.
    void resultFieldsDefined();
    // While a window is read again: the result's columns are those already defined, and its rows go
    // in place of the window's.
    bool readingWindowAgain() const { return m_readingAgain; }
    // Raises: the rows read again are not the rows the window held.
    [[noreturn]] void resultChanged() const;

    void clearFields();
    // Starts defining the fields again (a block's later result replaces an earlier one).
    void beginFieldDefinitions() { m_fieldCursor = 0; }
    Field &addField(const QString &name, FieldType type, int size = 0);
    // A row whose values the reader wrote into the dataset's store.
    void appendLoadedRow(RowStore::Slot values);
    RowStore &rowStore() { return m_store; }
    void reserveRows(std::size_t count) { m_rows.reserve(count); }
    QVariant storedValue(const Row &row, int field) const {
        if (RowStore::isUnread(m_store.cell(row.values, field))) return m_store.value(row.values, readAgain(field));
        markRead(field);
        return m_store.value(row.values, field);
    }
    QList<QVariant> storedValues(const Row &row) const {
        completeWindow();
        return m_store.values(row.values);
    }
    void store(Row &row, const QList<QVariant> &values) { m_store.write(row.values, values); }
    void clearRows();
    void notifyDataSetChanged();
    void notifyStateChanged();
    void notifyScrolled();
    void notifyRecordChanged(Field *field);
    void notifyUpdateData();

private:
    void checkActive() const;
    void checkBrowse();
    void doEvent(const DataSetEvent &event) {
        if (event) event(this);
    }
    void rebuildView();
    bool rowVisible(const Row &row) const;
    void setState(DataSetState state);
    void moveTo(int position, bool runEvents);
    void resetPosition();
    void beginInsert(bool append);
    Row &currentRow();
    const Row *currentRowPtr() const {
        if (m_cur < 0 || std::size_t(m_cur) >= m_view.size()) return nullptr;
        return &m_rows[std::size_t(m_view[std::size_t(m_cur)])];
    }
    int rowIndexOf(quint64 id) const;
    int viewPositionOfRow(int rowIndex) const;
    void reloadKeepingPosition();
    // The rows of the window readWindow gives in place of those held; false when it has none.
    bool replaceWindow(bool fromStart);
    void markRead(int field) const {
        if (std::size_t(field) < m_columnsRead.size()) m_columnsRead[std::size_t(field)] = 1;
    }
    // The window read again for a read of field, which a row held unread: the rows keep their
    // objects and take the cells read again. The field's index.
    int readAgain(int field) const;
    // Whole rows are asked (edits, bookmarks): the window is read again whole if it left a column
    // unread, and so is the rest of the walk.
    void completeWindow() const;
    void readWindowAgain();
    // AppendStored's Append: the Insert state over the row about to come last, told as Append and
    // Post tell it, with the edit buffer already set.
    void beginStoredAppend();
    // The row an insert posts: its identity, and the edit buffer written (or kept as a pending
    // change under cached updates); a failed write raises before anything changes.
    Row insertedRow();
    // The end of Post for a row appended after every other.
    void finishAppend(Row row);
    // The end of Post: browse state, the cursor on the posted row when it is visible.
    void finishPost(int position, bool visible);

    std::vector<std::unique_ptr<Field>> m_fields;
    RowStore m_store;
    std::vector<Row, LargeAllocator<Row>> m_rows;
    std::vector<int> m_view;
    int m_cur = -1;
    bool m_bof = true;
    bool m_eof = true;
    DataSetState m_state = DataSetState::Inactive;
    QList<QVariant> m_buffer;
    std::vector<bool> m_fieldModified;
    bool m_modified = false;
    bool m_inNewRecord = false;
    int m_insertRowIndex = 0;
    quint64 m_nextId = 1;
    quint64 m_nextChange = 1;
    bool m_cachedUpdates = false;
    bool m_readOnly = false;
    QString m_filterText;
    bool m_filtered = false;
    std::unique_ptr<FilterExpression> m_filter;
    int m_disableCount = 0;
    bool m_uniDirectional = false;
    bool m_moreRows = false;    // forward reading: rows follow the window
    bool m_laterWindow = false; // forward reading: the window is not the result's first
    // Forward reading, the columns a walk reads: per field, whether it was read since the result's
    // columns were defined (kept while a later result has the same names and types, as the
    // batches of one item query have).
    mutable std::vector<quint8> m_columnsRead;
    std::vector<std::pair<QString, FieldType>> m_columnsReadOf;
    enum class Decoding : quint8 { ColumnsRead, Every, None };
    Decoding m_decoding = Decoding::ColumnsRead;
    mutable std::vector<quint8> m_noColumns;
    mutable bool m_partialWindow = false; // the window's rows left columns unread
    bool m_wholeRows = false;             // whole rows were asked: every window decodes every column
    bool m_readingAgain = false;
    bool m_resultChanged = false;                // a window read again failed: no later window is read
    int m_window = 0;                            // the window's place in the result, from 0
    std::vector<RowStore::Slot> m_rowsReadAgain; // the window's rows as read again
    RowStore m_retired; // the cells the window held before it was read again: texts handed out stay
    std::size_t m_fieldCursor = 0;
    quint64 m_fieldsVersion = 0;
    bool m_changedWhileDisabled = false;
    std::vector<QPointer<DataSource>> m_sources;
};

} // namespace kf::db

Q_DECLARE_OPERATORS_FOR_FLAGS(kf::db::LocateOptions)

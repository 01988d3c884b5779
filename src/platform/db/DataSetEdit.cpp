// The edit states and cached updates of DataSet.
#include "platform/db/DataSet.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

#include <algorithm>

namespace kf::db {

// Announces the change only when the state really differs. Methods that must first settle the
// buffer, the cursor or a handler write m_state directly and notify later.
void DataSet::setState(DataSetState state) {
    if (m_state == state) return;
    m_state = state;
    notifyStateChanged();
}

bool DataSet::CanModify() const { return Active() && !m_readOnly && modifiable(); }

void DataSet::checkBrowse() {
    checkActive();
    CheckBrowseMode();
}

// Controls write their pending text first, because that can set m_modified through setFieldValue
// and so decide between Post and Cancel.
void DataSet::CheckBrowseMode() {
    if (!IsEditOrInsert()) return;
    notifyUpdateData();
    if (m_modified)
        Post();
    else
        Cancel();
}

// Values go into m_buffer alone; the row in m_rows stays as it was until Post. Read-only fields
// can be set while OnNewRecord runs, so a handler can give them defaults.
bool DataSet::setFieldValue(int field, const QVariant &stored) {
    if (!IsEditOrInsert()) DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    Field &f = Fields(field);
    if (f.ReadOnly() && !m_inNewRecord)
        DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(f.FieldName()));
    m_buffer[field] = stored;
    m_fieldModified[std::size_t(field)] = true;
    // Defaults set by OnNewRecord do not count as a change, so CheckBrowseMode cancels a new
    // record in which nothing else was entered.
    if (!m_inNewRecord) m_modified = true;
    notifyRecordChanged(&f);
    return true;
}

void DataSet::Edit() {
    checkActive();
    if (IsEditOrInsert()) return;
    if (m_view.empty()) {
        Insert();
        return;
    }
    if (!CanModify()) DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    doEvent(BeforeEdit);
    // The buffer is a copy of the current row, taken after BeforeEdit: a handler that throws
    // leaves the dataset in browse state.
    m_buffer = storedValues(currentRow());
    m_fieldModified.assign(m_fields.size(), false);
    m_modified = false;
    setState(DataSetState::Edit);
    notifyRecordChanged(nullptr);
    doEvent(AfterEdit);
}

// Adds no row yet: it settles an edit in progress, remembers where the new row goes and prepares
// an empty buffer. Post creates the row.
void DataSet::beginInsert(bool append) {
    checkBrowse();
    if (!CanModify()) DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    doEvent(BeforeInsert);
    doEvent(BeforeScroll);
    // The index counts in m_rows, not in the view. With a view of rows 0, 3, 5 and m_cur 1, the
    // new row goes in front of row 3; an append, or an insert without a current row, gets
    // m_rows.size().
    if (append || m_cur < 0)
        m_insertRowIndex = int(m_rows.size());
    else
        m_insertRowIndex = m_view[std::size_t(m_cur)];
    m_buffer = QList<QVariant>(qsizetype(m_fields.size()));
    m_fieldModified.assign(m_fields.size(), false);
    m_modified = false;
    // Set without notifying: setFieldValue needs the insert state for the handler's defaults, but
    // the new state is announced only once they are filled in.
    m_state = DataSetState::Insert;
    m_inNewRecord = true;
    try {
        doEvent(OnNewRecord);
    } catch (...) {
        // The insert state was not announced yet, so going back to browse needs no state
        // notification.
        m_inNewRecord = false;
        m_state = DataSetState::Browse;
        m_buffer.clear();
        throw;
    }
    m_inNewRecord = false;
    notifyStateChanged();
    notifyDataSetChanged();
    doEvent(AfterInsert);
    doEvent(AfterScroll);
}

void DataSet::Insert() { beginInsert(false); }
void DataSet::Append() { beginInsert(true); }

// Does nothing outside edit and insert, so ApplyUpdates can call it unconditionally. A throw from
// a handler, the required check or applyRow comes before the held row changes, and the dataset
// stays in its edit state with the buffer intact.
void DataSet::Post() {
    checkActive();
    if (!IsEditOrInsert()) return;
    notifyUpdateData();
    doEvent(BeforePost);
    // Checked after BeforePost, so that handler can still fill in required fields.
    for (const auto &f : m_fields) {
        const QVariant &v = m_buffer.at(f->Index());
        if (f->Required() && (!v.isValid() || v.isNull()))
            DatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->FieldName()));
    }
    quint64 keepId = 0;
    if (m_state == DataSetState::Insert) {
        Row row = insertedRow();
        store(row, m_buffer);
        keepId = row.id;
        if (m_insertRowIndex >= int(m_rows.size())) {
            finishAppend(std::move(row));
            return;
        }
        m_rows.insert(m_rows.begin() + std::clamp(m_insertRowIndex, 0, int(m_rows.size())), std::move(row));
    } else {
        Row &row = currentRow();
        if (m_cachedUpdates) {
            // The original is saved at the first change only. A value edited from 1 to 2 and then
            // to 3 keeps original 1 and is sent as one change from 1 to 3; an inserted row stays
            // Inserted whatever is edited in it.
            if (row.status == UpdateStatus::Unmodified) {
                row.original = storedValues(row);
                row.status = UpdateStatus::Modified;
                row.changeSeq = m_nextChange++;
            }
        } else {
            // Applied before the held row is overwritten, since storedValues(row) must still give
            // the old values.
            applyRow(ApplyKind::Modify, m_buffer, storedValues(row));
        }
        store(row, m_buffer);
        keepId = row.id;
    }
    rebuildView();
    // Rebuilding can shift positions or filter the row out, so it is looked up again by id; a
    // negative position means it is no longer visible.
    const int pos = viewPositionOfRow(rowIndexOf(keepId));
    finishPost(pos, pos >= 0);
}

// Returns a row without values, which the caller stores. Without cached updates the insert is
// applied here, so a failure leaves m_rows untouched.
DataSet::Row DataSet::insertedRow() {
    Row row;
    row.id = m_nextId++;
    if (m_cachedUpdates) {
        row.status = UpdateStatus::Inserted;
        row.changeSeq = m_nextChange++;
    } else {
        applyRow(ApplyKind::Insert, m_buffer, {});
    }
    return row;
}

// Spares the full rebuildView that Post needs otherwise: the visibility of the new row alone is
// tested.
void DataSet::finishAppend(Row row) {
    // The view keeps the rows' order, so an appended row can only come last in it.
    m_rows.push_back(std::move(row));
    const bool visible = rowVisible(m_rows.back());
    if (visible) m_view.push_back(int(m_rows.size()) - 1);
    finishPost(int(m_view.size()) - 1, visible);
}

// The position counts only when visible is true. Otherwise the cursor stays near its old place:
// m_cur 4 with four rows in the view becomes 3, and an empty view gives -1.
void DataSet::finishPost(int position, bool visible) {
    m_buffer.clear();
    m_modified = false;
    m_state = DataSetState::Browse;
    if (visible)
        m_cur = position;
    else
        m_cur = m_view.empty() ? -1 : std::min(std::max(m_cur, 0), int(m_view.size()) - 1);
    m_bof = m_eof = m_view.empty();
    notifyStateChanged();
    notifyDataSetChanged();
    doEvent(AfterPost);
}

// Dropping the buffer is enough, as the held rows were not touched; m_cur still points where it
// did before the edit or insert.
void DataSet::Cancel() {
    if (!IsEditOrInsert()) return;
    doEvent(BeforeCancel);
    m_buffer.clear();
    m_modified = false;
    m_state = DataSetState::Browse;
    notifyStateChanged();
    notifyDataSetChanged();
    doEvent(AfterCancel);
}

// In insert state there is no row to remove yet, so the new record is cancelled. In edit state the
// buffer is dropped along with the row.
void DataSet::Delete() {
    checkActive();
    if (m_state == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (m_view.empty()) DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (!CanModify()) DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    doEvent(BeforeDelete);
    doEvent(BeforeScroll);
    const int rowIndex = m_view[std::size_t(m_cur)];
    Row &row = m_rows[std::size_t(rowIndex)];
    if (!m_cachedUpdates) {
        const QList<QVariant> values = storedValues(row);
        applyRow(ApplyKind::Delete, values, values);
        m_rows.erase(m_rows.begin() + rowIndex);
    } else if (row.status == UpdateStatus::Inserted) {
        // The database was not sent this row, so it disappears without leaving a pending delete.
        m_rows.erase(m_rows.begin() + rowIndex);
    } else {
        // A row already modified keeps its earlier original, the values the delete is applied
        // with. It stays in m_rows as Deleted until CommitUpdates or CancelUpdates.
        if (row.status == UpdateStatus::Unmodified) row.original = storedValues(row);
        row.status = UpdateStatus::Deleted;
        row.changeSeq = m_nextChange++;
    }
    m_buffer.clear();
    m_modified = false;
    m_state = DataSetState::Browse;
    const int at = m_cur;
    rebuildView();
    // The cursor keeps its position and so lands on the following row; deleting position 2 of a
    // three-row view moves it to 1.
    m_cur = m_view.empty() ? -1 : std::min(at, int(m_view.size()) - 1);
    m_bof = m_view.empty() || m_cur == 0;
    m_eof = m_view.empty();
    notifyStateChanged();
    notifyDataSetChanged();
    doEvent(AfterDelete);
    doEvent(AfterScroll);
}

void DataSet::Refresh() {
    checkBrowse();
    reloadKeepingPosition();
}

void DataSet::reloadKeepingPosition() {
    // Taken before clearRows and holding a copy of the values, by which the record is looked for
    // among the reloaded rows.
    const Bookmark mark = GetBookmark();
    const int at = m_cur;
    clearRows();
    m_fieldCursor = 0;
    try {
        openCursor();
    } catch (...) {
        // The old rows are already gone, so a failed reopening closes the dataset.
        Close();
        throw;
    }
    m_fields.resize(m_fieldCursor);
    rebuildView();
    resetPosition();
    if (mark.IsValid() && BookmarkValid(mark)) {
        // Quietly: a refresh does not scroll.
        completeWindow();
        for (std::size_t i = 0; i < m_view.size(); ++i)
            if (m_store.equals(m_rows[std::size_t(m_view[i])].values, mark.values)) {
                // Of several rows with equal values the first becomes current.
                m_cur = int(i);
                break;
            }
    } else if (!m_view.empty()) {
        // The record is gone, so the old position is kept within range: position 7 with five rows
        // left becomes 4.
        m_cur = std::min(std::max(at, 0), int(m_view.size()) - 1);
    }
    m_bof = m_cur <= 0;
    m_eof = m_view.empty();
    notifyDataSetChanged();
}

// Does nothing here: without an override, Post and Delete change only the rows held in memory.
void DataSet::applyRow(ApplyKind, const QList<QVariant> &, const QList<QVariant> &) {}

// ---- cached updates ----

void DataSet::SetCachedUpdates(bool cached) {
    if (cached == m_cachedUpdates) return;
    // Switching caching off while open discards the pending changes; it does not apply them.
    if (!cached && Active()) CancelUpdates();
    m_cachedUpdates = cached;
}

bool DataSet::UpdatesPending() const {
    // A record still being entered has no row status yet. It counts as pending with cached updates
    // only; an insert counts even before anything is typed.
    if (m_state == DataSetState::Insert || (m_state == DataSetState::Edit && m_modified)) return m_cachedUpdates;
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &r) { return r.status != UpdateStatus::Unmodified; });
}

UpdateStatus DataSet::RowUpdateStatus() const {
    const Row *row = currentRowPtr();
    return row ? row->status : UpdateStatus::Unmodified;
}

// Sends the pending rows but leaves their statuses and originals in place, so a failed run loses
// nothing. CommitUpdates is the step that clears them.
void DataSet::ApplyUpdates() {
    checkActive();
    if (!m_cachedUpdates) DatabaseError(QStringLiteral("Cannot perform this operation when cached updates are off"));
    Post();
    std::vector<int> pending;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].status != UpdateStatus::Unmodified) pending.push_back(int(i));
    if (pending.empty()) return;
    // Changes are sent in the order they were numbered, not in row order, so a row inserted first
    // goes out before a later change to a row above it.
    std::sort(pending.begin(), pending.end(),
              [this](int a, int b) { return m_rows[std::size_t(a)].changeSeq < m_rows[std::size_t(b)].changeSeq; });
    Database *db = database();
    // A transaction the caller has begun is neither committed nor rolled back here.
    const bool ownTransaction = db && !db->InTransaction();
    if (ownTransaction) db->StartTransaction();
    try {
        for (int i : pending) {
            const Row &row = m_rows[std::size_t(i)];
            switch (row.status) {
            case UpdateStatus::Inserted: applyRow(ApplyKind::Insert, storedValues(row), {}); break;
            case UpdateStatus::Modified: applyRow(ApplyKind::Modify, storedValues(row), row.original); break;
            case UpdateStatus::Deleted: applyRow(ApplyKind::Delete, row.original, row.original); break;
            case UpdateStatus::Unmodified: break;
            }
        }
    } catch (...) {
        if (ownTransaction && db->InTransaction()) db->Rollback();
        throw;
    }
    if (ownTransaction) db->Commit();
}

// Sends nothing to the database: it makes the present values the new starting point and drops the
// rows marked Deleted.
void DataSet::CommitUpdates() {
    checkActive();
    const Row *cur = currentRowPtr();
    const quint64 keep = cur ? cur->id : 0;
    std::erase_if(m_rows, [](const Row &r) { return r.status == UpdateStatus::Deleted; });
    for (Row &r : m_rows) {
        r.status = UpdateStatus::Unmodified;
        r.original.clear();
    }
    rebuildView();
    const int pos = viewPositionOfRow(rowIndexOf(keep));
    if (pos >= 0) m_cur = pos;
}

void DataSet::CancelUpdates() {
    checkActive();
    // The open buffer goes first, as it belongs to no row status.
    Cancel();
    const Row *cur = currentRowPtr();
    const quint64 keep = cur ? cur->id : 0;
    const int at = m_cur;
    std::erase_if(m_rows, [](const Row &r) { return r.status == UpdateStatus::Inserted; });
    for (Row &r : m_rows) {
        // Goes back to the values before the first cached change, however many edits followed.
        if (r.status == UpdateStatus::Modified || r.status == UpdateStatus::Deleted) store(r, r.original);
        r.status = UpdateStatus::Unmodified;
        r.original.clear();
    }
    rebuildView();
    const int pos = viewPositionOfRow(rowIndexOf(keep));
    // The cursor follows its row by id; if that was an inserted row, now removed, it keeps the old
    // position within range.
    m_cur = pos >= 0 ? pos : (m_view.empty() ? -1 : std::min(std::max(at, 0), int(m_view.size()) - 1));
    m_bof = m_cur <= 0;
    m_eof = m_view.empty();
    notifyDataSetChanged();
}

} // namespace kf::db

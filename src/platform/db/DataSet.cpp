/*
 * Implements the common part of a dataset: opening and closing, the field list, the rows in memory
 * and the cursor over them. Open has the subclass's openCursor define fields and load rows into
 * m_rows, whose cells lie in m_store. rebuildView then lists the visible rows' indexes in m_view,
 * and m_cur is a position in m_view, not in m_rows. Reads follow that path, or take m_buffer while
 * a record is edited. The notify methods pass moves and changes to the attached data sources.
 */
#include "platform/db/DataSet.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/FilterExpression.h"

#include <utility>

namespace kf::db {
DataSet::DataSet(QObject *owner) : QObject(owner) {}

DataSet::~DataSet() {
    for (const QPointer<DataSource> &source : m_sources)
        if (source && source->DataSet() == this) source->detachFromDataSet();
}

void DataSet::checkActive() const {
    if (!Active()) DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// ---- opening and closing ----

void DataSet::Open() {
    if (Active()) return;
    doEvent(BeforeOpen);
    doEvent(BeforeScroll);
    clearRows();
    clearFields();
    try {
        openCursor();
    } catch (...) {
        // The state is still Inactive here, so dropping the partial rows and fields leaves the
        // dataset closed when openCursor raises.
        clearRows();
        clearFields();
        closeCursor();
        throw;
    }
    // beginFieldDefinitions may restart the definitions for a later result: if that one has 3
    // fields, matching the first 3 of 5, m_fieldCursor is 3 and the last 2 are dropped.
    m_fields.resize(m_fieldCursor);
    ++m_fieldsVersion;
    m_state = DataSetState::Browse;
    rebuildView();
    resetPosition();
    notifyStateChanged();
    notifyDataSetChanged();
    doEvent(AfterOpen);
    doEvent(AfterScroll);
}

void DataSet::Close() {
    if (!Active()) return;
    doEvent(BeforeClose);
    // Set before the cursor and rows go, so Active() is already false in closeCursor and in the
    // notifications. An edit still open here is dropped, not posted.
    m_state = DataSetState::Inactive;
    m_modified = false;
    m_buffer.clear();
    closeCursor();
    clearRows();
    clearFields();
    notifyStateChanged();
    notifyDataSetChanged();
    doEvent(AfterClose);
}

void DataSet::clearFields() {
    m_fields.clear();
    m_fieldCursor = 0;
    ++m_fieldsVersion;
}

// A refresh defines the same fields again: the objects are kept, so references taken by callers and
// the display settings made after opening stay valid.
Field &DataSet::addField(const QString &name, FieldType type, int size) {
    const std::size_t at = m_fieldCursor++;
    if (at < m_fields.size() && m_fields[at]->FieldName() == name && m_fields[at]->DataType() == type)
        return *m_fields[at];
    // From the first mismatch on, the old fields go: with A, B, C defined, a new A, X keeps A,
    // drops B and C and adds X.
    m_fields.resize(at);
    m_fields.push_back(CreateField(this, int(at), name, type, size));
    ++m_fieldsVersion;
    return *m_fields.back();
}

void DataSet::appendLoadedRow(RowStore::Slot values) {
    // Rows read again are only packed and set aside, so the rows in m_rows keep their ids.
    if (m_readingAgain) {
        m_rowsReadAgain.push_back(m_store.pack(values));
        return;
    }
    Row row;
    // A result's rows repeat most of their values: each keeps those in which it differs.
    row.values = m_store.pack(values);
    row.id = m_nextId++;
    m_rows.push_back(std::move(row));
}

bool DataSet::CanAppendStored() const {
    if (m_state != DataSetState::Browse || !CanModify()) return false;
    if (BeforeInsert || AfterInsert || BeforeScroll || AfterScroll || OnNewRecord || BeforePost || AfterPost ||
        BeforeCancel || AfterCancel)
        return false;
    for (const QPointer<DataSource> &source : m_sources)
        if (source) return false;
    for (const auto &f : m_fields)
        if (f->OnChange || f->ReadOnly() || f->Required()) return false;
    return true;
}

void DataSet::AppendStored(QList<QVariant> values) {
    if (!CanAppendStored()) {
        Append();
        for (int i = 0; i < FieldCount() && i < values.size(); ++i)
            if (values[i].isValid()) Fields(i).SetAsVariant(values[i]);
        Post();
        return;
    }
    // Append's state, with the values as the edit buffer; Post writes the buffer into the row's cells.
    values.resize(qsizetype(m_fields.size()));
    m_buffer = std::move(values);
    beginStoredAppend();
    // insertedRow raises on a failed write; as it runs before finishAppend, no row is added then
    // and the dataset stays in Insert.
    Row row = insertedRow();
    store(row, m_buffer);
    finishAppend(std::move(row));
}

void DataSet::AppendStored(RowStore::Slot row, bool asked) {
    // With asked, only the browse state is checked again; a slot whose cell count differs from the
    // field count still goes the values' way.
    if (!(asked ? m_state == DataSetState::Browse : CanAppendStored()) || row.count != FieldCount()) {
        AppendStored(m_store.values(row));
        return;
    }
    // As the values' way above, with the cells in place of the buffer: only a write to the
    // database reads the row's values.
    if (!m_cachedUpdates) m_buffer = m_store.values(row);
    beginStoredAppend();
    Row inserted = insertedRow();
    inserted.values = row;
    finishAppend(std::move(inserted));
}

void DataSet::beginStoredAppend() {
    m_insertRowIndex = int(m_rows.size());
    m_fieldModified.assign(m_fields.size(), false);
    m_modified = false;
    m_state = DataSetState::Insert;
    notifyStateChanged();
    notifyDataSetChanged();
    // Post's first step, as Post takes it.
    notifyUpdateData();
}

void DataSet::ReserveRows(qsizetype count) {
    if (count <= 0) return;
    m_rows.reserve(m_rows.size() + std::size_t(count));
    m_view.reserve(m_view.size() + std::size_t(count));
    // One cell per field: 100 more rows of 8 fields reserve 800 cells.
    m_store.reserve(std::size_t(count) * m_fields.size());
}

// m_nextId is not set back, so a row loaded later does not get the id of one dropped here, and an
// old bookmark cannot match it by id.
void DataSet::clearRows() {
    m_rows.clear();
    m_store.clear();
    m_retired.clear();
    m_partialWindow = false;
    m_resultChanged = false;
    m_window = 0;
    m_view.clear();
    m_cur = -1;
    m_bof = m_eof = true;
    m_moreRows = false;
    m_laterWindow = false;
}

// ---- fields ----

Field &DataSet::Fields(int index) const {
    if (index < 0 || index >= FieldCount()) DatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return *m_fields[std::size_t(index)];
}

Field *DataSet::FindField(const QString &name) const {
    for (const auto &f : m_fields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field &DataSet::FieldByName(const QString &name) const {
    if (Field *f = FindField(name)) return *f;
    const QString prefix = objectName().isEmpty() ? QString() : objectName() + QStringLiteral(": ");
    DatabaseError(prefix + QStringLiteral("Field '%1' not found").arg(name));
}

QStringList DataSet::FieldNames() const {
    QStringList names;
    for (const auto &f : m_fields) names.append(f->FieldName());
    return names;
}

QVariant DataSet::fieldValue(int field) const {
    if (IsEditOrInsert()) return m_buffer.at(field);
    const Row *row = currentRowPtr();
    return row ? storedValue(*row, field) : QVariant();
}

QVariant DataSet::oldFieldValue(int field) const {
    // A record being inserted has no earlier values. In Edit the row's cells still hold them, as
    // the changes are in m_buffer; with a cached change pending, original does.
    if (m_state == DataSetState::Insert) return QVariant();
    const Row *row = currentRowPtr();
    if (!row) return QVariant();
    return row->original.isEmpty() ? storedValue(*row, field) : row->original.at(field);
}

bool DataSet::fieldModified(int field) const {
    if (!IsEditOrInsert()) return false;
    return field >= 0 && std::size_t(field) < m_fieldModified.size() && m_fieldModified[std::size_t(field)];
}

QVariant DataSet::valueAt(int row, int field) const {
    if (row == m_cur && (m_state == DataSetState::Edit)) return m_buffer.at(field);
    if (row < 0 || std::size_t(row) >= m_view.size()) return QVariant();
    return storedValue(m_rows[std::size_t(m_view[std::size_t(row)])], field);
}

QString DataSet::displayTextAt(int row, int field) const { return Fields(field).DisplayTextOf(valueAt(row, field)); }

// ---- navigation ----

bool DataSet::rowVisible(const Row &row) const {
    // Rows deleted under cached updates stay in m_rows, so that CancelUpdates can bring them back,
    // but are hidden.
    if (row.status == UpdateStatus::Deleted) return false;
    if (m_filtered && m_filter)
        return m_filter->Matches(*this, [this, &row](int field) { return storedValue(row, field); });
    return true;
}

// With 5 rows, row 1 deleted and row 3 filtered out, m_view becomes 0, 2, 4. m_cur is not
// adjusted: the caller must set the position afterwards.
void DataSet::rebuildView() {
    m_view.clear();
    m_view.reserve(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (rowVisible(m_rows[i])) m_view.push_back(int(i));
}

void DataSet::resetPosition() {
    m_cur = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
}

DataSet::Row &DataSet::currentRow() {
    if (m_cur < 0 || std::size_t(m_cur) >= m_view.size()) DatabaseError(QStringLiteral("No current record"));
    return m_rows[std::size_t(m_view[std::size_t(m_cur)])];
}

int DataSet::rowIndexOf(quint64 id) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id) return int(i);
    return -1;
}

int DataSet::viewPositionOfRow(int rowIndex) const {
    for (std::size_t i = 0; i < m_view.size(); ++i)
        if (m_view[i] == rowIndex) return int(i);
    return -1;
}

void DataSet::moveTo(int position, bool runEvents) {
    if (runEvents) doEvent(BeforeScroll);
    // The empty case comes first because std::clamp is undefined when the upper bound, here -1, is
    // below the lower. m_bof and m_eof are left to the caller.
    m_cur = m_view.empty() ? -1 : std::clamp(position, 0, int(m_view.size()) - 1);
    notifyScrolled();
    if (runEvents) doEvent(AfterScroll);
}

bool DataSet::replaceWindow(bool fromStart) {
    // An earlier second reading of this window failed to match it, so the next window could skip
    // or repeat rows: resultChanged raises. Starting over is allowed and clears the mark.
    if (!fromStart && m_resultChanged) resultChanged();
    m_resultChanged = false;
    m_rows.clear();
    m_store.clear();
    m_retired.clear();
    m_partialWindow = false;
    m_window = fromStart ? 0 : m_window + 1;
    m_view.clear();
    m_cur = -1;
    m_moreRows = readWindow(fromStart);
    m_laterWindow = !fromStart;
    if (fromStart) ++m_fieldsVersion;
    rebuildView();
    return !m_view.empty();
}

void DataSet::First() {
    checkActive();
    CheckBrowseMode();
    if (m_uniDirectional && m_laterWindow) replaceWindow(true);
    moveTo(0, true);
    m_bof = true;
    m_eof = m_view.empty();
}

void DataSet::Last() {
    checkActive();
    CheckBrowseMode();
    moveTo(int(m_view.size()) - 1, true);
    m_eof = true;
    m_bof = m_view.empty();
}

void DataSet::Next() {
    checkActive();
    CheckBrowseMode();
    // Next sets m_eof only on a step past the last row: with 3 rows, landing on position 2 leaves
    // it false, so a loop until Eof still handles that row.
    if (m_cur + 1 >= int(m_view.size())) {
        // A window is read only when a row follows, so the last row stays current at the end.
        if (!m_uniDirectional || !m_moreRows || !replaceWindow(false)) {
            m_eof = true;
            return;
        }
        moveTo(0, true);
        // Position 0 of a later window is not the start of the result.
        m_bof = false;
        m_eof = false;
        return;
    }
    moveTo(m_cur + 1, true);
    m_bof = false;
    m_eof = false;
}

void DataSet::Prior() {
    checkActive();
    CheckBrowseMode();
    if (m_cur <= 0) {
        m_bof = true;
        return;
    }
    moveTo(m_cur - 1, true);
    m_bof = false;
    m_eof = false;
}

int DataSet::MoveBy(int distance) {
    checkActive();
    CheckBrowseMode();
    const int from = m_cur;
    const int target = m_cur + distance;
    if (m_view.empty()) return 0;
    moveTo(target, true);
    // Judged by the unclamped target: with 10 rows at position 7, MoveBy(5) aims at 12, stops at
    // 9, sets m_eof and returns 2. A distance of 0 keeps both flags.
    m_bof = target < 0 || (distance == 0 && m_bof);
    m_eof = target >= int(m_view.size()) || (distance == 0 && m_eof);
    return m_cur - from;
}

void DataSet::SetRecNo(int recNo) {
    checkActive();
    CheckBrowseMode();
    if (recNo < 1 || recNo > int(m_view.size())) return;
    moveTo(recNo - 1, true);
    m_bof = m_eof = false;
}

// ---- controls ----

void DataSet::addDataSource(DataSource *source) {
    for (const auto &s : m_sources)
        if (s == source) return;
    m_sources.emplace_back(source);
}

void DataSet::removeDataSource(DataSource *source) {
    std::erase_if(m_sources, [source](const QPointer<DataSource> &s) { return !s || s == source; });
}

void DataSet::DisableControls() { ++m_disableCount; }

// Calls nest: after two DisableControls the first EnableControls only lowers the count to 1. The
// last one sends a single DataSetChanged for whatever was held back, and a surplus call does
// nothing.
void DataSet::EnableControls() {
    if (m_disableCount == 0) return;
    if (--m_disableCount == 0 && m_changedWhileDisabled) {
        m_changedWhileDisabled = false;
        notifyDataSetChanged();
    }
}

void DataSet::notifyDataSetChanged() {
    if (m_disableCount > 0) {
        m_changedWhileDisabled = true;
        return;
    }
    // A copy is walked because a notified source may attach or detach others, changing m_sources;
    // a QPointer turns null if its source is destroyed meanwhile.
    const auto sources = m_sources;
    for (const auto &s : sources)
        if (s) s->notify(DataSource::Event::DataSetChanged, nullptr);
}

void DataSet::notifyStateChanged() {
    // State changes reach the controls even while disabled, as the edit buttons depend on them.
    const auto sources = m_sources;
    for (const auto &s : sources)
        if (s) s->notify(DataSource::Event::StateChanged, nullptr);
}

void DataSet::notifyScrolled() {
    if (m_disableCount > 0) {
        m_changedWhileDisabled = true;
        return;
    }
    const auto sources = m_sources;
    for (const auto &s : sources)
        if (s) s->notify(DataSource::Event::Scrolled, nullptr);
}

// While controls are disabled the field is not remembered: EnableControls later reports the whole
// dataset as changed.
void DataSet::notifyRecordChanged(Field *field) {
    if (m_disableCount > 0) {
        m_changedWhileDisabled = true;
        return;
    }
    const auto sources = m_sources;
    for (const auto &s : sources)
        if (s) s->notify(DataSource::Event::RecordChanged, field);
}

// Sent even while controls are disabled, and not put off, because the sources have to act before
// the post stores the values.
void DataSet::notifyUpdateData() {
    const auto sources = m_sources;
    for (const auto &s : sources)
        if (s) s->notify(DataSource::Event::UpdateData, nullptr);
}

} // namespace kf::db

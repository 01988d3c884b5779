// Bookmarks, Locate and filters of DataSet.
#include "platform/db/DataSet.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/FilterExpression.h"

namespace kf::db {

// Gives an empty bookmark without a current row and during an insert, whose record has no row yet.
// The copied values let a bookmark outlast a reload.
Bookmark DataSet::GetBookmark() const {
    const Row *row = currentRowPtr();
    if (!row || m_state == DataSetState::Insert) return {};
    return Bookmark{row->id, storedValues(*row)};
}

bool DataSet::BookmarkValid(const Bookmark &bookmark) const {
    if (!bookmark.IsValid()) return false;
    // Comparing by values needs every column, so a window read in part is completed first.
    completeWindow();
    for (int pos : m_view) {
        const Row &r = m_rows[std::size_t(pos)];
        if (r.id == bookmark.id || m_store.equals(r.values, bookmark.values)) return true;
    }
    return false;
}

void DataSet::GotoBookmark(const Bookmark &bookmark) {
    checkBrowse();
    int found = -1;
    // The id is tried first: it tells rows with equal values apart and needs no complete window,
    // which could mean running the statement again.
    for (std::size_t i = 0; i < m_view.size() && found < 0; ++i)
        if (m_rows[std::size_t(m_view[i])].id == bookmark.id) found = int(i);
    // After a refresh the rows are new objects: the same values are the same row.
    if (found < 0) completeWindow();
    for (std::size_t i = 0; i < m_view.size() && found < 0; ++i)
        if (m_store.equals(m_rows[std::size_t(m_view[i])].values, bookmark.values)) found = int(i);
    if (found < 0) DatabaseError(QStringLiteral("Record not found"));
    moveTo(found, true);
    // The cursor is now on a record that was found, so both flags are cleared even if it is the
    // first or last one.
    m_bof = m_eof = false;
}

namespace {

// Null matches null and nothing else. A wanted empty string counts as null, so searching for one
// finds the records where the field is null.
bool locateMatch(const Field &field, const QVariant &stored, const QVariant &wanted, LocateOptions options) {
    const bool storedNull = !stored.isValid() || stored.isNull();
    const bool wantedNull = !wanted.isValid() || wanted.isNull() ||
                            (wanted.metaType().id() == QMetaType::QString && wanted.toString().isEmpty());
    if (storedNull || wantedNull) return storedNull && wantedNull;
    const FieldType t = field.DataType();
    if (t == FieldType::String || t == FieldType::Memo) {
        const QString have = stored.toString();
        const QString want = wanted.toString();
        const Qt::CaseSensitivity cs =
            options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        // With PartialKey "Smi" finds "Smith". The option has an effect on String and Memo fields
        // only.
        if (options.testFlag(LocateOption::PartialKey)) return have.startsWith(want, cs);
        return have.compare(want, cs) == 0;
    }
    QVariant normalized;
    try {
        // Brings the wanted value into the field's own form before comparing; a value the field
        // cannot take matches nothing instead of failing the search.
        normalized = field.normalize(wanted);
    } catch (const rtl::Exception &) {
        return false;
    }
    if (t == FieldType::Integer) return stored.toLongLong() == normalized.toLongLong();
    if (t == FieldType::Blob) return stored.toByteArray() == normalized.toByteArray();
    // All remaining types are compared as doubles.
    return stored.toDouble() == normalized.toDouble();
}

} // namespace

// Searches the rows in m_view from the top, not from the cursor, and sends no search to the
// database. The first match becomes current; without one the cursor stays where checkBrowse left
// it.
bool DataSet::Locate(const QString &keyFields, const QVariant &values, LocateOptions options) {
    checkBrowse();
    const QStringList names = keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<const Field *> fields;
    for (const QString &n : names) fields.push_back(&FieldByName(n.trimmed()));
    QVariantList wanted;
    // A single key takes a bare value or a list of one. Several keys need a list in the same
    // order: "ID;NAME" goes with 7 and "Smith".
    if (fields.size() == 1)
        wanted.append(values.metaType().id() == QMetaType::QVariantList && values.toList().size() == 1
                          ? values.toList().first()
                          : values);
    else
        wanted = values.toList();
    if (wanted.size() != qsizetype(fields.size())) DatabaseError(QStringLiteral("Locate: one value per key field"));
    for (std::size_t i = 0; i < m_view.size(); ++i) {
        const Row &r = m_rows[std::size_t(m_view[i])];
        bool all = true;
        for (std::size_t k = 0; k < fields.size() && all; ++k)
            all = locateMatch(*fields[k], storedValue(r, fields[k]->Index()), wanted.at(qsizetype(k)), options);
        if (all) {
            moveTo(int(i), true);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

void DataSet::SetFilter(const QString &filter) {
    if (filter == m_filterText) return;
    std::unique_ptr<FilterExpression> parsed;
    // Parsed before any member changes, so a throw here leaves the previous filter in force. Blank
    // text leaves no filter at all.
    if (!filter.trimmed().isEmpty()) parsed = std::make_unique<FilterExpression>(filter);
    m_filterText = filter;
    m_filter = std::move(parsed);
    // While filtering is off the expression is just stored, and it takes effect with
    // SetFiltered(true).
    if (Active() && m_filtered) {
        CheckBrowseMode();
        rebuildView();
        resetPosition();
        notifyDataSetChanged();
    }
}

void DataSet::SetFiltered(bool filtered) {
    if (filtered == m_filtered) return;
    // An edit in progress is posted or cancelled under the old setting, before the view is
    // rebuilt. The cursor is then reset and does not follow its record.
    if (Active()) CheckBrowseMode();
    m_filtered = filtered;
    if (Active()) {
        rebuildView();
        resetPosition();
        notifyDataSetChanged();
    }
}

} // namespace kf::db

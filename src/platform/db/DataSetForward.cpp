// Forward reading of DataSet: the columns a walk reads, and a window read again for a column its
// rows left unread.
#include "platform/db/DataSet.h"

#include "platform/db/DatabaseError.h"

#include <algorithm>

namespace kf::db {

namespace {

// The walks the library makes read a few dozen of the item query's ninety columns: the others are
// left in the statement, which asks nothing of a column no one reads.
bool anyRead(const std::vector<quint8> &columns) {
    return std::find(columns.begin(), columns.end(), 1) != columns.end();
}

} // namespace

const std::vector<quint8> *DataSet::columnsToDecode() const {
    const std::vector<quint8> *columns = nullptr;
    if (m_decoding == Decoding::None) {
        m_noColumns.assign(m_columnsRead.size(), 0);
        columns = &m_noColumns;
    } else if (m_decoding == Decoding::ColumnsRead && m_uniDirectional && !m_wholeRows && !m_filtered &&
               !modifiable() && anyRead(m_columnsRead)) {
        columns = &m_columnsRead;
    }
    if (columns && std::find(columns->begin(), columns->end(), 0) != columns->end()) m_partialWindow = true;
    return columns;
}

void DataSet::resultFieldsDefined() {
    const std::size_t count = m_fieldCursor;
    bool same = m_columnsReadOf.size() == count;
    for (std::size_t i = 0; same && i < count; ++i)
        same = m_columnsReadOf[i].first == m_fields[i]->FieldName() &&
               m_columnsReadOf[i].second == m_fields[i]->DataType();
    if (same) return;
    m_columnsReadOf.clear();
    m_columnsReadOf.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_columnsReadOf.emplace_back(m_fields[i]->FieldName(), m_fields[i]->DataType());
    m_columnsRead.assign(count, 0);
    m_wholeRows = false;
}

int DataSet::readAgain(int field) const {
    markRead(field);
    const_cast<DataSet *>(this)->readWindowAgain();
    return field;
}

void DataSet::completeWindow() const {
    if (!m_partialWindow) return;
    DataSet &self = const_cast<DataSet &>(*this);
    self.m_wholeRows = true;
    self.readWindowAgain();
}

// The statement is run again and stepped to the window, whose rows are read with every column; they
// must be the rows held, value for value in the columns those decoded, or the result changed in the
// meantime and nothing is mixed. The rows keep their objects (a caller walking them goes on); their
// present cells are kept until the next window, as texts read from them may still be held.
void DataSet::readWindowAgain() {
    const int window = m_window;
    RowStore before;
    before.swap(m_store);
    m_readingAgain = true;
    bool more = false;
    try {
        for (int w = 0; w <= window; ++w) {
            m_rowsReadAgain.clear();
            m_store.clear();
            m_decoding = w == window ? Decoding::Every : Decoding::None;
            m_window = w;
            more = readWindow(w == 0);
            if (w < window && !more) resultChanged();
        }
        if (m_rowsReadAgain.size() != m_rows.size()) resultChanged();
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            for (int c = 0; c < m_rows[i].values.count; ++c)
                if (!RowStore::isUnread(before.cell(m_rows[i].values, c)) &&
                    before.value(m_rows[i].values, c) != m_store.value(m_rowsReadAgain[i], c))
                    resultChanged();
    } catch (...) {
        // The window's rows read as before; the statement run again gives no window after them.
        m_resultChanged = true;
        m_store.swap(before);
        m_rowsReadAgain.clear();
        m_readingAgain = false;
        m_decoding = Decoding::ColumnsRead;
        m_window = window;
        throw;
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) m_rows[i].values = m_rowsReadAgain[i];
    m_rowsReadAgain.clear();
    m_retired.swap(before);
    m_readingAgain = false;
    m_decoding = Decoding::ColumnsRead;
    m_window = window;
    m_moreRows = more;
    m_partialWindow = false;
}

void DataSet::resultChanged() const {
    const QString prefix = objectName().isEmpty() ? QString() : objectName() + QStringLiteral(": ");
    DatabaseError(prefix + QStringLiteral("The rows changed while they were read forward"));
}

} // namespace kf::db

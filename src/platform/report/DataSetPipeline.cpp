/*
 * Passes the report's walk on to a dataset held by QPointer, which turns null when the dataset is
 * destroyed, so the calls test it before use.
 */
#include "platform/report/DataSetPipeline.h"

#include "platform/db/Field.h"

namespace kf::report {

void DataSetPipeline::First() {
    if (m_dataSet && m_dataSet->Active()) m_dataSet->First();
}

void DataSetPipeline::Next() {
    if (m_dataSet && m_dataSet->Active()) m_dataSet->Next();
}

// A closed, missing or empty dataset has no records to print.
bool DataSetPipeline::Eof() const {
    return !m_dataSet || !m_dataSet->Active() || m_dataSet->IsEmpty() || m_dataSet->Eof();
}

QVariant DataSetPipeline::FieldValue(const QString &field) const {
    if (!m_dataSet || !m_dataSet->Active()) return {};
    return m_dataSet->FieldByName(field).AsVariant();
}

QString DataSetPipeline::DisplayFormat(const QString &field) const {
    // Does not ask for an open dataset, and an unknown field gives an empty mask here, where
    // FieldValue raises.
    if (!m_dataSet) return {};
    const db::Field *f = m_dataSet->FindField(field);
    return f ? f->DisplayFormat() : QString();
}

void DataSetPipeline::BeginPrint() {
    m_hasBookmark = m_dataSet && m_dataSet->Active() && !m_dataSet->IsEmpty();
    if (m_hasBookmark) m_bookmark = m_dataSet->GetBookmark();
}

void DataSetPipeline::EndPrint() {
    // The dataset may have been closed, or the record lost, during the walk; the position is then
    // left as it is.
    if (m_hasBookmark && m_dataSet && m_dataSet->Active() && m_dataSet->BookmarkValid(m_bookmark))
        m_dataSet->GotoBookmark(m_bookmark);
    m_hasBookmark = false;
}

} // namespace kf::report

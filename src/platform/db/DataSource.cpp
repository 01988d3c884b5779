/*
 * Keeps the link between source and dataset two-sided: SetDataSet and the destructor register and
 * unregister the source, and detachFromDataSet cuts the link from the dataset's side. Everything
 * leaves through notify(), which emits the signal before calling the plain callback. A new link or
 * a changed Enabled sends the state first and then the data.
 */
#include "platform/db/DataSource.h"

#include "platform/db/DataSet.h"

namespace kf::db {

DataSource::DataSource(QObject *owner) : QObject(owner) {}

DataSource::~DataSource() {
    if (m_dataSet) m_dataSet->removeDataSource(this);
}

kf::db::DataSet *DataSource::DataSet() const { return m_dataSet.data(); }

void DataSource::SetDataSet(kf::db::DataSet *dataSet) {
    if (m_dataSet == dataSet) return;
    if (m_dataSet) m_dataSet->removeDataSource(this);
    m_dataSet = dataSet;
    if (m_dataSet) m_dataSet->addDataSource(this);
    notify(Event::StateChanged, nullptr);
    notify(Event::DataSetChanged, nullptr);
}

DataSetState DataSource::State() const { return m_dataSet ? m_dataSet->State() : DataSetState::Inactive; }

void DataSource::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    notify(Event::StateChanged, nullptr);
    notify(Event::DataSetChanged, nullptr);
}

void DataSource::Edit() {
    // Acts from browse state only, so a closed dataset or one already being edited is left alone.
    if (m_autoEdit && m_dataSet && m_dataSet->State() == DataSetState::Browse) m_dataSet->Edit();
}

void DataSource::detachFromDataSet() {
    m_dataSet = nullptr;
    notify(Event::StateChanged, nullptr);
    notify(Event::DataSetChanged, nullptr);
}

void DataSource::notify(Event event, kf::db::Field *field) {
    // State changes pass even when disabled, so listeners still hear of the disabling itself; the
    // DataSetChanged that SetEnabled(false) sends next is dropped.
    if (!m_enabled && event != Event::StateChanged) return;
    switch (event) {
    case Event::DataSetChanged:
        emit dataSetChanged();
        if (OnDataChange) OnDataChange(this, nullptr);
        break;
    case Event::Scrolled:
        emit scrolled();
        if (OnDataChange) OnDataChange(this, nullptr);
        break;
    case Event::RecordChanged:
        emit recordChanged(field);
        if (OnDataChange) OnDataChange(this, field);
        break;
    case Event::StateChanged:
        emit stateChanged();
        if (OnStateChange) OnStateChange(this);
        break;
    case Event::UpdateData:
        emit updateData();
        if (OnUpdateData) OnUpdateData(this);
        break;
    }
}

} // namespace kf::db

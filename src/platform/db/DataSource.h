#pragma once
// The link between a dataset and the controls that show it: the dataset tells its data sources of
// every change, and each data source passes it on as Qt signals and plain callbacks.

#include "platform/db/Types.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace kf::db {

class DataSet;
class Field;

class DataSource : public QObject {
    Q_OBJECT
public:
    enum class Event { DataSetChanged, StateChanged, Scrolled, RecordChanged, UpdateData };

    explicit DataSource(QObject *owner = nullptr);
    ~DataSource() override;

    const char *ClassName() const { return "TDataSource"; }
    kf::db::DataSet *DataSet() const;
    void SetDataSet(kf::db::DataSet *dataSet);
    // Inactive when there is no dataset.
    DataSetState State() const;
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool AutoEdit() const { return m_autoEdit; }
    void SetAutoEdit(bool autoEdit) { m_autoEdit = autoEdit; }

    // Puts the dataset in edit state when AutoEdit allows it (what a control does on a keystroke).
    void Edit();

    // Field is null when the whole record (or scroll position) changed.
    std::function<void(DataSource *, kf::db::Field *)> OnDataChange;
    std::function<void(DataSource *)> OnStateChange;
    std::function<void(DataSource *)> OnUpdateData;

    // Called by the dataset.
    void notify(Event event, kf::db::Field *field);
    void detachFromDataSet();

signals:
    void dataSetChanged();
    void stateChanged();
    void scrolled();
    // field is null when every field of the current record changed.
    void recordChanged(kf::db::Field *field);
    // Before a post: controls write their pending text into their fields.
    void updateData();

private:
    QPointer<kf::db::DataSet> m_dataSet;
    bool m_enabled = true;
    bool m_autoEdit = true;
};

} // namespace kf::db

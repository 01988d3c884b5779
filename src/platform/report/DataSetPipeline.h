#pragma once
// A report pipeline over a dataset of the database layer: the report walks the dataset's records and
// reads its fields by name, with the fields' own display formats.

#include "platform/db/DataSet.h"
#include "platform/report/Pipeline.h"

#include <QPointer>

namespace kf::report {

class DataSetPipeline : public DataPipeline {
public:
    // The dataset is borrowed; the caller opens it and keeps it alive while the report prints.
    explicit DataSetPipeline(db::DataSet *dataSet = nullptr) : m_dataSet(dataSet) {}
    db::DataSet *dataSet() const { return m_dataSet; }
    void setDataSet(db::DataSet *dataSet) { m_dataSet = dataSet; }

    void First() override;
    void Next() override;
    bool Eof() const override;
    // An unknown field raises the dataset's "not found" error.
    QVariant FieldValue(const QString &field) const override;
    QString DisplayFormat(const QString &field) const override;
    // The dataset goes back to the record it was on.
    void BeginPrint() override;
    void EndPrint() override;

private:
    QPointer<db::DataSet> m_dataSet;
    db::Bookmark m_bookmark;
    bool m_hasBookmark = false;
};

} // namespace kf::report

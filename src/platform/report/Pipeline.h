#pragma once
// The data a report walks: one record at a time, fields read by name. A dataset adapter or a test's
// in-memory table implements it; the report never opens or closes it.

#include <QString>
#include <QVariant>

namespace kf::report {

class DataPipeline {
public:
    virtual ~DataPipeline() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    // The current record's value of a field; a null variant for a null field.
    virtual QVariant FieldValue(const QString &field) const = 0;
    // Around each walk of the report (EndPrint also when the layout fails): a dataset keeps its
    // position for the screen it belongs to.
    virtual void BeginPrint() {}
    virtual void EndPrint() {}
    // The field's own display format (a float or date mask); empty when it has none.
    virtual QString DisplayFormat(const QString &field) const {
        Q_UNUSED(field);
        return {};
    }
};

} // namespace kf::report

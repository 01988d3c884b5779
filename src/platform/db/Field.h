#pragma once
// Fields of a dataset: one object per column, reading and writing the dataset's current record.
// Values are held as QString (text, memo), qint64 (integer), double (float, BCD and date-time day
// numbers) or QByteArray (blob); an invalid QVariant is Null.

#include "platform/db/Types.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace kf::db {

class DataSet;

class Field {
public:
    Field(DataSet *dataSet, int index, QString name, FieldType type, int size);
    virtual ~Field() = default;
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    // The original's class name ("TStringField", "TBCDField", ...).
    virtual const char *ClassName() const = 0;

    DataSet *DataSetOf() const { return m_dataSet; }
    const QString &FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    int Index() const { return m_index; }
    int Size() const { return m_size; }

    bool IsNull() const;
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    rtl::Currency AsCurrency() const;
    rtl::TDateTime AsDateTime() const;
    // Null, QString, int (qint64 when it does not fit), double, QDateTime (date fields), QByteArray.
    QVariant AsVariant() const;
    QVariant Value() const { return AsVariant(); }
    // The text shown in controls: DisplayFormat applied when set.
    QString DisplayText() const;
    // The display text of a stored value of this field, with format in place of DisplayFormat when given.
    QString DisplayTextOf(const QVariant &stored, const QString &format = QString()) const;

    // Writes need the dataset in edit or insert state.
    void SetAsString(const QString &text);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    void SetAsCurrency(rtl::Currency value);
    void SetAsDateTime(rtl::TDateTime value);
    void SetAsVariant(const QVariant &value);
    void SetValue(const QVariant &value) { SetAsVariant(value); }
    void Clear();

    // The value before this edit (the stored row) and the value being edited.
    QVariant OldValue() const;
    QVariant NewValue() const;
    // Blob and memo fields: written since the edit began.
    bool Modified() const;

    const QString &DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString &format) { m_displayFormat = format; }
    const QString &DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void SetDisplayLabel(const QString &label) { m_displayLabel = label; }
    int DisplayWidth() const { return m_displayWidth; }
    void SetDisplayWidth(int width) { m_displayWidth = width; }
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool Required() const { return m_required; }
    void SetRequired(bool required) { m_required = required; }

    // Runs after a write has changed the record's value.
    std::function<void(Field *)> OnChange;

    // The plain text of a stored value (what AsString gives for it).
    QString TextOf(const QVariant &stored) const { return textOf(stored); }

    // The stored representation of a value for this field (conversion errors raise EConvertError).
    QVariant normalize(const QVariant &value) const;

protected:
    QString textOf(const QVariant &v) const;
    QVariant valueFromText(const QString &text) const;
    QVariant raw() const;

private:
    void write(const QVariant &stored);

    DataSet *m_dataSet;
    int m_index;
    QString m_name;
    FieldType m_type;
    int m_size;
    QString m_displayFormat;
    QString m_displayLabel;
    int m_displayWidth = 0;
    Qt::Alignment m_alignment;
    bool m_visible = true;
    bool m_readOnly = false;
    bool m_required = false;
};

#define KF_DB_FIELD_CLASS(Name, Type)                                                                                  \
    class Name : public Field {                                                                                        \
    public:                                                                                                            \
        Name(DataSet *dataSet, int index, QString name, int size = 0)                                                  \
            : Field(dataSet, index, std::move(name), Type, size) {}                                                    \
        const char *ClassName() const override { return #Name; }                                                       \
    };

KF_DB_FIELD_CLASS(TStringField, FieldType::String)
KF_DB_FIELD_CLASS(TIntegerField, FieldType::Integer)
KF_DB_FIELD_CLASS(TFloatField, FieldType::Float)
KF_DB_FIELD_CLASS(TBCDField, FieldType::BCD)
KF_DB_FIELD_CLASS(TDateField, FieldType::Date)
KF_DB_FIELD_CLASS(TDateTimeField, FieldType::DateTime)
KF_DB_FIELD_CLASS(TMemoField, FieldType::Memo)
KF_DB_FIELD_CLASS(TBlobField, FieldType::Blob)

#undef KF_DB_FIELD_CLASS

// A field object of the class that stores the given type.
std::unique_ptr<Field> CreateField(DataSet *dataSet, int index, const QString &name, FieldType type, int size);

// The field type of a declared column type ("VARCHAR2(40)", "NUMBER(12,2)", "DATE", "CLOB", ...);
// Unknown when the declaration says nothing (expressions).
FieldType FieldTypeFromDeclaration(const QString &declaredType, int *size = nullptr);

} // namespace kf::db

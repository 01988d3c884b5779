#pragma once
// Query parameters: typed values bound by name (case-insensitive).

#include "platform/db/Types.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

namespace kf::db {

class Param {
public:
    explicit Param(QString name) : m_name(std::move(name)) {}

    const QString &Name() const { return m_name; }
    FieldType DataType() const { return m_type; }
    void SetDataType(FieldType type) { m_type = type; }
    bool IsNull() const;

    void SetAsString(const QString &value);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    void SetAsCurrency(rtl::Currency value);
    void SetAsDate(rtl::TDateTime value);
    void SetAsDateTime(rtl::TDateTime value);
    void SetAsBlob(const QByteArray &value);
    void SetAsMemo(const QString &value);
    // Takes the type from the value (QDateTime/QDate give a date-time); an invalid QVariant is Null.
    void SetValue(const QVariant &value);
    // Sets the value converted to the given type (what "set by name to its value and data type" does).
    void SetValue(const QVariant &value, FieldType type);
    void Clear();

    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    rtl::TDateTime AsDateTime() const;
    // The stored value: QString, qint64, double (float, currency), double day number (date types,
    // see DataType), QByteArray, or an invalid QVariant for Null.
    const QVariant &Value() const { return m_value; }

private:
    QString m_name;
    FieldType m_type = FieldType::Unknown;
    QVariant m_value;
};

class Params {
public:
    Params() = default;
    // Rebuilds the list for new names; values of names that stay are kept.
    void Rebuild(const QStringList &names);

    int Count() const { return int(m_items.size()); }
    // Raise this layer's "List index out of bounds (index)" outside 0..Count() - 1.
    Param &Items(int index) { return m_items[checked(index)]; }
    const Param &Items(int index) const { return m_items[checked(index)]; }
    Param &operator[](int index) { return Items(index); }
    // Raises "Parameter 'name' not found" when there is none.
    Param &ParamByName(const QString &name);
    const Param &ParamByName(const QString &name) const;
    Param *FindParam(const QString &name);
    const Param *FindParam(const QString &name) const;
    void Clear() { m_items.clear(); }
    Param &Add(const QString &name);

private:
    std::size_t checked(int index) const;

    std::vector<Param> m_items;
};

} // namespace kf::db

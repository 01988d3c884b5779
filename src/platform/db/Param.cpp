/*
 * Keeps a value in a QVariant beside a type tag; the tag, not the variant's own type, decides how
 * the readers convert it. Most setters write both together, while the readers turn Null into an
 * empty text or zero, so IsNull has to be asked where that difference counts. The list of
 * parameters is a vector searched from the front, so a reference or pointer taken from it holds
 * only until the list is next grown, rebuilt or cleared.
 */
#include "platform/db/Param.h"

#include "platform/db/DatabaseError.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"

#include <QDateTime>

namespace kf::db {

bool Param::IsNull() const { return !m_value.isValid() || m_value.isNull(); }

void Param::SetAsString(const QString &value) {
    m_type = FieldType::String;
    m_value = value;
}

void Param::SetAsInteger(qint64 value) {
    m_type = FieldType::Integer;
    m_value = value;
}

void Param::SetAsFloat(double value) {
    m_type = FieldType::Float;
    m_value = value;
}

void Param::SetAsCurrency(rtl::Currency value) {
    m_type = FieldType::BCD;
    // The amount is stored as a double, so only the BCD tag tells it from a Float.
    m_value = value.toDouble();
}

void Param::SetAsDate(rtl::TDateTime value) {
    m_type = FieldType::Date;
    m_value = value;
}

void Param::SetAsDateTime(rtl::TDateTime value) {
    m_type = FieldType::DateTime;
    m_value = value;
}

void Param::SetAsBlob(const QByteArray &value) {
    m_type = FieldType::Blob;
    m_value = value;
}

void Param::SetAsMemo(const QString &value) {
    m_type = FieldType::Memo;
    m_value = value;
}

// The type tag stays: an Integer parameter that is cleared becomes a Null whose DataType is still
// Integer.
void Param::Clear() { m_value = QVariant(); }

void Param::SetValue(const QVariant &value) {
    if (!value.isValid() || value.isNull()) {
        Clear();
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: SetAsDateTime(rtl::FromQDateTime(value.toDateTime())); break;
    case QMetaType::QDate: SetAsDate(rtl::FromQDate(value.toDate())); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    // A Bool is stored as an integer, so true becomes 1 and false 0.
    case QMetaType::Bool: SetAsInteger(value.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: SetAsFloat(value.toDouble()); break;
    case QMetaType::QByteArray: SetAsBlob(value.toByteArray()); break;
    default: SetAsString(value.toString()); break;
    }
}

void Param::SetValue(const QVariant &value, FieldType type) {
    if (!value.isValid() || value.isNull()) {
        Clear();
        // Clear leaves the old tag in place, so the wanted type is set here to give a Null of that
        // type.
        m_type = type;
        return;
    }
    // The value first enters a temporary parameter under its natural type, whose readers then do
    // the conversion. The text " 12 " asked for as Integer is a String in the probe, AsInteger
    // trims it, and 12 is stored; the double 2.7 is stored as 2.
    Param probe(m_name);
    probe.SetValue(value);
    switch (type) {
    case FieldType::String: SetAsString(probe.AsString()); break;
    case FieldType::Memo: SetAsMemo(probe.AsString()); break;
    case FieldType::Integer: SetAsInteger(probe.AsInteger()); break;
    case FieldType::Float: SetAsFloat(probe.AsFloat()); break;
    case FieldType::BCD: SetAsCurrency(rtl::Currency::fromDouble(probe.AsFloat())); break;
    case FieldType::Date: SetAsDate(probe.AsDateTime()); break;
    case FieldType::DateTime: SetAsDateTime(probe.AsDateTime()); break;
    // Bytes are taken from the value itself, as the probe has no reader that gives a byte array.
    case FieldType::Blob: SetAsBlob(value.toByteArray()); break;
    case FieldType::Unknown: SetValue(value); break;
    }
}

QString Param::AsString() const {
    if (IsNull()) return QString();
    switch (m_type) {
    case FieldType::Float:
    case FieldType::BCD: return rtl::FloatToStr(m_value.toDouble());
    case FieldType::Date:
    case FieldType::DateTime: return rtl::DateTimeToStr(m_value.toDouble());
    case FieldType::Integer: return rtl::IntToStr(m_value.toLongLong());
    default: return m_value.toString();
    }
}

qint64 Param::AsInteger() const {
    if (IsNull()) return 0;
    switch (m_type) {
    case FieldType::String:
    case FieldType::Memo: return rtl::StrToInt64(m_value.toString().trimmed());
    case FieldType::Integer: return m_value.toLongLong();
    // Numbers with a fraction are cut toward zero, not rounded: 2.9 gives 2 and -2.9 gives -2.
    default: return qint64(m_value.toDouble());
    }
}

double Param::AsFloat() const {
    if (IsNull()) return 0;
    if (m_type == FieldType::String || m_type == FieldType::Memo) return rtl::StrToFloat(m_value.toString().trimmed());
    return m_value.toDouble();
}

rtl::TDateTime Param::AsDateTime() const {
    if (IsNull()) return 0;
    if (m_type == FieldType::String || m_type == FieldType::Memo) return rtl::StrToDateTime(m_value.toString());
    return m_value.toDouble();
}

std::size_t Params::checked(int index) const {
    // A negative index has to be caught before the cast, which would turn it into a huge unsigned
    // number.
    if (index < 0 || index >= Count()) DatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return std::size_t(index);
}

void Params::Rebuild(const QStringList &names) {
    // The new list is built aside because FindParam still searches the old one. With A = 1 and B =
    // 2 held and the names B and C given, the result is B = 2 and a Null C of type Unknown.
    std::vector<Param> items;
    items.reserve(names.size());
    for (const QString &name : names) {
        if (const Param *old = FindParam(name)) {
            Param kept = *old;
            items.push_back(kept);
        } else {
            items.emplace_back(name);
        }
    }
    m_items = std::move(items);
}

Param *Params::FindParam(const QString &name) {
    for (Param &p : m_items)
        if (p.Name().compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

const Param *Params::FindParam(const QString &name) const { return const_cast<Params *>(this)->FindParam(name); }

Param &Params::ParamByName(const QString &name) {
    if (Param *p = FindParam(name)) return *p;
    // DatabaseError must leave by raising, since there is no parameter to return a reference to.
    DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

const Param &Params::ParamByName(const QString &name) const { return const_cast<Params *>(this)->ParamByName(name); }

Param &Params::Add(const QString &name) {
    // No search is made for an existing name. After a duplicate is added, FindParam still gives
    // the earlier one, and the new one is reached by index or through the returned reference.
    m_items.emplace_back(name);
    return m_items.back();
}

} // namespace kf::db

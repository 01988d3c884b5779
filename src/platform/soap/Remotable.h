#pragma once
// The remotable base of every SOAP data class, the two value classes of the XML Schema built-ins that
// are held as objects (decimal and dateTime), the variant of "anyType" and the array sequences.
//
// Ownership is a tree: an object held in an element or an array belongs to the data object that holds
// it and to no other place. Setters take the new object and hand the one they replace back to the
// caller, so nothing is freed behind the caller's back and nothing is freed twice.

#include "platform/soap/TypeInfo.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace kf::soap {

// Arrays of type-class objects own their items; arrays of texts, numbers, variants and enumeration
// members hold values.
template <class T> using TObjectArray = std::vector<std::unique_ptr<T>>;
template <class T> using TValueArray = std::vector<T>;

class TRemotable {
public:
    TRemotable() = default;
    TRemotable(const TRemotable &) = delete;
    TRemotable &operator=(const TRemotable &) = delete;
    virtual ~TRemotable() = default;

    virtual const ClassInfo *classInfo() const { return nullptr; }
    // The data object whose element or array holds this one; nullptr for a free object.
    const TRemotable *holder() const { return m_holder; }

protected:
    // Stores value in field and hands back what the field held. A value that is already held
    // elsewhere, or that is this object or one of its holders (a vehicle among its own trailers),
    // is refused with EInvalidOwnership; the refused object is not freed, since it may be in use.
    template <class T> std::unique_ptr<T> replace(std::unique_ptr<T> &field, std::unique_ptr<T> value) {
        if (value && !mayHold(value.get())) {
            (void)value.release();
            refuse();
        }
        adopt(value.get());
        release(field.get());
        field.swap(value);
        return value;
    }
    template <class T> TObjectArray<T> replaceArray(TObjectArray<T> &field, TObjectArray<T> value) {
        bool refused = false;
        for (std::size_t i = 0; i < value.size(); ++i) {
            bool repeated = false;
            for (std::size_t j = 0; j < i && !repeated; ++j) repeated = value[j].get() == value[i].get();
            if (value[i] && (repeated || !mayHold(value[i].get()))) {
                (void)value[i].release();
                refused = true;
            }
        }
        if (refused) refuse();
        for (auto &item : value) adopt(item.get());
        for (auto &item : field) release(item.get());
        field.swap(value);
        return value;
    }

private:
    bool mayHold(const TRemotable *child) const;
    [[noreturn]] static void refuse();
    void adopt(TRemotable *child);
    static void release(TRemotable *child);

    const TRemotable *m_holder = nullptr;
};

// "decimal": the digits as given, never through a double.
class TXSDecimal : public TRemotable {
public:
    TXSDecimal() = default;
    // Raises EConvertError for a text that is not an XML Schema decimal.
    explicit TXSDecimal(const QString &text);

    // Canonical text: optional minus, no leading zeros, no trailing fractional zeros ("0" for zero).
    QString DecimalString() const { return m_text; }
    void SetDecimalString(const QString &text);

private:
    QString m_text = QStringLiteral("0");
};

// "dateTime": a time stamp, with its offset from UTC when the text gave one.
class TXSDateTime : public TRemotable {
public:
    TXSDateTime() = default;
    explicit TXSDateTime(const QDateTime &value) : m_value(value) {}

    QDateTime AsDateTime() const { return m_value; }
    void SetAsDateTime(const QDateTime &value) { m_value = value; }
    // The XML Schema text ("2024-05-01T08:30:00", "2024-05-01T08:30:00-03:00").
    QString NativeToXS() const;
    // Raises EConvertError for a text that is not an XML Schema dateTime.
    void XSToNative(const QString &text);

private:
    QDateTime m_value;
};

// "anyType".
using TVariant = QVariant;

} // namespace kf::soap

/*
 * Turns one column's stored value into the typed forms callers ask for, and turns what callers set
 * back into the stored form. A field keeps no value of its own: it holds the dataset pointer and a
 * column index, and the dataset keeps the record. Reads try the row's cell first and fall back to
 * raw(), with textOf as the shared conversion to text. Setters go through valueFromText or
 * normalize and then write, which hands the stored form to the dataset and fires OnChange. The
 * free functions at the end choose a field type from a declared column type and build the matching
 * class.
 */
#include "platform/db/Field.h"

#include "platform/db/DataSet.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"

#include <QDateTime>
#include <QRegularExpression>
#include <limits>

namespace kf::db {
namespace {

bool isNumeric(FieldType t) { return t == FieldType::Integer || t == FieldType::Float || t == FieldType::BCD; }
bool isDate(FieldType t) { return t == FieldType::Date || t == FieldType::DateTime; }
bool isText(FieldType t) { return t == FieldType::String || t == FieldType::Memo; }

// An invalid variant and a valid but null one both count as Null, so callers need only this one
// test.
bool nullish(const QVariant &v) { return !v.isValid() || v.isNull(); }

} // namespace

Field::Field(DataSet *dataSet, int index, QString name, FieldType type, int size)
    : m_dataSet(dataSet), m_index(index), m_name(std::move(name)), m_type(type), m_size(size) {
    // Dates count as non-numeric here and start left-aligned, although they are stored as doubles.
    // SetAlignment can replace this later.
    m_alignment = isNumeric(type) ? Qt::AlignRight : Qt::AlignLeft;
}

// The dataset pointer is used unchecked, so a field must not be read once its dataset is gone.
QVariant Field::raw() const { return m_dataSet->fieldValue(m_index); }

// The reads below take the current row's cell where it holds the kind the field stores (a number
// field's double, an integer field's whole number, a text field's text, a null) and give what the
// stored QVariant would give; any other value, and a record being edited, is read as that QVariant.

bool Field::IsNull() const {
    RowStore::Cell c;
    // A cell of the "other" kind cannot answer by itself, so it takes the slower route through the
    // stored variant.
    if (m_dataSet->fieldCell(m_index, c) && !RowStore::isOther(c)) return RowStore::isNull(c);
    return nullish(raw());
}

// The field's type decides the conversion, not the variant's: a double of 1.5 becomes number text
// in a Float field and date-time text in a DateTime field.
QString Field::textOf(const QVariant &v) const {
    // A text column holds its string: handed back as it is, without the variant's conversion.
    if (isText(m_type) && v.typeId() == QMetaType::QString)
        return v.isNull() ? QString() : *static_cast<const QString *>(v.constData());
    // Null and empty text both come out as an empty string; only IsNull tells a caller that the
    // value is Null.
    if (nullish(v)) return QString();
    switch (m_type) {
    case FieldType::Integer: return rtl::IntToStr(v.toLongLong());
    case FieldType::Float:
    case FieldType::BCD: return rtl::FloatToStr(v.toDouble());
    case FieldType::Date: return rtl::DateToStr(v.toDouble());
    case FieldType::DateTime: return rtl::DateTimeToStr(v.toDouble());
    // Latin-1 maps each byte to one character, so valueFromText can turn this text back into the
    // same bytes.
    case FieldType::Blob: return QString::fromLatin1(v.toByteArray());
    default: return v.toString();
    }
}

QString Field::AsString() const {
    // A text column's stored text is handed back as it is: the rows read most are read as text.
    RowStore::Cell c;
    // No cell, a blob, or a cell whose kind does not fit the type all end at textOf(raw()) below,
    // so each shortcut here must give the same text as textOf.
    if (m_dataSet->fieldCell(m_index, c)) {
        if (RowStore::isNull(c)) return QString();
        if (isText(m_type)) {
            if (const QString *text = m_dataSet->storedCells().text(c)) return *text;
            return textOf(raw());
        }
        double d = 0;
        qint64 i = 0;
        switch (m_type) {
        case FieldType::Integer:
            if (RowStore::toInt64(c, i)) return rtl::IntToStr(i);
            break;
        case FieldType::Float:
        case FieldType::BCD:
            if (RowStore::toDouble(c, d)) return rtl::FloatToStr(d);
            break;
        case FieldType::Date:
            if (RowStore::toDouble(c, d)) return rtl::DateToStr(d);
            break;
        case FieldType::DateTime:
            if (RowStore::toDouble(c, d)) return rtl::DateTimeToStr(d);
            break;
        default: break;
        }
    }
    return textOf(raw());
}

// Null reads as 0. Fractional types are rounded rather than cut off, and text is parsed as a whole
// number.
qint64 Field::AsInteger() const {
    RowStore::Cell c;
    if (m_dataSet->fieldCell(m_index, c)) {
        if (RowStore::isNull(c)) return 0;
        double d = 0;
        qint64 i = 0;
        if (m_type == FieldType::Integer && RowStore::toInt64(c, i)) return i;
        // Integer is left out on purpose: an integer field whose cell did not give a whole number
        // is converted from the variant below, not rounded here.
        if ((isNumeric(m_type) || isDate(m_type)) && m_type != FieldType::Integer && RowStore::toDouble(c, d))
            return rtl::Round(d);
    }
    const QVariant &v = raw();
    if (nullish(v)) return 0;
    switch (m_type) {
    case FieldType::Integer: return v.toLongLong();
    case FieldType::Float:
    case FieldType::BCD:
    case FieldType::Date:
    case FieldType::DateTime: return rtl::Round(v.toDouble());
    // Text and blob fields land here; a blob's bytes are first read as Latin-1 text and then
    // parsed.
    default: return rtl::StrToInt64(textOf(v));
    }
}

double Field::AsFloat() const {
    RowStore::Cell c;
    if (m_dataSet->fieldCell(m_index, c)) {
        if (RowStore::isNull(c)) return 0;
        if (isText(m_type)) {
            if (const QString *text = m_dataSet->storedCells().text(c)) return rtl::StrToFloat(*text);
        } else if (m_type != FieldType::Blob) {
            double d = 0;
            qint64 i = 0;
            if (RowStore::toDouble(c, d)) return d;
            // A whole number above 2^53 may lose its last digits as a double: 9007199254740993
            // becomes 9007199254740992. AsInteger keeps it exact.
            if (RowStore::toInt64(c, i)) return double(i);
        }
    }
    const QVariant &v = raw();
    if (nullish(v)) return 0;
    if (isText(m_type) || m_type == FieldType::Blob) return rtl::StrToFloat(textOf(v));
    return v.toDouble();
}

// Goes through AsFloat, so Null gives zero and text is parsed as a floating-point number.
rtl::Currency Field::AsCurrency() const { return rtl::Currency::fromDouble(AsFloat()); }

rtl::TDateTime Field::AsDateTime() const {
    RowStore::Cell c;
    if (m_dataSet->fieldCell(m_index, c)) {
        // Null gives day number 0, which is also a valid date-time, so callers that care must ask
        // IsNull first.
        if (RowStore::isNull(c)) return 0;
        double d = 0;
        if (isText(m_type)) {
            if (const QString *text = m_dataSet->storedCells().text(c)) return rtl::StrToDateTime(*text);
        } else if (RowStore::toDouble(c, d)) {
            return d;
        }
    }
    const QVariant &v = raw();
    if (nullish(v)) return 0;
    if (isText(m_type)) return rtl::StrToDateTime(v.toString());
    return v.toDouble();
}

namespace {
// A stored value as the field gives it, so the old and the new value of a date compare alike.
QVariant variantOf(FieldType type, const QVariant &v) {
    if (nullish(v)) return QVariant();
    switch (type) {
    case FieldType::Integer: {
        const qint64 n = v.toLongLong();
        // The narrower type is used whenever it fits: 2147483647 comes back as int, 2147483648 as
        // qint64. Code that checks the variant's type must accept both.
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return QVariant(int(n));
        return QVariant(n);
    }
    case FieldType::Float:
    case FieldType::BCD: return QVariant(v.toDouble());
    case FieldType::Date:
    // The day number leaves the field as a QDateTime; normalize makes the reverse conversion when
    // such a value is set.
    case FieldType::DateTime: return QVariant(rtl::ToQDateTime(v.toDouble()));
    case FieldType::Blob: return QVariant(v.toByteArray());
    default: return QVariant(v.toString());
    }
}
} // namespace

QVariant Field::AsVariant() const { return variantOf(m_type, raw()); }

QString Field::DisplayText() const { return DisplayTextOf(raw()); }

QString Field::DisplayTextOf(const QVariant &v, const QString &format) const {
    if (nullish(v)) return QString();
    const QString &f = format.isEmpty() ? m_displayFormat : format;
    // A format affects only numbers and dates. Text, memo and blob fields ignore it and show their
    // plain text, as do fields without a format.
    if (!f.isEmpty()) {
        if (isNumeric(m_type)) return rtl::FormatFloat(f, v.toDouble());
        if (isDate(m_type)) return rtl::FormatDateTime(f, v.toDouble());
    }
    return textOf(v);
}

// Empty text means Null for every type, so SetAsString with an empty string clears the field
// instead of storing an empty text or a zero.
QVariant Field::valueFromText(const QString &text) const {
    if (m_type == FieldType::Blob) return text.isEmpty() ? QVariant() : QVariant(text.toLatin1());
    if (text.isEmpty()) return QVariant();
    switch (m_type) {
    case FieldType::Integer: return QVariant(rtl::StrToInt64(text));
    case FieldType::Float: return QVariant(rtl::StrToFloat(text));
    // The detour through Currency limits the stored double to what Currency can represent;
    // normalize does the same, so both ways of setting a BCD field agree.
    case FieldType::BCD: return QVariant(rtl::Currency::fromDouble(rtl::StrToFloat(text)).toDouble());
    case FieldType::Date: return QVariant(rtl::StrToDate(text));
    case FieldType::DateTime: return QVariant(rtl::StrToDateTime(text));
    default: return QVariant(text);
    }
}

// Strings are parsed by valueFromText whatever the field type; other kinds are converted by the
// switch. The filter code also calls this to bring constants into a field's stored form.
QVariant Field::normalize(const QVariant &value) const {
    if (nullish(value)) return QVariant();
    const int id = value.metaType().id();
    if (id == QMetaType::QString) return valueFromText(value.toString());
    switch (m_type) {
    case FieldType::String:
    case FieldType::Memo: {
        if (id == QMetaType::QDateTime || id == QMetaType::QDate)
            return textOf(QVariant(rtl::FromQDateTime(value.toDateTime())));
        // A double is written with FloatToStr, the same routine that gives a Float field its text.
        // An empty result is stored as Null, as in valueFromText.
        const QString s = id == QMetaType::Double ? rtl::FloatToStr(value.toDouble()) : value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::Integer:
        // Rounds as AsInteger does, so setting a double on an integer field and reading a Float
        // field as an integer give the same number.
        if (id == QMetaType::Double || id == QMetaType::Float) return QVariant(qint64(rtl::Round(value.toDouble())));
        return QVariant(value.toLongLong());
    case FieldType::Float:
    case FieldType::BCD:
    case FieldType::Date:
    case FieldType::DateTime: {
        double d = 0;
        if (id == QMetaType::QDateTime)
            d = rtl::FromQDateTime(value.toDateTime());
        else if (id == QMetaType::QDate)
            d = rtl::FromQDate(value.toDate());
        else
            d = value.toDouble();
        if (m_type == FieldType::BCD) d = rtl::Currency::fromDouble(d).toDouble();
        // Drops the time of day, so 45000.75 is stored as 45000 and two values of the same day
        // compare equal.
        if (m_type == FieldType::Date) d = rtl::DateOf(d);
        return QVariant(d);
    }
    case FieldType::Blob: return QVariant(value.toByteArray());
    case FieldType::Unknown: break;
    }
    // Reached only for Unknown, where there is no stored form to convert to.
    return value;
}

void Field::write(const QVariant &stored) {
    // The handler runs after the dataset has taken the value, and only when setFieldValue returns
    // true. A handler that sets the same field comes back through here, so it must settle on a
    // value or it will recurse.
    if (m_dataSet->setFieldValue(m_index, stored) && OnChange) OnChange(this);
}

void Field::SetAsString(const QString &text) { write(valueFromText(text)); }
void Field::SetAsInteger(qint64 value) { write(normalize(QVariant(value))); }
void Field::SetAsFloat(double value) { write(normalize(QVariant(value))); }
void Field::SetAsCurrency(rtl::Currency value) { write(normalize(QVariant(value.toDouble()))); }
// Text and blob fields get the formatted date-time, because a bare double passed to normalize
// would be stored in a text field as the digits of the day number.
void Field::SetAsDateTime(rtl::TDateTime value) {
    if (isDate(m_type) || isNumeric(m_type))
        write(normalize(QVariant(value)));
    else
        write(valueFromText(rtl::DateTimeToStr(value)));
}
void Field::SetAsVariant(const QVariant &value) { write(normalize(value)); }
// An invalid variant is the stored Null. It takes the normal write path, so OnChange can fire for
// a clear too.
void Field::Clear() { write(QVariant()); }

QVariant Field::OldValue() const { return variantOf(m_type, m_dataSet->oldFieldValue(m_index)); }

QVariant Field::NewValue() const { return AsVariant(); }

bool Field::Modified() const { return m_dataSet->fieldModified(m_index); }

// Each class passes its own fixed type to Field. An Unknown column therefore becomes a
// TStringField whose DataType() is String, and Unknown does not survive in the field.
std::unique_ptr<Field> CreateField(DataSet *dataSet, int index, const QString &name, FieldType type, int size) {
    switch (type) {
    case FieldType::Integer: return std::make_unique<TIntegerField>(dataSet, index, name, size);
    case FieldType::Float: return std::make_unique<TFloatField>(dataSet, index, name, size);
    case FieldType::BCD: return std::make_unique<TBCDField>(dataSet, index, name, size);
    case FieldType::Date: return std::make_unique<TDateField>(dataSet, index, name, size);
    case FieldType::DateTime: return std::make_unique<TDateTimeField>(dataSet, index, name, size);
    case FieldType::Memo: return std::make_unique<TMemoField>(dataSet, index, name, size);
    case FieldType::Blob: return std::make_unique<TBlobField>(dataSet, index, name, size);
    default: return std::make_unique<TStringField>(dataSet, index, name, size);
    }
}

FieldType FieldTypeFromDeclaration(const QString &declaredType, int *size) {
    // Captures the type name, the precision and an optional scale, which may be negative, and
    // skips one trailing word: "NUMBER(12,2)" gives NUMBER, 12 and 2, and "VARCHAR2(40 CHAR)"
    // gives VARCHAR2 and 40.
    static const QRegularExpression kDecl(
        QStringLiteral("^\\s*([A-Z_ 0-9]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*(-?\\d+)\\s*)?(?:\\w+\\s*)?\\))?\\s*$"));
    const QString decl = declaredType.toUpper();
    // Cleared first, because only the text and BCD branches set a size; the other results must not
    // leave the caller's old value.
    if (size) *size = 0;
    if (decl.trimmed().isEmpty()) return FieldType::Unknown;
    const QRegularExpressionMatch m = kDecl.match(decl);
    // Declarations the pattern cannot match are kept whole. "TIMESTAMP(6) WITH TIME ZONE" has
    // words after the bracket, yet the prefix test below still recognises it.
    const QString base = m.hasMatch() ? m.captured(1).simplified() : decl.simplified();
    const bool hasPrecision = m.hasMatch() && m.capturedLength(2) > 0;
    const int precision = hasPrecision ? m.captured(2).toInt() : 0;
    const int scale = m.hasMatch() && m.capturedLength(3) > 0 ? m.captured(3).toInt() : 0;

    // These are exact comparisons, so "LONG RAW" is not taken for LONG and reaches the RAW test,
    // which makes it a blob.
    if (base == QLatin1String("CLOB") || base == QLatin1String("NCLOB") || base == QLatin1String("LONG") ||
        base == QLatin1String("TEXT"))
        return FieldType::Memo;
    if (base == QLatin1String("BLOB") || base.contains(QLatin1String("RAW")) || base == QLatin1String("BFILE"))
        return FieldType::Blob;
    if (base.contains(QLatin1String("CHAR")) || base == QLatin1String("STRING")) {
        if (size) *size = precision;
        return FieldType::String;
    }
    // An Oracle DATE carries a time of day, so it maps to DateTime; this function does not return
    // FieldType::Date.
    if (base == QLatin1String("DATE") || base.startsWith(QLatin1String("TIMESTAMP")) ||
        base == QLatin1String("DATETIME"))
        return FieldType::DateTime;
    if (base == QLatin1String("NUMBER") || base == QLatin1String("NUMERIC") || base == QLatin1String("DECIMAL")) {
        // Examples of the whole branch: NUMBER is Float, NUMBER(12,2) is BCD with size 2,
        // NUMBER(10) is Integer and NUMBER(12) is Float. For BCD the size is the scale, not the
        // precision. A negative scale counts as no decimals, so NUMBER(5,-2) is Integer.
        if (!hasPrecision) return FieldType::Float;
        if (scale > 0) {
            if (size) *size = scale;
            return FieldType::BCD;
        }
        return precision <= 10 ? FieldType::Integer : FieldType::Float;
    }
    if (base.contains(QLatin1String("INT"))) return FieldType::Integer;
    if (base == QLatin1String("FLOAT") || base == QLatin1String("REAL") || base.startsWith(QLatin1String("DOUBLE")) ||
        base == QLatin1String("BINARY_DOUBLE") || base == QLatin1String("BINARY_FLOAT"))
        return FieldType::Float;
    // An unrecognised type name is read as text with size 0 rather than reported as Unknown, which
    // is kept for an empty declaration.
    return FieldType::String;
}

} // namespace kf::db

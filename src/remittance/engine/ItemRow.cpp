/*
 * Converts a row's variant fields to text, numbers and dates. The typed reads of the base class
 * fetch through the virtual value(), settle null first and then convert by the stored type, so a
 * subclass need only supply value(). MapItemRow does so from a hash whose keys are lower-cased on
 * both write and read.
 */
#include "remittance/engine/ItemRow.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"

#include <QDateTime>

namespace kf::remittance {

bool ItemRow::isNull(const QString &column) const {
    const QVariant v = value(column);
    return !v.isValid() || v.isNull();
}

QString ItemRow::text(const QString &column) const {
    const QVariant v = value(column);
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return rtl::FloatToStr(v.toDouble());
    case QMetaType::QDate: return rtl::DateToStr(rtl::FromQDate(v.toDate()));
    case QMetaType::QDateTime: return rtl::DateTimeToStr(rtl::FromQDateTime(v.toDateTime()));
    // Integers land here too; only floating-point values and dates take the rtl formats.
    default: return v.toString();
    }
}

double ItemRow::number(const QString &column) const {
    const QVariant v = value(column);
    if (!v.isValid() || v.isNull()) return 0;
    switch (v.typeId()) {
    case QMetaType::QString: return rtl::StrToFloat(v.toString());
    case QMetaType::QDate: return rtl::FromQDate(v.toDate());
    case QMetaType::QDateTime: return rtl::FromQDateTime(v.toDateTime());
    default: return v.toDouble();
    }
}

rtl::TDateTime ItemRow::date(const QString &column) const {
    const QVariant v = value(column);
    if (!v.isValid() || v.isNull()) return 0;
    switch (v.typeId()) {
    case QMetaType::QDate: return rtl::FromQDate(v.toDate());
    case QMetaType::QDateTime: return rtl::FromQDateTime(v.toDateTime());
    case QMetaType::QString: return rtl::StrToDateTime(v.toString());
    // A number is taken as the day serial itself: 45000.5 comes back as 45000.5.
    default: return v.toDouble();
    }
}

QString ItemRow::dayText(const QString &column, DayFormat format) const {
    // Null reads as day 0, so only day 0 asks whether it was null.
    const rtl::TDateTime day = date(column);
    if (day == 0 && isNull(column)) return {};
    return format(day);
}

MapItemRow::MapItemRow(std::initializer_list<std::pair<QString, QVariant>> values) {
    // Through set, so names differing only in case share one entry and the last wins.
    for (const auto &[column, value] : values) set(column, value);
}

// QHash gives a default-constructed, hence invalid, QVariant for an absent key.
QVariant MapItemRow::value(const QString &column) const { return m_values.value(column.toLower()); }

MapItemRow &MapItemRow::set(const QString &column, const QVariant &value) {
    m_values.insert(column.toLower(), value);
    return *this;
}

const ItemRow &LinhaVazia() {
    // Built on the first call and shared by all callers, so the returned reference outlives each
    // call.
    static const MapItemRow vazia;
    return vazia;
}

} // namespace kf::remittance

#pragma once
// One row of a host query as the pre-check rules and the record builders read it: a field by its
// column name, as text, number or date. The database-backed row and the plain map row share it, so
// rules and layouts run the same on a test's rows and on the host's queries.

#include "platform/rtl/DateTime.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace kf::remittance {

class ItemRow {
public:
    virtual ~ItemRow() = default;
    // An invalid QVariant for a missing column or a null value; column names ignore case.
    virtual QVariant value(const QString &column) const = 0;

    // A row that holds fields may read them without going through value; the results are the same.
    virtual bool isNull(const QString &column) const;
    // Null reads as the empty text.
    virtual QString text(const QString &column) const;
    // Null reads as 0; a text that is not a number raises EConvertError, as a field read as a
    // number does.
    virtual double number(const QString &column) const;
    // Null reads as 0 (callers that care test isNull first).
    virtual rtl::TDateTime date(const QString &column) const;
    // A day's text as format lays it out (a pure function of the day), or the empty text for null: a
    // row that holds fields may keep the text of the day it read last, since a column gives the same
    // dates on many rows.
    using DayFormat = QString (*)(rtl::TDateTime day);
    virtual QString dayText(const QString &column, DayFormat format) const;
};

// A row held as column -> value; what tests and in-memory callers hand to the rules and layouts.
class MapItemRow : public ItemRow {
public:
    MapItemRow() = default;
    MapItemRow(std::initializer_list<std::pair<QString, QVariant>> values);
    QVariant value(const QString &column) const override;
    MapItemRow &set(const QString &column, const QVariant &value);

private:
    QHash<QString, QVariant> m_values;
};

// A row without columns, for the records that read no item.
const ItemRow &LinhaVazia();

} // namespace kf::remittance

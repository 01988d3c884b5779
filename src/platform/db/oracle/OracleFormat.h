#pragma once
// Oracle's format masks and conversions with the session's national-language settings as the host sets
// them: dates dd/mm/yyyy, decimal comma, group dot, Brazilian Portuguese month and day names.

#include <QString>
#include <optional>

namespace kf::db::oracle {

// A number as the server keeps it: digit texts and their arithmetic stay exact integers.
struct OraNumber {
    bool isInteger = true;
    qint64 integer = 0;
    double real = 0.0;
    double toDouble() const { return isInteger ? double(integer) : real; }
};

inline constexpr const char *kDefaultDateMask = "DD/MM/YYYY";

bool IsNumberMask(const QString &mask);
QString FormatNumber(const OraNumber &value, const QString &mask);
// TO_CHAR of a number without a mask (and a number in a text context): no leading zero, decimal comma.
QString NumberText(const OraNumber &value);
// Throws nothing; an invalid text gives nothing and error holds the server's message.
std::optional<OraNumber> ParseNumber(const QString &text, QString &error);

// Dates are day numbers since 1899-12-30 with the time as the fraction.
QString FormatDate(double date, const QString &mask);
std::optional<double> ParseDate(const QString &text, const QString &mask, double today, QString &error);
// TRUNC(date, unit): DD (the default), MM, YYYY, HH, MI, D (the week, from Sunday).
std::optional<double> TruncDate(double date, const QString &unit);
// ADD_MONTHS: the last day of a month stays the last day of the target month.
double AddMonths(double date, int months);

} // namespace kf::db::oracle

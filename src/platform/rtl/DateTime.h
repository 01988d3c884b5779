#pragma once
// TDateTime as the original keeps it: days since 1899-12-30, the time of day as the fraction.

#include <QDate>
#include <QDateTime>
#include <functional>

namespace kf::rtl {

using TDateTime = double;

inline constexpr double kMillisecondsPerDay = 86400000.0;

bool IsValidDate(int year, int month, int day);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Raise EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeDate(int year, int month, int day, TDateTime &result);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime &result);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);

void DecodeDate(TDateTime value, int &year, int &month, int &day);
void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &millisecond);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);
// Moves by whole months, keeping the time; a day past the new month's end becomes its last day.
TDateTime IncMonth(TDateTime value, int months = 1);

TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// The clock: Now() reads it, Date() is its day. Tests pin it with setClock.
TDateTime Now();
TDateTime Date();
TDateTime Time();
using Clock = std::function<TDateTime()>;
void setClock(Clock clock); // an empty clock restores the system clock

// Conversions to and from Qt's types (local time, no time zone arithmetic).
QDate ToQDate(TDateTime value);
QDateTime ToQDateTime(TDateTime value);
TDateTime FromQDate(const QDate &date);
TDateTime FromQDateTime(const QDateTime &dateTime);

} // namespace kf::rtl

/*
 * Converts between day-count doubles, calendar parts and Qt's date types. Encoding checks the
 * parts and takes the day number from Qt's Julian day; decoding passes through split, whose
 * rounding to the millisecond keeps date and time consistent with each other. The current time
 * comes from one process-wide clock function, which falls back to the system clock when empty.
 */
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <cmath>

namespace kf::rtl {

namespace {

// The Julian day of 1899-12-30, a constant so that other files' static data may encode dates.
constexpr qint64 kJulianOfZero = 2415019;

Clock &clock() {
    static Clock c;
    return c;
}

TDateTime systemNow() { return FromQDateTime(QDateTime::currentDateTime()); }

// Splits a value into whole days and milliseconds of the day, rounding to the millisecond as the
// original does, so 23:59:59.9996 becomes the next day.
void split(TDateTime value, qint64 &days, qint64 &ms) {
    // For example, 2.75 is 237600000 ms, which splits into 2 days and 64800000 ms, or 18:00.
    qint64 total = std::llround(value * kMillisecondsPerDay);
    // Negative values keep the time as a positive fraction of the day before zero (the original's rule).
    days = total / 86400000;
    ms = total % 86400000;
    // Division truncates towards zero and the remainder takes the sign: -1.25 gives day -1 and
    // -21600000 ms, turned into 06:00 on 29 December 1899.
    if (ms < 0) {
        ms = -ms;
    }
}

} // namespace

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index, and zero days makes every day of a bad month invalid.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDateTime &result) {
    if (!IsValidDate(year, month, day)) return false;
    // 1 January 1900 is Julian day 2415021, so it encodes as 2.
    result = double(QDate(year, month, day).toJulianDay() - kJulianOfZero);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime r;
    if (!TryEncodeDate(year, month, day, r)) throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return r;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime &result) {
    // Hour 24 and second 60 are refused, not carried over.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return false;
    // The double factors keep the arithmetic in floating point; 18:00 gives 64800000 ms, or 0.75.
    result = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / kMillisecondsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    TDateTime r;
    if (!TryEncodeTime(hour, minute, second, millisecond, r))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return r;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, millisecond);
}

void DecodeDate(TDateTime value, int &year, int &month, int &day) {
    qint64 days, ms;
    split(value, days, ms);
    // The three parts worked out of the day number once, not once each.
    QDate::fromJulianDay(kJulianOfZero + days).getDate(&year, &month, &day);
}

void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &millisecond) {
    qint64 days, ms;
    split(value, days, ms);
    // split never returns negative milliseconds here, so the parts need no sign handling.
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    millisecond = int(ms % 1000);
}

int DayOfWeek(TDateTime value) {
    QDate d = ToQDate(value);
    // The remainder turns Sunday's 7 into 0, so Sunday gives 1, Monday 2 and Saturday 7.
    return d.dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
}

TDateTime IncMonth(TDateTime value, int months) {
    int y, m, d;
    DecodeDate(value, y, m, d);
    // Counting months from year 0 makes the year carry itself: November 2023 plus 3 is 24289,
    // which is year 2024, remainder 1, so February.
    int total = y * 12 + (m - 1) + months;
    y = total / 12;
    m = total % 12 + 1;
    d = std::min(d, DaysInMonth(y, m));
    // Raises EConvertError when the move leaves the years 1 to 9999.
    return EncodeDate(y, m, d) + TimeOf(value);
}

TDateTime DateOf(TDateTime value) {
    qint64 days, ms;
    split(value, days, ms);
    // Uses the same rounding as DecodeDate, so the two agree just before midnight.
    return double(days);
}

TDateTime TimeOf(TDateTime value) {
    qint64 days, ms;
    split(value, days, ms);
    return double(ms) / kMillisecondsPerDay;
}

TDateTime Now() { return clock() ? clock()() : systemNow(); }
// Date and Time each read the clock anew. A caller needing a matching pair should take Now once
// and split it, or midnight may fall between the calls.
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }
void setClock(Clock c) { clock() = std::move(c); }

QDate ToQDate(TDateTime value) {
    int y, m, d;
    DecodeDate(value, y, m, d);
    return QDate(y, m, d);
}

QDateTime ToQDateTime(TDateTime value) {
    int h, n, s, z;
    DecodeTime(value, h, n, s, z);
    // Both halves decode the same rounded value, so a time rounding up to midnight also moves the
    // date.
    return QDateTime(ToQDate(value), QTime(h, n, s, z));
}

TDateTime FromQDate(const QDate &date) { return double(date.toJulianDay() - kJulianOfZero); }

TDateTime FromQDateTime(const QDateTime &dateTime) {
    QTime t = dateTime.time();
    // The divisor is a double, so the integer millisecond count is not truncated to zero.
    return FromQDate(dateTime.date()) + (t.msecsSinceStartOfDay()) / kMillisecondsPerDay;
}

} // namespace kf::rtl

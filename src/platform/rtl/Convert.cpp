/*
 * Parses text into integers, floating-point numbers, dates and times. One parser per kind does the
 * work and reports success as a bool; the public functions wrap it to return that result, raise
 * EConvertError with the quoted text, or give a fallback. Output arguments are written only on
 * success. The separators are read from formatSettings() on each call, so a change there takes
 * effect at once, and date and time ranges are checked by the TryEncode functions.
 */
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace kf::rtl {

namespace {

QString quoted(const QString &text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

// The original skips leading blanks and accepts "$" hexadecimal; nothing may follow the digits.
bool parseInt64(const QString &text, qint64 &value) {
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    }
    // Refuses empty text, blanks alone, a lone sign and a lone "$". Trailing blanks are refused
    // later, as non-digits.
    if (i >= text.size()) return false;
    quint64 acc = 0;
    // The negative range reaches one further, so -9223372036854775808 is accepted while the same
    // number without the sign is not.
    const quint64 limit =
        negative ? quint64(std::numeric_limits<qint64>::max()) + 1 : quint64(std::numeric_limits<qint64>::max());
    for (; i < text.size(); ++i) {
        int digit;
        QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
            digit = c.toLower().unicode() - 'a' + 10;
        else
            return false;
        // Tested before multiplying, so acc cannot overflow. For a positive number with acc at
        // 922337203685477580, a next digit 7 gives a bound of 922337203685477580 and passes; digit
        // 8 gives 922337203685477579 and fails.
        if (acc > (limit - digit) / base) return false;
        acc = acc * base + digit;
    }
    // Negating while still unsigned avoids signed overflow for the lowest value.
    value = negative ? qint64(0 - acc) : qint64(acc);
    return true;
}

// ASCII digits only. QChar::isDigit also accepts the digits of other scripts, which would not
// survive the narrowing to char in parseFloat.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Digits with the decimal comma, optional sign and exponent, blanks around allowed; no thousands.
// A hand scan rather than a pattern: numbers are converted per field of every row read.
bool parseFloat(const QString &text, double &value) {
    const QString t = text.trimmed();
    const QChar sep = formatSettings().DecimalSeparator;
    // U+FFFF stands in for the separator as well, as it did when the separator was swapped for it.
    const auto isSep = [sep](QChar c) { return c == sep || c == QChar(0xFFFF); };
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(t[i])) ++i, ++digits;
    if (i < n && isSep(t[i])) {
        ++i;
        qsizetype decimals = 0;
        while (i < n && isDigit(t[i])) ++i, ++decimals;
        // Digits may be missing on one side of the separator but not on both: "5," and ",5" pass,
        // "," alone fails.
        if (digits == 0 && decimals == 0) return false;
    } else if (digits == 0) {
        return false;
    }
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
        qsizetype exponent = 0;
        while (i < n && isDigit(t[i])) ++i, ++exponent;
        // An exponent letter needs at least one digit after it, so "1e" and "1e+" fail.
        if (exponent == 0) return false;
    }
    if (i != n) return false;
    // Only ASCII remains: signs, digits, the point, the exponent letter.
    QByteArray latin(n, Qt::Uninitialized);
    for (qsizetype k = 0; k < n; ++k) latin[k] = isSep(t[k]) ? '.' : char(t[k].unicode());
    // strtod does not clear errno on success, so a value left by an earlier call would look like a
    // range error.
    errno = 0;
    char *end = nullptr;
    double v = std::strtod(latin.constData(), &end);
    // ERANGE can mean overflow or underflow. 1e400 comes back as infinity and is refused; 1e-400
    // comes back as zero or nearly so and is accepted.
    if (errno == ERANGE && std::abs(v) > 1.0) return false;
    value = v;
    return true;
}

// Splits "d/m/y" with the date separator; a two-digit year takes the century within 50 years of now.
bool parseDate(const QString &text, TDateTime &value) {
    const QChar sep = formatSettings().DateSeparator;
    QStringList parts = text.trimmed().split(sep);
    if (parts.size() < 2 || parts.size() > 3) return false;
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString &p = parts[i];
        // The four-digit cap also keeps toInt from overflowing.
        if (p.isEmpty() || p.size() > 4) return false;
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        numbers[i] = p.toInt();
    }
    int day = numbers[0], month = numbers[1];
    int year = numbers[2];
    // Today is asked only when the year needs it: reading the clock looks the time zone up.
    const auto thisYear = [] {
        int nowYear, nowMonth, nowDay;
        DecodeDate(Date(), nowYear, nowMonth, nowDay);
        return nowYear;
    };
    if (parts.size() == 2) {
        // "d/m" without a year means the current year.
        year = thisYear();
    } else {
        // The number of digits decides, not the value: "24" gets a century, while "0024" stays the
        // year 24.
        if (parts[2].size() <= 2) {
            // If the current year is 2024, the pivot is 1974 and the base century 1900. Then 74
            // becomes 1974, while 73 gives 1973, which lies before the pivot and moves to 2073.
            int pivot = thisYear() - 50;
            year += pivot / 100 * 100;
            if (year < pivot) year += 100;
        }
    }
    return TryEncodeDate(year, month, day, value);
}

bool parseTime(const QString &text, TDateTime &value) {
    QStringList parts = text.trimmed().split(formatSettings().TimeSeparator);
    if (parts.size() < 2 || parts.size() > 3) return false;
    // Seconds stay zero when only hours and minutes are given.
    int numbers[3] = {0, 0, 0};
    int ms = 0;
    for (int i = 0; i < parts.size(); ++i) {
        QString p = parts[i];
        // Only the seconds may carry a point; in hours or minutes it makes toInt fail.
        if (i == 2 && p.contains(QLatin1Char('.'))) {
            bool okMs = false;
            // The digits are a count of milliseconds, not a decimal fraction: "10:20:30.5" means 5
            // ms. TryEncodeTime refuses counts above 999.
            ms = p.section(QLatin1Char('.'), 1).toInt(&okMs);
            if (!okMs) return false;
            p = p.section(QLatin1Char('.'), 0, 0);
        }
        bool ok = false;
        numbers[i] = p.toInt(&ok);
        if (!ok || p.isEmpty() || p.size() > 2) return false;
    }
    return TryEncodeTime(numbers[0], numbers[1], numbers[2], ms, value);
}

} // namespace

bool TryStrToInt64(const QString &text, qint64 &value) { return parseInt64(text, value); }

bool TryStrToInt(const QString &text, int &value) {
    qint64 v;
    // Parsing in 64 bits first lets 2147483648 be refused instead of being cut down to a wrong
    // int.
    if (!parseInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

int StrToInt(const QString &text) {
    int v;
    if (!TryStrToInt(text, v)) throw EConvertError(quoted(text) + QStringLiteral(" is not a valid integer value"));
    return v;
}

qint64 StrToInt64(const QString &text) {
    qint64 v;
    if (!TryStrToInt64(text, v)) throw EConvertError(quoted(text) + QStringLiteral(" is not a valid integer value"));
    return v;
}

int StrToIntDef(const QString &text, int fallback) {
    int v;
    // The fallback also covers numbers that are valid but do not fit an int.
    return TryStrToInt(text, v) ? v : fallback;
}

bool TryStrToFloat(const QString &text, double &value) { return parseFloat(text, value); }

double StrToFloat(const QString &text) {
    double v;
    if (!parseFloat(text, v))
        throw EConvertError(quoted(text) + QStringLiteral(" is not a valid floating point value"));
    return v;
}

double StrToFloatDef(const QString &text, double fallback) {
    double v;
    return parseFloat(text, v) ? v : fallback;
}

bool TryStrToDate(const QString &text, TDateTime &value) { return parseDate(text, value); }

TDateTime StrToDate(const QString &text) {
    TDateTime v;
    if (!parseDate(text, v)) throw EConvertError(quoted(text) + QStringLiteral(" is not a valid date"));
    return v;
}

bool TryStrToTime(const QString &text, TDateTime &value) { return parseTime(text, value); }

TDateTime StrToTime(const QString &text) {
    TDateTime v;
    if (!parseTime(text, v)) throw EConvertError(quoted(text) + QStringLiteral(" is not a valid time"));
    return v;
}

bool TryStrToDateTime(const QString &text, TDateTime &value) {
    QString t = text.trimmed();
    int space = t.indexOf(QLatin1Char(' '));
    // Text without an inner blank must be a date alone, which means midnight.
    if (space < 0) return parseDate(t, value);
    // Parsed into locals so that a good date followed by a bad time leaves value untouched.
    TDateTime date, time;
    // Splits at the first blank; parseTime trims any extra blanks before the time.
    if (!parseDate(t.left(space), date) || !parseTime(t.mid(space + 1), time)) return false;
    // The date supplies whole days and the time a fraction: 1 January 1900 at 06:00 is 2 + 0.25 =
    // 2.25.
    value = date + time;
    return true;
}

TDateTime StrToDateTime(const QString &text) {
    TDateTime v;
    if (!TryStrToDateTime(text, v)) throw EConvertError(quoted(text) + QStringLiteral(" is not a valid date and time"));
    return v;
}

} // namespace kf::rtl

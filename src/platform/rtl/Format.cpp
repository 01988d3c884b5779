/*
 * Turns doubles, integers and date-times into text, with separators and default patterns taken
 * from one shared settings object. FormatFloat picks a section of the mask by sign and zero;
 * toDecimal supplies the number's digits, roundDecimal cuts them as text, and formatSection lays
 * them out. FloatToStr starts from the same decimal form but does its own layout. Dates are
 * written by formatInto, which walks a pattern run by run and calls itself one level deep for
 * patterns held in the settings.
 */
#include "platform/rtl/Format.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace kf::rtl {

FormatSettings &formatSettings() {
    static FormatSettings settings;
    return settings;
}

namespace {

// The absolute value as decimal digits with 15 significant digits: value = 0.digits * 10^pointPos.
struct Decimal {
    QString digits; // no sign, no point
    int pointPos = 0;
    bool negative = false;
    bool isZero() const {
        for (QChar c : digits)
            if (c != QLatin1Char('0')) return false;
        return true;
    }
};

// Lets printf choose the 15 digits, then drops the point and takes the exponent plus one as
// pointPos. 1234.5 prints as 1.23450000000000e+03 and gives pointPos 4; 0.05 gives -1. The value
// must be finite, as "inf" and "nan" have no exponent to read; callers turn those away first.
Decimal toDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value) && value != 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    QString s = QString::fromLatin1(buf);
    int e = s.indexOf(QLatin1Char('e'));
    d.digits = s.left(e).remove(QLatin1Char('.'));
    d.pointPos = s.mid(e + 1).toInt() + 1;
    if (std::fabs(value) == 0.0) d.pointPos = 1;
    return d;
}

// Rounds half away from zero, keeping `decimals` digits after the point.
void roundDecimal(Decimal &d, int decimals) {
    // The number of leading digits that survive; digits[keep] alone decides the rounding. It is
    // negative when even that deciding place lies before the first digit: 0.0005 at two decimals
    // has pointPos -3 and keep -1, so it is zero.
    int keep = d.pointPos + decimals;
    if (keep < 0) {
        d.digits = QStringLiteral("0");
        d.pointPos = 1;
        return;
    }
    if (keep >= d.digits.size()) return;
    bool up = d.digits[keep] >= QLatin1Char('5');
    d.digits.truncate(keep);
    if (up) {
        // Carries leftwards through the nines. 9.995 at two decimals keeps 999, which turns to 000
        // and gets a 1 in front with pointPos 2: 10.00. With keep 0 the loop does not run and the
        // 1 stands alone, so 0.005 becomes 0.01.
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[i] == QLatin1Char('9')) {
                d.digits[i] = QLatin1Char('0');
            } else {
                d.digits[i] = QChar(d.digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            d.digits.prepend(QLatin1Char('1'));
            ++d.pointPos;
        }
    }
    // Nothing was kept and nothing carried, as with 0.004 at two decimals.
    if (d.digits.isEmpty()) {
        d.digits = QStringLiteral("0");
        d.pointPos = 1;
    }
}

// Zero gives an empty text, so that a mask of '#' alone writes no digit; formatSection adds the
// zeros that a '0' placeholder wants. Places past the held digits are filled with zeros.
QString integerDigits(const Decimal &d) {
    QString r;
    for (int i = 0; i < d.pointPos; ++i) r += i < d.digits.size() ? d.digits[i] : QLatin1Char('0');
    while (r.size() > 1 && r[0] == QLatin1Char('0')) r.remove(0, 1);
    if (r.isEmpty() || r == QLatin1String("0")) return QString();
    return r;
}

// The index is negative for zeros right after the point: with 0.05 the first place reads index -1
// and gives 0, the second reads the 5.
QString fractionDigits(const Decimal &d, int count) {
    QString r;
    for (int i = 0; i < count; ++i) {
        int idx = d.pointPos + i;
        r += idx >= 0 && idx < d.digits.size() ? d.digits[idx] : QLatin1Char('0');
    }
    return r;
}

struct Token {
    enum Kind { Zero, Hash, Point, Literal } kind;
    QString text;
};

// A ';' inside quotes does not split. The quotes stay in the text because formatSection reads them
// again. Even an empty mask gives one section, so sections[0] exists.
QStringList splitSections(const QString &mask) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// Cuts the section into tokens first, then writes digits into the placeholders. d is a copy,
// rounded here to this section's own decimals. Its sign is not written; that is left to
// FormatFloat. With the default settings "#,##0.00" and 1234.5 give 1.234,50.
QString formatSection(const QString &section, Decimal d) {
    std::vector<Token> tokens;
    bool thousands = false, seenPoint = false;
    int maxDecimals = 0;
    for (int i = 0; i < section.size(); ++i) {
        QChar c = section[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int end = section.indexOf(c, i + 1);
            if (end < 0) end = section.size();
            tokens.push_back({Token::Literal, section.mid(i + 1, end - i - 1)});
            i = end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            tokens.push_back({c == QLatin1Char('0') ? Token::Zero : Token::Hash, {}});
            if (seenPoint) ++maxDecimals;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            tokens.push_back({Token::Point, {}});
        } else if (c == QLatin1Char(',')) {
            // The comma's place among the integer placeholders does not matter: it turns grouping
            // on for the whole number.
            if (!seenPoint) thousands = true;
        } else {
            tokens.push_back({Token::Literal, QString(c)});
        }
    }

    roundDecimal(d, maxDecimals);
    QString intDigits = integerDigits(d);
    QString fracDigits = fractionDigits(d, maxDecimals);

    // Integer placeholders, and the first '0' among them (from there on leading zeros are written).
    int intPlaces = 0, firstZero = -1;
    for (const Token &t : tokens) {
        if (t.kind == Token::Point) break;
        if (t.kind == Token::Zero || t.kind == Token::Hash) {
            if (t.kind == Token::Zero && firstZero < 0) firstZero = intPlaces;
            ++intPlaces;
        }
    }
    int shownInt = intDigits.size();
    // From the first '0' on, each integer place shows a digit: "#00" has three places and
    // firstZero 1, so 5 becomes 05.
    if (firstZero >= 0) shownInt = std::max(shownInt, intPlaces - firstZero);
    QString shown = QString(shownInt - intDigits.size(), QLatin1Char('0')) + intDigits;

    // Trailing '#' decimals whose digits are zero are dropped.
    int minDecimals = 0, k = 0;
    bool afterPoint = false;
    for (const Token &t : tokens) {
        if (t.kind == Token::Point)
            afterPoint = true;
        else if (afterPoint && (t.kind == Token::Zero || t.kind == Token::Hash)) {
            ++k;
            if (t.kind == Token::Zero) minDecimals = k;
        }
    }
    // minDecimals is the position of the last '0' after the point, and zeros up to there stay.
    // "0.0#" writes 2 as 2,0; "0.##" writes it with neither decimals nor separator.
    int fracShown = maxDecimals;
    while (fracShown > minDecimals && fracDigits[fracShown - 1] == QLatin1Char('0')) --fracShown;

    const FormatSettings &fs = formatSettings();
    QString out;
    int place = 0, fracIndex = 0;
    afterPoint = false;
    // The separator follows a digit when a multiple of three digits is still to come, so none ends
    // the number.
    auto emitIntDigit = [&](int idx) {
        out += shown[idx];
        int fromRight = shown.size() - 1 - idx;
        if (thousands && fromRight > 0 && fromRight % 3 == 0) out += fs.ThousandSeparator;
    };
    for (const Token &t : tokens) {
        switch (t.kind) {
        case Token::Literal: out += t.text; break;
        case Token::Point:
            afterPoint = true;
            if (fracShown > 0) out += fs.DecimalSeparator;
            break;
        case Token::Zero:
        case Token::Hash:
            if (afterPoint) {
                if (fracIndex < fracShown) out += fracDigits[fracIndex];
                ++fracIndex;
            } else {
                // The placeholder's digit counted from the right; extra digits go out at the first one.
                int idx = shown.size() - (intPlaces - place);
                // The number may have more digits than the mask has places: "0" with 1234 has idx
                // 3 at its one place, so the loop writes 123 and the line below it the 4. A
                // negative idx is a place without a digit.
                if (place == 0)
                    for (int i = 0; i < idx; ++i) emitIntDigit(i);
                if (idx >= 0) emitIntDigit(idx);
                ++place;
            }
            break;
        }
    }
    // A section without tokens, such as the empty one before a leading ';', still shows the
    // rounded whole number.
    if (intPlaces == 0 && !afterPoint && tokens.empty()) out = shown;
    return out;
}

} // namespace

QString FormatFloat(const QString &mask, double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QStringList sections = splitSections(mask);
    Decimal d = toDecimal(value);
    if (mask.isEmpty()) return FloatToStr(value);

    // The section is chosen by the rounded value: what rounds to zero is written as zero, unsigned.
    QString first = sections[0];
    // Counted in the first section, whichever one is used in the end. -0.004 under "0.00" rounds
    // to zero here and comes out as 0,00.
    int decimals = 0;
    {
        int point = first.indexOf(QLatin1Char('.'));
        if (point >= 0)
            for (int i = point + 1; i < first.size(); ++i)
                if (first[i] == QLatin1Char('0') || first[i] == QLatin1Char('#')) ++decimals;
    }
    Decimal rounded = d;
    roundDecimal(rounded, decimals);
    if (rounded.isZero()) {
        d.negative = false;
        // The unrounded d is passed on, as each section may have its own number of decimals. An
        // empty third section falls back on the first.
        if (sections.size() >= 3 && !sections[2].isEmpty()) return formatSection(sections[2], d);
        return formatSection(first, d);
    }
    if (d.negative) {
        // A section for negatives gets no added sign and must show it by its own literals. Without
        // one, the minus goes in front of all that the first section writes, literals included.
        if (sections.size() >= 2 && !sections[1].isEmpty()) return formatSection(sections[1], d);
        return QLatin1Char('-') + formatSection(first, d);
    }
    return formatSection(first, d);
}

QString FloatToStr(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0.0) return QStringLiteral("0");
    // A whole number of up to 15 digits is its own 15 significant digits; it needs no decimal pass.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value) return QString::number(qint64(value));
    Decimal d = toDecimal(value);
    while (d.digits.size() > 1 && d.digits.endsWith(QLatin1Char('0'))) d.digits.chop(1);
    QString sign = d.negative ? QStringLiteral("-") : QString();
    const QChar sep = formatSettings().DecimalSeparator;
    int exponent = d.pointPos - 1;
    // Plain notation covers exponents -5 to 14: 0.00001 gives 0,00001, while 0.000001 gives 1E-6.
    if (exponent >= 15 || exponent < -5) {
        QString mant = d.digits.left(1);
        if (d.digits.size() > 1) mant += sep + d.digits.mid(1);
        return sign + mant + QLatin1Char('E') + QString::number(exponent);
    }
    QString intPart, fracPart;
    if (d.pointPos <= 0) {
        intPart = QStringLiteral("0");
        fracPart = QString(-d.pointPos, QLatin1Char('0')) + d.digits;
    } else {
        intPart = d.digits.left(d.pointPos);
        // Puts back integer zeros that the trimming above removed. It matters when a fraction
        // vanishes in 15 digits: 99999999999999.99 becomes the digit 1 with pointPos 15 and needs
        // 14 zeros.
        intPart += QString(std::max<qsizetype>(0, d.pointPos - d.digits.size()), QLatin1Char('0'));
        fracPart = d.digits.mid(d.pointPos);
    }
    return sign + intPart + (fracPart.isEmpty() ? QString() : sep + fracPart);
}

QString IntToStr(qint64 value) { return QString::number(value); }

QString IntToStrPadded(qint64 value, int digits) {
    // The sign is not counted in digits: -5 with three digits gives -005. Longer numbers are not
    // cut.
    QString s = QString::number(value < 0 ? -value : value).rightJustified(digits, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + s : s;
}

namespace {

// Indexed by DayOfWeek less one, and the month names by the month less one, so the order of these
// tables must stay.
const char *const kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char *const kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char *const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// c must be lower case, as the pattern's letters are lowered before comparing: "Dd" is a run of
// two.
int runLength(const QString &p, int i, QChar c) {
    int n = 0;
    while (i + n < p.size() && p[i + n].toLower() == c) ++n;
    return n;
}

// depth is 0 for a caller's pattern and 1 for one taken from inside it, such as the short date
// format. At 1 the shorthands c, t and ddddd are no longer expanded, so a setting that contains
// them cannot recurse without end.
void formatInto(QString &out, const QString &p, TDateTime value, int depth) {
    int y, mo, d, h, mi, s, ms;
    DecodeDate(value, y, mo, d);
    DecodeTime(value, h, mi, s, ms);
    const FormatSettings &fs = formatSettings();
    // Makes a short m run mean minutes after an hour. Separators leave it set, so in "hh:mm dd/mm"
    // the first mm is minutes; that run clears it and the second is the month.
    bool lastWasHour = false;
    for (int i = 0; i < p.size();) {
        QChar c = p[i];
        QChar lc = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int end = p.indexOf(c, i + 1);
            if (end < 0) end = p.size();
            out += p.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (lc == QLatin1Char('d')) {
            int n = runLength(p, i, lc);
            if (n == 1)
                out += QString::number(d);
            else if (n == 2)
                out += IntToStrPadded(d, 2);
            else if (n == 3)
                out += QLatin1String(kShortDays[DayOfWeek(value) - 1]);
            else if (n == 4)
                out += QLatin1String(kLongDays[DayOfWeek(value) - 1]);
            else if (n == 5 && depth == 0)
                formatInto(out, fs.ShortDateFormat, value, depth + 1);
            else if (depth == 0)
                formatInto(out, fs.ShortDateFormat, value, depth + 1);
            i += n;
            lastWasHour = false;
        } else if (lc == QLatin1Char('m')) {
            int n = runLength(p, i, lc);
            if (lastWasHour && n <= 2) {
                out += n == 1 ? QString::number(mi) : IntToStrPadded(mi, 2);
            } else if (n == 1)
                out += QString::number(mo);
            else if (n == 2)
                out += IntToStrPadded(mo, 2);
            else if (n == 3)
                out += QLatin1String(kShortMonths[mo - 1]);
            else
                out += QLatin1String(kLongMonths[mo - 1]);
            i += n;
            lastWasHour = false;
        } else if (lc == QLatin1Char('y')) {
            int n = runLength(p, i, lc);
            // Up to two letters give the last two digits, 2005 as 05; more give four.
            out += n <= 2 ? IntToStrPadded(y % 100, 2) : IntToStrPadded(y, 4);
            i += n;
            lastWasHour = false;
        } else if (lc == QLatin1Char('h')) {
            int n = runLength(p, i, lc);
            int hour = h;
            // With an am/pm marker later in the pattern the hour is on the 12-hour clock.
            if (p.mid(i).contains(QLatin1String("am/pm"), Qt::CaseInsensitive)) {
                // Hours 0 and 12 both leave 0 and are shown as 12; 13 becomes 1.
                hour = h % 12;
                if (hour == 0) hour = 12;
            }
            out += n == 1 ? QString::number(hour) : IntToStrPadded(hour, 2);
            i += n;
            lastWasHour = true;
        } else if (lc == QLatin1Char('n')) {
            int n = runLength(p, i, lc);
            out += n == 1 ? QString::number(mi) : IntToStrPadded(mi, 2);
            i += n;
            lastWasHour = false;
        } else if (lc == QLatin1Char('s')) {
            int n = runLength(p, i, lc);
            out += n == 1 ? QString::number(s) : IntToStrPadded(s, 2);
            i += n;
            lastWasHour = false;
        } else if (lc == QLatin1Char('z')) {
            int n = runLength(p, i, lc);
            out += n >= 3 ? IntToStrPadded(ms, 3) : QString::number(ms);
            i += n;
        } else if (p.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            QString marker = h < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            // The marker's first letter sets the case. All five characters are skipped, or the m
            // and '/' inside would be read as month and separator.
            out += c.isUpper() ? marker.toUpper() : marker;
            i += 5;
        } else if (lc == QLatin1Char('c') && depth == 0) {
            formatInto(out, fs.ShortDateFormat, value, depth + 1);
            if (TimeOf(value) != 0.0) {
                out += QLatin1Char(' ');
                formatInto(out, fs.LongTimeFormat, value, depth + 1);
            }
            ++i;
        } else if (lc == QLatin1Char('t') && depth == 0) {
            int n = runLength(p, i, lc);
            formatInto(out, n >= 2 ? fs.LongTimeFormat : QStringLiteral("hh:nn"), value, depth + 1);
            i += n;
        } else if (c == QLatin1Char('/')) {
            out += fs.DateSeparator;
            ++i;
        } else if (c == QLatin1Char(':')) {
            out += fs.TimeSeparator;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
}

} // namespace

QString FormatDateTime(const QString &pattern, TDateTime value) {
    QString out;
    formatInto(out, pattern.isEmpty() ? QStringLiteral("c") : pattern, value, 0);
    return out;
}

QString DateToStr(TDateTime value) { return FormatDateTime(formatSettings().ShortDateFormat, value); }
QString TimeToStr(TDateTime value) { return FormatDateTime(formatSettings().LongTimeFormat, value); }
QString DateTimeToStr(TDateTime value) { return FormatDateTime(QStringLiteral("c"), value); }

} // namespace kf::rtl

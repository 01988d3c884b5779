/*
 * Converts numbers and dates to and from text by Oracle masks, and truncates dates or moves them
 * by months. A date is a double that decode splits into DateParts and encode joins again, so the
 * calendar work is done on the parts. FormatDate and ParseDate walk the same split mask, taken
 * from a cache under a mutex. Names are Portuguese and the decimal mark is a comma. ParseNumber
 * and ParseDate report bad input as an empty result with an ORA message in error; TruncDate gives
 * an empty result alone.
 */
#include "platform/db/oracle/OracleFormat.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace kf::db::oracle {

namespace {

// Indexed by month - 1. The texts are UTF-8, so a name with an accent must go through
// QString::fromUtf8.
const char *const kMonths[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                               "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char *const kMonthsShort[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const char *const kMonthsEnglish[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Sunday comes first, to be indexed by rtl::DayOfWeek - 1.
const char *const kDays[] = {"DOMINGO",      "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA",
                             "QUINTA-FEIRA", "SEXTA-FEIRA",   "SÁBADO"};
const char *const kDaysShort[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"};

// The mask element's letter case decides the name's: MON, Mon, mon.
QString caseLike(const QString &name, const QString &element) {
    // Mon gives Jan and mon gives jan; MON keeps the stored upper case.
    if (element.size() >= 2 && element[0].isUpper() && element[1].isLower())
        return name.left(1) + name.mid(1).toLower();
    if (element[0].isLower()) return name.toLower();
    return name;
}

QString pad(int value, int width, bool fillMode) {
    // 7 at width 2 gives "07", or "7" in fill mode. A number wider than the width is not cut.
    return fillMode ? QString::number(value) : QString::number(value).rightJustified(width, u'0');
}

struct DateParts {
    // The zeros matter to ParseDate: a mask without time elements yields midnight.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

DateParts decode(double date) {
    DateParts p;
    rtl::DecodeDate(date, p.year, p.month, p.day);
    rtl::DecodeTime(date, p.hour, p.minute, p.second, p.millisecond);
    return p;
}

bool encode(const DateParts &p, double &out) {
    // Turns the exception for impossible parts into false; out then keeps the value it had.
    try {
        out = rtl::EncodeDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond);
        return true;
    } catch (const rtl::Exception &) {
        return false;
    }
}

const QStringList &dateElements() {
    // Longest first, so that MONTH wins over MON and HH24 over HH.
    static const QStringList elements = {
        QStringLiteral("HH24"),  QStringLiteral("HH12"), QStringLiteral("YYYY"), QStringLiteral("RRRR"),
        QStringLiteral("MONTH"), QStringLiteral("A.M."), QStringLiteral("P.M."), QStringLiteral("YYY"),
        QStringLiteral("MON"),   QStringLiteral("DDD"),  QStringLiteral("DAY"),  QStringLiteral("YY"),
        QStringLiteral("RR"),    QStringLiteral("MM"),   QStringLiteral("DD"),   QStringLiteral("DY"),
        QStringLiteral("HH"),    QStringLiteral("MI"),   QStringLiteral("SS"),   QStringLiteral("AM"),
        QStringLiteral("PM"),    QStringLiteral("FM"),   QStringLiteral("D"),    QStringLiteral("Y")};
    return elements;
}

// Splits a date mask into elements, quoted literals and punctuation.
struct MaskPart {
    QString element; // upper-case element, empty for a literal
    QString text;    // as written
};

QList<MaskPart> splitMask(const QString &mask) {
    QList<MaskPart> parts;
    qsizetype i = 0;
    while (i < mask.size()) {
        if (mask[i] == u'"') {
            const qsizetype end = mask.indexOf(u'"', i + 1);
            // Without a closing quote the rest of the mask is literal, and i moves past the end,
            // which stops the loop.
            const qsizetype stop = end < 0 ? mask.size() : end;
            parts.append({QString(), mask.mid(i + 1, stop - i - 1)});
            i = stop + 1;
            continue;
        }
        bool found = false;
        for (const QString &e : dateElements()) {
            // Case is ignored to find the element, but the text as written is kept beside it
            // because caseLike needs its letters. "dd/Mon" gives DD, a literal "/" and MON with
            // the text "Mon".
            if (QStringView(mask).mid(i, e.size()).compare(e, Qt::CaseInsensitive) == 0) {
                parts.append({e, mask.mid(i, e.size())});
                i += e.size();
                found = true;
                break;
            }
        }
        // A character that starts no element becomes a literal of its own.
        if (!found) parts.append({QString(), mask.mid(i++, 1)});
    }
    return parts;
}

// A statement formats every row with the same few masks: each is split once. One cache for every
// thread, not one per thread: a library holding thread-local objects cannot be unloaded before the
// thread ends.
QList<MaskPart> splitDateMask(const QString &mask) {
    static QMutex mutex;
    static QHash<QString, QList<MaskPart>> known;
    // Held until the return value has been built. The list is returned by value, so a later
    // clear() by another thread cannot pull it away from the caller.
    QMutexLocker lock(&mutex);
    const auto it = known.constFind(mask);
    if (it != known.cend()) return *it;
    // The cache is emptied as a whole at 256 masks, which bounds its size without tracking use.
    if (known.size() >= 256) known.clear();
    return *known.insert(mask, splitMask(mask));
}

} // namespace

bool IsNumberMask(const QString &mask) {
    static const QRegularExpression re(QStringLiteral("^(FM)?[09DG.,$]*$"), QRegularExpression::CaseInsensitiveOption);
    // The pattern alone would also accept an empty mask, "FM" or "."; at least one digit position
    // is required.
    return re.match(mask).hasMatch() && (mask.contains(u'9') || mask.contains(u'0'));
}

// The magnitude's own decimal digits (the shortest text that reads back as it) rounded half away from
// zero to n places, as the server rounds a NUMBER and as every amount is rounded to its cents: 1.005
// gives 1.01, where the binary value's fixed form gives 1.00 and a receipt's lines would not add up to
// its total.
static QString fixedHalfAwayFromZero(double magnitude, int n) {
    // The shortest text gives 1.005 as "1.005", so the rounding below sees the 5 that the binary
    // value falls just short of.
    QString text = QString::number(magnitude, 'f', QLocale::FloatingPointShortest);
    qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        point = text.size();
        text += u'.';
    }
    // The digits are handled without their point: 1.005 becomes "1005" with point 1, and with n =
    // 2 the first 3 digits are kept.
    QString digits = text.left(point) + text.mid(point + 1);
    const qsizetype kept = point + n;
    if (digits.size() <= kept) {
        // Fewer decimals than asked for are filled up: 2.5 at two places becomes "250", later
        // 2.50.
        digits += QString(kept - digits.size(), u'0');
    } else {
        const bool up = digits[kept] >= u'5';
        digits.truncate(kept);
        // Carries leftwards through the nines: 9.995 at two places goes from "999" to "000" and
        // then to "1000", which reads 10.00.
        for (qsizetype i = kept - 1; up && i >= 0; --i) {
            if (digits[i] != u'9') {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
            digits[i] = u'0';
            if (i == 0) digits.prepend(u'1');
        }
        if (up && kept == 0) digits = QStringLiteral("1");
    }
    // Counted from the right, because a carry may have added a digit in front.
    const qsizetype wholeDigits = digits.size() - n;
    const QString whole = wholeDigits > 0 ? digits.left(wholeDigits) : QStringLiteral("0");
    return n > 0 ? whole + u'.' + digits.right(n) : whole;
}

QString FormatNumber(const OraNumber &value, const QString &maskIn) {
    QString mask = maskIn.toUpper();
    const bool fillMode = mask.startsWith(QLatin1String("FM"));
    if (fillMode) mask = mask.mid(2);
    // The first D or "." splits the mask into its integer and fraction parts; -1 means that there
    // is no fraction.
    const qsizetype point = [&] {
        for (qsizetype i = 0; i < mask.size(); ++i)
            if (mask[i] == u'D' || mask[i] == u'.') return i;
        return qsizetype(-1);
    }();
    const QString intMask = point < 0 ? mask : mask.left(point);
    const QString fracMask = point < 0 ? QString() : mask.mid(point + 1);
    qsizetype fracDigits = 0;
    for (QChar c : fracMask)
        if (c == u'9' || c == u'0') ++fracDigits;

    bool negative = false;
    QString intDigits, fracText;
    if (value.isInteger) {
        negative = value.integer < 0;
        // Negated as unsigned, since the smallest qint64 has no positive counterpart in its own
        // type.
        const quint64 magnitude = negative ? quint64(0) - quint64(value.integer) : quint64(value.integer);
        intDigits = QString::number(magnitude);
        fracText = QString(fracDigits, u'0');
    } else {
        // A negative zero gets no sign.
        negative = std::signbit(value.real) && value.real != 0.0;
        const QString fixed = fixedHalfAwayFromZero(std::fabs(value.real), int(fracDigits));
        const qsizetype dot = fixed.indexOf(u'.');
        intDigits = dot < 0 ? fixed : fixed.left(dot);
        fracText = dot < 0 ? QString() : fixed.mid(dot + 1);
    }
    // A zero integer part counts as no digits, so 9 positions stay blank and 0.5 in "9D99" shows
    // ",50".
    if (intDigits == QLatin1String("0")) intDigits.clear();
    qsizetype positions = 0;
    for (QChar c : intMask)
        if (c == u'9' || c == u'0') ++positions;
    // With no fraction to show, zero must still print a digit: 0 in "999" ends in "0".
    if (intDigits.isEmpty() && fracDigits == 0 && positions > 0) intDigits = QStringLiteral("0");
    // A number too wide for the mask gives only "#", one more than the mask has characters: 1000
    // in "999" gives "####". Digits are never cut off silently.
    if (intDigits.size() > positions) return QString(maskIn.size() + 1, u'#');

    // From the first 0 onwards unused positions print zeros, even those written as 9: 7 in "0999"
    // gives "0007" after the sign position.
    const qsizetype firstZero = intMask.indexOf(u'0');
    QString body;
    qsizetype digitFromRight = intDigits.size();
    qsizetype positionFromLeft = 0;
    for (qsizetype i = 0; i < intMask.size(); ++i) {
        const QChar c = intMask[i];
        if (c == u'9' || c == u'0') {
            const qsizetype remaining = positions - positionFromLeft; // positions from here to the right
            ++positionFromLeft;
            // The digits are aligned to the right: one is taken only when the positions left are
            // no more than the digits left. With 12 in "999" the first position finds 3 against 2
            // and stays blank.
            if (remaining <= digitFromRight) {
                body += intDigits[intDigits.size() - digitFromRight];
                --digitFromRight;
            } else if (firstZero >= 0 && i >= firstZero) {
                body += u'0';
            } else {
                body += u' ';
            }
        } else if (c == u'G' || c == u',') {
            // A group separator appears only after something has been printed; among leading
            // blanks it is a blank itself, so the width stays the same. 1234.5 in "9G999D99" gives
            // "1.234,50", and 12 in "9G999" shows no point.
            const bool shown = !body.isEmpty() && body.back() != u' ';
            body += shown ? (c == u'G' ? u'.' : u',') : u' ';
        } else if (c == u'$') {
            body += u'$';
        }
    }
    if (point >= 0) {
        // D prints the decimal comma, while a "." in the mask prints as itself.
        body += mask[point] == u'D' ? u',' : u'.';
        QString frac = fracText;
        if (fillMode) {
            // trailing 9 positions drop their zeros in fill mode
            qsizetype keep = frac.size();
            qsizetype maskPos = fracMask.size() - 1;
            // Stops at the first 0 position or non-zero digit from the right: 1.5 in "FM9D99"
            // gives "1,5". The decimal mark is already written and stays, so 2 gives "2,".
            while (keep > 0 && maskPos >= 0) {
                if (fracMask[maskPos] == u'9' && frac[keep - 1] == u'0') {
                    --keep;
                    --maskPos;
                } else {
                    break;
                }
            }
            frac = frac.left(keep);
        }
        body += frac;
    }
    // The sign goes between the leading blanks and the first character: -12 in "999" gives " -12"
    // and 12 gives "  12". Outside fill mode a positive number keeps a blank there, so both have
    // the same width; fill mode drops the blanks and that place.
    qsizetype lead = 0;
    while (lead < body.size() && body[lead] == u' ') ++lead;
    const QString rest = body.mid(lead);
    if (fillMode) return (negative ? QStringLiteral("-") : QString()) + rest;
    return QString(lead, u' ') + (negative ? u'-' : u' ') + rest;
}

QString NumberText(const OraNumber &value) {
    if (value.isInteger) return QString::number(value.integer);
    const double d = value.real;
    // Returned early because converting such a value to qint64 further down would be undefined.
    if (std::isnan(d) || std::isinf(d)) return QString::number(d);
    // Whole values below this limit print as plain integers, without an exponent.
    if (d == std::trunc(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as ",3". The zero before the
    // point is dropped, also behind a minus, so -0.5 gives "-,5"; a text with an exponent keeps
    // its digits.
    QString text = QString::number(d, 'g', 15);
    if (!text.contains(u'e')) {
        if (text.startsWith(QLatin1String("0.")))
            text = text.mid(1);
        else if (text.startsWith(QLatin1String("-0.")))
            text = u'-' + text.mid(2);
    }
    return text.replace(u'.', u',');
}

std::optional<OraNumber> ParseNumber(const QString &textIn, QString &error) {
    const QString text = textIn.trimmed();
    static const QRegularExpression integerRe(QStringLiteral("^[+-]?[0-9]+$"));
    if (integerRe.match(text).hasMatch()) {
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (ok) return OraNumber{true, v, 0.0};
        // More digits than a qint64 holds: the value goes on as a double, with a double's
        // precision.
        return OraNumber{false, 0, text.toDouble()};
    }
    QString normal = text;
    // A comma makes the points group separators, so "1.234,5" is 1234.5. Without a comma a point
    // is the decimal mark, and "1.5" stays 1.5.
    if (normal.contains(u',')) {
        normal.remove(u'.');        // group separators
        normal.replace(u',', u'.'); // the session's decimal comma
    }
    // Accepts "5.", ".5" and an exponent. An empty text matches neither pattern and is an error.
    static const QRegularExpression realRe(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!realRe.match(normal).hasMatch()) {
        error = QStringLiteral("ORA-01722: invalid number");
        return std::nullopt;
    }
    return OraNumber{false, 0, normal.toDouble()};
}

QString FormatDate(double date, const QString &mask) {
    const DateParts p = decode(date);
    bool fillMode = false;
    QString out;
    // FM is a toggle: it governs the elements behind it until the next FM, so one mask can pad
    // some parts and not others.
    for (const MaskPart &part : splitDateMask(mask)) {
        const QString &e = part.element;
        if (e.isEmpty())
            out += part.text;
        else if (e == QLatin1String("FM"))
            fillMode = !fillMode;
        else if (e == QLatin1String("YYYY") || e == QLatin1String("RRRR"))
            out += pad(p.year, 4, fillMode);
        else if (e == QLatin1String("YYY"))
            out += pad(p.year % 1000, 3, fillMode);
        else if (e == QLatin1String("YY") || e == QLatin1String("RR"))
            out += pad(p.year % 100, 2, fillMode);
        else if (e == QLatin1String("Y"))
            out += QString::number(p.year % 10);
        else if (e == QLatin1String("MM"))
            out += pad(p.month, 2, fillMode);
        else if (e == QLatin1String("MON"))
            out += caseLike(QString::fromUtf8(kMonthsShort[p.month - 1]), part.text);
        else if (e == QLatin1String("MONTH")) {
            const QString name = caseLike(QString::fromUtf8(kMonths[p.month - 1]), part.text);
            // Padded to nine characters, the length of FEVEREIRO, so that columns line up.
            out += fillMode ? name : name.leftJustified(9);
        } else if (e == QLatin1String("DD"))
            out += pad(p.day, 2, fillMode);
        else if (e == QLatin1String("DDD")) {
            // Days since 1 January, plus one: 1 February is 31 days later and gives 032.
            const int dayOfYear = int(std::floor(rtl::DateOf(date)) - rtl::EncodeDate(p.year, 1, 1)) + 1;
            out += pad(dayOfYear, 3, fillMode);
        } else if (e == QLatin1String("D"))
            out += QString::number(rtl::DayOfWeek(date));
        else if (e == QLatin1String("DY"))
            out += caseLike(QString::fromUtf8(kDaysShort[rtl::DayOfWeek(date) - 1]), part.text);
        else if (e == QLatin1String("DAY")) {
            const QString name = caseLike(QString::fromUtf8(kDays[rtl::DayOfWeek(date) - 1]), part.text);
            // Thirteen is the length of SEGUNDA-FEIRA, the longest day name.
            out += fillMode ? name : name.leftJustified(13);
        } else if (e == QLatin1String("HH24"))
            out += pad(p.hour, 2, fillMode);
        else if (e == QLatin1String("HH") || e == QLatin1String("HH12"))
            out += pad(p.hour % 12 == 0 ? 12 : p.hour % 12, 2, fillMode);
        else if (e == QLatin1String("MI"))
            out += pad(p.minute, 2, fillMode);
        else if (e == QLatin1String("SS"))
            out += pad(p.second, 2, fillMode);
        else if (e == QLatin1String("AM") || e == QLatin1String("PM"))
            out += caseLike(p.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"), part.text);
        else if (e == QLatin1String("A.M.") || e == QLatin1String("P.M."))
            out += caseLike(p.hour < 12 ? QStringLiteral("A.M.") : QStringLiteral("P.M."), part.text);
    }
    return out;
}

std::optional<double> ParseDate(const QString &text, const QString &mask, double today, QString &error) {
    // Today supplies just the year and the month for elements that the mask or the text leaves
    // out; the day defaults to 1. "15" read with "DD" is the 15th of the current month.
    const DateParts now = decode(today);
    DateParts p;
    p.year = now.year;
    p.month = now.month;
    p.day = 1;
    bool pm = false, meridian = false;
    qsizetype i = 0;
    auto skipPunctuation = [&] {
        while (i < text.size() && !text[i].isLetterOrNumber()) ++i;
    };
    auto readNumber = [&](int width, int &out) -> bool {
        // Stopping at the width lets digits stand without separators: "20240315" with "YYYYMMDD"
        // splits into 2024, 03 and 15.
        skipPunctuation();
        const qsizetype start = i;
        while (i < text.size() && i - start < width && text[i].isDigit()) ++i;
        if (i == start) {
            error = QStringLiteral("ORA-01858: a non-numeric character was found where a numeric was expected");
            return false;
        }
        out = text.mid(start, i - start).toInt();
        return true;
    };
    for (const MaskPart &part : splitDateMask(mask)) {
        const QString &e = part.element;
        if (e.isEmpty() || e == QLatin1String("FM"))
            continue; // punctuation and literals in the value need not match the mask's
        skipPunctuation();
        // A text shorter than its mask is accepted: "15/03" with "DD/MM/YYYY" takes the current
        // year. Text left over after the mask is an error further down.
        if (i >= text.size()) break; // the rest of the mask keeps its defaults
        int v = 0;
        if (e == QLatin1String("YYYY") || e == QLatin1String("RRRR")) {
            if (!readNumber(4, v)) return std::nullopt;
            p.year = v;
        } else if (e == QLatin1String("YY") || e == QLatin1String("RR")) {
            const qsizetype start = i;
            if (!readNumber(e == QLatin1String("RR") ? 4 : 2, v)) return std::nullopt;
            // RR accepts up to four digits, and a year written with more than two is taken as it
            // stands. Punctuation was skipped before start was set, so the difference counts
            // digits alone.
            if (i - start > 2)
                p.year = v;
            else if (e == QLatin1String("YY"))
                p.year = now.year / 100 * 100 + v;
            else {
                // Picks the century by halves. In 2024, 30 gives 2030 and 75 gives 1975; in 2060,
                // 10 gives 2110 and 75 gives 2075.
                const int century = now.year / 100 * 100;
                const bool currentLow = now.year % 100 < 50;
                p.year = v < 50 ? (currentLow ? century + v : century + 100 + v)
                                : (currentLow ? century - 100 + v : century + v);
            }
        } else if (e == QLatin1String("MM")) {
            if (!readNumber(2, v)) return std::nullopt;
            p.month = v;
        } else if (e == QLatin1String("MON") || e == QLatin1String("MONTH")) {
            qsizetype start = i;
            while (i < text.size() && text[i].isLetter()) ++i;
            const QString word = text.mid(start, i - start).toUpper();
            int month = 0;
            for (int m = 0; m < 12 && month == 0; ++m) {
                // Portuguese names, their short forms and the English short forms are all
                // accepted. Only the full names hold a letter outside ASCII, so only they are
                // decoded from UTF-8.
                if (word == QString::fromUtf8(kMonths[m]) || word == QLatin1String(kMonthsShort[m]) ||
                    word == QLatin1String(kMonthsEnglish[m]))
                    month = m + 1;
            }
            if (month == 0) {
                error = QStringLiteral("ORA-01843: not a valid month");
                return std::nullopt;
            }
            p.month = month;
        } else if (e == QLatin1String("DD")) {
            if (!readNumber(2, v)) return std::nullopt;
            p.day = v;
        } else if (e == QLatin1String("HH24") || e == QLatin1String("HH") || e == QLatin1String("HH12")) {
            if (!readNumber(2, v)) return std::nullopt;
            p.hour = v;
            // The conversion waits until the whole mask is read, because the AM or PM marker may
            // come before or after the hour.
            if (e != QLatin1String("HH24")) meridian = true;
        } else if (e == QLatin1String("MI")) {
            if (!readNumber(2, v)) return std::nullopt;
            p.minute = v;
        } else if (e == QLatin1String("SS")) {
            if (!readNumber(2, v)) return std::nullopt;
            p.second = v;
        } else if (e == QLatin1String("AM") || e == QLatin1String("PM") || e == QLatin1String("A.M.") ||
                   e == QLatin1String("P.M.")) {
            // The marker in the text decides, not the one in the mask: "PM" is accepted where the
            // mask says AM. Beside HH24 it is read but has no effect on the hour.
            pm = text.mid(i, 1).compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
            i += text.mid(i, 4).contains(u'.') ? 4 : 2;
        } else {
            error = QStringLiteral("ORA-01821: date format not recognized");
            return std::nullopt;
        }
    }
    while (i < text.size() && text[i].isSpace()) ++i;
    if (i < text.size()) {
        error = QStringLiteral("ORA-01830: date format picture ends before converting entire input string");
        return std::nullopt;
    }
    if (meridian) {
        // Checked before the conversion, which would otherwise fold 13 into 1. Then 12 AM becomes
        // 0, 12 PM stays 12 and 3 PM becomes 15; without a marker the hour counts as AM.
        if (p.hour < 1 || p.hour > 12) {
            error = QStringLiteral("ORA-01849: hour must be between 1 and 12");
            return std::nullopt;
        }
        p.hour = p.hour % 12 + (pm ? 12 : 0);
    }
    // Month and year are checked before the day, since DaysInMonth needs both to be valid.
    if (p.month < 1 || p.month > 12) {
        error = QStringLiteral("ORA-01843: not a valid month");
        return std::nullopt;
    }
    if (p.year < 1 || p.year > 9999) {
        error = QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
        return std::nullopt;
    }
    if (p.day < 1 || p.day > rtl::DaysInMonth(p.year, p.month)) {
        error = QStringLiteral("ORA-01847: day of month must be between 1 and last day of month");
        return std::nullopt;
    }
    if (p.hour > 23) {
        error = QStringLiteral("ORA-01850: hour must be between 0 and 23");
        return std::nullopt;
    }
    if (p.minute > 59) {
        error = QStringLiteral("ORA-01851: minutes must be between 0 and 59");
        return std::nullopt;
    }
    if (p.second > 59) {
        error = QStringLiteral("ORA-01852: seconds must be between 0 and 59");
        return std::nullopt;
    }
    double out = 0;
    if (!encode(p, out)) {
        error = QStringLiteral("ORA-01839: date not valid for month specified");
        return std::nullopt;
    }
    return out;
}

std::optional<double> TruncDate(double date, const QString &unitIn) {
    const QString unit = unitIn.trimmed().toUpper();
    DateParts p = decode(date);
    // Dropped for each unit, the smallest being the minute. The branches below then reset the
    // parts smaller than the unit; a blank unit means the day.
    p.millisecond = 0;
    if (unit.isEmpty() || unit == QLatin1String("DD") || unit == QLatin1String("DDD") || unit == QLatin1String("J")) {
        p.hour = p.minute = p.second = 0;
    } else if (unit == QLatin1String("MM") || unit == QLatin1String("MON") || unit == QLatin1String("MONTH")) {
        p.day = 1;
        p.hour = p.minute = p.second = 0;
    } else if (unit == QLatin1String("YYYY") || unit == QLatin1String("YEAR") || unit == QLatin1String("YY") ||
               unit == QLatin1String("Y") || unit == QLatin1String("RR") || unit == QLatin1String("RRRR")) {
        p.month = p.day = 1;
        p.hour = p.minute = p.second = 0;
    } else if (unit == QLatin1String("HH") || unit == QLatin1String("HH24") || unit == QLatin1String("HH12")) {
        p.minute = p.second = 0;
    } else if (unit == QLatin1String("MI")) {
        p.second = 0;
    } else if (unit == QLatin1String("D") || unit == QLatin1String("DY") || unit == QLatin1String("DAY")) {
        const double day = rtl::DateOf(date);
        // DayOfWeek is 1 on Sunday, so this goes back to the Sunday that starts the week: a
        // Wednesday, 4, goes back three days.
        return day - (rtl::DayOfWeek(day) - 1);
    } else {
        return std::nullopt;
    }
    double out = 0;
    if (!encode(p, out)) return std::nullopt;
    return out;
}

double AddMonths(double date, int months) {
    DateParts p = decode(date);
    // A month's last day stays a last day: 29 February 2024 plus one month is 31 March.
    const bool lastDay = p.day == rtl::DaysInMonth(p.year, p.month);
    // Months are counted from year 0 with January as 0, so division and remainder carry into the
    // year: November 2023 plus 3 is 24289, which is month 1 of 2024, February.
    int total = p.year * 12 + (p.month - 1) + months;
    p.year = total / 12;
    p.month = total % 12 + 1;
    const int days = rtl::DaysInMonth(p.year, p.month);
    // Other days are kept where they fit: 30 January plus one month is 29 February in 2024. The
    // time of day is untouched.
    p.day = lastDay ? days : qMin(p.day, days);
    // Preset with the input, which is returned unchanged when the new parts cannot be encoded.
    double out = date;
    encode(p, out);
    return out;
}

} // namespace kf::db::oracle

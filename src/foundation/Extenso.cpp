/*
 * Spells an amount in words by formatting it to two decimals, cutting that text into groups of
 * three digits and joining the words of the groups. The joining words depend on which lower groups
 * are empty and on whether a group is a round hundred. TExtenso keeps the last value and its text
 * together, so a change of the value or of the currency words rewrites the text at once.
 */
#include "foundation/Extenso.h"

#include "platform/rtl/Format.h"

namespace kf::foundation {

namespace {

// The digit is the index in these tables; entry 0 is an empty text, which grupo drops before
// joining.
const char *const kUnidades[] = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
const char *const kDezenas11[] = {"",       "onze",      "doze",      "treze",   "quatorze",
                                  "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char *const kDezenas[] = {"",          "dez",      "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char *const kCentenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

QString word(const char *const table[], int digit) { return QString::fromUtf8(table[digit]); }

// Words of one group of three digits, with its singular or plural suffix.
QString grupo(int value, const QString &singular, const QString &plural) {
    if (value == 0) return QString();
    const int c = value / 100, d = value / 10 % 10, u = value % 10;
    QStringList parts;
    parts << (value == 100 ? QStringLiteral("cem") : word(kCentenas, c));
    // 11 to 19 are single words, so they take the place of both tens and units: 115 gives "cento e
    // quinze", while 110 goes the other way and gives "cento e dez".
    if (d == 1 && u != 0) {
        parts << word(kDezenas11, u);
    } else {
        parts << word(kDezenas, d) << word(kUnidades, u);
    }
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" e ")) + (value == 1 ? singular : plural);
}

// A group with something beyond its hundreds, such as 150, already holds an " e " and is set off
// by a comma; 50 or 200 is joined with " e ".
bool commaBefore(int value) { return value >= 100 && value % 100 != 0; }

} // namespace

TExtenso::TExtenso()
    : m_currency{QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"),
                 QStringLiteral("centavos")} {}

void TExtenso::SetCurrency(const QStringList &words) {
    // A list shorter than four replaces just the words it has; the others stay as they were.
    for (int i = 0; i < 4 && i < words.size(); ++i) m_currency[i] = words[i];
    m_text = GetExtenso(m_value);
}

void TExtenso::SetValue(double value) {
    // The starting value 0 goes with the empty starting text, so returning early for 0 is right
    // too.
    if (value == m_value) return;
    m_value = value;
    m_text = GetExtenso(value);
}

QString TExtenso::GetExtenso(double AValue) const {
    return GetExtensoFmt(AValue, m_currency[0], m_currency[1], m_currency[2], m_currency[3]);
}

QString TExtenso::GetExtensoFmt(double AValue, const QString &AUnit, const QString &AUnits, const QString &AFrac,
                                const QString &AFracs) {
    // Every decision is taken on the amount rounded to the cent, so 1.995 reads "dois reais".
    const QString fixed = rtl::FormatFloat(QStringLiteral("0.00"), AValue);
    QString centsText = fixed;
    centsText.remove(rtl::formatSettings().DecimalSeparator);
    const qint64 cents = centsText.toLongLong();
    const double rounded = double(cents) / 100.0;
    // toLongLong gives 0 for a text it cannot read, which ends here as well. The upper bound keeps
    // the whole part within the twelve digits cut below.
    if (AValue == 0 || cents <= 0 || cents >= 100000000000000LL) return QString();
    // Twelve whole digits, the separator at position 13 and two decimals: 1234.50 becomes
    // 000000001234.50, so t is 1, u is 234 and c is 50.
    const QString digits = (QString(12, QLatin1Char('0')) + fixed).right(15);
    auto number = [&digits](int first, int count) { return digits.mid(first - 1, count).toInt(); };
    const int b = number(1, 3), m = number(4, 3), t = number(7, 3), u = number(10, 3);
    const int c = number(14, 2);

    const QString B = grupo(b, QStringLiteral(" bilhão"), QStringLiteral(" bilhões"));
    const QString M = grupo(m, QStringLiteral(" milhão"), QStringLiteral(" milhões"));
    const QString T = grupo(t, QStringLiteral(" mil"), QStringLiteral(" mil"));
    const QString U = grupo(u, QString(), QString());
    const QString C = grupo(c, QLatin1Char(' ') + AFrac, QLatin1Char(' ') + AFracs);

    QString r = B;
    if (!r.isEmpty() && !M.isEmpty()) {
        if (commaBefore(m))
            r += QStringLiteral(", ");
        else
            r += (!T.isEmpty() || !U.isEmpty()) ? QStringLiteral(", ") : QStringLiteral(" e ");
    }
    r += M;
    if (!r.isEmpty()) {
        // Round millions take "de" before the currency: 1000000 reads "um milhão de reais".
        if (T.isEmpty() && U.isEmpty())
            r += QStringLiteral(" de");
        else if (t != 0 && u != 0)
            r += QStringLiteral(", ");
        else if (!T.isEmpty())
            r += commaBefore(t) ? QStringLiteral(", ") : QStringLiteral(" e ");
    }
    r += T;
    if (!r.isEmpty() && !U.isEmpty()) r += commaBefore(u) ? QStringLiteral(", ") : QStringLiteral(" e ");
    r += U;
    // Below one unit the currency word is left out and the cents stand alone: 0.50 reads
    // "cinquenta centavos", 1.50 reads "um real e cinquenta centavos".
    if (rounded >= 2)
        r += QLatin1Char(' ') + AUnits;
    else if (rounded >= 1)
        r += QLatin1Char(' ') + AUnit;
    if (!r.isEmpty() && !C.isEmpty()) r += QStringLiteral(" e ");
    r += C;
    return r;
}

} // namespace kf::foundation

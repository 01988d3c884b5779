// Text fitting, the weighted-sum check digits and the due-date factor.

#include "boleto/vxCobranca.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"

namespace kf::boleto {

namespace {

bool isAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// The ASCII characters a slip field keeps as they are: letters, digits, blank and these marks.
struct AllowedTable {
    bool keep[128] = {};
    constexpr AllowedTable() {
        for (char16_t c = '0'; c <= '9'; ++c) keep[c] = true;
        for (char16_t c = 'A'; c <= 'Z'; ++c) keep[c] = true;
        for (char16_t c = 'a'; c <= 'z'; ++c) keep[c] = true;
        for (const char *m = " `~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"; *m; ++m) keep[static_cast<unsigned char>(*m)] = true;
    }
};
constexpr AllowedTable kAllowed;

char16_t plainLetter(char16_t c) {
    switch (c) {
    case u'À':
    case u'Á':
    case u'Â':
    case u'Ã':
    case u'Ä': return u'A';
    case u'Ç': return u'C';
    case u'È':
    case u'É':
    case u'Ê':
    case u'Ë': return u'E';
    case u'Ì':
    case u'Í':
    case u'Î':
    case u'Ï': return u'I';
    case u'Ñ': return u'N';
    case u'Ò':
    case u'Ó':
    case u'Ô':
    case u'Õ':
    case u'Ö': return u'O';
    case u'Ù':
    case u'Ú':
    case u'Û':
    case u'Ü': return u'U';
    default: return u' ';
    }
}

// One character upper-cased (one character by one, so the text keeps its length), then kept, plain-lettered
// or blanked.
char16_t fitted(char16_t c) {
    if (c < 128) {
        if (c >= 'a' && c <= 'z') return char16_t(c - 'a' + 'A');
        return kAllowed.keep[c] ? c : u' ';
    }
    const char16_t u = QChar(c).toUpper().unicode();
    if (u < 128) return fitted(u);
    return plainLetter(u);
}

// A digit routine reads each character as a one-digit number; anything else is the conversion error.
int digitAt(const QString &s, qsizetype i) {
    const QChar c = s.at(i);
    if (c.unicode() >= '0' && c.unicode() <= '9') return c.unicode() - '0';
    kf::rtl::StrToInt(QString(c)); // raises the platform's message for the character
    throw kf::rtl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
}

// A one-digit result, shared rather than allocated: the check digits run for every bar code.
QString digitText(int d) {
    static const QString digits[10] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    return d >= 0 && d <= 9 ? digits[d] : QString::number(d);
}

int weightedSum11(const QString &s, int base) {
    int sum = 0;
    int weight = 2;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        sum += digitAt(s, i) * weight;
        weight = weight >= base ? 2 : weight + 1;
    }
    return sum;
}

} // namespace

// Works in one pass into the result's own buffer: this runs several times for every bar code.
QString Formatar(const QString &S, int Width, bool LeftAligned, QChar Fill) {
    char16_t fill = isAsciiLetterOrDigit(Fill) ? Fill.unicode() : u' ';
    if (fill >= 'a' && fill <= 'z') fill = char16_t(fill - 'a' + 'A');
    // Upper-casing never moves a character across the blank, so the text trims the same before and after.
    const char16_t *p = reinterpret_cast<const char16_t *>(S.constData());
    qsizetype b = 0, e = S.size();
    while (b < e && p[b] <= u' ') ++b;
    while (e > b && p[e - 1] <= u' ') --e;
    const qsizetype n = e - b;
    const qsizetype width = Width < 0 ? 0 : Width;
    const qsizetype taken = qMin(n, width);
    if (n == width && b == 0) {
        // Already the field's width: the text itself, shared, when every character stays as it is.
        qsizetype i = 0;
        while (i < n && fitted(p[i]) == p[i]) ++i;
        if (i == n) return S;
    }
    QString r(width, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(r.data());
    if (LeftAligned) {
        for (qsizetype i = 0; i < taken; ++i) *out++ = fitted(p[b + i]);
        for (qsizetype i = taken; i < width; ++i) *out++ = fill;
    } else {
        for (qsizetype i = taken; i < width; ++i) *out++ = fill;
        for (qsizetype i = e - taken; i < e; ++i) *out++ = fitted(p[i]);
    }
    return r;
}

QString CalcularFatorVencimento(TDateTime DataVencimento) {
    const TDateTime novaBase = kf::rtl::EncodeDate(2025, 2, 22);
    qint64 fator;
    if (DataVencimento >= novaBase)
        fator = 1000 + kf::rtl::Trunc(DataVencimento - novaBase);
    else
        fator = kf::rtl::Trunc(DataVencimento - kf::rtl::EncodeDate(1997, 10, 7));
    return QString::number(fator);
}

QString Modulo10(const QString &S) {
    int sum = 0;
    int weight = 2;
    for (qsizetype i = S.size() - 1; i >= 0; --i) {
        const int p = digitAt(S, i) * weight;
        sum += p / 10 + p % 10; // the digits of the product written out
        weight = weight == 2 ? 1 : 2;
    }
    const int d = 10 - sum % 10;
    return digitText(d == 10 ? 0 : d);
}

QString Modulo11(const QString &S, int Base, bool Resto) {
    const int r = weightedSum11(S, Base) % 11;
    if (Resto) return digitText(r);
    const int d = 11 - r;
    return digitText(d > 9 ? 0 : d);
}

QString Modulo11Peso9(const QString &S) {
    const int r = weightedSum11(S, 9) % 11;
    return digitText(r <= 1 ? 0 : 11 - r);
}

QString Modulo10Pesos1973(const QString &S) {
    static const QString weights = QStringLiteral("019731973197319731973");
    if (S.size() > weights.size())
        throw kf::rtl::Exception(
            QStringLiteral("O cálculo do módulo 10 com pesos 1973 aceita no máximo %1 dígitos; o texto \"%2\" tem %3")
                .arg(weights.size())
                .arg(S)
                .arg(S.size()));
    int sum = 0;
    for (qsizetype i = 0; i < S.size(); ++i) sum += digitAt(S, i) * (weights.at(i).unicode() - '0');
    return digitText(sum % 10);
}

QString Modulo11Resto0(const QString &S, int Base, bool Resto) {
    const int r = weightedSum11(S, Base) % 11;
    if (Resto) return digitText(r);
    if (r == 0) return digitText(1);
    if (r == 1) return digitText(0);
    return digitText(11 - r);
}

QString RemoverZerosEsquerda(const QString &S) {
    for (qsizetype i = 0; i < S.size(); ++i) {
        const char16_t c = S.at(i).unicode();
        if (c == '-' || (c >= '1' && c <= '9')) return S.mid(i);
    }
    return QString();
}

// Edit-mask text: "0", "9", "#", "L", "l", "A", "a", "C" and "c" each take one character of the value,
// "\x" and every other character are literals, ";0" keeps the value as it is (it holds no literals) and
// blanks stand for missing characters; a leading "!" lays the value in from the right.
QString FormatMaskText(const QString &mask, const QString &value) {
    QString m = mask.section(QLatin1Char(';'), 0, 0);
    const bool fromRight = m.startsWith(QLatin1Char('!'));
    if (fromRight) m.remove(0, 1);
    static const QString espacos = QStringLiteral("09#LlAaCc");
    struct Slot {
        bool literal;
        QChar c;
    };
    QList<Slot> posicoes;
    for (qsizetype i = 0; i < m.size(); ++i) {
        if (m.at(i) == QLatin1Char('\\') && i + 1 < m.size())
            posicoes.append({true, m.at(++i)});
        else if (espacos.contains(m.at(i)))
            posicoes.append({false, QLatin1Char(' ')});
        else
            posicoes.append({true, m.at(i)});
    }
    QString out(posicoes.size(), QLatin1Char(' '));
    if (fromRight) {
        qsizetype v = value.size() - 1;
        for (qsizetype s = posicoes.size() - 1; s >= 0; --s)
            out[s] = posicoes[s].literal ? posicoes[s].c : (v >= 0 ? value.at(v--) : QLatin1Char(' '));
        return out;
    }
    qsizetype v = 0;
    for (qsizetype s = 0; s < posicoes.size(); ++s)
        out[s] = posicoes[s].literal ? posicoes[s].c : (v < value.size() ? value.at(v++) : QLatin1Char(' '));
    return out + value.mid(v);
}

} // namespace kf::boleto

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

bool isAllowed(QChar c) {
    static const QString marks = QStringLiteral(" `~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    return isAsciiLetterOrDigit(c) || marks.contains(c);
}

QChar plainLetter(QChar c) {
    switch (c.unicode()) {
    case u'À': case u'Á': case u'Â': case u'Ã': case u'Ä': return QLatin1Char('A');
    case u'Ç': return QLatin1Char('C');
    case u'È': case u'É': case u'Ê': case u'Ë': return QLatin1Char('E');
    case u'Ì': case u'Í': case u'Î': case u'Ï': return QLatin1Char('I');
    case u'Ñ': return QLatin1Char('N');
    case u'Ò': case u'Ó': case u'Ô': case u'Õ': case u'Ö': return QLatin1Char('O');
    case u'Ù': case u'Ú': case u'Û': case u'Ü': return QLatin1Char('U');
    default: return QLatin1Char(' ');
    }
}

// One character by one, so a letter whose capital is two characters keeps the text's length.
QString upperEach(const QString &s) {
    QString r = s;
    for (QChar &c : r) c = c.toUpper();
    return r;
}

// A digit routine reads each character as a one-digit number; anything else is the conversion error.
int digitAt(const QString &s, qsizetype i) {
    const QChar c = s.at(i);
    if (c.unicode() >= '0' && c.unicode() <= '9') return c.unicode() - '0';
    kf::rtl::StrToInt(QString(c)); // raises the platform's message for the character
    throw kf::rtl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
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

QString Formatar(const QString &S, int Width, bool LeftAligned, QChar Fill) {
    if (!isAsciiLetterOrDigit(Fill)) Fill = QLatin1Char(' ');
    QString s = kf::rtl::Trim(upperEach(S));
    for (QChar &c : s)
        if (!isAllowed(c)) c = plainLetter(c);
    const int width = Width < 0 ? 0 : Width;
    const QString fill(qMax<qsizetype>(0, width - s.size()), Fill);
    const QString r = LeftAligned ? s.left(width) + fill : fill + s.right(width);
    return upperEach(r);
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
    return QString::number(d == 10 ? 0 : d);
}

QString Modulo11(const QString &S, int Base, bool Resto) {
    const int r = weightedSum11(S, Base) % 11;
    if (Resto) return QString::number(r);
    const int d = 11 - r;
    return QString::number(d > 9 ? 0 : d);
}

QString Modulo11Peso9(const QString &S) {
    const int r = weightedSum11(S, 9) % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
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
    return QString::number(sum % 10);
}

QString Modulo11Resto0(const QString &S, int Base, bool Resto) {
    const int r = weightedSum11(S, Base) % 11;
    if (Resto) return QString::number(r);
    if (r == 0) return QStringLiteral("1");
    if (r == 1) return QStringLiteral("0");
    return QString::number(11 - r);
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
        if (m.at(i) == QLatin1Char('\\') && i + 1 < m.size()) posicoes.append({true, m.at(++i)});
        else if (espacos.contains(m.at(i))) posicoes.append({false, QLatin1Char(' ')});
        else posicoes.append({true, m.at(i)});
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

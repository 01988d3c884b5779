/*
 * Cleans, pads and checks text: it filters digits, trims spaces, strips accents, names months and
 * calculates check digits. The aligning functions combine Replicar with Apara, and both accent
 * functions go through one replacement lookup. Bad characters are met in two ways: the validators
 * and DigitoModulo11Peso7 convert through digitAt, which raises an error, while SomenteNumeros and
 * CalcularDigito skip them. Nothing is stored between calls.
 */
#include "foundation/RotinasTexto.h"

#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"

#include <array>

namespace kf::foundation {

namespace {

// Single character to its digit, with the run time's conversion error for anything else.
int digitAt(const QString &text, int index) { return rtl::StrToInt(QString(text[index])); }

// Accepts ASCII digits only. QChar::isDigit would let through digits of other scripts, and
// subtracting '0' from those gives wrong values.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Replacement of each character from U+0080 to U+00FF; 0 keeps the character.
constexpr std::array<char, 128> kLatin1Table = [] {
    // The table starts as zeros, so a character without a rule below, such as U+00AB, is kept. The
    // index is the character code minus 0x80.
    std::array<char, 128> t{};
    auto set = [&t](int from, int to, char c) {
        for (int i = from; i <= to; ++i) t[i - 0x80] = c;
    };
    for (int cp : {0xA3, 0xA4, 0xA9, 0xAC, 0xB1, 0xB6, 0xBC, 0xBD, 0xBE, 0xBF, 0xDE, 0xF7, 0xFE}) set(cp, cp, ' ');
    set(0xC0, 0xC6, 'A');
    set(0xE0, 0xE6, 'a');
    set(0xA6, 0xA6, 'a');
    set(0xAA, 0xAA, 'a');
    set(0xC7, 0xC7, 'C');
    set(0xE7, 0xE7, 'c');
    set(0xA2, 0xA2, 'c');
    set(0xD0, 0xD0, 'D');
    set(0xC8, 0xCB, 'E');
    set(0xE8, 0xEB, 'e');
    set(0xCC, 0xCF, 'I');
    set(0xA1, 0xA1, 'I');
    set(0xEC, 0xEF, 'i');
    set(0xD1, 0xD1, 'N');
    set(0xF1, 0xF1, 'n');
    set(0xD2, 0xD6, 'O');
    set(0xD8, 0xD8, 'O');
    set(0xF2, 0xF6, 'o');
    set(0xF8, 0xF8, 'o');
    set(0xA7, 0xA7, 'o');
    set(0xB0, 0xB0, 'o');
    set(0xBA, 0xBA, 'o');
    set(0xD9, 0xDB, 'U');
    set(0xF9, 0xFB, 'u');
    set(0xB5, 0xB5, 'u');
    set(0xDD, 0xDD, 'Y');
    set(0xFD, 0xFD, 'y');
    set(0xFF, 0xFF, 'y');
    set(0xA5, 0xA5, 'y');
    set(0xDF, 0xDF, 'b');
    set(0xB2, 0xB2, '2');
    set(0xB3, 0xB3, '3');
    return t;
}();

QChar replacement(QChar c) {
    const char16_t u = c.unicode();
    if (u == 0x22 || u == 0x27) return QLatin1Char(' ');
    if (u >= 0x80 && u <= 0xFF) {
        char r = kLatin1Table[u - 0x80];
        return r ? QLatin1Char(r) : c;
    }
    // These characters belong to Windows-1252 but have Unicode values above U+00FF, out of the
    // table's reach.
    switch (u) {
    case 0x201D:
    case 0x2020:
    case 0x2021: return QLatin1Char(' ');
    case 0x0178: return QLatin1Char('Y');
    case 0x0152: return QLatin1Char('R');
    case 0x0153:
    case 0x0160: return QLatin1Char('S');
    case 0x017D: return QLatin1Char('Z');
    case 0x017E: return QLatin1Char('z');
    case 0x0192: return QLatin1Char('f');
    default: return c;
    }
}

// Works on the digit text itself, so numbers past fifteen digits keep every digit.
QString paddedNumber(const QString &texto, int width) {
    QString digits = SomenteNumeros(texto);
    int first = 0;
    while (first < digits.size() && digits[first] == QLatin1Char('0')) ++first;
    digits = digits.mid(first);
    // "0012-3" with width 8 first becomes "123" and then "00000123". A number longer than width is
    // returned whole, and text without digits gives only zeros.
    return digits.size() >= width ? digits : QString(width - digits.size(), QLatin1Char('0')) + digits;
}

} // namespace

QString SomenteNumeros(const QString &Texto) {
    QString r;
    r.reserve(Texto.size());
    for (QChar c : Texto)
        if (isDigit(c)) r += c;
    return r.isEmpty() ? QString() : r;
}

QString AparaDireita(const QString &Texto) {
    // Only the plain space is cut; tabs and line breaks stay, unlike with QString::trimmed.
    qsizetype n = Texto.size();
    while (n > 0 && Texto[n - 1] == QLatin1Char(' ')) --n;
    return Texto.left(n);
}

QString AparaEsquerda(const QString &Texto) {
    qsizetype i = 0;
    while (i < Texto.size() && Texto[i] == QLatin1Char(' ')) ++i;
    return Texto.mid(i);
}

QString Apara(const QString &Texto) { return AparaEsquerda(AparaDireita(Texto)); }

QString Replicar(QChar Caractere, int Quantidade) {
    // A zero or negative count gives an empty text. AlinharDireita and CompletarZeros depend on
    // this when the text is already longer than Tamanho.
    return Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

QString Espacos(int Quantidade) { return Replicar(QLatin1Char(' '), Quantidade); }

QString AlinharDireita(const QString &Texto, int Tamanho) {
    return Replicar(QLatin1Char(' '), Tamanho - int(Texto.size())) + Apara(Texto);
}

QString CompletarZeros(const QString &Texto, int Tamanho) {
    return Replicar(QLatin1Char('0'), Tamanho - int(Texto.size())) + Apara(Texto);
}

QString NomeMes(int Mes) {
    static const char *const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                         "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (Mes < 1 || Mes > 12) return QString();
    // The names are stored as UTF-8 bytes, so they must be decoded as such for the "ç" of Março to
    // survive.
    return QString::fromUtf8(kMeses[Mes - 1]);
}

void DecodificarDataHora(rtl::TDateTime DataHora, TPartesDataHora &Partes) {
    int y, m, d, h, n, s, z;
    rtl::DecodeDate(DataHora, y, m, d);
    rtl::DecodeTime(DataHora, h, n, s, z);
    Partes = {quint16(y), quint16(m), quint16(d), quint16(h), quint16(n), quint16(s), quint16(z)};
}

QChar RemoverAcento(QChar c) { return replacement(c); }

QString RemoverAcentos(const QString &Texto) {
    QString r;
    r.reserve(Texto.size());
    // Each character is replaced by exactly one other, so the length and the positions in the text
    // do not change.
    for (QChar c : Texto) r += replacement(c);
    return r;
}

QString Numero15(const QString &Texto) { return paddedNumber(Texto, 15); }
QString Numero8(const QString &Texto) { return paddedNumber(Texto, 8); }

QString TrocarCaractere(const QString &Texto, QChar De, QChar Para) {
    QString r = Texto;
    r.replace(De, Para);
    return r;
}

bool ValidarCodigoBarras(const QString &Codigo) {
    // A wrong length returns false, but a non-digit among 44 characters raises a conversion error,
    // so callers have to expect both.
    if (Codigo.size() != 44) return false;
    // The array has one extra slot so that indexes match the code's positions, which count from 1.
    int d[45];
    for (int i = 1; i <= 44; ++i) d[i] = digitAt(Codigo, i - 1);
    int sum = 0, weight = 2;
    for (int i = 44; i >= 1; --i) {
        if (i == 5) continue;
        sum += d[i] * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    int r = sum % 11;
    // Same rule as DigitoCodigoBarras: the sum 24 leaves 2 and expects 9, while a remainder of 0
    // or 1 expects 1.
    int expected = (r == 0 || r == 1) ? 1 : 11 - r;
    return expected == d[5];
}

bool ValidarLinhaDigitavel(const QString &Linha) {
    if (Linha.size() != 47) return false;
    int d[48];
    for (int i = 1; i <= 47; ++i) d[i] = digitAt(Linha, i - 1);
    struct Campo {
        int first, last, check;
    };
    // Each of the three fields is checked by the digit right after it, with the weights starting
    // again at 2 from its right end. Positions 33 to 47 must be digits but do not affect the
    // result.
    for (Campo c : {Campo{1, 9, 10}, Campo{11, 20, 21}, Campo{22, 31, 32}}) {
        int sum = 0, weight = 2;
        for (int i = c.last; i >= c.first; --i) {
            int p = d[i] * weight;
            // A two-digit product counts as the sum of its digits: 7 times 2 is 14 and adds 5.
            sum += p > 9 ? p / 10 + p % 10 : p;
            weight = weight == 2 ? 1 : 2;
        }
        int expected = sum % 10 == 0 ? 0 : 10 - sum % 10;
        if (expected != d[c.check]) return false;
    }
    return true;
}

QString DigitoModulo11Peso7(const QString &Numero) {
    const QString n = CompletarZeros(Numero, 7);
    // There are seven weights, so a longer text would make the loop read past the end of kPesos.
    if (n.size() > 7) throw rtl::EConvertError(QStringLiteral("'%1' tem mais de 7 dígitos").arg(Numero));
    static const int kPesos[] = {2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    // "1" is padded to "0000001", which gives the sum 2, the remainder 2 and the digit "9".
    for (int i = 0; i < n.size(); ++i) sum += digitAt(n, i) * kPesos[i];
    int r = sum % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

int CalcularDigito(const QString &Texto, int Modulo) {
    int sum = 0, weight = 2;
    for (qsizetype i = Texto.size() - 1; i >= 0; --i) {
        // A skipped character does not move the weight, so "12-3" and "123" give the same digit.
        if (!isDigit(Texto[i])) continue;
        int p = (Texto[i].unicode() - '0') * weight;
        // For "123", modulus 10 adds 6, 2 and 2, which makes 10 and gives digit 0. Modulus 11 adds
        // 6, 6 and 4, which makes 16, leaves 5 and gives digit 6.
        if (Modulo == 10) {
            sum += p / 10 + p % 10;
            weight = weight == 2 ? 1 : 2;
        } else {
            sum += p;
            weight = weight == 9 ? 2 : weight + 1;
        }
    }
    // Any other modulus returns 0 before the division, so a Modulo of 0 does not divide by zero.
    if (Modulo != 10 && Modulo != 11) return 0;
    int r = sum == 0 ? 0 : sum % Modulo;
    if (Modulo == 10) return r == 0 ? 0 : 10 - r;
    // Remainders 0 and 1 give 0 here, whereas the bar-code check turns them into 1, so the two
    // rules are not interchangeable.
    return r <= 1 ? 0 : 11 - r;
}

} // namespace kf::foundation

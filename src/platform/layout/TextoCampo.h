#pragma once
// The text rules of a record's fields: how a value becomes a field's text, as characters for the
// text line or straight as the bytes of the file's code page (Windows-1252). A rule means the same in
// every family. The padding rules never cut: a longer value lengthens the text, and the record's
// line-length policy decides the rest; the upper-casing and fitting rules cut to the width.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kf::layout {

enum class Tipo : std::uint8_t { Numerico, Alfa, Constante };

enum class Regra : std::uint8_t {
    Literal,          // the field's literal text
    Brancos,          // width spaces
    Zeros,            // the value zero-filled on the left to the width
    Direita,          // the value space-filled on the right to the width
    ApararDireita,    // the value trimmed, then space-filled on the right
    CortarMaiusculas, // the value cut to the width, upper-cased, its accents taken off, space-filled
    LimparMaiusculas, // the value's accents taken off, cut, upper-cased, space-filled
    Calculado,        // the source gives the finished text, as it is
    // The value fitted by its family's own routine (Ajuste): trimmed, each character upper-cased and
    // plain-lettered as the family has it, cut to the width.
    AjustarZeros,   // right-aligned, zero-filled on the left: a longer value keeps its right end
    AjustarDireita, // left-aligned, space-filled on the right: a longer value keeps its left end
};

// A numeric value's form: Inteiro its whole part (a counter), Centavos its whole cents, half away
// from zero on its decimal digits (rtl::RoundCents: 1.005 gives 101); a negative amount is a minus
// sign and 18 digits, longer than any amount field.
enum class FormaNumero : std::uint8_t { Inteiro, Centavos };

// The character that takes an accented one's place (one for one), as the family's text routines
// have it; the two upper-casing rules need one.
using SemAcento = QChar (*)(QChar);

// A family's own fitting of a value to a width, aligned to the left or the right and filled with
// preenche, for the two fitting rules.
using Ajuste = QString (*)(const QString &valor, int tamanho, bool alinhaEsquerda, QChar preenche);

// What a rule needs of its field.
struct Formato {
    int tamanho;
    Regra regra;
    std::string_view literal;
    SemAcento semAcento;
    Ajuste ajuste = nullptr;
};

// Whether a rule writes the same text whatever the value.
constexpr bool Constante(Regra regra) { return regra == Regra::Literal || regra == Regra::Brancos; }

// A number's characters in its form.
QString TextoNumero(FormaNumero forma, double valor);

// A value as the rules fit it, one character a column: a character outside the basic plane (a
// surrogate pair, or a lone surrogate) is one "?", as the code page writes it; in a text rule (any
// but Zeros) a control character (a line break, a tab) is a space, so that it cannot split the record.
// Every rule first composes the value (NFC: a letter and its combining accent are one character) and
// drops its format characters (zero-width, direction marks); the fitting rules then leave every
// character to their family's routine.
QString CaracteresDoCampo(Regra regra, const QString &valor);

// The field's text for valor, appended to linha. Raises std::logic_error for an upper-casing rule
// without a SemAcento, or a fitting rule without an Ajuste.
void AcrescentaTexto(QString &linha, const Formato &formato, const QString &valor);

namespace detalhe {
bool acrescentaBytes(QByteArray &linha, const Formato &formato, const QString &valor);
// The lowest and highest UTF-16 units of a value, which tell the byte-for-byte paths from the general one.
struct Faixa {
    char16_t menor = 0xFFFF, maior = 0;
};
inline Faixa faixaDe(const char16_t *origem, qsizetype n) {
    Faixa f;
    for (qsizetype i = 0; i < n; ++i) {
        f.maior = std::max(f.maior, origem[i]);
        f.menor = std::min(f.menor, origem[i]);
    }
    return f;
}
} // namespace detalhe

// The same as the bytes of the file's code page ("?" for a character it lacks), appended to linha;
// false at a surrogate, which only the whole line's encoding pairs as the text file does (linha is
// then left with part of the field); the value is fitted first (CaracteresDoCampo), so none is left. Inline for the common case, a padded or computed value of
// plain ASCII, which most fields of every record are.
inline bool AcrescentaBytes(QByteArray &linha, const Formato &formato, const QString &valor) {
    const Regra regra = formato.regra;
    if (regra != Regra::Zeros && regra != Regra::Direita && regra != Regra::Calculado)
        return detalhe::acrescentaBytes(linha, formato, valor);
    const char16_t *origem = reinterpret_cast<const char16_t *>(valor.constData());
    const qsizetype n = valor.size();
    const auto [menor, maior] = detalhe::faixaDe(origem, n);
    // Beyond ASCII, DEL, or a control character in a text rule: the general path.
    if (maior >= 0x7F || (menor < 0x20 && regra != Regra::Zeros))
        return detalhe::acrescentaBytes(linha, formato, valor);
    const qsizetype falta = regra == Regra::Calculado || formato.tamanho <= n ? 0 : formato.tamanho - n;
    const qsizetype inicio = linha.size();
    linha.resize(inicio + n + falta);
    char *destino = linha.data() + inicio;
    if (regra == Regra::Zeros) {
        std::memset(destino, '0', std::size_t(falta));
        destino += falta;
    }
    for (qsizetype i = 0; i < n; ++i) destino[i] = char(origem[i]);
    if (regra == Regra::Direita) std::memset(destino + n, ' ', std::size_t(falta));
    return true;
}

// A zero-filled field written from its number, straight into the bytes; false for another rule,
// which pads the number's text (TextoNumero).
bool AcrescentaNumero(QByteArray &linha, const Formato &formato, FormaNumero forma, double valor);

} // namespace kf::layout

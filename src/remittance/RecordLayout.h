#pragma once
// Remittance records as data: each record is a table of fields with the bank layout's name, first
// column (1-based) and width, the kind of content, where the value comes from and the text rule
// that turns the value into the field's text. A line is built by appending each field's text, in
// table order, as its rule gives it. The padding never cuts, so a longer value lengthens the line
// (the written-file check reports it) and a field the layout writes nothing for shortens it.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kf::remittance {

enum class Tipo : std::uint8_t { Numerico, Alfa, Constante };

// What a field's source reads: the rows, counters and amounts of the record being built. Each
// layout family defines it (CNAB 240: LeiauteCnab240.h).
struct ContextoRegistro;
// A field's value before its rule pads it: the layout's cut to the first n characters, digits-only
// filter, cents and date forms already applied.
using Fonte = QString (*)(const ContextoRegistro &);
// A numeric field's value as a number, written as its digits straight into the line: Inteiro its
// whole part (a counter), Centavos the value times 100, rounded (half to even); a negative amount is
// a minus sign and 18 digits, longer than any amount field, so the line's length refuses it.
using FonteNumero = double (*)(const ContextoRegistro &);
enum class FormaNumero : std::uint8_t { Inteiro, Centavos };

enum class Regra : std::uint8_t {
    Literal,          // the field's literal text
    Brancos,          // width spaces
    Zeros,            // ZerosEsquerda(value, width)
    Direita,          // EspacosDireita(value, width)
    ApararDireita,    // EspacosDireita(Trim(value), width)
    CortarMaiusculas, // RemoverAcentos(EspacosDireita(UpperCase(cut(value, width)), width))
    LimparMaiusculas, // EspacosDireita(UpperCase(cut(RemoverAcentos(value), width)), width)
    Calculado,        // the layout code gives the finished text (branching by modality, counters)
};

struct Campo {
    std::string_view nome;
    int inicio;
    int tamanho;
    Tipo tipo;
    Regra regra;
    std::string_view origem;  // column or expression the value comes from, for review
    std::string_view literal = {};
    Fonte fonte = nullptr;    // tables built by walking them: the value the rule pads
    FonteNumero numero = nullptr; // instead of fonte: a number, in the form below
    FormaNumero forma = FormaNumero::Inteiro;
};

struct Registro {
    std::string_view nome;
    int tamanho;
    std::span<const Campo> campos;
};

// One table out of several that follow each other, for records that share runs of fields at the
// same positions.
template <std::size_t... N>
constexpr auto JuntaCampos(const Campo (&...partes)[N]) {
    std::array<Campo, (N + ...)> campos{};
    std::size_t i = 0;
    ((std::copy(std::begin(partes), std::end(partes), campos.begin() + i), i += N), ...);
    return campos;
}

// A number's text in a numeric field's form.
QString TextoNumero(FormaNumero forma, double valor);

// The text of one field for a value, as the field's rule gives it.
QString textoCampo(const Campo &campo, const QString &valor);
// The same, appended to linha.
void acrescentaCampo(QString &linha, const Campo &campo, const QString &valor);

// A record built by walking its table: each field's source read from the context, padded by its
// rule. A field that is neither constant nor blank must have a source.
QString montaRegistro(const Registro &registro, const ContextoRegistro &contexto);

// A record's table resolved once for building its bytes: each run of constant and blank fields laid
// out in the file's code page beforehand, then only the sourced fields are read and padded, straight
// into the line's bytes. The bytes are those of montaRegistro's text in Windows-1252, a longer value
// lengthening the line all the same.
class PlanoRegistro {
public:
    explicit PlanoRegistro(const Registro &registro);
    const Registro &registro() const { return m_registro; }
    // Appends the record, without its line end, to linha.
    void monta(const ContextoRegistro &contexto, QByteArray &linha) const;

private:
    struct Passo {
        const Campo *campo;  // null: the constant bytes [de, ate) of m_fixos
        qsizetype de = 0, ate = 0;
    };
    const Registro &m_registro;
    QByteArray m_fixos;
    std::vector<Passo> m_passos;
};

// Appends the fields of one record in table order. Each call names the field it fills, and the
// name must be the next one of the table: a layout written out of order fails loudly at once.
class MontadorLinha {
public:
    explicit MontadorLinha(const Registro &registro);
    MontadorLinha &fixo(std::string_view nome);                          // Literal or Brancos fields
    MontadorLinha &valor(std::string_view nome, const QString &valor);   // the rule applied to valor
    MontadorLinha &omitido(std::string_view nome);                       // nothing is written
    QString linha();                                                     // every field must be given

private:
    const Campo &proximo(std::string_view nome);
    const Registro &m_registro;
    std::size_t m_proximo = 0;
    QString m_linha;
};

} // namespace kf::remittance

namespace kf::remittance {

// Every record table of the remittance layouts, for the test that walks them all.
std::span<const Registro *const> TodosRegistros();

} // namespace kf::remittance

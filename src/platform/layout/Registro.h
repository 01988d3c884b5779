#pragma once
// Positional records as data, for every bank file written or read: a record is a table of field
// rows, each with the name the bank's layout gives it, its first column and width counted from 1 as
// the banks' manuals count them, its kind, its text rule (TextoCampo.h), and where its value comes
// from when the record is written or where it goes when the record is read.
//
// How a family declares its tables, each row made by the layer's makers (Linhas.h):
//   struct Familia {
//       using Contexto = ...;  // what a source reads when a record is written (optional)
//       using Alvo = ...;      // what a field fills when a record is read (optional)
//       static constexpr layout::Comprimento comprimento = layout::Comprimento::Conferido;
//       static QChar semAcento(QChar c); // only for the upper-casing rules
//   };
//   using Campo = layout::Campo<Familia>;
//   KF_LINHAS(Familia)
//   constexpr Campo kCampos[] = {
//       K("TipoRegistro", 1, "0"),
//       N("Conta", 2, 6, "numero_conta", fonteConta),
//       NC("Valor", 8, 13, "amount in cents", valor),
//   };
//   constexpr layout::Registro<Familia> kHeader{"Banco header", 20, kCampos}; // checked as it is made
// - A source (fonte) gives the value's text before its rule pads it; a numeric source (numero) gives
//   a number written as its digits in the row's FormaNumero. A row is written by its source or by
//   its constant rule (Literal, Brancos); a row with neither stops the writing (std::logic_error).
//   A source may be a function of the Contexto or written in place: KF_FONTE(c.conta), KF_NUMERO(...).
// - A target (alvo) says what the field fills when a line is read: the field is cut out of the line
//   by its first column and width (Corta); the family reads the target and stores the text.
// - One row serves both directions when a layout is both written and read: it carries both.
// - The line-length policy is the record's: the family gives it once, a record may state its own.
// - PlanoRegistro.h builds a record's bytes straight into the line; RegistroDerivado.h states a
//   record as override rows over another; Catalogo.h lists every family's tables for the test that
//   walks them.

#include "platform/layout/TextoCampo.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kf::layout {

// A family that writes nothing, or reads nothing.
struct SemContexto {};
struct SemAlvo {
    friend constexpr bool operator==(SemAlvo, SemAlvo) = default;
};

// What a line whose values are longer than their fields becomes.
enum class Comprimento : std::uint8_t {
    Exato,     // each field's text cut to its width
    Conferido, // a longer value lengthens the line, for the written-file check to report
    Exigido,   // a field's text of another width is a layout fault (std::logic_error), raised at once
};

namespace detalhe {
template <typename F> struct Contexto { using Tipo = SemContexto; };
template <typename F>
requires requires { typename F::Contexto; }
struct Contexto<F> {
    using Tipo = typename F::Contexto;
};
template <typename F> struct Alvo { using Tipo = SemAlvo; };
template <typename F>
requires requires { typename F::Alvo; }
struct Alvo<F> {
    using Tipo = typename F::Alvo;
};
template <typename F> constexpr SemAcento semAcento() {
    if constexpr (requires { SemAcento{F::semAcento}; })
        return F::semAcento;
    else
        return nullptr;
}
template <typename F> constexpr Ajuste ajuste() {
    if constexpr (requires { Ajuste{F::ajusta}; })
        return F::ajusta;
    else
        return nullptr;
}
} // namespace detalhe

template <typename Familia> using ContextoDe = typename detalhe::Contexto<Familia>::Tipo;
template <typename Familia> using AlvoDe = typename detalhe::Alvo<Familia>::Tipo;
template <typename Familia> inline constexpr SemAcento SemAcentoDe = detalhe::semAcento<Familia>();
template <typename Familia> inline constexpr Ajuste AjusteDe = detalhe::ajuste<Familia>();

template <typename Familia> struct Campo {
    using Contexto = ContextoDe<Familia>;
    using Alvo = AlvoDe<Familia>;
    // The value the rule pads, and a number written as its digits instead.
    using Fonte = QString (*)(const Contexto &);
    using FonteNumero = double (*)(const Contexto &);

    std::string_view nome;
    int inicio;
    int tamanho;
    Tipo tipo;
    Regra regra;
    std::string_view origem; // the column or expression the value comes from, for review
    std::string_view literal = {};
    Fonte fonte = nullptr;
    FonteNumero numero = nullptr;
    FormaNumero forma = FormaNumero::Inteiro;
    [[no_unique_address]] Alvo alvo = {};
};

// The first fault of a table against its record's width, in column order.
enum class Falha : std::uint8_t {
    Nenhuma,
    SemLargura,   // a field of width 0 or less
    Lacuna,       // a field starts after the previous one's end
    Sobreposicao, // a field starts before the previous one's end
    Literal,      // a literal whose length is not the field's width
    Largura,      // the last field does not end on the record's last column
};

template <typename Campos> constexpr Falha ConfereCampos(const Campos &campos, int tamanho) {
    int proximo = 1;
    for (const auto &c : campos) {
        if (c.tamanho <= 0) return Falha::SemLargura;
        if (c.inicio > proximo) return Falha::Lacuna;
        if (c.inicio < proximo) return Falha::Sobreposicao;
        if (c.regra == Regra::Literal && int(c.literal.size()) != c.tamanho) return Falha::Literal;
        proximo = c.inicio + c.tamanho;
    }
    return proximo - 1 == tamanho ? Falha::Nenhuma : Falha::Largura;
}

namespace detalhe {
// Not constexpr: reached while a record is made from its table, each stops the compilation, its name
// saying what is wrong with the table.
void TabelaComCampoSemLargura();
void TabelaComLacuna();
void TabelaComSobreposicao();
void TabelaComLiteralDeOutraLargura();
void TabelaQueNaoTerminaNoFimDoRegistro();
void TabelaComLinhaQueAFamiliaRecusa();

consteval void ExigeCobertura(Falha falha) {
    switch (falha) {
    case Falha::Nenhuma: return;
    case Falha::SemLargura: TabelaComCampoSemLargura(); return;
    case Falha::Lacuna: TabelaComLacuna(); return;
    case Falha::Sobreposicao: TabelaComSobreposicao(); return;
    case Falha::Literal: TabelaComLiteralDeOutraLargura(); return;
    case Falha::Largura: TabelaQueNaoTerminaNoFimDoRegistro(); return;
    }
}
} // namespace detalhe

// A record: its name, its width and its table. A record made from a table is checked as the compiler
// makes it: a table with a field of no width, a gap, an overlap, a literal of another width, or whose
// last field does not end on the record's last column does not compile, nor one with a row its family
// refuses (a family may say which rows its tables take: static constexpr bool confere(campos)). Only a
// record whose rows exist once the program runs (RegistroDerivado.h) is made EmExecucao: the walk of
// every catalogued table checks it.
template <typename Familia> struct Registro {
    std::string_view nome;
    int tamanho;
    std::span<const Campo<Familia>> campos;
    Comprimento comprimento;

    consteval Registro(std::string_view nome_, int tamanho_, std::span<const Campo<Familia>> campos_,
                       Comprimento comprimento_ = Familia::comprimento)
        : nome(nome_), tamanho(tamanho_), campos(campos_), comprimento(comprimento_) {
        detalhe::ExigeCobertura(ConfereCampos(campos, tamanho));
        if constexpr (requires { Familia::confere(campos); })
            if (!Familia::confere(campos)) detalhe::TabelaComLinhaQueAFamiliaRecusa();
    }

    struct EmExecucao {};
    constexpr Registro(EmExecucao, std::string_view nome_, int tamanho_, std::span<const Campo<Familia>> campos_,
                       Comprimento comprimento_ = Familia::comprimento)
        : nome(nome_), tamanho(tamanho_), campos(campos_), comprimento(comprimento_) {}
};

// What a rule needs of a row.
template <typename Familia> constexpr Formato FormatoDe(const Campo<Familia> &campo) {
    return {campo.tamanho, campo.regra, campo.literal, SemAcentoDe<Familia>, AjusteDe<Familia>};
}

// One table out of several that follow each other, for records that share runs of fields at the
// same positions.
template <typename Familia, std::size_t... N> constexpr auto JuntaCampos(const Campo<Familia> (&...partes)[N]) {
    std::array<Campo<Familia>, (N + ...)> campos{};
    std::size_t i = 0;
    ((std::copy(std::begin(partes), std::end(partes), campos.begin() + i), i += N), ...);
    return campos;
}

namespace detalhe {
// Not constexpr: reached while a field is looked up by its name at compile time, it stops the
// compilation (a table without that field); at run time it is a layout fault (std::logic_error).
[[noreturn]] void CampoInexistente(std::string_view nome);
} // namespace detalhe

// The row of a constant table named nome, for code that reads one field of a record outside the
// family's walk; a name the table does not hold does not compile where it is asked for at compile time.
template <typename Campos> constexpr const auto &CampoChamado(const Campos &campos, std::string_view nome) {
    for (const auto &c : campos)
        if (c.nome == nome) return c;
    detalhe::CampoInexistente(nome);
}

// Whether a table covers its record, for a table that is no record's yet (a part of one).
template <typename Campos> constexpr bool CobreRegistro(const Campos &campos, int tamanho) {
    return ConfereCampos(campos, tamanho) == Falha::Nenhuma;
}

// The part of a read line a field covers, cut as Copy cuts: a line that ends inside the field gives
// the part it has, one that ends before it nothing.
inline QByteArrayView Corta(QByteArrayView linha, int inicio, int tamanho) {
    const qsizetype de = std::max(inicio, 1) - 1;
    if (tamanho <= 0 || de >= linha.size()) return {};
    return linha.sliced(de, std::min<qsizetype>(tamanho, linha.size() - de));
}
template <typename Familia> QByteArrayView Corta(QByteArrayView linha, const Campo<Familia> &campo) {
    return Corta(linha, campo.inicio, campo.tamanho);
}
// The same for a line read as text.
inline QStringView Corta(QStringView linha, int inicio, int tamanho) {
    const qsizetype de = std::max(inicio, 1) - 1;
    if (tamanho <= 0 || de >= linha.size()) return {};
    return linha.sliced(de, std::min<qsizetype>(tamanho, linha.size() - de));
}
template <typename Familia> QStringView Corta(QStringView linha, const Campo<Familia> &campo) {
    return Corta(linha, campo.inicio, campo.tamanho);
}

} // namespace kf::layout

// A source written in place in a table row, its expression reading the family's context as c:
// N("Conta", 2, 6, "numero_conta", KF_FONTE(c.conta)).
#define KF_FONTE(...) []([[maybe_unused]] const auto &c) -> QString { return __VA_ARGS__; }
#define KF_NUMERO(...) []([[maybe_unused]] const auto &c) -> double { return __VA_ARGS__; }

#pragma once
// A bank's table as a reference table with override rows, derived where it is declared: each override
// row replaces exactly the reference fields it covers, one whole field or a run of whole fields, or
// takes one field's place as several rows. A reference field covered only in part, two override rows
// that overlap, or a row past the reference's last column is no table: the declaration does not
// compile.
//
//   constexpr auto kCamposBanco = layout::Sobrepoe(kCamposReferencia, {
//       Campo{"Valor", 120, 15, ...},
//   });
//   constexpr layout::Registro<Familia> kRegistroBanco{"Banco segmento A", 240, kCamposBanco.campos()};

#include "platform/layout/Registro.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kf::layout {

// The first fault of override rows against their reference table.
enum class FalhaSobreposicao : std::uint8_t {
    Nenhuma,
    Fora,         // a row of no width, before the first column or past the reference's last one
    Sobreposicao, // two override rows share a column
    MeioCoberto,  // a reference field covered only in part
};

// The rows of a derived table, in column order: at most the reference's and the overrides' together.
template <typename Familia, std::size_t N> struct CamposDerivados {
    std::array<Campo<Familia>, N> linhas{};
    std::size_t quantas = 0;
    constexpr std::span<const Campo<Familia>> campos() const { return {linhas.data(), quantas}; }
};

namespace detalhe {

// Not constexpr: reached while a table is derived, it stops the compilation with its reason.
void SobreposicaoInvalida(const char *motivo);

template <typename Familia> constexpr int Fim(const Campo<Familia> &c) { return c.inicio + c.tamanho; }

template <typename Familia> constexpr void OrdenaPorColuna(Campo<Familia> *de, Campo<Familia> *ate) {
    std::sort(de, ate, [](const Campo<Familia> &a, const Campo<Familia> &b) { return a.inicio < b.inicio; });
}

} // namespace detalhe

// Whether the override rows (in any order) can replace fields of base, a table in column order.
template <typename Familia>
constexpr FalhaSobreposicao ConfereSobreposicao(std::span<const Campo<Familia>> base,
                                                std::span<const Campo<Familia>> sobre) {
    const int ultima = base.empty() ? 0 : detalhe::Fim(base.back());
    for (const Campo<Familia> &c : sobre) {
        if (c.tamanho <= 0 || c.inicio < 1 || detalhe::Fim(c) > ultima) return FalhaSobreposicao::Fora;
        for (const Campo<Familia> &outro : sobre)
            if (&outro != &c && outro.inicio < detalhe::Fim(c) && c.inicio < detalhe::Fim(outro))
                return FalhaSobreposicao::Sobreposicao;
    }
    for (const Campo<Familia> &campo : base) {
        int cobertas = 0;
        for (const Campo<Familia> &c : sobre) {
            const int de = std::max(c.inicio, campo.inicio), ate = std::min(detalhe::Fim(c), detalhe::Fim(campo));
            if (ate > de) cobertas += ate - de;
        }
        if (cobertas != 0 && cobertas != campo.tamanho) return FalhaSobreposicao::MeioCoberto;
    }
    return FalhaSobreposicao::Nenhuma;
}

// What a fault refuses, for a table derived while the program runs (RegistroDerivado.h) and for the
// compiler's message.
constexpr const char *MotivoSobreposicao(FalhaSobreposicao falha) {
    switch (falha) {
    case FalhaSobreposicao::Nenhuma: break;
    case FalhaSobreposicao::Fora: return "an override row falls outside the record";
    case FalhaSobreposicao::Sobreposicao: return "two override rows overlap";
    case FalhaSobreposicao::MeioCoberto: return "an override row leaves a reference field half covered";
    }
    return "";
}

// The rows of base the overrides leave and the override rows, in column order, written from saida
// on; their count. The rows must have passed ConfereSobreposicao. The one derivation of both the
// tables derived at compile time (Sobrepoe) and those derived on first use (RegistroDerivado).
template <typename Familia>
constexpr std::size_t Deriva(std::span<const Campo<Familia>> base, std::span<const Campo<Familia>> sobre,
                             Campo<Familia> *saida) {
    std::size_t n = 0;
    for (const Campo<Familia> &campo : base) {
        bool coberto = false;
        for (const Campo<Familia> &c : sobre)
            coberto = coberto || (c.inicio < detalhe::Fim(campo) && campo.inicio < detalhe::Fim(c));
        if (!coberto) saida[n++] = campo;
    }
    for (const Campo<Familia> &c : sobre) saida[n++] = c;
    detalhe::OrdenaPorColuna(saida, saida + n);
    return n;
}

// The derived table; a fault stops the compilation.
template <typename Familia, std::size_t B, std::size_t S>
consteval CamposDerivados<Familia, B + S> Sobrepoe(const std::array<Campo<Familia>, B> &base,
                                                   const Campo<Familia> (&sobre)[S]) {
    const FalhaSobreposicao falha = ConfereSobreposicao<Familia>(base, sobre);
    if (falha != FalhaSobreposicao::Nenhuma) detalhe::SobreposicaoInvalida(MotivoSobreposicao(falha));
    CamposDerivados<Familia, B + S> out;
    out.quantas = Deriva<Familia>(base, sobre, out.linhas.data());
    return out;
}
template <typename Familia, std::size_t B, std::size_t S>
consteval CamposDerivados<Familia, B + S> Sobrepoe(const Campo<Familia> (&base)[B], const Campo<Familia> (&sobre)[S]) {
    return Sobrepoe(std::to_array(base), sobre);
}

} // namespace kf::layout

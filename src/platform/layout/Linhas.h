#pragma once
// The row makers of every family's tables, one set: a row is stated by the maker of its kind and rule,
// its name as the bank's layout gives it, its first column and width counted from 1. A family names
// the whole set once, in the namespace of its tables: KF_LINHAS(FamiliaRetorno) (at the end).
//
// Read:
//   Le(nome, inicio, tamanho, alvo)      cut out of the line into its target
//   Passa(nome, inicio, tamanho)         passed over
// Written whatever the value:
//   K(nome, inicio, "literal")           the literal, as wide as it is
//   B(nome, inicio, tamanho)             blanks
//   Zerados(nome, inicio, tamanho)       zeros
// Written from a source (origem says where the value comes from, for review):
//   N   numeric, zero-filled                       (Zeros)
//   NI  numeric, a number's whole part, zero-filled (Zeros, FormaNumero::Inteiro)
//   NC  numeric, an amount's cents, zero-filled     (Zeros, FormaNumero::Centavos)
//   NF  numeric, fitted by the family's routine     (AjustarZeros)
//   A   alphanumeric, space-filled on the right     (Direita)
//   AT  alphanumeric, trimmed, then space-filled    (ApararDireita)
//   AF  alphanumeric, fitted by the family's routine (AjustarDireita)
//   T1  alphanumeric, cut, upper-cased, unaccented  (CortarMaiusculas)
//   T2  alphanumeric, unaccented, cut, upper-cased  (LimparMaiusculas)
//   CN  numeric text the source gives finished      (Calculado)
//   CA  alphanumeric text the source gives finished (Calculado)

#include "platform/layout/Registro.h"

#include <cstddef>
#include <string_view>

namespace kf::layout {

template <typename Familia> struct Linhas {
    using Linha = Campo<Familia>;
    using Fonte = typename Linha::Fonte;
    using FonteNumero = typename Linha::FonteNumero;

    static constexpr Linha Le(std::string_view nome, int inicio, int tamanho, AlvoDe<Familia> alvo) {
        return {nome, inicio, tamanho, Tipo::Alfa, Regra::Direita, {}, {}, nullptr, nullptr, FormaNumero::Inteiro,
                alvo};
    }
    static constexpr Linha Passa(std::string_view nome, int inicio, int tamanho) {
        return {nome, inicio, tamanho, Tipo::Alfa, Regra::Direita, {}};
    }

    static constexpr Linha K(std::string_view nome, int inicio, std::string_view literal) {
        return {nome, inicio, int(literal.size()), Tipo::Constante, Regra::Literal, {}, literal};
    }
    static constexpr Linha B(std::string_view nome, int inicio, int tamanho) {
        return {nome, inicio, tamanho, Tipo::Alfa, Regra::Brancos, {}};
    }
    static constexpr Linha Zerados(std::string_view nome, int inicio, int tamanho) {
        constexpr std::string_view zeros = "0000000000000000000000000000000000000000000000000000000000000000";
        return {nome, inicio, tamanho, Tipo::Constante, Regra::Literal, {}, zeros.substr(0, std::size_t(tamanho))};
    }

    static constexpr Linha N(std::string_view nome, int inicio, int tamanho, std::string_view origem, Fonte f) {
        return {nome, inicio, tamanho, Tipo::Numerico, Regra::Zeros, origem, {}, f};
    }
    static constexpr Linha NI(std::string_view nome, int inicio, int tamanho, std::string_view origem, FonteNumero f) {
        return {nome, inicio, tamanho, Tipo::Numerico, Regra::Zeros, origem, {}, nullptr, f, FormaNumero::Inteiro};
    }
    static constexpr Linha NC(std::string_view nome, int inicio, int tamanho, std::string_view origem, FonteNumero f) {
        return {nome, inicio, tamanho, Tipo::Numerico, Regra::Zeros, origem, {}, nullptr, f, FormaNumero::Centavos};
    }
    static constexpr Linha NF(std::string_view nome, int inicio, int tamanho, std::string_view origem, Fonte f) {
        return {nome, inicio, tamanho, Tipo::Numerico, Regra::AjustarZeros, origem, {}, f};
    }
    static constexpr Linha A(std::string_view nome, int inicio, int tamanho, std::string_view origem, Fonte f) {
        return {nome, inicio, tamanho, Tipo::Alfa, Regra::Direita, origem, {}, f};
    }
    static constexpr Linha AT(std::string_view nome, int inicio, int tamanho, std::string_view origem, Fonte f) {
        return {nome, inicio, tamanho, Tipo::Alfa, Regra::ApararDireita, origem, {}, f};
    }
    static constexpr Linha AF(std::string_view nome, int inicio, int tamanho, std::string_view origem, Fonte f) {
        return {nome, inicio, tamanho, Tipo::Alfa, Regra::AjustarDireita, origem, {}, f};
    }
    static constexpr Linha T1(std::string_view nome, int inicio, int tamanho, std::string_view origem, Fonte f) {
        return {nome, inicio, tamanho, Tipo::Alfa, Regra::CortarMaiusculas, origem, {}, f};
    }
    static constexpr Linha T2(std::string_view nome, int inicio, int tamanho, std::string_view origem, Fonte f) {
        return {nome, inicio, tamanho, Tipo::Alfa, Regra::LimparMaiusculas, origem, {}, f};
    }
    static constexpr Linha CN(std::string_view nome, int inicio, int tamanho, std::string_view origem, Fonte f) {
        return {nome, inicio, tamanho, Tipo::Numerico, Regra::Calculado, origem, {}, f};
    }
    static constexpr Linha CA(std::string_view nome, int inicio, int tamanho, std::string_view origem, Fonte f) {
        return {nome, inicio, tamanho, Tipo::Alfa, Regra::Calculado, origem, {}, f};
    }
};

} // namespace kf::layout

// The makers of one family named in the current namespace, each a constant pointer to its maker.
#define KF_LINHAS(Familia)                                                                                             \
    KF_LINHA(Familia, Le)                                                                                              \
    KF_LINHA(Familia, Passa)                                                                                           \
    KF_LINHA(Familia, K)                                                                                               \
    KF_LINHA(Familia, B)                                                                                               \
    KF_LINHA(Familia, Zerados)                                                                                         \
    KF_LINHA(Familia, N)                                                                                               \
    KF_LINHA(Familia, NI)                                                                                              \
    KF_LINHA(Familia, NC)                                                                                              \
    KF_LINHA(Familia, NF)                                                                                              \
    KF_LINHA(Familia, A)                                                                                               \
    KF_LINHA(Familia, AT)                                                                                              \
    KF_LINHA(Familia, AF)                                                                                              \
    KF_LINHA(Familia, T1)                                                                                              \
    KF_LINHA(Familia, T2)                                                                                              \
    KF_LINHA(Familia, CN)                                                                                              \
    KF_LINHA(Familia, CA)
#define KF_LINHA(Familia, nome) [[maybe_unused]] inline constexpr auto nome = &::kf::layout::Linhas<Familia>::nome;

#pragma once
// The pre-check's trial of an item's records: each numeric field's value, built from the item as the
// writing will build it, must fit its field. A longer value is never cut (cut, an account is another
// account) nor let through to lengthen the line: the item is refused, naming the field and the record.
// An agency's or an account's field takes digits only: a letter, a dash or a blank inside would be
// written as they are into a number the bank reads.

// this subsystem
#include "remittance/tables/RegistrosRemessa.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace kf::remittance {

// "O campo \"nome\" (valor) não cabe nas N posições do registro!"
QString CampoNaoCabe(std::string_view campo, const QString &valor, int tamanho, std::string_view registro);
// "O campo \"nome\" (valor) do registro deve conter somente números!"
QString CampoSoNumeros(std::string_view campo, const QString &valor, std::string_view registro);

// A field of an agency's or an account's number, by the name the layouts give it (AgenciaFavorecido,
// ContaFavorecido, ContaCitiBank, ...); not the check digits, which may be a letter ("X"), nor the
// account kind.
bool CampoAgenciaOuConta(std::string_view nome);
// Only the digits 0 to 9; the empty text too (a zero-filled field).
bool SoDigitos(const QString &valor);

// Whether the value, as the field's rule writes it, is longer than the field. A zero-filled,
// space-filled or computed value of plain ASCII (a control character only where zeros fill) keeps
// its length through the rule, so it is measured without being padded.
template <typename Familia> bool PassaDoCampo(const layout::Campo<Familia> &campo, const QString &valor) {
    const layout::Regra regra = campo.regra;
    if (regra == layout::Regra::Zeros || regra == layout::Regra::Direita || regra == layout::Regra::Calculado) {
        char16_t maior = 0, menor = 0xFFFF;
        for (const QChar c : valor) {
            maior = std::max(maior, c.unicode());
            menor = std::min(menor, c.unicode());
        }
        if (maior < 0x7F && (menor >= 0x20 || regra == layout::Regra::Zeros)) return valor.size() > campo.tamanho;
    }
    return textoCampo(campo, valor).size() > campo.tamanho;
}

// Whether a number of zero or more is surely written within the field: below 10^(width - 1), or in
// cents below 10^(width - 3), its digits, rounded, are at most the width. Another (a larger one, a
// negative zero, one that is no number) is measured by its text.
template <typename Familia> bool NumeroCabe(const layout::Campo<Familia> &campo, double numero) {
    constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int expoente = campo.tamanho - (campo.forma == layout::FormaNumero::Centavos ? 3 : 1);
    if (expoente < 0 || expoente >= int(std::size(kPotencias)) || std::signbit(numero)) return false;
    return numero >= 0 && numero < kPotencias[expoente];
}

// A field RecusaCamposGravados tries, with what its name says of it worked out once.
template <typename Familia> struct CampoGravado {
    const layout::Campo<Familia> *campo;
    bool agenciaOuConta; // CampoAgenciaOuConta of its name, for a field with a text source
};

// The fields RecusaCamposGravados tries: the numeric ones that take their value from a source, in
// the record's order. A caller that tries the same record for many items finds them once.
template <typename Familia>
std::vector<CampoGravado<Familia>> CamposNumericosGravados(const layout::Registro<Familia> &registro) {
    std::vector<CampoGravado<Familia>> campos;
    for (const layout::Campo<Familia> &c : registro.campos)
        if (c.tipo == layout::Tipo::Numerico && (c.fonte || c.numero))
            campos.push_back({&c, c.fonte && CampoAgenciaOuConta(c.nome)});
    return campos;
}

// Refuses, through registra, each of the record's numeric fields (CamposNumericosGravados) whose
// value is longer than its field, and each agency or account field whose value holds anything but
// digits (one of blanks only is an empty one, the rules' to refuse by name); true when it refused one.
// A negative amount is left to the amount rules, which name it as such; a source that raises stops
// the trial, and the writing meets the same error where it always has.
template <typename Familia>
bool RecusaCamposGravados(const layout::Registro<Familia> &registro, std::span<const CampoGravado<Familia>> campos,
                          const layout::ContextoDe<Familia> &contexto,
                          const std::function<void(const QString &mensagem)> &registra) {
    bool recusou = false;
    try {
        for (const CampoGravado<Familia> &campo : campos) {
            const layout::Campo<Familia> &c = *campo.campo;
            QString valor;
            if (c.numero) {
                const double numero = c.numero(contexto);
                if (numero < 0 || NumeroCabe(c, numero)) continue;
                valor = layout::TextoNumero(c.forma, numero);
            } else {
                valor = c.fonte(contexto);
                if (!valor.isEmpty() && valor.at(0) == u'-') continue;
            }
            if (PassaDoCampo(c, valor)) {
                registra(CampoNaoCabe(c.nome, valor, c.tamanho, registro.nome));
                recusou = true;
            } else if (campo.agenciaOuConta && !SoDigitos(valor) && !valor.trimmed().isEmpty()) {
                registra(CampoSoNumeros(c.nome, valor, registro.nome));
                recusou = true;
            }
        }
    } catch (const std::exception &) {
    }
    return recusou;
}

// The same, the record's fields found on the call.
template <typename Familia>
bool RecusaCamposGravados(const layout::Registro<Familia> &registro, const layout::ContextoDe<Familia> &contexto,
                          const std::function<void(const QString &mensagem)> &registra) {
    const std::vector<CampoGravado<Familia>> campos = CamposNumericosGravados(registro);
    return RecusaCamposGravados(registro, std::span<const CampoGravado<Familia>>(campos), contexto, registra);
}

} // namespace kf::remittance

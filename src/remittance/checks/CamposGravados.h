#pragma once
// The pre-check's trial of an item's records: each numeric field's value, built from the item as the
// writing will build it, must fit its field. A longer value is never cut (cut, an account is another
// account) nor let through to lengthen the line: the item is refused, naming the field and the record.
// An agency's or an account's field takes digits only: a letter, a dash or a blank inside would be
// written as they are into a number the bank reads.

// this subsystem
#include "remittance/tables/RegistrosRemessa.h"

#include <QString>

#include <exception>
#include <functional>
#include <string_view>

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

// Refuses, through registra, each numeric field of the record whose value is longer than its field,
// and each agency or account field whose value holds anything but digits (one of blanks only is an
// empty one, the rules' to refuse by name); true when it refused one. A negative amount is left to the amount rules, which name it as such; a
// source that raises stops the trial, and the writing meets the same error where it always has.
template <typename Familia>
bool RecusaCamposGravados(const layout::Registro<Familia> &registro, const layout::ContextoDe<Familia> &contexto,
                          const std::function<void(const QString &mensagem)> &registra) {
    bool recusou = false;
    try {
        for (const layout::Campo<Familia> &c : registro.campos) {
            if (c.tipo != layout::Tipo::Numerico || (!c.fonte && !c.numero)) continue;
            QString valor;
            if (c.numero) {
                const double numero = c.numero(contexto);
                if (numero < 0) continue;
                valor = layout::TextoNumero(c.forma, numero);
            } else {
                valor = c.fonte(contexto);
                if (valor.startsWith(QLatin1Char('-'))) continue;
            }
            if (textoCampo(c, valor).size() > c.tamanho) {
                registra(CampoNaoCabe(c.nome, valor, c.tamanho, registro.nome));
                recusou = true;
            } else if (c.fonte && CampoAgenciaOuConta(c.nome) && !SoDigitos(valor) && !valor.trimmed().isEmpty()) {
                registra(CampoSoNumeros(c.nome, valor, registro.nome));
                recusou = true;
            }
        }
    } catch (const std::exception &) {
    }
    return recusou;
}

} // namespace kf::remittance

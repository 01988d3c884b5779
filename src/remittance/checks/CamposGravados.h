#pragma once
// The pre-check's trial of an item's records: each numeric field's value, built from the item as the
// writing will build it, must fit its field. A longer value is never cut (cut, an account is another
// account) nor let through to lengthen the line: the item is refused, naming the field and the record.

// this subsystem
#include "remittance/tables/RegistrosRemessa.h"

#include <QString>

#include <exception>
#include <functional>
#include <string_view>

namespace kf::remittance {

// "O campo \"nome\" (valor) não cabe nas N posições do registro!"
QString CampoNaoCabe(std::string_view campo, const QString &valor, int tamanho, std::string_view registro);

// Refuses, through registra, each numeric field of the record whose value is longer than its field;
// true when it refused one. A negative amount is left to the amount rules, which name it as such; a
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
            if (textoCampo(c, valor).size() <= c.tamanho) continue;
            registra(CampoNaoCabe(c.nome, valor, c.tamanho, registro.nome));
            recusou = true;
        }
    } catch (const std::exception &) {
    }
    return recusou;
}

} // namespace kf::remittance

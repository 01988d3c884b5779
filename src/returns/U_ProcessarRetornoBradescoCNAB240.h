#pragma once
// Bradesco CNAB 240 return: the generic reader, but every J line with "52" at 18-19 is passed over
// and the item number is ValorSomenteNumeros of its field.

// this subsystem
#include "returns/U_ProcessarRetornoCNAB240.h"

#include <QString>

namespace kf::returns {

// The digits of Texto, in their order, as a number; 0 when it has none. Never fails.
inline double ValorSomenteNumeros(const QString &Texto) {
    double valor = 0;
    for (QChar c : Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) valor = valor * 10 + (c.unicode() - '0');
    return valor;
}

inline constexpr DescricaoRetorno kRetornoBradescoCNAB240 = Resolvida([] {
    DescricaoRetorno d = kRetornoCNAB240;
    d.nome = "bradescocnab240";
    d.j52 = SaltoJ52::Sempre;
    d.numeroItem = NumeroItem::ValorSomenteNumeros;
    return d;
}());

// F: the address of the host's return-form variable.
void ProcessarRetornoBradescoCNAB240(TF_Processar_Retorno **F);

} // namespace kf::returns

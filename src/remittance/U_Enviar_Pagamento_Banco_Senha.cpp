/*
 * Pads text to a minimum width, with zeros in front or blanks behind; text already that long comes
 * back whole, never cut.
 */
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"

namespace kf::remittance {

QString ZerosEsquerda(const QString &Texto, int Tamanho) {
    if (Texto.size() >= Tamanho) return Texto;
    return QString(Tamanho - Texto.size(), QLatin1Char('0')) + Texto;
}

QString EspacosDireita(const QString &Texto, int Tamanho) {
    if (Texto.size() >= Tamanho) return Texto;
    return Texto + QString(Tamanho - Texto.size(), QLatin1Char(' '));
}

} // namespace kf::remittance

/*
 * Reports layout faults by throwing std::logic_error with the details in its message, so neither
 * function returns to its caller.
 */
#include "platform/layout/PlanoRegistro.h"

#include <stdexcept>
#include <string>

namespace kf::layout {

void FalhaSemFonte(std::string_view registro, std::string_view campo) {
    throw std::logic_error(std::string(registro) + ": field " + std::string(campo) + " has no source");
}

void FalhaLargura(int inicio, int tamanho, const QString &texto) {
    // The text is filled in last, so a %1 inside it stays as written.
    throw std::logic_error(QStringLiteral("campo na posição %1 (largura %2) fora do layout: \"%3\"")
                               .arg(inicio)
                               .arg(tamanho)
                               .arg(texto)
                               .toStdString());
}

} // namespace kf::layout

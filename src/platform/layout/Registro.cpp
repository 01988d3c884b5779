/*
 * Turns a failed run-time field lookup into an exception.
 */
#include "platform/layout/Registro.h"

#include <stdexcept>
#include <string>

namespace kf::layout::detalhe {

// Must not return: CampoChamado has no row to give afterwards.
void CampoInexistente(std::string_view nome) {
    throw std::logic_error("no field \"" + std::string(nome) + "\" in the record's table");
}

} // namespace kf::layout::detalhe

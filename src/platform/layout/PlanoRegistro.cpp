#include "platform/layout/PlanoRegistro.h"

#include <stdexcept>
#include <string>

namespace kf::layout {

void FalhaSemFonte(std::string_view registro, std::string_view campo) {
    throw std::logic_error(std::string(registro) + ": field " + std::string(campo) + " has no source");
}

} // namespace kf::layout

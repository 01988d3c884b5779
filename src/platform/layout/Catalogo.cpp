/*
 * Answers whether a family has added any table, by exact, case-sensitive name; an empty catalogue
 * gives false.
 */
#include "platform/layout/Catalogo.h"

#include <algorithm>

namespace kf::layout {

bool Catalogo::temFamilia(std::string_view familia) const {
    return std::any_of(m_registros.begin(), m_registros.end(),
                       [&](const VistaRegistro &r) { return r.familia == familia; });
}

} // namespace kf::layout

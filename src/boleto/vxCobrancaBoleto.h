#pragma once
// The title's slip fills, reached by the engine's outputs and by tests (the fills are private to the
// title).

#include "boleto/vxBoleto5.h"
#include "boleto/vxCobranca.h"

#include <utility>
#include <vector>

namespace kf::boleto {

// Every component the fill writes, by section: for the test that holds the fill's tables against the
// layout's.
std::vector<std::pair<layout::SecaoBoleto, QString>> ComponentesPreenchidos(const TBoleto &ABoleto);

struct AcessoBoleto {
    static void PrepararBoleto(TvxTitulo &ATitulo, TBoleto &ABoleto) { ATitulo.PrepararBoleto(ABoleto); }
};

} // namespace kf::boleto

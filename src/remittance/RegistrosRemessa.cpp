#include "remittance/LayoutPagfor500.h"
#include "remittance/RecordLayout.h"

namespace kf::remittance {

std::span<const Registro *const> TodosRegistros() {
    static const Registro *const registros[] = {&pagfor::kHeader, &pagfor::kDetalhe, &pagfor::kTrailer};
    return registros;
}

} // namespace kf::remittance

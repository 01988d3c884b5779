#include "remittance/LayoutCitiBank.h"
#include "remittance/LayoutPagfor500.h"
#include "remittance/LayoutSafra400.h"
#include "remittance/RecordLayout.h"

namespace kf::remittance {

std::span<const Registro *const> TodosRegistros() {
    static const Registro *const registros[] = {
        &pagfor::kHeader,
        &pagfor::kDetalhe,
        &pagfor::kTrailer,
        &safra::kHeader,
        &safra::kDetalheCredito,
        &safra::kDetalheCheque,
        &safra::kDetalheBoleto,
        &safra::kTrailer,
        &citibank::kPay,
        &citibank::kTrl,
    };
    return registros;
}

} // namespace kf::remittance

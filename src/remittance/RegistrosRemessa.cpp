#include "remittance/LayoutCitiBank.h"
#include "remittance/LayoutCnab240.h"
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
        &cnab240::kHeaderArquivo,
        &cnab240::kHeaderLote,
        &cnab240::kSegmentoA,
        &cnab240::kSegmentoB,
        &cnab240::kSegmentoJ,
        &cnab240::kSegmentoJ52,
        &cnab240::kSegmentoNDarf,
        &cnab240::SegmentoNGps(),
        &cnab240::SegmentoNDarfSimples(),
        &cnab240::kSegmentoO,
        &cnab240::kSegmentoW,
        &cnab240::kTrailerLote,
        &cnab240::kTrailerArquivo,
    };
    return registros;
}

} // namespace kf::remittance

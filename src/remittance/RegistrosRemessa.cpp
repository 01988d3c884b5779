/*
 * Gathers the record tables of seven layouts into one list, so that code walking them needs to
 * know none of the layouts. Some entries are objects whose address is taken directly; others come
 * from functions, whose returned reference supplies the address. The list holds pointers only,
 * grouped by layout, and every caller gets a view of the same array.
 */
#include "remittance/LayoutCitiBank.h"
#include "remittance/LayoutCnab240.h"
#include "remittance/LayoutItau.h"
#include "remittance/LayoutPagfor500.h"
#include "remittance/LayoutSafra400.h"
#include "remittance/LayoutSantander.h"
#include "remittance/LayoutUnibanco320.h"
#include "remittance/RecordLayout.h"

namespace kf::remittance {

std::span<const Registro *const> TodosRegistros() {
    // Being local and static, the array is filled once, no later than the first call and safely
    // under concurrent first calls, so it does not depend on the order in which other source files
    // set up their globals. The pointers are kept for the rest of the run, so a function listed
    // here must return a reference to an object that lives as long. Tables do not register
    // themselves: a new one has to be added by hand or the walk passes it by.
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
        &itau::HeaderArquivo(),
        &itau::HeaderLote(),
        &itau::SegmentoA(),
        &itau::SegmentoAPix(),
        &itau::SegmentoB(),
        &itau::SegmentoJ(),
        &itau::SegmentoJPix(),
        &itau::SegmentoJ52(),
        &itau::SegmentoJ52Pix(),
        &itau::kSegmentoO,
        &itau::kSegmentoNGps,
        &itau::kSegmentoNDarf,
        &itau::kSegmentoNDarfSimples,
        &itau::kSegmentoNEstadual,
        &itau::kSegmentoNIpvaDpvat,
        &itau::kSegmentoBTributo,
        &itau::kSegmentoBTributoEstadual,
        &itau::TrailerLote(),
        &itau::TrailerLoteO(),
        &itau::TrailerLoteN(),
        &itau::TrailerArquivo(),
        &santander::HeaderArquivo(),
        &santander::HeaderLote(),
        &santander::SegmentoA(),
        &santander::SegmentoB(),
        &santander::SegmentoJ(),
        &santander::kSegmentoI,
        &santander::SegmentoO(),
        &santander::SegmentoNDarf(),
        &santander::SegmentoNGps(),
        &santander::SegmentoNDarfSimples(),
        &santander::SegmentoNEstadual(),
        &santander::SegmentoNIpvaDpvat(),
        &santander::SegmentoNLicenciamento(),
        &santander::TrailerLote(),
        &santander::TrailerArquivo(),
        &unibanco::kHeader,
        &unibanco::kDetalhe01,
        &unibanco::kDetalhe02,
        &unibanco::kDetalhe03,
        &unibanco::kDetalhe04,
        &unibanco::kDetalhe05,
        &unibanco::kDetalhe06,
        &unibanco::kDetalhe07,
        &unibanco::kDetalhe30,
        &unibanco::kDetalhe31,
        &unibanco::kTrailer,
    };
    // The span stays valid after the return because the array is static, and its length follows
    // the number of entries.
    return registros;
}

} // namespace kf::remittance

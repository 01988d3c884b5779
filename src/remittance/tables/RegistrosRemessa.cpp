/*
 * Gathers the remittance record tables and hands them to a layout catalogue under one family name.
 * The CNAB 240 tables, generic and per bank, share one record type and so sit in one list of
 * pointers; PAGFOR, Safra, Citibank and Unibanco have record types of their own and go through
 * separate loops. The lists hold addresses, not copies, so the tables they name must outlive them.
 * A new table reaches the catalogue from here only when it is named in one of these lists.
 */
#include "remittance/tables/RegistrosRemessa.h"

// this subsystem
#include "remittance/tables/LayoutBradescoCnab240.h"
#include "remittance/tables/LayoutBrasil.h"
#include "remittance/tables/LayoutCitiBank.h"
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/tables/LayoutHSBC.h"
#include "remittance/tables/LayoutItau.h"
#include "remittance/tables/LayoutPagfor500.h"
#include "remittance/tables/LayoutReal.h"
#include "remittance/tables/LayoutSafra400.h"
#include "remittance/tables/LayoutSantander.h"
#include "remittance/tables/LayoutUnibanco320.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace kf::remittance {

namespace {

// Returns a view, so the array behind it has to be static: a plain local array would be gone
// before the caller iterates. Some entries are constants, others are functions called for a
// reference to a lasting table, as KF_REGISTRO_DERIVADO gives with its static local.
std::span<const Registro *const> registrosCnab240() {
    // Filled on the first call, which also runs the functions listed; later calls reuse the same
    // pointers. Inside the function, the list does not depend on the order in which static objects
    // of different source files are initialized. SegmentoW appears with three arguments and the
    // three addresses stay here together, so each argument needs a lasting table of its own.
    static const Registro *const registros[] = {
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
        &brasil::HeaderArquivo(),
        &brasil::HeaderLote(),
        &brasil::SegmentoA(),
        &brasil::SegmentoA03(),
        &brasil::SegmentoA10(),
        &brasil::SegmentoB(),
        &brasil::SegmentoJ(),
        &brasil::SegmentoNDarf(),
        &brasil::SegmentoNGps(),
        &brasil::SegmentoNDarfSimples(),
        &brasil::SegmentoNDarj(),
        &brasil::SegmentoNGare(),
        &brasil::SegmentoO(),
        &brasil::SegmentoW("001"),
        &brasil::SegmentoW("356"),
        &brasil::SegmentoW("237"),
        &brasil::TrailerLote(),
        &brasil::TrailerLoteBoleto(),
        &brasil::TrailerArquivo(),
        &real::HeaderArquivo(),
        &real::HeaderLote(),
        &real::SegmentoA(),
        &real::SegmentoB(),
        &real::SegmentoJ(),
        &real::SegmentoNDarf(),
        &real::SegmentoNGps(),
        &real::SegmentoNDarfSimples(),
        &real::SegmentoNGare(),
        &real::SegmentoNVeiculos(),
        &real::SegmentoO(),
        &real::TrailerLote(),
        &real::TrailerArquivo(),
        &hsbc::HeaderArquivo(),
        &hsbc::HeaderLote(),
        &hsbc::SegmentoA(),
        &hsbc::SegmentoB(),
        &hsbc::kSegmentoD,
        &hsbc::SegmentoJ(),
        &hsbc::TrailerLote(),
        &hsbc::TrailerLoteBoleto(),
        &hsbc::TrailerArquivo(),
        &bradesco240::HeaderArquivo(),
        &bradesco240::HeaderLote(),
        &bradesco240::SegmentoA(),
        &bradesco240::SegmentoB(),
        &bradesco240::SegmentoJ(),
        &bradesco240::SegmentoJ52(),
        &bradesco240::SegmentoAPix(),
        &bradesco240::kSegmentoBPix,
        &bradesco240::SegmentoJPix(),
        &bradesco240::SegmentoJ52Pix(),
        &bradesco240::SegmentoNDarf(),
        &bradesco240::SegmentoNGps(),
        &bradesco240::SegmentoNDarfSimples(),
        &bradesco240::SegmentoNDarj(),
        &bradesco240::SegmentoNGare(),
        &bradesco240::SegmentoO(),
        &bradesco240::TrailerLote(),
        &bradesco240::TrailerArquivo(),
    };
    return registros;
}

} // namespace

// Tables are passed on in the order written here, CNAB 240 first. Repeats are not filtered: a
// pointer listed twice, or a second call on the same catalogue, hands the same table to adiciona
// again.
void AdicionaTabelas(layout::Catalogo &catalogo) {
    constexpr std::string_view familia = "remessa";
    for (const Registro *registro : registrosCnab240()) catalogo.adiciona(familia, *registro);
    // The braces form a std::initializer_list, which lives until the loop ends; its elements must
    // share one pointer type, hence a loop for each Registro type.
    for (const pagfor::Registro *registro : {&pagfor::kHeader, &pagfor::kDetalhe, &pagfor::kTrailer})
        catalogo.adiciona(familia, *registro);
    for (const safra::Registro *registro :
         {&safra::kHeader, &safra::kDetalheCredito, &safra::kDetalheCheque, &safra::kDetalheBoleto, &safra::kTrailer})
        catalogo.adiciona(familia, *registro);
    for (const citibank::Registro *registro : {&citibank::kPay, &citibank::kTrl}) catalogo.adiciona(familia, *registro);
    namespace u = unibanco;
    // u::Registro is Unibanco's record type, not the CNAB 240 Registro of the enclosing namespace,
    // so these pointers cannot join the first list.
    for (const u::Registro *registro :
         {&u::kHeader, &u::kDetalhe01, &u::kDetalhe02, &u::kDetalhe03, &u::kDetalhe04, &u::kDetalhe05, &u::kDetalhe06,
          &u::kDetalhe07, &u::kDetalhe30, &u::kDetalhe31, &u::kTrailer})
        catalogo.adiciona(familia, *registro);
}

} // namespace kf::remittance

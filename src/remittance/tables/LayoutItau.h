#pragma once
// Itaú's CNAB 240 records: the reference tables with the bank's overrides, the forms a condition
// chooses as tables of their own, and the bank's own segments O and N (five tribute blocks) and
// tribute segment B in full.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/engine/MotorCnab240.h"
#include "remittance/tables/RegistrosRemessa.h"

namespace kf::remittance::itau {

const Registro &HeaderArquivo();
const Registro &HeaderLote();
const Registro &SegmentoA();
const Registro &SegmentoAPix(); // modality 45: a transfer to a PIX key
const Registro &SegmentoB();    // what GravaSegmentoB writes for credits, PIX and boletos
const Registro &SegmentoJ();
const Registro &SegmentoJPix(); // modality 47: the PIX QR code, 44 zeros for the bar code
const Registro &SegmentoJ52();
const Registro &SegmentoJ52Pix(); // modality 47: the QR code and the key
const Registro &TrailerLote();    // marks "AB", "J", "J52" and none
const Registro &TrailerLoteO();   // mark "O"
const Registro &TrailerLoteN();   // marks beginning with "N"
const Registro &TrailerArquivo();
extern const Registro kSegmentoO;
extern const Registro kSegmentoNGps, kSegmentoNDarf, kSegmentoNDarfSimples, kSegmentoNEstadual, kSegmentoNIpvaDpvat;
extern const Registro kSegmentoBTributo, kSegmentoBTributoEstadual; // after every segment N; 22: its own

// The amounts of the classic family, with the daily discount without a rebate only while today is
// before the original due date; the item amount is the gross.
ValoresItem ValoresItau(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje);
// What an item adds to its batch total: the gross for segment A items (PIX QR codes included),
// the amount paid for boletos, bills and tributes.
double ValorItemItau(const ContextoRegistro &contexto);
// Positions 024-043 of segment A: the payee's agency and account in the bank's own form.
QString ContaFavorecido(const ItemRow &item, const QString &modalidade);
// "WHERE V.FINALIDADE_DOC = ..." first (no "is null" form), then the modality; Santander pads
// the first line to 53.
QStringList ConsultaItau(const ItemRow &lote);

} // namespace kf::remittance::itau

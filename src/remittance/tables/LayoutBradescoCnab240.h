#pragma once
// The Bradesco CNAB 240 records: the reference records with Bradesco's override rows ("237" at
// 001-003 of every record), the PIX forms of segments A, B, J and J-52, and the DARJ and GARE-SP
// blocks of Banco do Brasil with the revenue code space-filled.

// this subsystem
#include "remittance/engine/MotorCnab240.h"
#include "remittance/tables/RegistrosRemessa.h"

namespace kf::remittance::bradesco240 {

const Registro &HeaderArquivo();
const Registro &HeaderLote();
const Registro &SegmentoA();
const Registro &SegmentoB();
const Registro &SegmentoJ();
const Registro &SegmentoJ52();
const Registro &SegmentoAPix();
extern const Registro kSegmentoBPix;
const Registro &SegmentoJPix();
const Registro &SegmentoJ52Pix();
const Registro &SegmentoNDarf();
const Registro &SegmentoNGps();
const Registro &SegmentoNDarfSimples();
const Registro &SegmentoNDarj();
const Registro &SegmentoNGare();
const Registro &SegmentoO();
const Registro &TrailerLote();
const Registro &TrailerArquivo();

// Segment A positions 018-020, from the clearing-house table: PIX "009", a DOC to another bank
// "700", a TED to another bank "018", anything else "000".
QString CamaraCompensacao(const ContextoRegistro &contexto);

} // namespace kf::remittance::bradesco240

#pragma once
// The reference CNAB 240 records, which the bank variants state their own as differences from.
// Segment N has one table per tribute block.

// this subsystem
#include "remittance/engine/MotorCnab240.h"
#include "remittance/tables/RegistrosRemessa.h"

namespace kf::remittance::cnab240 {

extern const Registro kHeaderArquivo;
extern const Registro kHeaderLote;
extern const Registro kSegmentoA;
extern const Registro kSegmentoB;
extern const Registro kSegmentoJ;
extern const Registro kSegmentoJ52;
extern const Registro kSegmentoNDarf;
extern const Registro kSegmentoO;
extern const Registro kSegmentoW;
extern const Registro kTrailerLote;
extern const Registro kTrailerArquivo;
// The DARF table with the GPS and the DARF Simples blocks at 111-230.
const Registro &SegmentoNGps();
const Registro &SegmentoNDarfSimples();

} // namespace kf::remittance::cnab240

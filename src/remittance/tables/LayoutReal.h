#pragma once
// The Real CNAB 240 records: Banco do Brasil's resolved tables with Real's override rows, and its
// own vehicle-tax block of segment N. Real has no segment J-52 and no DARJ block.

// this subsystem
#include "remittance/engine/MotorCnab240.h"
#include "remittance/tables/RegistrosRemessa.h"

namespace kf::remittance::real {

const Registro &HeaderArquivo();
const Registro &HeaderLote();
const Registro &SegmentoA();
const Registro &SegmentoB();
const Registro &SegmentoJ();
const Registro &SegmentoNDarf();
const Registro &SegmentoNGps();
const Registro &SegmentoNDarfSimples();
const Registro &SegmentoNGare();
const Registro &SegmentoNVeiculos();
const Registro &SegmentoO();
const Registro &TrailerLote();
const Registro &TrailerArquivo();

} // namespace kf::remittance::real

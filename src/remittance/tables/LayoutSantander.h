#pragma once
// Santander's CNAB 240 records: the reference tables with the bank's overrides, and segment I, the
// state-tax block and the vehicle-tax blocks (licensing apart from IPVA and DPVAT) in full.

// this subsystem
#include "remittance/engine/MotorCnab240.h"
#include "remittance/tables/RegistrosRemessa.h"

namespace kf::remittance::santander {

const Registro &HeaderArquivo();
const Registro &HeaderLote(); // what GravaHeaderLote writes, with the version and entry form of the batch's row
const Registro &SegmentoA();
const Registro &SegmentoB(); // what GravaSegmentoB writes after segments A and N
const Registro &SegmentoJ();
const Registro &SegmentoO();
const Registro &SegmentoNDarf();
const Registro &SegmentoNGps();
const Registro &SegmentoNDarfSimples();
const Registro &SegmentoNEstadual();
const Registro &SegmentoNIpvaDpvat();     // modalities 25 and 27
const Registro &SegmentoNLicenciamento(); // modality 26
const Registro &TrailerLote();
const Registro &TrailerArquivo();
extern const Registro kSegmentoI;

} // namespace kf::remittance::santander

#pragma once
// The HSBC CNAB 240 records: the reference records with HSBC's override rows, record by record,
// segment D (the INSS complement) in full, and the two batch-trailer forms.

// this subsystem
#include "remittance/engine/MotorCnab240.h"
#include "remittance/tables/RegistrosRemessa.h"

namespace kf::remittance::hsbc {

const Registro &HeaderArquivo();
const Registro &HeaderLote();
const Registro &SegmentoA();
const Registro &SegmentoB();
extern const Registro kSegmentoD;
const Registro &SegmentoJ();
// The batch trailer of a credit batch and of a boleto batch (30, 31).
const Registro &TrailerLote();
const Registro &TrailerLoteBoleto();
const Registro &TrailerArquivo();

// The amount segment A writes (the item amount less the additions), which segment D repeats.
double ValorSegmentoA(const ContextoRegistro &contexto);
// The amount segment J writes: the item amount less the additions plus the discounts.
double ValorSegmentoJ(const ContextoRegistro &contexto);

} // namespace kf::remittance::hsbc

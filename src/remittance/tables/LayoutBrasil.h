#pragma once
// The Banco do Brasil CNAB 240 records: the reference records with the bank's override rows, record
// by record, its own DARJ and GARE blocks of segment N and its segment W in full. Real states its
// records as differences from these resolved tables, and Bradesco takes the DARJ and GARE blocks
// and segment W from here.

// this subsystem
#include "remittance/engine/MotorCnab240.h"
#include "remittance/tables/RegistrosRemessa.h"

#include <string_view>

namespace kf::remittance::brasil {

const Registro &HeaderArquivo();
const Registro &HeaderLote();
// Segment A, and its forms for batch modality 03 (029 blank) and 10 (021-043 blank).
const Registro &SegmentoA();
const Registro &SegmentoA03();
const Registro &SegmentoA10();
const Registro &SegmentoB();
const Registro &SegmentoJ();
const Registro &SegmentoNDarf();
const Registro &SegmentoNGps();
const Registro &SegmentoNDarfSimples();
const Registro &SegmentoNDarj();
const Registro &SegmentoNGare();
const Registro &SegmentoO();
// The DARJ and GARE blocks of segment N (111-240), which Bradesco CNAB 240 writes too.
std::span<const Campo> BlocoDarj();
std::span<const Campo> BlocoGare();
// Segment W with the bank code at 001-003: "001", "356" or "237".
const Registro &SegmentoW(std::string_view banco);
// The batch trailer of a credit or tax batch (spaces from 060) and of a boleto batch (30, 31).
const Registro &TrailerLote();
const Registro &TrailerLoteBoleto();
const Registro &TrailerArquivo();

// Segment A positions 018-020: the payee at bank 1 and modalities 02, 04 and 05 go through the
// bank itself ("000"); a DOC ("018") below 5000 goes as "700".
QString CamaraCompensacao(const ContextoRegistro &contexto);

} // namespace kf::remittance::brasil

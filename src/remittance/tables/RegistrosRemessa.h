#pragma once
// The remittance layouts on the record layer (platform/layout/Registro.h): each layout family's
// records are tables whose rows carry their sources. The padding never cuts, so a longer value
// lengthens the line (the written-file check reports it) and a field the layout writes nothing for
// shortens it.
// - CNAB 240 (FamiliaCnab240): the rows read a ContextoRegistro (MotorCnab240.h), the rows and
//   counters of the record being built; Campo and Registro below are its row and record.
// - PAGFOR 500, Safra 400, Citibank and Unibanco 320 each read a context of their own, declared
//   beside their tables (pagfor::Campo, safra::Campo, ...).

// platform
#include "platform/layout/Catalogo.h"
#include "platform/layout/Linhas.h"
#include "platform/layout/PlanoRegistro.h"
#include "platform/layout/Registro.h"
#include "platform/layout/RegistroDerivado.h"
// foundation
#include "foundation/RotinasTexto.h"

#include <QString>

namespace kf::remittance {

// What every remittance family shares: the line-length policy and the accent rule of the
// upper-casing fields.
struct FamiliaRemessa {
    static constexpr layout::Comprimento comprimento = layout::Comprimento::Conferido;
    static constexpr layout::SemAcento semAcento = &foundation::RemoverAcento;
};

struct ContextoRegistro;
struct FamiliaCnab240 : FamiliaRemessa {
    using Contexto = ContextoRegistro;
};

using layout::FormaNumero;
using layout::Regra;
using layout::Tipo;
using Campo = layout::Campo<FamiliaCnab240>;
using Registro = layout::Registro<FamiliaCnab240>;
using PlanoRegistro = layout::PlanoRegistro<FamiliaCnab240>;
// A bank's table: the reference table with override rows.
using RegistroDerivado = layout::RegistroDerivado<FamiliaCnab240>;
// A row's value before its rule pads it: the layout's cut to the first n characters, digits-only
// filter, cents and date forms already applied.
using Fonte = Campo::Fonte;
// A numeric row's value as a number, written as its digits in the row's FormaNumero.
using FonteNumero = Campo::FonteNumero;

using layout::acrescentaCampo;
using layout::JuntaCampos;
using layout::montaRegistro;
using layout::textoCampo;
using layout::TextoNumero;

// Every record table of the remittance layouts added to the list of every family's tables, as the
// family "remessa".
void AdicionaTabelas(layout::Catalogo &catalogo);

} // namespace kf::remittance

// A bank's table as a function that builds it the first time it is asked for: the base table with
// the override rows.
#define KF_REGISTRO_DERIVADO(funcao, nome, base, linhas)                                                               \
    const ::kf::remittance::Registro &funcao() {                                                                       \
        static const ::kf::remittance::RegistroDerivado r(nome, base, linhas);                                         \
        return r.registro();                                                                                           \
    }

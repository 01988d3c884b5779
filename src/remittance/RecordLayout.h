#pragma once
// The remittance family on the record layer (platform/layout/Registro.h): each record is a table of
// rows whose sources read a ContextoRegistro, the rows and counters of the record being built. The
// padding never cuts, so a longer value lengthens the line (the written-file check reports it) and a
// field the layout writes nothing for shortens it.

// platform
#include "platform/layout/Catalogo.h"
#include "platform/layout/PlanoRegistro.h"
#include "platform/layout/Registro.h"
// foundation
#include "foundation/RotinasTexto.h"

#include <QString>

#include <cstddef>
#include <span>
#include <string_view>

namespace kf::remittance {

// What a row's source reads: the rows, counters and amounts of the record being built. Each layout
// family defines it (CNAB 240: LeiauteCnab240.h).
struct ContextoRegistro;

struct FamiliaRemessa {
    using Contexto = ContextoRegistro;
    static constexpr layout::Comprimento comprimento = layout::Comprimento::Conferido;
    static constexpr layout::SemAcento semAcento = &foundation::RemoverAcento;
};

using layout::FormaNumero;
using layout::Regra;
using layout::Tipo;
using Campo = layout::Campo<FamiliaRemessa>;
using Registro = layout::Registro<FamiliaRemessa>;
using PlanoRegistro = layout::PlanoRegistro<FamiliaRemessa>;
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

// Appends the fields of one record in table order. Each call names the field it fills, and the
// name must be the next one of the table: a layout written out of order fails loudly at once.
class MontadorLinha {
public:
    explicit MontadorLinha(const Registro &registro);
    MontadorLinha &fixo(std::string_view nome);                          // Literal or Brancos fields
    MontadorLinha &valor(std::string_view nome, const QString &valor);   // the rule applied to valor
    MontadorLinha &omitido(std::string_view nome);                       // nothing is written
    QString linha();                                                     // every field must be given

private:
    const Campo &proximo(std::string_view nome);
    const Registro &m_registro;
    std::size_t m_proximo = 0;
    QString m_linha;
};

// Every record table of the remittance layouts, for the test that walks them all.
std::span<const Registro *const> TodosRegistros();
// The same tables added to the list of every family's tables, as the family "remessa".
void AdicionaTabelas(layout::Catalogo &catalogo);

} // namespace kf::remittance

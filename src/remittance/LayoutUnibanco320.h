#pragma once
// Unibanco 320: header, one detail per payment item in the layout its modality chooses ("01" to
// "07", "30", "31"; any other modality has none) and trailer, 320 characters each, every line
// ending with the line sequence.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/ItemRow.h"
#include "remittance/RecordLayout.h"
#include "remittance/ValoresClassicos.h"

#include <QString>

#include <functional>

namespace kf::remittance::unibanco {

extern const Registro kHeader;
extern const Registro kDetalhe01, kDetalhe02, kDetalhe03, kDetalhe04, kDetalhe05, kDetalhe06, kDetalhe07,
    kDetalhe30, kDetalhe31;
extern const Registro kTrailer;

// The detail layout of a modality, compared as exact text; nullptr when it has none.
const Registro *DetalheDaModalidade(const QString &modalidade);

// The favoured-party datum of the control field, by the detail's layout.
QString DadosFavorecido(const ItemRow &item);

// The 18 characters of the control field out of the server's result of L characters: the 18
// starting at L - 18 (the whole result when L is 18); an empty result gives 18 zeros.
QString CampoControle(const QString &retorno);

// The control field's three parameters computed by the server: (datum + value) x operation.
using Controle = std::function<QString(const QString &dadosFavorecido, const QString &valor, const QString &tipoOperacao)>;

struct Contexto {
    const ItemRow &item;
    const ItemRow &parametro;
    rtl::TDateTime dataPagamento;
    rtl::TDateTime hoje;
    double sequencia;
    classico::Valores valores;
};

QString Header(const ItemRow &parametro, rtl::TDateTime hoje);
// The detail of the item's modality; the item must have one (DetalheDaModalidade).
QString Detalhe(const Contexto &contexto, const Controle &controle);
QString Trailer(const QString &qtdPagamentos, double valorGravado, double sequencia);

} // namespace kf::remittance::unibanco

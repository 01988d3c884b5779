#pragma once
// Unibanco 320: header, one detail per payment item in the layout its modality chooses ("01" to
// "07", "30", "31"; any other modality has none) and trailer, 320 characters each, every line
// ending with the line sequence; each a table whose rows carry their sources.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/engine/ItemRow.h"
#include "remittance/tables/RegistrosRemessa.h"
#include "remittance/tables/ValoresClassicos.h"

#include <QString>

#include <functional>
#include <vector>

namespace kf::remittance::unibanco {

// What the rows read: the header the account row and hoje; a detail its item and what is worked out
// from it once before its rows read it; the trailer the run's count, sum and sequence.
struct Linha {
    const ItemRow &item = LinhaVazia();
    const ItemRow &parametro = LinhaVazia();
    rtl::TDateTime dataPagamento = 0;
    rtl::TDateTime hoje = 0;
    double sequencia = 0;
    classico::Valores valores{};
    QString modalidade{};
    double bruto = 0; // G
    double pago = 0;  // V
    QString valor{};  // amount13 of V
    rtl::TDateTime vencimentoOriginal = 0, vencimento = 0;
    double multa = 0, mora = 0, valorDocumento = 0;
    double receita = 0;      // valor_receita_bruta_acumulada, of modality 05
    QString campoControle{}; // of every modality but 30
    QString qtdPagamentos{};
    double valorGravado = 0;
};

struct Familia : FamiliaRemessa {
    using Contexto = Linha;
};
using Campo = layout::Campo<Familia>;
using Registro = layout::Registro<Familia>;
// The layer's row makers (platform/layout/Linhas.h).
KF_LINHAS(Familia)

extern const Registro kHeader;
extern const Registro kDetalhe01, kDetalhe02, kDetalhe03, kDetalhe04, kDetalhe05, kDetalhe06, kDetalhe07, kDetalhe30,
    kDetalhe31;
extern const Registro kTrailer;

// The detail layout of a modality, compared as exact text; nullptr when it has none.
const Registro *DetalheDaModalidade(const QString &modalidade);

// Positions 41-50 of detail "01": the payee account, a two-character digit's first character taking
// its last position (the second goes to 314).
QString ContaFavorecido01(const ItemRow &item);
bool DigitoContaDuplo(const ItemRow &item);

// The favoured-party datum of the control field, by the detail's layout.
QString DadosFavorecido(const ItemRow &item);

// The item's texts the server reads as numbers for the control field, as the datum and the
// operation cut them, each with the name the user knows the field by.
struct ParteControle {
    QString nome;
    QString valor;
};
std::vector<ParteControle> PartesControle(const ItemRow &item);

// The 18 characters of the control field out of the server's result of L characters: the 18
// starting at L - 18 (the whole result when L is 18); an empty result gives 18 zeros.
QString CampoControle(const QString &retorno);

// The control field's three parameters computed by the server: (datum + value) x operation.
using Controle =
    std::function<QString(const QString &dadosFavorecido, const QString &valor, const QString &tipoOperacao)>;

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
// The pre-check's trial of the item's detail (none for a modality without one): a value longer
// than its field refuses the item.
void RecusasDetalhe(const Contexto &contexto, const std::function<void(const QString &mensagem)> &registra);
QString Trailer(const QString &qtdPagamentos, double valorGravado, double sequencia);

} // namespace kf::remittance::unibanco

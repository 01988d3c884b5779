#pragma once
// Bradesco PAGFOR: 500-character header, one detail per payment item and trailer, each a table whose
// rows carry their sources.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/engine/ItemRow.h"
#include "remittance/tables/RegistrosRemessa.h"
#include "remittance/tables/ValoresClassicos.h"

#include <QString>

#include <functional>

namespace kf::remittance::pagfor {

// What the rows read. The header reads the account and payment rows and agora; a detail its item,
// worked out once before its rows read it; the trailer the run's counters.
struct Contexto {
    const ItemRow &item = LinhaVazia();
    const ItemRow &parametro = LinhaVazia();
    const ItemRow &pagamento = LinhaVazia();
    rtl::TDateTime agora = 0;
    double registro = 0; // a detail's record counter, or the trailer's count of records
    double valorGravado = 0;
    double qtdeTitulosGerados = 0;
    QString modalidade{};
    bool titulo = false; // a title ("D"), not a transfer
    int banco = 0;       // the payee's bank as a number; 0 when it is none
    bool boleto237 = false;
    classico::Valores valores{};
};

struct Familia : FamiliaRemessa {
    using Contexto = pagfor::Contexto;
};
using Campo = layout::Campo<Familia>;
using Registro = layout::Registro<Familia>;
// The layer's row makers (platform/layout/Linhas.h).
KF_LINHAS(Familia)

extern const Registro kHeader;
extern const Registro kDetalhe;
extern const Registro kTrailer;

using classico::Centavos;

// agora gives the file's date and time.
QString Header(const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime agora);
// registro is the record counter of this detail (2 for the first one).
QString Detalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, double registro,
                rtl::TDateTime hoje);
// The pre-check's trial of the item's detail: a value longer than its field refuses the item.
void RecusasDetalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime hoje,
                    const std::function<void(const QString &mensagem)> &registra);
QString Trailer(double registros, double valorGravado, double qtdeTitulosGerados);

} // namespace kf::remittance::pagfor

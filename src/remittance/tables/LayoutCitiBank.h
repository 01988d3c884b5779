#pragma once
// Citibank PAY/TRL: one "PAY" line of 600 characters per payment item and a closing "TRL" line of
// 100, with no header; each a table whose rows carry their sources.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/engine/ItemRow.h"
#include "remittance/tables/RegistrosRemessa.h"

#include <QString>

#include <functional>

namespace kf::remittance::citibank {

// What the rows read: a PAY line its item, the TRL line the run's count and sum.
struct Contexto {
    const ItemRow &item = LinhaVazia();
    const ItemRow &parametro = LinhaVazia();
    rtl::TDateTime dataPagamento = 0;
    double sequencia = 0;
    double valorPagamento = 0;
    bool citibank = false; // the payee banks at Citibank
    QString qtdPagamentos{};
    double valorGravado = 0;
};

struct Familia : FamiliaRemessa {
    using Contexto = citibank::Contexto;
};
using Campo = layout::Campo<Familia>;
using Registro = layout::Registro<Familia>;
// The layer's row makers (platform/layout/Linhas.h).
KF_LINHAS(Familia)

extern const Registro kPay;
extern const Registro kTrl;

// A payee banks at Citibank only when its bank code is the text "745" exactly.
bool FavorecidoCitiBank(const ItemRow &item);

// sequencia is the line sequence of this line (2 for the first one); valorPagamento the item's V.
QString Pay(const ItemRow &item, const ItemRow &parametro, rtl::TDateTime dataPagamento, double sequencia,
            double valorPagamento);
// The pre-check's trial of the item's PAY line: a value longer than its field refuses the item.
void RecusasPay(const ItemRow &item, const ItemRow &parametro, rtl::TDateTime dataPagamento, double valorPagamento,
                const std::function<void(const QString &mensagem)> &registra);
// qtdPagamentos as the last item row delivers it; valorGravado the sum of the gross amounts.
QString Trl(const QString &qtdPagamentos, double valorGravado);

} // namespace kf::remittance::citibank

#pragma once
// The per-item amounts of the classic layouts (PAGFOR, Safra, Citibank, Unibanco and their kin):
// additions and reductions of a title, the payment value they give, and the amount forms those
// layouts write.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/engine/ItemRow.h"
#include "remittance/checks/RegrasRemessa.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kf::remittance::classico {

// Which items lose both amounts at the end: a boleto without a document value, in the layouts
// that say so.
enum class ZeraValores : std::uint8_t {
    Nenhum, // every item keeps its amounts
    Pagfor, // modality "31" with valor_documento 0
    Safra,  // modality "COB" or "CAB" with valor_documento 0
};

struct Valores {
    double Acrescimos = 0; // expenses part + interest part
    double Descontos = 0;  // rebate part + discount part
};

// When the daily discount applies without a rebate: from the payment date on, or (the CNAB 240
// family of Itaú) also only while today is before the original due date.
enum class DescontoDiario : std::uint8_t { AteOVencimento, AntesDoVencimento };

// Additions and reductions of one item; a transfer has neither. The daily discount counts the days
// from hoje, not from the payment date.
Valores CalculaValores(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje, ZeraValores zera,
                       DescontoDiario diario = DescontoDiario::AteOVencimento);

// The value paid: the gross amount less the additions plus the reductions.
double ValorPagamento(double valorBruto, const Valores &valores);

// The pre-check's refusal of an item whose gross amount is missing or not finite, or whose gross
// amount or value paid (for the payment's date) is below zero, which no amount field can hold; true
// when it refused the item. A value that is no number is left to the writing, which meets it where it
// always has.
bool RecusaValorNegativo(const ItemRow &item, AmbienteRegras &ambiente, ZeraValores zera,
                         const std::function<void(const QString &mensagem)> &registra);

// A sum of amounts as a file writes them: each amount rounded to its cents as its line writes it
// (rtl::RoundCents), then added in whole cents, so that a trailer holds the sum of its lines and not
// the cents of the sum of the stored values (three items of 1.005 are written 1.01 each: 3.03, not 3.02).
class SomaCentavos {
public:
    void Soma(double valor);
    double Valor() const { return double(m_centavos) / 100; }

private:
    qint64 m_centavos = 0;
};

// The amount in cents without separator: formatted with "0.00", the first comma removed. Its
// rounding is rtl::RoundCents's, the one of every amount field: half away from zero on the value's
// decimal digits.
QString Centavos(double valor);
// The whole cents (rtl::RoundCents) formatted with a mask of 13 or 15 zeros, then zero-filled to
// the width. Never cut: a negative amount is one character longer.
QString Valor13(double valor);
QString Valor15(double valor);

} // namespace kf::remittance::classico

#pragma once
// The payee's CEP as every layout that writes it takes it: the digits of the stored text (a dash, dots
// and blanks dropped), as a number of 8 digits. A CEP that holds a letter or another sign, or more than
// 8 digits, would be written as another address: the pre-check refuses the item.

// this subsystem
#include "remittance/engine/ItemRow.h"

#include <QString>

#include <functional>

namespace kf::remittance {

// Registers the refusal of an item whose payee's CEP (CEP_FORNECEDOR) cannot be written as its 8 digits.
void RecusaCepFavorecido(const ItemRow &item, const std::function<void(const QString &mensagem)> &registra);

} // namespace kf::remittance

#pragma once
// The payee's CPF/CNPJ as each layout writes it. One that is blank, empty or missing would be written
// as zeros, a number no bank pays: the pre-check refuses it, whatever the configuration says about
// checking the digits, where the item's records write it.

// this subsystem
#include "remittance/checks/RegrasRemessa.h"
#include "remittance/engine/ItemRow.h"

#include <QString>

#include <functional>

namespace kf::remittance {

// True when the stored CPF/CNPJ holds no letter and no digit but zeros: written, it is zeros.
bool SemInscricao(const QString &inscricao);

// The 14 characters of a CNPJ in the alphanumeric form (letters and digits, the last two digits, its
// punctuation taken out, letters upper-cased); null for any other text, which the layouts write as its
// digits.
QString CnpjAlfanumerico(const QString &texto);

// "É necessário informar o CNPJ/CPF do favorecido!"
QString InscricaoNaoInformada();

// The refusal of the written CPF/CNPJ (the item's column coluna) by the rules of the supplier's CNPJ and
// CPF ("CNPJ ... está inválido!", "CPF ... está inválido!"), where the configuration asks the digits
// checked; null when it is valid, or when those rules checked this same value as the supplier's.
QString InscricaoEscritaInvalida(const ItemRow &item, const QString &coluna, AmbienteRegras &ambiente);

// Registers the refusal of a written CPF/CNPJ (the item's column coluna) that is missing or, when
// confere, invalid; true when it refused it.
bool RecusaInscricaoEscrita(const ItemRow &item, const QString &coluna, bool confere, AmbienteRegras &ambiente,
                            const std::function<void(const QString &mensagem)> &registra);

} // namespace kf::remittance

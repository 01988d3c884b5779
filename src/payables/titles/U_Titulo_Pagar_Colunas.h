#pragma once
// The stored columns of a payable title, in the order of the list query: which of them the list's
// insert and update statements write, and in what form.

#include <span>
#include <string_view>

namespace kf::payables {

enum class Grava { Nao, Insert, InsertUpdate };

// How a written value reaches the column.
enum class Forma {
    Valor,           // as given
    Trunc,           // a date without its time: TRUNC(value)
    ZeroSeVazio,     // DECODE(value, NULL, 0, value)
    PontoSeVazio,    // DECODE(value, NULL, '.', value)
    ZeroNaInclusao,  // NVL(value, 0) on insert, as given on update
    ZeroNaAlteracao, // as given on insert, NVL(value, 0) on update
};

struct ColunaTitulo {
    std::string_view nome;
    Grava grava;
    Forma forma;
};

std::span<const ColunaTitulo> ColunasTitulo();

} // namespace kf::payables

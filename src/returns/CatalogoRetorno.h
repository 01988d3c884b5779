#pragma once
// The list of the return readers, stated once: each reader the library exports by its name
// (ex_processar_retorno_<nome>) with the description it reads by. The descriptions, the record tables
// the test of every table walks, the fuzz targets and the tests' lists of readers derive from it.

// platform
#include "platform/layout/Catalogo.h"
// this subsystem
#include "returns/LeitorRetorno.h"

#include <span>
#include <string_view>

namespace kf::returns {

struct EntradaRetorno {
    const char *nome;
    const DescricaoRetorno *descricao;
};

// Every reader, in the order of the exports.
std::span<const EntradaRetorno> TodosLeitores();
// The reader of that name, or nullptr.
const DescricaoRetorno *LeitorChamado(std::string_view nome);
// The readers' descriptions, each once (Banco do Brasil reads with the generic CNAB 240 one).
std::span<const DescricaoRetorno *const> TodasDescricoes();
// The tables those descriptions read, each once, added as the family "retorno".
void AdicionaTabelas(layout::Catalogo &catalogo);

} // namespace kf::returns

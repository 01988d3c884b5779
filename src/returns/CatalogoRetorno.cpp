/*
 * Keeps one table of reader names and derives the rest from it: the lookup by name, the distinct
 * descriptions, and the record tables handed to a catalogue. Two names may share a description, so
 * TodasDescricoes drops repeats before AdicionaTabelas walks the tables and segments of each one.
 * A reader added to the table reaches the other functions without further change.
 */
#include "returns/CatalogoRetorno.h"

// this subsystem
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoHSBC.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSafra.h"
#include "returns/U_ProcessarRetornoSantander.h"
#include "returns/U_ProcessarRetornoUnibanco.h"

#include <algorithm>
#include <vector>

namespace kf::returns {

std::span<const EntradaRetorno> TodosLeitores() {
    static const EntradaRetorno leitores[] = {
        {"cnab240", &kRetornoCNAB240},   {"brasil", &kRetornoCNAB240}, {"bradescocnab240", &kRetornoBradescoCNAB240},
        {"real", &kRetornoREAL},         {"itau", &kRetornoItau},      {"santander", &kRetornoSantander},
        {"bradesco", &kRetornoBradesco}, {"hsbc", &kRetornoHSBC},      {"unibanco", &kRetornoUnibanco},
        {"safra", &kRetornoSafra},
    };
    return leitores;
}

// The match is exact and case-sensitive; an unknown name gives nullptr, which the caller has to
// test before use.
const DescricaoRetorno *LeitorChamado(std::string_view nome) {
    for (const EntradaRetorno &e : TodosLeitores())
        if (nome == e.nome) return e.descricao;
    return nullptr;
}

std::span<const DescricaoRetorno *const> TodasDescricoes() {
    // Built once, on the first call, in order of first appearance; the ten entries give nine
    // descriptions because cnab240 and brasil share one.
    static const std::vector<const DescricaoRetorno *> descricoes = [] {
        std::vector<const DescricaoRetorno *> v;
        for (const EntradaRetorno &e : TodosLeitores())
            if (std::find(v.begin(), v.end(), e.descricao) == v.end()) v.push_back(e.descricao);
        return v;
    }();
    return descricoes;
}

void AdicionaTabelas(layout::Catalogo &catalogo) {
    std::vector<const RegistroRetorno *> vistas;
    const auto adiciona = [&](const Tabela &t) {
        // An absent table is skipped before *t is used. Tables are compared by address, so two
        // separate tables with equal contents are both added.
        if (!t.existe() || std::find(vistas.begin(), vistas.end(), &*t) != vistas.end()) return;
        vistas.push_back(&*t);
        catalogo.adiciona("retorno", *t);
    };
    for (const DescricaoRetorno *d : TodasDescricoes()) {
        const TabelasRetorno &t = d->tabelas;
        for (const Tabela *r : {&t.cabecalho, &t.trailer, &t.lote, &t.j52, &t.detalhe}) adiciona(*r);
        for (const Segmento &s : d->segmentos)
            for (const Tabela &r : s.tabelas) adiciona(r);
    }
}

} // namespace kf::returns

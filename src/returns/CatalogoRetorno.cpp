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

std::span<const DescricaoRetorno *const> TodasDescricoes() {
    static const DescricaoRetorno *const descricoes[] = {
        &kRetornoCNAB240, &kRetornoBradescoCNAB240, &kRetornoREAL,
        &kRetornoItau,    &kRetornoSantander,       &kRetornoBradesco,
        &kRetornoHSBC,    &kRetornoUnibanco,        &kRetornoSafra,
    };
    return descricoes;
}

void AdicionaTabelas(layout::Catalogo &catalogo) {
    std::vector<const RegistroRetorno *> vistas;
    const auto adiciona = [&](const Tabela &t) {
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

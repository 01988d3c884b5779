#pragma once
// A record stated as its differences from another, derived the first time it is used: for a base
// table that is not a constant expression where the bank's table is declared (a record assembled from
// another unit's blocks, or itself derived). The rows are checked and applied by the same rules as
// Sobrepoe's (Sobreposicao.h); a fault is refused with std::logic_error naming the table.

#include "platform/layout/Registro.h"
#include "platform/layout/Sobreposicao.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kf::layout {

template <typename Familia> class RegistroDerivado {
public:
    RegistroDerivado(std::string_view nome, const Registro<Familia> &base, std::span<const Campo<Familia>> sobreposicao)
        : m_registro{typename Registro<Familia>::EmExecucao{}, nome, base.tamanho, {}, base.comprimento} {
        const FalhaSobreposicao falha = ConfereSobreposicao<Familia>(base.campos, sobreposicao);
        if (falha != FalhaSobreposicao::Nenhuma)
            throw std::logic_error(std::string(nome) + ": " + MotivoSobreposicao(falha));
        m_campos.resize(base.campos.size() + sobreposicao.size());
        m_campos.resize(Deriva<Familia>(base.campos, sobreposicao, m_campos.data()));
        m_registro.campos = m_campos;
    }
    RegistroDerivado(const RegistroDerivado &) = delete;
    RegistroDerivado &operator=(const RegistroDerivado &) = delete;
    const Registro<Familia> &registro() const { return m_registro; }

private:
    std::vector<Campo<Familia>> m_campos;
    Registro<Familia> m_registro;
};

} // namespace kf::layout

#pragma once
// A record stated as its differences from another: the base table with override rows applied. The
// rows replace exactly the positions they name; a row outside the record, two rows that overlap, or
// a base field the rows cover only in part is refused (std::logic_error) when the table is built.

#include "platform/layout/Registro.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kf::layout {

template <typename Familia>
class RegistroDerivado {
public:
    RegistroDerivado(std::string_view nome, const Registro<Familia> &base, std::span<const Campo<Familia>> sobreposicao)
        : m_registro{nome, base.tamanho, {}, base.comprimento} {
        const auto texto = [](std::string_view v) { return std::string(v); };
        const auto porInicio = [](const Campo<Familia> &a, const Campo<Familia> &b) { return a.inicio < b.inicio; };
        std::vector<Campo<Familia>> novos(sobreposicao.begin(), sobreposicao.end());
        std::sort(novos.begin(), novos.end(), porInicio);
        for (std::size_t i = 0; i < novos.size(); ++i) {
            const Campo<Familia> &c = novos[i];
            if (c.tamanho <= 0 || c.inicio < 1 || c.inicio + c.tamanho - 1 > base.tamanho)
                throw std::logic_error(texto(nome) + ": " + texto(c.nome) + " falls outside the record");
            if (i > 0 && novos[i - 1].inicio + novos[i - 1].tamanho > c.inicio)
                throw std::logic_error(texto(nome) + ": " + texto(c.nome) + " overlaps " + texto(novos[i - 1].nome));
        }
        const auto cobertas = [&](const Campo<Familia> &campo) {
            int n = 0;
            for (const Campo<Familia> &c : novos) {
                const int de = std::max(c.inicio, campo.inicio);
                const int ate = std::min(c.inicio + c.tamanho, campo.inicio + campo.tamanho);
                if (ate > de) n += ate - de;
            }
            return n;
        };
        for (const Campo<Familia> &campo : base.campos) {
            const int n = cobertas(campo);
            if (n == 0) m_campos.push_back(campo);
            else if (n != campo.tamanho)
                throw std::logic_error(texto(nome) + ": the override leaves " + texto(campo.nome) + " half covered");
        }
        m_campos.insert(m_campos.end(), novos.begin(), novos.end());
        std::sort(m_campos.begin(), m_campos.end(), porInicio);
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

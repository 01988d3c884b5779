#pragma once
// Every family's record tables in one list, for the test that walks them all: each family adds its
// tables under its name, and the list keeps what a walk needs of each row, whatever the family's
// sources and targets are.

#include "platform/layout/Registro.h"

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kf::layout {

struct VistaCampo {
    std::string_view nome;
    int inicio;
    int tamanho;
    Tipo tipo;
    Regra regra;
    std::string_view literal;
    bool fonte;  // a text source
    bool numero; // a numeric source
    bool alvo;   // a target for reading
};

struct VistaRegistro {
    std::string_view familia;
    std::string_view nome;
    int tamanho;
    Comprimento comprimento;
    std::vector<VistaCampo> campos;
};

// The names are kept as views: the tables and their names live as long as the program.
class Catalogo {
public:
    template <typename Familia> void adiciona(std::string_view familia, const Registro<Familia> &registro) {
        VistaRegistro vista{familia, registro.nome, registro.tamanho, registro.comprimento, {}};
        vista.campos.reserve(registro.campos.size());
        for (const Campo<Familia> &c : registro.campos) {
            bool alvo = false;
            if constexpr (!std::is_same_v<AlvoDe<Familia>, SemAlvo>) alvo = !(c.alvo == AlvoDe<Familia>{});
            vista.campos.push_back({c.nome, c.inicio, c.tamanho, c.tipo, c.regra, c.literal, c.fonte != nullptr,
                                    c.numero != nullptr, alvo});
        }
        m_registros.push_back(std::move(vista));
    }
    const std::vector<VistaRegistro> &registros() const { return m_registros; }
    bool temFamilia(std::string_view familia) const;

private:
    std::vector<VistaRegistro> m_registros;
};

} // namespace kf::layout

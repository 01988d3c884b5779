#pragma once
// What each remittance generator does differently in the shared frame, one profile per generator:
// its screen tag, its pre-check rules in order (scope and modality list of each), how it tests the
// directory and an existing file, its empty item query, extension, records and messages.
//
// Two behaviours are the same for every generator and therefore not columns: the remittance
// sequence update touches the paying account only, and an error while writing reaches the caller
// with nothing recorded. A file cut short by a write error must never be recorded as sent.

// this subsystem
#include "remittance/engine/ItemRow.h"
#include "remittance/checks/RegrasRemessa.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace kf::remittance {

enum class Escopo : std::uint8_t { Titulos, Todos }; // T: tipo "D" only; A: every item
enum class TesteDiretorio : std::uint8_t { Antes, Depois };
enum class ArquivoExistente : std::uint8_t { Repete, UmaVez };
enum class ConsultaVazia : std::uint8_t { EncerraSemMensagem, NaoTestada, SemArquivo };

struct UsoRegra {
    std::string_view regra;
    Escopo escopo;
    std::string_view modalidades = {}; // empty: the rule's own list
    char variante = 0;
};

struct PerfilGerador {
    std::string_view gerador;
    std::string_view tela; // screen tag of the generator's SQL
    bool limpaLogNaEntrada;
    TesteDiretorio diretorio;
    ArquivoExistente existente;
    ConsultaVazia consultaVazia;
    std::string_view extensao;
    std::string_view sufixoGerado; // after the path in the success message
    std::string_view consultaLog;  // the log gate's query
    std::span<const UsoRegra> regras;
    // The layout's own refusals, checked after the rules on every item: what its records cannot
    // write (a modality without segments, an amount to pay below zero, a value longer than its
    // field); null for the layouts without.
    void (*recusasLeiaute)(const ItemRow &item, AmbienteRegras &ambiente,
                           const std::function<void(const QString &mensagem)> &registra) = nullptr;
    // The layout writes the payee's CEP, whose digits the pre-check therefore asks for.
    bool escreveCepFavorecido = true;
    // The run reads the item query forward, a window of rows at a time. The classic layouts' writing
    // walks it again from its first row: read forward, their statement would run twice (PAGFOR's is a
    // SUM() OVER the whole payment), which costs more time than the copy costs memory.
    bool leItensAdiante = true;
};

extern const PerfilGerador kPerfilBradesco;
extern const PerfilGerador kPerfilSafra;
extern const PerfilGerador kPerfilBrasil;
extern const PerfilGerador kPerfilCitiBank;
extern const PerfilGerador kPerfilHSBC;
extern const PerfilGerador kPerfilItau;
extern const PerfilGerador kPerfilReal;
extern const PerfilGerador kPerfilUnibanco;
extern const PerfilGerador kPerfilSantander;
extern const PerfilGerador kPerfilBradescoCNAB240;
extern const PerfilGerador kPerfilCNAB240;

std::span<const PerfilGerador *const> PerfisGeradores();

// Applies the profile's rules to one item in the profile's order, then the layout's refusals and the
// payee's CEP; registra gets each failed rule's message. Nothing stops at a failed rule.
void AplicaRegras(const PerfilGerador &perfil, const ItemRow &item, AmbienteRegras &ambiente,
                  const std::function<void(const QString &mensagem)> &registra);

// A profile's rules found once, each with its modality list read once, for a pre-check that applies
// them to every item of a run.
class RegrasDoPerfil {
public:
    explicit RegrasDoPerfil(const PerfilGerador &perfil);
    // What AplicaRegras does.
    void Aplica(const ItemRow &item, AmbienteRegras &ambiente,
                const std::function<void(const QString &mensagem)> &registra) const;

private:
    struct Uso {
        const UsoRegra *uso;
        const RegraRemessa *regra; // null: an unknown id, refused when an item reaches it
        ListaModalidades lista;
    };
    const PerfilGerador &m_perfil;
    std::vector<Uso> m_usos;
};

} // namespace kf::remittance

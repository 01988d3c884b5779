#pragma once
// The modality editor's screen dispatch as data: one table per bank page, one row per list of
// forma-de-lançamento codes (the only tab, the payee panels, the tribute panels shown, the exercise
// label, the reference pair, its actions), the rules the page applies to every code, and the items
// of its finality groups with the codes that enable them. Codes are compared whole, one at a time.

#include <QString>

#include <cstdint>
#include <span>

namespace kf::modality {

class TF_Titulo_Pagar_Detalhe_Modalidade;

// A routine for what a row needs beyond data; it gets the form and the row's code.
using RotinaDespacho = void (*)(TF_Titulo_Pagar_Detalhe_Modalidade &form, const QString &codigo);

// A column written while the row is inserted.
struct EscritaDespacho {
    const char *coluna;
    const char *valor;
};

inline constexpr std::int8_t kMantem = -1; // leaves the state as it was

struct LinhaDespacho {
    const char *codigos;              // "01 02 03"; nullptr: every code no other row lists
    const char *aba = nullptr;        // the only tab; nullptr: the tabs as they were
    std::int8_t nome = kMantem;       // the payee-name panel: 1 shown, 0 hidden
    std::int8_t dados = kMantem;      // the payee-data panel
    const char *paineis = nullptr;    // the tribute panels shown, the page's others hidden; nullptr: untouched
    const char *exercicio = nullptr;  // the exercise label's text; nullptr: unchanged
    std::int8_t referencia = kMantem; // the reference label and edit: 1 enabled, 0 disabled
    bool carregaBoleto = false;       // loads the boleto-field grid
    bool codigoBarras = false;        // the bills' sheet on bar-code entry ("B")
    const char *finalidade = nullptr; // FINALIDADE_DOC written in any state
    std::span<const EscritaDespacho> escritas = {}; // written in insert
    const char *legendaAba = nullptr; // the tab's caption; "%T" stands for the forma de lançamento's text
    const char *mostra = nullptr;     // other controls shown
    const char *esconde = nullptr;    // other controls hidden
    bool observacao = false;          // the page's remark panel shown at the end
    RotinaDespacho rotina = nullptr;  // what needs more than data
    bool ativa = true;                // the only tab also made the active page
};

enum class Propriedade : std::uint8_t { Enabled, Visible };

// control.property holds for the codes listed (or, with exceto, for every code but those).
struct RegraDespacho {
    const char *controle;
    Propriedade propriedade;
    const char *codigos;
    bool exceto = false;
};

// Item `item` of a radio group is enabled for the codes listed.
struct ItemDespacho {
    const char *grupo;
    int item;
    const char *codigos;
    bool exceto = false;
};

struct DespachoBanco {
    int banco;
    const char *leiaute;               // bank 237: "CNAB 240" or "PAGFOR" (any other layout); nullptr: every one
    const char *pagina;                // the bank's page
    const char *abas;                  // its tab control
    std::span<const char *const> tabs; // the tabs "only" names among
    const char *painelNome, *painelDados;
    const char *paineisTributo; // the page's tribute panels
    const char *rotuloExercicio;
    const char *rotuloReferencia, *editReferencia;
    std::span<const LinhaDespacho> linhas;
    std::span<const RegraDespacho> regras;
    std::span<const ItemDespacho> itens;
    const char *painelObservacao = nullptr; // shown only when a row asked for it
    RotinaDespacho antes = nullptr;         // before the rows
    RotinaDespacho depois = nullptr;        // after the rules (the Citibank branch, the Santander remark)
};

std::span<const DespachoBanco> DespachosModalidade();
// The table of the paying bank and layout; nullptr for the banks the dispatcher leaves alone.
const DespachoBanco *DespachoDoBanco(int banco, const QString &leiaute);

// Whether the code is one of the list's ("01 02 03"); the empty code is the list's "-" alone.
bool CodigoNaLista(const QString &codigo, const char *lista);
// The list's codes.
QStringList CodigosDaLista(const char *lista);

// The payee-name and payee-data controls of each paying bank, for the common rules 6 and 7 (a
// page's tab when the control is the tab itself).
struct ControlesFavorecido {
    int banco;
    const char *leiaute; // as in DespachoBanco
    const char *nome;
    const char *dados;
};
std::span<const ControlesFavorecido> ControlesFavorecidoDosBancos();

} // namespace kf::modality

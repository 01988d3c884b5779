#pragma once
// The bank pages of the modality editor as data: a page is its sheet on PageControl1, its own tab
// control and tabs, and rows of controls (name, kind, column, caption, items and their values, the
// tab that holds them). One routine builds every page from its table; the controls have the form as
// owner, so the base form's walks see them.

// platform
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"

// this subsystem
#include "modality/ModalidadePagamento.h"

#include <span>
#include <vector>

namespace kf::db {
class DataSource;
}

namespace kf::modality {

// What a tab of a bank page is for; each kind has its columns (the record's groups), captioned and
// listed with the page's own value lists.
enum class TipoAba : std::uint8_t { Credito, Doc, Boleto, Tributo, Ipva, ContasTributos, Pix, Outra };

// The value lists a page offers for the coded columns of its tabs.
struct ListasPagina {
    ListaValores tipoConta = {};
    ListaValores compensacao = {};
    ListaValores finalidadeCredito = {};
    ListaValores finalidadeBoleto = {};
    ListaValores finalidadeTributo = {};
    ListaValores parcela = {};
};

enum class TipoControle : std::uint8_t {
    Edit,     // TDBEdit
    Texto,    // TDBText, a read-only caption of a column
    Lista,    // TDBComboBox of fixed items: the item's text is stored
    Grupo,    // TDBRadioGroup: the item's value is stored
    GrupoCx,  // TcxDBRadioGroup: the item's value is stored
    Memo,     // TDBMemo
    Data,     // TDBDateEdit
    Hora,     // TDBTimeEdit
    Marca,    // TDBCheckBox, "1" checked, "0" not
    Lookup,   // TDBLookupComboBox over a bank list
    Painel,   // TPanel that later rows may name as their parent
    Botao,    // TSpeedButton
    Rotulo,   // TLabel with the row's caption
    Escolha,  // TRadioGroup bound to nothing: a choice of the screen, on its first item
    Digitado, // TEdit bound to nothing: a bar code or typeable line typed or read
    Luz,      // TComLed of the serial reader, left of the Rotulo row that follows it on its line
};

// Which data source a control binds to.
enum class Fonte : std::uint8_t { Modalidade, Titulo };

struct LinhaControle {
    const char *nome;
    TipoControle tipo;
    const char *coluna;        // nullptr: bound to nothing
    const char *legenda;       // caption of the group or its label; nullptr: none
    ListaValores itens = {};   // radio groups: value and caption; lists: the captions
    const char *pai = nullptr; // the tab or panel; nullptr: the page itself
    Fonte fonte = Fonte::Modalidade;
};

struct AbaPagina {
    const char *nome;
    const char *legenda;
    TipoAba tipo;
};

struct DefinicaoPagina {
    int banco;
    const char *nome;
    const char *legenda;
    const char *abas; // the page's tab control
    std::span<const AbaPagina> tabs;
    std::span<const LinhaControle> controles;
    ListasPagina listas = {};
};

// What a page's table built: its sheet, its tab control and tabs, in table order.
struct PaginaMontada {
    ui::TTabSheet *pagina = nullptr;
    ui::TPageControl *abas = nullptr;
    std::vector<ui::TTabSheet *> tabs;
};

// Builds the page on paginas, every control owned by form and bound to modalidade (or titulo).
PaginaMontada MontaPagina(ui::Form &form, ui::TPageControl &paginas, const DefinicaoPagina &pagina,
                          db::DataSource *modalidade, db::DataSource *titulo);

// A component of the form by name, as the type the page's table made it.
template <class T> T *Componente(ui::Form &form, const char *nome) {
    return dynamic_cast<T *>(form.FindComponent(QLatin1String(nome)));
}

// Whether a data-aware box or group is showing its field's value (its click then comes from the
// row, not from a choice).
inline bool MostraCampo(const ui::Control *c) {
    return c && c->widget() && c->widget()->property("showingField").toBool();
}

// The columns a tab of that kind shows, besides the rows its page names.
std::span<const char *const> ColunasDaAba(TipoAba tipo);

} // namespace kf::modality

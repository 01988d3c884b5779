#pragma once
// The fixed forma-de-lançamento lists of the modality editor's pages as data: each item is its text
// as the list shows and stores it, the code it gives MODALIDADE_PAGAMENTO, the columns it writes, the
// state it gives the page's controls and, where it does more, a routine of the form. Where the form's
// showing sets a page for the stored code, the item carries that state too, so the showing and the
// list run the same routine over the same row and cannot drift apart.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace kf::db {
class DataSet;
}

namespace kf::modality {

class TF_Titulo_Pagar_Detalhe_Modalidade;

// When a column write of an item applies.
enum class QuandoEscreve : std::uint8_t { Sempre, Insercao };

// A column an item writes, its value as text; nullptr clears the column.
struct EscritaForma {
    const char *coluna;
    const char *valor;
    QuandoEscreve quando = QuandoEscreve::Sempre;
};

// What an item routine does beyond the table; it runs after the writes and the control states.
using RotinaForma = void (*)(TF_Titulo_Pagar_Detalhe_Modalidade &f);

// The state an item gives the page's controls. Control lists are names separated by blanks; a name the
// form lacks is passed over.
struct EstadoForma {
    const char *aba = nullptr;       // the sheet: the only tab of the list's sheets left visible, and the active page
    const char *legenda = nullptr;   // the sheet's caption; nullptr keeps it
    const char *mostra = nullptr;    // made visible
    const char *esconde = nullptr;   // hidden
    const char *habilita = nullptr;  // enabled
    const char *editaveis = nullptr; // not read-only
    const char *leitura = nullptr;   // read-only
    const char *livres = nullptr;    // not read-only, in the window colour
    const char *travados = nullptr;  // read-only, in the menu colour
    std::span<const EscritaForma> escritas = {};
    RotinaForma rotina = nullptr;
};

struct ItemFormaLancamento {
    const char *texto;         // as the list shows it and stores it in DESCRICAO_MODALIDADE
    const char *codigo;        // MODALIDADE_PAGAMENTO; nullptr: the item sets no code
    EstadoForma escolha = {};  // what choosing the item does
    bool exibe = false;        // the showing sets the page for this stored code
    EstadoForma exibicao = {}; // what the showing does then
    bool observacao = false;   // Santander: the item allows the title's electronic-payment remark
};

struct ListaFormaLancamento {
    int banco;
    const char *lista;          // the list's control
    const char *abas;           // the page's tab control, made visible by every item that names a sheet
    const char *folhas;         // the sheets an item's sheet is chosen among
    const char *folhasExibicao; // those the showing touches (nullptr: the same)
    std::span<const ItemFormaLancamento> itens;
};

// The PagFor page (bank 237, any layout but "CNAB 240"): DBComboBox1, 8 items.
const ListaFormaLancamento &FormasLancamentoPagfor();
// The HSBC page (bank 399): DBComboBox2, 9 items.
const ListaFormaLancamento &FormasLancamentoHsbc();
// Itaú (bank 341): dbFormaLancamentoItau, 23 items.
const ListaFormaLancamento &FormasLancamentoItau();
// Bradesco's CNAB 240 page (bank 237): DBCBFormaLancamentoBradesco, 33 items, most texts ending in a tab.
const ListaFormaLancamento &FormasLancamentoBradesco240();
// Santander (bank 33): dbFormaLancamentoSantander, 18 items.
const ListaFormaLancamento &FormasLancamentoSantander();
// Citibank (bank 745): dbFormaLancamentoCtb, 5 items.
const ListaFormaLancamento &FormasLancamentoCitibank();
// Real (bank 356): dbFormaLancamentoReal, 19 items.
const ListaFormaLancamento &FormasLancamentoReal();
// Unibanco (bank 409): dbFormaLancamentoUnb, 9 items.
const ListaFormaLancamento &FormasLancamentoUnibanco();
// Banco do Brasil (bank 1): dbFormaLancamento, 16 items.
const ListaFormaLancamento &FormasLancamentoBrasil();

// The items' texts in list order, for the list control.
QStringList TextosDaLista(const ListaFormaLancamento &lista);
// The item at a position of the list; nullptr for -1 or past the end.
const ItemFormaLancamento *ItemNaPosicao(const ListaFormaLancamento &lista, int posicao);
// The first item that gives this code; nullptr when none.
const ItemFormaLancamento *ItemDoCodigo(const ListaFormaLancamento &lista, const QString &codigo);

// Writes the state's columns into the row (those of QuandoEscreve::Insercao only in insert state).
void EscreveForma(db::DataSet &linha, std::span<const EscritaForma> escritas);
// Applies a state to the form: the sheet among the given sheets, the controls, the writes, the routine.
void AplicaEstadoForma(TF_Titulo_Pagar_Detalhe_Modalidade &f, const ListaFormaLancamento &lista, const char *folhas,
                       const EstadoForma &estado);
// Choosing an item of the list: its code into MODALIDADE_PAGAMENTO, then its state.
void EscolheFormaLancamento(TF_Titulo_Pagar_Detalhe_Modalidade &f, const ListaFormaLancamento &lista,
                            const ItemFormaLancamento &item);
// The showing of the form for the stored code: the item's showing state; nothing for a code whose item
// the showing does not set (or no item). Writes no code.
void ExibeFormaLancamento(TF_Titulo_Pagar_Detalhe_Modalidade &f, const ListaFormaLancamento &lista,
                          const QString &codigo);

} // namespace kf::modality

#pragma once
// The payment-modality row of a payable title (KOVRA_FIN.TITULO_PAGAR_MODALIDADE): its columns by
// group, the columns the title editor's query adds, the forma-de-lançamento codes, the code groups
// the editor tests and the value lists its pages offer.

#include <QString>

#include <cstdint>
#include <span>

namespace kf::modality {

// How the editor reads and writes a column: a number, a text code, a date, a time of day or a memo.
enum class TipoColuna : std::uint8_t { Numero, Texto, Data, Hora, Memo };

enum class GrupoColuna : std::uint8_t {
    Chave = 1,      // key and links
    BancoPagador,   // paying bank and forma de lançamento
    Favorecido,     // payee
    Documento,      // document data
    Boleto,         // bank slip and bar code
    Tributo,        // tributes
    Pix,            // PIX
    PagadorSacador, // payer and drawer
};

struct ColunaModalidade {
    const char *nome;
    TipoColuna tipo;
    GrupoColuna grupo;
};

// The stored columns, by group; the update object writes these.
std::span<const ColunaModalidade> ColunasModalidade();
// The columns the title editor's query adds behind the stored ones (never written).
std::span<const ColunaModalidade> ColunasCalculadas();
const ColunaModalidade *Coluna(const QString &nome);

// The code groups the editor tests.
inline constexpr const char *kGrupoCreditoConta = "01, 03, 05, 41, 43";
inline constexpr const char *kGrupoBoletos = "30, 31";
inline constexpr const char *kGrupoTributos = "16, 17, 18";
inline constexpr const char *kGrupoPix = "45, 47";

// Whether the code occurs within the group's text. An empty code is in no group.
bool NoGrupo(const QString &codigo, const QString &grupo);

// One item of a value list: the stored value and its caption.
struct ItemValor {
    const char *valor;
    const char *legenda;
};
using ListaValores = std::span<const ItemValor>;

// The value lists of the coded columns, one per page or tab that offers it.
namespace listas {
ListaValores TipoContaBradescoHsbc(); // "1", "2"
ListaValores TipoContaDoc();          // Bradesco file-layout DOC tab
ListaValores TipoContaPix();          // Itaú PIX, Bradesco CNAB 240, Sofisa, Banrisul PIX
ListaValores TipoContaSantander();    // "CC", "PP"
ListaValores CompensacaoDocTed();     // HSBC, Banco do Brasil, Real, Sicoob, Sofisa
ListaValores CompensacaoUnibanco();
ListaValores CompensacaoSantander();
ListaValores CompensacaoBanrisul();
ListaValores CompensacaoSafra();
ListaValores TipoContribuinteCnpj1(); // "1" = CNPJ
ListaValores TipoContribuinteCpf1();  // "1" = CPF
ListaValores TipoDocumentoBradesco();
ListaValores TipoDocumentoSafra();
ListaValores CampoLivreDoc();
ListaValores ParcelaReal();
ListaValores ParcelaComDpvat();          // Itaú, Bradesco CNAB 240
ListaValores IndicativoFormaPagamento(); // Sicoob, Sofisa
ListaValores OcorrenciaSafra();
ListaValores TipoPessoa();
ListaValores LayoutCodigoBarra(); // the slip and bill tabs' "Código de Barra" or typeable line
ListaValores TipoChave();         // "01" to "04"
ListaValores TipoChaveBanrisul(); // with "05" Dados Bancários
ListaValores FinalidadeDocBradesco();
ListaValores FinalidadeDocTitulo(); // the title's own FINALIDADE_DOC on the DOC tab
ListaValores FinalidadeHsbc();
ListaValores FinalidadeCreditoBB();
ListaValores FinalidadeBoletoTributo(); // slip and tribute tabs of BB, Real, Unibanco, Santander
ListaValores FinalidadeCreditoReal();
ListaValores FinalidadeCreditoSantander();
ListaValores FinalidadeCreditoUnibanco();
ListaValores FinalidadeItau();        // Itaú credit and PIX tabs
ListaValores FinalidadeBoletoItau();  // slip tabs of Itaú and Bradesco CNAB 240
ListaValores FinalidadeTributoItau(); // their tribute tabs
ListaValores FinalidadeBradesco240(); // Bradesco CNAB 240 credit and PIX
ListaValores FinalidadePixSofisa();   // Sofisa PIX: Bradesco's list, item 0 " Crédito em Conta"
} // namespace listas

// TIPO_CONTRIBUINTE as the page of a paying bank numbers it (a row keeps the number; the page it
// is shown on decides the caption).
ListaValores TipoContribuinteDoBanco(int banco);
// The caption of a value in a list; empty when the list has no such value.
QString Legenda(ListaValores lista, const QString &valor);

} // namespace kf::modality

#pragma once
// The set-up of the pages of paying banks 41 (Banrisul), 422 (Safra), 637 (Sofisa) and 756 (Sicoob)
// as data. Each bank has its page set-up, one row per list of modalities: the sheet it shows and
// the effects on the page's controls and on CODIGO_COMPENSACAO, in order; and its field defaults for
// a new row, one row per group of modalities (account, boleto, tribute, PIX) with the bank
// differences as columns. A modality belongs to a list when its text occurs in the list's text
// (NoGrupo of ModalidadePagamento), so "4" matches "01, 03, 45".

#include <QString>

#include <cstdint>
#include <span>

namespace kf::modality {

class TF_Titulo_Pagar_Detalhe_Modalidade;

// A step that is more than a property: gets the form and the control the effect names.
using RotinaConfiguracao = void (*)(TF_Titulo_Pagar_Detalhe_Modalidade &form, const char *controle);

enum class AcaoTela : std::uint8_t {
    Habilita,     // controls enabled (sim) or disabled
    Mostra,       // controls shown (sim) or hidden
    Edicao,       // controls given the editable (sim) or the read-only look
    Legenda,      // caption := texto
    Tamanho,      // maximum length := numero
    Item,         // radio group on item numero
    ItemSeNenhum, // radio group on item numero when it has none chosen
    Compensacao,  // CODIGO_COMPENSACAO := texto (empty texto: cleared)
    Saida,        // the control's exit runs, with the control as sender
    Rotina,       // rotina runs with the control
};

// When a write of CODIGO_COMPENSACAO applies; NovaLinha holds for any effect.
enum class EstadoLinha : std::uint8_t {
    Escrevendo, // the row is in edit or insert state
    SoEdicao,   // the row is in edit state (a stored row opened for editing)
    NovaLinha,  // the row is new (insert state): a default a stored row does not take
};

// What else must hold for the effect.
enum class Condicao : std::uint8_t {
    Sempre,
    ComBancoFavorecido, // CODIGO_BANCO_FORNECEDOR > 0
    ComTexto,           // the control shows a text (trimmed, not empty)
};

struct EfeitoTela {
    AcaoTela acao;
    const char *controles;             // names separated by blanks
    const char *modalidades = nullptr; // only for the modalities in this list; nullptr: every one of the row
    bool exceto = false;               // ... or for every modality not in it
    bool sim = true;
    const char *texto = nullptr;
    int numero = 0;
    EstadoLinha estado = EstadoLinha::Escrevendo;
    Condicao condicao = Condicao::Sempre;
    RotinaConfiguracao rotina = nullptr;
};

struct LinhaTela {
    const char *modalidades;
    const char *folha; // the sheet shown
    std::span<const EfeitoTela> efeitos;
};

// The column groups the field defaults name.
enum class GrupoCampos : std::uint8_t { Conta, Boleto, Tributo, Pix };

struct PadraoCampo {
    const char *coluna;
    const char *valor;
    bool soVazio; // only when the column is empty
};

// One group of a bank's field defaults; its steps run in this order.
struct LinhaCampos {
    GrupoCampos grupo;
    const char *modalidades;
    bool habilitaCompensacao = false; // the compensation group enabled first
    const char *limpa = nullptr;      // columns cleared
    bool esvaziaCodBarra = false;     // the boleto sheet's typed bar-code edit emptied
    const char *listaConta = nullptr; // a remembered modality outside it clears ID_TIPO_CODBAR and blanks the labels
    bool rotulosEmBranco = false;     // the payee-bank name and bar-code-type labels blanked
    bool fechaGrade = false;          // the boleto-field grid closed
    std::span<const PadraoCampo> padroes = {};
    bool indicativo = false;                // INDICATIVO_FORMA_PAGAMENTO := "01" when blank after trimming
    const char *listaCompensacao = nullptr; // in it: the group disabled, "700" for "03", else "018"; outside: cleared
    const char *limpaMenos16 = nullptr;     // columns cleared for every modality but "16"
    const char *finalidade = nullptr;       // FINALIDADE_DOC :=
    bool lembra = false;                    // V_ModalidadePagamento := the modality
    RotinaConfiguracao rotina = nullptr;    // with the modality list's own step (Banrisul "45")
    const char *modalidadesRotina = nullptr;
};

struct ConfiguracaoBanco {
    int banco;
    const char *abas; // the page control of the sheets
    std::span<const char *const> folhas;
    const char *painelFavorecido;
    bool limpaNaInsercao; // a new row loses CODIGO_COMPENSACAO and TIPO_CHAVE first
    std::span<const LinhaTela> telas;
    const char *grupoCompensacao;               // the compensation group the field defaults enable and lock
    const char *editCodBarra;                   // the boleto sheet's typed bar-code edit
    const char *rotulos;                        // the boleto sheet's payee-bank name and bar-code-type labels
    std::span<const PadraoCampo> padroesComuns; // the bank's own common defaults of a new row
    std::span<const LinhaCampos> campos;
};

// nullptr for every other bank.
const ConfiguracaoBanco *ConfiguracaoDoBanco(int banco);
} // namespace kf::modality

#pragma once
// The frame every return reader shares. A reader is a description (DescricaoRetorno): the layout's
// record tables (RegistroRetorno.h) and the rules in which the banks differ. One engine (LeRetorno)
// reads every file through small seams, so that it runs without widgets and without a database: the
// result table, the file's passes, the item lookups and the screen.

// platform
#include "platform/db/DataSet.h"
// this subsystem
#include "returns/RegistroRetorno.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kf::returns {

// A field as the engine cuts it from every line: its 1-based first and last column, resolved from the
// row of the description's tables that fills the slot (ResolveRetorno.h); {0, 0} is a field the
// segment does not have.
struct Posicao {
    int primeira = 0;
    int ultima = 0;
    constexpr bool existe() const { return primeira > 0; }
};

// CAMPO_TOTAL, composed from the row's stored values.
enum class FormaTotal : std::uint8_t {
    Conta,             // BANCO/AGENCIA-DIGITO/CONTA-DIGITO
    Nome,              // BANCO/FORNECEDOR
    ContaNome,         // BANCO/AGENCIA/CONTA-DIGITO/FORNECEDOR
    BancoAgenciaConta, // BANCO/AGENCIA/CONTA
    Tributo,           // BANCO/DARF/FORNECEDOR or BANCO/GPS/FORNECEDOR by the tax mark; else not filled
    Nenhuma,           // not filled
};

// How a date field is laid out; its empty form is all zeros of the same length.
enum class FormatoData : std::uint8_t {
    DDMMAAAA,
    AAAAMMDD,
    DDMMAA,   // the run time's date conversion expands the two-digit year
    AAMMDD,   // likewise
    DDMMAA20, // the two-digit year is 20yy
};

// Where a line's status comes from.
enum class FontePagamento : std::uint8_t {
    Campo,  // the payment-date field: all zeros gives no status
    Nenhum, // the line has no payment date: never a status
    Sempre, // the line has none, but a status is always given
};

// A segment's agency and account that are read only for one bank of the favoured party; then
// CAMPO_TOTAL takes the account form, otherwise the segment's own form.
struct ContaDoBanco {
    int banco = 0; // 0: no such rule
    Posicao agencia, conta;
};

// A field compared with a value, for the rules that a single position decides; the field is the row
// that fills the mark's slot.
struct Marca {
    Posicao em;
    const char *valor = "";
    constexpr bool existe() const { return em.existe(); }
};

// A segment's positions are resolved from its tables: its record, and a second table where the
// fields the reader takes from the record overlap (one table's rows never do).
struct Segmento {
    char codigo = 0; // the code the line selection gives; '*' stands for every code without a segment
    std::array<Tabela, 2> tabelas{};
    // The lookup (index into DescricaoRetorno::consultas); -1: the line is not looked up.
    int consulta = 0;
    // A line that holds this mark (untrimmed) is not looked up.
    Marca semConsulta;
    const char *tipo = "D"; // TIPO, unless the batch or the description decides it
    Posicao item, cgc, fornecedor, banco, agencia, digitoAgencia, conta, digitoConta;
    const char *bancoFixo = nullptr; // BANCO when the layout has no field for it
    FormaTotal total = FormaTotal::Conta;
    ContaDoBanco contaDoBanco;
    Marca darf, gps; // the tax marks of FormaTotal::Tributo
    Posicao valorDocumento, valorPagamento;
    // When set, an amount is its field's integer part joined to these two decimals with the decimal
    // comma; otherwise the amount field is cents.
    Posicao decimaisDocumento, decimaisPagamento;
    Posicao vencimento, pagamento;
    FormatoData formatoVencimento = FormatoData::DDMMAAAA, formatoPagamento = FormatoData::DDMMAAAA;
    FontePagamento fontePagamento = FontePagamento::Campo;
    std::array<Posicao, 5> codigos{};
    // The line's own document type, form of payment and title reference, where the layout has them.
    Posicao tipoDocumento, formaPagamento, numeroTitulo;
    // PROCESSAR: 1 when the processed code is one of these, else 0; not filled without a position.
    Posicao processado;
    std::array<const char *, 2> processados{};
};

// The file's first line: read in the loop like any other, or read before it. Once read, it may refuse
// a remittance file (recusaEm) and give the kind of file (tipoEm).
enum class PrimeiraLinha : std::uint8_t { Nenhuma, Lida };

// Which J lines are the J-52 supplement, passed over before the lookup, by the fields of its table.
enum class SaltoJ52 : std::uint8_t {
    Nenhum,
    Posicao15EmBranco, // its movement field (15) blank and its identifier (18-19) "52"
    Sempre,            // its identifier "52", whatever its movement field holds
};

// The number the item lookup is given, and NUMERO_PAGAMENTO.
enum class NumeroItem : std::uint8_t {
    Digitos,             // the field's digits (none: not matched); NUMERO_PAGAMENTO the digits
    Numero,              // the field as a number (no number: not matched); NUMERO_PAGAMENTO the field
    ValorSomenteNumeros, // the field's digits as a number, 0 without digits; NUMERO_PAGAMENTO that number
    NumeroOuZero,        // the field as a number, 0 when it is none; only items above 0 are looked up;
                         // NUMERO_PAGAMENTO that number
};

// The codes that decide the status.
enum class Codigos : std::uint8_t { IR1, Qualquer };

struct RegraSituacao {
    Codigos codigos = Codigos::IR1;
    std::array<const char *, 2> ok{};  // codes that give "OK"; the rest give "REJEITADO"
    const char *agendamento = nullptr; // the "OK" code that sets AGENDAMENTO 1; nullptr: AGENDAMENTO never set
    bool brancoSemData = true;         // a blank payment date counts as no date, as zeros do
    // A code in IR1 gives "REJEITADO"; without one, PROCESSAR 1 gives "OK" and PROCESSAR 0 no status.
    bool porProcessado = false;
    // DATA_PAGAMENTO of an "OK" row is the due-date field's date, not the payment date's.
    bool dataDoVencimento = false;
    // A code the bank gives a payment it holds undecided (awaiting the company's authorisation): a line
    // with it and without an "OK" code gets no status, neither paid nor refused.
    const char *pendente = nullptr;
    // A line without an "OK" code is "REJEITADO" even when it gives no payment date: a refused
    // transfer carries none.
    bool rejeitaSemData = false;
};

// The occurrence codes of a line whose first code is listed: IR1 to IR5 start as "00"; a first code
// (untrimmed) contained in lista fills IR1, the second code IR2 and the run of further three-position
// codes IR3 to IR5.
struct CodigosListados {
    const char *lista = nullptr; // nullptr: the codes are the segment's positions
    Posicao primeiro, segundo, demais;
};

// Kind of file and caption as the lines go by.
enum class Legenda : std::uint8_t {
    NoInicio,      // 0 and "Confirmação de Pagamentos" once, before the loop
    PorLinha,      // per looked-up line: a "00" code gives 0 and the payments caption, else 1 and the scheduling one
    SoConfirmacao, // per looked-up line: a "00" code gives 0 and the payments caption, else nothing changes
    DoCabecalho,   // the first line's kind (tipoEm) sets both
    Nenhuma,       // neither is set: they stay as the last reading left them
};

// TipoRetorno and the button at the end.
enum class Fim : std::uint8_t {
    Habilita,              // button enabled
    ConfirmadoOuRejeitado, // a confirmed payment: 0 and enabled; else 1, enabled when a line was rejected
    TipoOuRejeitado,       // enabled when TipoRetorno is not 1 or a line was rejected
    TipoNaoUm,             // enabled unless TipoRetorno is 1
};

// What the loop counts: the IDs and the bound against the file's N - 2.
enum class Contagem : std::uint8_t {
    Consultadas, // the lines looked up, matched or not
    Lidas,       // every line read after the first
};

// A lookup: its lines as sent, its parameter and what its row gives.
struct Consulta {
    std::array<const char *, 4> sql{};
    const char *parametro = "sequencial";
    bool texto = false;         // the parameter is the item field as text, not as a number
    bool transferencia = false; // a transfer item: modality id 0, NUMERO_TITULO the transfer id
};

// The lookups a description may use.
enum IndiceConsulta : int { kConsultaTitulo = 0, kConsultaTransferencia = 1, kConsultaRastreio = 2 };

// A batch of transfers: its details are looked up among the transfer items.
struct LoteTransferencia {
    Posicao servico; // of the batch header: codigo there makes a transfer batch, else a title batch
    const char *codigo = "";
};

struct DescricaoRetorno;

// The line selection of a layout that is not CNAB 240: the code of the segment that reads the line,
// or 0 to pass over it, from the description's record type and segment code.
using Seletor = char (*)(const DescricaoRetorno &d, const QByteArray &linha);

// The tables of the records a description reads besides its segments'.
struct TabelasRetorno {
    Tabela cabecalho; // the first line
    Tabela trailer;   // the last line
    Tabela lote;      // a batch header
    Tabela j52;       // the J-52 supplement a SaltoJ52 rule passes over
    Tabela detalhe;   // every detail line, whatever its segment
};

// Every position of a description is resolved from its tables (ResolveRetorno.h): a description
// names its tables and its rules, never a column.
struct DescricaoRetorno {
    const char *nome = "";
    TabelasRetorno tabelas;
    PrimeiraLinha primeiraLinha = PrimeiraLinha::Nenhuma;
    Marca recusa;   // of the first line: a remittance file, refused
    Posicao tipoEm; // of the first line: converted to an integer, TipoRetorno; 1 captions legendaTipo1
    const char *legendaTipo1 = "";
    // The last line must be the trailer; a file without it is refused.
    Marca trailer;
    // Itaú reads one more line (and repaints again) before it opens the file for the reading.
    bool releFormulario = false;
    Legenda legenda = Legenda::NoInicio;

    // Every line's width (its tables'), and where a line's record type is with the types the layout
    // knows: a file with a line of another width, or with no line of a known type, is refused before
    // it is read.
    int largura = 0;
    Posicao registro;
    const char *registros = "0123459";

    // Record structure: CNAB 240, unless seleciona picks the segment.
    Seletor seleciona = nullptr;
    Posicao tipoRegistro;
    char tipoLote = '1', tipoDetalhe = '3'; // tipoLote 0: the layout has no batches
    Posicao formaPagamento;                 // of a batch header
    Posicao segmento;
    std::array<Segmento, 5> segmentos{};
    SaltoJ52 j52 = SaltoJ52::Posicao15EmBranco;
    Posicao movimentoJ52, identificadorJ52; // of the J-52 supplement
    NumeroItem numeroItem = NumeroItem::Digitos;
    CodigosListados listados;
    Posicao codigoBanco;
    const char *codigoBancoFixo = nullptr; // CODIGO_BANCO when the layout has no field for it
    const char *tipoDocumentoFixo = "00";
    const char *formaPagamentoFixa = nullptr; // nullptr: the batch's
    bool valorSempreNumero = false;           // an empty amount or one that is no number is 0, never an error
    Contagem contagem = Contagem::Consultadas;
    bool limitado = true; // false: the loop runs to the end of the file

    std::array<Consulta, 3> consultas{};
    // A line marked as a transfer (or in a transfer batch) is looked up with kConsultaTransferencia,
    // by itemTransferencia when it is set.
    Marca marcaTransferencia;
    Posicao itemTransferencia;
    // A title line of this modality is a tracked title, looked up with kConsultaRastreio by its item
    // field as text; its NUMERO_PAGAMENTO is the item number of its modality (Q_LocalizaPagamento).
    Marca rastreio;
    // TIPO: "X" when the row has no modality id, else this field of the line.
    Posicao tipoComModalidade;

    RegraSituacao situacao;
    // The rule while TipoRetorno is 1, when it differs; a line with the code escapaTipo1 keeps situacao.
    bool situacaoPorTipo = false;
    RegraSituacao situacaoTipo1;
    const char *escapaTipo1 = nullptr;
    Fim fim = Fim::Habilita;

    // Batches of title and transfer items; TIPO and TIPO_DOCUMENTO come from the batch then
    // (kind "D" or "T", document type the service code), otherwise they are the segment's and "00".
    bool lotesPorServico = false;
    LoteTransferencia transferencia;

    const Segmento *segmentoDe(char codigo) const;
};

// ---- seams ---------------------------------------------------------------------------------------

// The return file: each Le or Percorre is one pass (open, read the lines, close).
class ArquivoRetorno {
public:
    virtual ~ArquivoRetorno() = default;
    // The file's lines as its bytes, without their line ends. Raises EInOutError.
    virtual QList<QByteArray> Le() = 0;
    // A pass that hands the lines of Le to linha one at a time, in order, until linha returns false;
    // a line lives only during its call. Raises as Le. By default the lines of Le.
    virtual void Percorre(const std::function<bool(const QByteArray &linha)> &linha);
    // The same pass keeping no more than guarda bytes of a line (all of them when guarda is 0): linha
    // gets the bytes kept and the whole line's length. By default the lines of Percorre, cut.
    virtual void PercorreGuardando(qsizetype guarda,
                                   const std::function<bool(const QByteArray &linha, qsizetype tamanho)> &linha);
    // A pass that only counts: the lines of Le without the end SemFinalVazio drops. Raises as Le.
    qsizetype Conta();
    // How the messages name the file.
    virtual QString Nome() const { return QString(); }
};

struct ItemPagamento {
    qint64 sequencialTituloPagar = 0;
    qint64 idTituloPagarModalidade = 0;
    qint64 idItemPagamentoTransf = 0; // transfer items
};

// The item lookups. A database error raises and ends the reading; only "no row" is not matched.
class ItensPagamento {
public:
    virtual ~ItensPagamento() = default;
    // sql: the lookup's lines; valor is bound to the parameter named parametro.
    virtual std::optional<ItemPagamento> Localiza(const QStringList &sql, const QString &parametro,
                                                  const QVariant &valor) = 0;
    // The host's Q_LocalizaPagamento: the item number of a payment modality, if it has an item.
    virtual std::optional<qint64> LocalizaPagamento(qint64 idTituloPagarModalidade) = 0;
};

// The host's return screen as the readers use it.
class TelaRetorno {
public:
    virtual ~TelaRetorno() = default;
    virtual void SetLegenda(const QString &caption) = 0; // Label8
    virtual int Tipo() const = 0;                        // TipoRetorno
    virtual void SetTipo(int tipo) = 0;
    virtual void SetBotao(bool enabled) = 0;      // BotaoProcessar
    virtual void Repinta() = 0;                   // the form itself
    virtual void Aviso(const QString &texto) = 0; // a warning with an OK button
};

// ---- the engine ------------------------------------------------------------------------------------

// Reads one return file into retorno (the host's Q_Retorno, in cached-updates mode). Failures leave as
// exceptions: EInOutError (file), EConvertError (a field a column cannot take, named with the file and
// the line), EDatabaseError (a lookup), and the silent abort after a refused remittance or a file the
// layout cannot read (a line of another width, no line it knows), shown. Whatever fails, the table is
// left empty and the button disabled, as on a new screen.
void LeRetorno(const DescricaoRetorno &descricao, db::DataSet &retorno, ArquivoRetorno &arquivo, ItensPagamento &itens,
               TelaRetorno &tela);

// The columns of the host's result row: name, type, text width.
struct ColunaRetorno {
    const char *nome;
    db::FieldType tipo;
    int tamanho;
};
extern const std::array<ColunaRetorno, 28> kColunasRetorno;

// The field at 1-based positions, decoded from Windows-1252 and trimmed; shorter or empty when the
// line is shorter.
QString Campo(const QByteArray &linha, Posicao posicao);
// The same, untrimmed.
QString CampoBruto(const QByteArray &linha, Posicao posicao);

} // namespace kf::returns

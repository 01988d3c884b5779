#pragma once
// The frame every return reader shares. A reader is a description (DescricaoRetorno): the layout's
// positions and the rules in which the banks differ. One engine (LeRetorno) reads every file
// through small seams, so that it runs without widgets and without a database: the result table,
// the file's passes, the item lookups and the screen.

// platform
#include "platform/db/DataSet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>

namespace kf::returns {

// 1-based first and last position of a field; {0, 0} is a field the segment does not have.
struct Posicao {
    int primeira = 0;
    int ultima = 0;
    constexpr bool existe() const { return primeira > 0; }
};

// CAMPO_TOTAL: BANCO/AGENCIA-DIGITO/CONTA-DIGITO, or BANCO/FORNECEDOR.
enum class FormaTotal : std::uint8_t { Conta, Nome };

// A segment's agency and account that are read only for one bank of the favoured party; then
// CAMPO_TOTAL takes the account form, otherwise the segment's own form.
struct ContaDoBanco {
    int banco = 0; // 0: no such rule
    Posicao agencia, conta;
};

struct Segmento {
    char codigo = 0; // position 14 of a detail line
    Posicao item, fornecedor, banco, agencia, digitoAgencia, conta, digitoConta;
    FormaTotal total = FormaTotal::Conta;
    ContaDoBanco contaDoBanco;
    Posicao valorDocumento, valorPagamento, vencimento, pagamento;
    // When set, both amounts are valorDocumento's integer part joined to these two decimals with the
    // decimal comma; otherwise each amount field is cents.
    Posicao decimais;
};

// What comes of the file's first line before the loop.
enum class PrimeiraLinha : std::uint8_t {
    Nenhuma,      // read in the loop like any other line
    PassaAdiante, // read and passed over
    Recusa,       // read, and a remittance file is refused (recusaEm holds recusaValor)
    Tipo,         // read, and tipoEm converted to an integer is TipoRetorno; 1 captions legendaTipo1
};

// Which J lines are the J-52 supplement, passed over before the lookup.
enum class SaltoJ52 : std::uint8_t {
    Nenhum,
    Posicao15EmBranco, // position 15 blank and 18-19 "52"
    Sempre,            // 18-19 "52", whatever position 15 holds
};

// The number the item lookup is given, and NUMERO_PAGAMENTO.
enum class NumeroItem : std::uint8_t {
    Digitos,             // the field's digits (none: not matched); NUMERO_PAGAMENTO the digits
    Numero,              // the field as a number (no number: not matched); NUMERO_PAGAMENTO the field
    ValorSomenteNumeros, // the field's digits as a number, 0 without digits; NUMERO_PAGAMENTO that number
};

// The codes that decide the status.
enum class Codigos : std::uint8_t { IR1, Qualquer };

struct RegraSituacao {
    Codigos codigos = Codigos::IR1;
    std::array<const char *, 2> ok{}; // codes that give "OK"; the rest give "REJEITADO"
    const char *agendamento = nullptr; // the "OK" code that sets AGENDAMENTO 1; nullptr: AGENDAMENTO never set
    bool brancoSemData = true;         // a blank payment date counts as no date, as "00000000" does
};

// Kind of file and caption as the lines go by.
enum class Legenda : std::uint8_t {
    NoInicio,       // 0 and "Confirmação de Pagamentos" once, before the loop
    PorLinha,       // per looked-up line: a "00" code gives 0 and the payments caption, else 1 and the scheduling one
    SoConfirmacao,  // per looked-up line: a "00" code gives 0 and the payments caption, else nothing changes
    DoCabecalho,    // the first line's kind (PrimeiraLinha::Tipo) sets both
};

// TipoRetorno and the button at the end.
enum class Fim : std::uint8_t {
    Habilita,              // button enabled
    ConfirmadoOuRejeitado, // a confirmed payment: 0 and enabled; else 1, enabled when a line was rejected
    SoConfirmado,          // a confirmed payment: 0 and enabled; else 1 and disabled
    TipoOuRejeitado,       // enabled when TipoRetorno is not 1 or a line was rejected
};

// A batch of transfers: its details are looked up among the transfer items.
struct LoteTransferencia {
    Posicao servico;           // of the batch header: "50" a transfer batch, else a title batch
    const char *codigo = "";
    Posicao item;              // of a detail in a transfer batch, whatever its segment
    std::array<const char *, 4> consulta{};
};

struct DescricaoRetorno {
    const char *nome = "";
    PrimeiraLinha primeiraLinha = PrimeiraLinha::Nenhuma;
    Posicao recusaEm;
    const char *recusaValor = "";
    Posicao tipoEm;
    const char *legendaTipo1 = "";
    // Itaú reads one more line (and repaints again) before it opens the file for the reading.
    bool releFormulario = false;
    Legenda legenda = Legenda::NoInicio;

    // Record structure (CNAB 240).
    Posicao tipoRegistro{8, 8};
    char tipoLote = '1', tipoDetalhe = '3';
    Posicao formaPagamento{12, 13}; // of a batch header
    Posicao segmento{14, 14};
    std::array<Segmento, 5> segmentos{};
    SaltoJ52 j52 = SaltoJ52::Posicao15EmBranco;
    NumeroItem numeroItem = NumeroItem::Digitos;
    std::array<Posicao, 5> codigos{{{231, 232}, {233, 234}, {235, 236}, {237, 238}, {239, 240}}};
    Posicao codigoBanco{1, 3};

    // The lookup's lines, as sent, and its numeric parameter.
    std::array<const char *, 4> consulta{};
    const char *parametro = "sequencial";

    RegraSituacao situacao;
    // The rule while TipoRetorno is 1, when it differs.
    bool situacaoPorTipo = false;
    RegraSituacao situacaoTipo1;
    Fim fim = Fim::Habilita;

    // Batches of title and transfer items; TIPO and TIPO_DOCUMENTO come from the batch then
    // (kind "D" or "T", document type the service code), otherwise they are "D" and "00".
    bool lotesPorServico = false;
    LoteTransferencia transferencia;

    const Segmento *segmentoDe(char codigo) const;
};

// ---- seams ---------------------------------------------------------------------------------------

// The return file: each Le is one pass (open, read every line, close).
class ArquivoRetorno {
public:
    virtual ~ArquivoRetorno() = default;
    // The file's lines as its bytes, without their line ends. Raises EInOutError.
    virtual QList<QByteArray> Le() = 0;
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
};

// The host's return screen as the readers use it.
class TelaRetorno {
public:
    virtual ~TelaRetorno() = default;
    virtual void SetLegenda(const QString &caption) = 0; // Label8
    virtual int Tipo() const = 0;                        // TipoRetorno
    virtual void SetTipo(int tipo) = 0;
    virtual void SetBotao(bool enabled) = 0;             // BotaoProcessar
    virtual void Repinta() = 0;                          // the form itself
    virtual void Aviso(const QString &texto) = 0;        // a warning with an OK button
};

// ---- the engine ------------------------------------------------------------------------------------

// Reads one return file into retorno (the host's Q_Retorno, in cached-updates mode). Failures leave as
// exceptions: EInOutError (file), EConvertError (a field a column cannot take), EDatabaseError
// (a lookup), and the silent abort after a refused remittance. Rows posted before a failure stay.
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

} // namespace kf::returns

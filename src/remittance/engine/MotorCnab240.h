#pragma once
// The CNAB 240 remittance family: one engine writes every bank's file from a layout description.
//
// - Records are tables (RegistrosRemessa.h) whose fields carry their source: a record is built by
//   walking its table over a ContextoRegistro. A bank's table is the reference table with override
//   rows applied (RegistroDerivado): the rows replace exactly the positions they name, and a
//   reference field they cover only in part is refused when the table is built. A record with two
//   forms by a condition is two tables.
// - The routing table gives, per batch modality, the item's segments in order (each with an
//   optional condition on the item) and the batch layout version. A modality without a row cannot
//   be written, so the pre-check refuses its items (RecusasCnab240): every generator refuses what
//   its own table cannot write.
// - Policies, as data or small functions: the per-item amounts, the record number per segment or
//   per item, where the file header and the batch header are written, what an item adds to the
//   batch total, to ValorGravado and to the batch sums a trailer writes, where ValorTotal comes
//   from, which batch trailer form a batch takes (from the last item's routing row and its mark,
//   kept across batches), and the lines the batch item query gains.
// - The counters are one struct of the run; the engine hands the form's share back to the host's
//   confirmation form and to the frame before the closing step.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/engine/FrameRemessa.h"
#include "remittance/HostForms.h"
#include "remittance/engine/ItemRow.h"
#include "remittance/checks/PerfisGeradores.h"
#include "remittance/tables/RegistrosRemessa.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace kf::remittance {

// Worked out once per item before its records are written.
struct ValoresItem {
    double valor = 0;      // the item amount
    double acrescimos = 0; // additions
    double descontos = 0;  // discounts, rebate included
};

struct ContadoresCnab240 {
    double sequenciaItem = 0; // positions 009-013 of the detail segments
    double registrosLote = 1; // the batch trailer counts itself
    double totalLote = 0;
    // The layout's own batch sums, for trailers that write them; 0 again after each batch.
    double acrescimosLote = 0;
    double descontosLote = 0;
    // The confirmation form's work fields and the frame's detail counter.
    double QtdeRegistros = 0;
    double QtdeRegistrosControle = 0;
    double ValorTotal = 0;
    double ValorGravado = 0;
    double QtdeTitulosGerados = 0;
};

struct RotaSegmentos;

struct ContextoRegistro {
    const ItemRow &item;      // the current Q_Arquivo row
    const ItemRow &lote;      // the current Q_Lote row
    const ItemRow &pagamento; // Q_Pagamento
    const ItemRow &parametro; // Q_Parametro
    const ContadoresCnab240 &contadores;
    const ValoresItem &valores;
    const RotaSegmentos *rota; // the batch's route; for a batch trailer, the last item's route
    rtl::TDateTime agora;
};

struct Segmento {
    const Registro *registro;
    bool (*condicao)(const ContextoRegistro &) = nullptr; // null: always written
};

// A row without segments names modalities the layout refuses; "*" stands for every modality no
// row before it names.
struct RotaSegmentos {
    std::string_view modalidades; // batch modalities, separated by spaces
    std::span<const Segmento> segmentos;
    Fonte versao;                          // batch header positions 014-016
    std::string_view marca = {};           // the layout's mark of the row (Itaú: the segment kind)
    std::string_view formaLancamento = {}; // batch header 012-013 instead of the modality, when given
};

enum class Numeracao : std::uint8_t { PorSegmento, PorItem };
enum class HeaderArquivo : std::uint8_t { NoPrimeiroLote, AntesDosLotes };
enum class HeaderLote : std::uint8_t { NoInicioDoLote, NoPrimeiroItem };

struct LeiauteCnab240 {
    const Registro *headerArquivo;
    const Registro *headerLote;
    const Registro *trailerLote;
    const Registro *trailerArquivo;
    std::span<const RotaSegmentos> rotas;
    ValoresItem (*valores)(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje);
    double (*valorLote)(const ContextoRegistro &);                 // what an item adds to the batch total
    double (*valorGravado)(const ContextoRegistro &);              // null: ValorGravado stays 0
    const Registro *(*formaTrailerLote)(const ContextoRegistro &); // null: trailerLote
    QStringList (*consultaLote)(const ItemRow &lote);              // the lines added to SQLBaseArquivo
    Numeracao numeracao = Numeracao::PorSegmento;
    HeaderArquivo headerArquivoEm = HeaderArquivo::NoPrimeiroLote;
    // NoPrimeiroItem: a batch without items gets its header before its trailer all the same.
    HeaderLote headerLoteEm = HeaderLote::NoInicioDoLote;
    // What an item adds to the batch sums of its trailer; null: nothing.
    double (*acrescimoLote)(const ContextoRegistro &) = nullptr;
    double (*descontoLote)(const ContextoRegistro &) = nullptr;
    // ValorTotal: valor_total of the payment's first item row (the item query), or 0.
    bool valorTotalDoPrimeiroItem = false;
    // The pre-check refuses an item whose segment writes the payee's CNPJ/CPF empty: the layouts
    // whose profile has no CNPJ and CPF rules.
    bool exigeInscricaoFavorecido = false;
    // The layouts whose profile has the CNPJ and CPF rules: where the item's route writes the payee's
    // CNPJ/CPF, a missing one refuses the item and the written one is checked by those rules. Their own
    // fields of it by name, beside those of cnab240::InscricaoFavorecido.
    bool recusaInscricaoVazia = false;
    std::span<const std::string_view> camposInscricaoFavorecido = {};
    // The item's amount to pay, which the pre-check refuses below zero (as it refuses what the item
    // adds to its batch); null: the amount less the additions plus the discounts (cnab240::ValorPago),
    // for the layouts whose item amount is the gross one.
    double (*valorAPagar)(const ContextoRegistro &) = nullptr;
};

// nullptr when the layout has no segments for the modality.
const RotaSegmentos *RotaDaModalidade(const LeiauteCnab240 &leiaute, const QString &modalidade);

// The layout's own refusals for one item, logged after the profile's rules: a modality the routing
// table cannot write, a DARF Simples item without accumulated gross revenue (its percentage would
// divide by zero), an amount to pay below zero, a bar code longer than its field (a due date past
// the due-date factor's range), named with its field and record, and, where the layout asks, an
// empty payee CNPJ/CPF that a segment writes; and the first item that takes its batch past 99,999
// records or the file past 999,999 (ContaRegistrosCnab240). An empty modality is left to ModalidadeVazia.
void RecusasCnab240(const LeiauteCnab240 &leiaute, const ItemRow &item, AmbienteRegras &ambiente,
                    const std::function<void(const QString &mensagem)> &registra);

// The item's segments built as its batch will write them: a bar code or a value longer than its
// field, an agency or account that is no number, an empty payee CNPJ/CPF where the layout asks for
// one, each refused naming its field (part of RecusasCnab240).
void RecusaCamposCnab240(const LeiauteCnab240 &leiaute, const ItemRow &item, AmbienteRegras &ambiente,
                         const std::function<void(const QString &mensagem)> &registra);

// The refusal of an item whose amount to pay (the amount paid, or what its batch adds when lower)
// is below zero, for the payment's date; true when it refused the item.
bool RecusaValorNegativoCnab240(const LeiauteCnab240 &leiaute, const ItemRow &item, AmbienteRegras &ambiente,
                                const std::function<void(const QString &mensagem)> &registra);

// Counts the item's records in its batch (its modality and service) and in the file, and refuses the
// first item that takes a batch past the 99,999 records its sequence field numbers, or the file past
// the 999,999 its trailer counts, naming the payment and the limit: the file would be written with a
// longer line and refused after it.
void ContaRegistrosCnab240(const LeiauteCnab240 &leiaute, const ItemRow &item, AmbienteRegras &ambiente,
                           const std::function<void(const QString &mensagem)> &registra);

// The writing of a CNAB 240 generator: the file written from the layout description through the frame's
// GravaLinha, then the counters handed to the confirmation form and the frame.
void GravaArquivoCnab240(const LeiauteCnab240 &leiaute, FrameRemessa &frame);

// The whole run: IniciaEnvio to FechaERegistra of the frame with the profile's rules and the layout's refusals.
void GeraCnab240(const PerfilGerador &perfil, const LeiauteCnab240 &leiaute, TF_Enviar_Pagamento_Banco **F_Enviar,
                 TF_Enviar_Pagamento_Banco_Senha *F_Senha, const ServicosRemessa &servicos);

// Field sources and policies the bank variants share with the reference layout.
namespace cnab240 {

// The value times 100, rounded, as a plain integer (the field's rule zero-fills it); a negative
// value is a minus sign and 18 digits, longer than any amount field.
QString Centavos(double valor);
// "DDMMYYYY"; a null date gives the empty text.
QString Data(const ItemRow &linha, const QString &coluna);
// The payee's CNPJ or CPF for a field of 14 or 15 characters: its digits, the first n; an
// alphanumeric CNPJ (12 letters or digits, then 2 check digits, as valid from July 2026) keeps its
// letters, upper-cased, its punctuation removed. The 14-character form is the one a payee cannot
// go without: the pre-check refuses an item whose segment writes it empty.
QString InscricaoFavorecido(const ContextoRegistro &contexto);
QString InscricaoFavorecido15(const ContextoRegistro &contexto);
QString InscricaoAlfanumerica(const QString &texto, int n);
// tipo followed by sequencial_item_pagamento, trimmed (for example D1234).
QString ChaveItem(const ItemRow &item);
// The bar-code standard's due-date factor for a day number.
int FatorVencimento(rtl::TDateTime vencimento);
// Segment J positions 018-061 before the field's zero-fill; without a document value the due-date
// factor comes from DATA_VENCIMENTO_ORIGINAL, or from the column given.
QString CodigoBarras(const ContextoRegistro &contexto);
QString CodigoBarras(const ContextoRegistro &contexto, const QString &colunaVencimento);
// The FEBRABAN sum: gross, additions and discounts of a title; a transfer has neither.
ValoresItem ValoresFebraban(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje);
// The item amount, to the batch total.
double ValorDoItem(const ContextoRegistro &contexto);
// The amount paid: the item amount less the additions plus the discounts.
double ValorPago(const ContextoRegistro &contexto);
// "WHERE V.MODALIDADE_PAGAMENTO = ..." then the finalidade_doc line or its "is null" form.
QStringList ConsultaPorModalidade(const ItemRow &lote);
// "WHERE V.FINALIDADE_DOC = ..." then the modality line; an empty finalidade_doc selects nothing.
QStringList ConsultaPorFinalidade(const ItemRow &lote);

} // namespace cnab240

} // namespace kf::remittance

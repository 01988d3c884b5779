#pragma once
// A small data set for the demo host and the tests: one company, suppliers with valid and invalid CPF
// and CNPJ, one paying account per bank layout with its parameters, and payment batches.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kf::host {

// Keys of the demo rows that tests name.
namespace demo {
inline constexpr int kEmpresa = 1;
inline constexpr int kFornecedorCnpjValido = 10, kFornecedorCpfValido = 11, kFornecedorCnpjInvalido = 12,
                     kFornecedorCpfInvalido = 13;
// Paying accounts, one per generator: Bradesco PAGFOR, Safra, Banco do Brasil, Citibank, HSBC, Itaú,
// Real, Unibanco, Santander, Bradesco CNAB 240, generic CNAB 240 (Caixa).
inline constexpr int kContaBradesco = 1, kContaSafra = 2, kContaBrasil = 3, kContaCitibank = 4, kContaHsbc = 5,
                     kContaItau = 6, kContaReal = 7, kContaUnibanco = 8, kContaSantander = 9,
                     kContaBradescoCnab240 = 10, kContaCnab240 = 11;
// The clean Bradesco batch (two titles and a transfer) and the one with an invalid CNPJ item.
inline constexpr int kPagamentoBradesco = 1, kPagamentoBradescoInconsistente = 2;
// A Bradesco batch whose one title has a modality the PAGFOR layout has no text for: its line comes out
// short, the written-file check refuses the file and nothing is recorded.
inline constexpr int kPagamentoBradescoRecusadoNaConferencia = 4;
// The Safra batch (a TED, a cheque and a boleto) and the Citibank one (payees at Citibank and at
// another bank, an administrative cheque).
inline constexpr int kPagamentoSafra = 23, kPagamentoCitibank = 24;
// The Unibanco batch: one item of each of its nine detail layouts.
inline constexpr int kPagamentoUnibanco = 27;
// The Itaú batch (credits to payees at 341 and at another bank, a PIX transfer, a boleto, a DARF, a
// bill with its typeable line) and the Santander one (credits, an identified credit order, a boleto,
// a state tax, a bill).
inline constexpr int kPagamentoItau = 26, kPagamentoSantander = 29;
// The Banco do Brasil batch (credits to payees at bank 1 and elsewhere, a boleto with service 98, an
// FGTS bill) and the Real one (credits with additions and discounts, a boleto, a vehicle tax).
inline constexpr int kPagamentoBrasil = 30, kPagamentoReal = 35;
// The HSBC batch (credits to payees at 399 and elsewhere, an INSS item, a boleto) and the Bradesco
// CNAB 240 one, a PIX remittance (a TED, a PIX payment to a key, a boleto to 237, an FGTS bill).
inline constexpr int kPagamentoHsbc = 39, kPagamentoBradescoCnab240 = 37;
// The generic CNAB 240 batch of account 11: a credit, a boleto and an FGTS bill.
inline constexpr int kPagamentoCnab240 = 3;
// Payment n + 100 is the one-title batch of account n, for n from 2 to 11.
inline constexpr int kPagamentoDaConta = 100;
inline constexpr int kTituloLiquidado = 5; // settled already, in no batch
// The items the demo return files answer, in payment kPagamentoRetorno of the generic CNAB 240
// account (title n and modality n for item n): a confirmed line, a rejected one, one without a payment
// date, one whose item is marked 'O' already, and the lines each reader treats apart. No item has the
// number kItemRetornoInexistente.
inline constexpr int kPagamentoRetorno = 280;
inline constexpr int kItemRetornoConfirmado = 2801, kItemRetornoRejeitado = 2802, kItemRetornoSemData = 2803,
                     kItemRetornoMarcado = 2804, kItemRetornoSegmento = 2805, kItemRetornoAgendado = 2806;
inline constexpr int kItemRetornoInexistente = 2899;
// The items the PAGFOR, HSBC, Unibanco and Safra demo returns answer, in payment
// kPagamentoRetornoBancos (title n and modality n for item n): a confirmed line, a rejected one, two
// that each reader treats apart, one marked 'O' already, and the item of the tracked title's modality
// (its tracking code kRastreioRetorno). Transfer item kTransferenciaRetorno can be matched,
// kTransferenciaRetornoMarcada is marked 'O'.
inline constexpr int kPagamentoRetornoBancos = 290;
inline constexpr int kItemBancosConfirmado = 2901, kItemBancosRejeitado = 2902, kItemBancosTerceiro = 2903,
                     kItemBancosMarcado = 2904, kItemBancosQuarto = 2905, kItemBancosRastreado = 2906;
inline constexpr const char *kRastreioRetorno = "BR2906000000001";
inline constexpr int kTransferenciaRetorno = 2911, kTransferenciaRetornoMarcada = 2912;
} // namespace demo

// The statements; remittanceDirectory ends with the path separator.
QStringList DemoDataStatements(const QString &remittanceDirectory);

} // namespace kf::host

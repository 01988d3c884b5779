#pragma once
// The host's payables: the payable title with every column the title screens read and write, what its
// list joins and derives (currencies and their quotes, kinds and the users allowed them, companies a
// user may see, approvals, payments, exchange contracts, contracts, the export invoices behind a
// purchase invoice), the parameters its rules read, and their demo rows.

#include <QStringList>

namespace kf::host {

namespace demo {
// The database user of the demo session and the user who created the titles marked as another's.
inline constexpr const char *kUsuario = "KOVRA";
inline constexpr const char *kOutroUsuario = "MARIA";
// Companies: 1 and 2 are permitted to the demo user, 3 is not.
inline constexpr int kEmpresa2 = 2, kEmpresaOculta = 3;
// Currencies: the national one (MOEDA_NACIONAL) and two foreign ones with quotes.
inline constexpr int kIndiceReal = 1, kIndiceDolar = 2, kIndiceEuro = 3;
// Kinds: DUP, TIT and NF are allowed to the demo user, REC is not.
inline constexpr int kEspecieDup = 1, kEspecieTit = 2, kEspecieNf = 3, kEspecieRec = 4;
// The list's titles (all of company 1 unless named): due dates are relative to the day the demo
// database is made.
inline constexpr int kTituloAberto = 3401;        // open, due in 10 days, national, two modalities
inline constexpr int kTituloDolar = 3402;         // open, due in 20 days, in dollars, an export invoice behind it
inline constexpr int kTituloVencido = 3403;       // open, due 5 days ago
inline constexpr int kTituloLiquidado2 = 3404;    // settled yesterday by two payments, due a week ago
inline constexpr int kTituloEmpresa2 = 3405;      // company 2, open, due in 15 days, seen ('V')
inline constexpr int kTituloAprovado = 3406;      // open, due in 12 days, approved ('A')
inline constexpr int kTituloReprovado = 3407;     // open, due in 8 days, rejected ('R')
inline constexpr int kTituloPagfor = 3408;        // open, due 3 days ago, an electronic-payment item without return
inline constexpr int kTituloOutroUsuario = 3409;  // open, due in 9 days, created by kOutroUsuario
inline constexpr int kTituloEmpresaOculta = 3410; // company 3, open, due in 10 days: never shown
inline constexpr int kTituloEspecieRec = 3411;    // kind REC, open, due in 10 days: not allowed to the user
inline constexpr int kTituloCliente = 3412;       // owed to the receivables' customer, open, due in 30 days
inline constexpr int kTituloEuro = 3413;          // open, due in 25 days, in euros, an exchange contract
inline constexpr int kOrdemVenda = 501;
// The payment modalities' titles, open and due in 10 days, under numbers the list's tests never search.
inline constexpr int kTituloSemModalidade = 3440; // "M-40", 120.00, no modality row
inline constexpr int kTituloModalidades = 3441;   // "M-41", 300.00: a stored credit of 100.00, one of 50.00
                                                  // settled by a payment, one of 30.00 the bank rejected
inline constexpr int kFornecedorSemBanco = 25;    // no bank; its entity's active account is at bank 104
inline constexpr int kTituloFavorecido = 3444;    // "M-44", 90.00, on supplier 10 ('J'), favoured party 11 ('F')
inline constexpr int kTituloConta237 = 3445;      // "M-45", 75.00, on kFornecedorConta237
inline constexpr int kFornecedorConta237 = 26;    // bank 237, agency 1234-5, account 9876-0
// Bar codes: a boleto at 341 ("31", bar-code type 3, no code yet) and a bill at Santander ("11", no code
// yet); a bill at Santander whose code is already split into its row.
inline constexpr int kTituloBoleto341 = 3446; // "M-46", 123.45, modality kModalidadeBoleto341
inline constexpr int kModalidadeBoleto341 = 3461;
inline constexpr int kTituloContas33 = 3447; // "M-47", 150.00, modality kModalidadeContas33
inline constexpr int kModalidadeContas33 = 3471;
inline constexpr int kTituloContasDividido = 3448; // "M-48", 87.65, modality kModalidadeContasDividido
inline constexpr int kModalidadeContasDividido = 3481;
// The per-bank pages: a Banco do Brasil boleto ("31", no boleto bank yet), a Sicoob credit ("01", payee
// 341 0745-0 0054321-2) and a Banrisul PIX transfer ("45", e-mail key).
inline constexpr int kTituloBoletoBB = 3460; // "M-60", 200.00, modality kModalidadeBoletoBB
inline constexpr int kModalidadeBoletoBB = 3601;
inline constexpr int kTituloCreditoSicoob = 3461; // "M-61", 100.00, modality kModalidadeCreditoSicoob of 80.00
inline constexpr int kModalidadeCreditoSicoob = 3611;
inline constexpr int kTituloPixBanrisul = 3462; // "M-62", 65.00, modality kModalidadePixBanrisul
inline constexpr int kModalidadePixBanrisul = 3621;
// A PIX QR code at Itaú ("47") of supplier 10, whose e-mail key the supplier's record holds.
inline constexpr int kTituloPixQrCodeItau = 3463; // "M-63", 40.00, modality kModalidadePixQrCodeItau
inline constexpr int kModalidadePixQrCodeItau = 3631;
} // namespace demo

// Tables, views and sequences; run before the views of the remittance items, which read the titles.
QStringList PayablesSchemaStatements();
// The demo rows, after the other demo rows (the remittance titles get their kind, currency and
// collection place here).
QStringList PayablesDemoStatements();

} // namespace kf::host

#pragma once
// kovra-host's payment modalities of a title:
//   modalidades   the title list through ex_titulo_pagar, not modal. With a display it is the real
//                 window: "&Altera" on a title and its tab "Modalidade Pagamento" are the user's.
//                 Without one the host works the windows as a user would, each step under "== ":
//                 the title M-40 (120,00, no modality) opened with "&Altera" on the tab "Modalidade
//                 Pagamento", with its "Valor Carteira" and the grid's rows; "Ad&iciona": the
//                 modality editor's caption and the defaults it shows, paying bank 341, a value of
//                 50,00 and "&Grava"; the grid and "Valor Carteira" again; "&Modifica" on that row
//                 with 150,00 and "&Grava": the refusal is printed and the value typed back, the
//                 editor left; the grid once more; then the title is saved. In the same editor the
//                 paying banks 97 (no electronic payment) and 77 (no layout) are refused, F3 lists the
//                 paying banks, 237 (on CNAB 240 for the run, put back afterwards) and 341 show their
//                 pages. M-45: a new row at 341 proposes the supplier's account, another account is
//                 written back with "&Atualizar Fornecedor" and the next new row proposes it. M-44: a
//                 new row proposes the favoured party's account and person type, read-only. M-46:
//                 "&Modifica" on its boleto at 341 shows the slip tab; the boleto's bar code typed and
//                 Enter split it into the boleto-field grid by bar-code type 3; "&Grava"; the same code
//                 with its last digit changed is refused with the check-digit message. M-47:
//                 "&Modifica" on its bill at Santander shows the bills tab; the bill's bar code typed
//                 fills the four blocks, the value and the due date; "&Grava".
//                 Before M-46's typed code, its boleto row with the reader of the demo station (ClientName "KOVRA-DEMO"
//                 for the step, its settings row pointed at a pseudo-terminal and put back afterwards,
//                 also on failure): a code written on the other end with CR LF shown in the Itaú
//                 bar-code edit, Enter and "&Grava", the stored columns read back; then, with the
//                 station's device missing, the reader's error and the editor saving the row.
//                 M-41, with 237 on its demo layout CNAB 500 for these steps: with the supplier's
//                 account inactive, a new row at 399 on "Arrecadação de Tributos Federais" with a known
//                 and then an unknown INSS code, saved as "Crédito Administrativo" with the payee bank
//                 399 it proposes; the account active again, a new row at 237 on the PagFor page's "Título de Terceiro (Boleto Bancário)", F3 in the boleto's
//                 bank with the search's rows, 341 picked with its default type, a bar code typed and
//                 split with Enter, and "&Grava".
//                 Last, M-40 again, new rows of 10,00: at 41 "Transferências via PIX" from Banrisul's
//                 list shows the PIX panel with channel "009" and the supplier's key; at 341 "PIX
//                 TRANSFERÊNCIA" takes the supplier's key; at 33 "Crédito em Conta Corrente" tells the
//                 237 supplier needs a Santander account and pays bank 33; at 33 "Tributo - DARF
//                 Normal" warns of the remark on the title's electronic payment and keeps the choice;
//                 each "&Grava".
//                 The per-bank pages: M-60 at Banco do Brasil ("31"), boleto bank 237 typed on the
//                 slip tab gives its default type and grid, its bar code typed and Enter split it,
//                 "&Grava"; M-61 at Sicoob, payee bank 999 refused, then a new row at HSBC whose
//                 boleto sheet's "Cadastrar Bancos" opens the bank register, the row left unsaved;
//                 M-62 at Banrisul, PIX with an e-mail key: a key without "@" refused. M-63, a PIX QR
//                 code at 341: "&Atualizar Fornecedor" on the row the show step left without a key or an
//                 account is refused, and the supplier's key columns are printed as they stand after it.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kf::hostapp {

// Exit status 0; a failure raises (the library's exception, or std::runtime_error when the window
// does not show what a user would work).
int Modalidades(void *library, QSqlDatabase &db, const QString &reportsFolder, const QStringList &arguments,
                bool headless);

} // namespace kf::hostapp

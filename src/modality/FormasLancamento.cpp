// The fixed forma-de-lançamento lists of the modality editor's pages and the one routine that applies
// an item to the form, for the list's choice and for the form's showing alike.

#include "modality/FormasLancamento.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <functional>

namespace kf::modality {

// The named steps of the lists' items (U_Titulo_Pagar_Detalhe_Modalidade_FormasLancamento.cpp).
namespace formas {
// These steps are the rotina of single items in the lists below. AplicaEstadoForma calls a rotina
// last, so the PIX steps start with the payee account columns already cleared, and ContaSantander
// with CODIGO_COMPENSACAO already "000".
void PixTransferenciaItau(TF_Titulo_Pagar_Detalhe_Modalidade &f);
void PixQrCodeItau(TF_Titulo_Pagar_Detalhe_Modalidade &f);
void PixTransferenciaBradesco(TF_Titulo_Pagar_Detalhe_Modalidade &f);
void PixQrCodeBradesco(TF_Titulo_Pagar_Detalhe_Modalidade &f);
void ContaSantander(TF_Titulo_Pagar_Detalhe_Modalidade &f);
void FgtsReal(TF_Titulo_Pagar_Detalhe_Modalidade &f);
} // namespace formas

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using Q = QuandoEscreve;

// Dereferences f.MainTable without a test, so whatever calls this, the item routines included,
// needs the form's table assigned.
db::Field &coluna(F &f, const char *nome) { return f.MainTable->FieldByName(QLatin1String(nome)); }
// Null reads as 0, which lets the "> 0" tests of boletoPagfor and exibeBoletoHsbc turn away an
// empty bank and bank 0 alike.
double numero(F &f, const char *nome) {
    const db::Field &c = coluna(f, nome);
    return c.IsNull() ? 0 : c.AsFloat();
}

// The PagFor page.

// "DOC", "TED CIP" and "TED STR": the DOC/TED kind shows its finality groups.
void docTed(F &f) { f.QuarnoRadioGroup2Click(nullptr); }
// A boleto of a known payee bank: its name, its default bar-code type and the grid.
void boletoPagfor(F &f) {
    // A row with no payee bank skips the exit handler. The handler is called by hand with a null
    // sender, the same as if the user had left the bank edit.
    if (numero(f, "CODIGO_BANCO_FORNECEDOR") > 0) f.edBancoExit(nullptr);
}
// The DDA panel for a payee bank other than 237.
void ddaPagfor(F &f) {
    // Null is tested apart from the number, because an empty bank must hide the panel as 237 does:
    // null hides it, 237 hides it, 341 shows it.
    const db::Field &banco = coluna(f, "CODIGO_BANCO_FORNECEDOR");
    if (auto *p = Componente<ui::Control>(f, "Panel14")) p->SetVisible(!banco.IsNull() && banco.AsFloat() != 237);
}

// TIPO_DOCUMENTO is bound to insert, so choosing the item again on a row being edited keeps the
// stored type. The null value of INSTRUCAO makes EscreveForma clear that column instead of writing
// a text.
constexpr EscritaForma kTipoDocumento[] = {{"TIPO_DOCUMENTO", "05", Q::Insercao}, {"INSTRUCAO", nullptr}};
// Used by the choice of "TED CIP" but not by its showing, so opening an existing row cannot
// overwrite its CAMPO_LIVRE.
constexpr EscritaForma kTedCip[] = {{"CAMPO_LIVRE", "C", Q::Insercao}};

// Enabled for the DOC and both TED items. A state can enable controls but has no list that
// disables them, so these groups stay enabled when another item is applied afterwards, unless
// other code turns them off.
constexpr const char *kDocHabilita = "QuarnoRadioGroup2 QuarnoRadioGroup3 QuarnoRadioGroup4";

// Shares TabSheet_cc with kRealTime, and the two show and hide the same four controls the opposite
// way round. Both halves must be listed, since a control that a state doesn't name keeps what the
// previous item left. The same state also serves the showing, so its writes run there too.
constexpr EstadoForma kCreditoConta = {.aba = "TabSheet_cc",
                                       .legenda = "Crédito em Conta Corrente",
                                       .mostra = "Label45 QuarnoRadioGroup5",
                                       .esconde = "Label3 QuarnoDBDateTimeEdit1",
                                       .editaveis = "DBEdit1",
                                       .escritas = kTipoDocumento};
// With no legenda the sheet keeps the caption it has, unlike TabSheet_cc and TabSheet_doc, which
// are shared by several items and must be renamed by each.
constexpr EstadoForma kChequeOp = {.aba = "TabSheet_ChequeOp", .leitura = "DBEdit1"};
// DOC hides the Label2 pair that both TED states show on this same sheet. A new item on
// TabSheet_doc has to settle that pair, the caption and DBEdit1, or it inherits them from the item
// applied before.
constexpr EstadoForma kDoc = {.aba = "TabSheet_doc",
                              .legenda = "DOC - Documento de Ordem de Crédito",
                              .esconde = "Label2 QuarnoDBDateTimeEdit4",
                              .habilita = kDocHabilita,
                              .editaveis = "DBEdit1",
                              .rotina = docTed};
// The mirror of kCreditoConta: going from "01" to "05" keeps the sheet, renames it, brings Label3
// and its date edit back and hides Label45 with its radio group.
constexpr EstadoForma kRealTime = {.aba = "TabSheet_cc",
                                   .legenda = "Crédito em Conta Corrente Real Time",
                                   .mostra = "Label3 QuarnoDBDateTimeEdit1",
                                   .esconde = "Label45 QuarnoRadioGroup5",
                                   .editaveis = "DBEdit1"};
// Differs from kTedCipExibe by the CAMPO_LIVRE write alone. A change to the controls of one
// belongs in the other as well, or choosing "07" and showing a "07" row will look different.
constexpr EstadoForma kTedCipEstado = {.aba = "TabSheet_doc",
                                       .legenda = "TED CIP",
                                       .mostra = "Label2 QuarnoDBDateTimeEdit4",
                                       .habilita = kDocHabilita,
                                       .leitura = "DBEdit1",
                                       .escritas = kTedCip,
                                       .rotina = docTed};
constexpr EstadoForma kTedCipExibe = {.aba = "TabSheet_doc",
                                      .legenda = "TED CIP",
                                      .mostra = "Label2 QuarnoDBDateTimeEdit4",
                                      .habilita = kDocHabilita,
                                      .leitura = "DBEdit1",
                                      .rotina = docTed};
// Same sheet and controls as TED CIP, but DBEdit1 is editable here and read-only there, so both
// states have to set it explicitly.
constexpr EstadoForma kTedStr = {.aba = "TabSheet_doc",
                                 .legenda = "TED STR",
                                 .mostra = "Label2 QuarnoDBDateTimeEdit4",
                                 .habilita = kDocHabilita,
                                 .editaveis = "DBEdit1",
                                 .rotina = docTed};
// The routine comes after the sheet is active and DBEdit1 is read-only, and does nothing for a row
// that has no payee bank yet.
constexpr EstadoForma kBoletoPagfor = {.aba = "TabSheet_terceiro", .leitura = "DBEdit1", .rotina = boletoPagfor};
// Used for the choice alone. ddaPagfor then decides whether Panel14 is visible from the row's
// payee bank, so the panel follows the data and not the item.
constexpr EstadoForma kDda = {.aba = "TabDDA", .legenda = "Rastreamento de Titulos (DDA)", .rotina = ddaPagfor};

// The showing applies the choice's state, but gives "TED CIP" no CAMPO_LIVRE and sets nothing for "30".
constexpr ItemFormaLancamento kPagfor[] = {
    {"Crédito Conta Corrente", "01", kCreditoConta, true, kCreditoConta},
    {"Cheque OP - Ordem Pagamento", "02", kChequeOp, true, kChequeOp},
    {"DOC - Documento Ordem de Crédito", "03", kDoc, true, kDoc},
    {"Crédito Conta Corrente Real Time", "05", kRealTime, true, kRealTime},
    {"TED CIP", "07", kTedCipEstado, true, kTedCipExibe},
    {"TED STR", "08", kTedStr, true, kTedStr},
    {"Título de Terceiro (Boleto Bancário)", "31", kBoletoPagfor, true, kBoletoPagfor},
    {"Rastreamento de Titulo (DDA)", "30", kDda},
};

// The two sheet lists differ by TabDDA. Choosing "07" leaves TabSheet_doc visible and hides the
// other four sheets, TabDDA among them; showing a "07" row hides three and leaves TabDDA as it
// was. A new sheet must be added here, or it will never be shown or hidden by the items.
constexpr ListaFormaLancamento kListaPagfor = {237,
                                               "DBComboBox1",
                                               "PageControl2",
                                               "TabSheet_cc TabSheet_doc TabSheet_terceiro TabSheet_ChequeOp TabDDA",
                                               "TabSheet_cc TabSheet_doc TabSheet_terceiro TabSheet_ChequeOp",
                                               kPagfor};

// The HSBC page.

constexpr const char *kInss = "Label17 DBEdit11 DBText4 SpeedButton9";
// DBEdit7 and DBEdit9 are freed or locked together, as are DBEdit8 and DBEdit10 in kConta. "02"
// frees this pair and locks the other, and "05" does the reverse.
constexpr const char *kAgencia = "DBEdit7 DBEdit9";
constexpr const char *kConta = "DBEdit8 DBEdit10";
// The union of the two pairs above. The account sheet's states place all four edits in either
// livres or travados, so neither the read-only flag nor the colour is left over from the item
// applied before.
constexpr const char *kAgenciaConta = "DBEdit7 DBEdit9 DBEdit8 DBEdit10";

// The payee bank 399 where the row has none, then the account sheet's bank exit.
void bancoPadraoHsbc(F &f) {
    // Held by reference, so the assignment below goes straight into the row.
    db::Field &banco = coluna(f, "CODIGO_BANCO_FORNECEDOR");
    // Null alone is replaced: a payee bank already in the row, say 341, is kept even though the
    // item credits an account sheet of bank 399.
    if (banco.IsNull()) banco.SetAsInteger(399);
    // Has to follow the default, so that the exit handler finds 399 in the row and not an empty
    // bank.
    f.DBEdit6Exit(nullptr);
}
// The boleto of the bank itself: 399 where the row has no payee bank, then the boleto bank's exit.
void boletoHsbc(F &f) {
    // Same default as bancoPadraoHsbc, but ended by the exit of DBEdit13, the bank edit of the
    // boleto sheet. Mixing up the two handlers would refresh the wrong sheet.
    db::Field &banco = coluna(f, "CODIGO_BANCO_FORNECEDOR");
    if (banco.IsNull()) banco.SetAsInteger(399);
    f.DBEdit13Exit(nullptr);
}
// A boleto of another bank: the bank itself is no payee bank here.
void outrosBancosHsbc(F &f) {
    // Undoes the default of the neighbouring item: choosing "30" on an empty row puts 399 in, and
    // going on to "31" clears it again. Another bank, such as 341, is left alone, and no exit
    // handler is run.
    db::Field &banco = coluna(f, "CODIGO_BANCO_FORNECEDOR");
    if (!banco.IsNull() && banco.AsFloat() == 399) banco.Clear();
}
// Shared by the showings of "30" and "31". It gives no default bank and clears none itself; it
// just runs the exit handler when the row already has a bank above 0.
void exibeBoletoHsbc(F &f) {
    if (numero(f, "CODIGO_BANCO_FORNECEDOR") > 0) f.DBEdit13Exit(nullptr);
}

// INSS off: the code and its id cleared.
constexpr EscritaForma kSemInss[] = {{"CODIGO_PARAMETRO_PAG_INSS", nullptr}, {"ID_PARAMETRO_PAGAMENTO_INSS", nullptr}};
// TIPO_CONTA is bound to insert here, while kPoupanca's "2" carries no such mark. An edited row
// that already has another account type therefore keeps it when "01" is chosen.
constexpr EscritaForma kContaCorrente[] = {
    {"TIPO_CONTA", "1", Q::Insercao}, {"CODIGO_PARAMETRO_PAG_INSS", nullptr}, {"ID_PARAMETRO_PAGAMENTO_INSS", nullptr}};
// Clears the INSS pair as kSemInss does, because this item hides the INSS controls and a value
// left behind could no longer be seen on the sheet.
constexpr EscritaForma kPoupanca[] = {
    {"TIPO_CONTA", "2"}, {"CODIGO_PARAMETRO_PAG_INSS", nullptr}, {"ID_PARAMETRO_PAGAMENTO_INSS", nullptr}};
// The INSS pair is not cleared, since this is the one account-sheet item that shows the INSS
// controls.
constexpr EscritaForma kTributos[] = {{"FINALIDADE_DOC", "95"}};
// Written by the choice of both boleto items, "30" and "31"; their showings carry no writes.
constexpr EscritaForma kLiquidacao[] = {{"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "1"}};

// The account sheet's items: the showing sets the same controls, but writes nothing, gives no bank
// default and runs no bank exit.
#define KF_CONTA_HSBC(legenda_, editaveis_, livres_, travados_)                                                        \
    .aba = "TabSheet1", .legenda = legenda_, .esconde = kInss, .editaveis = editaveis_, .livres = livres_,             \
    .travados = travados_
// The order of effects matters: kContaCorrente is written first, then bancoPadraoHsbc fills an
// empty bank with 399 and runs the exit handler. The macro supplies the sheet, hides the INSS
// controls and passes on the three lists of edits.
constexpr EstadoForma kHsbcCorrente = {
    KF_CONTA_HSBC("Crédito em Conta Corrente", "QuarnoDBRadioGroup12 DBEdit3", kAgenciaConta, nullptr),
    .escritas = kContaCorrente, .rotina = bancoPadraoHsbc};
// Holds the controls of kHsbcCorrente without writes or routine, so opening a row leaves its
// columns untouched. The same split is repeated for the other HSBC pairs.
constexpr EstadoForma kHsbcCorrenteExibe = {
    KF_CONTA_HSBC("Crédito em Conta Corrente", "QuarnoDBRadioGroup12 DBEdit3", kAgenciaConta, nullptr)};
// The agency pair can be typed, while the account pair is read-only and gets the menu colour.
// Locking changes the controls only: values already in the account columns stay in the row.
constexpr EstadoForma kHsbcAdministrativo = {
    KF_CONTA_HSBC("Crédito Administrativo", "QuarnoDBRadioGroup12", kAgencia, kConta), .escritas = kSemInss,
    .rotina = bancoPadraoHsbc};
// Also makes DBEdit3 editable. The choice doesn't name that control, so there it keeps whatever
// state it had.
constexpr EstadoForma kHsbcAdministrativoExibe = {
    KF_CONTA_HSBC("Crédito Administrativo", "QuarnoDBRadioGroup12 DBEdit3", kAgencia, kConta)};
// Has no routine, unlike the other choices on this sheet: an empty payee bank stays empty instead
// of becoming 399, and the bank exit is not run.
constexpr EstadoForma kHsbcDoc = {
    KF_CONTA_HSBC("DOC - Documento de Ordem de Crédito", "QuarnoDBRadioGroup12 DBEdit3", kAgenciaConta, nullptr),
    .escritas = kSemInss};
constexpr EstadoForma kHsbcDocExibe = {
    KF_CONTA_HSBC("DOC - Documento de Ordem de Crédito", "QuarnoDBRadioGroup12 DBEdit3", kAgenciaConta, nullptr)};
// The reverse of "02": the account pair is free and the agency pair locked.
constexpr EstadoForma kHsbcPoupanca = {
    KF_CONTA_HSBC("Crédito em Conta Poupança", "QuarnoDBRadioGroup12 DBEdit3", kConta, kAgencia), .escritas = kPoupanca,
    .rotina = bancoPadraoHsbc};
constexpr EstadoForma kHsbcPoupancaExibe = {
    KF_CONTA_HSBC("Crédito em Conta Poupança", "QuarnoDBRadioGroup12 DBEdit3", kConta, kAgencia)};
// A null livres means no edit is freed, because nomes turns a null list into an empty one. All
// four account edits are locked.
constexpr EstadoForma kHsbcChequeSalario = {
    KF_CONTA_HSBC("Emissão de Cheque Salário", "QuarnoDBRadioGroup12", nullptr, kAgenciaConta), .escritas = kSemInss,
    .rotina = bancoPadraoHsbc};
constexpr EstadoForma kHsbcChequeSalarioExibe = {
    KF_CONTA_HSBC("Emissão de Cheque Salário", "QuarnoDBRadioGroup12", nullptr, kAgenciaConta)};
#undef KF_CONTA_HSBC
// The one state here that shows the INSS controls and makes QuarnoDBRadioGroup12 read-only. The
// others on TabSheet1 hide those controls and make the group editable again, which is why they
// must keep naming both.
constexpr EstadoForma kHsbcTributos = {.aba = "TabSheet1",
                                       .legenda = "Arrecadação de Tributos Federeais",
                                       .mostra = kInss,
                                       .leitura = "QuarnoDBRadioGroup12",
                                       .travados = kAgenciaConta,
                                       .escritas = kTributos,
                                       .rotina = bancoPadraoHsbc};
constexpr EstadoForma kHsbcTributosExibe = {.aba = "TabSheet1",
                                            .legenda = "Arrecadação de Tributos Federeais",
                                            .mostra = kInss,
                                            .leitura = "QuarnoDBRadioGroup12",
                                            .travados = kAgenciaConta};
// By the time boletoHsbc runs the exit handler, the sheet is active and TIPO_CONTA and
// FINALIDADE_DOC are both "1".
constexpr EstadoForma kHsbcCarteira = {.aba = "TabSheet2",
                                       .legenda = "Liquidação de Títulos em Carteira de Cobrança no HSBC",
                                       .escritas = kLiquidacao,
                                       .rotina = boletoHsbc};
// Uses exibeBoletoHsbc in place of boletoHsbc, so showing a row without a payee bank does not put
// 399 into it.
constexpr EstadoForma kHsbcCarteiraExibe = {
    .aba = "TabSheet2", .legenda = "Liquidação de Títulos em Carteira de Cobrança no HSBC", .rotina = exibeBoletoHsbc};
// Shares sheet and writes with "30"; what sets it apart is the routine, which removes bank 399
// where the other one supplies it.
constexpr EstadoForma kHsbcOutros = {.aba = "TabSheet2",
                                     .legenda = "Liquidação de Títulos em Carteira de Cobrança em outros Bancos",
                                     .escritas = kLiquidacao,
                                     .rotina = outrosBancosHsbc};
constexpr EstadoForma kHsbcOutrosExibe = {
    .aba = "TabSheet2", .legenda = "Liquidação de Títulos em Carteira em outros Bancos", .rotina = exibeBoletoHsbc};

// The order of the rows is the order of TextosDaLista and the index ItemNaPosicao takes, so moving
// a row moves its text too. The blank last row, at position 8, has no code: ItemDoCodigo passes
// over it, and choosing it leaves the row's modality as it is.
constexpr ItemFormaLancamento kHsbc[] = {
    {"Crédito Conta Corrente", "01", kHsbcCorrente, true, kHsbcCorrenteExibe},
    {"Crédito Administrativo", "02", kHsbcAdministrativo, true, kHsbcAdministrativoExibe},
    {"DOC - Documento de Crédito", "03", kHsbcDoc, true, kHsbcDocExibe},
    {"Crédito em Conta Poupança", "05", kHsbcPoupanca, true, kHsbcPoupancaExibe},
    {"Emissão de Cheque Salário", "07", kHsbcChequeSalario, true, kHsbcChequeSalarioExibe},
    {"Arrecadação de Tributos Federais", "34", kHsbcTributos, true, kHsbcTributosExibe},
    {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30", kHsbcCarteira, true, kHsbcCarteiraExibe},
    {"Liquidação de Títulos em Carteira em outros Bancos", "31", kHsbcOutros, true, kHsbcOutrosExibe},
    {" ", nullptr},
};

// With no separate sheet list for the showing, ExibeFormaLancamento falls back to the same two
// sheets as the choice.
constexpr ListaFormaLancamento kListaHsbc = {399, "DBComboBox2", "PageControl3", "TabSheet1 TabSheet2", nullptr, kHsbc};

// The names of a blank-separated list.
QStringList nomes(const char *lista) {
    // A null list gives no names, so a state can leave out the lists it doesn't need. Latin-1 is
    // enough for component names, which are plain ASCII here.
    return lista ? QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts) : QStringList();
}

// A name that finds no component, or one that is no ui::Control, is skipped in silence:
// dynamic_cast gives null in both cases. A misspelt name in a table therefore raises no error and
// simply has no effect.
void paraCada(F &f, const char *lista, const std::function<void(ui::Control &)> &faz) {
    for (const QString &n : nomes(lista))
        if (auto *c = dynamic_cast<ui::Control *>(f.FindComponent(n))) faz(*c);
}

// Read-only for the kinds of control the pages bind to a column.
void somenteLeitura(ui::Control &c, bool sim) {
    // The first matching kind wins, and a control of none of the four kinds is left alone. A label
    // can thus stand in such a list without harm, but a new kind of bound control needs its own
    // branch to become read-only.
    if (auto *e = dynamic_cast<ui::TCustomEdit *>(&c))
        e->SetReadOnly(sim);
    else if (auto *g = dynamic_cast<ui::TDBRadioGroup *>(&c))
        g->SetReadOnly(sim);
    else if (auto *l = dynamic_cast<ui::TDBComboBox *>(&c))
        l->SetReadOnly(sim);
    else if (auto *x = dynamic_cast<ui::TcxCustomEdit *>(&c))
        x->SetReadOnly(sim);
}

// The payee's account (agency, account and their digits) cleared.
constexpr EscritaForma kLimpaConta[] = {{"CODIGO_AGENCIA_FORNECEDOR", nullptr},
                                        {"DIGITO_AGENCIA_FORNECEDOR", nullptr},
                                        {"CONTA_CORRENTE_FORNECEDOR", nullptr},
                                        {"DIGITO_CONTA_FORNECEDOR", nullptr}};
// A PIX payment: the payee bank and account cleared, and the QR code or the key with its type.
constexpr EscritaForma kPixTransferencia[] = {{"CODIGO_BANCO_FORNECEDOR", nullptr},
                                              {"BANCO_CREDITO", nullptr},
                                              {"CODIGO_AGENCIA_FORNECEDOR", nullptr},
                                              {"DIGITO_AGENCIA_FORNECEDOR", nullptr},
                                              {"CONTA_CORRENTE_FORNECEDOR", nullptr},
                                              {"DIGITO_CONTA_FORNECEDOR", nullptr},
                                              {"PIX_QRCODE", nullptr}};
// Clears the same six bank and account columns as the transfer, but drops the key and its type
// where the transfer drops PIX_QRCODE. Going from one PIX item to the other thus removes what the
// first had stored.
constexpr EscritaForma kPixQrCode[] = {{"CODIGO_BANCO_FORNECEDOR", nullptr},
                                       {"BANCO_CREDITO", nullptr},
                                       {"CODIGO_AGENCIA_FORNECEDOR", nullptr},
                                       {"DIGITO_AGENCIA_FORNECEDOR", nullptr},
                                       {"CONTA_CORRENTE_FORNECEDOR", nullptr},
                                       {"DIGITO_CONTA_FORNECEDOR", nullptr},
                                       {"TIPO_CHAVE", nullptr},
                                       {"CHAVE_PIX", nullptr}};
// Clears agency, account and their digits but keeps the payee bank. It names no sheet or control,
// so nothing on the page changes; the lists of banks 341, 237 and 33 share it.
constexpr EstadoForma kContaLimpa = {.escritas = kLimpaConta};

// Bank 341, Itaú.
constexpr ItemFormaLancamento kItau[] = {
    {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
    {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", kContaLimpa},
    {"DOC \"C\"", "03"},
    {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
    {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
    {"DOC \"D\"", "07"},
    {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", kContaLimpa},
    {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
    {"DARF NORMAL", "16"},
    {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
    {"DARF SIMPLES", "18"},
    {"IPTU", "19"},
    {"GARE - SP ICMS", "22"},
    {"IPVA", "25"},
    {"DPVAT", "27"},
    {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
    {"TED - OUTRO TITULAR", "41"},
    {"TED - MESMO TITULAR", "43"},
    {"CARTÃO SALÁRIO", "60"},
    {"PIX TRANSFERÊNCIA", "45", {.escritas = kPixTransferencia, .rotina = formas::PixTransferenciaItau}},
    {"PIX QR-CODE", "47", {.escritas = kPixQrCode, .rotina = formas::PixQrCodeItau}},
};

// Bank 237, the CNAB 240 page: most texts end in a tab.
constexpr ItemFormaLancamento kBradesco240[] = {
    {"Cadastro de favorecidos \t", "99"},
    {"Cartão Salário\t", "04"},
    {"Cheque Pagamento / Administrativo\t", "02", kContaLimpa},
    {"Crédito em Conta Corrente\t", "01"},
    {"Crédito em Conta Poupança\t", "05"},
    {"Débito em Conta Corrente\t", "50"},
    {"Depósito Judicial em Conta Corrente\t", "71"},
    {"Depósito Judicial em Poupança\t", "72"},
    {"DOC/TED\t", "03"},
    {"Extrato de Conta Corrente\t", "40"},
    {"Extrato de Conta Investimento\t", "73"},
    {"Extrato para Gestão de Caixa\t", "70"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"OP à Disposição\t", "10"},
    {"Pagamento com Autenticação\t", "20"},
    {"Pagamento de Contas e Tributos com Código de Barras\t", "11"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"Pix QR-CODE", "47", {.escritas = kPixQrCode, .rotina = formas::PixQrCodeBradesco}},
    {"Pix Transferência", "45", {.escritas = kPixTransferencia, .rotina = formas::PixTransferenciaBradesco}},
    {"TED - Mesma Titularidade \t", "43"},
    {"TED - Outra Titularidade \t", "41"},
    {"TED para Transferência de Conta Investimento\t", "44"},
    {"Tributo - DARF Normal\t", "16"},
    {"Tributo - DARF Simples\t", "18"},
    {"Tributo - DARJ\t", "21"},
    {"Tributo - DPVAT\t", "27"},
    {"Tributo - GARE-SP DR\t", "23"},
    {"Tributo - GARE-SP ICMS\t", "22"},
    {"Tributo - GARE-SP ITCMD\t", "24"},
    {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
    {"Tributo - IPTU - Prefeituras\t", "19"},
    {"Tributo - IPVA\t", "25"},
    {"Tributo - Licenciamento\t", "26"},
};

// Bank 33, Santander: the items that allow the title's electronic-payment observation.
constexpr EscritaForma kCompensacao000[] = {{"CODIGO_COMPENSACAO", "000"}};
// "01" writes "000" and "03" writes "700"; the other items write nothing here, so the column keeps
// its earlier value when one of them is chosen.
constexpr EscritaForma kCompensacao700[] = {{"CODIGO_COMPENSACAO", "700"}};
// Five rows, "01", "03", "05", "10" and "20", set observacao. They name their fields so that they
// can reach it without spelling out the showing's fields in between.
constexpr ItemFormaLancamento kSantander[] = {
    {.texto = "Crédito em Conta Corrente",
     .codigo = "01",
     .escolha = {.escritas = kCompensacao000, .rotina = formas::ContaSantander},
     .observacao = true},
    {.texto = "Transferências para outros bancos (DOC, TED CIP e TED STR)",
     .codigo = "03",
     .escolha = {.escritas = kCompensacao700},
     .observacao = true},
    {.texto = "Crédito em Conta Poupança", .codigo = "05", .observacao = true},
    {.texto = "Ordem de Pagamento/Recibo", .codigo = "10", .escolha = kContaLimpa, .observacao = true},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {.texto = "Caixa \"Autenticação\"", .codigo = "20", .observacao = true},
    {"Tributo - GARE SP ICMS", "22"},
    {"Tributo - GARE SP DR", "23"},
    {"Tributo - GARE SP ITCMD", "24"},
    {"Tributo - IPVA SP, RS e MG", "25"},
    {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
    {"Tributo - DPVAT SP, RS e MG", "27"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Liquidação de Títulos outros Bancos", "31"},
    {"Ordem de Crédito por Teleprocessamento - OCT", "35"},
};

// Bank 745, Citibank: the branch belongs to the administrative cheque only.
constexpr EscritaForma kLimpaFilial[] = {{"CODIGO_FILIAL", nullptr}};
// Given to all the items but "073", so leaving the administrative cheque for another item drops
// the branch it had.
constexpr EstadoForma kSemFilial = {.escritas = kLimpaFilial};
// The codes have three digits and are compared as whole texts, so a row holding "71" would not
// find "071".
constexpr ItemFormaLancamento kCitibank[] = {
    {"DOC COMPE", "071", kSemFilial},
    {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", kSemFilial},
    {"Cheque administrativo", "073"},
    {"Pagamento de título bancário (Ficha de Compensação)", "081", kSemFilial},
    {"TED (novo)", "083", kSemFilial},
};

// The contributor pair cleared.
#define KF_CONTRIBUINTE                                                                                                \
    {"TIPO_CONTRIBUINTE", nullptr}, { "ID_CONTRIBUINTE", nullptr }
// For items that do nothing but clear the pair. The macro expands to two entries, not to a whole
// array, so the lists below can splice it between their own writes.
constexpr EscritaForma kContribuinte[] = {KF_CONTRIBUINTE};
// Bound to insert: on a row being edited, choosing the item changes the modality and leaves the
// purpose already stored.
constexpr EscritaForma kFinalidade22Insercao[] = {{"FINALIDADE_DOC", "22", Q::Insercao}};
constexpr EscritaForma kFinalidade98Insercao[] = {{"FINALIDADE_DOC", "98", Q::Insercao}};

// Bank 356, Real.
constexpr EscritaForma kRealConta[] = {{"CODIGO_BANCO_FORNECEDOR", "356"}, KF_CONTRIBUINTE};
// Empty texts are not null here: EscreveForma assigns "" as a value and clears the column only for
// nullptr. Replacing one with the other changes what the row holds.
constexpr EscritaForma kRealCheque[] = {
    {"CONTA_CORRENTE_FORNECEDOR", ""}, {"DIGITO_CONTA_FORNECEDOR", ""}, KF_CONTRIBUINTE};
// Joins the two lists above: the payee bank becomes 356, the account and its digit become empty
// texts and the contributor pair is cleared.
constexpr EscritaForma kRealRecibo[] = {{"CODIGO_BANCO_FORNECEDOR", "356"},
                                        {"CONTA_CORRENTE_FORNECEDOR", ""},
                                        {"DIGITO_CONTA_FORNECEDOR", ""},
                                        KF_CONTRIBUINTE};
// On a new row, choosing "18" writes "22", "6106" and "0". On a row being edited all three are
// skipped, so a revenue code or gross amount typed earlier survives.
constexpr EscritaForma kRealDarfSimples[] = {{"FINALIDADE_DOC", "22", Q::Insercao},
                                             {"CODIGO_RECEITA_TRIBUTO", "6106", Q::Insercao},
                                             {"VALOR_RECEITA_BRUTA_ACUMULADA", "0", Q::Insercao}};
// Same value as kFinalidade22Insercao but without the insert mark, so the two lists cannot be
// swapped.
constexpr EscritaForma kRealLicenciamento[] = {{"FINALIDADE_DOC", "22"}};
// Adds NUMERO_PARCELA_NOTIFICACAO to the licensing item's write. Items chosen later do not reset
// that column.
constexpr EscritaForma kRealDpvat[] = {{"FINALIDADE_DOC", "22"}, {"NUMERO_PARCELA_NOTIFICACAO", "5"}};
// Leaves the contributor pair alone, while the item for other banks' titles clears it as well.
constexpr EscritaForma kRealProprio[] = {{"FINALIDADE_DOC", "98"}};
constexpr EscritaForma kRealOutros[] = {{"FINALIDADE_DOC", "98"}, KF_CONTRIBUINTE};
// "11" is the one item here with a routine; it has no writes, so FgtsReal finds the row's columns
// as they were, apart from the new modality.
constexpr ItemFormaLancamento kReal[] = {
    {"Crédito em Conta Corrente", "01", {.escritas = kRealConta}},
    {"Cheque Pagamento / Administrativo", "02", {.escritas = kRealCheque}},
    {"DOC / TED", "03", {.escritas = kContribuinte}},
    {"Recibo (OP à Disposição)", "10", {.escritas = kRealRecibo}},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", {.rotina = formas::FgtsReal}},
    {"Tributo - DARF Normal", "16", {.escritas = kFinalidade22Insercao}},
    {"Tributo - GPS (Guia da Previdência Social)", "17", {.escritas = kFinalidade22Insercao}},
    {"Tributo - DARF Simples", "18", {.escritas = kRealDarfSimples}},
    {"Pagamento com Autenticação", "20"},
    {"Tributo - GARE SP ICMS", "22", {.escritas = kFinalidade22Insercao}},
    {"Tributo - GARE SP DR", "23", {.escritas = kFinalidade22Insercao}},
    {"Tributo - GARE SP ITCMD", "24", {.escritas = kFinalidade22Insercao}},
    {"Tributo - IPVA SP", "25", {.escritas = kFinalidade22Insercao}},
    {"Tributo - Licenciamento SP", "26", {.escritas = kRealLicenciamento}},
    {"Tributo - DPVAT SP", "27", {.escritas = kRealDpvat}},
    {"Liquidação de Títulos do Próprio Banco", "30", {.escritas = kRealProprio}},
    {"Pagamento de Títulos de Outros Bancos", "31", {.escritas = kRealOutros}},
    {"TED - Outra Titularidade", "41", {.escritas = kContribuinte}},
    {"TED - Mesma Titularidade", "43", {.escritas = kContribuinte}},
};

// Bank 409, Unibanco.
constexpr EscritaForma kUnbDocTed[] = {KF_CONTRIBUINTE, {"FINALIDADE_DOC", "2", Q::Insercao}};
// On a row being edited, this clears the contributor pair and sets bank 409, but skips the purpose
// "2" and the clearing code "5". On a new row all five entries are written.
constexpr EscritaForma kUnbConta[] = {KF_CONTRIBUINTE,
                                      {"FINALIDADE_DOC", "2", Q::Insercao},
                                      {"CODIGO_COMPENSACAO", "5", Q::Insercao},
                                      {"CODIGO_BANCO_FORNECEDOR", "409"}};
// FINALIDADE_DOC becomes an empty text, so a purpose left by an earlier item, such as "2" from
// "01", doesn't stay in the row.
constexpr EscritaForma kUnbOct[] = {KF_CONTRIBUINTE, {"FINALIDADE_DOC", ""}, {"CODIGO_BANCO_FORNECEDOR", "409"}};
// The bank is written whether or not the row is new, the purpose "7" on insert alone.
constexpr EscritaForma kUnbOrdem[] = {
    KF_CONTRIBUINTE, {"CODIGO_BANCO_FORNECEDOR", "409"}, {"FINALIDADE_DOC", "7", Q::Insercao}};
constexpr EscritaForma kUnbOutros[] = {KF_CONTRIBUINTE, {"FINALIDADE_DOC", "9"}};
// Tax items set TIPO_CONTRIBUINTE to "1" where the payment items clear it. ID_CONTRIBUINTE is not
// touched, so an id already in the row stays.
constexpr EscritaForma kUnbDarfSimples[] = {
    {"TIPO_CONTRIBUINTE", "1"}, {"FINALIDADE_DOC", "6"}, {"CODIGO_RECEITA_TRIBUTO", "6106", Q::Insercao}};
// Shared by "06" and "07": kUnbDarfSimples without the revenue code, so a "6106" written by "05"
// remains when one of these is chosen next.
constexpr EscritaForma kUnbTributo[] = {{"TIPO_CONTRIBUINTE", "1"}, {"FINALIDADE_DOC", "6"}};
// The same code stands for different items from bank to bank: "05" is DARF Simples here but a
// savings credit in the Santander list. A code must be looked up in the list of its own bank.
constexpr ItemFormaLancamento kUnibanco[] = {
    {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01", {.escritas = kUnbDocTed}},
    {"Crédito em Conta Corrente do Unibanco", "02", {.escritas = kUnbConta}},
    {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03", {.escritas = kUnbOct}},
    {"Ordem Pagamento/Cheque Administrativo", "04", {.escritas = kUnbOrdem}},
    {"Liquidação de Títulos do Próprio Banco", "30", {.escritas = kContribuinte}},
    {"Pagamento de Títulos de Outros Bancos", "31", {.escritas = kUnbOutros}},
    {"Tributo - DARF Simples", "05", {.escritas = kUnbDarfSimples}},
    {"Tributo - DARF Normal", "06", {.escritas = kUnbTributo}},
    {"Tributo - GPS (Guia da Previdência Social)", "07", {.escritas = kUnbTributo}},
};

// Bank 1, Banco do Brasil.
constexpr EscritaForma kBBConta[] = {{"CODIGO_BANCO_FORNECEDOR", "1"}, KF_CONTRIBUINTE};
// The account and its digit become empty texts, not nulls, and the payee bank and agency stay as
// they were.
constexpr EscritaForma kBBAdministrativo[] = {
    {"CONTA_CORRENTE_FORNECEDOR", ""}, {"DIGITO_CONTA_FORNECEDOR", ""}, KF_CONTRIBUINTE};
// The purpose "30" carries no insert mark, unlike the "20" of the savings item below.
constexpr EscritaForma kBBSalario[] = {{"FINALIDADE_DOC", "30"}, KF_CONTRIBUINTE};
constexpr EscritaForma kBBPoupanca[] = {{"FINALIDADE_DOC", "20", Q::Insercao}};
// Clears the payee bank with its account, as the PIX lists do for other banks, but leaves the
// contributor pair alone, unlike the credits "01" to "04".
constexpr EscritaForma kBBOrdem[] = {{"CODIGO_BANCO_FORNECEDOR", nullptr},   {"BANCO_CREDITO", nullptr},
                                     {"CODIGO_AGENCIA_FORNECEDOR", nullptr}, {"DIGITO_AGENCIA_FORNECEDOR", nullptr},
                                     {"CONTA_CORRENTE_FORNECEDOR", nullptr}, {"DIGITO_CONTA_FORNECEDOR", nullptr}};
// Same columns as kRealDarfSimples, with "98" in place of "22" as the purpose. All three are
// defaults for a new row.
constexpr EscritaForma kBBDarfSimples[] = {{"FINALIDADE_DOC", "98", Q::Insercao},
                                           {"CODIGO_RECEITA_TRIBUTO", "6106", Q::Insercao},
                                           {"VALOR_RECEITA_BRUTA_ACUMULADA", "0", Q::Insercao}};
// The bar-code item and most tributes share kFinalidade98Insercao; changing that list changes the
// boleto items "30" and "31" too.
constexpr ItemFormaLancamento kBrasil[] = {
    {"Crédito em Conta Corrente", "01", {.escritas = kBBConta}},
    {"Crédito Administrativo", "02", {.escritas = kBBAdministrativo}},
    {"DOC/TED - Documento de Crédito", "03", {.escritas = kContribuinte}},
    {"Cartão Salário", "04", {.escritas = kBBSalario}},
    {"Crédito em Conta Poupança", "05", {.escritas = kBBPoupanca}},
    {"OP à disposição", "10", {.escritas = kBBOrdem}},
    {"Liquidação de Títulos do próprio Banco", "30", {.escritas = kFinalidade98Insercao}},
    {"Pagamento de Títulos de outros Bancos", "31", {.escritas = kFinalidade98Insercao}},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", {.escritas = kFinalidade98Insercao}},
    {"Tributo - DARF Normal", "16", {.escritas = kFinalidade98Insercao}},
    {"Tributo - GPS (Guia da Previdência Social)", "17", {.escritas = kFinalidade98Insercao}},
    {"Tributo - DARF Simples", "18", {.escritas = kBBDarfSimples}},
    {"Tributo - DARJ", "21", {.escritas = kFinalidade98Insercao}},
    {"Tributo - GARE-SP ICMS", "22", {.escritas = kFinalidade98Insercao}},
    {"Tributo - GARE-SP DR", "23", {.escritas = kFinalidade98Insercao}},
    {"Tributo - GARE-SP ITCMD", "24", {.escritas = kFinalidade98Insercao}},
};
#undef KF_CONTRIBUINTE

// The null names stand for the tab control and its sheets. None of the items in these seven lists
// names a sheet, so AplicaEstadoForma never reads them; giving an item an aba would require
// filling them in.
const ListaFormaLancamento kListaItau = {341, "dbFormaLancamentoItau", nullptr, nullptr, nullptr, kItau};
const ListaFormaLancamento kListaBradesco240 = {237,         "DBCBFormaLancamentoBradesco", nullptr, nullptr, nullptr,
                                                kBradesco240};
const ListaFormaLancamento kListaSantander = {33, "dbFormaLancamentoSantander", nullptr, nullptr, nullptr, kSantander};
const ListaFormaLancamento kListaCitibank = {745, "dbFormaLancamentoCtb", nullptr, nullptr, nullptr, kCitibank};
const ListaFormaLancamento kListaReal = {356, "dbFormaLancamentoReal", nullptr, nullptr, nullptr, kReal};
const ListaFormaLancamento kListaUnibanco = {409, "dbFormaLancamentoUnb", nullptr, nullptr, nullptr, kUnibanco};
const ListaFormaLancamento kListaBrasil = {1, "dbFormaLancamento", nullptr, nullptr, nullptr, kBrasil};

} // namespace

const ListaFormaLancamento &FormasLancamentoItau() { return kListaItau; }
// Bank 237 has two lists, this one and the PagFor one, so the bank number alone doesn't settle
// which applies and the caller has to pick by layout.
const ListaFormaLancamento &FormasLancamentoBradesco240() { return kListaBradesco240; }
const ListaFormaLancamento &FormasLancamentoSantander() { return kListaSantander; }
const ListaFormaLancamento &FormasLancamentoCitibank() { return kListaCitibank; }
const ListaFormaLancamento &FormasLancamentoReal() { return kListaReal; }
const ListaFormaLancamento &FormasLancamentoUnibanco() { return kListaUnibanco; }
const ListaFormaLancamento &FormasLancamentoBrasil() { return kListaBrasil; }

const ListaFormaLancamento &FormasLancamentoPagfor() { return kListaPagfor; }
const ListaFormaLancamento &FormasLancamentoHsbc() { return kListaHsbc; }

// Keeps the order of the items, so the index of a text can be handed back to ItemNaPosicao. Tabs
// and blanks at the end of a text are kept as they stand.
QStringList TextosDaLista(const ListaFormaLancamento &lista) {
    QStringList out;
    for (const ItemFormaLancamento &i : lista.itens) out << QString::fromUtf8(i.texto);
    return out;
}

// A position of -1, as when nothing is selected, or one past the end gives nullptr. In the HSBC
// list of nine rows, 8 gives the blank item and 9 gives nullptr. The pointer refers to the list's
// own array and must not be freed.
const ItemFormaLancamento *ItemNaPosicao(const ListaFormaLancamento &lista, int posicao) {
    return posicao >= 0 && posicao < int(lista.itens.size()) ? &lista.itens[std::size_t(posicao)] : nullptr;
}

// The whole text must match, so "1" does not find "01". Rows without a code are passed over before
// their null pointer is read, and the first match wins.
const ItemFormaLancamento *ItemDoCodigo(const ListaFormaLancamento &lista, const QString &codigo) {
    for (const ItemFormaLancamento &i : lista.itens)
        if (i.codigo && codigo == QLatin1String(i.codigo)) return &i;
    // An empty code ends here as well, since no row has an empty text for a code.
    return nullptr;
}

// Writes in list order, so if a column were listed twice the later entry would stand. Nothing is
// posted here: the values remain pending in the row.
void EscreveForma(db::DataSet &linha, std::span<const EscritaForma> escritas) {
    // Read once, before the first write, so that all entries are judged by the same state.
    const bool inserindo = linha.State() == db::DataSetState::Insert;
    for (const EscritaForma &e : escritas) {
        if (e.quando == QuandoEscreve::Insercao && !inserindo) continue;
        db::Field &c = linha.FieldByName(QLatin1String(e.coluna));
        // Null and "" are different orders: the first clears the column, the second stores an
        // empty text. Values are read as UTF-8, column names as Latin-1.
        if (e.valor)
            c.SetAsString(QString::fromUtf8(e.valor));
        else
            c.Clear();
    }
}

// The sheets come as a parameter and not from lista, because the choice and the showing may cover
// different ones. Sheets and controls are set first, then columns, then the routine, which can
// rely on both.
void AplicaEstadoForma(F &f, const ListaFormaLancamento &lista, const char *folhas, const EstadoForma &e) {
    // Without an aba the tab control, its sheets and their captions are left alone, which is how
    // the lists without pages pass through here.
    if (e.aba) {
        auto *abas = Componente<ui::TPageControl>(f, lista.abas);
        if (abas) abas->SetVisible(true);
        // Only sheets named in folhas are touched. The wanted sheet must be among them, or its
        // visibility is not set before it is made active below.
        for (const QString &n : nomes(folhas))
            if (auto *t = Componente<ui::TTabSheet>(f, n.toLatin1().constData()))
                t->SetTabVisible(n == QLatin1String(e.aba));
        auto *folha = Componente<ui::TTabSheet>(f, e.aba);
        // Comes after the loop, so the sheet already has its tab visible when it becomes the
        // active page.
        if (abas && folha) abas->SetActivePage(folha);
        if (folha && e.legenda) folha->SetCaption(QString::fromUtf8(e.legenda));
    }
    // The lists are applied in a fixed order and the later one wins: a control in both mostra and
    // esconde ends hidden, and one in both editaveis and leitura ends read-only.
    paraCada(f, e.mostra, [](ui::Control &c) { c.SetVisible(true); });
    paraCada(f, e.esconde, [](ui::Control &c) { c.SetVisible(false); });
    paraCada(f, e.habilita, [](ui::Control &c) { c.SetEnabled(true); });
    paraCada(f, e.editaveis, [](ui::Control &c) { somenteLeitura(c, false); });
    paraCada(f, e.leitura, [](ui::Control &c) { somenteLeitura(c, true); });
    // Unlike editaveis, this also resets the background. An edit locked by an earlier item would
    // otherwise be writable but still look locked.
    paraCada(f, e.livres, [](ui::Control &c) {
        somenteLeitura(c, false);
        c.SetColor(ui::clWindow);
    });
    paraCada(f, e.travados, [](ui::Control &c) {
        somenteLeitura(c, true);
        c.SetColor(ui::clMenu);
    });
    // Must come before the routine: the default banks and exit handlers work on the row as these
    // writes leave it.
    if (f.MainTable) EscreveForma(*f.MainTable, e.escritas);
    if (e.rotina) e.rotina(f);
}

// The modality is written before the state is applied, so the item's writes and its routine
// already run with the new code in the row.
void EscolheFormaLancamento(F &f, const ListaFormaLancamento &lista, const ItemFormaLancamento &item) {
    if (item.codigo && f.MainTable)
        f.MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetAsString(QLatin1String(item.codigo));
    // An item with no escolha of its own passes an empty state, and then the modality code is all
    // that changes.
    AplicaEstadoForma(f, lista, lista.folhas, item.escolha);
}

// Used to bring the form in line with a stored code; it doesn't write MODALIDADE_PAGAMENTO. Writes
// in the item's exibicao do run, as with the PagFor states that serve both uses.
void ExibeFormaLancamento(F &f, const ListaFormaLancamento &lista, const QString &codigo) {
    const ItemFormaLancamento *item = ItemDoCodigo(lista, codigo);
    // An unknown code, or an item without a showing such as PagFor's "30", leaves the form exactly
    // as it was, including the sheet shown last.
    if (!item || !item->exibe) return;
    AplicaEstadoForma(f, lista, lista.folhasExibicao ? lista.folhasExibicao : lista.folhas, item->exibicao);
}

} // namespace kf::modality

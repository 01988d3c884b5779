// The code fields of the modality editor's pages: the payee's bank, the boleto's bank and its bar-code
// type, the code of payment of a tribute, the Citibank branch; their leaves, searches and F3. Each
// kind of field is one routine over a table of rows, one row per field of a page, with the pages'
// differences as columns; a page joins a family by adding its rows.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/RotinasBancoDados.h"

#include <cstring>
#include <exception>
#include <memory>

namespace kf::modality {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

// What a family row runs after its own steps; nullptr: nothing.
using DepoisDoCampo = void (*)(F &f);

// Says whether a failed look-up in a leave reaches the caller. With Propagam the exception goes on
// and ends the leave; with Ignorados consulta drops it and the leave goes on with its next step.
// An abort passes through in both cases.
enum class Erros : std::uint8_t { Propagam, Ignorados };

// The payee bank of an account sheet without a code: SemBanco::Limpa clears BANCO_CREDITO; Nada does
// nothing (Zero: also for 0); SemTexto does nothing when the edit's trimmed text is empty.
enum class SemBanco : std::uint8_t { Limpa, Nada, Zero, SemTexto };

// One payee bank edit and the ways its leave differs from the others. BancoFavorecidoExit reads
// the row; the last three columns have defaults, so a plain field needs just the first four.
struct LinhaBancoFavorecido {
    // The component name, which serves both to attach the event and to find the row again, so it
    // may stand only once in the table: linhaDoEdit returns the first match.
    const char *edit;
    SemBanco semBanco;
    const char
        *naoEncontrado; // a bank not found: this error, the focus back and the silent abort; nullptr: an empty name
    Erros erros;
    bool painelDda = false; // Panel14 shown for a bank other than 237
    // Runs last, also when the field holds no bank code, but not after the abort for a bank that
    // was not found.
    DepoisDoCampo depois = nullptr;
    // The test comes before the other steps, so a record that is only being browsed gets neither a
    // name nor the extra step.
    bool soEditando = false; // a row that is not being edited takes nothing
};

const char *const kBancoNaoEncontrado = "Banco não encontrado. Verifique!";
const char *const kBancoFornecedor = "Banco do Fornecedor não Localizado! Por favor, verifique!";

// Treats NULL and the empty string alike as no value. A stored 0 is a value by this test, which is
// why SemBanco::Zero checks for it separately.
bool vazio(const db::Field &c) { return c.IsNull() || c.AsString().isEmpty(); }

// The payee bank that is the paying bank itself (Banco do Brasil) takes no clearing channel.
void semCompensacaoNoBancoPagador(F &f) {
    const db::Field &banco = f.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // The emptiness test comes first, so no number is read from an empty field. With bank 1 the
    // channel is emptied; with bank 237, or no bank, it stays as it is. The column is written
    // without a check of the dataset state, which the row of dbeCodBancoForn covers with
    // soEditando.
    if (!vazio(banco) && banco.AsFloat() == 1)
        f.MainTable->FieldByName(QStringLiteral("CODIGO_COMPENSACAO")).SetAsString(QString());
}

// The columns are positional, so the dbeCodBancoForn row has to spell out false for painelDda to
// reach depois and soEditando. A row with nullptr for the message stores an empty name for an
// unknown bank and lets the user leave the field.
constexpr LinhaBancoFavorecido kBancosFavorecido[] = {
    {"dbeCodBancoFornItau", SemBanco::Limpa, nullptr, Erros::Propagam},
    {"dbeCodBancoFornCtb", SemBanco::Limpa, nullptr, Erros::Propagam},
    {"dbeCodBancoFornSantander", SemBanco::Limpa, nullptr, Erros::Propagam},
    {"dbeCodBancoFornBradesco", SemBanco::Limpa, kBancoNaoEncontrado, Erros::Propagam},
    {"edtSafraBancoFornecedor", SemBanco::SemTexto, kBancoFornecedor, Erros::Propagam},
    {"edtSofisaBancoFornecedor", SemBanco::SemTexto, kBancoFornecedor, Erros::Propagam},
    {"DBEdit115", SemBanco::Limpa, nullptr, Erros::Ignorados, true},
    {"DBEdit19", SemBanco::Limpa, nullptr, Erros::Ignorados},
    {"DBEdit6", SemBanco::Zero, nullptr, Erros::Ignorados},
    {"edtBanrisulBancoFornecedor", SemBanco::SemTexto, kBancoFornecedor, Erros::Propagam},
    {"dbeCodBancoFornReal", SemBanco::Limpa, nullptr, Erros::Propagam},
    {"dbeCodBancoFornUnb", SemBanco::Limpa, nullptr, Erros::Propagam},
    {"dbeCodBancoForn", SemBanco::Nada, nullptr, Erros::Propagam, false, semCompensacaoNoBancoPagador, true},
    {"DBEdit156", SemBanco::SemTexto, kBancoFornecedor, Erros::Propagam},
};

// The boleto's bank of a slip sheet: its name beside it, then the bank's default bar-code type and the
// type's leave.
struct LinhaBancoBoleto {
    // The pair works both ways: tipo names the row of kTiposCodBar whose leave follows this one,
    // and that row's banco names this edit, as with dbtCodBancoFornItau and dbtTipoCodBarItau.
    // Were tipo missing there, TipoCodBarExit would return without loading anything.
    const char *edit, *rotulo, *tipo; // tipo: the bar-code type edit, a row of kTiposCodBar
    const char *naoEncontrado; // the label left empty for a code: this error, the focus back and the silent abort
    Erros erros;
    bool tipoOutraVez = false; // the type's leave runs once more after a default type was set
};

// A new slip sheet needs a row here and its counterpart in kTiposCodBar, plus rows in kPesquisas
// and kF3 if the two fields are to have a search button and F3.
constexpr LinhaBancoBoleto kBancosBoleto[] = {
    {"dbtCodBancoFornItau", "lblBancoFornItau", "dbtTipoCodBarItau", nullptr, Erros::Ignorados},
    {"dbtCodBancoFornCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb", nullptr, Erros::Ignorados},
    {"dbtCodBancoFornSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander", nullptr, Erros::Ignorados},
    {"dbtCodBancoFornBradesco", "lblBancoFornBradesco", "dbtTipoCodBarBradesco", kBancoNaoEncontrado, Erros::Ignorados},
    {"edtSafraBancoFornecedorTT", "LblBancoFornSafra", "edtSafraTipoCodBarraTT", nullptr, Erros::Propagam},
    {"edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT", nullptr, Erros::Propagam},
    {"edBanco", "lbbanco", "dbtTipoCodBar", nullptr, Erros::Ignorados, true},
    {"DBEdit13", "Label21", "dbtTipoCodBarHSBC", nullptr, Erros::Ignorados, true},
    {"edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT", nullptr, Erros::Propagam},
    {"DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "DBEdTipoCodBarSicoob", nullptr, Erros::Propagam},
    {"dbtCodBancoFornBB", "lblBancoForn", "dbtTipoCodBarBB", nullptr, Erros::Ignorados},
    {"dbtCodBancoFornReal", "lblBancoFornReal", "dbtTipoCodBarReal", nullptr, Erros::Ignorados},
    {"dbtCodBancoFornUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb", nullptr, Erros::Ignorados},
};

// The bar-code type of a slip sheet: it needs the boleto's bank; its description beside it, then the
// boleto-field grid.
struct LinhaTipoCodBar {
    // The banco edit is where the focus goes when the type cannot be used because no bank is
    // filled in; rotulo is the label that receives the type's description.
    const char *edit, *banco, *rotulo;
    Erros erros;
};

constexpr LinhaTipoCodBar kTiposCodBar[] = {
    {"dbtTipoCodBarBB", "dbtCodBancoFornBB", "lblTipoCodBarBB", Erros::Ignorados},
    {"dbtTipoCodBar", "edBanco", "lblTipoCodBar", Erros::Ignorados},
    {"dbtTipoCodBarHSBC", "DBEdit13", "lblTipoCodBarHSBC", Erros::Ignorados},
    {"dbtTipoCodBarReal", "dbtCodBancoFornReal", "lblTipoCodBarReal", Erros::Ignorados},
    {"dbtTipoCodBarUnb", "dbtCodBancoFornUnb", "lblTipoCodBarUnb", Erros::Ignorados},
    {"dbtTipoCodBarCtb", "dbtCodBancoFornCtb", "lblTipoCodBarCtb", Erros::Ignorados},
    {"dbtTipoCodBarItau", "dbtCodBancoFornItau", "lblTipoCodBarItau", Erros::Ignorados},
    {"dbtTipoCodBarSantander", "dbtCodBancoFornSantander", "lblTipoCodBarSantander", Erros::Ignorados},
    {"dbtTipoCodBarBradesco", "dbtCodBancoFornBradesco", "lblTipoCodBarBradesco", Erros::Ignorados},
    {"edtSafraTipoCodBarraTT", "edtSafraBancoFornecedorTT", "LblTipoCodigoBarraSafra", Erros::Propagam},
    {"edtSofisaTipoCodBarraTT", "edtSofisaBancoFornecedorTT", "LblTipoCodigoBarraSofisa", Erros::Propagam},
    {"edtBanrisulTipoCodBarraTT", "edtBanrisulBancoFornecedorTT", "LblTipoCodigoBarraBanrisul", Erros::Propagam},
    {"DBEdTipoCodBarSicoob", "DBEdtCodBancoFornSicoob", "LblTipoCodigoBarraSicoob", Erros::Propagam},
};

// The code of payment of a tribute (CODIGO_PARAMETRO_PAG_INSS): its id and description. A code not
// found gives the message and empty columns; where mantem is set, it leaves both as they were, without
// a message, and any failure too.
struct LinhaCodigoPagamento {
    // Key of the row and name of the component. The columns written are the same for each row, so
    // just the handling of an unknown code can differ.
    const char *edit;
    bool mantem = false;
};

// DBEdit11 is the one row with mantem, so it takes the separate path in CodigoPagamentoExit; the
// others share the path that gives the message and empties the columns.
constexpr LinhaCodigoPagamento kCodigosPagamento[] = {
    {"dbtCodigoPagamentoItau"},
    {"dbtCodigoPagamentoBradesco"},
    {"edtSofisaTributoCodPagamento"},
    {"Edt_CodigoPagamentoSicoob"},
    {"DBEdit11", true},
    {"edtBanrisulTributoCodPagamento"},
};

// The searches: the global search form over a query of its kind, the choice into a column of the row,
// then the field's leave.
enum class Pesquisa : std::uint8_t {
    BancoFavorecido, // the bank register, for a payee's account
    BancoBoleto,     // the bank register, for a boleto's bank
    TipoCodBar,      // the boleto bank's bar-code types
    CodigoPagamento, // the codes of payment of INSS
    FilialCitiBank,  // the form's list of Citibank branches
    ReceitaUnb,      // the form's list of INSS payment codes
    TipoDocUnb,      // the same list, for its document type
};

// The leave run after a choice: none, the field's without a sender, or with the button as sender.
enum class Saida : std::uint8_t { Nenhuma, SemSender, ComSender };

// Ties a search button to the edit it serves. PesquisaCampoClick takes the statement and the
// result column from tipo, writes the choice to coluna and then runs a leave, so that names and
// descriptions follow the chosen code as they would a typed one.
struct LinhaPesquisa {
    // The button is the key here, unlike in the tables above: the row is found by the component
    // that was clicked.
    const char *botao, *edit; // edit: focused first; its leave runs after the choice
    Pesquisa tipo;
    const char *coluna;
    bool texto; // the choice written as text; else as it comes (a number)
    Saida saida;
    // Used by SpeedButton3: its own edit is DBEdit26, but the leave to run is that of DBEdit19.
    // When this is set, the saida column is not consulted and the button is passed as sender.
    const char *saidaDe = nullptr; // the leave of this edit instead, run only when it shows a value
};

// The tipo of a row settles the query and coluna the target, and the two must fit: a TipoCodBar
// search returns a type id and so goes to id_tipo_codbar. Rows that fill the boleto's bank or its
// type end with ComSender, so the description and the boleto fields are loaded again after the
// choice.
constexpr LinhaPesquisa kPesquisas[] = {
    {"psqBancoItau1", "dbeCodBancoFornItau", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false,
     Saida::SemSender},
    {"psqBancoCtb1", "dbeCodBancoFornCtb", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false,
     Saida::SemSender},
    {"psqBancoSantander1", "dbeCodBancoFornSantander", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false,
     Saida::SemSender},
    {"psqBancoBradesco", "dbeCodBancoFornBradesco", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false,
     Saida::SemSender},
    {"SpeedButton4", "DBEdit115", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false, Saida::ComSender},
    {"SpeedButton2", "DBEdit19", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false, Saida::ComSender},
    {"SpeedButton3", "DBEdit26", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false, Saida::ComSender,
     "DBEdit19"},
    {"B_Banco_Pagfor", "edBanco", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false, Saida::ComSender},
    {"SpeedButton8", "DBEdit6", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false, Saida::ComSender},
    {"SpeedButton10", "DBEdit13", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false, Saida::ComSender},
    {"psqBancoItau", "dbtCodBancoFornItau", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false, Saida::ComSender},
    {"psqBancoCtb", "dbtCodBancoFornCtb", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false, Saida::ComSender},
    {"psqBancoSantander", "dbtCodBancoFornSantander", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false,
     Saida::ComSender},
    {"psqBancoBradesco1", "dbtCodBancoFornBradesco", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false,
     Saida::ComSender},
    {"psqTipoCodBarBB", "dbtTipoCodBarBB", Pesquisa::TipoCodBar, "id_tipo_codbar", false, Saida::ComSender},
    {"psqTipoCodBar", "dbtTipoCodBar", Pesquisa::TipoCodBar, "id_tipo_codbar", false, Saida::ComSender},
    {"psqTipoCodBarHSBC", "dbtTipoCodBarHSBC", Pesquisa::TipoCodBar, "id_tipo_codbar", false, Saida::ComSender},
    {"psqTipoCodBarReal", "dbtTipoCodBarReal", Pesquisa::TipoCodBar, "id_tipo_codbar", false, Saida::ComSender},
    {"psqTipoCodBarUnb", "dbtTipoCodBarUnb", Pesquisa::TipoCodBar, "id_tipo_codbar", false, Saida::ComSender},
    {"psqTipoCodBarCtb", "dbtTipoCodBarCtb", Pesquisa::TipoCodBar, "id_tipo_codbar", false, Saida::ComSender},
    {"psqTipoCodBarItau", "dbtTipoCodBarItau", Pesquisa::TipoCodBar, "id_tipo_codbar", false, Saida::ComSender},
    {"psqTipoCodBarSantander", "dbtTipoCodBarSantander", Pesquisa::TipoCodBar, "id_tipo_codbar", false,
     Saida::ComSender},
    {"psqTipoCodBarbradesco", "dbtTipoCodBarBradesco", Pesquisa::TipoCodBar, "id_tipo_codbar", false, Saida::ComSender},
    {"psqCodigoPagamentoItau", "dbtCodigoPagamentoItau", Pesquisa::CodigoPagamento, "CODIGO_PARAMETRO_PAG_INSS", false,
     Saida::ComSender},
    {"psqCodigoPagamentoBradesco", "dbtCodigoPagamentoBradesco", Pesquisa::CodigoPagamento, "CODIGO_PARAMETRO_PAG_INSS",
     false, Saida::ComSender},
    {"btnBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento", Pesquisa::CodigoPagamento,
     "CODIGO_PARAMETRO_PAG_INSS", false, Saida::ComSender},
    {"SpeedButton9", "DBEdit11", Pesquisa::CodigoPagamento, "CODIGO_PARAMETRO_PAG_INSS", false, Saida::ComSender},
    {"psqFilialCitiBank", "dbeFilialCitiBank", Pesquisa::FilialCitiBank, "CODIGO_FILIAL", true, Saida::Nenhuma},
    {"psqCodPagGPSUnb", "dbeCodReceitaUnb", Pesquisa::ReceitaUnb, "CODIGO_RECEITA_TRIBUTO", true, Saida::Nenhuma},
    {"btnBanrisulBancoFornecedor", "edtBanrisulBancoFornecedor", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR",
     false, Saida::ComSender},
    {"btnBanrisulBancoTT", "edtBanrisulBancoFornecedorTT", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false,
     Saida::ComSender},
    {"btnBanrisulTipoCodigoBarra", "edtBanrisulTipoCodBarraTT", Pesquisa::TipoCodBar, "id_tipo_codbar", false,
     Saida::ComSender},
    {"btnSafraBancoFornecedor", "edtSafraBancoFornecedor", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false,
     Saida::ComSender},
    {"btnSafraBancoTT", "edtSafraBancoFornecedorTT", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false,
     Saida::ComSender},
    {"btnSafraTipoCodigoBarra", "edtSafraTipoCodBarraTT", Pesquisa::TipoCodBar, "id_tipo_codbar", false,
     Saida::ComSender},
    {"btnSofisaBancoFornecedor", "edtSofisaBancoFornecedor", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR",
     false, Saida::ComSender},
    {"btnSofisaBancoTT", "edtSofisaBancoFornecedorTT", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false,
     Saida::ComSender},
    {"btnSofisaTipoCodigoBarra", "edtSofisaTipoCodBarraTT", Pesquisa::TipoCodBar, "id_tipo_codbar", false,
     Saida::ComSender},
    {"btnSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento", Pesquisa::CodigoPagamento,
     "CODIGO_PARAMETRO_PAG_INSS", false, Saida::ComSender},
    {"SpBBancoFornSicoob", "DBEdtCodBancoFornSicoob", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false,
     Saida::ComSender},
    {"SpBTipoCodigoBarraSicoob", "DBEdTipoCodBarSicoob", Pesquisa::TipoCodBar, "id_tipo_codbar", false,
     Saida::ComSender},
    {"SpBCodigoPagamentoSicoob", "Edt_CodigoPagamentoSicoob", Pesquisa::CodigoPagamento, "CODIGO_PARAMETRO_PAG_INSS",
     false, Saida::ComSender},
    {"SpeedButton29", "DBEdit156", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false, Saida::ComSender},
    {"psqBancoBB", "dbtCodBancoFornBB", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false, Saida::ComSender},
    {"psqBancoBB1", "dbeCodBancoForn", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false, Saida::SemSender},
    {"psqBancoReal1", "dbeCodBancoFornReal", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false,
     Saida::SemSender},
    {"psqBancoReal", "dbtCodBancoFornReal", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false, Saida::ComSender},
    {"psqBancoUnb1", "dbeCodBancoFornUnb", Pesquisa::BancoFavorecido, "CODIGO_BANCO_FORNECEDOR", false,
     Saida::SemSender},
    {"psqBancoUnb", "dbtCodBancoFornUnb", Pesquisa::BancoBoleto, "codigo_banco_fornecedor", false, Saida::ComSender},
    {"psqTipoDocUnb", "dbeTipoDocUnb", Pesquisa::TipoDocUnb, "TIPO_DOCUMENTO", true, Saida::Nenhuma},
};

// F3 in a code field presses its search button, under the row's condition.
enum class CondicaoF3 : std::uint8_t { Sempre, EditHabilitado, BotaoHabilitado, BotaoVisivel, BotaoHabilitadoVisivel };

// The condition may look at the edit or at the button, since some pages disable the field and
// others disable or hide the button.
struct LinhaF3 {
    const char *edit, *botao;
    CondicaoF3 condicao;
};

// Each button named here also has a row in kPesquisas, so the key ends in PesquisaCampoClick just
// as a mouse click does. An edit belongs in one row only, because the key handler stops at the
// first row that matches.
constexpr LinhaF3 kF3[] = {
    {"dbeCodBancoFornItau", "psqBancoItau1", CondicaoF3::Sempre},
    {"dbeCodBancoFornCtb", "psqBancoCtb1", CondicaoF3::Sempre},
    {"dbeCodBancoFornSantander", "psqBancoSantander1", CondicaoF3::Sempre},
    {"dbeCodBancoFornBradesco", "psqBancoBradesco", CondicaoF3::Sempre},
    {"dbtCodBancoFornItau", "psqBancoItau", CondicaoF3::EditHabilitado},
    {"dbtCodBancoFornCtb", "psqBancoCtb", CondicaoF3::EditHabilitado},
    {"dbtCodBancoFornSantander", "psqBancoSantander", CondicaoF3::EditHabilitado},
    {"dbtCodBancoFornBradesco", "psqBancoBradesco1", CondicaoF3::EditHabilitado},
    {"dbtTipoCodBarBB", "psqTipoCodBarBB", CondicaoF3::EditHabilitado},
    {"dbtTipoCodBar", "psqTipoCodBar", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarHSBC", "psqTipoCodBarHSBC", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarReal", "psqTipoCodBarReal", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarUnb", "psqTipoCodBarUnb", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarCtb", "psqTipoCodBarCtb", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarItau", "psqTipoCodBarItau", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarSantander", "psqTipoCodBarSantander", CondicaoF3::BotaoHabilitado},
    {"dbtTipoCodBarBradesco", "psqTipoCodBarbradesco", CondicaoF3::BotaoHabilitado},
    {"edtSafraTipoCodBarraTT", "btnSafraTipoCodigoBarra", CondicaoF3::BotaoVisivel},
    {"edtSofisaTipoCodBarraTT", "btnSofisaTipoCodigoBarra", CondicaoF3::BotaoVisivel},
    {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", CondicaoF3::BotaoHabilitadoVisivel},
    {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", CondicaoF3::BotaoHabilitadoVisivel},
    {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", CondicaoF3::BotaoHabilitadoVisivel},
    {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", CondicaoF3::BotaoHabilitadoVisivel},
    {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", CondicaoF3::Sempre},
    {"edtSafraBancoFornecedorTT", "btnSafraBancoTT", CondicaoF3::Sempre},
    {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", CondicaoF3::Sempre},
    {"edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", CondicaoF3::Sempre},
    {"DBEdit115", "SpeedButton4", CondicaoF3::Sempre},
    {"dbeFilialCitiBank", "psqFilialCitiBank", CondicaoF3::Sempre},
    {"dbeCodReceitaUnb", "psqCodPagGPSUnb", CondicaoF3::BotaoVisivel},
    {"dbeTipoDocUnb", "psqTipoDocUnb", CondicaoF3::BotaoVisivel},
    {"DBEdit19", "SpeedButton2", CondicaoF3::Sempre},
    {"DBEdit26", "SpeedButton3", CondicaoF3::Sempre},
    {"edBanco", "B_Banco_Pagfor", CondicaoF3::Sempre},
    {"DBEdit6", "SpeedButton8", CondicaoF3::Sempre},
    {"DBEdit11", "SpeedButton9", CondicaoF3::Sempre},
    {"DBEdit13", "SpeedButton10", CondicaoF3::Sempre},
    {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", CondicaoF3::Sempre},
    {"edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", CondicaoF3::Sempre},
    {"edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", CondicaoF3::BotaoVisivel},
    {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", CondicaoF3::BotaoHabilitadoVisivel},
    {"DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", CondicaoF3::Sempre},
    {"DBEdit156", "SpeedButton29", CondicaoF3::Sempre},
    {"dbtCodBancoFornBB", "psqBancoBB", CondicaoF3::EditHabilitado},
    {"dbeCodBancoForn", "psqBancoBB1", CondicaoF3::Sempre},
    {"dbeCodBancoFornReal", "psqBancoReal1", CondicaoF3::BotaoHabilitado},
    {"dbtCodBancoFornReal", "psqBancoReal", CondicaoF3::EditHabilitado},
    {"dbeCodBancoFornUnb", "psqBancoUnb1", CondicaoF3::Sempre},
    {"dbtCodBancoFornUnb", "psqBancoUnb", CondicaoF3::EditHabilitado},
};

// Works for any table whose rows have an edit member; the array length is deduced. strcmp compares
// the characters, not the addresses, as equal literals in two tables need not be one object. The
// pointer returned leads into a constant table and never goes stale.
template <class Linha, std::size_t N> const Linha *linhaDoEdit(const Linha (&tabela)[N], const char *edit) {
    for (const Linha &l : tabela)
        if (std::strcmp(l.edit, edit) == 0) return &l;
    // An unknown name is no error: the leaves test for this null and return without doing
    // anything.
    return nullptr;
}

// A null name is answered here, before the form is searched, so callers can pass an optional
// column of a row as it is.
ui::Control *controle(F &f, const char *nome) { return nome ? Componente<ui::Control>(f, nome) : nullptr; }

void foca(F &f, const char *nome) {
    // CanFocus is asked first, so a missing edit, or one that cannot take the focus at that
    // moment, is left alone and the caller's message or abort still follows.
    if (auto *c = Componente<ui::WinControl>(f, nome); c && c->CanFocus()) c->SetFocus();
}

void legenda(F &f, const char *nome, const QString &texto) {
    // A page without this label is accepted, and the text is then dropped.
    if (ui::Control *c = controle(f, nome)) c->SetCaption(texto);
}

// A look-up without a result comes back as a null variant and becomes an empty string, so a label
// or name column loses the text of the previous code.
QString texto(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

// A bank code as the integer the SQL takes, whatever the field's type or format.
QString codigoInteiro(const db::Field &c) {
    // The value goes through a number, so what is joined to the SQL is digits with at most a sign:
    // 237.0 gives 237. NULL gives 0, and a fraction is cut off by the cast.
    return QString::number(static_cast<qlonglong>(c.IsNull() ? 0 : c.AsFloat()));
}

// Runs a look-up; with Erros::Ignorados a failure gives false and leaves everything as it was.
template <class Faz> bool consulta(Erros erros, Faz &&faz) {
    // The caller chose to see failures, so the work runs outside the try block and true is
    // returned only when nothing was thrown.
    if (erros == Erros::Propagam) {
        faz();
        return true;
    }
    // The abort has its own handler, placed first, because BancoFavorecidoExit aborts inside its
    // look-up when a bank is unknown. Swallowed like any other exception, it would let the leave
    // run on and the user move away from the wrong code.
    try {
        faz();
        return true;
    } catch (const rtl::EAbort &) {
        throw;
    } catch (const std::exception &) {
        return false;
    }
}

QVariant nomeDoBanco(const db::Field &banco) {
    return foundation::BuscarValor(QStringLiteral("Kovra_Fin.Banco"), QStringLiteral("Nome"),
                                   QStringLiteral("Codigo_Banco"), QString(), banco.AsVariant());
}

// The search form's lines for a kind of search.
QStringList linhasDaPesquisa(F &f, Pesquisa tipo) {
    // The order of the selected columns is tied to colunaDaPesquisa: the bank and bar-code
    // searches select the name first and the code second, while the payment codes come code first.
    // Reordering a SELECT here without changing that number would write the wrong column into the
    // record.
    switch (tipo) {
    case Pesquisa::BancoFavorecido:
        return {QStringLiteral("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\""),
                QStringLiteral("FROM KOVRA_FIN.BANCO WHERE "), QStringLiteral("Nome Like :WordSearch")};
    case Pesquisa::BancoBoleto:
        return {QStringLiteral("SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\""),
                QStringLiteral("  FROM Kovra_Fin.Banco"), QStringLiteral(" WHERE Nome like :wordsearch ")};
    // The bank's number is written into the statement, so the list shows the types of the record's
    // current bank alone. PesquisaCampoClick refuses this search while the bank is empty; without
    // that check the filter would be Codigo_Banco = 0.
    case Pesquisa::TipoCodBar:
        return {QStringLiteral("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\""),
                QStringLiteral("  FROM Kovra_Fin.tipo_codbar"),
                QStringLiteral(" WHERE Codigo_Banco = ") +
                    codigoInteiro(f.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))),
                QStringLiteral("   AND descricao    like :wordsearch ")};
    case Pesquisa::CodigoPagamento:
        return {QStringLiteral("SELECT /*PRG #6018 */ codigo \"Código\", substr(descricao, 1, 250) \"Descrição\""),
                QStringLiteral("FROM KOVRA_RH.PARAMETRO_PAGAMENTO_INSS WHERE "),
                QStringLiteral("descricao Like :WordSearch")};
    case Pesquisa::FilialCitiBank: return f.SQL_FilialCitiBank.split(u'\n');
    case Pesquisa::ReceitaUnb:
    // Two kinds share this list and differ only in the column they take from it, 1 for the payment
    // code and 3 for the document type.
    case Pesquisa::TipoDocUnb: return f.SQL_TipoDocUnb.split(u'\n');
    }
    return {};
}

// Positions count from one: the bank searches select two columns, and 2 is the code. The default
// of 1 covers the payment codes, the branches and the payment code of the ReceitaUnb list.
int colunaDaPesquisa(Pesquisa tipo) {
    switch (tipo) {
    case Pesquisa::BancoFavorecido:
    case Pesquisa::BancoBoleto:
    case Pesquisa::TipoCodBar: return 2;
    case Pesquisa::TipoDocUnb: return 3; // "Tipo documento"
    default: return 1;
    }
}

} // namespace

// The leave of a field run as its exit event does, the sender passed on.
static void saiDo(F &f, const char *edit, ui::TObject *Sender) {
    // Calls the handler directly, so the focus does not move. It does nothing when the control is
    // absent or LigaEventosCamposBanco has not yet given it a handler.
    if (ui::Control *c = controle(f, edit); c && c->OnExit) c->OnExit(Sender);
}

// Gives the id of the bar-code type marked as default for the bank, or 0 when the bank has none;
// callers take a value above 0 as found. For 237.0 the statement ends in CODIGO_BANCO = 237 and
// the default mark. It is not wrapped in consulta, so a database error goes to the caller even for
// rows with Erros::Ignorados.
double TF_Titulo_Pagar_Detalhe_Modalidade::BuscaTipoCodBarPadrao(double CodigoBanco) {
    std::unique_ptr<db::Query> q;
    foundation::AbrirConsulta(
        q, QStringLiteral("SELECT ID_TIPO_CODBAR FROM KOVRA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = ") +
               QString::number(static_cast<qlonglong>(CodigoBanco)) + QStringLiteral(" AND CODIGO_BARRA_PADRAO = 1"));
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat();
}

// Leave of a payee bank edit: it fetches the bank's name into BANCO_CREDITO, then sets the panel
// and runs the row's extra step. The edit's name selects the row, and so do the callers further
// down that pass a fixed name. An unknown name or a closed dataset makes it return at once.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFavorecidoExit(const char *edit, ui::TObject *) {
    const LinhaBancoFavorecido *l = linhaDoEdit(kBancosFavorecido, edit);
    if (!l || !MainTable || !MainTable->Active()) return;
    if (l->soEditando && !MainTable->IsEditOrInsert()) return;
    db::Field &banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    db::Field &nome = MainTable->FieldByName(QStringLiteral("BANCO_CREDITO"));
    auto *campo = Componente<ui::TCustomEdit>(*this, l->edit);
    // What counts as no code depends on the row. SemTexto looks at the text on screen, so blanks
    // alone count as empty and so does a missing edit; the others look at the column, Zero also
    // taking 0 as empty. With 0 stored, DBEdit6 looks nothing up, while DBEdit19 searches for bank
    // 0.
    const bool semCodigo = l->semBanco == SemBanco::SemTexto ? (!campo || campo->Text().trimmed().isEmpty())
                           : l->semBanco == SemBanco::Zero   ? (vazio(banco) || banco.AsFloat() == 0)
                                                             : vazio(banco);
    if (semCodigo) {
        // Only Limpa removes the old name; with the other settings an emptied code leaves
        // BANCO_CREDITO as it was.
        if (l->semBanco == SemBanco::Limpa) nome.Clear();
    } else {
        // The column is written after the look-up has returned, so when the look-up itself fails
        // under Ignorados the previous name stays.
        consulta(l->erros, [&] {
            const QVariant achado =
                foundation::BuscarValor(QStringLiteral("KOVRA_FIN.BANCO"), QStringLiteral("NOME"),
                                        QStringLiteral("CODIGO_BANCO"), QString(), banco.AsVariant());
            nome.SetAsString(texto(achado));
            // The steps have an order: the message, the emptied name, the focus back in the edit,
            // and the abort last, since nothing after it runs. The abort also skips the panel and
            // the extra step below.
            if (achado.isNull() && l->naoEncontrado) {
                ui::MessageDlg(QString::fromUtf8(l->naoEncontrado), ui::TMsgDlgType::mtError, ui::mbOK);
                nome.Clear();
                foca(*this, l->edit);
                rtl::Abort();
            }
        });
    }
    // An empty code hides the panel just as 237 does; bank 1, for instance, shows it. This runs
    // after an ignored failure too, because it depends on the code and not on the name found.
    if (l->painelDda)
        if (ui::Control *p = controle(*this, "Panel14")) p->SetVisible(!vazio(banco) && banco.AsFloat() != 237);
    if (l->depois) l->depois(*this);
}

// Leave of a boleto bank edit. It shows the bank's name, decides whether the bank's default
// bar-code type must be fetched, and in both cases finishes with TipoCodBarExit, which loads the
// description and the boleto fields. With no bank filled in, that last step warns the user and
// aborts.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoBoletoExit(const char *edit, ui::TObject *Sender) {
    const LinhaBancoBoleto *l = linhaDoEdit(kBancosBoleto, edit);
    if (!l || !MainTable || !MainTable->Active()) return;
    db::Field &banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    db::Field &tipo = MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    // The name goes to a label and not to a column, unlike in the payee's leave, so the record is
    // not changed by this step.
    consulta(l->erros, [&] { legenda(*this, l->rotulo, texto(nomeDoBanco(banco))); });
    // An empty code is let through here, as TipoCodBarExit has its own warning for it. The test
    // reads the label that the look-up has just filled, so it has to follow that step.
    if (l->naoEncontrado && !vazio(banco)) {
        ui::Control *rotulo = controle(*this, l->rotulo);
        if (rotulo && rotulo->Caption().isEmpty()) {
            ui::MessageDlg(QString::fromUtf8(l->naoEncontrado), ui::TMsgDlgType::mtError, ui::mbOK);
            foca(*this, l->edit);
            rtl::Abort();
        }
    }
    auto *campo = Componente<ui::TCustomEdit>(*this, l->edit);
    const double codigo = vazio(banco) ? 0 : banco.AsFloat();
    // The default is fetched when the edit shows a bank other than the one last handled, or when
    // there is no type yet. Say NovoCodBanco is 1 and the user enters 237: the default of 237
    // replaces the type. Leaving the field again with 237 finds both equal, so a type chosen by
    // hand in the meantime is kept.
    const bool padrao = (campo && !campo->Text().trimmed().isEmpty() && codigo != NovoCodBanco) || vazio(tipo);
    if (!padrao) {
        TipoCodBarExit(l->tipo, Sender);
        return;
    }
    const double d = BuscaTipoCodBarPadrao(codigo);
    // Remembered even when the bank has no default, so the next leave with the same bank does not
    // count as a change. The value belongs to the form, and the boleto bank edits of the different
    // pages share it.
    NovoCodBanco = codigo;
    // A result of 0 means no default, and the type column keeps its content.
    if (d > 0) {
        tipo.SetAsFloat(d);
        if (l->tipoOutraVez) TipoCodBarExit(l->tipo, Sender);
    }
    TipoCodBarExit(l->tipo, Sender);
}

// Leave of a bar-code type edit, also called by BancoBoletoExit once the bank is settled. It shows
// the type's description and then loads the boleto fields again through CarregaCamposBoleto.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(const char *edit, ui::TObject *) {
    const LinhaTipoCodBar *l = linhaDoEdit(kTiposCodBar, edit);
    if (!l || !MainTable || !MainTable->Active()) return;
    const db::Field &banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    // A type is looked up within a bank, so without one the focus goes to the bank edit and the
    // abort stops the caller too, BancoBoletoExit included.
    if (vazio(banco)) {
        ui::MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"),
                       QString::fromUtf8(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
        foca(*this, l->banco);
        rtl::Abort();
    }
    // The bank is part of the filter, so a type id that belongs to another bank finds nothing and
    // the label is emptied.
    consulta(l->erros, [&] {
        const QVariant descricao = foundation::BuscarValor(
            QStringLiteral("Kovra_Fin.Tipo_CodBar"), QStringLiteral("descricao"), QStringLiteral("Id_Tipo_CodBar"),
            QStringLiteral("Codigo_Banco = ") + codigoInteiro(banco),
            MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsVariant());
        legenda(*this, l->rotulo, texto(descricao));
    });
    // Runs after an ignored look-up failure as well, since the boleto fields do not depend on the
    // description; under Propagam the exception skips it.
    CarregaCamposBoleto();
}

// Leave of a payment code edit: it turns the typed code into the id and description columns. Rows
// with mantem use two separate look-ups and never complain; the others use one query, with a
// message for an unknown code. An empty code or 0 changes nothing on either path.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoExit(const char *edit, ui::TObject *) {
    const LinhaCodigoPagamento *l = linhaDoEdit(kCodigosPagamento, edit);
    if (!l || !MainTable || !MainTable->Active()) return;
    db::Field &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    db::Field &id = MainTable->FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"));
    db::Field &descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
    if (vazio(codigo)) return;
    qlonglong numero = 0;
    // A code that cannot be read as a number ends the leave quietly for a mantem row and raises
    // the error for the others.
    try {
        numero = static_cast<qlonglong>(codigo.AsFloat());
    } catch (const std::exception &) {
        if (l->mantem) return;
        throw;
    }
    if (numero == 0) return;
    if (l->mantem) {
        // Two look-ups by the code; a code not found, or any failure, leaves both columns as they were.
        try {
            const auto busca = [&](const char *coluna) {
                return foundation::BuscarValor(QStringLiteral("KOVRA_RH.PARAMETRO_PAGAMENTO_INSS"),
                                               QLatin1String(coluna), QStringLiteral("CODIGO"), QString(), numero);
            };
            // Both values are fetched before either column is written, so a code that lacks one of
            // them cannot leave the id of one code beside the description of another.
            const QVariant d = busca("DESCRICAO"), i = busca("ID_PARAMETRO_PAGAMENTO_INSS");
            if (d.isNull() || i.isNull()) return;
            bool ok = false;
            // The id arrives as a variant and is converted through text; ok turns false for text
            // that is not a number, and then nothing is written.
            const double valor = i.toString().toDouble(&ok);
            if (!ok) return;
            descricao.SetAsString(d.toString());
            id.SetAsFloat(valor);
        } catch (const rtl::EAbort &) {
            throw;
        } catch (const std::exception &) {
            // the columns stay as they were
        }
        return;
    }
    // Two flags keep three outcomes apart: found, failed and not found. Only the last one gives
    // the message and empties the columns, so a database error is not reported to the user as a
    // wrong code.
    bool achou = false, falhou = false;
    try {
        db::Query q;
        q.SetDatabaseName(db::kQueryDatabase);
        q.SQL.Assign({QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM "
                                     "KOVRA_RH.PARAMETRO_PAGAMENTO_INSS  WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS")});
        // The code is bound as a parameter here, where the searches by bank join the number to the
        // text.
        q.ParamByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).SetAsInteger(numero);
        q.Open();
        if (!q.IsEmpty()) {
            achou = true;
            id.SetValue(q.FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).AsVariant());
            descricao.SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
        }
    } catch (const rtl::EAbort &) {
        throw;
    } catch (const std::exception &) {
        falhou = true; // a database error of the look-up is passed over
    }
    // Leaves in both other cases: after a hit the columns are already set, and after a failure the
    // unknown-code message would be untrue.
    if (achou || falhou) return;
    ui::MessageDlg(QString::fromUtf8("Atenção! \rCódigo de Pagamento não localizado!"), ui::TMsgDlgType::mtError,
                   ui::mbOK);
    id.Clear();
    descricao.Clear();
}

// Shared click handler of the search buttons. It finds the row of the button, opens the global
// search form with the row's statement, writes the choice to the record and runs the field's
// leave, which fills in the names that depend on it. F3 arrives here too, through the button's
// click.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaCampoClick(ui::TObject *Sender) {
    const LinhaPesquisa *l = nullptr;
    // The row is found by identity: the component bearing the row's button name must be the sender
    // itself. A null sender matches no row, and the method then returns.
    for (const LinhaPesquisa &p : kPesquisas)
        if (Sender && FindComponent(QLatin1String(p.botao)) == Sender) l = &p;
    if (!l || !MainTable || !MainTable->Active()) return;
    if (l->tipo == Pesquisa::TipoCodBar && vazio(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))) {
        // No statement without the boleto's bank: it goes to the bank's edit.
        const LinhaTipoCodBar *t = linhaDoEdit(kTiposCodBar, l->edit);
        // The type's row in kTiposCodBar tells which bank edit belongs to this page. Unlike the
        // leave, this shows no message; the focus alone tells the user what is needed.
        if (t) foca(*this, t->banco);
        rtl::Abort();
    }
    foca(*this, l->edit);
    // The search form is one global object that other searches use too, so its statement, result
    // column and word flag are all set again before each opening; one left out would carry over
    // from the search before.
    foundation::TF_PesquisaGlobal &pesquisa = *foundation::F_PesquisaGlobal;
    pesquisa.Query->SQL.Clear();
    for (const QString &linha : linhasDaPesquisa(*this, l->tipo)) pesquisa.Query->SQL.Add(linha);
    pesquisa.ResultField = colunaDaPesquisa(l->tipo);
    // True for the four kinds whose statements above contain the :WordSearch bind, and false for
    // the three that take a ready list from the form.
    pesquisa.WordSearch =
        l->tipo != Pesquisa::FilialCitiBank && l->tipo != Pesquisa::ReceitaUnb && l->tipo != Pesquisa::TipoDocUnb;
    const QVariant escolha = pesquisa.Open();
    // Without a choice neither the record nor the dependent names are touched, and no leave runs.
    if (escolha.isNull()) return;
    db::Field &coluna = MainTable->FieldByName(QLatin1String(l->coluna));
    if (l->texto)
        coluna.SetAsString(escolha.toString());
    else
        coluna.SetValue(escolha);
    // The edit is tested after the column was written, so it may already show the new code if it
    // is bound to the same column. If it shows nothing, its leave is left out, as it could clear
    // the name or ask for a bank.
    if (l->saidaDe) {
        auto *outro = Componente<ui::TCustomEdit>(*this, l->saidaDe);
        if (outro && !outro->Text().isEmpty()) saiDo(*this, l->saidaDe, Sender);
        return;
    }
    if (l->saida != Saida::Nenhuma) saiDo(*this, l->edit, l->saida == Saida::ComSender ? Sender : nullptr);
}

// Shared key handler of the code fields: F3 presses the search button of the field that has the
// focus, if the row's condition holds. Other keys return at once and Key is not changed.
void TF_Titulo_Pagar_Detalhe_Modalidade::CampoCodigoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState) {
    if (Key != ui::VK_F3 || !Sender) return;
    for (const LinhaF3 &l : kF3) {
        // Components are compared by identity, as in PesquisaCampoClick, so the table needs names
        // only and the handler can serve the whole form.
        if (FindComponent(QLatin1String(l.edit)) != Sender) continue;
        auto *edit = dynamic_cast<ui::Control *>(Sender);
        ui::Control *botao = controle(*this, l.botao);
        if (!botao) return;
        bool vale = true;
        switch (l.condicao) {
        case CondicaoF3::Sempre: break;
        // A sender that is not a ui::Control makes edit null, which counts as disabled here.
        case CondicaoF3::EditHabilitado: vale = edit && edit->Enabled(); break;
        case CondicaoF3::BotaoHabilitado: vale = botao->Enabled(); break;
        case CondicaoF3::BotaoVisivel: vale = botao->Visible(); break;
        case CondicaoF3::BotaoHabilitadoVisivel: vale = botao->Enabled() && botao->Visible(); break;
        }
        if (vale) botao->Click();
        // Stops after the first matching row, even when its condition did not hold.
        return;
    }
}

// Attaches the handlers of the tables to the controls of the form. It has to run after the pages
// are built, because a control not found is skipped without notice. The four tables with leaves
// share no edit; if they did, the later loop would replace the OnExit set by the earlier one.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosCamposBanco() {
    for (const LinhaBancoFavorecido &l : kBancosFavorecido)
        if (ui::Control *c = controle(*this, l.edit))
            c->OnExit = [this, e = l.edit](ui::TObject *s) { BancoFavorecidoExit(e, s); };
    for (const LinhaBancoBoleto &l : kBancosBoleto)
        if (ui::Control *c = controle(*this, l.edit))
            c->OnExit = [this, e = l.edit](ui::TObject *s) { BancoBoletoExit(e, s); };
    for (const LinhaTipoCodBar &l : kTiposCodBar)
        if (ui::Control *c = controle(*this, l.edit))
            c->OnExit = [this, e = l.edit](ui::TObject *s) { TipoCodBarExit(e, s); };
    for (const LinhaCodigoPagamento &l : kCodigosPagamento)
        if (ui::Control *c = controle(*this, l.edit))
            c->OnExit = [this, e = l.edit](ui::TObject *s) { CodigoPagamentoExit(e, s); };
    for (const LinhaPesquisa &l : kPesquisas)
        if (ui::Control *c = controle(*this, l.botao)) c->OnClick = [this](ui::TObject *s) { PesquisaCampoClick(s); };
    for (const LinhaF3 &l : kF3)
        if (ui::Control *c = controle(*this, l.edit))
            c->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { CampoCodigoKeyDown(s, k, sh); };
    if (ui::Control *c = controle(*this, "dbeFilialCitiBank"))
        c->OnExit = [this](ui::TObject *s) { dbeFilialCitiBankExit(s); };
    if (ui::Control *c = controle(*this, "cxDBRadioGroup10"))
        c->OnExit = [this](ui::TObject *s) { cxDBRadioGroup10Exit(s); };
}

// Lists the same links as LigaEventosCamposBanco in the same order, but as data: control, event
// and handler name. A link added by hand to one of the two, like the last two lines, has to be
// added to the other.
std::vector<LigacaoCampo> LigacoesCamposBanco() {
    std::vector<LigacaoCampo> out;
    // The handler name is the control's name plus the suffix: DBEdit19 with Exit gives
    // DBEdit19Exit, and psqBancoBB with Click gives psqBancoBBClick. It is only text; many fields
    // have no method of that name, as their event goes to a shared routine.
    const auto liga = [&out](const char *controle, EventoControle evento, const char *sufixo) {
        out.push_back({QLatin1String(controle), evento, QLatin1String(controle) + QLatin1String(sufixo)});
    };
    for (const LinhaBancoFavorecido &l : kBancosFavorecido) liga(l.edit, EventoControle::OnExit, "Exit");
    for (const LinhaBancoBoleto &l : kBancosBoleto) liga(l.edit, EventoControle::OnExit, "Exit");
    for (const LinhaTipoCodBar &l : kTiposCodBar) liga(l.edit, EventoControle::OnExit, "Exit");
    for (const LinhaCodigoPagamento &l : kCodigosPagamento) liga(l.edit, EventoControle::OnExit, "Exit");
    for (const LinhaPesquisa &l : kPesquisas) liga(l.botao, EventoControle::OnClick, "Click");
    for (const LinhaF3 &l : kF3) liga(l.edit, EventoControle::OnKeyDown, "KeyDown");
    liga("dbeFilialCitiBank", EventoControle::OnExit, "Exit");
    liga("cxDBRadioGroup10", EventoControle::OnExit, "Exit");
    return out;
}

// The rows the rest of the form names.
void TF_Titulo_Pagar_Detalhe_Modalidade::edBancoExit(ui::TObject *Sender) { BancoBoletoExit("edBanco", Sender); }
// The fixed name selects the row whatever the sender is, so other code can run this leave without
// the control having the focus.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit13Exit(ui::TObject *Sender) { BancoBoletoExit("DBEdit13", Sender); }
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit19Exit(ui::TObject *Sender) { BancoFavorecidoExit("DBEdit19", Sender); }
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit6Exit(ui::TObject *Sender) { BancoFavorecidoExit("DBEdit6", Sender); }
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit(ui::TObject *Sender) { CodigoPagamentoExit("DBEdit11", Sender); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbeCodBancoFornExit(ui::TObject *Sender) {
    BancoFavorecidoExit("dbeCodBancoForn", Sender);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit156Exit(ui::TObject *Sender) {
    BancoFavorecidoExit("DBEdit156", Sender);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtBanrisulBancoFornecedorExit(ui::TObject *Sender) {
    BancoFavorecidoExit("edtBanrisulBancoFornecedor", Sender);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtBanrisulBancoFornecedorTTExit(ui::TObject *Sender) {
    BancoBoletoExit("edtBanrisulBancoFornecedorTT", Sender);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdtCodBancoFornSicoobExit(ui::TObject *Sender) {
    BancoBoletoExit("DBEdtCodBancoFornSicoob", Sender);
}
// The sender is ignored and the button is found by name, because PesquisaCampoClick recognises its
// row by the sender; this lets other code start the search with any argument.
void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick(ui::TObject *) {
    PesquisaCampoClick(FindComponent(QStringLiteral("psqFilialCitiBank")));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::psqCodPagGPSUnbClick(ui::TObject *) {
    PesquisaCampoClick(FindComponent(QStringLiteral("psqCodPagGPSUnb")));
}

// The Citibank branch's name from the form's list of branches.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(ui::TObject *) {
    // Stays empty when the dataset is closed, the record has no branch code or the list does not
    // hold it, so the label never keeps the name of an earlier branch.
    QString filial;
    if (MainTable && MainTable->Active()) {
        const QString codigo = MainTable->FieldByName(QStringLiteral("CODIGO_FILIAL")).AsString();
        if (!codigo.isEmpty()) {
            db::Query q;
            q.SetDatabaseName(db::kQueryDatabase);
            // The form's own statement is wrapped as a subquery, which allows filtering on its
            // quoted alias. The statement must therefore return columns named Código and Filial,
            // and must not end in a semicolon.
            QStringList linhas{QStringLiteral("select /*PRG #6018 */ * from (")};
            linhas << SQL_FilialCitiBank.split(u'\n') << QStringLiteral(") where \"Código\" = :codigo_filial");
            q.SQL.Assign(linhas);
            q.ParamByName(QStringLiteral("codigo_filial")).SetAsString(codigo);
            q.Open();
            if (!q.IsEmpty()) filial = q.FieldByName(QStringLiteral("Filial")).AsString();
        }
    }
    legenda(*this, "lblFilialCitiBank", filial);
}

// The DDA sheet's account type: a document type shown gets "01" when it has none, and the focus.
void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit(ui::TObject *) {
    ui::Control *documento = controle(*this, "cxDBRadioGroup18");
    // Visibility decides: while the document type group is hidden, neither the column nor the
    // focus changes.
    if (!documento || !documento->Visible() || !MainTable || !MainTable->Active()) return;
    db::Field &tipo = MainTable->FieldByName(QStringLiteral("TIPO_DOCUMENTO"));
    // Fills a gap only: NULL becomes "01", while a stored "02" stays.
    if (vazio(tipo)) tipo.SetAsString(QStringLiteral("01"));
    foca(*this, "cxDBRadioGroup18");
}

} // namespace kf::modality

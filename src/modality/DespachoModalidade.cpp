// The screen dispatch tables of the modality editor, one per bank page.

#include "modality/DespachoModalidade.h"

#include <QStringList>

#include <cstring>

namespace kf::modality {

// The routines rows name (U_Titulo_Pagar_Detalhe_Modalidade_Despacho.cpp).
namespace despacho {
// Picks the dispatch table of a bank page and decides whether a modality code is on a list.
// DespachoDoBanco goes through kDespachos by bank number and, where a bank has two pages, by file
// layout; the entry found leads to the bank's sheets, its rows by code, and its rules for single
// controls and radio items. CodigoNaLista reads the blank-separated code lists. These routines are
// held by the tables as pointers and receive the form and the code. All tables are constant, so
// lookups can be repeated in any order.
void AbasPagfor(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
void DdaPagfor(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
void PixBradesco(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
void PixItau(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
void PagadorItau(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
void FgtsReal(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
void FgtsBB(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
// This routine and the next two are named by bank entries in kDespachos, not by a row of codes, so
// they are tied to the bank's page as a whole and have to tell the codes apart themselves.
void PaginaSantander(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
void BancoFavorecidoSantander(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
void FilialCitibank(TF_Titulo_Pagar_Detalhe_Modalidade &f, const QString &codigo);
} // namespace despacho

namespace {

using P = Propriedade;

// Bank 745, Citibank.
constexpr const char *kAbasCtb[] = {"TabCreditoCCCtb", "TabDupBancariaCtb"};
// Citibank's codes have three digits and CodigoNaLista compares whole codes, so "73" does not find
// the row of "073". The boleto is loaded for "081" alone.
constexpr LinhaDespacho kLinhasCtb[] = {
    {.codigos = "071 072 073 083", .aba = "TabCreditoCCCtb", .nome = 1, .dados = 1},
    {.codigos = "081", .aba = "TabDupBancariaCtb", .nome = 1, .dados = 1, .carregaBoleto = true},
};
// Four codes share the credit sheet; this rule names the one among them, "073", that the branch
// panel depends on.
constexpr RegraDespacho kRegrasCtb[] = {{"pnlFilialCCCtb", P::Visible, "073"}};

// Bank 237 on its file layout (PagFor).
constexpr const char *kAbasPagfor[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp",
                                       "TabDDA"};
constexpr EscritaDespacho kDocumento05[] = {{"TIPO_DOCUMENTO", "05"}};
// "07" and "08" use the same sheet and routine; this write, given only to the row of "07", is what
// tells the two TED kinds apart in the stored data.
constexpr EscritaDespacho kCampoLivreC[] = {{"CAMPO_LIVRE", "C"}};
// Sheets are shared ("01" and "05"; "03", "07" and "08"), so each of those rows brings its own
// sheet caption. A row added to a shared sheet needs one too, or the sheet could go on showing
// another modality's name. AbasPagfor serves six of the rows and gets the code to distinguish
// them. No row sets nome or dados, in line with the two null panels of this page's entry in
// kDespachos.
constexpr LinhaDespacho kLinhasPagfor[] = {
    {.codigos = "01", .aba = "TabSheet_cc", .escritas = kDocumento05, .legendaAba = "Crédito em Conta Corrente"},
    {.codigos = "02", .aba = "TabSheet_ChequeOp", .rotina = despacho::AbasPagfor},
    {.codigos = "03",
     .aba = "TabSheet_doc",
     .legendaAba = "DOC - Documento de Ordem de Crédito",
     .rotina = despacho::AbasPagfor},
    {.codigos = "05",
     .aba = "TabSheet_cc",
     .legendaAba = "Crédito em Conta Corrente Real Time",
     .rotina = despacho::AbasPagfor},
    {.codigos = "07",
     .aba = "TabSheet_doc",
     .escritas = kCampoLivreC,
     .legendaAba = "TED CIP",
     .rotina = despacho::AbasPagfor},
    {.codigos = "08", .aba = "TabSheet_doc", .legendaAba = "TED STR", .rotina = despacho::AbasPagfor},
    {.codigos = "31", .aba = "TabSheet_terceiro", .rotina = despacho::AbasPagfor},
    {.codigos = "30", .aba = "TabDDA", .legendaAba = "Rastreamento de Titulos (DDA)", .rotina = despacho::DdaPagfor},
};

// Bank 237 on CNAB 240. Its PIX payment type, like Itaú's, is set on a new row only: a stored row
// keeps the purpose it was saved with.
constexpr EscritaDespacho kPagamentoPix01[] = {{"FINALIDADE_DOC", "01"}};
// Each sheet a row of kLinhasBradesco names in aba is in this list, and a new sheet has to be
// entered in both.
constexpr const char *kAbasBradesco[] = {
    "TabCreditoCCBradesco", "TabDupBancariaBradesco",           "TabTributoBradesco",
    "TabIpvaBradeco",       "TabContasTributosComCodigoBarras", "TabPix"};
// Each code stands in one row only, so the order of the rows does not decide which one applies.
// "16 18" and "17 22" differ just in the caption that tells the user how to type the exercise:
// with the day or from the month on. What else changes inside the shared tribute sheet is left to
// kRegrasBradesco. The PIX row alone sets ativa to false and leaves its remaining work to
// PixBradesco.
constexpr LinhaDespacho kLinhasBradesco[] = {
    {.codigos = "01 02 03 04 05 10 41 43", .aba = "TabCreditoCCBradesco", .nome = 1, .dados = 1},
    {.codigos = "11", .aba = "TabContasTributosComCodigoBarras", .nome = 1, .dados = 1, .codigoBarras = true},
    {.codigos = "19 30 31", .aba = "TabDupBancariaBradesco", .nome = 1, .dados = 1, .carregaBoleto = true},
    {.codigos = "16 18", .aba = "TabTributoBradesco", .nome = 1, .dados = 0, .exercicio = "Exercício (DDMMAAAA)"},
    {.codigos = "17 22", .aba = "TabTributoBradesco", .nome = 1, .dados = 0, .exercicio = "Exercício (MMAAAA)"},
    {.codigos = "25 27", .aba = "TabIpvaBradeco", .nome = 1, .dados = 0},
    {.codigos = "45 47", .aba = "TabPix", .escritas = kPagamentoPix01, .rotina = despacho::PixBradesco, .ativa = false},
};
// One tribute sheet serves "16", "17", "18" and "22", and these lists decide its panels. Code "17"
// is on three of them (exercise, other entities, service type); "18" adds the revenue panel; "16"
// adds the payment code and the reference instead; "22" has the exercise, instalment, state
// registration, active debt, fee and service type. The eight agency and account controls carry the
// same list and flag, an edit and its label for each, so a change to one belongs in all eight.
constexpr RegraDespacho kRegrasBradesco[] = {
    {"pnlDataExercicioBradesco", P::Visible, "16 17 18 22"},
    {"pnlParcelaTributoBradesco", P::Visible, "22"},
    {"pnlReceitaTributoBradesco", P::Visible, "18"},
    {"pnlValorOutrasEntidadesBradesco", P::Visible, "16 17 18"},
    {"pnlIeTributoBradesco", P::Visible, "22"},
    {"pnlDividaAtivaTributoBradesco", P::Visible, "22"},
    {"pnlHonorarioBradesco", P::Visible, "22"},
    {"pnlCodigoPagamentoBradesco", P::Visible, "16"},
    {"pnlTipoServicoTributoBradesco", P::Visible, "16 17 18 22"},
    {"pnlNumReferenciaBradesco", P::Visible, "16"},
    {"dbAgFornBradesco", P::Enabled, "02 10", true},
    {"dbDigAgFornBradesco", P::Enabled, "02 10", true},
    {"dbCcFornBradesco", P::Enabled, "02 10", true},
    {"dbDigCcFornBradesco", P::Enabled, "02 10", true},
    {"lblAgFornBradesco", P::Enabled, "02 10", true},
    {"lblDigAgFornBradesco", P::Enabled, "02 10", true},
    {"lblContaFornBradesco", P::Enabled, "02 10", true},
    {"lblDigContaFornBradesco", P::Enabled, "02 10", true},
};
// Each entry ties one radio item, counted from 0, to the codes that name it, so reordering the
// items of a group on the form would shift the meaning of the table. Read by code, "05" is on
// items 0, 2, 5 and 8 of the first group, "04" on item 4 alone, and "30" on items 2 and 8 of the
// first group and 0 and 1 of the second.
constexpr ItemDespacho kItensBradesco[] = {
    {"rgTipoServicoBradesco", 0, "01 02 03 05 10 41"},
    {"rgTipoServicoBradesco", 1, "01 02 03 10 41"},
    {"rgTipoServicoBradesco", 2, "01 02 03 05 10 30 31 41 43"},
    {"rgTipoServicoBradesco", 3, "16 17 18 19 21 22 25 27"},
    {"rgTipoServicoBradesco", 4, "01 02 03 04 10 41"},
    {"rgTipoServicoBradesco", 5, "01 02 03 05 10 41"},
    {"rgTipoServicoBradesco", 6, "01 02 03 10 41"},
    {"rgTipoServicoBradesco", 7, "01 02 03 10 41"},
    // Item 8 as the setting that stands; the later items keep their state.
    {"rgTipoServicoBradesco", 8, "01 02 03 05 06 10 30 31 41 43"},
    {"rgTipoServicoDupBradesco", 0, "30 31"},
    {"rgTipoServicoDupBradesco", 1, "13 30 31"},
    {"rgTipoServicoDupBradesco", 2, "19 28"},
};

// Bank 409, Unibanco.
constexpr const char *kAbasUnb[] = {"TabCreditoCCUnb", "TabDupBancariaUnb", "TabTributoUnb"};
// The three tribute codes share a sheet and differ in panels, caption and referencia. The last row
// has no list: CodigosDaLista turns nullptr into no codes, so CodigoNaLista matches nothing to it,
// not even an empty code, and a search that wants this row must test for nullptr itself. It stands
// last so that the rows with codes are met first.
constexpr LinhaDespacho kLinhasUnb[] = {
    {.codigos = "01 02 03 04", .aba = "TabCreditoCCUnb", .nome = 1, .dados = 1},
    {.codigos = "30 31", .aba = "TabDupBancariaUnb", .nome = 1, .dados = 1, .carregaBoleto = true},
    {.codigos = "05",
     .aba = "TabTributoUnb",
     .nome = 1,
     .dados = 0,
     .paineis = "pnlDataExercicioUnb pnlReceitaTributoUnb pnlValorOutrasEntidadesUnb pnlTipoServicoTributoUnb",
     .exercicio = "Exercício (AAAAMMDD)",
     .referencia = 0},
    {.codigos = "06",
     .aba = "TabTributoUnb",
     .nome = 1,
     .dados = 0,
     .paineis = "pnlDataExercicioUnb pnlValorOutrasEntidadesUnb pnlTipoServicoTributoUnb",
     .exercicio = "Exercício (AAAAMMDD)",
     .referencia = 1},
    {.codigos = "07",
     .aba = "TabTributoUnb",
     .nome = 1,
     .dados = 0,
     .paineis = "pnlDataExercicioUnb pnlValorOutrasEntidadesUnb pnlTipoServicoTributoUnb pnlTipoDocumentoTribUnb",
     .exercicio = "Exercício (AAAAMM)",
     .referencia = 1},
    {.codigos = nullptr, .aba = "TabCreditoCCUnb", .nome = 1, .dados = 1},
};
// The revenue panel is also in the paineis of the "05" row and in no other row's, so rule and row
// agree; moving the panel to another code means changing both.
constexpr RegraDespacho kRegrasUnb[] = {
    {"pnlReceitaTributoUnb", P::Visible, "05"},
    {"psqCodPagGPSUnb", P::Visible, "07"},
};
// The hyphen in "04 -" stands for a modality without a code: CodigoNaLista finds both "04" and an
// empty code in that list, but no empty code in "01 02". Items 4 and 5 therefore also cover a row
// whose modality is still blank.
constexpr ItemDespacho kItensUnb[] = {
    {"rgCamaraCompensacaoUnb", 2, "01"}, {"rgTipoServicoUnb", 0, "01 02"}, {"rgTipoServicoUnb", 1, "01 02"},
    {"rgTipoServicoUnb", 2, "01 02"},    {"rgTipoServicoUnb", 3, "01 02"}, {"rgTipoServicoUnb", 4, "04 -"},
    {"rgTipoServicoUnb", 5, "04 -"},
};

// Bank 356, Real.
constexpr const char *kAbasReal[] = {"TabCreditoCCReal", "TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"};
// Two rows lead to the credit sheet because only the first names panels to hide. "11" names no
// sheet and relies on FgtsReal. The escaped quotes are part of the caption, which reads Exercício
// ("DDMMAAAA"). "16" and "17" carry the same panels but opposite values of referencia; "18" and
// the codes from "22" to "24" leave it at its default.
constexpr LinhaDespacho kLinhasReal[] = {
    {.codigos = "01 02 03 10",
     .aba = "TabCreditoCCReal",
     .nome = 1,
     .dados = 1,
     .esconde = "pnlDataExercicio pnlFGTSReal"},
    {.codigos = "20 41 43", .aba = "TabCreditoCCReal", .nome = 1, .dados = 1},
    {.codigos = "11", .nome = 1, .dados = 0, .carregaBoleto = true, .rotina = despacho::FgtsReal},
    {.codigos = "16",
     .aba = "TabTributoReal",
     .nome = 0,
     .dados = 0,
     .paineis = "pnlDataExercicio pnlValorOutrasEntidadesReal pnlTipoServicoTributoReal",
     .exercicio = "Exercício (\"DDMMAAAA\")",
     .referencia = 1},
    {.codigos = "17",
     .aba = "TabTributoReal",
     .nome = 0,
     .dados = 0,
     .paineis = "pnlDataExercicio pnlValorOutrasEntidadesReal pnlTipoServicoTributoReal",
     .exercicio = "Exercício (\"MMAAAA\")",
     .referencia = 0},
    {.codigos = "18",
     .aba = "TabTributoReal",
     .nome = 0,
     .dados = 0,
     .paineis = "pnlDataExercicio pnlReceitaTributoReal pnlValorOutrasEntidadesReal pnlTipoServicoTributoReal",
     .exercicio = "Exercício (\"DDMMAAAA\")"},
    {.codigos = "19", .aba = "TabTributoReal", .nome = 0, .dados = 0, .paineis = "pnlTipoServicoTributoReal"},
    {.codigos = "22 23 24",
     .aba = "TabTributoReal",
     .nome = 0,
     .dados = 0,
     .paineis =
         "pnlDataExercicio pnlParcelaTributoReal pnlIeTributoReal pnlDividaAtivaTributoReal pnlTipoServicoTributoReal",
     .exercicio = "Exercício (\"MMAAAA\")"},
    {.codigos = "25 26 27", .aba = "TabIpvaReal", .nome = 0, .dados = 0},
    {.codigos = "30 31", .aba = "TabDupBancariaReal", .nome = 1, .dados = 1, .carregaBoleto = true},
};
// The check box for FGTS is tied to "11", the same code whose row calls FgtsReal. Codes are
// matched whole, so "01" here does not also catch "10".
constexpr RegraDespacho kRegrasReal[] = {
    {"pnlParcelaIpvaReal", P::Visible, "27", true},
    {"dbeCodBancoFornReal", P::Enabled, "01", true},
    {"psqBancoReal1", P::Enabled, "01", true},
    {"dbCcFornReal", P::Enabled, "02 10", true},
    {"dbDigCcFornReal", P::Enabled, "02 10", true},
    {"rgTipoServicoDupReal", P::Enabled, "30 31", true},
    {"ckPagFGTSReal", P::Visible, "11"},
};

// Bank 341, Itaú.
constexpr EscritaDespacho kPagamentoPix20[] = {{"FINALIDADE_DOC", "20"}};
// The order of names here does not tie a sheet to a code; rows refer to a sheet by its name, which
// must be spelled exactly alike, including the shorter form of tbPIX.
constexpr const char *kAbasItau[] = {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "TabIpvaItau",
                                     "tbPIX"};
// Built like the Bradesco CNAB 240 rows but with Itaú's own codes: "06", "07" and "60" join the
// credit sheet, "13" and "28" the boleto sheet, whose row also runs PagadorItau. The PIX row
// writes purpose "20" where Bradesco's writes "01", which is why the two banks do not share one
// constant.
constexpr LinhaDespacho kLinhasItau[] = {
    {.codigos = "01 02 03 05 06 07 10 41 43 60", .aba = "TabCreditoCCItau", .nome = 1, .dados = 1},
    {.codigos = "13 19 28 30 31",
     .aba = "TabDupBancariaItau",
     .nome = 1,
     .dados = 1,
     .carregaBoleto = true,
     .rotina = despacho::PagadorItau},
    {.codigos = "16 18", .aba = "TabTributoItau", .nome = 1, .dados = 0, .exercicio = "Exercício (DDMMAAAA)"},
    {.codigos = "17 22", .aba = "TabTributoItau", .nome = 1, .dados = 0, .exercicio = "Exercício (MMAAAA)"},
    {.codigos = "25 27", .aba = "TabIpvaItau", .nome = 1, .dados = 0},
    {.codigos = "45 47", .aba = "tbPIX", .escritas = kPagamentoPix20, .rotina = despacho::PixItau, .ativa = false},
};
// The code lists are those of kRegrasBradesco, applied to Itaú's controls. Mind the payment-code
// panel, whose name has no bank suffix here: names are plain text, so the compiler does not notice
// a misspelt one.
constexpr RegraDespacho kRegrasItau[] = {
    {"pnlDataExercicioItau", P::Visible, "16 17 18 22"},
    {"pnlParcelaTributoItau", P::Visible, "22"},
    {"pnlReceitaTributoItau", P::Visible, "18"},
    {"pnlValorOutrasEntidadesItau", P::Visible, "16 17 18"},
    {"pnlIeTributoItau", P::Visible, "22"},
    {"pnlDividaAtivaTributoItau", P::Visible, "22"},
    {"pnlHonorarioItau", P::Visible, "22"},
    {"pnlCodigoPagamento", P::Visible, "16"},
    {"pnlTipoServicoTributoItau", P::Visible, "16 17 18 22"},
    {"pnlNumReferenciaItau", P::Visible, "16"},
    {"dbAgFornItau", P::Enabled, "02 10", true},
    {"dbDigAgFornItau", P::Enabled, "02 10", true},
    {"dbCcFornItau", P::Enabled, "02 10", true},
    {"dbDigCcFornItau", P::Enabled, "02 10", true},
    {"lblAgFornItau", P::Enabled, "02 10", true},
    {"lblDigAgFornItau", P::Enabled, "02 10", true},
    {"lblContaFornItau", P::Enabled, "02 10", true},
    {"lblDigContaFornItau", P::Enabled, "02 10", true},
};
// Read by code, "60" is on item 4 alone, "06" and "07" on items 2 and 8, and "28" on item 3 of the
// first group and item 2 of the second. A new modality needs its code added to each item it is
// meant to offer, since an item does not infer it from the sheet.
constexpr ItemDespacho kItensItau[] = {
    {"rgTipoServicoItau", 0, "01 02 03 05 10 41"},
    {"rgTipoServicoItau", 1, "01 02 03 10 41"},
    {"rgTipoServicoItau", 2, "01 02 03 05 06 07 10 13 30 31 41 43"},
    {"rgTipoServicoItau", 3, "16 17 18 19 21 22 25 27 28 29"},
    {"rgTipoServicoItau", 4, "01 02 03 10 41 60"},
    {"rgTipoServicoItau", 5, "01 02 03 05 10 41"},
    {"rgTipoServicoItau", 6, "01 02 03 10 41"},
    {"rgTipoServicoItau", 7, "01 02 03 10 41"},
    // Item 8 as the setting that stands; the later items keep their state.
    {"rgTipoServicoItau", 8, "01 02 03 05 06 07 10 13 30 31 41 43"},
    {"rgTipoServicoDupItau", 0, "13 30 31"},
    {"rgTipoServicoDupItau", 1, "13 30 31"},
    {"rgTipoServicoDupItau", 2, "19 28"},
};

// Bank 33, Santander.
constexpr const char *kAbasSantander[] = {"TabCreditoCCSantander", "TabDupBancariaSantander", "TabTributoSantander",
                                          "TabIpvaSantander", "TabContasTributosComCodigoBarrasSantander"};
// Shared by the rows of the tribute and IPVA sheets, so their captions begin alike; the other rows
// use the bare %T as the whole caption.
constexpr const char *kPrefixoSantander = "Tributos e Impostos SEM código de barras - %T";
constexpr const char *kTributoA =
    "pnlDataExercicioSantander pnlValorOutrasEntidadesSantander pnlTipoServicoTributoSantander";
// The list of kTributoA plus the revenue panel, for "18". The lists are whole pointers, not joined
// macros, so a panel added to one is not added to the other.
constexpr const char *kTributoB =
    "pnlDataExercicioSantander pnlValorOutrasEntidadesSantander pnlTipoServicoTributoSantander pnlReceitaTributoSantander";
// For "22" to "24": instalment, state registration and active debt take the place of the
// other-entities amount. The blank that ends the first literal is needed, or two panel names would
// become one.
constexpr const char *kTributoC = "pnlDataExercicioSantander pnlParcelaTributoSantander pnlIeTributoSantander "
                                  "pnlDividaAtivaTributoSantander pnlTipoServicoTributoSantander";
// Santander has no rules or item tables, so what varies by code is written in the rows. Four rows
// share the credit sheet and each names the panels it shows as well as those it hides: after "03"
// has shown the account-type and chamber panels, the rows of "01", "20" and "35" hide them again.
// "35" has its own row because it alone of the four does not set observacao. "11" is the one row
// with a purpose of its own, "98".
constexpr LinhaDespacho kLinhasSantander[] = {
    {.codigos = "01 05 10",
     .aba = "TabCreditoCCSantander",
     .nome = 1,
     .dados = 1,
     .legendaAba = "%T",
     .mostra = "pnlTipoServicoSantander",
     .esconde = "pnlFGTSSantander pnlTipoContaSantander pnlCamaraCompensacaoSantander",
     .observacao = true},
    {.codigos = "03",
     .aba = "TabCreditoCCSantander",
     .nome = 1,
     .dados = 1,
     .legendaAba = "%T",
     .mostra = "pnlTipoContaSantander pnlCamaraCompensacaoSantander pnlTipoServicoSantander",
     .esconde = "pnlFGTSSantander",
     .observacao = true},
    {.codigos = "20",
     .aba = "TabCreditoCCSantander",
     .nome = 1,
     .dados = 1,
     .legendaAba = "%T",
     .mostra = "pnlTipoServicoSantander",
     .esconde = "pnlTipoContaSantander pnlCamaraCompensacaoSantander",
     .observacao = true},
    {.codigos = "35",
     .aba = "TabCreditoCCSantander",
     .nome = 1,
     .dados = 1,
     .legendaAba = "%T",
     .mostra = "pnlTipoServicoSantander",
     .esconde = "pnlTipoContaSantander pnlCamaraCompensacaoSantander"},
    {.codigos = "11",
     .aba = "TabContasTributosComCodigoBarrasSantander",
     .nome = 1,
     .dados = 1,
     .carregaBoleto = true,
     .codigoBarras = true,
     .finalidade = "98",
     .legendaAba = "%T"},
    {.codigos = "16",
     .aba = "TabTributoSantander",
     .nome = 0,
     .dados = 0,
     .paineis = kTributoA,
     .exercicio = "Exercício (\"DDMMAAAA\")",
     .referencia = 1,
     .legendaAba = kPrefixoSantander},
    {.codigos = "17",
     .aba = "TabTributoSantander",
     .nome = 0,
     .dados = 0,
     .paineis = kTributoA,
     .exercicio = "Exercício (\"MMAAAA\")",
     .referencia = 0,
     .legendaAba = kPrefixoSantander},
    {.codigos = "18",
     .aba = "TabTributoSantander",
     .nome = 0,
     .dados = 0,
     .paineis = kTributoB,
     .exercicio = "Exercício (\"DDMMAAAA\")",
     .legendaAba = kPrefixoSantander},
    {.codigos = "22 23 24",
     .aba = "TabTributoSantander",
     .nome = 0,
     .dados = 0,
     .paineis = kTributoC,
     .exercicio = "Exercício (\"MMAAAA\")",
     .legendaAba = kPrefixoSantander},
    {.codigos = "25 26 27", .aba = "TabIpvaSantander", .nome = 0, .dados = 0, .legendaAba = kPrefixoSantander},
    {.codigos = "30 31",
     .aba = "TabDupBancariaSantander",
     .nome = 1,
     .dados = 1,
     .carregaBoleto = true,
     .legendaAba = "%T"},
};

// Bank 1, Banco do Brasil.
constexpr const char *kAbasBB[] = {"TabCreditoCCBB", "TabDupBancariaBB", "TabTributoBB"};
// "11" names no sheet and leaves the page to FgtsBB, as Real does with its own routine. "16" and
// "17" show the same panels and differ only in the exercise caption. "21" puts the instalment
// number into the caption and has no instalment panel, while "22" to "24" show that panel. No row
// sets referencia, since this bank's entry has no reference label or edit.
constexpr LinhaDespacho kLinhasBB[] = {
    {.codigos = "01 02 03 04 05 10", .aba = "TabCreditoCCBB", .nome = 1, .dados = 1},
    {.codigos = "30 31", .aba = "TabDupBancariaBB", .nome = 1, .dados = 1, .carregaBoleto = true},
    {.codigos = "11", .nome = 1, .dados = 0, .carregaBoleto = true, .rotina = despacho::FgtsBB},
    {.codigos = "16",
     .aba = "TabTributoBB",
     .nome = 0,
     .dados = 0,
     .paineis = "pnlDataExercicioBB pnlValorOutrasEntidadesBB",
     .exercicio = "Exercício (DDMMAAAA)"},
    {.codigos = "17",
     .aba = "TabTributoBB",
     .nome = 0,
     .dados = 0,
     .paineis = "pnlDataExercicioBB pnlValorOutrasEntidadesBB",
     .exercicio = "Exercício (MMAAAA)"},
    {.codigos = "18",
     .aba = "TabTributoBB",
     .nome = 0,
     .dados = 0,
     .paineis = "pnlDataExercicioBB pnlReceitaTributoBB pnlValorOutrasEntidadesBB",
     .exercicio = "Exercício (MMAAAA)"},
    {.codigos = "21",
     .aba = "TabTributoBB",
     .nome = 0,
     .dados = 0,
     .paineis = "pnlDataExercicioBB pnlIeTributoBB",
     .exercicio = "Exercício (MMAAAA) / N° Parcela"},
    {.codigos = "22 23 24",
     .aba = "TabTributoBB",
     .nome = 0,
     .dados = 0,
     .paineis =
         "pnlDataExercicioBB pnlParcelaTributoBB pnlValorOutrasEntidadesBB pnlIeTributoBB pnlDividaAtivaTributoBB",
     .exercicio = "Exercício (MMAAAA)"},
};
// Apart from the branch on "04" and the FGTS check box on "11", the rules concern single edits of
// the credit and boleto sheets. The agency and account edits share the list "02 10", while the
// bank edit is tied to "10" only.
constexpr RegraDespacho kRegrasBB[] = {
    {"dbeCodBancoForn", P::Enabled, "10", true},  {"dbAgFornBB", P::Enabled, "02 10", true},
    {"dbDigAgFornBB", P::Enabled, "02 10", true}, {"dbCcFornBB", P::Enabled, "02 10", true},
    {"dbDigCcFornBB", P::Enabled, "02 10", true}, {"rgTipoServicoDupBB", P::Enabled, "30 31", true},
    {"pnlTipoServPagBB", P::Visible, "04", true}, {"ckPagFGTSBB", P::Visible, "11"},
};
constexpr ItemDespacho kItensBB[] = {{"rgTipoServicoBB", 0, "05", true}};

// Filled by position, and kept in step with the rows. Each panel a row names in paineis is also in
// its bank's panel list here, which is empty for the pages whose rows name none. Reference
// controls are given for Santander, Real and Unibanco, whose rows set referencia, and an exercise
// label for each page whose rows have an exercise caption. Bank 237 appears twice with a layout;
// elsewhere nullptr accepts any layout. A second entry for another bank needs a layout on both, or
// the first would hide it.
const DespachoBanco kDespachos[] = {
    {1, nullptr, "TabBrasil", "pgFormaLancBB", kAbasBB, "pnlFavorecidoBB", "pnlDadosFavorecidoBB",
     "pnlFGTSBB pnlDataExercicioBB pnlParcelaTributoBB pnlReceitaTributoBB pnlValorOutrasEntidadesBB pnlIeTributoBB "
     "pnlDividaAtivaTributoBB pnlTipoServicoTributoBB",
     "lblExercicioBB", nullptr, nullptr, kLinhasBB, kRegrasBB, kItensBB},
    {33,
     nullptr,
     "TabSantander",
     "pgFormaLancSantander",
     kAbasSantander,
     "pnlFavorecidoSantander",
     "pnlDadosFavorecidoSantander",
     "pnlFGTSSantander pnlDataExercicioSantander pnlParcelaTributoSantander pnlReceitaTributoSantander "
     "pnlValorOutrasEntidadesSantander pnlIeTributoSantander pnlDividaAtivaTributoSantander pnlTipoServicoTributoSantander",
     "lblExercicioSantander",
     "lblReferenciaTributoSantander",
     "dbeReferenciaTributoSantander",
     kLinhasSantander,
     {},
     {},
     "pnlObservacao",
     despacho::PaginaSantander,
     despacho::BancoFavorecidoSantander},
    {341, nullptr, "TabItau", "pgFormaLancItau", kAbasItau, "pnlFavorecidoItau", "pnlDadosFavorecidoItau", "",
     "lblExercicioItau", nullptr, nullptr, kLinhasItau, kRegrasItau, kItensItau},
    {356,
     nullptr,
     "TabReal",
     "pgFormaLancReal",
     kAbasReal,
     "pnlFavorecidoReal",
     "pnlDadosFavorecidoReal",
     "pnlFGTSReal pnlDataExercicio pnlParcelaTributoReal pnlReceitaTributoReal pnlValorOutrasEntidadesReal pnlIeTributoReal "
     "pnlDividaAtivaTributoReal pnlTipoServicoTributoReal",
     "lblExercicio",
     "lblReferenciaTributo",
     "dbeReferenciaTributo",
     kLinhasReal,
     kRegrasReal,
     {}},
    {409, nullptr, "TabUnibanco", "pgFormaLancUnb", kAbasUnb, "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb",
     "pnlFGTSUnb pnlDataExercicioUnb pnlParcelaTributoUnb pnlReceitaTributoUnb pnlValorOutrasEntidadesUnb pnlIeTributoUnb "
     "pnlDividaAtivaTributoUnb pnlTipoDocumentoTribUnb pnlTipoServicoTributoUnb",
     "lblExercicioUnb", "lblReferenciaTributoUnb", "dbeReferenciaTributoUnb", kLinhasUnb, kRegrasUnb, kItensUnb},
    {237,
     "PAGFOR",
     "TabBradesco",
     "PageControl2",
     kAbasPagfor,
     nullptr,
     nullptr,
     "",
     nullptr,
     nullptr,
     nullptr,
     kLinhasPagfor,
     {},
     {}},
    {237, "CNAB 240", "TabBradescoCNAB240", "pgFormaLancBradesco", kAbasBradesco, "pnlFavorecidoBradesco",
     "pnlDadosFavorecidoBradesco", "", "lblExercicioBradesco", nullptr, nullptr, kLinhasBradesco, kRegrasBradesco,
     kItensBradesco},
    {745,
     nullptr,
     "TabCitibank",
     "pgFormaLancCtb",
     kAbasCtb,
     "pnlFavorecidoCtb",
     "pnlDadosFavorecidoCtb",
     "",
     nullptr,
     nullptr,
     nullptr,
     kLinhasCtb,
     kRegrasCtb,
     {},
     nullptr,
     nullptr,
     despacho::FilialCitibank},
};

// Covers more banks than kDespachos: 41, 422, 637, 756 and 399 have payee controls here but no
// dispatch entry. For the first four the names equal the payee panel in that bank's page set-up,
// so renaming a panel means changing both places. Where one control plays both parts, its name is
// given twice. As in kDespachos, bank 237 has one entry per layout.
const ControlesFavorecido kFavorecidos[] = {
    {341, nullptr, "pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
    {237, "PAGFOR", "TabBradesco", "TabBradesco"},
    {237, "CNAB 240", "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoBradesco"},
    {1, nullptr, "pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
    {33, nullptr, "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"},
    {41, nullptr, "PnlBanrisulFavorecido", "PnlBanrisulFavorecido"},
    {422, nullptr, "PnlSafraFavorecido", "PnlSafraFavorecido"},
    {356, nullptr, "pnlFavorecidoReal", "pnlDadosFavorecidoReal"},
    {409, nullptr, "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"},
    {745, nullptr, "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"},
    {399, nullptr, "TabHSBC", "TabHSBC"},
    {637, nullptr, "pnlSofisaFavorecido", "pnlSofisaFavorecido"},
    {756, nullptr, "PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob"},
};

// Splits the layouts in two so that exactly one of bank 237's entries fits any text: "CNAB 240"
// selects the entry of that name, and anything else, an empty layout included, selects the PagFor
// one.
bool doLeiaute(const char *leiauteTabela, const QString &leiaute) {
    // An entry without a layout belongs to a bank with a single page. This test must come first,
    // because strcmp may not be given a null pointer.
    if (!leiauteTabela) return true;
    const bool cnab240 = leiaute == QLatin1String("CNAB 240");
    // The text "PAGFOR" itself is not compared; any table layout other than "CNAB 240" counts as
    // its opposite. The comparison is exact, so "cnab 240" in lower case would lead to PagFor.
    return std::strcmp(leiauteTabela, "CNAB 240") == 0 ? cnab240 : !cnab240;
}

} // namespace

// A view of the constant table, valid for the whole run; nothing is copied.
std::span<const DespachoBanco> DespachosModalidade() { return kDespachos; }

// For bank 237 and "CNAB 240" the PagFor entry is met first and rejected by doLeiaute, and the
// next one is returned. For bank 341 the layout plays no part. The pointer leads into the constant
// table and is not the caller's to free.
const DespachoBanco *DespachoDoBanco(int banco, const QString &leiaute) {
    for (const DespachoBanco &d : kDespachos)
        if (d.banco == banco && doLeiaute(d.leiaute, leiaute)) return &d;
    // Reached for a bank without a dispatch entry, such as 41 or 399, so the caller must test the
    // result.
    return nullptr;
}

// Gives the entire table without a lookup: the caller matches bank and layout itself, and has to
// consider the layout for bank 237, which has two entries.
std::span<const ControlesFavorecido> ControlesFavorecidoDosBancos() { return kFavorecidos; }

// A null list gives an empty one, so rows may leave a list out. Empty parts are dropped, which
// makes doubled or trailing blanks harmless: "01  02 " gives "01" and "02".
QStringList CodigosDaLista(const char *lista) {
    return lista ? QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts) : QStringList();
}

// Compares whole codes, unlike the text search of the page set-up lists: "4" is not found in "04
// 41", and "04" is. A null list contains nothing, whatever the code.
bool CodigoNaLista(const QString &codigo, const char *lista) {
    const QStringList codigos = CodigosDaLista(lista);
    // An empty code could not be found as such, because the split drops empty parts; the hyphen
    // takes its place in the lists, as in "04 -".
    if (codigo.isEmpty()) return codigos.contains(QStringLiteral("-"));
    return codigos.contains(codigo);
}

} // namespace kf::modality

// The page set-up and field defaults of paying banks 41, 422, 637 and 756.

#include "modality/ConfiguracaoBancos.h"

namespace kf::modality {

// The routines the rows name (U_Titulo_Pagar_Detalhe_Modalidade_ConfiguracaoBancos.cpp).
namespace configuracao {
// Describes four bank pages as constant tables and hands the one of a paying bank to its caller.
// ConfiguracaoDoBanco finds the bank in kBancos; from there telas leads to the sheet and the
// ordered effects of a modality, and campos to the defaults of a new row. Steps too big for a
// property are these routines, which the tables hold as pointers and which receive the form and a
// control name. The tables are never written: what counts is the order inside each one, where a
// later effect overrides an earlier one on the same control.
void CarregaBoleto(TF_Titulo_Pagar_Detalhe_Modalidade &f, const char *controle);
void EntradaPeloLayout(TF_Titulo_Pagar_Detalhe_Modalidade &f, const char *grupo);
void Clique(TF_Titulo_Pagar_Detalhe_Modalidade &f, const char *controle);
void PixBanrisul(TF_Titulo_Pagar_Detalhe_Modalidade &f, const char *grupoChave);
} // namespace configuracao

namespace {

using A = AcaoTela;
using C = Condicao;
using E = EstadoLinha;
using G = GrupoCampos;

// The column groups of the modality row.
#define KF_BOLETO                                                                                                      \
    "CODIGO_BARRA_BOLETO LINHA_DIGITAVEL_BLOCO1 LINHA_DIGITAVEL_BLOCO2 LINHA_DIGITAVEL_BLOCO3 LINHA_DIGITAVEL_BLOCO4 " \
    "DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO "
// The groups are macros because the clear lists are built by joining adjacent string literals at
// compile time. Each group ends with a blank that separates it from the next literal; without it,
// the last name here and the first of KF_BOLETO would run together into one unknown column.
#define KF_TRIBUTO_SEM_INDICATIVO                                                                                      \
    "ID_FGTS NUMERO_LACRE_CONECT_SOCIAL DIGITO_LACRE_CONECT_SOCIAL CODIGO_RECEITA_TRIBUTO NUMERO_REFERENCIA_TRIBUTO "  \
    "TIPO_CONTRIBUINTE ID_CONTRIBUINTE NOME_CONTRIBUINTE EXERCICIO VALOR_OUTRAS_ENTIDADES CODIGO_PARAMETRO_PAG_INSS "  \
    "DESCRICAO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS "
// The payment indicator stands apart because Safra's groups must not clear it: kComunsSafra gives
// that column "01" on a new row, and their clear lists therefore use the shorter group above.
#define KF_TRIBUTO KF_TRIBUTO_SEM_INDICATIVO "INDICATIVO_FORMA_PAGAMENTO "
// Part of the boleto and tribute clear lists, not of the account ones: an account row keeps these
// columns, so its defaults can still find a value in them.
#define KF_TRANSFERENCIA "CODIGO_COMPENSACAO COMP_TIPO_SERVICO FINALIDADE_TED "
#define KF_CONTA_FAVORECIDO                                                                                            \
    "CODIGO_BANCO_FORNECEDOR BANCO_CREDITO CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR "                       \
    "CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR "
#define KF_PIX "TIPO_CHAVE CHAVE_PIX PIX_QRCODE "

// The tribute sheet, as the Banrisul page shows it: the reference and the payment code, and the
// favoured party, hidden; the exercise's caption and length by the modality; the reference and the
// payment code back for "16".
#define KF_FOLHA_TRIBUTO(referencia, pagamento, favorecido, rotulo, exercicio)                                         \
    {.acao = A::Mostra, .controles = referencia " " pagamento " " favorecido, .sim = false},                           \
        {.acao = A::Legenda, .controles = rotulo, .modalidades = "16, 18", .texto = "Exercício (DDMMAAAA)"},           \
        {.acao = A::Tamanho, .controles = exercicio, .modalidades = "16, 18", .numero = 8},                            \
        {.acao = A::Legenda,                                                                                           \
         .controles = rotulo,                                                                                          \
         .modalidades = "16, 18",                                                                                      \
         .exceto = true,                                                                                               \
         .texto = "Exercício (MMAAAA)"},                                                                               \
        {.acao = A::Tamanho, .controles = exercicio, .modalidades = "16, 18", .exceto = true, .numero = 6}, {          \
        .acao = A::Mostra, .controles = referencia " " pagamento, .modalidades = "16"                                  \
    }

// Bank 41, Banrisul.
constexpr const char *kFolhasBanrisul[] = {"tabBanrisulContaCorrente", "tabBanrisulTT",
                                           "tabBanrisulContasTributosComCodigoBarras", "tabBanrisulTributo"};
// Used as a whole list of controls and not joined to another literal, hence no blank at the end.
// The key edit edt_Banrisul_chave_pix is left out because it is switched by the editable look
// (Edicao), not by Habilita.
#define KF_PIX_BANRISUL "pnlBanrisulPix ckb_Banrisul_tipo_chave_pix ckb_Banrisul_tipo_conta_pix"
// Effects first put the page in its plain account state, then correct it by modality, so the order
// matters. Modality "45" enables the compensation group, disables the PIX controls, later disables
// the group, enables the PIX controls and writes "009"; "03" ends with the group disabled and
// "700". "01" and "10" keep the group enabled, and no effect here writes the compensation code for
// them. The key-type routine comes last, when the PIX controls have their final state.
constexpr EfeitoTela kContaBanrisul[] = {
    {.acao = A::Habilita, .controles = "rgpBanrisulCamaraCompensacao"},
    {.acao = A::Habilita, .controles = KF_PIX_BANRISUL, .sim = false},
    {.acao = A::Edicao, .controles = "edt_Banrisul_chave_pix", .sim = false},
    {.acao = A::Edicao,
     .controles = "edtBanrisulBancoFornecedor edtBanrisulAgenciaFornecedor edtBanrisulDigitoAgenciaFornecedor "
                  "edtBanrisulContaCorrenteFornecedor edtBanrisulDigitoContaCorrenteFornecedor"},
    {.acao = A::Habilita, .controles = "btnBanrisulBancoFornecedor"},
    {.acao = A::Saida, .controles = "edtBanrisulBancoFornecedor", .condicao = C::ComBancoFavorecido},
    {.acao = A::Habilita,
     .controles = "rgpBanrisulCamaraCompensacao",
     .modalidades = "03, 05, 41, 43, 45",
     .sim = false},
    {.acao = A::Compensacao, .controles = "", .modalidades = "03, 05", .texto = "700"},
    {.acao = A::Compensacao, .controles = "", .modalidades = "41, 43", .texto = "018"},
    {.acao = A::Habilita, .controles = KF_PIX_BANRISUL, .modalidades = "45"},
    {.acao = A::Edicao, .controles = "edt_Banrisul_chave_pix", .modalidades = "45"},
    {.acao = A::Habilita, .controles = "rgpBanrisulCamaraCompensacao", .modalidades = "45", .sim = false},
    {.acao = A::Compensacao, .controles = "", .modalidades = "45", .texto = "009"},
    {.acao = A::Rotina, .controles = "ckb_Banrisul_tipo_chave_pix", .rotina = configuracao::Clique},
};
// The exit follows the load, so the text it depends on is the one the control shows once
// CarregaBoleto has run. The condition looks at the control's text, whereas the account sheet
// looks at the bank column of the row.
constexpr EfeitoTela kBoletoBanrisul[] = {
    {.acao = A::Rotina, .controles = "", .rotina = configuracao::CarregaBoleto},
    {.acao = A::Saida, .controles = "edtBanrisulBancoFornecedorTT", .condicao = C::ComTexto},
};
// The radio group's name is the routine's argument, which lets the same routine serve the
// Banrisul, Sofisa and Sicoob pages.
constexpr EfeitoTela kContasBanrisul[] = {
    {.acao = A::Rotina, .controles = "rgpBanrisulTipoLayout", .rotina = configuracao::EntradaPeloLayout},
};
// The macro hides the reference and payment code for all and shows them again for "16", so the
// hiding must come first. Result for "16": eight-character exercise with both fields; "18": eight
// characters without them; "17": six characters without them.
constexpr EfeitoTela kTributoBanrisul[] = {
    KF_FOLHA_TRIBUTO("lblBanrisulTributoReferencia edtBanrisulTributoReferencia",
                     "lblBanrisulTributoCodPagamento edtBanrisulTributoCodPagamento btnBanrisulTributoCodPagamento "
                     "lblBanrisulTributoDescricaoPagamento",
                     "PnlBanrisulFavorecido", "LblExercicioBanrisul", "edtExercicioBanrisul"),
};
// Lists are searched as text, so the comma and blank between codes matter: they keep a two-digit
// code from matching across two neighbours. "45" shares the account sheet here, where Sofisa gives
// PIX a sheet of its own.
constexpr LinhaTela kTelasBanrisul[] = {
    {"01, 03, 05, 10, 41, 43, 45", "tabBanrisulContaCorrente", kContaBanrisul},
    {"20, 30, 31", "tabBanrisulTT", kBoletoBanrisul},
    {"11", "tabBanrisulContasTributosComCodigoBarras", kContasBanrisul},
    {"16, 17, 18", "tabBanrisulTributo", kTributoBanrisul},
};

// The account group's defaults of Banrisul (each only when empty), Sofisa and Sicoob (always).
constexpr PadraoCampo kContaSeVazio[] = {
    {"FINALIDADE_TED", "5", true}, {"FINALIDADE_DOC", "20", true}, {"COMP_TIPO_SERVICO", "01", true}};
// Same values as above, but they overwrite. The difference shows after a boleto, whose group
// leaves "3" in FINALIDADE_DOC, a column the account group does not clear: Banrisul keeps the "3",
// Sofisa and Sicoob replace it with "20".
constexpr PadraoCampo kContaSempre[] = {
    {"FINALIDADE_TED", "5", false}, {"FINALIDADE_DOC", "20", false}, {"COMP_TIPO_SERVICO", "01", false}};

// The reference and the payment code belong to "16" alone, matching the tribute sheet, which shows
// their fields only for that modality. A plain pointer is enough, since the list is used whole and
// not joined to others.
constexpr const char *kLimpaMenos16 =
    "NUMERO_REFERENCIA_TRIBUTO CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS DESCRICAO_PARAMETRO_PAG_INSS";

// The boleto and tribute groups of Banrisul, Sofisa and Sicoob.
constexpr LinhaCampos boleto(const char *modalidades) {
    // The purpose is written after the columns are cleared, and the typed bar-code edit is not
    // emptied because this is the group that uses it. The transfer and tribute columns go, so that
    // nothing of an earlier modality stays in a boleto row.
    return {.grupo = G::Boleto,
            .modalidades = modalidades,
            .limpa = KF_TRANSFERENCIA KF_TRIBUTO "CODIGO_COMPENSACAO " KF_BOLETO,
            .finalidade = "3",
            .lembra = true};
}
// Clears the other groups' columns but of the tribute ones only the payment indicator; the
// remaining tribute columns are this group's own data. For any modality but "16", limpaMenos16
// then removes the reference and payment code as well, so "17" loses a reference that "16" had
// filled.
constexpr LinhaCampos tributo(const char *modalidades) {
    return {.grupo = G::Tributo,
            .modalidades = modalidades,
            .limpa = KF_TRANSFERENCIA "INDICATIVO_FORMA_PAGAMENTO " KF_BOLETO "ID_TIPO_CODBAR VALOR_DOCUMENTO",
            .esvaziaCodBarra = true,
            .rotulosEmBranco = true,
            .fechaGrade = true,
            .limpaMenos16 = kLimpaMenos16,
            .finalidade = "3",
            .lembra = true};
}
// The parameters are what differs between the banks: the modalities served, the remembered
// modalities that count as account ones, the defaults with their empty-only rule, and the
// modalities with a fixed compensation code.
constexpr LinhaCampos conta(const char *modalidades, const char *listaConta, std::span<const PadraoCampo> padroes,
                            const char *listaCompensacao) {
    // Steps run in the order of LinhaCampos, and three pairs depend on it. The group is enabled
    // first and disabled again for listaCompensacao. The indicator is cleared with KF_TRIBUTO and
    // then becomes "01". The remembered modality is compared with listaConta before lembra
    // replaces it. With Sicoob's lists, "03" ends disabled with "700", "41" disabled with "018",
    // and "01" enabled with the code cleared.
    return {.grupo = G::Conta,
            .modalidades = modalidades,
            .habilitaCompensacao = true,
            .limpa = KF_BOLETO KF_TRIBUTO "VALOR_DOCUMENTO",
            .esvaziaCodBarra = true,
            .listaConta = listaConta,
            .fechaGrade = true,
            .padroes = padroes,
            .indicativo = true,
            .listaCompensacao = listaCompensacao,
            .lembra = true};
}

// The account row needs a routine that conta() has no parameter for, so a lambda, called on the
// spot during constant evaluation, completes a copy before it enters the table.
constexpr LinhaCampos kCamposBanrisul[] = {
    [] {
        // In the field defaults "10" is on the compensation list and gets "018", being neither
        // "03" nor outside it. "45" is outside, so its compensation code is cleared before the PIX
        // routine runs.
        LinhaCampos c = conta("01, 03, 10, 41, 43, 45", "01, 10, 03, 41, 43, 45", kContaSeVazio, "03, 41, 43, 10");
        c.rotina = configuracao::PixBanrisul;
        // Limits the routine to PIX; the other modalities of this row share its remaining steps
        // but not this one.
        c.modalidadesRotina = "45";
        return c;
    }(),
    boleto("20, 30, 31"),
    tributo("16, 17, 18"),
};

// Bank 422, Safra: letter codes.
constexpr const char *kFolhasSafra[] = {"tabSafraContaCorrente", "tabSafraTitulo"};
// An effect with a modality list does nothing for the others, so both sides are spelled out: the
// panel is shown for all but CHQ and hidden for CHQ, which undoes what the previous modality left
// on the page. The chamber item follows the modality (DOC 0, TED 1, CC 2) and the group is then
// disabled, so the user cannot choose an item that contradicts it.
constexpr EfeitoTela kContaSafra[] = {
    {.acao = A::Mostra, .controles = "pnlSafraCamaraCompensacao", .modalidades = "CHQ", .exceto = true},
    {.acao = A::Mostra, .controles = "pnlSafraCamaraCompensacao", .modalidades = "CHQ", .sim = false},
    {.acao = A::Legenda,
     .controles = "tabSafraContaCorrente",
     .modalidades = "CHQ",
     .exceto = true,
     .texto = "DOC / TED / Crédito em Conta"},
    {.acao = A::Item, .controles = "rgpSafraCamaraCompensacao", .modalidades = "DOC", .numero = 0},
    {.acao = A::Item, .controles = "rgpSafraCamaraCompensacao", .modalidades = "TED", .numero = 1},
    {.acao = A::Item,
     .controles = "rgpSafraCamaraCompensacao",
     .modalidades = "DOC, TED, CHQ",
     .exceto = true,
     .numero = 2},
    {.acao = A::Habilita, .controles = "rgpSafraCamaraCompensacao", .modalidades = "CHQ", .exceto = true, .sim = false},
    {.acao = A::Legenda, .controles = "tabSafraContaCorrente", .modalidades = "CHQ", .texto = "Cheque Administrativo"},
    // The payee edits: the page's own bank edit and the account edits its credit sheet is built with.
    {.acao = A::Edicao,
     .controles = "edtSafraBancoFornecedor tabSafraContaCorrente_CODIGO_AGENCIA_FORNECEDOR "
                  "tabSafraContaCorrente_DIGITO_AGENCIA_FORNECEDOR tabSafraContaCorrente_CONTA_CORRENTE_FORNECEDOR "
                  "tabSafraContaCorrente_DIGITO_CONTA_FORNECEDOR"},
    {.acao = A::Habilita, .controles = "btnSafraBancoFornecedor"},
    {.acao = A::Saida, .controles = "edtSafraBancoFornecedor", .condicao = C::ComBancoFavorecido},
    // The document type and the occurrence are a new row's defaults: a stored row keeps its own.
    {.acao = A::Item, .controles = "rgSafraTipoDocumento", .numero = 5, .estado = E::NovaLinha},
    {.acao = A::Item, .controles = "rgSafraCodigoOcorrencia", .numero = 0, .estado = E::NovaLinha},
};
// ItemSeNenhum stands after the load, so a document type or occurrence already chosen by then is
// kept and the defaults fill only an empty choice. That works for new and stored rows alike, hence
// no NovaLinha here.
constexpr EfeitoTela kTituloSafra[] = {
    {.acao = A::Legenda, .controles = "tabSafraTitulo", .texto = "Liquidação de cobrança"},
    {.acao = A::Rotina, .controles = "", .rotina = configuracao::CarregaBoleto},
    {.acao = A::Saida, .controles = "edtSafraBancoFornecedorTT", .condicao = C::ComTexto},
    {.acao = A::ItemSeNenhum, .controles = "rgSafraTipoDocumentoTT", .numero = 5},
    {.acao = A::ItemSeNenhum, .controles = "rgSafraCodigoOcorrenciaTT", .numero = 0},
};
constexpr LinhaTela kTelasSafra[] = {
    {"CC, DOC, TED, CHQ", "tabSafraContaCorrente", kContaSafra},
    {"CAB, COB", "tabSafraTitulo", kTituloSafra},
};
// Both overwrite what the row holds. The clear lists of kCamposSafra name neither column, so the
// two values survive the group's steps.
constexpr PadraoCampo kComunsSafra[] = {{"INDICATIVO_FORMA_PAGAMENTO", "01", false}, {"TIPO_DOCUMENTO", "OUT", false}};
// Written out instead of using conta() and boleto(), because Safra has no compensation group to
// enable, no transfer defaults and no purpose "3": both rows clear FINALIDADE_DOC instead. The
// boleto row also clears ID_TIPO_CODBAR, which the boleto() of the other banks leaves alone.
constexpr LinhaCampos kCamposSafra[] = {
    {.grupo = G::Conta,
     .modalidades = "CC, DOC, TED, CHQ",
     .limpa = KF_BOLETO KF_TRIBUTO_SEM_INDICATIVO "VALOR_DOCUMENTO FINALIDADE_DOC",
     .esvaziaCodBarra = true,
     .fechaGrade = true,
     .lembra = true},
    {.grupo = G::Boleto,
     .modalidades = "CAB, COB",
     .limpa =
         KF_TRANSFERENCIA KF_TRIBUTO_SEM_INDICATIVO "CODIGO_COMPENSACAO " KF_BOLETO "FINALIDADE_DOC ID_TIPO_CODBAR",
     .rotulosEmBranco = true,
     .lembra = true},
};

// Bank 637, Sofisa.
constexpr const char *kFolhasSofisa[] = {"tabSofisaContaCorrente", "tabSofisaTT",
                                         "tabSofisaContasTributosComCodigoBarras", "tabSofisaTributo", "tabSofisaPIX"};
// The fixed codes are written only on a stored row under edit; a new row gets the same codes from
// listaCompensacao in kCamposSofisa. The last effect clears the code for the remaining modalities
// in either state. A stored "41" therefore ends with the group disabled and "018", while "01" ends
// with it enabled and the code empty.
constexpr EfeitoTela kContaSofisa[] = {
    {.acao = A::Habilita, .controles = "rgpSofisaCamaraCompensacao"},
    {.acao = A::Saida, .controles = "edtSofisaBancoFornecedor", .condicao = C::ComBancoFavorecido},
    {.acao = A::Habilita, .controles = "rgpSofisaCamaraCompensacao", .modalidades = "03, 41, 43, 44", .sim = false},
    {.acao = A::Compensacao, .controles = "", .modalidades = "03", .texto = "700", .estado = E::SoEdicao},
    {.acao = A::Compensacao, .controles = "", .modalidades = "41, 43, 44", .texto = "018", .estado = E::SoEdicao},
    {.acao = A::Compensacao, .controles = "", .modalidades = "03, 41, 43, 44", .exceto = true, .texto = ""},
};
constexpr EfeitoTela kBoletoSofisa[] = {
    {.acao = A::Rotina, .controles = "", .rotina = configuracao::CarregaBoleto},
    {.acao = A::Saida, .controles = "edtSofisaBancoFornecedorTT", .condicao = C::ComTexto},
};
constexpr EfeitoTela kContasSofisa[] = {
    {.acao = A::Rotina, .controles = "rgpSofisaTipoLayout", .rotina = configuracao::EntradaPeloLayout},
};
// Only "16" and "18" take the eight-character exercise; "17" and the codes from "19" to "27" all
// get six characters and the shorter caption.
constexpr EfeitoTela kTributoSofisa[] = {
    KF_FOLHA_TRIBUTO("lblSofisaTributoReferencia edtSofisaTributoReferencia",
                     "lblSofisaTributoCodPagamento edtSofisaTributoCodPagamento btnSofisaTributoCodPagamento "
                     "lblSofisaTributoDescricaoPagamento",
                     "pnlSofisaFavorecido", "LblExercicioSofisa", "edtExercicioSofisa"),
};
// The key and the QR code exclude each other: "45" enables the key type and key, "47" the QR code,
// and each pair disables its controls for the other modality. Without the second half of a pair,
// switching from "45" to "47" would leave the key open for typing.
constexpr EfeitoTela kPixSofisa[] = {
    {.acao = A::Habilita, .controles = "ckb_Sofisa_tipo_chave_pix edt_Sofisa_chave_pix", .modalidades = "45"},
    {.acao = A::Habilita,
     .controles = "ckb_Sofisa_tipo_chave_pix edt_Sofisa_chave_pix",
     .modalidades = "45",
     .exceto = true,
     .sim = false},
    {.acao = A::Habilita, .controles = "edt_sofisa_pix_qrcode", .modalidades = "47"},
    {.acao = A::Habilita, .controles = "edt_sofisa_pix_qrcode", .modalidades = "47", .exceto = true, .sim = false},
    // A new row's payment type: a stored row keeps its FINALIDADE_DOC.
    {.acao = A::Item, .controles = "ckb_sofisa_tipo_do_pagamento", .numero = 0, .estado = E::NovaLinha},
};
constexpr LinhaTela kTelasSofisa[] = {
    {"01, 03, 04, 05, 41, 43, 44, 50, 70", "tabSofisaContaCorrente", kContaSofisa},
    {"30, 31", "tabSofisaTT", kBoletoSofisa},
    {"11", "tabSofisaContasTributosComCodigoBarras", kContasSofisa},
    {"16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", "tabSofisaTributo", kTributoSofisa},
    {"45, 47", "tabSofisaPIX", kPixSofisa},
};
// The PIX row does not set lembra, so it leaves the remembered modality as it was. Going from "30"
// to "45" and then "01", the account row still compares "30" with its list, finds it outside and
// clears ID_TIPO_CODBAR. "50" and "70" are served by the account row but are missing from its
// second list, so coming from them has the same effect.
constexpr LinhaCampos kCamposSofisa[] = {
    conta("01, 03, 05, 41, 43, 44, 50, 70", "01, 03, 05, 41, 43, 44", kContaSempre, "03, 41, 43, 44"),
    boleto("30, 31"),
    tributo("16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27"),
    {.grupo = G::Pix,
     .modalidades = "45, 47",
     .limpa = KF_CONTA_FAVORECIDO KF_PIX "LINHA_DIGITAVEL_BLOCO1 LINHA_DIGITAVEL_BLOCO2 LINHA_DIGITAVEL_BLOCO3 "
                                         "LINHA_DIGITAVEL_BLOCO4 DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO"},
};

// Bank 756, Sicoob.
constexpr const char *kFolhasSicoob[] = {"TbSCreditoCCSicoob", "TbSDupBancariaSicoob",
                                         "TbSContasTributosComCodigoBarrasSicoob", "TbSTributoSicoob"};
// The modalities with an empty code are named here, not taken as the rest as in kContaSofisa. A
// modality added to the sheet must join one of these three lists, or a stored row keeps the
// compensation code it had.
constexpr EfeitoTela kContaSicoob[] = {
    {.acao = A::Habilita, .controles = "cxDBRadioGroup28"},
    {.acao = A::Saida, .controles = "DBEdit156", .condicao = C::ComBancoFavorecido},
    {.acao = A::Habilita, .controles = "cxDBRadioGroup28", .modalidades = "03, 41, 43", .sim = false},
    {.acao = A::Compensacao, .controles = "", .modalidades = "03", .texto = "700", .estado = E::SoEdicao},
    {.acao = A::Compensacao, .controles = "", .modalidades = "41, 43", .texto = "018", .estado = E::SoEdicao},
    {.acao = A::Compensacao, .controles = "", .modalidades = "01, 05", .texto = ""},
};
constexpr EfeitoTela kBoletoSicoob[] = {
    {.acao = A::Rotina, .controles = "", .rotina = configuracao::CarregaBoleto},
    {.acao = A::Saida, .controles = "DBEdtCodBancoFornSicoob", .condicao = C::ComTexto},
};
constexpr EfeitoTela kContasSicoob[] = {
    {.acao = A::Rotina, .controles = "RdGTipoLayoutTributosSicoob", .rotina = configuracao::EntradaPeloLayout},
};
constexpr EfeitoTela kTributoSicoob[] = {
    KF_FOLHA_TRIBUTO("LblReferenciaSicoob DBEditReferenciaSicoob",
                     "LblCodigoPagamentoSicoob Edt_CodigoPagamentoSicoob SpBCodigoPagamentoSicoob "
                     "DBTextDescricaoPagamentoSicoob",
                     "PnlFavorecidoCPF_CNPJSicoob", "LblExercicioSicoob", "DBEditExercicioSicoob"),
};
// These lists and those of kCamposSicoob cover the same modalities; a code added to one alone
// would get a sheet without defaults or defaults without a sheet.
constexpr LinhaTela kTelasSicoob[] = {
    {"01, 03, 05, 41, 43", "TbSCreditoCCSicoob", kContaSicoob},
    {"30, 31", "TbSDupBancariaSicoob", kBoletoSicoob},
    {"11", "TbSContasTributosComCodigoBarrasSicoob", kContasSicoob},
    {"16, 17, 18", "TbSTributoSicoob", kTributoSicoob},
};
constexpr LinhaCampos kCamposSicoob[] = {
    conta("01, 03, 05, 41, 43", "01, 03, 05, 41, 43", kContaSempre, "03, 41, 43"),
    boleto("30, 31"),
    tributo("16, 17, 18"),
};

// Entries are filled by position, so the order of ConfiguracaoBanco's members must be kept.
// Safra's nullptr for the compensation group goes with its field rows, none of which enables or
// locks one. Banrisul and Safra clear the compensation code and key type of a new row beforehand;
// Sofisa and Sicoob do not.
const ConfiguracaoBanco kBancos[] = {
    {41,
     "pgcBanrisulTipoDocumentos",
     kFolhasBanrisul,
     "PnlBanrisulFavorecido",
     true,
     kTelasBanrisul,
     "rgpBanrisulCamaraCompensacao",
     "edtBanrisulCodBarraTT",
     "LblBancoFornBanrisul LblTipoCodigoBarraBanrisul",
     {},
     kCamposBanrisul},
    {422, "pgcSafraTipoDocumentos", kFolhasSafra, "PnlSafraFavorecido", true, kTelasSafra, nullptr,
     "edtSafraCodBarraTT", "LblBancoFornSafra LblTipoCodigoBarraSafra", kComunsSafra, kCamposSafra},
    {637,
     "pgcSofisaTipoDocumentos",
     kFolhasSofisa,
     "pnlSofisaFavorecido",
     false,
     kTelasSofisa,
     "rgpSofisaCamaraCompensacao",
     "edtSofisaCodBarraTT",
     "LblBancoFornSofisa LblTipoCodigoBarraSofisa",
     {},
     kCamposSofisa},
    {756,
     "PgCSicoob",
     kFolhasSicoob,
     "PnlFavorecidoCPF_CNPJSicoob",
     false,
     kTelasSicoob,
     "cxDBRadioGroup28",
     "EdtCodBarraSicoob",
     "LblBancoFornSicoob LblTipoCodigoBarraSicoob",
     {},
     kCamposSicoob},
};

} // namespace

// The result points into the constant table: it stays valid for the whole run and the caller must
// not free it.
const ConfiguracaoBanco *ConfiguracaoDoBanco(int banco) {
    for (const ConfiguracaoBanco &b : kBancos)
        if (b.banco == banco) return &b;
    // Bank 237, for example, ends here; a caller has to test for nullptr before reading the
    // set-up.
    return nullptr;
}

} // namespace kf::modality

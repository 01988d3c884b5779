// The page of Bradesco CNAB 240 (paying bank 237 whose layout is "CNAB 240").

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Bradesco240.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Describes one bank's page as two tables and a definition, and has the shared builder make it on
// the editor form. Monta hands DefinicaoBradesco240, which joins kAbas, kControles and the lists
// of choices, to MontaPagina together with the form's page control and two members of f.Titulo. It
// then looks up by name the four controls that PaginaBradesco240 keeps as pointers. Name strings
// tie a row to its parent tab or panel and to those look-ups, so a rename has to be made in each
// of these places.
const AbaPagina kAbas[] = {
    {"TabCreditoCCBradesco", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaBradesco", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoBradesco", "Tributo ", TipoAba::Tributo},
    {"TabIpvaBradeco", "Ipva", TipoAba::Ipva},
    {"TabContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", TipoAba::ContasTributos},
    {"TabPix", "Pix", TipoAba::Pix},
};

// The columns are the component name, the kind of control, the bound column, the caption, the
// choices and the parent; nullptr or {} leaves one out. A parent is a tab of kAbas or a panel of
// this table, and a panel's row stands before the rows that name it: pnlDataExercicioBradesco
// comes before lblExercicioBradesco. Names such as dbtCodBancoFornBradesco and psqBancoBradesco1
// are repeated in the event tables of the code fields, where a control that is not found is passed
// over, so a rename on one side alone silently drops its events.
const LinhaControle kControles[] = {
    {"DBCBFormaLancamentoBradesco", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"cxDBRG_tipo_chave_pix", TipoControle::GrupoCx, "TIPO_CHAVE", "Tipo Chave", listas::TipoChave(), "TabPix"},
    {"DBM_chave_pix", TipoControle::Memo, "CHAVE_PIX", "Chave Pix", {}, "TabPix"},
    {"psqBancoBradesco", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabCreditoCCBradesco"},
    {"rgTipoLayoutBradesco", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(), "TabDupBancariaBradesco"},
    {"Label230", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabDupBancariaBradesco"},
    {"edtCodBarBradesco", TipoControle::Digitado, nullptr, nullptr, {}, "TabDupBancariaBradesco"},
    {"SpeedButton26", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabDupBancariaBradesco"},
    {"dbeCodBancoFornBradesco", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabCreditoCCBradesco"},
    {"dbtCodBancoFornBradesco", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabDupBancariaBradesco"},
    {"psqBancoBradesco1", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabDupBancariaBradesco"},
    {"lblBancoFornBradesco", TipoControle::Rotulo, nullptr, nullptr, {}, "TabDupBancariaBradesco"},
    {"dbtTipoCodBarBradesco", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TabDupBancariaBradesco"},
    {"psqTipoCodBarbradesco", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TabDupBancariaBradesco"},
    {"lblTipoCodBarBradesco", TipoControle::Rotulo, nullptr, nullptr, {}, "TabDupBancariaBradesco"},
    {"dbtCodigoPagamentoBradesco", TipoControle::Edit, "CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento", {}, "TabTributoBradesco"},
    {"psqCodigoPagamentoBradesco", TipoControle::Botao, nullptr, "Pesquisa Código", {}, "TabTributoBradesco"},
    {"rgTipoLayoutBradescoCtaTriComCodigoBarra", TipoControle::Escolha, nullptr, "Tipo Layout", listas::LayoutCodigoBarra(), "TabContasTributosComCodigoBarras"},
    {"edtCodBarraBradescoCtaTriComCodigoBarra", TipoControle::Edit, "CODIGO_BARRA_BOLETO", "Código de Barras", {}, "TabContasTributosComCodigoBarras"},
    {"SpeedButton27", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabContasTributosComCodigoBarras"},
    {"edtLinDig1BradescoCtaTriComCodigoBarra", TipoControle::Edit, "LINHA_DIGITAVEL_BLOCO1", "Linha Digitável", {}, "TabContasTributosComCodigoBarras"},
    {"edtLinDig2BradescoCtaTriComCodigoBarra", TipoControle::Edit, "LINHA_DIGITAVEL_BLOCO2", nullptr, {}, "TabContasTributosComCodigoBarras"},
    {"edtLinDig3BradescoCtaTriComCodigoBarra", TipoControle::Edit, "LINHA_DIGITAVEL_BLOCO3", nullptr, {}, "TabContasTributosComCodigoBarras"},
    {"edtLinDig4BradescoCtaTriComCodigoBarra", TipoControle::Edit, "LINHA_DIGITAVEL_BLOCO4", nullptr, {}, "TabContasTributosComCodigoBarras"},
    {"SpeedButton13", TipoControle::Botao, nullptr, "Limpa Linha Digitável", {}, "TabContasTributosComCodigoBarras"},
    {"edtDataVencimentoCtaTriComCodigoBarra", TipoControle::Data, "DATA_VENCIMENTO_BOLETO", "Vencimento", {}, "TabContasTributosComCodigoBarras"},
    {"edtValorCtaTriComCodigoBarra", TipoControle::Edit, "VALOR", "Valor do Código de Barras", {}, "TabContasTributosComCodigoBarras"},
    {"pnlFavorecidoBradesco", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoBradesco", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "pnlFavorecidoBradesco"},
    {"pnlDadosFavorecidoBradesco", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeCnpjCpfFavorecidoBradesco", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, "pnlDadosFavorecidoBradesco"},
    {"cxDBRG_tipo_pessoa_favorecido", TipoControle::GrupoCx, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(), "pnlDadosFavorecidoBradesco"},
    {"lblAgFornBradesco", TipoControle::Rotulo, nullptr, "Agência", {}, "TabCreditoCCBradesco"},
    {"dbAgFornBradesco", TipoControle::Edit, "CODIGO_AGENCIA_FORNECEDOR", nullptr, {}, "TabCreditoCCBradesco"},
    {"lblDigAgFornBradesco", TipoControle::Rotulo, nullptr, "Dígito", {}, "TabCreditoCCBradesco"},
    {"dbDigAgFornBradesco", TipoControle::Edit, "DIGITO_AGENCIA_FORNECEDOR", nullptr, {}, "TabCreditoCCBradesco"},
    {"lblContaFornBradesco", TipoControle::Rotulo, nullptr, "Conta Corrente", {}, "TabCreditoCCBradesco"},
    {"dbCcFornBradesco", TipoControle::Edit, "CONTA_CORRENTE_FORNECEDOR", nullptr, {}, "TabCreditoCCBradesco"},
    {"lblDigContaFornBradesco", TipoControle::Rotulo, nullptr, "Dígito", {}, "TabCreditoCCBradesco"},
    {"dbDigCcFornBradesco", TipoControle::Edit, "DIGITO_CONTA_FORNECEDOR", nullptr, {}, "TabCreditoCCBradesco"},
    {"rgTipoServicoBradesco", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeBradesco240(), "TabCreditoCCBradesco"},
    {"rgTipoServicoDupBradesco", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeBoletoItau(), "TabDupBancariaBradesco"},
    {"pnlDataExercicioBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"lblExercicioBradesco", TipoControle::Rotulo, nullptr, "Exercício", {}, "pnlDataExercicioBradesco"},
    {"dbeDataExercicioBradesco", TipoControle::Edit, "EXERCICIO", nullptr, {}, "pnlDataExercicioBradesco"},
    {"pnlParcelaTributoBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"dbeParcelaTributoBradesco", TipoControle::Edit, "NUMERO_PARCELA_NOTIFICACAO", "Parcela", {}, "pnlParcelaTributoBradesco"},
    {"pnlReceitaTributoBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"dbeReceitaTributoBradesco", TipoControle::Edit, "VALOR_RECEITA_BRUTA_ACUMULADA", "Receita Bruta Acumulada", {}, "pnlReceitaTributoBradesco"},
    {"pnlValorOutrasEntidadesBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"dbeValorOutrasEntidadesBradesco", TipoControle::Edit, "VALOR_OUTRAS_ENTIDADES", "Outras Entidades", {}, "pnlValorOutrasEntidadesBradesco"},
    {"pnlIeTributoBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"dbeIeTributoBradesco", TipoControle::Edit, "INSCRICAO_ESTADUAL", "Inscrição Estadual", {}, "pnlIeTributoBradesco"},
    {"pnlDividaAtivaTributoBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"dbeDividaAtivaTributoBradesco", TipoControle::Edit, "CODIGO_DIVIDA_ATIVA", "Dívida Ativa", {}, "pnlDividaAtivaTributoBradesco"},
    {"pnlHonorarioBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"dbeHonorarioBradesco", TipoControle::Edit, "VALOR_HONORARIO", "Honorários", {}, "pnlHonorarioBradesco"},
    {"pnlCodigoPagamentoBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"dbeCodigoPagamentoBradesco", TipoControle::Edit, "CODIGO_RECEITA_TRIBUTO", "Código Receita", {}, "pnlCodigoPagamentoBradesco"},
    {"pnlTipoServicoTributoBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"rgTipoServicoTributoBradesco", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeTributoItau(), "pnlTipoServicoTributoBradesco"},
    {"pnlNumReferenciaBradesco", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBradesco"},
    {"dbeNumReferenciaBradesco", TipoControle::Edit, "NUMERO_REFERENCIA_TRIBUTO", "Número Referência", {}, "pnlNumReferenciaBradesco"},
    {"DBM_pix_qrcode", TipoControle::Memo, "PIX_QRCODE", "Pix QR-CODE", {}, "TabPix"},
    {"cxDBRG_tipo_do_pagamento", TipoControle::GrupoCx, "FINALIDADE_DOC", "Tipo do Pagamento", listas::FinalidadeBradesco240(), "TabPix"},
    {"ComLed9", TipoControle::Luz, nullptr, nullptr, {}, "TabDupBancariaBradesco"},
    {"Label235", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabDupBancariaBradesco"},
    {"ComLed10", TipoControle::Luz, nullptr, nullptr, {}, "TabContasTributosComCodigoBarras"},
    {"Label263", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabContasTributosComCodigoBarras"},
    {"SpeedButton25", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabDupBancariaBradesco"},
};

} // namespace

// The definition is built on the first call and later calls return the same object, so the
// reference stays valid while the program runs and a caller may keep it. It takes nothing from the
// form, so it can be asked for before the page exists.
const DefinicaoPagina &DefinicaoBradesco240() {
    // The lists in braces are set by member name: a member not named keeps its default, and C++
    // requires the names in their order of declaration. The three purpose lists are the same ones
    // given to rgTipoServicoBradesco, rgTipoServicoDupBradesco and rgTipoServicoTributoBradesco in
    // kControles, which all write FINALIDADE_DOC. Change a list in both places, or the definition
    // and the control offer different choices for one column.
    static const DefinicaoPagina d = {237, "TabBradescoCNAB240", "Bradesco", "pgFormaLancBradesco", kAbas, kControles, {.tipoConta = listas::TipoContaPix(), .finalidadeCredito = listas::FinalidadeBradesco240(), .finalidadeBoleto = listas::FinalidadeBoletoItau(), .finalidadeTributo = listas::FinalidadeTributoItau(), .parcela = listas::ParcelaComDpvat()}};
    return d;
}

// The form's PageControl1 is dereferenced, so it must exist before this runs. The look-ups come
// after MontaPagina because they search the form for controls described in kControles; done
// earlier, they would have nothing of this page to find. Until then the four pointers are null,
// and this struct does not delete what they point to.
void PaginaBradesco240::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // The cast selects the base part of the object, so the builder's result replaces the
    // PaginaMontada members alone. The four pointers declared in PaginaBradesco240 are not touched
    // by it and need the look-ups below.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoBradesco240(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // The type in angle brackets goes with the kind in the control's row: here a Lista row is
    // fetched as a TDBComboBox. Changing the kind in kControles means changing this type and the
    // member's declaration too.
    DBCBFormaLancamentoBradesco = Componente<ui::TDBComboBox>(f, "DBCBFormaLancamentoBradesco");
    // A GrupoCx row is fetched as TcxDBRadioGroup; the kind Grupo, used for the service type rows,
    // is a different one.
    cxDBRG_tipo_chave_pix = Componente<ui::TcxDBRadioGroup>(f, "cxDBRG_tipo_chave_pix");
    DBM_chave_pix = Componente<ui::TDBMemo>(f, "DBM_chave_pix");
    // This group sits on pnlDadosFavorecidoBradesco, whose row names no tab, whereas the two Pix
    // controls above have TabPix as parent.
    cxDBRG_tipo_pessoa_favorecido = Componente<ui::TcxDBRadioGroup>(f, "cxDBRG_tipo_pessoa_favorecido");
}

} // namespace kf::modality

// The page of Banrisul (paying bank 41).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Banrisul.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Each entry gives a sheet's component name, its caption and its kind. The names are plain strings
// repeated as the parent in the last field of the kControles rows below, so a renamed sheet has to
// be renamed there too. tabBanrisulTT is also the sheet on which MontaGradesBoleto places the
// boleto grid of bank 41; that method skips a sheet it cannot find, so a mismatch would show as a
// missing grid and not as an error.
const AbaPagina kAbas[] = {
    {"tabBanrisulContaCorrente", "Crédito em Conta Corrente", TipoAba::Credito},
    {"tabBanrisulTT", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"tabBanrisulContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", TipoAba::ContasTributos},
    {"tabBanrisulTributo", "Tributo", TipoAba::Tributo},
};

// Each row holds the component name, the kind, the bound column, the caption, the choices and the
// parent. A panel's row stands ahead of the rows that name it as parent, as pnlBanrisulPix does
// before ckb_Banrisul_tipo_chave_pix. rgpBanrisulTipoLayout and edtBanrisulCodBarraTT have no
// column: the boleto code reads them by name and splits the typed text into the row's columns.
// CODIGO_BANCO_FORNECEDOR is bound twice, on the credit sheet and on the boleto sheet, so both
// edits work on one value. Accented captions need the file's encoding kept.
const LinhaControle kControles[] = {
    {"cmbBanrisulModalidade", TipoControle::Lookup, "MODALIDADE_PAGAMENTO", "Forma de Lançamento", {}, nullptr},
    {"rgpBanrisulTipoLayout", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "tabBanrisulTT"},
    {"lblBanrisulCodBarras", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "tabBanrisulTT"},
    {"edtBanrisulCodBarraTT", TipoControle::Digitado, nullptr, nullptr, {}, "tabBanrisulTT"},
    {"RdGTipoLayoutTributosBanrisul", TipoControle::Escolha, nullptr, "Tipo Layout", listas::LayoutCodigoBarra(),
     "tabBanrisulContasTributosComCodigoBarras"},
    {"EdtCodBarraBanrisulCtaTriComCodigoBarra",
     TipoControle::Edit,
     "CODIGO_BARRA_BOLETO",
     "Código de Barras",
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"EdtLinDig1BanrisulCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO1",
     "Linha Digitável",
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"edtLinDig2BanrisulCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO2",
     nullptr,
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"edtLinDig3BanrisulCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO3",
     nullptr,
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"edtLinDig4BanrisulCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO4",
     nullptr,
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"btnBanrisulCodBrrasLimpaLinhaDigitavel",
     TipoControle::Botao,
     nullptr,
     "Limpa Linha Digitável",
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"edtDataVencimentoBanrisulCtaTriComCodigoBarra",
     TipoControle::Data,
     "DATA_VENCIMENTO_BOLETO",
     "Vencimento",
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"edtValorBanrisulCtaTriComCodigoBarra",
     TipoControle::Edit,
     "VALOR",
     "Valor do Código de Barras",
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"rgpBanrisulCamaraCompensacao", TipoControle::Grupo, "CODIGO_COMPENSACAO", "Câmara de Compensação",
     listas::CompensacaoBanrisul(), "tabBanrisulContaCorrente"},
    {"pnlBanrisulPix", TipoControle::Painel, nullptr, nullptr, {}, "tabBanrisulContaCorrente"},
    {"ckb_Banrisul_tipo_chave_pix", TipoControle::GrupoCx, "TIPO_CHAVE", "Tipo PIX", listas::TipoChaveBanrisul(),
     "pnlBanrisulPix"},
    {"edt_Banrisul_chave_pix", TipoControle::Memo, "CHAVE_PIX", "Chave PIX", {}, "pnlBanrisulPix"},
    {"PnlBanrisulFavorecido", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoBanrisul", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "PnlBanrisulFavorecido"},
    {"dbeCnpjCpfFavorecidoBanrisul",
     TipoControle::Edit,
     "CNPJ_CPF_FAVORECIDO",
     "CNPJ/CPF",
     {},
     "PnlBanrisulFavorecido"},
    {"rgTipoPessoaFavorecidoBanrisul", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa",
     listas::TipoPessoa(), "PnlBanrisulFavorecido"},
    {"ComLed13", TipoControle::Luz, nullptr, nullptr, {}, "tabBanrisulTT"},
    {"lblBanrisulLeitorCodBarraDesativado", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "tabBanrisulTT"},
    {"edtBanrisulBancoFornecedor",
     TipoControle::Edit,
     "CODIGO_BANCO_FORNECEDOR",
     "Banco",
     {},
     "tabBanrisulContaCorrente"},
    {"btnBanrisulBancoFornecedor", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "tabBanrisulContaCorrente"},
    {"edtBanrisulAgenciaFornecedor",
     TipoControle::Edit,
     "CODIGO_AGENCIA_FORNECEDOR",
     "Agência",
     {},
     "tabBanrisulContaCorrente"},
    {"edtBanrisulDigitoAgenciaFornecedor",
     TipoControle::Edit,
     "DIGITO_AGENCIA_FORNECEDOR",
     "Dígito",
     {},
     "tabBanrisulContaCorrente"},
    {"edtBanrisulContaCorrenteFornecedor",
     TipoControle::Edit,
     "CONTA_CORRENTE_FORNECEDOR",
     "Conta Corrente",
     {},
     "tabBanrisulContaCorrente"},
    {"edtBanrisulDigitoContaCorrenteFornecedor",
     TipoControle::Edit,
     "DIGITO_CONTA_FORNECEDOR",
     "Dígito",
     {},
     "tabBanrisulContaCorrente"},
    {"ckb_Banrisul_tipo_conta_pix", TipoControle::GrupoCx, "TIPO_CONTA", "Tipo Conta", listas::TipoContaPix(),
     "pnlBanrisulPix"},
    {"edtBanrisulBancoFornecedorTT", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "tabBanrisulTT"},
    {"btnBanrisulBancoTT", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "tabBanrisulTT"},
    {"LblBancoFornBanrisul", TipoControle::Rotulo, nullptr, "", {}, "tabBanrisulTT"},
    {"SpeedButton35", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "tabBanrisulTT"},
    {"edtBanrisulTipoCodBarraTT", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "tabBanrisulTT"},
    {"btnBanrisulTipoCodigoBarra", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "tabBanrisulTT"},
    {"LblTipoCodigoBarraBanrisul", TipoControle::Rotulo, nullptr, "", {}, "tabBanrisulTT"},
    {"btnBanrisulCodBarraLimpa", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "tabBanrisulTT"},
    {"SpeedButton39",
     TipoControle::Botao,
     nullptr,
     "Limpa Código de Barras",
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"CkBPgtoFGTSBanrisul",
     TipoControle::Marca,
     "PAGAMENTO_FGTS",
     "Pagamento FGTS",
     {},
     "tabBanrisulContasTributosComCodigoBarras"},
    {"edtBanrisulTributoCodPagamento",
     TipoControle::Edit,
     "CODIGO_PARAMETRO_PAG_INSS",
     "Código Pagamento INSS",
     {},
     "tabBanrisulTributo"},
    {"btnBanrisulTributoCodPagamento", TipoControle::Botao, nullptr, "Pesquisa", {}, "tabBanrisulTributo"},
    // The page set-up's own controls.
    {"lblBanrisulTributoReferencia", TipoControle::Rotulo, nullptr, "Número Referência", {}, "tabBanrisulTributo"},
    {"edtBanrisulTributoReferencia",
     TipoControle::Edit,
     "NUMERO_REFERENCIA_TRIBUTO",
     nullptr,
     {},
     "tabBanrisulTributo"},
    {"lblBanrisulTributoCodPagamento", TipoControle::Rotulo, nullptr, "Código Pagamento", {}, "tabBanrisulTributo"},
    {"lblBanrisulTributoDescricaoPagamento",
     TipoControle::Texto,
     "DESCRICAO_PARAMETRO_PAG_INSS",
     nullptr,
     {},
     "tabBanrisulTributo"},
    {"LblExercicioBanrisul", TipoControle::Rotulo, nullptr, "Exercício", {}, "tabBanrisulTributo"},
    {"edtExercicioBanrisul", TipoControle::Edit, "EXERCICIO", nullptr, {}, "tabBanrisulTributo"},
};

} // namespace

// The definition is a local static, built at the first call and kept until the program ends, so
// callers may hold the reference. It is const and shared by every form that mounts this page, so
// nothing that belongs to a single form can be kept in it.
const DefinicaoPagina &DefinicaoBanrisul() {
    // The 41 is the number the boleto tables use to find this bank's controls through
    // CODIGO_BANCO_MODALIDADE, so the two have to agree. Only tipoConta is named in the last
    // initializer, which leaves its other members at their defaults. It takes the same list as the
    // choices of ckb_Banrisul_tipo_conta_pix.
    static const DefinicaoPagina d = {41,
                                      "tabBanrisul",
                                      "Banrisul",
                                      "pgcBanrisulTipoDocumentos",
                                      kAbas,
                                      kControles,
                                      {.tipoConta = listas::TipoContaPix()}};
    return d;
}

// The page is first created from the definition, then the controls that code needs directly are
// looked up by name. The order matters, because the lookups search the form for components that
// MontaPagina has just put there.
void PaginaBanrisul::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // The cast assigns just the PaginaMontada part of this object, since MontaPagina knows nothing
    // of the members this page adds; those are filled by the lines that follow. Two data sources
    // are handed over, the modality row's and the title's.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoBanrisul(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // The class asked for in each lookup has to agree with the TipoControle of the control's row
    // in kControles: Lookup goes with TDBLookupComboBox, Grupo with TDBRadioGroup, GrupoCx with
    // TcxDBRadioGroup and Memo with TDBMemo. Changing the kind in the table means changing the
    // lookup here and the type of the member.
    cmbBanrisulModalidade = Componente<ui::TDBLookupComboBox>(f, "cmbBanrisulModalidade");
    rgpBanrisulCamaraCompensacao = Componente<ui::TDBRadioGroup>(f, "rgpBanrisulCamaraCompensacao");
    ckb_Banrisul_tipo_chave_pix = Componente<ui::TcxDBRadioGroup>(f, "ckb_Banrisul_tipo_chave_pix");
    edt_Banrisul_chave_pix = Componente<ui::TDBMemo>(f, "edt_Banrisul_chave_pix");
}

} // namespace kf::modality

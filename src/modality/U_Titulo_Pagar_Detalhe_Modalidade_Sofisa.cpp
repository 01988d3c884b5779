// The page of Sofisa (paying bank 637).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Sofisa.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Defines the Sofisa page through tables and has the shared builder turn them into controls on the
// editor form. Tabs and controls are joined in a static definition; Monta passes it on with the
// modality and title data sources and afterwards picks up three controls by name. Besides the
// usual payment tabs there is one for PIX, and two of those three controls belong to it. The names
// below are the link between the tables, since a control row states its tab by name.
const AbaPagina kAbas[] = {
    {"tabSofisaContaCorrente", "Crédito em Conta Corrente", TipoAba::Credito},
    {"tabSofisaTT", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"tabSofisaContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", TipoAba::ContasTributos},
    {"tabSofisaTributo", "Tributo", TipoAba::Tributo},
    {"tabSofisaPIX", "PIX", TipoAba::Pix},
};

// A row ties a control to a column and to a parent by name. Unlike Santander, Sicoob and Unibanco,
// this page holds the favoured party's name, CNPJ/CPF and person type in one panel, so hiding
// pnlSofisaFavorecido hides all three. On the PIX tab, key type, key, QR code and payment type are
// bound to TIPO_CHAVE, CHAVE_PIX, PIX_QRCODE and FINALIDADE_DOC. CHAVE_PIX and PIX_QRCODE use
// Memo, which can show long text over several lines. The INSS payment code is edited in one
// control, and its description appears in a separate Texto row.
const LinhaControle kControles[] = {
    {"cmbSofisaModalidade", TipoControle::Lookup, "MODALIDADE_PAGAMENTO", "Forma de Lançamento", {}, nullptr},
    {"edtSofisaBancoFornecedorTT", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "tabSofisaTT"},
    {"rgpSofisaTipoLayout", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "tabSofisaTT"},
    {"lblSofisaCodBarras", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "tabSofisaTT"},
    {"edtSofisaCodBarraTT", TipoControle::Digitado, nullptr, nullptr, {}, "tabSofisaTT"},
    {"RdGTipoLayoutTributosSofisa", TipoControle::Escolha, nullptr, "Tipo Layout", listas::LayoutCodigoBarra(),
     "tabSofisaContasTributosComCodigoBarras"},
    {"EdtCodBarraSofisaCtaTriComCodigoBarra",
     TipoControle::Edit,
     "CODIGO_BARRA_BOLETO",
     "Código de Barras",
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"EdtLinDig1SofisaCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO1",
     "Linha Digitável",
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"EdtLinDig2SofisaCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO2",
     nullptr,
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"EdtLinDig3SofisaCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO3",
     nullptr,
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"EdtLinDig4SofisaCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO4",
     nullptr,
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"EdtDataVencimentoSofisaCtaTriComCodigoBarra",
     TipoControle::Data,
     "DATA_VENCIMENTO_BOLETO",
     "Vencimento",
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"edtValorSofisaCtaTriComCodigoBarra",
     TipoControle::Edit,
     "VALOR",
     "Valor do Código de Barras",
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"pnlSofisaFavorecido", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoSofisa", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "pnlSofisaFavorecido"},
    {"dbeCnpjCpfFavorecidoSofisa", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, "pnlSofisaFavorecido"},
    {"rgTipoPessoaFavorecidoSofisa", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(),
     "pnlSofisaFavorecido"},
    {"ComLed12", TipoControle::Luz, nullptr, nullptr, {}, "tabSofisaTT"},
    {"lblSofisaLeitorCodBarraDesativado", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "tabSofisaTT"},
    {"SpeedButton36", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "tabSofisaTT"},
    {"btnSofisaCodBarraLimpa", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "tabSofisaTT"},
    {"btnCodBarraSofisaCtaTriComCodigoBarra",
     TipoControle::Botao,
     nullptr,
     "Limpa Código de Barras",
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"btnSofisaCodBrrasLimpaLinhaDigitavel",
     TipoControle::Botao,
     nullptr,
     "Limpa Linha Digitável",
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"CkBPgtoFGTSSofisa",
     TipoControle::Marca,
     "PAGAMENTO_FGTS",
     "Pagamento FGTS",
     {},
     "tabSofisaContasTributosComCodigoBarras"},
    {"ckb_Sofisa_tipo_chave_pix", TipoControle::GrupoCx, "TIPO_CHAVE", "Tipo Chave", listas::TipoChave(),
     "tabSofisaPIX"},
    {"edt_Sofisa_chave_pix", TipoControle::Memo, "CHAVE_PIX", "Chave PIX", {}, "tabSofisaPIX"},
    // The page set-up's own controls.
    {"rgpSofisaCamaraCompensacao", TipoControle::Grupo, "CODIGO_COMPENSACAO", "Câmara de Compensação",
     listas::CompensacaoDocTed(), "tabSofisaContaCorrente"},
    {"lblSofisaTributoReferencia", TipoControle::Rotulo, nullptr, "Número Referência", {}, "tabSofisaTributo"},
    {"edtSofisaTributoReferencia", TipoControle::Edit, "NUMERO_REFERENCIA_TRIBUTO", nullptr, {}, "tabSofisaTributo"},
    {"lblSofisaTributoCodPagamento", TipoControle::Rotulo, nullptr, "Código Pagamento", {}, "tabSofisaTributo"},
    {"lblSofisaTributoDescricaoPagamento",
     TipoControle::Texto,
     "DESCRICAO_PARAMETRO_PAG_INSS",
     nullptr,
     {},
     "tabSofisaTributo"},
    {"LblExercicioSofisa", TipoControle::Rotulo, nullptr, "Exercício", {}, "tabSofisaTributo"},
    {"edtExercicioSofisa", TipoControle::Edit, "EXERCICIO", nullptr, {}, "tabSofisaTributo"},
    {"edt_sofisa_pix_qrcode", TipoControle::Memo, "PIX_QRCODE", "Pix QR-CODE", {}, "tabSofisaPIX"},
    {"ckb_sofisa_tipo_do_pagamento", TipoControle::GrupoCx, "FINALIDADE_DOC", "Tipo do Pagamento",
     listas::FinalidadePixSofisa(), "tabSofisaPIX"},
    {"edtSofisaBancoFornecedor", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "tabSofisaContaCorrente"},
    {"btnSofisaBancoFornecedor", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "tabSofisaContaCorrente"},
    {"btnSofisaBancoTT", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "tabSofisaTT"},
    {"LblBancoFornSofisa", TipoControle::Rotulo, nullptr, "", {}, "tabSofisaTT"},
    {"edtSofisaTipoCodBarraTT", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "tabSofisaTT"},
    {"btnSofisaTipoCodigoBarra", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "tabSofisaTT"},
    {"LblTipoCodigoBarraSofisa", TipoControle::Rotulo, nullptr, "", {}, "tabSofisaTT"},
    {"edtSofisaTributoCodPagamento",
     TipoControle::Edit,
     "CODIGO_PARAMETRO_PAG_INSS",
     "Código Pagamento INSS",
     {},
     "tabSofisaTributo"},
    {"btnSofisaTributoCodPagamento", TipoControle::Botao, nullptr, "Pesquisa", {}, "tabSofisaTributo"},
};

} // namespace

// Lets the header offer the definition while the tables stay private to this file. The rows are
// filled with results of listas functions, so call it once the program's globals are initialised,
// not from another global's initialiser.
const DefinicaoPagina &DefinicaoSofisa() {
    // Two lists are named here and the rest of the group stays at its defaults.
    // CompensacaoDocTed() is also used by the row rgpSofisaCamaraCompensacao and must match it.
    // TipoContaPix() is given only here, as no row of kControles is bound to TIPO_CONTA. The
    // reverse holds for FinalidadePixSofisa(), which appears only in the row of
    // ckb_sofisa_tipo_do_pagamento.
    static const DefinicaoPagina d = {
        637,
        "tabSofisa",
        "Sofisa",
        "pgcSofisaTipoDocumentos",
        kAbas,
        kControles,
        {.tipoConta = listas::TipoContaPix(), .compensacao = listas::CompensacaoDocTed()}};
    // The same object comes back on later calls, so a caller may hold on to the reference.
    return d;
}

// Turns the definition into a page on f. The three pointers of PaginaSofisa start as nullptr in
// the header and are set at the end of this method, so handlers must not use them earlier.
void PaginaSofisa::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // Has to come first: the lookups below ask the form for controls described by the definition
    // passed here. Only the base part is assigned, which leaves the three named pointers as they
    // were until then.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoSofisa(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // Kept outside the tabs: its row has no parent, because the choice of modality concerns the
    // page as a whole and not one tab.
    cmbSofisaModalidade = Componente<ui::TDBLookupComboBox>(f, "cmbSofisaModalidade");
    // The row is a GrupoCx, which calls for TcxDBRadioGroup; a Grupo row such as
    // rgpSofisaCamaraCompensacao is a different kind, so the two are not interchangeable in the
    // table.
    ckb_Sofisa_tipo_chave_pix = Componente<ui::TcxDBRadioGroup>(f, "ckb_Sofisa_tipo_chave_pix");
    // Goes together with the key type above: one column tells what sort of key it is and the other
    // holds the key itself. The page struct does not free any of these controls; it just points at
    // them.
    edt_Sofisa_chave_pix = Componente<ui::TDBMemo>(f, "edt_Sofisa_chave_pix");
}

} // namespace kf::modality

// The page of Banco Real (paying bank 356).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Real.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Tabs of the page, in the order in which MontaPagina lists them in PaginaMontada::tabs, so a tab
// inserted here shifts the position of those after it. The rows of kControles refer to a tab by
// its first string, as pnlParcelaIpvaReal does with TabIpvaReal, so a renamed tab has to be
// renamed there too. The kind settles which columns ColunasDaAba gives the tab on top of those
// rows.
const AbaPagina kAbas[] = {
    {"TabCreditoCCReal", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaReal", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoReal", "Tributo ", TipoAba::Tributo},
    {"TabIpvaReal", "Ipva", TipoAba::Ipva},
};

// A row's parent is a tab of kAbas, a panel or, with nullptr, the page itself; a panel has to
// stand above the rows that name it, as pnlFGTSReal does above dbeFGTSReal. ComLed4 stays directly
// before lblCodBarraReal because a light belongs to the label row that follows it. Some columns
// are bound more than once: FINALIDADE_DOC has a group on the credit, boleto and tax tabs, and
// NUMERO_PARCELA_NOTIFICACAO an edit under tax and a group under IPVA, so these controls share one
// field of the record. No row sets fonte, so the bound ones use the modality source.
const LinhaControle kControles[] = {
    {"dbFormaLancamentoReal", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"psqBancoReal1", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabCreditoCCReal"},
    {"rgTipoLayoutReal", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "TabDupBancariaReal"},
    {"lblCodBarReal", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabDupBancariaReal"},
    {"edtCodBarReal", TipoControle::Digitado, nullptr, nullptr, {}, "TabDupBancariaReal"},
    {"pnlFavorecidoReal", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoReal", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "pnlFavorecidoReal"},
    {"pnlDadosFavorecidoReal", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeCnpjCpfFavorecidoReal", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, "pnlDadosFavorecidoReal"},
    {"rgTipoPessoaFavorecidoReal", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(),
     "pnlDadosFavorecidoReal"},
    {"ckPagFGTSReal", TipoControle::Marca, "PAGAMENTO_FGTS", "Pagamento FGTS", {}, nullptr},
    {"dbeCodBancoFornReal", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabCreditoCCReal"},
    {"dbCcFornReal", TipoControle::Edit, "CONTA_CORRENTE_FORNECEDOR", "Conta Corrente", {}, "TabCreditoCCReal"},
    {"dbDigCcFornReal", TipoControle::Edit, "DIGITO_CONTA_FORNECEDOR", "Dígito", {}, "TabCreditoCCReal"},
    {"rgTipoServicoDupReal", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço",
     listas::FinalidadeBoletoTributo(), "TabDupBancariaReal"},
    {"pnlFGTSReal", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoReal"},
    {"dbeFGTSReal", TipoControle::Edit, "ID_FGTS", "Identificador FGTS", {}, "pnlFGTSReal"},
    {"pnlDataExercicio", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoReal"},
    {"lblExercicio", TipoControle::Rotulo, nullptr, "Exercício", {}, "pnlDataExercicio"},
    {"dbeDataExercicio", TipoControle::Edit, "EXERCICIO", nullptr, {}, "pnlDataExercicio"},
    {"pnlParcelaTributoReal", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoReal"},
    {"dbeParcelaTributoReal", TipoControle::Edit, "NUMERO_PARCELA_NOTIFICACAO", "Parcela", {}, "pnlParcelaTributoReal"},
    {"pnlReceitaTributoReal", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoReal"},
    {"dbeReceitaTributoReal",
     TipoControle::Edit,
     "VALOR_RECEITA_BRUTA_ACUMULADA",
     "Receita Bruta Acumulada",
     {},
     "pnlReceitaTributoReal"},
    {"pnlValorOutrasEntidadesReal", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoReal"},
    {"dbeValorOutrasEntidadesReal",
     TipoControle::Edit,
     "VALOR_OUTRAS_ENTIDADES",
     "Outras Entidades",
     {},
     "pnlValorOutrasEntidadesReal"},
    {"pnlIeTributoReal", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoReal"},
    {"dbeIeTributoReal", TipoControle::Edit, "INSCRICAO_ESTADUAL", "Inscrição Estadual", {}, "pnlIeTributoReal"},
    {"pnlDividaAtivaTributoReal", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoReal"},
    {"dbeDividaAtivaTributoReal",
     TipoControle::Edit,
     "CODIGO_DIVIDA_ATIVA",
     "Dívida Ativa",
     {},
     "pnlDividaAtivaTributoReal"},
    {"pnlTipoServicoTributoReal", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoReal"},
    {"rgTipoServicoTributoReal", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço",
     listas::FinalidadeBoletoTributo(), "pnlTipoServicoTributoReal"},
    {"lblReferenciaTributo", TipoControle::Rotulo, nullptr, "Número Referência", {}, "TabTributoReal"},
    {"dbeReferenciaTributo", TipoControle::Edit, "NUMERO_REFERENCIA_TRIBUTO", nullptr, {}, "TabTributoReal"},
    {"pnlParcelaIpvaReal", TipoControle::Painel, nullptr, nullptr, {}, "TabIpvaReal"},
    {"rgParcelaIpvaReal", TipoControle::Grupo, "NUMERO_PARCELA_NOTIFICACAO", "Parcela", listas::ParcelaReal(),
     "pnlParcelaIpvaReal"},
    {"ComLed4", TipoControle::Luz, nullptr, nullptr, {}, "TabDupBancariaReal"},
    {"lblCodBarraReal", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabDupBancariaReal"},
    {"SpeedButton15", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabDupBancariaReal"},
    {"SpeedButton16", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabDupBancariaReal"},
    {"rgCamaraCompensacaoReal", TipoControle::Grupo, "CODIGO_COMPENSACAO", "Câmara de Compensação",
     listas::CompensacaoDocTed(), "TabCreditoCCReal"},
    {"rgTipoServicoReal", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeCreditoReal(),
     "TabCreditoCCReal"},
    {"rgTipoPessoaReal", TipoControle::Grupo, "TIPO_CONTRIBUINTE", "Tipo Contribuinte", TipoContribuinteDoBanco(356),
     "TabTributoReal"},
    {"dbtCodBancoFornReal", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabDupBancariaReal"},
    {"psqBancoReal", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabDupBancariaReal"},
    {"lblBancoFornReal", TipoControle::Rotulo, nullptr, "", {}, "TabDupBancariaReal"},
    {"dbtTipoCodBarReal", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TabDupBancariaReal"},
    {"psqTipoCodBarReal", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TabDupBancariaReal"},
    {"lblTipoCodBarReal", TipoControle::Rotulo, nullptr, "", {}, "TabDupBancariaReal"},
};

} // namespace

// Hands out one shared definition, so callers may keep the reference: the object and the two
// tables its spans point at have static storage.
const DefinicaoPagina &DefinicaoReal() {
    // Built once, on the first call. The named lists have to follow the member order of
    // ListasPagina, and tipoConta, left out, stays empty. Rows of kControles name the same lists
    // again, for instance ParcelaReal in rgParcelaIpvaReal, so a list changed here needs the same
    // change there if the column is to offer the same values throughout. The bank number 356 is
    // likewise repeated in the TipoContribuinteDoBanco call of rgTipoPessoaReal.
    static const DefinicaoPagina d = {356,
                                      "TabReal",
                                      "Banco Real",
                                      "pgFormaLancReal",
                                      kAbas,
                                      kControles,
                                      {.compensacao = listas::CompensacaoDocTed(),
                                       .finalidadeCredito = listas::FinalidadeCreditoReal(),
                                       .finalidadeBoleto = listas::FinalidadeBoletoTributo(),
                                       .finalidadeTributo = listas::FinalidadeBoletoTributo(),
                                       .parcela = listas::ParcelaReal()}};
    return d;
}

// PageControl1 must exist before this runs, since it is dereferenced, and the two data sources are
// passed on as they stand at the call. The form owns the controls built here, so the page object
// holds plain pointers that it must not delete.
void PaginaReal::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // Assigning through the base reference replaces just pagina, abas and tabs; members that
    // PaginaReal adds are left for the code below.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoReal(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // The lookup has to follow MontaPagina, which creates the control. The name and type must
    // match the row in kControles, where Lista makes a TDBComboBox; if either differs, the pointer
    // becomes null without a compile error.
    dbFormaLancamentoReal = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoReal");
}

} // namespace kf::modality

// The page of Banco do Brasil (paying bank 1).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Brasil.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Describes a bank page with three tabs and has the shared builder make it on the editor form. The
// tables kAbas and kControles go into the definition of DefinicaoBrasil, Monta passes that to
// MontaPagina, and the one control kept as a pointer is then looked up by its name. The names are
// also what the code-field events go by, so tables, look-up and events have to agree on them.
const AbaPagina kAbas[] = {
    {"TabCreditoCCBB", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaBB", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoBB", "Tributo", TipoAba::Tributo},
};

// Several rows may write one column: rgTipoServicoBB, rgTipoServicoDupBB and
// rgTipoServicoTributoBB all bind FINALIDADE_DOC, and dbeCodBancoForn and dbtCodBancoFornBB both
// bind CODIGO_BANCO_FORNECEDOR. The two bank edits still behave differently on leaving, since the
// first is handled as the payee's bank and the second as the boleto's. The argument of
// TipoContribuinteDoBanco is the same bank number, 1, that opens the definition below, so the two
// have to change together.
const LinhaControle kControles[] = {
    {"dbFormaLancamento", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"psqBancoBB1", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabCreditoCCBB"},
    {"rgTipoLayoutBB", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "TabDupBancariaBB"},
    {"lblCodBarBB", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabDupBancariaBB"},
    {"edtCodBarBB", TipoControle::Digitado, nullptr, nullptr, {}, "TabDupBancariaBB"},
    {"pnlFavorecidoBB", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoBB", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "pnlFavorecidoBB"},
    {"pnlDadosFavorecidoBB", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeCnpjCpfFavorecidoBB", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, "pnlDadosFavorecidoBB"},
    {"rgTipoPessoaFavorecidoBB", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(),
     "pnlDadosFavorecidoBB"},
    {"ckPagFGTSBB", TipoControle::Marca, "PAGAMENTO_FGTS", "Pagamento FGTS", {}, nullptr},
    {"dbeCodBancoForn", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabCreditoCCBB"},
    {"dbAgFornBB", TipoControle::Edit, "CODIGO_AGENCIA_FORNECEDOR", "Agência", {}, "TabCreditoCCBB"},
    {"dbDigAgFornBB", TipoControle::Edit, "DIGITO_AGENCIA_FORNECEDOR", "Dígito", {}, "TabCreditoCCBB"},
    {"dbCcFornBB", TipoControle::Edit, "CONTA_CORRENTE_FORNECEDOR", "Conta Corrente", {}, "TabCreditoCCBB"},
    {"dbDigCcFornBB", TipoControle::Edit, "DIGITO_CONTA_FORNECEDOR", "Dígito", {}, "TabCreditoCCBB"},
    {"pnlTipoServPagBB", TipoControle::Painel, nullptr, nullptr, {}, "TabCreditoCCBB"},
    {"rgTipoServicoBB", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeCreditoBB(),
     "pnlTipoServPagBB"},
    {"rgTipoServicoDupBB", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeBoletoTributo(),
     "TabDupBancariaBB"},
    {"pnlFGTSBB", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBB"},
    {"dbeFGTSBB", TipoControle::Edit, "ID_FGTS", "Identificador FGTS", {}, "pnlFGTSBB"},
    {"pnlDataExercicioBB", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBB"},
    {"lblExercicioBB", TipoControle::Rotulo, nullptr, "Exercício", {}, "pnlDataExercicioBB"},
    {"dbeDataExercicioBB", TipoControle::Edit, "EXERCICIO", nullptr, {}, "pnlDataExercicioBB"},
    {"pnlParcelaTributoBB", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBB"},
    {"dbeParcelaTributoBB", TipoControle::Edit, "NUMERO_PARCELA_NOTIFICACAO", "Parcela", {}, "pnlParcelaTributoBB"},
    {"pnlReceitaTributoBB", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBB"},
    {"dbeReceitaTributoBB",
     TipoControle::Edit,
     "VALOR_RECEITA_BRUTA_ACUMULADA",
     "Receita Bruta Acumulada",
     {},
     "pnlReceitaTributoBB"},
    {"pnlValorOutrasEntidadesBB", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBB"},
    {"dbeValorOutrasEntidadesBB",
     TipoControle::Edit,
     "VALOR_OUTRAS_ENTIDADES",
     "Outras Entidades",
     {},
     "pnlValorOutrasEntidadesBB"},
    {"pnlIeTributoBB", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBB"},
    {"dbeIeTributoBB", TipoControle::Edit, "INSCRICAO_ESTADUAL", "Inscrição Estadual", {}, "pnlIeTributoBB"},
    {"pnlDividaAtivaTributoBB", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBB"},
    {"dbeDividaAtivaTributoBB",
     TipoControle::Edit,
     "CODIGO_DIVIDA_ATIVA",
     "Dívida Ativa",
     {},
     "pnlDividaAtivaTributoBB"},
    {"pnlTipoServicoTributoBB", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoBB"},
    {"rgTipoServicoTributoBB", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço",
     listas::FinalidadeBoletoTributo(), "pnlTipoServicoTributoBB"},
    {"ComLed3", TipoControle::Luz, nullptr, nullptr, {}, "TabDupBancariaBB"},
    {"lblCodBarBrasil", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabDupBancariaBB"},
    {"cadBanco", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabDupBancariaBB"},
    {"btnApagaCodBarBB", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabDupBancariaBB"},
    {"rgTipoPessoaBB", TipoControle::Grupo, "TIPO_CONTRIBUINTE", "Tipo Contribuinte", TipoContribuinteDoBanco(1),
     "TabTributoBB"},
    {"dbtCodBancoFornBB", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabDupBancariaBB"},
    {"psqBancoBB", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabDupBancariaBB"},
    {"lblBancoForn", TipoControle::Rotulo, nullptr, "", {}, "TabDupBancariaBB"},
    {"dbtTipoCodBarBB", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TabDupBancariaBB"},
    {"psqTipoCodBarBB", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TabDupBancariaBB"},
    {"lblTipoCodBarBB", TipoControle::Rotulo, nullptr, "", {}, "TabDupBancariaBB"},
};

} // namespace

// Later calls return the object made by the first one, so callers share one definition and may
// hold on to the reference.
const DefinicaoPagina &DefinicaoBrasil() {
    // Members of the braces that are not named, such as tipoConta and parcela, keep their
    // defaults. FinalidadeBoletoTributo is given twice because the boleto and tribute groups of
    // kControles both use it; a tab that gets its own list needs the change here and in its row.
    static const DefinicaoPagina d = {1,
                                      "TabBrasil",
                                      "Banco do Brasil",
                                      "pgFormaLancBB",
                                      kAbas,
                                      kControles,
                                      {.compensacao = listas::CompensacaoDocTed(),
                                       .finalidadeCredito = listas::FinalidadeCreditoBB(),
                                       .finalidadeBoleto = listas::FinalidadeBoletoTributo(),
                                       .finalidadeTributo = listas::FinalidadeBoletoTributo()}};
    return d;
}

// PageControl1 must already be set on the form, as it is dereferenced here. The order matters as
// well: the combo box is described by a row of kControles, so the search for it follows the build.
void PaginaBrasil::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // Assigning through the base reference stores the builder's result in the PaginaMontada part
    // and leaves dbFormaLancamento for the next statement to fill.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoBrasil(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // The row for this name has the kind Lista, which is fetched as a TDBComboBox. The pointer
    // only refers to the control; nothing here deletes it.
    dbFormaLancamento = Componente<ui::TDBComboBox>(f, "dbFormaLancamento");
}

} // namespace kf::modality

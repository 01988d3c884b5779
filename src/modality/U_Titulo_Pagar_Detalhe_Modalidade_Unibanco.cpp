// The page of Unibanco (paying bank 409).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Unibanco.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Sets out the Unibanco page in tables and builds it on the editor form from them. The definition
// function joins tabs, controls and choice lists, and Monta gives the result to MontaPagina and
// then keeps a pointer to the modality combo. With three tabs this page has none for accounts and
// taxes with bar codes, and so the control table has no rows for CODIGO_BARRA_BOLETO or the four
// typed-line blocks. Any new tab needs an entry here as well as control rows that name it as
// parent.
const AbaPagina kAbas[] = {
    {"TabCreditoCCUnb", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaUnb", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoUnb", "Tributo ", TipoAba::Tributo},
};

// Most tribute fields sit in a panel of their own, so one can be shown or hidden together with its
// caption without touching its neighbours. For instance, dbeParcelaTributoUnb names
// pnlParcelaTributoUnb, and that panel names TabTributoUnb. The reference number, revenue code and
// dbeTipoDocUnb are placed on the tab directly. TIPO_DOCUMENTO is bound twice on this tab, in
// dbeTipoDocUnb and in the panelled dbeTipoDocumentoTribUnb, so both work on the same value. The
// FGTS identifier is on the tribute tab here, whereas Santander has it on the credit tab; do not
// copy parents from one bank to another.
const LinhaControle kControles[] = {
    {"dbFormaLancamentoUnb", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"psqBancoUnb1", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabCreditoCCUnb"},
    {"rgTipoLayoutUnb", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "TabDupBancariaUnb"},
    {"lblCodBarUnb", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabDupBancariaUnb"},
    {"edtCodBarUnb", TipoControle::Digitado, nullptr, nullptr, {}, "TabDupBancariaUnb"},
    {"pnlFavorecidoUnb", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoUnb", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "pnlFavorecidoUnb"},
    {"pnlDadosFavorecidoUnb", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeCnpjCpfFavorecidoUnb", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, "pnlDadosFavorecidoUnb"},
    {"rgTipoPessoaFavorecidoUnb", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(),
     "pnlDadosFavorecidoUnb"},
    {"rgCamaraCompensacaoUnb", TipoControle::Grupo, "CODIGO_COMPENSACAO", "Câmara de Compensação",
     listas::CompensacaoUnibanco(), "TabCreditoCCUnb"},
    {"rgTipoServicoUnb", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeCreditoUnibanco(),
     "TabCreditoCCUnb"},
    {"pnlFGTSUnb", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoUnb"},
    {"dbeFGTSUnb", TipoControle::Edit, "ID_FGTS", "Identificador FGTS", {}, "pnlFGTSUnb"},
    {"pnlDataExercicioUnb", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoUnb"},
    {"lblExercicioUnb", TipoControle::Rotulo, nullptr, "Exercício", {}, "pnlDataExercicioUnb"},
    {"dbeDataExercicioUnb", TipoControle::Edit, "EXERCICIO", nullptr, {}, "pnlDataExercicioUnb"},
    {"pnlParcelaTributoUnb", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoUnb"},
    {"dbeParcelaTributoUnb", TipoControle::Edit, "NUMERO_PARCELA_NOTIFICACAO", "Parcela", {}, "pnlParcelaTributoUnb"},
    {"pnlReceitaTributoUnb", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoUnb"},
    {"dbeReceitaTributoUnb",
     TipoControle::Edit,
     "VALOR_RECEITA_BRUTA_ACUMULADA",
     "Receita Bruta Acumulada",
     {},
     "pnlReceitaTributoUnb"},
    {"pnlValorOutrasEntidadesUnb", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoUnb"},
    {"dbeValorOutrasEntidadesUnb",
     TipoControle::Edit,
     "VALOR_OUTRAS_ENTIDADES",
     "Outras Entidades",
     {},
     "pnlValorOutrasEntidadesUnb"},
    {"pnlIeTributoUnb", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoUnb"},
    {"dbeIeTributoUnb", TipoControle::Edit, "INSCRICAO_ESTADUAL", "Inscrição Estadual", {}, "pnlIeTributoUnb"},
    {"pnlDividaAtivaTributoUnb", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoUnb"},
    {"dbeDividaAtivaTributoUnb",
     TipoControle::Edit,
     "CODIGO_DIVIDA_ATIVA",
     "Dívida Ativa",
     {},
     "pnlDividaAtivaTributoUnb"},
    {"pnlTipoDocumentoTribUnb", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoUnb"},
    {"dbeTipoDocumentoTribUnb", TipoControle::Edit, "TIPO_DOCUMENTO", "Tipo Documento", {}, "pnlTipoDocumentoTribUnb"},
    {"pnlTipoServicoTributoUnb", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoUnb"},
    {"rgTipoServicoTributoUnb", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço",
     listas::FinalidadeBoletoTributo(), "pnlTipoServicoTributoUnb"},
    {"lblReferenciaTributoUnb", TipoControle::Rotulo, nullptr, "Número Referência", {}, "TabTributoUnb"},
    {"dbeReferenciaTributoUnb", TipoControle::Edit, "NUMERO_REFERENCIA_TRIBUTO", nullptr, {}, "TabTributoUnb"},
    {"psqCodPagGPSUnb", TipoControle::Botao, nullptr, "Pesquisa Código GPS", {}, "TabTributoUnb"},
    {"ComLed5", TipoControle::Luz, nullptr, nullptr, {}, "TabDupBancariaUnb"},
    {"lblCodBarraUnb", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabDupBancariaUnb"},
    {"SpeedButton17", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabDupBancariaUnb"},
    {"SpeedButton18", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabDupBancariaUnb"},
    {"dbeCodBancoFornUnb", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabCreditoCCUnb"},
    {"dbtCodBancoFornUnb", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabDupBancariaUnb"},
    {"psqBancoUnb", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabDupBancariaUnb"},
    {"lblBancoFornUnb", TipoControle::Rotulo, nullptr, "", {}, "TabDupBancariaUnb"},
    {"dbtTipoCodBarUnb", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TabDupBancariaUnb"},
    {"psqTipoCodBarUnb", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TabDupBancariaUnb"},
    {"lblTipoCodBarUnb", TipoControle::Rotulo, nullptr, "", {}, "TabDupBancariaUnb"},
    {"dbeCodReceitaUnb", TipoControle::Edit, "CODIGO_RECEITA_TRIBUTO", "Código Receita", {}, "TabTributoUnb"},
    {"dbeTipoDocUnb", TipoControle::Edit, "TIPO_DOCUMENTO", "Tipo Documento", {}, "TabTributoUnb"},
    {"psqTipoDocUnb", TipoControle::Botao, nullptr, "Pesquisa Tipo Documento", {}, "TabTributoUnb"},
};

} // namespace

// Supplies the description that Monta builds from. It takes no form and creates no control, so
// calling it has no effect on the screen.
const DefinicaoPagina &DefinicaoUnibanco() {
    // The number comes first and is the paying bank; the strings after it are sheet, title and
    // inner tab control, in that order. tipoConta is left out and keeps its default, in line with
    // a table that has no control for TIPO_CONTA. The credit group rgTipoServicoUnb and
    // finalidadeCredito share FinalidadeCreditoUnibanco(), and the tribute group shares
    // FinalidadeBoletoTributo() with finalidadeTributo. Since both groups write FINALIDADE_DOC,
    // keep each group's list equal to the one named for its tab kind.
    static const DefinicaoPagina d = {409,
                                      "TabUnibanco",
                                      "Unibanco",
                                      "pgFormaLancUnb",
                                      kAbas,
                                      kControles,
                                      {.compensacao = listas::CompensacaoUnibanco(),
                                       .finalidadeCredito = listas::FinalidadeCreditoUnibanco(),
                                       .finalidadeBoleto = listas::FinalidadeBoletoTributo(),
                                       .finalidadeTributo = listas::FinalidadeBoletoTributo()}};
    // Returned by reference, so no copy of the definition is made on each call.
    return d;
}

// Runs in two steps, build and then lookup, and the second relies on the first. It expects the
// form's page control and its two title data sources to be in place.
void PaginaUnibanco::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // MontaPagina knows nothing of PaginaUnibanco and returns the part common to all banks. The
    // cast puts that part in place and leaves dbFormaLancamentoUnb for the next statement.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoUnibanco(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // The name appears three times: in the table row, as the member and in this string. The
    // compiler checks the member alone, so a renamed row shows up only when the page is built.
    dbFormaLancamentoUnb = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoUnb");
}

} // namespace kf::modality

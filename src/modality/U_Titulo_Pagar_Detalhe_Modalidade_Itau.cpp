// The page of Itaú (paying bank 341).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Itau.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Other code reaches these tabs by name. The Pix steps of the launch forms open "tbPIX" within
// "pgFormaLancItau", the change of the launch form hides the tab of "TabCreditoCCItau", and
// showing that same tab resets the fonts of two groups. A renamed tab must therefore be followed
// in those places, where the names are plain text that the compiler does not check. No row of
// kControles stands on "TabIpvaItau".
const AbaPagina kAbas[] = {
    {"TabCreditoCCItau", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaItau", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoItau", "Tributo ", TipoAba::Tributo},
    {"TabIpvaItau", "Ipva", TipoAba::Ipva},
    {"tbPIX", "Pix", TipoAba::Pix},
};

// The last field names the holder, which is a tab or a panel of this same table: dbePagadorItau
// sits in pnlPagadorItau, which sits in TabDupBancariaItau. Every panel's row comes before the
// rows that name it; keep that order when adding one. FINALIDADE_DOC is bound to four groups, for
// credit, bills, tributes and Pix, so a choice in one changes the value the others are bound to.
// The credit and Pix groups share one value list, while bills and tributes have their own.
const LinhaControle kControles[] = {
    {"dbFormaLancamentoItau", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"cxTipoChave", TipoControle::GrupoCx, "TIPO_CHAVE", "Tipo Chave", listas::TipoChave(), "tbPIX"},
    {"memoChave", TipoControle::Memo, "CHAVE_PIX", "Chave", {}, "tbPIX"},
    {"psqBancoItau1", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabCreditoCCItau"},
    {"rgTipoLayoutItau", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "TabDupBancariaItau"},
    {"lblCodBarItau", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabDupBancariaItau"},
    {"edtCodBarItau", TipoControle::Digitado, nullptr, nullptr, {}, "TabDupBancariaItau"},
    {"SpeedButton22", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabDupBancariaItau"},
    {"dbeCodBancoFornItau", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabCreditoCCItau"},
    {"dbtCodBancoFornItau", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabDupBancariaItau"},
    {"psqBancoItau", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabDupBancariaItau"},
    {"lblBancoFornItau", TipoControle::Rotulo, nullptr, nullptr, {}, "TabDupBancariaItau"},
    {"dbtTipoCodBarItau", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TabDupBancariaItau"},
    {"psqTipoCodBarItau", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TabDupBancariaItau"},
    {"lblTipoCodBarItau", TipoControle::Rotulo, nullptr, nullptr, {}, "TabDupBancariaItau"},
    {"dbtCodigoPagamentoItau",
     TipoControle::Edit,
     "CODIGO_PARAMETRO_PAG_INSS",
     "Código Pagamento",
     {},
     "TabTributoItau"},
    {"psqCodigoPagamentoItau", TipoControle::Botao, nullptr, "Pesquisa Código", {}, "TabTributoItau"},
    {"pnlPagadorItau", TipoControle::Painel, nullptr, nullptr, {}, "TabDupBancariaItau"},
    {"pnlFavorecidoItau", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoItau", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "pnlFavorecidoItau"},
    {"pnlDadosFavorecidoItau", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeCnpjCpfFavorecidoItau", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, "pnlDadosFavorecidoItau"},
    {"rgTipoPessoaFavorecidoItau", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(),
     "pnlDadosFavorecidoItau"},
    {"lblAgFornItau", TipoControle::Rotulo, nullptr, "Agência", {}, "TabCreditoCCItau"},
    {"dbAgFornItau", TipoControle::Edit, "CODIGO_AGENCIA_FORNECEDOR", nullptr, {}, "TabCreditoCCItau"},
    {"lblDigAgFornItau", TipoControle::Rotulo, nullptr, "Dígito", {}, "TabCreditoCCItau"},
    {"dbDigAgFornItau", TipoControle::Edit, "DIGITO_AGENCIA_FORNECEDOR", nullptr, {}, "TabCreditoCCItau"},
    {"lblContaFornItau", TipoControle::Rotulo, nullptr, "Conta Corrente", {}, "TabCreditoCCItau"},
    {"dbCcFornItau", TipoControle::Edit, "CONTA_CORRENTE_FORNECEDOR", nullptr, {}, "TabCreditoCCItau"},
    {"lblDigContaFornItau", TipoControle::Rotulo, nullptr, "Dígito", {}, "TabCreditoCCItau"},
    {"dbDigCcFornItau", TipoControle::Edit, "DIGITO_CONTA_FORNECEDOR", nullptr, {}, "TabCreditoCCItau"},
    {"rgTipoServicoItau", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeItau(),
     "TabCreditoCCItau"},
    {"rgTipoServicoDupItau", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeBoletoItau(),
     "TabDupBancariaItau"},
    {"dbePagadorItau", TipoControle::Edit, "RAZAO_SOCIAL_PAGADOR", "Pagador", {}, "pnlPagadorItau"},
    {"dbeCnpjCpfPagadorItau", TipoControle::Edit, "CNPJ_CPF_PAGADOR", "CNPJ/CPF Pagador", {}, "pnlPagadorItau"},
    {"pnlDataExercicioItau", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"lblExercicioItau", TipoControle::Rotulo, nullptr, "Exercício", {}, "pnlDataExercicioItau"},
    {"dbeDataExercicioItau", TipoControle::Edit, "EXERCICIO", nullptr, {}, "pnlDataExercicioItau"},
    {"pnlParcelaTributoItau", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"dbeParcelaTributoItau", TipoControle::Edit, "NUMERO_PARCELA_NOTIFICACAO", "Parcela", {}, "pnlParcelaTributoItau"},
    {"pnlReceitaTributoItau", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"dbeReceitaTributoItau",
     TipoControle::Edit,
     "VALOR_RECEITA_BRUTA_ACUMULADA",
     "Receita Bruta Acumulada",
     {},
     "pnlReceitaTributoItau"},
    {"pnlValorOutrasEntidadesItau", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"dbeValorOutrasEntidadesItau",
     TipoControle::Edit,
     "VALOR_OUTRAS_ENTIDADES",
     "Outras Entidades",
     {},
     "pnlValorOutrasEntidadesItau"},
    {"pnlIeTributoItau", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"dbeIeTributoItau", TipoControle::Edit, "INSCRICAO_ESTADUAL", "Inscrição Estadual", {}, "pnlIeTributoItau"},
    {"pnlDividaAtivaTributoItau", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"dbeDividaAtivaTributoItau",
     TipoControle::Edit,
     "CODIGO_DIVIDA_ATIVA",
     "Dívida Ativa",
     {},
     "pnlDividaAtivaTributoItau"},
    {"pnlHonorarioItau", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"dbeHonorarioItau", TipoControle::Edit, "VALOR_HONORARIO", "Honorários", {}, "pnlHonorarioItau"},
    {"pnlCodigoPagamento", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"dbeCodigoPagamento", TipoControle::Edit, "CODIGO_RECEITA_TRIBUTO", "Código Receita", {}, "pnlCodigoPagamento"},
    {"pnlTipoServicoTributoItau", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"rgTipoServicoTributoItau", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço",
     listas::FinalidadeTributoItau(), "pnlTipoServicoTributoItau"},
    {"pnlNumReferenciaItau", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoItau"},
    {"dbeNumReferenciaItau",
     TipoControle::Edit,
     "NUMERO_REFERENCIA_TRIBUTO",
     "Número Referência",
     {},
     "pnlNumReferenciaItau"},
    {"memoQRCode", TipoControle::Memo, "PIX_QRCODE", "Pix QR-CODE", {}, "tbPIX"},
    {"cxDBRG_itau_pix", TipoControle::GrupoCx, "FINALIDADE_DOC", "Finalidade", listas::FinalidadeItau(), "tbPIX"},
    {"ComLed7", TipoControle::Luz, nullptr, nullptr, {}, "TabDupBancariaItau"},
    {"lblCodBarraItau", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabDupBancariaItau"},
    {"SpeedButton21", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabDupBancariaItau"},
};

} // namespace

// The page's fixed description, handed to MontaPagina by Monta. The control name "pgFormaLancItau"
// is also what the Pix steps look up to switch tabs, so it has to agree with them.
const DefinicaoPagina &DefinicaoItau() {
    // Built once, on the first call. The purpose lists for credit, bills and tributes repeat those
    // of the groups in kControles and must change with them. The account type and instalment lists
    // are given only here, as no row of that table uses them. No clearing list is set, and no
    // control in the table is bound to CODIGO_COMPENSACAO.
    static const DefinicaoPagina d = {341,
                                      "TabItau",
                                      "Itaú",
                                      "pgFormaLancItau",
                                      kAbas,
                                      kControles,
                                      {.tipoConta = listas::TipoContaPix(),
                                       .finalidadeCredito = listas::FinalidadeItau(),
                                       .finalidadeBoleto = listas::FinalidadeBoletoItau(),
                                       .finalidadeTributo = listas::FinalidadeTributoItau(),
                                       .parcela = listas::ParcelaComDpvat()}};
    // Every caller gets the same object, so it is kept constant.
    return d;
}

// Must come before LigaEventosFormasLancamento and before the first change of the launch form,
// since both use dbFormaLancamentoItau without a null test.
void PaginaItau::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // Only the common part of the page is replaced by this assignment. The named pointers are
    // looked up afterwards, by the names listed in the definition passed here.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoItau(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // Unlike the HSBC page, the list gets no items here: LigaEventosFormasLancamento fills it from
    // FormasLancamentoItau, the same list that turns the chosen position into a code.
    dbFormaLancamentoItau = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoItau");
    // A GrupoCx row is looked up as TcxDBRadioGroup, whereas a Grupo row would be a TDBRadioGroup;
    // kind and type have to change together.
    cxTipoChave = Componente<ui::TcxDBRadioGroup>(f, "cxTipoChave");
    // Bound to CHAVE_PIX. Choosing a Pix transfer fills that column from the supplier when it is
    // empty, writing to the row and not to this control; a key already typed is kept. The QR code
    // form skips this filling.
    memoChave = Componente<ui::TDBMemo>(f, "memoChave");
    // Holds both payer fields, the name and the CNPJ/CPF, so showing or hiding the panel acts on
    // the two at once. The page's other panels have no pointer here and are reached by name.
    pnlPagadorItau = Componente<ui::TPanel>(f, "pnlPagadorItau");
}

} // namespace kf::modality

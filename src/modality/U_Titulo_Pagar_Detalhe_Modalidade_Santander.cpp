// The page of Santander (paying bank 33).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Santander.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Describes the Santander page as two constant tables and has it built on the editor form from
// them. The tabs listed here and the controls in the second table are joined with the bank code
// and the choice lists into one page definition. Monta hands that definition to MontaPagina
// together with two data sources, then looks up by name the few controls the page keeps as
// pointers. The order matters: tables, definition, build, lookup. A tab name written here is
// repeated as the parent in control rows, so renaming a tab means changing both tables.
const AbaPagina kAbas[] = {
    {"TabCreditoCCSantander", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaSantander", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoSantander", "Tributo ", TipoAba::Tributo},
    {"TabIpvaSantander", "Ipva", TipoAba::Ipva},
    {"TabContasTributosComCodigoBarrasSantander", "Contas e Tributos com Código de Barras", TipoAba::ContasTributos},
};

// Rows are positional: name, kind, bound column, caption, choice list, parent and, in one row, the
// data source. Buttons, labels, panels, lights and the unbound Digitado and Escolha kinds carry
// nullptr as column. The parent is a tab, a panel of this same table, or nullptr for a control
// outside the tabs. Nesting goes by name: rgTipoContaSantander sits in pnlTipoContaSantander,
// which sits in TabCreditoCCSantander. Panel rows come before the rows that name them; keep that
// order when adding some. FINALIDADE_DOC is bound on both the credit and the tribute tab, with a
// different list on each, so both groups work on one column.
const LinhaControle kControles[] = {
    {"dbFormaLancamentoSantander", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"pnlObservacao", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeObservacaoPagforSantander", TipoControle::Edit, "OBSERVACAO_PAGFOR", "Observação PagFor", {}, "pnlObservacao", Fonte::Titulo},
    {"psqBancoSantander1", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabCreditoCCSantander"},
    {"rgTipoLayoutSantander", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(), "TabDupBancariaSantander"},
    {"lblCodBarSantander", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabDupBancariaSantander"},
    {"edtCodBarSantander", TipoControle::Digitado, nullptr, nullptr, {}, "TabDupBancariaSantander"},
    {"SpeedButton23", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabDupBancariaSantander"},
    {"dbtCodBancoFornSantander", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabDupBancariaSantander"},
    {"psqBancoSantander", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabDupBancariaSantander"},
    {"lblBancoFornSantander", TipoControle::Rotulo, nullptr, nullptr, {}, "TabDupBancariaSantander"},
    {"dbtTipoCodBarSantander", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TabDupBancariaSantander"},
    {"psqTipoCodBarSantander", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TabDupBancariaSantander"},
    {"lblTipoCodBarSantander", TipoControle::Rotulo, nullptr, nullptr, {}, "TabDupBancariaSantander"},
    {"rgTipoLayoutSantanderCtaTriComCodigoBarra", TipoControle::Escolha, nullptr, "Tipo Layout", listas::LayoutCodigoBarra(), "TabContasTributosComCodigoBarrasSantander"},
    {"edtCodBarraSantanderCtaTriComCodigoBarra", TipoControle::Edit, "CODIGO_BARRA_BOLETO", "Código de Barras", {}, "TabContasTributosComCodigoBarrasSantander"},
    {"SpeedButton24", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabContasTributosComCodigoBarrasSantander"},
    {"edtLinDig1SantanderCtaTriComCodigoBarra", TipoControle::Edit, "LINHA_DIGITAVEL_BLOCO1", "Linha Digitável", {}, "TabContasTributosComCodigoBarrasSantander"},
    {"edtLinDig2SantanderCtaTriComCodigoBarra", TipoControle::Edit, "LINHA_DIGITAVEL_BLOCO2", nullptr, {}, "TabContasTributosComCodigoBarrasSantander"},
    {"edtLinDig3SantanderCtaTriComCodigoBarra", TipoControle::Edit, "LINHA_DIGITAVEL_BLOCO3", nullptr, {}, "TabContasTributosComCodigoBarrasSantander"},
    {"edtLinDig4SantanderCtaTriComCodigoBarra", TipoControle::Edit, "LINHA_DIGITAVEL_BLOCO4", nullptr, {}, "TabContasTributosComCodigoBarrasSantander"},
    {"SpeedButton28", TipoControle::Botao, nullptr, "Limpa Linha Digitável", {}, "TabContasTributosComCodigoBarrasSantander"},
    {"edtDataVencimentoSantanderCtaTriComCodigoBarra", TipoControle::Data, "DATA_VENCIMENTO_BOLETO", "Vencimento", {}, "TabContasTributosComCodigoBarrasSantander"},
    {"edtValorSantanderCtaTriComCodigoBarra", TipoControle::Edit, "VALOR", "Valor do Código de Barras", {}, "TabContasTributosComCodigoBarrasSantander"},
    {"pnlFavorecidoSantander", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoSantander", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "pnlFavorecidoSantander"},
    {"pnlDadosFavorecidoSantander", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeCnpjCpfFavorecidoSantander", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, "pnlDadosFavorecidoSantander"},
    {"rgTipoPessoaFavorecidoSantander", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(), "pnlDadosFavorecidoSantander"},
    {"dbeCodBancoFornSantander", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabCreditoCCSantander"},
    {"pnlTipoContaSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabCreditoCCSantander"},
    {"rgTipoContaSantander", TipoControle::Grupo, "TIPO_CONTA", "Tipo Conta", listas::TipoContaSantander(), "pnlTipoContaSantander"},
    {"pnlCamaraCompensacaoSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabCreditoCCSantander"},
    {"rgCamaraCompensacaoSantander", TipoControle::Grupo, "CODIGO_COMPENSACAO", "Câmara de Compensação", listas::CompensacaoSantander(), "pnlCamaraCompensacaoSantander"},
    {"pnlTipoServicoSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabCreditoCCSantander"},
    {"rgTipoServicoSantander", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeCreditoSantander(), "pnlTipoServicoSantander"},
    {"pnlFGTSSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabCreditoCCSantander"},
    {"dbeFGTSSantander", TipoControle::Edit, "ID_FGTS", "Identificador FGTS", {}, "pnlFGTSSantander"},
    {"pnlDataExercicioSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoSantander"},
    {"lblExercicioSantander", TipoControle::Rotulo, nullptr, "Exercício", {}, "pnlDataExercicioSantander"},
    {"dbeDataExercicioSantander", TipoControle::Edit, "EXERCICIO", nullptr, {}, "pnlDataExercicioSantander"},
    {"pnlValorOutrasEntidadesSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoSantander"},
    {"dbeValorOutrasEntidadesSantander", TipoControle::Edit, "VALOR_OUTRAS_ENTIDADES", "Outras Entidades", {}, "pnlValorOutrasEntidadesSantander"},
    {"pnlTipoServicoTributoSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoSantander"},
    {"rgTipoServicoTributoSantander", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço", listas::FinalidadeBoletoTributo(), "pnlTipoServicoTributoSantander"},
    {"pnlReceitaTributoSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoSantander"},
    {"dbeReceitaTributoSantander", TipoControle::Edit, "VALOR_RECEITA_BRUTA_ACUMULADA", "Receita Bruta Acumulada", {}, "pnlReceitaTributoSantander"},
    {"pnlParcelaTributoSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoSantander"},
    {"dbeParcelaTributoSantander", TipoControle::Edit, "NUMERO_PARCELA_NOTIFICACAO", "Parcela", {}, "pnlParcelaTributoSantander"},
    {"pnlIeTributoSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoSantander"},
    {"dbeIeTributoSantander", TipoControle::Edit, "INSCRICAO_ESTADUAL", "Inscrição Estadual", {}, "pnlIeTributoSantander"},
    {"pnlDividaAtivaTributoSantander", TipoControle::Painel, nullptr, nullptr, {}, "TabTributoSantander"},
    {"dbeDividaAtivaTributoSantander", TipoControle::Edit, "CODIGO_DIVIDA_ATIVA", "Dívida Ativa", {}, "pnlDividaAtivaTributoSantander"},
    {"lblReferenciaTributoSantander", TipoControle::Rotulo, nullptr, "Número Referência", {}, "TabTributoSantander"},
    {"dbeReferenciaTributoSantander", TipoControle::Edit, "NUMERO_REFERENCIA_TRIBUTO", nullptr, {}, "TabTributoSantander"},
    {"ComLed8", TipoControle::Luz, nullptr, nullptr, {}, "TabDupBancariaSantander"},
    {"lblCodBarraSantander", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabDupBancariaSantander"},
    {"ComLed11", TipoControle::Luz, nullptr, nullptr, {}, "TabContasTributosComCodigoBarrasSantander"},
    {"Label269", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabContasTributosComCodigoBarrasSantander"},
    {"SpeedButton14", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabDupBancariaSantander"},
};

} // namespace

// Gives access to the page definition without exposing the two tables, which have internal
// linkage. That is why the files of other banks can also call theirs kAbas and kControles without
// a clash when linking.
const DefinicaoPagina &DefinicaoSantander() {
    // Built on the first call and reused afterwards. The leading values go by position: paying
    // bank code, sheet name, title and name of the inner tab control, so two swapped strings would
    // still compile. The lists named at the end are the same ones the radio groups in kControles
    // use, for example TipoContaSantander() for both tipoConta and rgTipoContaSantander; change a
    // list in both places. Boleto and tribute share FinalidadeBoletoTributo(), while credit has
    // its own list. The named members must stay in the order in which the struct declares them.
    static const DefinicaoPagina d = {33, "TabSantander", "Santander", "pgFormaLancSantander", kAbas, kControles, {.tipoConta = listas::TipoContaSantander(), .compensacao = listas::CompensacaoSantander(), .finalidadeCredito = listas::FinalidadeCreditoSantander(), .finalidadeBoleto = listas::FinalidadeBoletoTributo(), .finalidadeTributo = listas::FinalidadeBoletoTributo()}};
    // The reference stays valid after the call because d is static; a plain local would leave the
    // caller with a dangling one.
    return d;
}

// Builds the page on the given form and then fills this page's own pointers. f.PageControl1 is
// dereferenced for the call, so it must already be set when Monta runs.
void PaginaSantander::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // The cast limits the assignment to the base part of this object, which takes the whole result
    // of MontaPagina. The pointers declared in PaginaSantander itself are not touched by it and
    // are set one by one below. The two data sources are the modality record and the title being
    // paid.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoSantander(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // The lookup goes by name on the form, so the string must match the row in kControles letter
    // for letter, and the type asked for must fit its kind: TDBComboBox for a Lista row. It has to
    // follow MontaPagina, which receives the rows that describe these controls.
    dbFormaLancamentoSantander = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoSantander");
    // The panel is kept as well as the edit inside it, so handlers can act on the note's whole
    // area and not just on its text box.
    pnlObservacao = Componente<ui::TPanel>(f, "pnlObservacao");
    // This is the one row of the table that sets Fonte::Titulo: the note is a column of the title,
    // not of the modality record the other rows rely on by default.
    dbeObservacaoPagforSantander = Componente<ui::TDBEdit>(f, "dbeObservacaoPagforSantander");
    // The note is shown here but must not be changed from this page. The row in kControles has no
    // entry for read-only, so it is set after the build. The pointer is used straight away, so
    // removing or renaming the row would break this line at run time, not when compiling.
    dbeObservacaoPagforSantander->SetReadOnly(true);
}

} // namespace kf::modality

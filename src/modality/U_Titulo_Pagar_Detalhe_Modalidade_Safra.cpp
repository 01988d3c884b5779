// The page of Safra (paying bank 422).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Safra.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// The strings in front are the parents that the rows of kControles name. With no tax or IPVA kind
// here, the page gets columns for account credit and boleto only, and the order of the entries is
// the order of PaginaMontada::tabs.
const AbaPagina kAbas[] = {
    {"tabSafraContaCorrente", "Crédito em Conta Corrente", TipoAba::Credito},
    {"tabSafraTitulo", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
};

// Several columns appear once per tab, the boleto tab's copy mostly ending in TT:
// CODIGO_BANCO_FORNECEDOR, TIPO_DOCUMENTO and INDICATIVO_FORMA_PAGAMENTO. Both copies bind to the
// same field, so a value set on one tab is also the other's, and their item lists have to stay
// alike. Component names need to be unique across the whole form, since Componente searches it by
// name alone. The rows for pnlSafraCamaraCompensacao and PnlSafraFavorecido precede those placed
// inside them.
const LinhaControle kControles[] = {
    {"cmbSafraModalidade", TipoControle::Lookup, "MODALIDADE_PAGAMENTO", "Forma de Lançamento", {}, nullptr},
    {"edtSafraBancoFornecedorTT", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "tabSafraTitulo"},
    {"rgpSafraTipoLayout", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "tabSafraTitulo"},
    {"lblSafraCodBarras", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "tabSafraTitulo"},
    {"edtSafraCodBarraTT", TipoControle::Digitado, nullptr, nullptr, {}, "tabSafraTitulo"},
    {"PnlSafraFavorecido", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoSafra", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "PnlSafraFavorecido"},
    {"dbeCnpjCpfFavorecidoSafra", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, "PnlSafraFavorecido"},
    {"rgTipoPessoaFavorecidoSafra", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(),
     "PnlSafraFavorecido"},
    {"ComLed14", TipoControle::Luz, nullptr, nullptr, {}, "tabSafraTitulo"},
    {"lblSafraLeitorCodBarraDesativado", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "tabSafraTitulo"},
    {"btnCadastraBancoSafra", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "tabSafraTitulo"},
    {"btnSafraCodBarraLimpa", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "tabSafraTitulo"},
    // The page set-up's own controls.
    {"pnlSafraCamaraCompensacao", TipoControle::Painel, nullptr, nullptr, {}, "tabSafraContaCorrente"},
    {"rgpSafraCamaraCompensacao", TipoControle::Grupo, "CODIGO_COMPENSACAO", "Câmara de Compensação",
     listas::CompensacaoSafra(), "pnlSafraCamaraCompensacao"},
    {"rgSafraTipoDocumento", TipoControle::Grupo, "TIPO_DOCUMENTO", "Tipo Documento", listas::TipoDocumentoSafra(),
     "tabSafraContaCorrente"},
    {"rgSafraCodigoOcorrencia", TipoControle::Grupo, "INDICATIVO_FORMA_PAGAMENTO", "Código Ocorrência",
     listas::OcorrenciaSafra(), "tabSafraContaCorrente"},
    {"rgSafraTipoDocumentoTT", TipoControle::Grupo, "TIPO_DOCUMENTO", "Tipo Documento", listas::TipoDocumentoSafra(),
     "tabSafraTitulo"},
    {"rgSafraCodigoOcorrenciaTT", TipoControle::Grupo, "INDICATIVO_FORMA_PAGAMENTO", "Código Ocorrência",
     listas::OcorrenciaSafra(), "tabSafraTitulo"},
    {"edtSafraBancoFornecedor", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "tabSafraContaCorrente"},
    {"btnSafraBancoFornecedor", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "tabSafraContaCorrente"},
    {"btnSafraBancoTT", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "tabSafraTitulo"},
    {"LblBancoFornSafra", TipoControle::Rotulo, nullptr, "", {}, "tabSafraTitulo"},
    {"edtSafraTipoCodBarraTT", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "tabSafraTitulo"},
    {"btnSafraTipoCodigoBarra", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "tabSafraTitulo"},
    {"LblTipoCodigoBarraSafra", TipoControle::Rotulo, nullptr, "", {}, "tabSafraTitulo"},
};

} // namespace

const DefinicaoPagina &DefinicaoSafra() {
    // Only the clearing list is given, the same one rgpSafraCamaraCompensacao uses; the other
    // members of ListasPagina keep their empty defaults. The static object is made on the first
    // call and then reused by reference.
    static const DefinicaoPagina d = {422,
                                      "tabSafra",
                                      "Safra",
                                      "pgcSafraTipoDocumentos",
                                      kAbas,
                                      kControles,
                                      {.compensacao = listas::CompensacaoSafra()}};
    return d;
}

// Run this before anything reads cmbSafraModalidade or the inherited sheet and tab pointers, and
// only once the form has its PageControl1.
void PaginaSafra::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // The cast limits the assignment to the PaginaMontada part of this object, which is all that
    // MontaPagina returns.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoSafra(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // TDBLookupComboBox is what a Lookup row produces; changing the kind or name of that row
    // without changing this line leaves the member null.
    cmbSafraModalidade = Componente<ui::TDBLookupComboBox>(f, "cmbSafraModalidade");
}

} // namespace kf::modality

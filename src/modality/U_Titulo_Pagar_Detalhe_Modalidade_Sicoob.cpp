// The page of Sicoob (paying bank 756).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Sicoob.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// Lays out the Sicoob page as data and builds it on the editor form. The tabs below and the
// control table go into a single definition, which Monta passes to MontaPagina before it fetches
// the one control the page keeps by name. Control rows refer to tabs by the names given here, so
// the two tables have to change together. The tab kind is stated by TipoAba and not by position:
// the third tab here is ContasTributos, whereas on the Santander page the third one is Tributo.
const AbaPagina kAbas[] = {
    {"TbSCreditoCCSicoob", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TbSDupBancariaSicoob", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TbSContasTributosComCodigoBarrasSicoob", "Contas e Tributos com Código de Barras", TipoAba::ContasTributos},
    {"TbSTributoSicoob", "Tributo ", TipoAba::Tributo},
};

// The boleto tab takes its bar code in EdtCodBarraSicoob, which is bound to no column, while the
// accounts and taxes tab binds its edit directly to CODIGO_BARRA_BOLETO. The typed line is split
// over four columns, LINHA_DIGITAVEL_BLOCO1 to BLOCO4, and only the first edit has a caption, so
// the four read as one field. CODIGO_BANCO_FORNECEDOR has an edit on the credit tab and another on
// the boleto tab; both work on the same column. The favoured party's name has its own panel, apart
// from the one holding CNPJ/CPF and person type, so the two can be shown or hidden separately.
const LinhaControle kControles[] = {
    {"DBLkC_ModalidadeSicoob", TipoControle::Lookup, "MODALIDADE_PAGAMENTO", "Forma de Lançamento", {}, nullptr},
    {"SpeedButton29", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TbSCreditoCCSicoob"},
    {"DBEdtCodBancoFornSicoob", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TbSDupBancariaSicoob"},
    {"RdGTipoLayoutSicoob", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "TbSDupBancariaSicoob"},
    {"Label296", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TbSDupBancariaSicoob"},
    {"EdtCodBarraSicoob", TipoControle::Digitado, nullptr, nullptr, {}, "TbSDupBancariaSicoob"},
    {"RdGTipoLayoutTributosSicoob", TipoControle::Escolha, nullptr, "Tipo Layout", listas::LayoutCodigoBarra(),
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"EdtCodBarraSicoobCtaTriComCodigoBarra",
     TipoControle::Edit,
     "CODIGO_BARRA_BOLETO",
     "Código de Barras",
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"EdtLinDig1SicoobCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO1",
     "Linha Digitável",
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"EdtLinDig2SicoobCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO2",
     nullptr,
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"EdtLinDig3SicoobCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO3",
     nullptr,
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"EdtLinDig4SicoobCtaTriComCodigoBarra",
     TipoControle::Edit,
     "LINHA_DIGITAVEL_BLOCO4",
     nullptr,
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"EdtDataVencimentoSicoobCtaTriComCodigoBarra",
     TipoControle::Data,
     "DATA_VENCIMENTO_BOLETO",
     "Vencimento",
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"edtValorSicoobCtaTriComCodigoBarra",
     TipoControle::Edit,
     "VALOR",
     "Valor do Código de Barras",
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"PnlFavorecidoSicoob", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoSicoob", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "PnlFavorecidoSicoob"},
    {"PnlFavorecidoCPF_CNPJSicoob", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeCnpjCpfFavorecidoSicoob",
     TipoControle::Edit,
     "CNPJ_CPF_FAVORECIDO",
     "CNPJ/CPF",
     {},
     "PnlFavorecidoCPF_CNPJSicoob"},
    {"rgTipoPessoaFavorecidoSicoob", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(),
     "PnlFavorecidoCPF_CNPJSicoob"},
    {"ComLedSicoob", TipoControle::Luz, nullptr, nullptr, {}, "TbSDupBancariaSicoob"},
    {"LblCodBarSicoob", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TbSDupBancariaSicoob"},
    {"ComLedCtoSicoob", TipoControle::Luz, nullptr, nullptr, {}, "TbSContasTributosComCodigoBarrasSicoob"},
    {"LblCodBarCtoSicoob",
     TipoControle::Rotulo,
     nullptr,
     "Leitor CodBar",
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"DBEdit156", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TbSCreditoCCSicoob"},
    {"SpeedButton31", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TbSDupBancariaSicoob"},
    {"SpBCodigoBarraSicoob", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TbSDupBancariaSicoob"},
    {"SpeedButton30",
     TipoControle::Botao,
     nullptr,
     "Limpa Código de Barras",
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"SpeedButton32",
     TipoControle::Botao,
     nullptr,
     "Limpa Linha Digitável",
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    {"CkBPgtoFGTSSicoob",
     TipoControle::Marca,
     "PAGAMENTO_FGTS",
     "Pagamento FGTS",
     {},
     "TbSContasTributosComCodigoBarrasSicoob"},
    // The page set-up's own controls.
    {"cxDBRadioGroup28", TipoControle::GrupoCx, "CODIGO_COMPENSACAO", "Câmara de Compensação",
     listas::CompensacaoDocTed(), "TbSCreditoCCSicoob"},
    {"LblReferenciaSicoob", TipoControle::Rotulo, nullptr, "Nº Referência (Tributo)", {}, "TbSTributoSicoob"},
    {"DBEditReferenciaSicoob", TipoControle::Edit, "NUMERO_REFERENCIA_TRIBUTO", nullptr, {}, "TbSTributoSicoob"},
    {"LblCodigoPagamentoSicoob", TipoControle::Rotulo, nullptr, "Código Pagamento", {}, "TbSTributoSicoob"},
    {"DBTextDescricaoPagamentoSicoob",
     TipoControle::Texto,
     "DESCRICAO_PARAMETRO_PAG_INSS",
     nullptr,
     {},
     "TbSTributoSicoob"},
    {"LblExercicioSicoob", TipoControle::Rotulo, nullptr, "Exercício", {}, "TbSTributoSicoob"},
    {"DBEditExercicioSicoob", TipoControle::Edit, "EXERCICIO", nullptr, {}, "TbSTributoSicoob"},
    {"SpBBancoFornSicoob", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TbSDupBancariaSicoob"},
    {"LblBancoFornSicoob", TipoControle::Rotulo, nullptr, "", {}, "TbSDupBancariaSicoob"},
    {"DBEdTipoCodBarSicoob", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TbSDupBancariaSicoob"},
    {"SpBTipoCodigoBarraSicoob", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TbSDupBancariaSicoob"},
    {"LblTipoCodigoBarraSicoob", TipoControle::Rotulo, nullptr, "", {}, "TbSDupBancariaSicoob"},
    {"Edt_CodigoPagamentoSicoob",
     TipoControle::Edit,
     "CODIGO_PARAMETRO_PAG_INSS",
     "Código Pagamento INSS",
     {},
     "TbSTributoSicoob"},
    {"SpBCodigoPagamentoSicoob", TipoControle::Botao, nullptr, "Pesquisa", {}, "TbSTributoSicoob"},
};

} // namespace

// Hands out the one definition of this page. Monta reads it, and other code can do so without
// having a page built, since nothing here depends on a form.
const DefinicaoPagina &DefinicaoSicoob() {
    // Initialised once, on the first call; C++ guarantees that this also holds if several threads
    // arrive together. Only the clearing list is named, and the other members of that last group
    // keep their defaults. This agrees with the table above, which has no control bound to
    // TIPO_CONTA or FINALIDADE_DOC. CompensacaoDocTed() also feeds cxDBRadioGroup28, so a new
    // clearing option must reach both uses.
    static const DefinicaoPagina d = {
        756, "TbSSicoob", "SICOOB", "PgCSicoob", kAbas, kControles, {.compensacao = listas::CompensacaoDocTed()}};
    // Callers receive the shared object itself, and const keeps them from altering it for the
    // others.
    return d;
}

// Needs a form whose PageControl1 and Titulo data sources already exist, as they are read at once.
// The page's own pointer is usable only after this has run.
void PaginaSicoob::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // Assigning through the base reference stores what MontaPagina returns without replacing the
    // derived object. Assigning to *this directly would not compile, as a PaginaMontada is not a
    // PaginaSicoob.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoSicoob(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // This row is of kind Lookup and bound to MODALIDADE_PAGAMENTO, hence TDBLookupComboBox; the
    // Santander page uses a Lista row on DESCRICAO_MODALIDADE and a plain TDBComboBox. If the kind
    // in the table changes, the type here and in the header must follow.
    DBLkC_ModalidadeSicoob = Componente<ui::TDBLookupComboBox>(f, "DBLkC_ModalidadeSicoob");
}

} // namespace kf::modality

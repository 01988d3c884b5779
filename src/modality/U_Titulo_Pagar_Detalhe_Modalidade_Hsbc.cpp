// The page of HSBC (paying bank 399).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Hsbc.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// The person types as this page captions them ("Física " with its blank).
constexpr ItemValor kTipoPessoaHsbcItens[] = {{"F", "Física "}, {"J", "Jurídica"}};
const ListaValores kTipoPessoaHsbc = kTipoPessoaHsbcItens;

const AbaPagina kAbas[] = {
    {"TabSheet1", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC", TipoAba::Boleto},
};

const LinhaControle kControles[] = {
    {"DBComboBox2", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"DBEdit3", TipoControle::Edit, "VALOR", "Valor", {}, nullptr},
    {"DBEdit4", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, nullptr},
    {"DBEdit5", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, nullptr},
    {"QuarnoDBRadioGroup4", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", kTipoPessoaHsbc, nullptr},
    {"DBEdit6", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabSheet1"},
    {"SpeedButton8", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabSheet1"},
    {"DBEdit7", TipoControle::Edit, "CODIGO_AGENCIA_FORNECEDOR", "Agência", {}, "TabSheet1"},
    {"DBEdit9", TipoControle::Edit, "DIGITO_AGENCIA_FORNECEDOR", "Dígito", {}, "TabSheet1"},
    {"DBEdit8", TipoControle::Edit, "CONTA_CORRENTE_FORNECEDOR", "Conta Corrente", {}, "TabSheet1"},
    {"DBEdit10", TipoControle::Edit, "DIGITO_CONTA_FORNECEDOR", "Dígito", {}, "TabSheet1"},
    {"QuarnoDBRadioGroup6", TipoControle::Grupo, "TIPO_CONTA", "Tipo Conta", listas::TipoContaBradescoHsbc(), "TabSheet1"},
    {"QuarnoDBRadioGroup16", TipoControle::Grupo, "CODIGO_COMPENSACAO", "Câmara de Compensação", listas::CompensacaoDocTed(), "TabSheet1"},
    {"QuarnoDBRadioGroup12", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento", listas::FinalidadeHsbc(), "TabSheet1"},
    {"DBEdit11", TipoControle::Edit, "CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento INSS", {}, "TabSheet1"},
    {"SpeedButton9", TipoControle::Botao, nullptr, "Pesquisa", {}, "TabSheet1"},
    {"DBText4", TipoControle::Texto, "DESCRICAO_PARAMETRO_PAG_INSS", nullptr, {}, "TabSheet1"},
    {"rgTipoLayoutHSBC", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(), "TabSheet2"},
    {"ComLed2", TipoControle::Luz, nullptr, nullptr, {}, "TabSheet2"},
    {"lblCodBarHSBC", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabSheet2"},
    {"Label20", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabSheet2"},
    {"edtCodBarHSBC", TipoControle::Digitado, nullptr, nullptr, {}, "TabSheet2"},
    {"SpeedButton11", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabSheet2"},
    {"SpeedButton12", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabSheet2"},
};

} // namespace

const DefinicaoPagina &DefinicaoHsbc() {
    static const DefinicaoPagina d = {399, "TabHSBC", "HSBC", "PageControl3", kAbas, kControles, {.tipoConta = listas::TipoContaBradescoHsbc(), .compensacao = listas::CompensacaoDocTed(), .finalidadeCredito = listas::FinalidadeHsbc()}};
    return d;
}

void PaginaHsbc::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoHsbc(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    DBComboBox2 = Componente<ui::TDBComboBox>(f, "DBComboBox2");
    DBEdit3 = Componente<ui::TDBEdit>(f, "DBEdit3");
    QuarnoDBRadioGroup4 = Componente<ui::TDBRadioGroup>(f, "QuarnoDBRadioGroup4");
    DBEdit6 = Componente<ui::TDBEdit>(f, "DBEdit6");
    QuarnoDBRadioGroup12 = Componente<ui::TDBRadioGroup>(f, "QuarnoDBRadioGroup12");
}

} // namespace kf::modality

// The page of Bradesco PAGFOR file layout (paying bank 237, any layout but "CNAB 240").

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Pagfor.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

const AbaPagina kAbas[] = {
    {"TabSheet_cc", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabSheet_doc", "DOC - Documento de Ordem de Crédito", TipoAba::Doc},
    {"TabSheet_terceiro", "Título de Terceiro", TipoAba::Boleto},
    {"TabSheet_ChequeOp", "Cheque OP", TipoAba::Outra},
    {"TabDDA", "Rastreamento de Títulos (DDA)", TipoAba::Outra},
};

const LinhaControle kControles[] = {
    {"DBComboBox1", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"QuarnoDBRadioGroup2", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(), nullptr},
    {"DBEdit19", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabSheet_cc"},
    {"SpeedButton2", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabSheet_cc"},
    {"QuarnoDBRadioGroup3", TipoControle::Grupo, "TIPO_CONTA", "Tipo Conta", listas::TipoContaBradescoHsbc(), "TabSheet_cc"},
    {"QuarnoRadioGroup5", TipoControle::Grupo, "TIPO_DOCUMENTO", "Tipo Documento", listas::TipoDocumentoBradesco(), "TabSheet_cc"},
    {"QuarnoDBDateTimeEdit1", TipoControle::Hora, "HORA_CONSULTA_SALDO", "Hora Consulta Saldo", {}, "TabSheet_cc"},
    {"DBEdit26", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabSheet_doc"},
    {"SpeedButton3", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabSheet_doc"},
    {"QuarnoDBDateTimeEdit4", TipoControle::Hora, "HORA_CONSULTA_SALDO", "Hora Consulta Saldo", {}, "TabSheet_doc"},
    {"QuarnoRadioGroup2", TipoControle::Grupo, "CAMPO_LIVRE", "Tipo DOC/TED", listas::CampoLivreDoc(), "TabSheet_doc"},
    {"QuarnoRadioGroup3", TipoControle::Grupo, "FINALIDADE_DOC", "Finalidade", listas::FinalidadeDocBradesco(), "TabSheet_doc"},
    {"QuarnoRadioGroup4", TipoControle::Grupo, "FINALIDADE_DOC", "Finalidade", listas::FinalidadeDocTitulo(), "TabSheet_doc", Fonte::Titulo},
    {"QuarnoDBRadioGroup1", TipoControle::Grupo, "TIPO_CONTA", "Tipo Conta", listas::TipoContaDoc(), "TabSheet_doc"},
    {"rg_Linha_Barra", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(), "TabSheet_terceiro"},
    {"ed_Codigo_Barra", TipoControle::Digitado, nullptr, "Código de Barras", {}, "TabSheet_terceiro"},
    {"Panel14", TipoControle::Painel, nullptr, nullptr, {}, "TabDDA"},
    {"dbeMoedaDDA", TipoControle::Edit, "MOEDA", "Moeda", {}, "Panel14"},
    {"dbeCampoLivreDDA", TipoControle::Edit, "CAMPO_LIVRE", "Campo Livre", {}, "Panel14"},
    {"dbeDigitoCodBarDDA", TipoControle::Edit, "DIGITO_CODIGO_BARRA", "Dígito Código Barras", {}, "Panel14"},
    {"dbeReconhecimentoDividaDDA", TipoControle::Edit, "RECONHECIMENTO_DIVIDA", "Reconhecimento Dívida", {}, "Panel14"},
    {"dbeMotivoAlegacaoDDA", TipoControle::Edit, "CODIGO_MOTIVO_ALEGACAO", "Motivo Alegação", {}, "Panel14"},
    {"ComLed1", TipoControle::Luz, nullptr, nullptr, {}, "TabSheet_terceiro"},
    {"lblCodBarBrd", TipoControle::Rotulo, nullptr, "Leitor CodBar desativado", {}, "TabSheet_terceiro"},
    {"SpeedButton5", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabSheet_terceiro"},
};

} // namespace

const DefinicaoPagina &DefinicaoPagfor() {
    static const DefinicaoPagina d = {237, "TabBradesco", "Bradesco", "PageControl2", kAbas, kControles, {.tipoConta = listas::TipoContaBradescoHsbc(), .finalidadeCredito = listas::FinalidadeDocBradesco()}};
    return d;
}

void PaginaPagfor::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoPagfor(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    DBComboBox1 = Componente<ui::TDBComboBox>(f, "DBComboBox1");
    DBEdit19 = Componente<ui::TDBEdit>(f, "DBEdit19");
    DBEdit26 = Componente<ui::TDBEdit>(f, "DBEdit26");
    QuarnoDBDateTimeEdit1 = Componente<ui::TDBTimeEdit>(f, "QuarnoDBDateTimeEdit1");
    QuarnoDBDateTimeEdit4 = Componente<ui::TDBTimeEdit>(f, "QuarnoDBDateTimeEdit4");
    QuarnoDBRadioGroup1 = Componente<ui::TDBRadioGroup>(f, "QuarnoDBRadioGroup1");
    QuarnoDBRadioGroup3 = Componente<ui::TDBRadioGroup>(f, "QuarnoDBRadioGroup3");
    QuarnoRadioGroup4 = Componente<ui::TDBRadioGroup>(f, "QuarnoRadioGroup4");
}

} // namespace kf::modality

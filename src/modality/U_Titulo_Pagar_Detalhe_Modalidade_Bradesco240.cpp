// The page of Bradesco CNAB 240 (paying bank 237 whose layout is "CNAB 240").

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Bradesco240.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

const AbaPagina kAbas[] = {
    {"TabCreditoCCBradesco", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaBradesco", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoBradesco", "Tributo ", TipoAba::Tributo},
    {"TabIpvaBradeco", "Ipva", TipoAba::Ipva},
    {"TabContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", TipoAba::ContasTributos},
    {"TabPix", "Pix", TipoAba::Pix},
};

const LinhaControle kControles[] = {
    {"DBCBFormaLancamentoBradesco", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"cxDBRG_tipo_chave_pix", TipoControle::GrupoCx, "TIPO_CHAVE", "Tipo Chave", listas::TipoChave(), "TabPix"},
    {"DBM_chave_pix", TipoControle::Memo, "CHAVE_PIX", "Chave Pix", {}, "TabPix"},
};

} // namespace

const DefinicaoPagina &DefinicaoBradesco240() {
    static const DefinicaoPagina d = {237, "TabBradescoCNAB240", "Bradesco", "pgFormaLancBradesco", kAbas, kControles, {.tipoConta = listas::TipoContaPix(), .finalidadeCredito = listas::FinalidadeBradesco240(), .finalidadeBoleto = listas::FinalidadeBoletoItau(), .finalidadeTributo = listas::FinalidadeTributoItau(), .parcela = listas::ParcelaComDpvat()}};
    return d;
}

void PaginaBradesco240::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoBradesco240(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    DBCBFormaLancamentoBradesco = Componente<ui::TDBComboBox>(f, "DBCBFormaLancamentoBradesco");
    cxDBRG_tipo_chave_pix = Componente<ui::TcxDBRadioGroup>(f, "cxDBRG_tipo_chave_pix");
    DBM_chave_pix = Componente<ui::TDBMemo>(f, "DBM_chave_pix");
}

} // namespace kf::modality

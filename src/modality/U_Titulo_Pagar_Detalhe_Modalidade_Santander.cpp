// The page of Santander (paying bank 33).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Santander.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

const AbaPagina kAbas[] = {
    {"TabCreditoCCSantander", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaSantander", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoSantander", "Tributo ", TipoAba::Tributo},
    {"TabIpvaSantander", "Ipva", TipoAba::Ipva},
    {"TabContasTributosComCodigoBarrasSantander", "Contas e Tributos com Código de Barras", TipoAba::ContasTributos},
};

const LinhaControle kControles[] = {
    {"dbFormaLancamentoSantander", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"pnlObservacao", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeObservacaoPagforSantander", TipoControle::Edit, "OBSERVACAO_PAGFOR", "Observação PagFor", {}, "pnlObservacao", Fonte::Titulo},
};

} // namespace

const DefinicaoPagina &DefinicaoSantander() {
    static const DefinicaoPagina d = {33, "TabSantander", "Santander", "pgFormaLancSantander", kAbas, kControles, {.tipoConta = listas::TipoContaSantander(), .compensacao = listas::CompensacaoSantander(), .finalidadeCredito = listas::FinalidadeCreditoSantander(), .finalidadeBoleto = listas::FinalidadeBoletoTributo(), .finalidadeTributo = listas::FinalidadeBoletoTributo()}};
    return d;
}

void PaginaSantander::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoSantander(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    dbFormaLancamentoSantander = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoSantander");
    pnlObservacao = Componente<ui::TPanel>(f, "pnlObservacao");
    dbeObservacaoPagforSantander = Componente<ui::TDBEdit>(f, "dbeObservacaoPagforSantander");
    dbeObservacaoPagforSantander->SetReadOnly(true);
}

} // namespace kf::modality

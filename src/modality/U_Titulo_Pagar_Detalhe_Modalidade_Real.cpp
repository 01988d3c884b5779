// The page of Banco Real (paying bank 356).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Real.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

const AbaPagina kAbas[] = {
    {"TabCreditoCCReal", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaReal", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoReal", "Tributo ", TipoAba::Tributo},
    {"TabIpvaReal", "Ipva", TipoAba::Ipva},
};

const LinhaControle kControles[] = {
    {"dbFormaLancamentoReal", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
};

} // namespace

const DefinicaoPagina &DefinicaoReal() {
    static const DefinicaoPagina d = {356, "TabReal", "Banco Real", "pgFormaLancReal", kAbas, kControles, {.compensacao = listas::CompensacaoDocTed(), .finalidadeCredito = listas::FinalidadeCreditoReal(), .finalidadeBoleto = listas::FinalidadeBoletoTributo(), .finalidadeTributo = listas::FinalidadeBoletoTributo(), .parcela = listas::ParcelaReal()}};
    return d;
}

void PaginaReal::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoReal(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    dbFormaLancamentoReal = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoReal");
}

} // namespace kf::modality

// The page of Unibanco (paying bank 409).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Unibanco.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

const AbaPagina kAbas[] = {
    {"TabCreditoCCUnb", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaUnb", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoUnb", "Tributo ", TipoAba::Tributo},
};

const LinhaControle kControles[] = {
    {"dbFormaLancamentoUnb", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
};

} // namespace

const DefinicaoPagina &DefinicaoUnibanco() {
    static const DefinicaoPagina d = {409, "TabUnibanco", "Unibanco", "pgFormaLancUnb", kAbas, kControles, {.compensacao = listas::CompensacaoUnibanco(), .finalidadeCredito = listas::FinalidadeCreditoUnibanco(), .finalidadeBoleto = listas::FinalidadeBoletoTributo(), .finalidadeTributo = listas::FinalidadeBoletoTributo()}};
    return d;
}

void PaginaUnibanco::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoUnibanco(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    dbFormaLancamentoUnb = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoUnb");
}

} // namespace kf::modality

// The page of Banco do Brasil (paying bank 1).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Brasil.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

const AbaPagina kAbas[] = {
    {"TabCreditoCCBB", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaBB", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoBB", "Tributo", TipoAba::Tributo},
};

const LinhaControle kControles[] = {
    {"dbFormaLancamento", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
};

} // namespace

const DefinicaoPagina &DefinicaoBrasil() {
    static const DefinicaoPagina d = {1, "TabBrasil", "Banco do Brasil", "pgFormaLancBB", kAbas, kControles, {.compensacao = listas::CompensacaoDocTed(), .finalidadeCredito = listas::FinalidadeCreditoBB(), .finalidadeBoleto = listas::FinalidadeBoletoTributo(), .finalidadeTributo = listas::FinalidadeBoletoTributo()}};
    return d;
}

void PaginaBrasil::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoBrasil(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    dbFormaLancamento = Componente<ui::TDBComboBox>(f, "dbFormaLancamento");
}

} // namespace kf::modality

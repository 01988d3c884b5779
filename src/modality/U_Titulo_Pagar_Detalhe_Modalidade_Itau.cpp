// The page of Itaú (paying bank 341).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Itau.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

const AbaPagina kAbas[] = {
    {"TabCreditoCCItau", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaItau", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoItau", "Tributo ", TipoAba::Tributo},
    {"TabIpvaItau", "Ipva", TipoAba::Ipva},
    {"tbPIX", "Pix", TipoAba::Pix},
};

const LinhaControle kControles[] = {
    {"dbFormaLancamentoItau", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"cxTipoChave", TipoControle::GrupoCx, "TIPO_CHAVE", "Tipo Chave", listas::TipoChave(), "tbPIX"},
    {"memoChave", TipoControle::Memo, "CHAVE_PIX", "Chave", {}, "tbPIX"},
};

} // namespace

const DefinicaoPagina &DefinicaoItau() {
    static const DefinicaoPagina d = {341, "TabItau", "Itaú", "pgFormaLancItau", kAbas, kControles, {.tipoConta = listas::TipoContaPix(), .finalidadeCredito = listas::FinalidadeItau(), .finalidadeBoleto = listas::FinalidadeBoletoItau(), .finalidadeTributo = listas::FinalidadeTributoItau(), .parcela = listas::ParcelaComDpvat()}};
    return d;
}

void PaginaItau::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoItau(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    dbFormaLancamentoItau = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoItau");
    cxTipoChave = Componente<ui::TcxDBRadioGroup>(f, "cxTipoChave");
    memoChave = Componente<ui::TDBMemo>(f, "memoChave");
}

} // namespace kf::modality

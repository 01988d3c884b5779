// The page of Citibank (paying bank 745).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Citibank.h"

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// These two tables and DefinicaoCitibank describe the bank's page as data, and
// PaginaCitibank::Monta hands that description to MontaPagina together with the form, its
// PageControl1 and the title's two data sources. The rows refer to one another by name: a
// control's last entry repeats a sheet name from here or a panel name from the next table. Monta
// then looks some controls up by the same texts, so a rename must be made in each place, as the
// compiler cannot check that they agree.
const AbaPagina kAbas[] = {
    {"TabCreditoCCCtb", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaCtb", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
};

// Each panel's row stands ahead of the rows that name it as their parent. The list, edit and group
// rows carry a column of the title row; the others carry nullptr there, so what is typed in
// edtCodBarCtb or chosen in rgTipoLayoutCtb is tied to no column by this table. dbeCodBancoFornCtb
// and dbtCodBancoFornCtb both name CODIGO_BANCO_FORNECEDOR, one on each sheet, so the two sheets
// work on one value.
const LinhaControle kControles[] = {
    {"dbFormaLancamentoCtb", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"pnlFilialCCCtb", TipoControle::Painel, nullptr, nullptr, {}, "TabCreditoCCCtb"},
    {"dbeFilialCitiBank", TipoControle::Edit, "CODIGO_FILIAL", "Filial", {}, "pnlFilialCCCtb"},
    {"psqFilialCitiBank", TipoControle::Botao, nullptr, "Pesquisa Filial", {}, "pnlFilialCCCtb"},
    {"psqBancoCtb1", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabCreditoCCCtb"},
    {"rgTipoLayoutCtb", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(),
     "TabDupBancariaCtb"},
    {"lblCodBarCtb", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabDupBancariaCtb"},
    {"edtCodBarCtb", TipoControle::Digitado, nullptr, nullptr, {}, "TabDupBancariaCtb"},
    {"SpeedButton20", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabDupBancariaCtb"},
    {"dbeCodBancoFornCtb", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabCreditoCCCtb"},
    {"lblFilialCitiBank", TipoControle::Rotulo, nullptr, nullptr, {}, "pnlFilialCCCtb"},
    {"dbtCodBancoFornCtb", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabDupBancariaCtb"},
    {"psqBancoCtb", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabDupBancariaCtb"},
    {"lblBancoFornCtb", TipoControle::Rotulo, nullptr, nullptr, {}, "TabDupBancariaCtb"},
    {"dbtTipoCodBarCtb", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TabDupBancariaCtb"},
    {"psqTipoCodBarCtb", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TabDupBancariaCtb"},
    {"lblTipoCodBarCtb", TipoControle::Rotulo, nullptr, nullptr, {}, "TabDupBancariaCtb"},
    {"pnlFavorecidoCtb", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeFavorecidoCtb", TipoControle::Edit, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido", {}, "pnlFavorecidoCtb"},
    {"pnlDadosFavorecidoCtb", TipoControle::Painel, nullptr, nullptr, {}, nullptr},
    {"dbeCnpjCpfFavorecidoCtb", TipoControle::Edit, "CNPJ_CPF_FAVORECIDO", "CNPJ/CPF", {}, "pnlDadosFavorecidoCtb"},
    {"rgTipoPessoaFavorecidoCtb", TipoControle::Grupo, "TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa", listas::TipoPessoa(),
     "pnlDadosFavorecidoCtb"},
    {"ComLed6", TipoControle::Luz, nullptr, nullptr, {}, "TabDupBancariaCtb"},
    {"lblCodBarraCtb", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabDupBancariaCtb"},
    {"SpeedButton19", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabDupBancariaCtb"},
};

} // namespace

const DefinicaoPagina &DefinicaoCitibank() {
    // Built once, on the first call, and alive until the program ends, so callers may keep the
    // reference.
    static const DefinicaoPagina d = {745, "TabCitibank", "CitiBank", "pgFormaLancCtb", kAbas, kControles, {}};
    return d;
}

void PaginaCitibank::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // Only the base part is assigned; the page's own pointers are left for the lines below. This
    // has to come first, because those lines find by name controls that the table describes.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoCitibank(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // The texts must match the names in kControles exactly.
    dbFormaLancamentoCtb = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoCtb");
    dbeFilialCitiBank = Componente<ui::TDBEdit>(f, "dbeFilialCitiBank");
    psqFilialCitiBank = Componente<ui::TSpeedButton>(f, "psqFilialCitiBank");
}

} // namespace kf::modality

// The page of HSBC (paying bank 399).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Hsbc.h"

// platform
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// this subsystem
#include "modality/FormasLancamento.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

// The person types as this page captions them ("Física " with its blank).
constexpr ItemValor kTipoPessoaHsbcItens[] = {{"F", "Física "}, {"J", "Jurídica"}};
// Wrapped in the list type that the rows of kControles take. It must stay above that table:
// objects of one file are initialised in the order they are defined, and the row of
// QuarnoDBRadioGroup4 reads this one.
const ListaValores kTipoPessoaHsbc = kTipoPessoaHsbcItens;

// The tab names are keys as well: the last field of a row in kControles repeats one of them to
// place its control, so a tab is renamed in both tables together.
const AbaPagina kAbas[] = {
    {"TabSheet1", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC", TipoAba::Boleto},
};

// Each row gives name, kind, column, caption, value list and the tab that holds the control; a
// null last field keeps it off both tabs, as with the value and the payee. Labels, buttons and the
// typed bar code carry no column. CODIGO_BANCO_FORNECEDOR has an edit on each tab, DBEdit6 and
// DBEdit13, so both show the same field of the row. Monta looks some of these names up as text, so
// a renamed row still compiles and fails only at run time.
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
    {"QuarnoDBRadioGroup6", TipoControle::Grupo, "TIPO_CONTA", "Tipo Conta", listas::TipoContaBradescoHsbc(),
     "TabSheet1"},
    {"QuarnoDBRadioGroup16", TipoControle::Grupo, "CODIGO_COMPENSACAO", "Câmara de Compensação",
     listas::CompensacaoDocTed(), "TabSheet1"},
    {"QuarnoDBRadioGroup12", TipoControle::Grupo, "FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento",
     listas::FinalidadeHsbc(), "TabSheet1"},
    {"Label17", TipoControle::Rotulo, nullptr, "Código Pagamento INSS", {}, "TabSheet1"},
    {"DBEdit11", TipoControle::Edit, "CODIGO_PARAMETRO_PAG_INSS", nullptr, {}, "TabSheet1"},
    {"SpeedButton9", TipoControle::Botao, nullptr, "Pesquisa", {}, "TabSheet1"},
    {"DBText4", TipoControle::Texto, "DESCRICAO_PARAMETRO_PAG_INSS", nullptr, {}, "TabSheet1"},
    {"rgTipoLayoutHSBC", TipoControle::Escolha, nullptr, " Tipo Lay-Out ", listas::LayoutCodigoBarra(), "TabSheet2"},
    {"ComLed2", TipoControle::Luz, nullptr, nullptr, {}, "TabSheet2"},
    {"lblCodBarHSBC", TipoControle::Rotulo, nullptr, "Leitor CodBar", {}, "TabSheet2"},
    {"Label20", TipoControle::Rotulo, nullptr, "Código de Barra", {}, "TabSheet2"},
    {"edtCodBarHSBC", TipoControle::Digitado, nullptr, nullptr, {}, "TabSheet2"},
    {"SpeedButton11", TipoControle::Botao, nullptr, "Cadastrar Bancos", {}, "TabSheet2"},
    {"SpeedButton12", TipoControle::Botao, nullptr, "Limpa Código de Barras", {}, "TabSheet2"},
    {"DBEdit13", TipoControle::Edit, "CODIGO_BANCO_FORNECEDOR", "Banco", {}, "TabSheet2"},
    {"SpeedButton10", TipoControle::Botao, nullptr, "Pesquisa Banco", {}, "TabSheet2"},
    {"Label21", TipoControle::Rotulo, nullptr, nullptr, {}, "TabSheet2"},
    {"dbtTipoCodBarHSBC", TipoControle::Edit, "ID_TIPO_CODBAR", "Tipo Código Barras", {}, "TabSheet2"},
    {"psqTipoCodBarHSBC", TipoControle::Botao, nullptr, "Pesquisa Tipo", {}, "TabSheet2"},
    {"lblTipoCodBarHSBC", TipoControle::Rotulo, nullptr, nullptr, {}, "TabSheet2"},
};

} // namespace

// Built on the first call and shared afterwards, so the reference stays valid for the rest of the
// run. The three lists at the end are the ones the groups QuarnoDBRadioGroup6, 16 and 12 take in
// kControles; change them in both places.
const DefinicaoPagina &DefinicaoHsbc() {
    static const DefinicaoPagina d = {399,
                                      "TabHSBC",
                                      "HSBC",
                                      "PageControl3",
                                      kAbas,
                                      kControles,
                                      {.tipoConta = listas::TipoContaBradescoHsbc(),
                                       .compensacao = listas::CompensacaoDocTed(),
                                       .finalidadeCredito = listas::FinalidadeHsbc()}};
    return d;
}

// Has to run before LigaEventosHsbc, which uses the pointers set here without testing them; until
// then they are null.
void PaginaHsbc::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    // The cast assigns only the PaginaMontada part of this object and leaves the page's own
    // pointers alone. It comes first because the lookups below search the form by the names in the
    // definition handed over here.
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoHsbc(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    // The type asked for follows the kind in kControles: Lista goes with TDBComboBox, Edit with
    // TDBEdit and Grupo with TDBRadioGroup.
    DBComboBox2 = Componente<ui::TDBComboBox>(f, "DBComboBox2");
    DBEdit3 = Componente<ui::TDBEdit>(f, "DBEdit3");
    QuarnoDBRadioGroup4 = Componente<ui::TDBRadioGroup>(f, "QuarnoDBRadioGroup4");
    DBEdit6 = Componente<ui::TDBEdit>(f, "DBEdit6");
    QuarnoDBRadioGroup12 = Componente<ui::TDBRadioGroup>(f, "QuarnoDBRadioGroup12");
    DBEdit4 = Componente<ui::TDBEdit>(f, "DBEdit4");
    DBEdit5 = Componente<ui::TDBEdit>(f, "DBEdit5");
    QuarnoDBRadioGroup6 = Componente<ui::TDBRadioGroup>(f, "QuarnoDBRadioGroup6");
    DBEdit11 = Componente<ui::TDBEdit>(f, "DBEdit11");
    DBEdit13 = Componente<ui::TDBEdit>(f, "DBEdit13");
    // DBComboBox2Change takes the chosen position as an index into this same list, so the texts
    // must keep its order: sorting or filtering them here would pick the wrong code.
    DBComboBox2->SetItems(TextosDaLista(FormasLancamentoHsbc()));
}

// The handlers capture the form itself, so they may run only while it exists. Leaving the document
// number and leaving the account type end in the same default for the service type.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosHsbc() {
    Hsbc.DBComboBox2->OnChange = [this](ui::TObject *s) { DBComboBox2Change(s); };
    Hsbc.DBEdit4->OnExit = [this](ui::TObject *s) { DBEdit4Exit(s); };
    Hsbc.DBEdit5->OnExit = [this](ui::TObject *s) { DBEdit5Exit(s); };
    Hsbc.QuarnoDBRadioGroup6->OnExit = [this](ui::TObject *s) { QuarnoDBRadioGroup6Exit(s); };
}

// The forma de lançamento: the item's code and the page's sheet and controls for it; the blank item
// does nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change(ui::TObject *) {
    const ListaFormaLancamento &lista = FormasLancamentoHsbc();
    // With nothing chosen the item is null, and neither the row nor the page changes.
    if (const ItemFormaLancamento *item = ItemNaPosicao(lista, Hsbc.DBComboBox2->ItemIndex()))
        EscolheFormaLancamento(*this, lista, *item);
}

// The list changes with the mouse only.

void TF_Titulo_Pagar_Detalhe_Modalidade::EstadoPaginaHsbc() {
    // The field read below needs an open row set, so a form without one keeps its page as it is.
    if (!MainTable || !MainTable->Active()) return;
    // Goes by the code stored in the row and not by the list's position, so the page also fits a
    // row that was loaded rather than chosen by hand.
    ExibeFormaLancamento(*this, FormasLancamentoHsbc(),
                         MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString());
}

// A favoured party's name makes it a person.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit4Exit(ui::TObject *Sender) { DBEdit32Exit(Sender); }

// The service type defaults to "Pagamento de Fornecedores".
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit(ui::TObject *) {
    // Only a null field is filled, so a type already chosen stays. With null, leaving DBEdit5
    // writes "20"; leaving the account type afterwards finds "20" and writes nothing.
    db::Field &finalidade = MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC"));
    if (finalidade.IsNull()) finalidade.SetAsString(QStringLiteral("20"));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::QuarnoDBRadioGroup6Exit(ui::TObject *Sender) { DBEdit5Exit(Sender); }

} // namespace kf::modality

// The list's title editor: created with the list and freed with it, opened on the list's query by
// the new, change and delete actions; after instalments it puts the list's filters back and searches.
#include "payables/titles/U_Titulo_Pagar.h"

// platform
#include "platform/db/Param.h"
#include "platform/db/Query.h"

#include <utility>

// this subsystem
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

namespace kf::payables {

void TF_Titulo_Pagar::criaEditor() {
    TF_Titulo_Pagar_Detalhe *editor = ui::CreateForm<TF_Titulo_Pagar_Detalhe>(this); // the list frees it
    m_editor = editor;
    F_Titulo_Pagar_Detalhe = editor;
    editor->MainTable = Q_TituloPagar;
    editor->Lista.Visivel = [this] { return Visible(); };
    editor->Lista.PesquisaDeNovo = [this] { PesquisaDeNovo(); };
    editor->Lista.habilitarDataEmissao = [this](const db::DataSet &d) { return habilitarDataEmissao(d); };
    editor->Lista.SQLPrincipal = [this] { return GetSQLPrincipal(); };
    editor->Lista.AbreNaChave = [this](db::Query &q) {
        const bool antes = std::exchange(semPalavraPesquisa, true);
        struct Volta {
            bool &flag;
            bool antes;
            ~Volta() { flag = antes; }
        } volta{semPalavraPesquisa, antes};
        q.Open();
    };
    // The record rules reach the editor's cost split: rule 6 counts its rows, the post regenerates it.
    LinhasRateio = [editor] {
        const db::Query &custo = *editor->Q_Custo_Titulo_Pagar;
        return custo.Active() ? custo.RecordCount() : 0;
    };
    GeraCustoTituloPagar = [editor] { editor->Ganchos.GeraCustoTituloPagar(); };
}

TF_Titulo_Pagar_Detalhe *TF_Titulo_Pagar::Editor() const { return m_editor; }

TF_Titulo_Pagar_DataPagamento *TF_Titulo_Pagar::DataPagamento() const { return m_dataPagamento; }

void TF_Titulo_Pagar::B_NovoClick(ui::TObject *) { NovoTitulo(*m_editor, Q_TituloPagar); }

void TF_Titulo_Pagar::B_AlteraClick(ui::TObject *Sender) {
    foundation::TF_EntryGrid2::B_AlteraClick(Sender);
    AlteraTitulo(*m_editor, Q_TituloPagar);
}

void TF_Titulo_Pagar::B_ExcluiClick(ui::TObject *Sender) {
    foundation::TF_EntryGrid2::B_ExcluiClick(Sender);
    ExcluiTitulo(*m_editor, Q_TituloPagar);
}

void TF_Titulo_Pagar::PesquisaDeNovo() {
    Q_TituloPagar->Close();
    Q_TituloPagar->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(0);
    Combo_Empresa->SetKeyValue(0);
    CheckBox1->SetChecked(true);
    CheckBox2->SetChecked(false);
    CheckBox3->SetChecked(false);
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(0);
    Word_Search->SetText(QString());
    B_Pesquisa->Click();
}

} // namespace kf::payables

/*
 * Lists the banks and hands each action on a row to the record editor. The constructor builds the
 * query, its update object and the grid; FormCreate then creates the editor on the same data
 * source, so list and editor always work on one current row. New, change and delete pass Q_Banco
 * to the editor, while the query's own events fill in and adjust the row whoever starts the insert
 * or post.
 */
#include "payables/banks/U_Banco.h"

// platform
#include "platform/db/QueryDatabase.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/banks/U_Banco_Detalhe.h"

namespace kf::payables {

TF_Banco *F_Banco = nullptr;

TF_Banco::TF_Banco(ui::Component *owner) : foundation::TF_EntryGrid2(owner) {
    createControls();
    // The handlers are attached after createControls because they are set on objects it creates.
    B_Novo->OnClick = [this](ui::TObject *s) { B_NovoClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject *s) { B_AlteraClick(s); };
    Q_Banco->AfterInsert = [this](db::DataSet *d) { Q_BancoAfterInsert(d); };
    Q_Banco->BeforePost = [this](db::DataSet *d) { Q_BancoBeforePost(d); };
}

void TF_Banco::createControls() {
    SetName(QStringLiteral("F_Banco"));
    SetCaption(QStringLiteral("Banco"));
    SetClientSize(560, 380);
    Q_Banco = new db::Query(this); // the form frees its components
    Q_Banco->SetName(QStringLiteral("Q_Banco"));
    Q_Banco->SetDatabaseName(db::kQueryDatabase);
    Q_Banco->SQL.SetText(SqlListaBancos());
    Upd_Banco = new db::UpdateSQL(this);
    MontaAtualizacaoBanco(*Upd_Banco);
    Q_Banco->SetCachedUpdates(true);
    Q_Banco->SetUpdateObject(Upd_Banco);
    DS_Banco = new db::DataSource(this);
    DS_Banco->SetDataSet(Q_Banco);
    MainTable = Q_Banco;

    DBGrid1 = GradeLeitura(this, this, "DBGrid1", DS_Banco,
                           {{"CODIGO_BANCO", "Código", 60}, {"NOME", "Nome", 260}, {"HOME_PAGE", "Home Page", 200}});
    DBGrid1->SetAlign(ui::TAlign::alClient);
    // The base orders by the title with its direction.
    DBGrid1->OnTitleClick = [this](ui::GridColumn &coluna) { OnCliqueTitulo(*DBGrid1, coluna); };
}

void TF_Banco::FormCreate(ui::TObject *Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    // The editor needs DS_Banco, made in the constructor. The button handlers use this pointer
    // without a check, so FormCreate has to run before any of them.
    F_Banco_Detalhe = ui::CreateForm<TF_Banco_Detalhe>(this, DS_Banco);
}

void TF_Banco::B_NovoClick(ui::TObject *) { F_Banco_Detalhe->NovoRegistro(Q_Banco); }

void TF_Banco::B_AlteraClick(ui::TObject *Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_Banco_Detalhe->AlteraRegistro(Q_Banco);
}

void TF_Banco::B_ExcluiClick(ui::TObject *Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_Banco_Detalhe->ExcluiRegistro(Q_Banco);
}

void TF_Banco::B_PrintClick(ui::TObject *Sender) {
    // The grid is set before the base handler runs, so that the base has it when it prints.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Banco::Q_BancoAfterInsert(db::DataSet *DataSet) { PadroesNovoBanco(*DataSet); }
void TF_Banco::Q_BancoBeforePost(db::DataSet *DataSet) { AjustaNumeroRemessa(*DataSet); }

void MostraCadastroBancos() {
    ui::app().CreateForm(F_Banco);
    // The destructor runs on a normal close and also when ShowModal throws. Clearing the global
    // after the release keeps F_Banco from pointing at a freed form.
    struct Libera {
        ~Libera() {
            ui::Free(F_Banco);
            F_Banco = nullptr;
        }
    } libera;
    F_Banco->ShowModal();
}

} // namespace kf::payables

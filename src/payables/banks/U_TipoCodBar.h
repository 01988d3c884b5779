#pragma once
// A bank's bar-code type and its field layout: the type's description and default flag above the
// grid of its field rows, grouped by bar code and typeable line. The field rows are edited one at a
// time in TF_Config_Boleto; a type is stored before its rows are edited.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"

// foundation
#include "foundation/C_DetailGrid2.h"

namespace kf::payables {

class TF_Config_Boleto;

// Whether another type of the bank is its default (bank and type bound as parameters).
bool ExisteOutroTipoPadrao(double CodigoBanco, double IdTipoCodBar);
// Deletes every field row of a type, in the caller's transaction.
void ExcluiCamposTipo(const QVariant &IdTipoCodBar);

class TF_TipoCodBar : public foundation::TF_DetailGrid2 {
public:
    // dsTipo: the bank editor's data source over the bank's types.
    TF_TipoCodBar(ui::Component *owner, db::DataSource *dsTipo);
    const char *ClassName() const override { return "TF_TipoCodBar"; }

    db::DataSource *DS_TipoCodBar;
    ui::TDBEdit *DBE_Codigo, *DBE_Descricao;
    ui::TDBCheckBox *DBCB_Padrao;
    db::Query *Q_ConfigBoleto;
    db::UpdateSQL *Upd_ConfigBoleto;
    db::DataSource *DS_ConfigBoleto;
    ui::TcxGrid *cxGrid1;
    ui::TcxGridDBTableView *cxGrid1DBTableView1;
    ui::TSpeedButton *B_Adiciona, *B_Modifica, *B_Exclui;
    TF_Config_Boleto *F_Config_Boleto = nullptr; // created with the form

    void ChamaCadastroConfigBoleto(ui::TObject *Sender);
    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void Q_ConfigBoletoAfterInsert(db::DataSet *DataSet);
    void Q_ConfigBoletoBeforePost(db::DataSet *DataSet);

private:
    void createControls();
};

} // namespace kf::payables

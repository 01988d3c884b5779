#pragma once
// The bank register's list: one row per bank of KOVRA_FIN.BANCO. The row is one table of its columns,
// from which come the list query, the insert, update and delete statements and the defaults of a new
// bank; the list's query carries the row's rules as its events, and the record editor edits its rows.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Grids.h"

// foundation
#include "foundation/C_EntryGrid2.h"

#include <span>

namespace kf::payables {

class TF_Banco_Detalhe;

// One column of the bank row, in the order of the list query.
struct ColunaBanco {
    const char *nome;
    bool grava;                   // written by the register's insert and update
    const char *padrao = nullptr; // a new bank's value: digits only are a number, anything else a text
};

// The list query (wrapped for the title order) and the update object's three statements.
QString SqlListaBancos();
void MontaAtualizacaoBanco(db::UpdateSQL &update);
// After insert: the defaults of a new bank.
void PadroesNovoBanco(db::DataSet &banco);
// Before post: a remittance number below 1 (empty counts as 0) is stored as 1.
void AjustaNumeroRemessa(db::DataSet &banco);

class TF_Banco : public foundation::TF_EntryGrid2 {
public:
    explicit TF_Banco(ui::Component *owner);
    const char *ClassName() const override { return "TF_Banco"; }

    db::Query *Q_Banco;
    db::UpdateSQL *Upd_Banco;
    db::DataSource *DS_Banco;
    ui::TDBGrid *DBGrid1;
    TF_Banco_Detalhe *F_Banco_Detalhe = nullptr; // owned by the list

    void FormCreate(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender);
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
    void B_PrintClick(ui::TObject *Sender) override;
    void Q_BancoAfterInsert(db::DataSet *DataSet);
    void Q_BancoBeforePost(db::DataSet *DataSet);

private:
    void createControls();
};

extern TF_Banco *F_Banco;

// The bank register as the payment-modality editor opens it: F_Banco owned by the application,
// shown modally and released.
void MostraCadastroBancos();

} // namespace kf::payables

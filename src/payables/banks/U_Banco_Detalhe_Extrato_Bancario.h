#pragma once
// One row of a bank's statement mapping: a description found in the bank's statements, the credit
// and the debit bank history it stands for, the match mode and whether it updates the statement.

// platform
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"

// foundation
#include "foundation/C_DetailGrid2.h"

namespace kf::payables {

enum class HistoricoBancario { Vazio, Inexistente, TipoErrado, Valido };
// The history of a code for a movement kind ('C' credit, 'D' debit), with its description when valid.
HistoricoBancario VerificaHistoricoBancario(const QVariant &Codigo, QChar Tipo, QString &Descricao);
// The search list of the histories of one movement kind.
QString SqlPesquisaHistorico(QChar Tipo);

class TF_Banco_Detalhe_Extrato_Bancario : public foundation::TF_DetailGrid2 {
public:
    // dsExtrato: the bank editor's data source over the mapping; banco: the bank row.
    TF_Banco_Detalhe_Extrato_Bancario(ui::Component *owner, db::DataSource *dsExtrato, db::DataSet *banco);
    const char *ClassName() const override { return "TF_Banco_Detalhe_Extrato_Bancario"; }

    db::DataSource *DS_Extrato;
    ui::TDBEdit *DBE_Descricao, *DBE_HistoricoCredito, *DBE_HistoricoDebito;
    ui::TSpeedButton *B_PesquisaCredito, *B_PesquisaDebito;
    ui::TDBText *DBT_DescricaoCredito, *DBT_DescricaoDebito;
    ui::TDBCheckBox *DBCB_AtualizaExtrato;
    ui::TcxDBRadioGroup *DBRG_FormaBusca;

    void DBE_HistoricoCreditoExit(ui::TObject *Sender);
    void DBE_HistoricoDebitoExit(ui::TObject *Sender);
    void B_PesquisaCreditoClick(ui::TObject *Sender);
    void B_PesquisaDebitoClick(ui::TObject *Sender);
    void Q_ExtratoAfterInsert(db::DataSet *DataSet);
    void Q_ExtratoBeforePost(db::DataSet *DataSet);

private:
    void createControls();
    void historicoExit(QChar tipo);
    void pesquisa(QChar tipo);
    db::DataSet *m_banco;
};

} // namespace kf::payables

#pragma once
// The bank editor: the bank row of the list (its data source is the list's DS_Banco) above five pages,
// "Pagamento Eletrônico", "Cheque", "Tipos de Códigos de Barra", "Extrato Bancário" and "Produtos
// Financeiros". The pages' detail rows belong to the bank: each detail button first stores a bank
// that is being inserted or edited, so that the rows refer to a stored bank.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

// foundation
#include "foundation/C_DetailGrid2.h"

namespace kf::payables {

class TF_TipoCodBar;
class TF_Banco_Detalhe_Extrato_Bancario;

// Whether an account of the bank is in boleto homologation, directly or as the correspondent of one.
bool BancoPossuiHomologacao(double CodigoBanco);
// The product pick list: the products the bank does not have yet. The code is a stored row's number.
QString SqlProdutosDisponiveis(qint64 CodigoBanco);

class TF_Banco_Detalhe : public foundation::TF_DetailGrid2 {
public:
    // dsBanco: the list's data source, whose dataset is the bank row the editor edits.
    TF_Banco_Detalhe(ui::Component *owner, db::DataSource *dsBanco);
    const char *ClassName() const override { return "TF_Banco_Detalhe"; }

    db::DataSource *DS_Banco;
    ui::TLabel *Label_Banco, *Label_Nome, *Label_HomePage;
    ui::TDBEdit *DBE_CodigoBanco, *DBE_Nome, *DBE_HomePage;
    ui::TDBCheckBox *DBCB_BancoCorrespondente;
    ui::TPageControl *PageControl1;
    ui::TTabSheet *TS_PagamentoEletronico, *TS_Cheque, *TS_TiposCodBar, *TS_ExtratoBancario, *TS_ProdutosFinanceiros;

    // "Pagamento Eletrônico"
    ui::TDBEdit *DBE_GeraRemessa, *DBE_ProcessaRetorno, *DBE_CodigoISPB, *DBE_VersaoLayout, *DBE_Densidade,
        *DBE_NumeroRemessa;
    ui::TDBComboBox *DBCB_Leiaute;

    // "Cheque": the mock-up's items and the form's size
    ui::TButton *B_Valor, *B_Extenso, *B_Extenso2, *B_Nominal, *B_Data, *B_Ano, *B_Vencimento;
    ui::TDBEdit *DBE_QuantidadeCheques, *DBE_QuantidadeLinhas, *DBE_Largura, *DBE_DigitoImpressora;

    // "Tipos de Códigos de Barra"
    db::Query *Q_TipoCodBar;
    db::UpdateSQL *Upd_TipoCodBar;
    db::DataSource *DS_TipoCodBar;
    ui::TDBGrid *DBG_TipoCodBar;
    ui::TSpeedButton *B_AdicionaTipo, *B_ModificaTipo, *B_ExcluiTipo, *B_CopiaTipo;
    ui::TPopupMenu *PM_TipoCodBar;
    ui::TMenuItem *AdicionaTipo1, *ModificaTipo1, *ExcluiTipo1, *CopiaTipo1;

    // "Extrato Bancário"
    db::Query *Q_Extrato;
    db::UpdateSQL *Upd_Extrato;
    db::DataSource *DS_Extrato;
    ui::TDBGrid *DBG_Extrato;
    ui::TSpeedButton *B_AdicionaExtrato, *B_ModificaExtrato, *B_ExcluiExtrato;
    ui::TPopupMenu *PM_Extrato;
    ui::TMenuItem *AdicionaExtrato1, *ModificaExtrato1, *ExcluiExtrato1;

    // "Produtos Financeiros"
    db::Query *Q_Produto;
    db::UpdateSQL *Upd_Produto;
    db::DataSource *DS_Produto;
    ui::TDBGrid *DBG_Produto;
    ui::TSpeedButton *B_AdicionaProduto, *B_ExcluiProduto;

    TF_TipoCodBar *F_TipoCodBar = nullptr;                           // created with the editor
    TF_Banco_Detalhe_Extrato_Bancario *F_Extrato_Bancario = nullptr; // likewise

    db::Query &Banco() const;
    void HabilitaCamposBanco(bool Habilita);
    // A bank being inserted or edited is stored and put back in edit mode; a browsing one is put in edit.
    void GravaBancoAntesDetalhe();

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void DBE_CodigoBancoExit(ui::TObject *Sender);
    void DBE_CodigoISPBKeyPress(ui::TObject *Sender, QChar &Key);
    void ChequeClick(int Item);

    void B_AdicionaTipoClick(ui::TObject *Sender);
    void B_ModificaTipoClick(ui::TObject *Sender);
    void B_ExcluiTipoClick(ui::TObject *Sender);
    void B_CopiaTipoClick(ui::TObject *Sender);
    void Q_TipoCodBarAfterInsert(db::DataSet *DataSet);
    void Q_TipoCodBarBeforePost(db::DataSet *DataSet);

    void B_AdicionaExtratoClick(ui::TObject *Sender);
    void B_ModificaExtratoClick(ui::TObject *Sender);
    void B_ExcluiExtratoClick(ui::TObject *Sender);

    void B_AdicionaProdutoClick(ui::TObject *Sender);
    void B_ExcluiProdutoClick(ui::TObject *Sender);
    void Q_ProdutoAfterInsert(db::DataSet *DataSet);
    void Q_ProdutoAfterPost(db::DataSet *DataSet);
    void Q_ProdutoAfterDelete(db::DataSet *DataSet);

private:
    void createControls();
    void createPagamentoEletronico();
    void createCheque();
    void createTiposCodBar();
    void createExtrato();
    void createProdutos();
    void wireEvents();
};

} // namespace kf::payables

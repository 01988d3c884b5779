#pragma once
// One cost row of a payable title ("Distribuição Financeira"): the row dialog on the title editor's cost
// query, the save rules of a row as one ordered table, and the ledger account behind a ledger code under
// the unified chart of accounts. The rules and the account read the database with bound values only,
// so the tests and the dialog's exits reach them without the form.

// platform
#include "platform/db/DataSource.h"
#include "platform/rtl/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"

// foundation
#include "foundation/C_DetailGrid2.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace kf::payables {

// The ledger account of a ledger code for a company or its head company (unified chart).
struct ContaContabil {
    QVariant CODIGO_CONTA_CONTABIL;
    QString CONTA;
    int possui_centro_custo = 0;
    int possui_objeto_custo = 0;  // how many cost objects the account has
    QVariant CODIGO_OBJETO_CUSTO; // that cost object when there is exactly one
    QString DESCRICAO;            // and its description
};
// The statement of Q_ContaContabil (parameters codigo_empenho, codigo_empresa).
QStringList SqlContaContabil();
// Nothing when the code has no account there.
std::optional<ContaContabil> ContaContabilDoEmpenho(const QVariant &Empenho, const QVariant &Empresa);

// What a cost row's save rules read: the row, its title and the switches.
struct ContextoCusto {
    bool unificado = false;   // plano_contas_unificado = 1 (the dialog's switch)
    bool metodoC = false;     // calculo_faturamento = "METODO_C"
    QString usuario;          // the trimmed, upper-cased database user
    QVariant empenho, objeto; // the row's CODIGO_EMPENHO and CODIGO_OBJETO_CUSTO
    QVariant empenhoAntigo, objetoAntigo;
    bool novo = false; // the row is being inserted
    const db::DataSet *titulo = nullptr;
    std::optional<ContaContabil> conta; // under the unified chart: the ledger code's account
    // Rule 6 runs the dialog's account check (it may fill or clear the cost object); nullptr: none.
    std::function<void()> verifica_conta_contabil;
    // Rule 6 clears the cost object of an account without cost centre.
    std::function<void()> limpaObjeto;
    // The minimum due period's release (VerificarLiberacaoVencimento by default).
    std::function<int(double empresa, double fornecedor, const QString &numero, const QString &usuario,
                      rtl::TDateTime vencimento)>
        liberacaoVencimento;
};

struct RecusaCusto {
    QString texto;
    ui::TMsgDlgType tipo;
};

// Which chart a rule row applies to.
enum class PlanoRegra : std::uint8_t { Ambos, Unificado, Outro };
struct RegraCusto {
    int passo;
    PlanoRegra plano;
    bool pulaMetodoC; // skipped when calculo_faturamento is "METODO_C"
    std::optional<RecusaCusto> (*verifica)(ContextoCusto &c);
};
// The first refusal of the table for the row, or nothing when the row may be saved.
std::optional<RecusaCusto> VerificaRegrasCusto(ContextoCusto &c);

// The minimum due period of the cost row's title: the company minimum and the days from emission to due
// date (both 0 without a parameters row for the collection company), 0 for a settled title, replaced by
// the ledger code's minimum when it has one.
struct PrazoMinimo {
    double minimo = 0;
    double dias = 0;
};
PrazoMinimo PrazoMinimoCusto(const db::DataSet &Titulo, const QVariant &Empenho);

// A title of origin 'M' whose purchase invoice (origin 'M') was entered on or after the configured
// DATA_SISTEMA_CUSTO_NE: its split follows the invoice's, so its ledger codes and cost objects are locked.
bool TituloComCustoDaNota(const db::DataSet &Titulo);
extern const char *const kMensagemCustoDaNota;

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public foundation::TF_DetailGrid2 {
public:
    // dsCusto and dsTotal: the title editor's cost query and totals.
    TF_Titulo_Pagar_Detalhe_Custo(ui::Component *owner, TF_Titulo_Pagar_Detalhe &editor, db::DataSource *dsCusto,
                                  db::DataSource *dsTotal);
    const char *ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Custo"; }

    db::DataSource *DS_Custo_Titulo_Pagar, *DS_Total_Custo;
    db::Query *Q_ContaContabil;
    ui::TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4;
    ui::TSpeedButton *b_objeto, *b_empenho, *btn_historico;
    ui::TDBText *DBText_Objeto, *DBText_Empenho, *DBText_Historico, *DBText_Distribuido, *DBText_ADistribuir;
    ui::TLabel *Label_Empenho, *lbl_conta_contabil;
    ui::TPanel *GroupBox_Destino, *Panel_Historico;
    ui::TDBMemo *DBMemo1;
    int plano_contas_unificado = 0;

    void FormShow(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void b_objetoClick(ui::TObject *Sender);
    void b_empenhoClick(ui::TObject *Sender);
    void btn_historicoClick(ui::TObject *Sender);
    void DBEdit2Exit(ui::TObject *Sender); // cost object
    void DBEdit3Exit(ui::TObject *Sender); // ledger code
    void DBEdit4Exit(ui::TObject *Sender); // history
    void DBEdit2KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void DBEdit3KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void DBEdit4KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void verifica_conta_contabil(const QVariant &Empenho);

    // The searches' statements: the numbers they need are written in as whole-number literals and
    // the user as a quoted literal, since the search form takes SQL text only.
    QString SqlPesquisaObjeto() const;
    QString SqlPesquisaEmpenho() const;

private:
    void createControls();
    db::DataSet &custo() const;
    bool unificado() const { return plano_contas_unificado == 1; }
    void preencheContaObjeto();
    TF_Titulo_Pagar_Detalhe &m_editor;
};

extern TF_Titulo_Pagar_Detalhe_Custo *F_Titulo_Pagar_Detalhe_Custo;

} // namespace kf::payables

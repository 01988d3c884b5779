#pragma once
// The customer cheque print: the unprinted cheques of one current account queued in a work table,
// numbered from a range, printed on the bank's pre-printed forms with their backs and copies, and
// listed and receipted. The work table belongs to the form's connection: on the embedded database a
// temporary table, so another workstation of the same user keeps its own queue.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/textprint/RDprint.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_Form.h"
#include "foundation/Extenso.h"
#include "foundation/NumEdit.h"

// this subsystem
#include "payables/cheques/U_Impressao_Cheque_Pelvora_Regras.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace kf::payables {

class TF_Impressao_Cheque_Modifica_Pelvora;

class TF_Impressao_Cheque_Pelvora : public foundation::TF_Single_Form {
public:
    explicit TF_Impressao_Cheque_Pelvora(ui::Component *owner);
    ~TF_Impressao_Cheque_Pelvora() override;
    const char *ClassName() const override { return "TF_Impressao_Cheque_Pelvora"; }

    ui::TSpeedButton *B_Cheque, *B_Verso, *B_Copia, *B_Relacao, *B_Recibo, *B_SelecionarTodos;
    ui::TPanel *Panel_Conta;
    ui::TLabel *Label_Banco, *Label_Agencia, *Label_Conta;
    foundation::TNumEdit *ED_Banco, *ED_Conta;
    ui::TEdit *ED_Agencia;
    ui::TSpeedButton *B_PesquisaBanco, *B_PesquisaAgencia, *B_PesquisaConta, *B_Consulta;
    ui::TEdit *ED_NomeBanco, *ED_NomeAgencia, *ED_NomeConta;
    ui::TGroupBox *GB_Numeracao;
    ui::TLabel *Label_Inicial, *Label_Final;
    foundation::TNumEdit *ED_Inicial, *ED_Final;
    ui::TDBGrid *DBGrid1;
    ui::TSpeedButton *B_Adiciona, *B_Modifica, *B_Exclui;
    ui::TLabel *Label_Total;
    ui::TEdit *ED_Total;

    db::Table *TB_Work_Cheque;
    db::DataSource *DS_Work_Cheque;
    db::Table *TB_Banco;
    db::Query *Q_Total, *Q_Cheque, *Q_Update_Movimento, *Q_Banco, *Q_Agencia, *Q_Conta, *Q_ContaBanco, *Q_Numero;
    db::Query *Q_Parametros, *Q_Cidade, *Q_Impressao_Verso, *Q_Impressao;
    textprint::TRDprint RDprint;
    foundation::TExtenso Extenso1;

    // The account chosen (0 while none is); the movements of the last run's cheques, joined by ",".
    qint64 seq_conta = 0;
    QString clausula_in_movimento;
    // The agency chosen (0 while none is) and the number the next cheque gets.
    qint64 seq_agencia = 0;
    qint64 numero_cheque = 0;

    TF_Impressao_Cheque_Modifica_Pelvora *F_Modifica = nullptr;

    void FormCreate(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;

    void ED_BancoExit(ui::TObject *Sender);
    void ED_AgenciaExit(ui::TObject *Sender);
    void ED_ContaExit(ui::TObject *Sender);
    void B_PesquisaBancoClick(ui::TObject *Sender);
    void B_PesquisaAgenciaClick(ui::TObject *Sender);
    void B_PesquisaContaClick(ui::TObject *Sender);
    void B_ConsultaClick(ui::TObject *Sender);
    void B_AdicionaClick(ui::TObject *Sender);
    void B_ModificaClick(ui::TObject *Sender);
    void B_ExcluiClick(ui::TObject *Sender);
    void B_SelecionarTodosClick(ui::TObject *Sender);
    void B_ReciboClick(ui::TObject *Sender);
    void B_VersoClick(ui::TObject *Sender);
    void B_CopiaClick(ui::TObject *Sender);
    void B_RelacaoClick(ui::TObject *Sender);
    void B_ChequeClick(ui::TObject *Sender);
    void DBGrid1DblClick(ui::TObject *Sender);

    // The faces of the range's cheques with the write-back to their movements, in one transaction
    // committed once the job was handed over (faces_impressas then holds their movements). False when
    // it was not (set-up cancelled): the movements are as before. A failed send rolls back and raises.
    bool Imprime_Cheque();
    // The backs of the queued cheques; with Somente, only of the movements it holds.
    void Impressao_Verso(const QSet<qint64> *Somente = nullptr);
    // The copies from number Numero on, into "Cheque.txt", sent to the printer; with Somente, only of
    // the movements it holds.
    void ImprimeCopias(int Numero, const QSet<qint64> *Somente = nullptr);
    // The issued-cheque list of the last run's cheques.
    void ImprimeRelacao();

    // The range's cheques: the first Final - Inicial + 1 movements of the account's queue, in its
    // order, that print as cheques; and those left out that the range passed over, which keep no place
    // in it and stay queued.
    struct FaixaCheques {
        QList<qint64> cheques;
        std::vector<ChequeRecusado> recusados;
    };
    FaixaCheques ChequesDaFaixa();
    // Q_Cheque opened on the account's whole queue, in its order.
    void AbreCheques();
    // The movements whose faces the last print of faces handed to the printer.
    QSet<qint64> faces_impressas;
    // The filtered work table reopened, the button states and the total.
    void AtualizaTela();
    // The work table's rows for the account, reopened and filtered.
    void FiltraWorkCheque();
    // The movements in a list of keys, one bound parameter each: " IN (:m0, :m1)".
    static QString ClausulaIn(const QString &Coluna, const QList<qint64> &Chaves);
    static void BindChaves(db::Query &Query, const QList<qint64> &Chaves);
    static QList<qint64> ChavesDaClausula(const QString &Clausula);

private:
    void createControls();
    void createQueries();
    void wireEvents();
    void criaWorkCheque();
    void habilitaBotoes();
    void posicionaBanco();
    LeiauteCheque leiauteBanco() const;
    int imprimirValorExtenso(qint64 movimento);
    // Why the current row (of Q_Cheque or the work table: its VALOR and NOMINAL) is not a cheque to
    // print; empty when it is. Such a row gets no face, number, back or copy and stays queued.
    std::optional<QString> recusaCheque(const db::DataSet &Linha);
    // The copy number asked for, then the copies (with Somente, only of those movements).
    void pedeCopias(const QSet<qint64> *Somente);
    QString cidadeEmpresa();
};

extern TF_Impressao_Cheque_Pelvora *F_Impressao_Cheque_Pelvora;

// The statements of the work table on this connection, and of the cheques' queries.
QString SqlCriaWorkCheque(bool temporaria);
QString SqlEnfileiraWorkCheque();

} // namespace kf::payables

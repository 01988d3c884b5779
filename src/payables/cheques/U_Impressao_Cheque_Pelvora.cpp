/*
 * Keeps the queue of cheques waiting to be printed for one account. FormCreate builds the
 * work_cheque table and fills it with the unnumbered cheques, and FormDestroy drops it. The user
 * picks bank, agency and account in that order; each lookup turns a typed code into the key that
 * the next one needs, ending in seq_conta. AtualizaTela then narrows the table to that account and
 * refreshes the buttons and the total, and the add, change and delete buttons work on the same
 * table. The last functions turn key lists into SQL conditions with bound parameters.
 */
#include "payables/cheques/U_Impressao_Cheque_Pelvora.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/cheques/U_Impressao_Cheque_Adiciona_Pelvora.h"
#include "payables/cheques/U_Impressao_Cheque_Modifica_Pelvora.h"
#include "payables/cheques/U_Relatorio_Recibo.h"

namespace kf::payables {

// The add dialog reads the account and the work table through this pointer, so it must name the
// form that opened the dialog.
TF_Impressao_Cheque_Pelvora *F_Impressao_Cheque_Pelvora = nullptr;

namespace {

using foundation::ConsultaDataBase;

// Shows the message, puts the cursor back in the faulty field and leaves by an exception. Code
// after a call to it runs only when the check has passed.
void erro(const QString &texto, ui::Control *foco) {
    ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK);
    if (foco) foco->SetFocus();
    rtl::Abort();
}

// DOCUMENTO may not be null, so an unnumbered cheque is stored with its '-'. NOMINAL holds 40
// characters, the limit set on the payee field of the change dialog; raise both together. VALOR
// has two decimals and ten digits before them, at most 9,999,999,999.99.
const char *const kColunasWorkCheque =
    "DOCUMENTO VARCHAR2(10) NOT NULL, NOMINAL VARCHAR2(40), VALOR NUMBER(12,2) NOT NULL, IMPRIME NUMBER(1),"
    " RECIBO NUMBER(1), SEQUENCIAL_MOVIMENTO_BANCARIO NUMBER NOT NULL, SEQUENCIAL_CONTA_CORRENTE NUMBER NOT NULL,"
    " DATA date";

} // namespace

// Both forms share the column list, so the queue has the same columns whether the table is
// temporary or not.
QString SqlCriaWorkCheque(bool temporaria) {
    return (temporaria ? QStringLiteral("CREATE TEMP table work_cheque (")
                       : QStringLiteral("CREATE table work_cheque (")) +
           QLatin1String(kColunasWorkCheque) + QStringLiteral(")");
}

// The text ends after the FROM line, and the caller adds the WHERE clause: criaWorkCheque takes
// the unnumbered cheques, the add dialog a single movement. The constant 1 falls on IMPRIME, so
// each inserted row counts as queued at once, while the movement's IMPRIME_RECIBO goes to RECIBO.
QString SqlEnfileiraWorkCheque() {
    return QStringLiteral(
        "INSERT /*PRG #4163*/ INTO work_cheque (DOCUMENTO, NOMINAL, VALOR, IMPRIME, RECIBO, SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
        "                                       SEQUENCIAL_CONTA_CORRENTE, DATA)\n"
        "SELECT DOCUMENTO, NOMINAL, VALOR, 1, IMPRIME_RECIBO, SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA\n"
        "  FROM KOVRA_FIN.movimento_bancario\n");
}

TF_Impressao_Cheque_Pelvora::TF_Impressao_Cheque_Pelvora(ui::Component *owner) : foundation::TF_Single_Form(owner) {
    // Events are wired last, once the controls and queries used by the handlers exist; the values
    // set while building therefore start no lookup.
    createControls();
    createQueries();
    wireEvents();
}

// Cleared only when it still points here, so destroying one form does not wipe the pointer to
// another that has since taken its place.
TF_Impressao_Cheque_Pelvora::~TF_Impressao_Cheque_Pelvora() {
    if (F_Impressao_Cheque_Pelvora == this) F_Impressao_Cheque_Pelvora = nullptr;
}

void TF_Impressao_Cheque_Pelvora::createControls() {
    SetName(QStringLiteral("F_Impressao_Cheque_Pelvora"));
    SetCaption(QStringLiteral("Impressão dos Cheques"));
    SetClientSize(640, 470);
    B_Cheque = foundation::BotaoBarra(this, ToolBar1, QStringLiteral("B_Cheque"), QStringLiteral("&Cheque"),
                                      QStringLiteral("Imprime os cheques"));
    B_Verso = foundation::BotaoBarra(this, ToolBar1, QStringLiteral("B_Verso"), QStringLiteral("&Verso"),
                                     QStringLiteral("Imprime os versos dos cheques"));
    B_Copia = foundation::BotaoBarra(this, ToolBar1, QStringLiteral("B_Copia"), QStringLiteral("Cóp&ia "),
                                     QStringLiteral("Imprime as cópias dos cheques"));
    B_Relacao = foundation::BotaoBarra(this, ToolBar1, QStringLiteral("B_Relacao"), QStringLiteral("&Relação"),
                                       QStringLiteral("Relação de cheques emitidos"));
    B_Recibo = foundation::BotaoBarra(this, ToolBar1, QStringLiteral("B_Recibo"), QStringLiteral("Reci&bo"),
                                      QStringLiteral("Recibos dos cheques selecionados"));
    B_SelecionarTodos =
        foundation::BotaoBarra(this, ToolBar1, QStringLiteral("B_SelecionarTodos"), QStringLiteral("Selecio&nar Todos"),
                               QStringLiteral("Seleciona todos os cheques"));

    Panel_Conta = Coloca<ui::TPanel>(this, this, "Panel_Conta", 0, 37, 640, 433);
    Panel_Conta->SetAlign(ui::TAlign::alClient);
    Panel_Conta->SetCaption(QString());
    Label_Banco = Rotulo(this, Panel_Conta, "Label_Banco", QStringLiteral("Banco"), 8, 10);
    ED_Banco = Coloca<foundation::TNumEdit>(this, Panel_Conta, "ED_Banco", 8, 26, 70, 21);
    B_PesquisaBanco = Botao(this, Panel_Conta, "B_PesquisaBanco", QStringLiteral("..."), 80, 25, 23);
    ED_NomeBanco = Coloca<ui::TEdit>(this, Panel_Conta, "ED_NomeBanco", 106, 26, 300, 21);
    Label_Agencia = Rotulo(this, Panel_Conta, "Label_Agencia", QStringLiteral("Agência"), 8, 52);
    ED_Agencia = Coloca<ui::TEdit>(this, Panel_Conta, "ED_Agencia", 8, 68, 70, 21);
    B_PesquisaAgencia = Botao(this, Panel_Conta, "B_PesquisaAgencia", QStringLiteral("..."), 80, 67, 23);
    ED_NomeAgencia = Coloca<ui::TEdit>(this, Panel_Conta, "ED_NomeAgencia", 106, 68, 300, 21);
    Label_Conta = Rotulo(this, Panel_Conta, "Label_Conta", QStringLiteral("Conta"), 8, 94);
    ED_Conta = Coloca<foundation::TNumEdit>(this, Panel_Conta, "ED_Conta", 8, 110, 70, 21);
    B_PesquisaConta = Botao(this, Panel_Conta, "B_PesquisaConta", QStringLiteral("..."), 80, 109, 23);
    ED_NomeConta = Coloca<ui::TEdit>(this, Panel_Conta, "ED_NomeConta", 106, 110, 300, 21);
    B_Consulta = Botao(this, Panel_Conta, "B_Consulta", QStringLiteral("Executa a consulta"), 412, 108, 130);
    // The names are filled in by the lookups and are not typed, so Tab skips them.
    for (ui::TEdit *nome : {ED_NomeBanco, ED_NomeAgencia, ED_NomeConta}) {
        nome->SetReadOnly(true);
        nome->SetTabStop(false);
    }
    // Codes are not amounts: whole numbers with no thousands separator, so 1234 is shown as 1234.
    for (foundation::TNumEdit *e : {ED_Banco, ED_Conta}) {
        e->SetDecimals(0);
        e->SetShowSeparator(false);
    }

    GB_Numeracao = Coloca<ui::TGroupBox>(this, Panel_Conta, "GB_Numeracao", 8, 138, 400, 64);
    GB_Numeracao->SetCaption(QStringLiteral("Numeração de Cheques"));
    Label_Inicial = Rotulo(this, GB_Numeracao, "Label_Inicial", QStringLiteral("Inicial"), 10, 18);
    Label_Inicial->SetWidth(90);
    ED_Inicial = Coloca<foundation::TNumEdit>(this, GB_Numeracao, "ED_Inicial", 10, 34, 90, 21);
    Label_Final = Rotulo(this, GB_Numeracao, "Label_Final", QStringLiteral("Final"), 120, 18);
    Label_Final->SetWidth(90);
    ED_Final = Coloca<foundation::TNumEdit>(this, GB_Numeracao, "ED_Final", 120, 34, 90, 21);
    for (foundation::TNumEdit *e : {ED_Inicial, ED_Final}) {
        e->SetDecimals(0);
        e->SetShowSeparator(false);
    }
    // Zero means that no starting number has been chosen yet; ED_ContaExit proposes one only while
    // it finds 0 here. ED_BancoExit sets the same two values again, so change them in both places.
    ED_Inicial->SetValue(0);
    ED_Final->SetValue(999999);

    TB_Work_Cheque = new db::Table(this); // the form frees it
    TB_Work_Cheque->SetName(QStringLiteral("TB_Work_Cheque"));
    TB_Work_Cheque->SetDatabaseName(db::kQueryDatabase);
    // Only the name is set here. The table does not exist until FormCreate has run criaWorkCheque,
    // so it must not be opened earlier.
    TB_Work_Cheque->SetTableName(QStringLiteral("WORK_CHEQUE"));
    // Unnumbered cheques all have '-' as document, so among them the movement key decides the
    // order.
    TB_Work_Cheque->SetIndexFieldNames(QStringLiteral("DOCUMENTO;SEQUENCIAL_MOVIMENTO_BANCARIO"));
    DS_Work_Cheque = new db::DataSource(this); // the form frees it
    DS_Work_Cheque->SetDataSet(TB_Work_Cheque);

    DBGrid1 = Coloca<ui::TDBGrid>(this, Panel_Conta, "DBGrid1", 8, 210, 520, 180);
    DBGrid1->SetDataSource(DS_Work_Cheque);
    // Several rows may be selected at once, which the receipts need and B_SelecionarTodos uses.
    DBGrid1->SetOptions(ui::dgTitles | ui::dgIndicator | ui::dgColumnResize | ui::dgColLines | ui::dgRowLines |
                        ui::dgTabs | ui::dgRowSelect | ui::dgAlwaysShowSelection | ui::dgMultiSelect);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 90);
    DBGrid1->AddColumn(QStringLiteral("NOMINAL"), QStringLiteral("Nominal"), 290);
    DBGrid1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100).DisplayFormat =
        QStringLiteral("###,###,##0.00");
    DBGrid1->ApplyColumns();
    B_Adiciona = Botao(this, Panel_Conta, "B_Adiciona", QStringLiteral("&Adiciona"), 536, 210, 90);
    B_Modifica = Botao(this, Panel_Conta, "B_Modifica", QStringLiteral("&Modifica"), 536, 240, 90);
    B_Exclui = Botao(this, Panel_Conta, "B_Exclui", QStringLiteral("&Exclui"), 536, 270, 90);
    Label_Total = Rotulo(this, Panel_Conta, "Label_Total", QStringLiteral("Valor Total"), 300, 400);
    Label_Total->SetWidth(80);
    ED_Total = Coloca<ui::TEdit>(this, Panel_Conta, "ED_Total", 400, 396, 128, 21);
    ED_Total->SetReadOnly(true);
    ED_Total->SetTabStop(false);

    // The words for the amount in full come as singular and plural, first for the unit and then
    // for the cents.
    Extenso1.SetCurrency(
        {QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"), QStringLiteral("centavos")});
}

// Only prepares the queries. Their parameters are bound where each one is opened, so a query must
// not be opened from new code without setting them first.
void TF_Impressao_Cheque_Pelvora::createQueries() {
    TB_Banco = new db::Table(this); // the form frees it
    TB_Banco->SetName(QStringLiteral("TB_Banco"));
    TB_Banco->SetDatabaseName(db::kQueryDatabase);
    TB_Banco->SetTableName(QStringLiteral("KOVRA_FIN.BANCO"));
    TB_Banco->SetIndexFieldNames(QStringLiteral("CODIGO_BANCO"));

    // The conditions are the same as in FiltraWorkCheque, so the total matches the rows in the
    // grid; change both together. A SUM without GROUP BY gives one row even when no cheque is
    // queued.
    Q_Total = ConsultaDataBase(this, "Q_Total",
                               {"SELECT /*PRG #4163*/ SUM(Valor) TOTAL", "  FROM work_cheque",
                                " WHERE imprime = 1 AND sequencial_conta_corrente = :conta"});
    // Ordered first, then limited: the faces, the numbering and the list take the same cheques.
    Q_Cheque = ConsultaDataBase(
        this, "Q_Cheque",
        {"SELECT /*PRG #4163*/ Documento, Nominal, DATA, Valor, Sequencial_Movimento_Bancario",
         "  FROM (SELECT Documento, Nominal, DATA, Valor, Sequencial_Movimento_Bancario", "          FROM work_cheque",
         "         WHERE imprime = 1 AND sequencial_conta_corrente = :conta",
         "         ORDER BY Documento, Nominal, Sequencial_Movimento_Bancario)", " WHERE rownum <= :qtde"});
    // Gives the movement its number and payee. From then on its document is no longer '-', so the
    // cheque leaves the unnumbered list and counts among the used numbers of Q_Numero.
    Q_Update_Movimento = ConsultaDataBase(this, "Q_Update_Movimento",
                                          {"UPDATE /*PRG #4163*/ KOVRA_FIN.Movimento_Bancario",
                                           "   SET Documento = :doc, Nominal = :nome",
                                           " WHERE Sequencial_Movimento_Bancario = :sequencial"});
    // The account key stored with the bank may be null; ED_BancoExit uses it to fill in agency and
    // account.
    Q_Banco = ConsultaDataBase(this, "Q_Banco",
                               {"SELECT /*PRG #4163*/ nome, codigo_banco, sequencial_conta_corrente",
                                "  FROM KOVRA_FIN.Banco", " WHERE codigo_banco = :codigo"});
    // Goes the opposite way from the lookups, from an account key back to the agency code and
    // account number that a user would type.
    Q_ContaBanco = ConsultaDataBase(this, "Q_ContaBanco",
                                    {"SELECT /*PRG #4163*/ C.NUMERO_CONTA, A.CODIGO_AGENCIA",
                                     "  FROM KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.AGENCIA A",
                                     " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :conta",
                                     "   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"});
    // The agency is looked up by bank and code together, so the same code at another bank is not
    // taken by mistake.
    Q_Agencia = ConsultaDataBase(this, "Q_Agencia",
                                 {"SELECT /*PRG #4163*/ Nome, sequencial_agencia", "  FROM KOVRA_FIN.Agencia",
                                  " WHERE Codigo_Banco = :banco AND Codigo_Agencia = :agencia"});
    // The account number is stored as text and compared as a number, so a typed 123 also finds
    // '00123'.
    Q_Conta =
        ConsultaDataBase(this, "Q_Conta",
                         {"SELECT /*PRG #4163*/ nome, sequencial_conta_corrente", "  FROM KOVRA_FIN.Conta_Corrente",
                          " WHERE sequencial_agencia = :agencia AND TO_NUMBER(numero_conta) = :numero"});
    // Lists the documents of the account's numbered cheques, whatever their date, as the base for
    // the next number.
    Q_Numero = ConsultaDataBase(this, "Q_Numero",
                                {"SELECT /*PRG #4163*/ documento", "  FROM KOVRA_FIN.movimento_bancario",
                                 " WHERE sequencial_conta_corrente = :conta AND codigo_especie_movimento = 'CHE'",
                                 "   AND documento <> '-'"});
    // The setting belongs to a company, which is found through the movement, so the cheque's own
    // company decides and not the current one.
    Q_Parametros = ConsultaDataBase(this, "Q_Parametros",
                                    {"SELECT /*PRG #4163*/ P.IMPRIMIR_VALOR_EXTENSO",
                                     "  FROM KOVRA_FIN.PARAMETROS P, KOVRA_FIN.MOVIMENTO_BANCARIO M",
                                     " WHERE P.CODIGO_EMPRESA = M.CODIGO_EMPRESA",
                                     "   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial"});
    Q_Cidade = ConsultaDataBase(this, "Q_Cidade",
                                {"SELECT /*PRG #4163*/ cidade FROM KOVRA_FIS.Empresa WHERE codigo_empresa = :empresa"});
    // Returns one row for each title paid with the cheque; a cheque with no title payment gives no
    // rows.
    Q_Impressao_Verso = ConsultaDataBase(
        this, "Q_Impressao_Verso",
        {"SELECT /*PRG #4163*/ TRIM(T.NUMERO_TITULO) NUMERO_TITULO, TRIM(T.NUMERO_TITULO_BANCO) NUMERO_TITULO_BANCO,",
         "       TRIM(E.CODIGO_ESPECIE) CODIGO_ESPECIE",
         "  FROM KOVRA_FIN.MOVIMENTO_BANCARIO M, KOVRA_FIN.Pagamento_Titulo P, KOVRA_FIN.Titulo_Pagar T,",
         "       KOVRA_FIN.Especie_Titulo E", " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial",
         "   AND P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO",
         "   AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR",
         "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
         " ORDER BY M.Documento, T.SEQUENCIAL_TITULO_PAGAR"});
    // The first half lists the titles paid by the cheque. The second gives a single line from the
    // cheque's EMPENHO when it has no title payment, and the NOT EXISTS keeps the two from both
    // answering for one cheque. The second half does not join the account, so the bank must be
    // bound as codigo_banco besides seq. The final ORDER BY goes by position: 10 is Documento and
    // 11 the title key, so a column added before them shifts the order.
    Q_Impressao = ConsultaDataBase(
        this, "Q_Impressao",
        {"SELECT /*PRG #4163*/ M.Codigo_Especie_Movimento, M.Data, RPAD(T.NUMERO_TITULO, 10) NUMERO_TITULO,",
         "       T.Codigo_Fornecedor, RPAD(KOVRA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 40) Razao_Social,",
         "       M.Nominal, P.Valor_Liquido, B.NOME Nome_Banco, E.Codigo_Especie, M.Documento,",
         "       T.SEQUENCIAL_TITULO_PAGAR",
         "  FROM KOVRA_FIN.MOVIMENTO_BANCARIO M, KOVRA_FIN.Pagamento_Titulo P, KOVRA_FIN.Titulo_Pagar T,",
         "       KOVRA_FIN.Especie_Titulo E, KOVRA_FIN.Conta_Corrente C, KOVRA_FIN.Agencia A, KOVRA_FIN.Banco B",
         " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :seq",
         "   AND P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO",
         "   AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR",
         "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
         "   AND C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE",
         "   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA",
         "   AND B.CODIGO_BANCO = A.CODIGO_BANCO",
         "UNION ALL",
         "SELECT M.Codigo_Especie_Movimento, M.Data, ' -        ' NUMERO_TITULO, 0 Codigo_Fornecedor,",
         "       RPAD(EM.DESCRICAO, 38) Razao_Social, M.Nominal, M.Valor Valor_Liquido, B.NOME Nome_Banco,",
         "       '-' Codigo_Especie, M.Documento, 0 SEQUENCIAL_TITULO_PAGAR",
         "  FROM KOVRA_FIN.MOVIMENTO_BANCARIO M, KOVRA_GER.EMPENHO EM, KOVRA_FIN.Banco B",
         " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :seq",
         "   AND M.CODIGO_ESPECIE_MOVIMENTO = 'CHE'",
         "   AND EM.CODIGO_EMPENHO = M.CODIGO_EMPENHO",
         "   AND B.CODIGO_BANCO = :codigo_banco",
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.pagamento_titulo X",
         "                    WHERE X.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO)",
         " ORDER BY 10, 11"});
}

void TF_Impressao_Cheque_Pelvora::wireEvents() {
    // The three exit handlers are also called directly by the search buttons and the bank lookup,
    // so they must not depend on the focus having moved.
    ED_Banco->OnExit = [this](ui::TObject *s) { ED_BancoExit(s); };
    ED_Agencia->OnExit = [this](ui::TObject *s) { ED_AgenciaExit(s); };
    ED_Conta->OnExit = [this](ui::TObject *s) { ED_ContaExit(s); };
    B_PesquisaBanco->OnClick = [this](ui::TObject *s) { B_PesquisaBancoClick(s); };
    B_PesquisaAgencia->OnClick = [this](ui::TObject *s) { B_PesquisaAgenciaClick(s); };
    B_PesquisaConta->OnClick = [this](ui::TObject *s) { B_PesquisaContaClick(s); };
    B_Consulta->OnClick = [this](ui::TObject *s) { B_ConsultaClick(s); };
    B_Adiciona->OnClick = [this](ui::TObject *s) { B_AdicionaClick(s); };
    B_Modifica->OnClick = [this](ui::TObject *s) { B_ModificaClick(s); };
    B_Exclui->OnClick = [this](ui::TObject *s) { B_ExcluiClick(s); };
    B_SelecionarTodos->OnClick = [this](ui::TObject *s) { B_SelecionarTodosClick(s); };
    B_Recibo->OnClick = [this](ui::TObject *s) { B_ReciboClick(s); };
    B_Verso->OnClick = [this](ui::TObject *s) { B_VersoClick(s); };
    B_Copia->OnClick = [this](ui::TObject *s) { B_CopiaClick(s); };
    B_Relacao->OnClick = [this](ui::TObject *s) { B_RelacaoClick(s); };
    B_Cheque->OnClick = [this](ui::TObject *s) { B_ChequeClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject *s) { DBGrid1DblClick(s); };
}

// The order matters: the work table is created before anything can open it, and the change dialog
// comes last because it binds its fields to this form's data source.
void TF_Impressao_Cheque_Pelvora::FormCreate(ui::TObject *Sender) {
    TF_Single_Form::FormCreate(Sender);
    // These buttons need cheques in the list and wait for habilitaBotoes. B_Adiciona is not among
    // them, as it is the way to fill an empty list.
    for (ui::TSpeedButton *b :
         {B_Cheque, B_Copia, B_Modifica, B_Exclui, B_Recibo, B_Verso, B_Relacao, B_SelecionarTodos})
        b->SetEnabled(false);
    // The title description and the paid-title list are host routines called by their dotted names.
    for (const char *rotina : {"KOVRA_FIN.DESCRICAO_TITULO", "KOVRA_FIN.F_TITULOS_PAGOS_CHEQUE"})
        db::oracle::RegisterRoutine(QLatin1String(rotina));
    TB_Banco->Open();
    // Builds the queue anew at each opening of the form, so it starts from the movements as they
    // are now.
    criaWorkCheque();
    // No account is chosen yet; FiltraWorkCheque turns the filter on later.
    TB_Work_Cheque->SetFiltered(false);
    // Created once and used again for each change, unlike the add and receipt dialogs, which live
    // for a single call.
    F_Modifica = ui::CreateForm<TF_Impressao_Cheque_Modifica_Pelvora>(this);
}

void TF_Impressao_Cheque_Pelvora::FormDestroy(ui::TObject *Sender) {
    TF_Single_Form::FormDestroy(Sender);
    // The table is closed before the drop, since an open dataset would still be reading from it.
    TB_Work_Cheque->Close();
    db::Query drop;
    drop.SetDatabaseName(db::kQueryDatabase);
    drop.SQL.SetText(QStringLiteral("DROP table work_cheque"));
    drop.ExecSQL();
    // The change dialog is freed here, ahead of the form's other components, and the pointer is
    // cleared so that it is not freed twice.
    if (F_Modifica) {
        ui::Free(F_Modifica);
        F_Modifica = nullptr;
    }
}

// On the embedded database the table is a temporary one of this connection: the queue of another
// connection of the same user stays, and a crash leaves nothing behind.
void TF_Impressao_Cheque_Pelvora::criaWorkCheque() {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    // A table that is not temporary outlives a session that ended without FormDestroy, and the
    // CREATE below would then fail on the existing name.
    q.SQL.SetText(QStringLiteral("DROP table work_cheque"));
    try {
        q.ExecSQL();
    } catch (const std::exception &) {
        // no leftover table
    }
    // With no database object the test gives false and the ordinary table is created.
    q.SQL.SetText(SqlCriaWorkCheque(q.database() && q.database()->IsSqlite()));
    q.ExecSQL();
    // Serves the first field of the order set on TB_Work_Cheque.
    q.SQL.SetText(QStringLiteral("CREATE INDEX AK_WORK_CHEQUE_DOCUMENTO ON WORK_CHEQUE(DOCUMENTO)"));
    q.ExecSQL();
    // Takes the unnumbered cheques of every account. The choice of account comes afterwards, in
    // the table's filter and in the conditions on sequencial_conta_corrente, so changing the
    // account needs no new load.
    q.SQL.SetText(SqlEnfileiraWorkCheque() +
                  QStringLiteral(" WHERE codigo_especie_movimento = 'CHE' AND documento = '-'\n"
                                 " ORDER BY documento, nominal, sequencial_movimento_bancario"));
    q.ExecSQL();
}

// ---- bank, agency and account ----

void TF_Impressao_Cheque_Pelvora::ED_BancoExit(ui::TObject *) {
    // The number range belongs to an account. Going back to 0 lets ED_ContaExit propose a fresh
    // number for the account chosen next.
    ED_Inicial->SetValue(0);
    ED_Final->SetValue(999999);
    const qint64 codigo = qint64(ED_Banco->Value());
    // Zero is the blank field, so leaving it empty is not an error and the user can move on.
    if (codigo == 0) return;
    Q_Banco->Close();
    Q_Banco->ParamByName(QStringLiteral("codigo")).SetAsInteger(codigo);
    Q_Banco->Open();
    // An unknown bank ends here, before the agency and account below are touched.
    if (Q_Banco->IsEmpty()) erro(QStringLiteral("Banco Inexistente !"), ED_Banco);
    ED_NomeBanco->SetText(Q_Banco->FieldByName(QStringLiteral("nome")).AsString());
    // Agency and account belong to a bank, so both texts and both keys are cleared. A key left
    // over from the former bank would make the later queries list its cheques.
    ED_Agencia->SetText(QString());
    ED_NomeAgencia->SetText(QString());
    ED_Conta->SetValue(0);
    ED_NomeConta->SetText(QString());
    seq_agencia = 0;
    seq_conta = 0;
    const db::Field &contaBanco = Q_Banco->FieldByName(QStringLiteral("sequencial_conta_corrente"));
    // The bank has no account of its own recorded, so the user fills in the rest.
    if (contaBanco.IsNull()) return;
    Q_ContaBanco->Close();
    Q_ContaBanco->ParamByName(QStringLiteral("conta")).SetAsInteger(contaBanco.AsInteger());
    Q_ContaBanco->Open();
    if (Q_ContaBanco->IsEmpty()) return;
    // The stored account is put through the same handlers as typed input, so names and keys are
    // set in one place. The agency goes first, because ED_ContaExit searches within seq_agencia.
    ED_Agencia->SetText(Q_ContaBanco->FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString());
    ED_AgenciaExit(ED_Agencia);
    // The text becomes a number for the numeric field: '00123' turns into 123, which Q_Conta still
    // matches through its TO_NUMBER.
    ED_Conta->SetValue(Q_ContaBanco->FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().toDouble());
    ED_ContaExit(ED_Conta);
}

void TF_Impressao_Cheque_Pelvora::ED_AgenciaExit(ui::TObject *) {
    // The key is cleared before the lookup, so a blank or unknown code leaves 0 and not the key of
    // the former agency.
    seq_agencia = 0;
    const QString codigo = ED_Agencia->Text().trimmed();
    if (codigo.isEmpty()) return;
    Q_Agencia->Close();
    // The code is searched within the bank now in its field, so the bank has to be filled in
    // first.
    Q_Agencia->ParamByName(QStringLiteral("banco")).SetAsInteger(qint64(ED_Banco->Value()));
    Q_Agencia->ParamByName(QStringLiteral("agencia")).SetAsString(codigo);
    Q_Agencia->Open();
    if (Q_Agencia->IsEmpty()) erro(QStringLiteral("Agência Inexistente !"), ED_Agencia);
    seq_agencia = Q_Agencia->FieldByName(QStringLiteral("sequencial_agencia")).AsInteger();
    ED_NomeAgencia->SetText(Q_Agencia->FieldByName(QStringLiteral("Nome")).AsString());
}

// Turns the typed number into seq_conta, the key on which the list, the total and the add dialog
// depend, and then proposes the first cheque number if none is set.
void TF_Impressao_Cheque_Pelvora::ED_ContaExit(ui::TObject *) {
    seq_conta = 0;
    const qint64 numero = qint64(ED_Conta->Value());
    // A blank account leaves seq_conta at 0, which stands for no account chosen.
    if (numero == 0) return;
    Q_Conta->Close();
    // The number is looked up inside seq_agencia, so the agency must have been resolved before
    // this point.
    Q_Conta->ParamByName(QStringLiteral("agencia")).SetAsInteger(seq_agencia);
    Q_Conta->ParamByName(QStringLiteral("numero")).SetAsInteger(numero);
    Q_Conta->Open();
    if (Q_Conta->IsEmpty()) erro(QStringLiteral("Conta Inexistente !"), ED_Conta);
    ED_NomeConta->SetText(Q_Conta->FieldByName(QStringLiteral("nome")).AsString());
    seq_conta = Q_Conta->FieldByName(QStringLiteral("sequencial_conta_corrente")).AsInteger();
    // A starting number already in the field is kept, whether typed or proposed before.
    // B_ConsultaClick runs this handler again and would otherwise overwrite it.
    if (qint64(ED_Inicial->Value()) != 0) return;
    // The next number after the greatest printed one, the documents read as whole numbers.
    Q_Numero->Close();
    Q_Numero->ParamByName(QStringLiteral("conta")).SetAsInteger(seq_conta);
    Q_Numero->Open();
    // The documents are text, and a MAX over text would put '9' above '10', so they are collected
    // and compared as numbers.
    QStringList documentos;
    for (Q_Numero->First(); !Q_Numero->Eof(); Q_Numero->Next())
        documentos << Q_Numero->FieldByName(QStringLiteral("documento")).AsString();
    Q_Numero->Close();
    // If the greatest number used is 101, the field gets 102.
    ED_Inicial->SetValue(double(MaiorNumeroCheque(documentos) + 1));
}

// Opens the shared search form on the banks, then runs the same lookup as typed input, because
// setting the value from code does not fire the exit event.
void TF_Impressao_Cheque_Pelvora::B_PesquisaBancoClick(ui::TObject *Sender) {
    ED_Banco->SetFocus();
    foundation::TF_PesquisaGlobal &pesquisa = *foundation::F_PesquisaGlobal;
    // The search form is shared between the lookups, so the text left by the previous one is
    // cleared first.
    pesquisa.Query->SQL.Clear();
    pesquisa.Query->SQL.Add(QStringLiteral("SELECT /*PRG #4163*/ CODIGO_BANCO \"Código\", NOME \"Nome do Banco\""));
    pesquisa.Query->SQL.Add(QStringLiteral("  FROM KOVRA_FIN.BANCO"));
    pesquisa.Query->SQL.Add(QStringLiteral(" WHERE NOME like :wordsearch"));
    // The result is the first column of the SELECT, so the code must stay there.
    pesquisa.ResultField = 1;
    pesquisa.WordSearch = true;
    const QVariant codigo = pesquisa.Open();
    // Null means that nothing was chosen, and the field keeps what it had.
    if (codigo.isNull()) return;
    ED_Banco->SetValue(codigo.toDouble());
    ED_BancoExit(Sender);
}

void TF_Impressao_Cheque_Pelvora::B_PesquisaAgenciaClick(ui::TObject *Sender) {
    ED_Agencia->SetFocus();
    foundation::TF_PesquisaGlobal &pesquisa = *foundation::F_PesquisaGlobal;
    pesquisa.Query->SQL.Clear();
    pesquisa.Query->SQL.Add(QStringLiteral("SELECT /*PRG #4163*/ Codigo_Agencia \"Código\", Nome \"Nome\""));
    pesquisa.Query->SQL.Add(QStringLiteral("  FROM KOVRA_FIN.Agencia"));
    pesquisa.Query->SQL.Add(QStringLiteral(" WHERE Codigo_Banco = :banco AND Nome like :wordsearch"));
    pesquisa.Query->SQL.Add(QStringLiteral(" ORDER BY Codigo_Agencia"));
    // The parameter exists only once the complete text is in place, so it is bound after the last
    // line is added.
    pesquisa.Query->ParamByName(QStringLiteral("banco")).SetAsInteger(qint64(ED_Banco->Value()));
    pesquisa.ResultField = 1;
    pesquisa.WordSearch = true;
    const QVariant codigo = pesquisa.Open();
    if (codigo.isNull()) return;
    ED_Agencia->SetText(codigo.toString());
    // Finds the agency again by its code, which sets seq_agencia and the name.
    ED_AgenciaExit(Sender);
}

// Offers only accounts of the resolved agency that belong to the current company, so an agency has
// to be chosen before the search is of use.
void TF_Impressao_Cheque_Pelvora::B_PesquisaContaClick(ui::TObject *Sender) {
    ED_Conta->SetFocus();
    foundation::TF_PesquisaGlobal &pesquisa = *foundation::F_PesquisaGlobal;
    pesquisa.Query->SQL.Clear();
    pesquisa.Query->SQL.Add(QStringLiteral("SELECT /*PRG #4163*/ Numero_Conta \"Nro. da Conta\", Nome \"Nome\""));
    pesquisa.Query->SQL.Add(QStringLiteral("  FROM KOVRA_FIN.Conta_Corrente"));
    pesquisa.Query->SQL.Add(QStringLiteral(" WHERE sequencial_agencia = :agencia AND codigo_empresa = :empresa"));
    pesquisa.Query->SQL.Add(QStringLiteral("   AND Nome like :wordsearch"));
    pesquisa.Query->SQL.Add(QStringLiteral(" ORDER BY Numero_Conta"));
    pesquisa.Query->ParamByName(QStringLiteral("agencia")).SetAsInteger(seq_agencia);
    pesquisa.Query->ParamByName(QStringLiteral("empresa")).SetValue(foundation::EmpresaAtual());
    pesquisa.ResultField = 1;
    pesquisa.WordSearch = true;
    const QVariant numero = pesquisa.Open();
    if (numero.isNull()) return;
    // The number comes back as text and goes through a string to the numeric field, as in
    // ED_BancoExit.
    ED_Conta->SetValue(numero.toString().toDouble());
    ED_ContaExit(Sender);
}

// ---- the queue ----

void TF_Impressao_Cheque_Pelvora::FiltraWorkCheque() {
    // The table is closed while its filter changes and comes back with the new rows, placed on the
    // first one.
    TB_Work_Cheque->Close();
    // For seq_conta 12 the filter reads (imprime = 1) and (sequencial_conta_corrente = 12). The
    // key is an integer, so it needs no quoting.
    TB_Work_Cheque->SetFilter(QStringLiteral("(imprime = 1) and (sequencial_conta_corrente = ") +
                              QString::number(seq_conta) + QStringLiteral(")"));
    TB_Work_Cheque->SetFiltered(true);
    TB_Work_Cheque->Open();
}

// Call this after the table has been filtered and opened: a closed or empty table turns the
// buttons off.
void TF_Impressao_Cheque_Pelvora::habilitaBotoes() {
    const bool linhas = TB_Work_Cheque->Active() && !TB_Work_Cheque->IsEmpty();
    for (ui::TSpeedButton *b :
         {B_Cheque, B_Copia, B_Modifica, B_Exclui, B_Recibo, B_Verso, B_Relacao, B_SelecionarTodos})
        b->SetEnabled(linhas);
}

// The filter comes first because the buttons depend on the rows it leaves. Call this after any
// change to the queue or the account, so that grid, buttons and total agree.
void TF_Impressao_Cheque_Pelvora::AtualizaTela() {
    FiltraWorkCheque();
    habilitaBotoes();
    Q_Total->Close();
    // This value stays bound to the query, and B_ModificaClick reopens it without setting it
    // again.
    Q_Total->ParamByName(QStringLiteral("conta")).SetAsInteger(seq_conta);
    Q_Total->Open();
    ED_Total->SetText(
        rtl::FormatFloat(QStringLiteral("###,###,##0.00"), Q_Total->FieldByName(QStringLiteral("TOTAL")).AsFloat()));
}

void TF_Impressao_Cheque_Pelvora::B_ConsultaClick(ui::TObject *Sender) {
    // The account is resolved again before the list is read. If the number is unknown, the lookup
    // aborts and the list on screen stays as it was.
    ED_ContaExit(Sender);
    AtualizaTela();
}

void TF_Impressao_Cheque_Pelvora::B_AdicionaClick(ui::TObject *) {
    // The dialog can be opened before any query has been run, when the table is still closed.
    if (!TB_Work_Cheque->Active()) TB_Work_Cheque->Open();
    auto *dialogo = ui::CreateForm<TF_Impressao_Cheque_Adiciona_Pelvora>(this);
    // Frees the dialog on every way out of the function, an exception from ShowModal included.
    struct Libera {
        ui::Form *form;
        ~Libera() { ui::Free(form); }
    } libera{dialogo};
    dialogo->ShowModal();
    // Runs whatever the dialog returns: its OK button queues cheques while it is open, so closing
    // it with Cancela does not undo them.
    AtualizaTela();
}

void TF_Impressao_Cheque_Pelvora::B_ModificaClick(ui::TObject *) {
    // The change goes to the current row of the work table, which must be open and have rows.
    if (TB_Work_Cheque->Active() && !TB_Work_Cheque->IsEmpty()) F_Modifica->AlteraRegistro(TB_Work_Cheque);
    // Relies on the conta bound by the last AtualizaTela, which has always run by then, because
    // only its call to habilitaBotoes enables this button.
    Q_Total->Close();
    Q_Total->Open();
    ED_Total->SetText(
        rtl::FormatFloat(QStringLiteral("###,###,##0.00"), Q_Total->FieldByName(QStringLiteral("TOTAL")).AsFloat()));
}

// Goes through the button's state, so a double click does nothing while the list is empty or not
// yet queried.
void TF_Impressao_Cheque_Pelvora::DBGrid1DblClick(ui::TObject *Sender) {
    if (B_Modifica->Enabled()) B_ModificaClick(Sender);
}

// Takes the cheque out of the queue only. Its movement stays, so an unnumbered one is offered
// again by the add dialog.
void TF_Impressao_Cheque_Pelvora::B_ExcluiClick(ui::TObject *) {
    DBGrid1->SetFocus();
    if (ui::MessageDlg(QStringLiteral("Deseja excluir o registro ?"), ui::TMsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) == ui::mrYes)
        TB_Work_Cheque->Delete();
    // Also runs after a No, which merely reads the same rows again.
    AtualizaTela();
}

void TF_Impressao_Cheque_Pelvora::B_SelecionarTodosClick(ui::TObject *) {
    // Record numbers start at 1, so with 3 cheques rows 1, 2 and 3 are selected and the end is
    // included.
    for (int linha = 1; linha <= TB_Work_Cheque->RecordCount(); ++linha) DBGrid1->engine().SelectRecNo(linha, true);
}

void TF_Impressao_Cheque_Pelvora::B_ReciboClick(ui::TObject *) {
    // Receipts are made for the selected rows, so without a selection there is nothing to do and
    // the dialog is not created.
    if (DBGrid1->SelectedRows().isEmpty()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"),
                       ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    auto *dialogo = ui::CreateForm<TF_Relatorio_Recibo>(this);
    // Same guard as in B_AdicionaClick: the dialog is freed even when ShowModal ends with an
    // exception.
    struct Libera {
        ui::Form *form;
        ~Libera() { ui::Free(form); }
    } libera{dialogo};
    dialogo->ShowModal();
}

// ---- the movement lists ----

QString TF_Impressao_Cheque_Pelvora::ClausulaIn(const QString &Coluna, const QList<qint64> &Chaves) {
    // Three keys with the column M.ID give M.ID IN (:m0, :m1, :m2). The list needs at least one
    // key, as an empty one would give IN (), which Oracle rejects.
    QStringList marcas;
    for (int i = 0; i < Chaves.size(); ++i) marcas << QStringLiteral(":m%1").arg(i);
    return Coluna + QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Fills the parameters made by ClausulaIn, numbered the same way from m0. Pass the same list to
// both, and set the query's text before calling this.
void TF_Impressao_Cheque_Pelvora::BindChaves(db::Query &Query, const QList<qint64> &Chaves) {
    for (int i = 0; i < Chaves.size(); ++i) Query.ParamByName(QStringLiteral("m%1").arg(i)).SetAsInteger(Chaves[i]);
}

// Reads a plain list of numbers parted by commas: "12, 15,,20" gives 12, 15 and 20, as blanks are
// trimmed and empty pieces skipped. A piece that is not a number becomes 0, so the text must hold
// the keys alone, without the column or the IN.
QList<qint64> TF_Impressao_Cheque_Pelvora::ChavesDaClausula(const QString &Clausula) {
    QList<qint64> chaves;
    for (const QString &c : Clausula.split(QLatin1Char(','), Qt::SkipEmptyParts)) chaves << c.trimmed().toLongLong();
    return chaves;
}

} // namespace kf::payables

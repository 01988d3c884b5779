/*
 * Picks cheques of the account chosen in the cheque print and puts them in its work_cheque queue,
 * one at a time. The radio group selects between two queries, one for cheques without a number and
 * one for numbered cheques in a period, and the grid shows whichever was run last. OK writes the
 * current row to the queue, then refreshes the cheque print's table and the open queries. The
 * account and the table are reached through the global F_Impressao_Cheque_Pelvora, which must be
 * set while this dialog is in use.
 */
#include "payables/cheques/U_Impressao_Cheque_Adiciona_Pelvora.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/cheques/U_Impressao_Cheque_Pelvora.h"

namespace kf::payables {

namespace {

// Both lists share this text and differ by filtro, which lands between two conditions: it must
// start with AND and end with a line break. The NOT EXISTS hides cheques queued with imprime = 1,
// while a queue row with another value leaves its cheque on offer.
db::Query *consulta(ui::Component *owner, const char *nome, const QString &filtro) {
    auto *q = new db::Query(owner); // the owner frees it
    q->SetName(QLatin1String(nome));
    q->SetDatabaseName(db::kQueryDatabase);
    q->SQL.SetText(
        QStringLiteral("SELECT /*PRG #4163*/ M.DOCUMENTO, M.NOMINAL, M.VALOR, M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                       "  FROM KOVRA_FIN.Movimento_Bancario M\n"
                       " WHERE M.Codigo_Especie_Movimento = 'CHE'\n") +
        filtro +
        QStringLiteral("   AND M.SEQUENCIAL_CONTA_CORRENTE = :conta\n"
                       "   AND NOT EXISTS (SELECT 1 FROM work_cheque W\n"
                       "                    WHERE W.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                       "                      AND W.imprime = 1)\n"
                       " ORDER BY M.documento, M.SEQUENCIAL_MOVIMENTO_BANCARIO"));
    return q;
}

// Does not return to the caller: the abort raises an exception. The checks in B_ConsultaClick rely
// on this and have no else.
void erro(const QString &texto, ui::Control *foco) {
    ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK);
    if (foco) foco->SetFocus();
    rtl::Abort();
}

} // namespace

TF_Impressao_Cheque_Adiciona_Pelvora::TF_Impressao_Cheque_Adiciona_Pelvora(ui::Component *owner)
    : foundation::TF_Single_Form(owner) {
    createControls();
    RG_Cheques->OnClick = [this](ui::TObject *s) { RG_ChequesClick(s); };
    B_Consulta->OnClick = [this](ui::TObject *s) { B_ConsultaClick(s); };
    B_OK->OnClick = [this](ui::TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject *s) { B_CancelaClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject *s) { DBGrid1DblClick(s); };
}

void TF_Impressao_Cheque_Adiciona_Pelvora::createControls() {
    SetName(QStringLiteral("F_Impressao_Cheque_Adiciona_Pelvora"));
    SetCaption(QStringLiteral("Adicionar Cheques"));
    SetClientSize(560, 400);
    B_Sair->SetVisible(false);
    B_OK = foundation::BotaoBarra(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"),
                                  QStringLiteral("Adiciona o cheque à impressão"));
    B_Cancela = foundation::BotaoBarra(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"),
                                       QStringLiteral("Fecha a tela"));
    Panel_Consulta = Coloca<ui::TPanel>(this, this, "Panel_Consulta", 0, 37, 560, 363);
    Panel_Consulta->SetAlign(ui::TAlign::alClient);
    Panel_Consulta->SetCaption(QString());
    RG_Cheques = Coloca<ui::TRadioGroup>(this, Panel_Consulta, "RG_Cheques", 8, 6, 140, 62);
    RG_Cheques->SetItems({QStringLiteral("Não Impressos"), QStringLiteral("Impressos")});
    // The first item is preselected, and the dates start disabled below to match it, as
    // RG_ChequesClick would leave them.
    RG_Cheques->SetItemIndex(0);
    Label_Periodo = Rotulo(this, Panel_Consulta, "Label_Periodo", QStringLiteral("Período"), 160, 10);
    DE_Inicial = Coloca<ui::TDateEdit>(this, Panel_Consulta, "DE_Inicial", 160, 28, 100, 21);
    DE_Final = Coloca<ui::TDateEdit>(this, Panel_Consulta, "DE_Final", 268, 28, 100, 21);
    DE_Inicial->SetEnabled(false);
    DE_Final->SetEnabled(false);
    B_Consulta = Botao(this, Panel_Consulta, "B_Consulta", QStringLiteral("Executa a consulta"), 380, 26, 130);

    // A cheque that has no number yet carries '-' as its document.
    Q_Nao_Impresso = consulta(this, "Q_Nao_Impresso", QStringLiteral("   AND M.Documento = '-'\n"));
    // The period is compared with the movement's own date, and BETWEEN includes both ends.
    Q_Impresso = consulta(this, "Q_Impresso",
                          QStringLiteral("   AND M.Documento <> '-'\n"
                                         "   AND M.data BETWEEN :inicial AND :final\n"));
    DS_Consulta = new db::DataSource(this); // the form frees it
    DS_Consulta->SetDataSet(Q_Nao_Impresso);

    DBGrid1 = Coloca<ui::TDBGrid>(this, Panel_Consulta, "DBGrid1", 8, 76, 544, 280);
    DBGrid1->SetDataSource(DS_Consulta);
    // Row selection without multiple selection: each OK handles the one current cheque.
    DBGrid1->SetOptions(ui::dgTitles | ui::dgIndicator | ui::dgColumnResize | ui::dgColLines | ui::dgRowLines |
                        ui::dgTabs | ui::dgRowSelect | ui::dgAlwaysShowSelection);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Nº"), 90);
    DBGrid1->AddColumn(QStringLiteral("NOMINAL"), QStringLiteral("Nominal"), 300);
    DBGrid1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 110).DisplayFormat =
        QStringLiteral("###,###,##0.00");
    DBGrid1->ApplyColumns();
    // Nothing has been queried yet, so there is no row to add.
    B_OK->SetEnabled(false);
}

// OK needs an open query with at least one row; this is called again after each step that changes
// what the grid shows.
void TF_Impressao_Cheque_Adiciona_Pelvora::habilitaOK() {
    db::DataSet *q = DS_Consulta->DataSet();
    B_OK->SetEnabled(q && q->Active() && !q->IsEmpty());
}

// Going back to the unnumbered cheques clears the dates to 0, the value B_ConsultaClick takes as
// blank. The list itself changes only when the query button is pressed.
void TF_Impressao_Cheque_Adiciona_Pelvora::RG_ChequesClick(ui::TObject *) {
    const bool impressos = RG_Cheques->ItemIndex() == 1;
    if (!impressos) {
        DE_Inicial->SetDate(0);
        DE_Final->SetDate(0);
    }
    DE_Inicial->SetEnabled(impressos);
    DE_Final->SetEnabled(impressos);
}

// The account is read from the cheque print at every opening. Only Q_Impresso has the parameters
// inicial and final, so the query is recognised by its address before they are set.
void TF_Impressao_Cheque_Adiciona_Pelvora::reabre(db::Query &q) {
    q.Close();
    q.ParamByName(QStringLiteral("conta")).SetAsInteger(F_Impressao_Cheque_Pelvora->seq_conta);
    if (&q == Q_Impresso) {
        q.ParamByName(QStringLiteral("inicial")).SetAsDateTime(DE_Inicial->Date());
        q.ParamByName(QStringLiteral("final")).SetAsDateTime(DE_Final->Date());
    }
    q.Open();
}

void TF_Impressao_Cheque_Adiciona_Pelvora::B_ConsultaClick(ui::TObject *) {
    db::Query *q = Q_Nao_Impresso;
    if (RG_Cheques->ItemIndex() == 1) {
        // The period is checked for numbered cheques only; the other list has no dates. Equal
        // dates pass and give a period of one day.
        if (DE_Inicial->Date() == 0 || DE_Final->Date() == 0)
            erro(QStringLiteral("Período inicial e/ou final não pode ficar em branco !"), DE_Inicial);
        if (DE_Final->Date() < DE_Inicial->Date())
            erro(QStringLiteral("Período inicial não pode ser maior que o final !"), DE_Inicial);
        q = Q_Impresso;
    }
    reabre(*q);
    // The grid is switched after the query has opened, so a refused period leaves the former list
    // in place.
    DS_Consulta->SetDataSet(q);
    habilitaOK();
}

// There are three cases by the cheque's queue row: with none it is inserted, with imprime other
// than 1 it is set back to 1, and with 1 the user is told that it is already there.
void TF_Impressao_Cheque_Adiciona_Pelvora::B_OKClick(ui::TObject *) {
    db::DataSet *atual = DS_Consulta->DataSet();
    if (!atual || !atual->Active() || atual->IsEmpty()) return;
    const qint64 movimento = atual->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsInteger();
    db::Query fila;
    fila.SetDatabaseName(db::kQueryDatabase);
    fila.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4163*/ imprime FROM work_cheque WHERE sequencial_movimento_bancario = :sequencial"));
    fila.ParamByName(QStringLiteral("sequencial")).SetAsInteger(movimento);
    fila.Open();
    const bool existe = !fila.IsEmpty();
    // existe is tested first, so the field is read only when there is a row.
    const bool naFila = existe && fila.FieldByName(QStringLiteral("imprime")).AsInteger() == 1;
    // The same query object is used again for the write, so it is closed before its text is
    // replaced.
    fila.Close();
    if (naFila) {
        ui::MessageDlg(QStringLiteral("Este registro já existe !"), ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    if (existe)
        fila.SQL.SetText(QStringLiteral(
            "UPDATE /*PRG #4163*/ work_cheque SET imprime = 1 WHERE sequencial_movimento_bancario = :sequencial"));
    else
        fila.SQL.SetText(SqlEnfileiraWorkCheque() +
                         QStringLiteral(" WHERE sequencial_movimento_bancario = :sequencial"));
    // The new text has its own parameter of the same name, so the value is bound a second time.
    fila.ParamByName(QStringLiteral("sequencial")).SetAsInteger(movimento);
    fila.ExecSQL();

    TF_Impressao_Cheque_Pelvora &cheques = *F_Impressao_Cheque_Pelvora;
    // The row was written by a separate query, so the cheque print's table must be reopened to
    // show it.
    cheques.TB_Work_Cheque->Close();
    cheques.TB_Work_Cheque->Open();
    // Only lists already opened are read again. The cheque just queued now meets the NOT EXISTS
    // test and drops out, so OK goes off if it was the last one shown.
    for (db::Query *q : {Q_Nao_Impresso, Q_Impresso})
        if (q->Active()) reabre(*q);
    habilitaOK();
}

void TF_Impressao_Cheque_Adiciona_Pelvora::B_CancelaClick(ui::TObject *) { SetModalResult(ui::mrCancel); }

// Follows the button's state, so a double click on an empty list does nothing.
void TF_Impressao_Cheque_Adiciona_Pelvora::DBGrid1DblClick(ui::TObject *Sender) {
    if (B_OK->Enabled()) B_OKClick(Sender);
}

} // namespace kf::payables

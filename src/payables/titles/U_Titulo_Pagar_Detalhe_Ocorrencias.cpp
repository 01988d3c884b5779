// The title editor's occurrences ("Ocorrências"): the rows, their grid and menu, the add and delete
// actions with their rules, and the title reloaded after each, as the database changed it.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

namespace kf::payables {

// Runs the occurrences tab from construction to deletion. createOcorrencias builds the editable
// query, the grid and its menu, and must run before wireOcorrencias, which dereferences them to
// attach clicks and dataset events. The add and delete buttons hand Q_HistoricoOcorrencia to
// F_Ocorrencia; the query's own events then fill a new row and veto a post or a delete by raising
// rtl::Abort. After either action the title is reread and put back in edit. MainTable supplies the
// title number that ties the rows to the title.
void TF_Titulo_Pagar_Detalhe::createOcorrencias() {
    ui::TTabSheet *p = TabSheet5;
    // The outer join on L keeps occurrences that have no logistics row; their
    // id_ocorrencia_logistica comes back null, which the delete button relies on. BeforeDelete
    // reads SEQUENCIAL_NOTA_ENTRADA, ORIGEM and DATA_CRIACAO, and these reach the row only through
    // H.*, so narrowing that list would break it. The UPDATE leaves DATA_CRIACAO out, so an edit
    // cannot change the creation order that the deletion rule compares.
    const ConsultaEditavel c = CriaConsultaEditavel(
        this, "Q_HistoricoOcorrencia",
        {"SELECT /*PRG #4044*/ H.*, O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,",
         "       SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, L.id_ocorrencia_logistica",
         "  FROM KOVRA_FIN.HISTORICO_OCORRENCIA H, KOVRA_FIN.OCORRENCIA_PAGAR O, kovra_fin.ocorrencia_logistica L",
         " WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar",
         "   AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR",
         "   AND L.ID_HISTORICO_OCORRENCIA(+) = H.ID_HISTORICO_OCORRENCIA",
         " ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR"},
        {"INSERT INTO KOVRA_FIN.HISTORICO_OCORRENCIA",
         "  (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO,",
         "   OBSERVACAO, DATA_CRIACAO)",
         "VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO,",
         "        :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)"},
        {"UPDATE KOVRA_FIN.HISTORICO_OCORRENCIA",
         "   SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,",
         "       DATA = :DATA, USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO",
         " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"},
        {"DELETE FROM KOVRA_FIN.HISTORICO_OCORRENCIA",
         " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"});
    Q_HistoricoOcorrencia = c.query;
    Upd_HistoricoOcorrencia = c.update;
    DS_HistoricoOcorrencia = c.source;

    // The observation column shows the 250-character cut made by the SELECT, while the rules below
    // read the whole OBSERVACAO.
    DBGrid4 = GradeLeitura(this, p, "DBGrid4", DS_HistoricoOcorrencia,
                           {{"ID_HISTORICO_OCORRENCIA", "Id", 50},
                            {"DATA", "Data", 83},
                            {"USUARIO", "Usuário", 106},
                            {"ID_OCORRENCIA_PAGAR", "Ocorrência", 75},
                            {"DESCRICAO_OCORRENCIA", "Descrição", 233},
                            {"COMPLEMENTO", "Complemento", 109},
                            {"OBSERVACAO_MOSTRAR", "Observação", 184}});
    DBGrid4->SetBounds(8, 40, 980, 300);
    PopupMenu_Ocorrencia = new ui::TPopupMenu(this); // the form frees it
    PopupMenu_Ocorrencia->SetName(QStringLiteral("PopupMenu_Ocorrencia"));
    Adiciona2 = PopupMenu_Ocorrencia->AddItem(QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"),
                                              ui::ShortCut(ui::VK_INSERT, 0));
    // Deleting needs Ctrl+Delete, whereas adding takes a plain Insert, so a stray Delete key in
    // the grid does not start a deletion.
    Exclui2 = PopupMenu_Ocorrencia->AddItem(QStringLiteral("Exclui2"), QStringLiteral("Exclui"),
                                            ui::ShortCut(ui::VK_DELETE, ui::ssCtrl));
    DBGrid4->SetPopupMenu(PopupMenu_Ocorrencia);
}

void TF_Titulo_Pagar_Detalhe::wireOcorrencias() {
    b_AdicionaOcorrencia->OnClick = [this](ui::TObject *s) { b_add_ocorrenciaClick(s); };
    b_ExcluiOcorrencia->OnClick = [this](ui::TObject *s) { b_del_ocorrenciaClick(s); };
    // The menu items get handlers of their own instead of the buttons' ones, because they must
    // first look at whether the button is enabled.
    Adiciona2->OnClick = [this](ui::TObject *s) { Adiciona2Click(s); };
    Exclui2->OnClick = [this](ui::TObject *s) { Exclui2Click(s); };
    db::Query &q = *Q_HistoricoOcorrencia;
    // These events belong to the query, so the defaults and the vetoes apply to whatever code
    // inserts, posts or deletes through it, the F_Ocorrencia dialog included.
    q.AfterInsert = [this](db::DataSet *d) { Q_HistoricoOcorrenciaAfterInsert(d); };
    q.BeforePost = [this](db::DataSet *d) { Q_HistoricoOcorrenciaBeforePost(d); };
    q.BeforeDelete = [this](db::DataSet *d) { Q_HistoricoOcorrenciaBeforeDelete(d); };
}

// Binds the query to the title now in MainTable. The query is closed first because a new parameter
// value takes effect only when it is opened again. With a null title number the equality in the
// WHERE matches nothing, and the grid comes up empty.
void TF_Titulo_Pagar_Detalhe::ReabreOcorrencias() {
    Q_HistoricoOcorrencia->Close();
    Q_HistoricoOcorrencia->ParamByName(QStringLiteral("sequencial_titulo_pagar"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_HistoricoOcorrencia->Open();
}

void TF_Titulo_Pagar_Detalhe::AbreConsultasCustoOcorrencias() {
    ReabreCusto();
    ReabreTotalCusto();
    ReabreOcorrencias();
}

// The shortcut and the menu do not go through the button, so its enabled state is tested here;
// otherwise Insert would add a row while the button is greyed out.
void TF_Titulo_Pagar_Detalhe::Adiciona2Click(ui::TObject *Sender) {
    if (b_AdicionaOcorrencia->Enabled()) b_add_ocorrenciaClick(Sender);
}

// Same guard as for adding: a disabled delete button also blocks Ctrl+Delete.
void TF_Titulo_Pagar_Detalhe::Exclui2Click(ui::TObject *Sender) {
    if (b_ExcluiOcorrencia->Enabled()) b_del_ocorrenciaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(ui::TObject *) {
    db::Query *t = MainTable;
    // An empty DATA_BAIXA marks the title as still open.
    const bool aberto = t->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    // A title being inserted is saved whatever its DATA_BAIXA, since the occurrence refers to it
    // by number and needs the row to exist. One in Edit is saved only while open: with DATA_BAIXA
    // filled, Gravar is skipped.
    if ((aberto && t->State() == db::DataSetState::Edit) || t->State() == db::DataSetState::Insert) Gravar(t);
    F_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    RecarregaTitulo();
    // The reload may leave the title out of edit, so the edit state is restored for the user to
    // carry on.
    if (!emEdicao()) t->Edit();
    // Opening the query again brings the rows back in DATA_CRIACAO order, with the joined
    // description of the new one.
    ReabreOcorrencias();
}

// Lets a deletion through in stages: there must be a row, the user must hold the general right,
// then the right to this kind of occurrence, and the row must not belong to a logistics
// occurrence. The ordering rule comes later, in BeforeDelete, once the delete itself is attempted.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(ui::TObject *) {
    db::Query *t = MainTable;
    db::Query &o = *Q_HistoricoOcorrencia;
    if (o.IsEmpty()) return;
    const QString usuario = foundation::UsuarioBanco();
    db::Query d;
    d.SetDatabaseName(db::kQueryDatabase);
    // One round trip answers both permission questions: the flag from the employee's row and the
    // package function's answer for this kind of occurrence. A user without a row in FUNCIONARIO
    // gets an empty result, whatever the function would say.
    d.SQL.Assign({QStringLiteral("SELECT  PERMITE_EXCLUIR_OCORRENCIA,"),
                  QStringLiteral("        KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:id_ocorrencia_pagar) "
                                 "PERMISSAO_USUARIO"),
                  QStringLiteral("  FROM KOVRA_RH.FUNCIONARIO"), QStringLiteral(" WHERE USERNAME = :usuario")});
    d.ParamByName(QStringLiteral("id_ocorrencia_pagar"))
        .SetValue(o.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    // Trimmed because surrounding blanks would make the equality on USERNAME fail and look like a
    // missing permission.
    d.ParamByName(QStringLiteral("usuario")).SetAsString(rtl::Trim(usuario));
    d.Open();
    // No employee row is treated just like a flag of 0: the deletion is refused.
    if (d.IsEmpty() || d.FieldByName(QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA")).AsFloat() == 0) {
        ui::MessageDlg(QString::fromUtf8("Usuário não possui permissão para excluir a Ocorrência !"),
                       ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    if (d.FieldByName(QStringLiteral("PERMISSAO_USUARIO")).AsFloat() == 0) {
        ui::MessageDlg(QString::fromUtf8("Operação não permitida! Usuário: \"") + usuario +
                           QString::fromUtf8("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
                       ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    // Pending changes of an open title are written before the deletion, because RecarregaTitulo
    // rereads the row afterwards.
    if (t->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && t->State() == db::DataSetState::Edit) Gravar(t);
    const double logistica = o.FieldByName(QStringLiteral("id_ocorrencia_logistica")).AsFloat();
    // An id such as 57 means the logistics screen owns the occurrence, so it is refused here and
    // the message quotes 57. Rows without a logistics match do not exceed 0 and go on.
    if (logistica > 0) {
        ui::MessageDlg(QString::fromUtf8("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (") +
                           o.FieldByName(QStringLiteral("id_ocorrencia_logistica")).AsString() +
                           QString::fromUtf8("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
                       ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    // Deleting through this query fires Q_HistoricoOcorrenciaBeforeDelete, which can still stop
    // it.
    F_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    RecarregaTitulo();
    if (!emEdicao()) t->Edit();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(db::DataSet *DataSet) {
    db::DataSet &o = *DataSet;
    // The server's clock is read once for both dates, so they cannot fall on different days around
    // midnight. At 14:35, DATA gets the day alone and DATA_CRIACAO keeps the 14:35.
    const rtl::TDateTime agora = foundation::DataServidor();
    // The key is drawn as soon as the row is inserted, not when it is posted, so an abandoned
    // insert leaves a gap in the sequence.
    o.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"))
        .SetAsFloat(foundation::ProximoValorSequencia(QStringLiteral("kovra_fin.sq_historico_ocorrencia")));
    o.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    o.FieldByName(QStringLiteral("USUARIO")).SetAsString(foundation::UsuarioBanco());
    o.FieldByName(QStringLiteral("DATA")).SetAsDateTime(rtl::DateOf(agora));
    // The time part matters: it sorts the grid and decides which occurrence counts as the latest
    // when one is deleted.
    o.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsDateTime(agora);
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(db::DataSet *DataSet) {
    db::DataSet &o = *DataSet;
    // The dialog may not exist or its edit may be unable to take the focus, so both are tested
    // before the focus moves.
    auto focaOcorrencia = [this] {
        if (F_Ocorrencia && F_Ocorrencia->DBEdit1->CanFocus()) F_Ocorrencia->DBEdit1->SetFocus();
    };
    const auto tipo = LeTipoOcorrencia(o.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    // When the lookup finds no kind, tipo is empty and the permission test is skipped; the row
    // still has to pass the Complemento test.
    if (tipo && tipo->PERMISSAO_USUARIO == 0) {
        ui::MessageDlg(MensagemSemPermissaoOcorrencia(foundation::UsuarioBanco(), tipo->DESCRICAO),
                       ui::TMsgDlgType::mtError, ui::mbOK);
        focaOcorrencia();
        // Abort raises a silent exception, so the post stops without a second message and the row
        // is not written.
        rtl::Abort();
    }
    // Trimming makes a Complemento of blanks count as missing.
    if (rtl::Trim(o.FieldByName(QStringLiteral("COMPLEMENTO")).AsString()).isEmpty()) {
        ui::MessageDlg(QStringLiteral("Por Favor informe o Complemento!"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        focaOcorrencia();
        rtl::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(db::DataSet *DataSet) {
    db::DataSet &o = *DataSet;
    // All three marks must be present for the row to count as generated by the fixed-day due date
    // rule. If one is missing, for example an observation that does not start with "(CVF)", the
    // row goes on to the ordering check.
    if (!o.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull() &&
        o.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A") &&
        o.FieldByName(QStringLiteral("OBSERVACAO")).AsString().startsWith(QLatin1String("(CVF)"))) {
        ui::MessageDlg(
            QString::fromUtf8("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra "
                              "de Vencimento em dias Fixo. Por favor verifique."),
            ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    db::Query a;
    a.SetDatabaseName(db::kQueryDatabase);
    // ULTIMA is the newest creation time among this title's occurrences whose kind updates the
    // title; occurrences of other kinds do not enter the MAX.
    a.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ O.ATUALIZA_TITULO,"),
                  QStringLiteral("       (SELECT MAX(H.DATA_CRIACAO)"),
                  QStringLiteral("          FROM KOVRA_FIN.HISTORICO_OCORRENCIA H, KOVRA_FIN.OCORRENCIA_PAGAR P"),
                  QStringLiteral("         WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
                  QStringLiteral("           AND P.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
                  QStringLiteral("           AND P.ATUALIZA_TITULO = 1) ULTIMA"),
                  QStringLiteral("  FROM KOVRA_FIN.OCORRENCIA_PAGAR O"),
                  QStringLiteral(" WHERE O.ID_OCORRENCIA_PAGAR = :id_ocorrencia_pagar")});
    a.ParamByName(QStringLiteral("sequencial_titulo_pagar"))
        .SetValue(o.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    a.ParamByName(QStringLiteral("id_ocorrencia_pagar"))
        .SetValue(o.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    a.Open();
    // Kinds that do not update the title can be deleted in any order.
    if (a.IsEmpty() || a.FieldByName(QStringLiteral("ATUALIZA_TITULO")).AsInteger() != 1) return;
    // Enforces last in, first out. With updating occurrences created at 10:00, 10:05 and 10:10,
    // only the 10:10 row equals ULTIMA and may go; once it is deleted, the 10:05 row becomes the
    // latest. A non-updating one created at 10:12 does not get in the way.
    if (a.FieldByName(QStringLiteral("ULTIMA")).AsFloat() == o.FieldByName(QStringLiteral("DATA_CRIACAO")).AsFloat())
        return;
    ui::MessageDlg(
        QString::fromUtf8("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                          "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última "
                          "criada deverá ser a primeira a ser excluída."),
        ui::TMsgDlgType::mtError, ui::mbOK);
    rtl::Abort();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoCancelamentoAfterOpen(db::DataSet *DataSet) {
    // Affects display only: the zeros in the mask force at least one integer digit and two
    // decimals, and the stored value is unchanged.
    DataSet->FieldByName(QStringLiteral("VALOR")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
}

} // namespace kf::payables

// The title editor's cost split ("Distribuição Financeira"): the rows and their totals, the add,
// change and delete actions with the user's rights, the rate-table selector, the split check and the
// regeneration of an invoice title's split.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_PesquisaGlobal5.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/instalments/U_GerarParcelasContasPagar.h"

#include <QStringList>

namespace kf::payables {

namespace {

// Builds and drives the cost-split tab of the title form. createCusto makes the queries and
// controls and wireCusto then hangs handlers on them, so it must run second. The add, change and
// delete buttons pass the rights check before they hand the row to F_Custo, and posting a row runs
// the split rules first. Whenever the totals query reopens, its AfterOpen refreshes the amount
// still to distribute, here and in F_Custo. Both queries are keyed by the SEQUENCIAL_TITULO_PAGAR
// of MainTable's current row. The two paths that call a stored procedure change rows behind the
// grid, so they end in ReabreCusto.
QString usuarioSessao() { return rtl::Trim(foundation::UsuarioBanco()); }

// Reads the first column of the first row, keeping two cases apart: no row for the user gives
// nullopt, while a row with a null column gives 0.0. The statement must contain a :usuario
// parameter, since it is set unconditionally.
std::optional<double> umValor(const QStringList &sql, const QString &usuario) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign(sql);
    q.ParamByName(QStringLiteral("usuario")).SetAsString(usuario);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return q.Fields(0).IsNull() ? 0.0 : q.Fields(0).AsFloat();
}

} // namespace

// Supplies the verb for the refusal sentences. Only 0 and 1 are tested, so any other code reads as
// a deletion; the buttons pass 0, 1 and 2.
QString AcaoDistribuicao(int Acao) {
    switch (Acao) {
    case 0: return QStringLiteral("adicionar");
    case 1: return QStringLiteral("alterar");
    default: return QStringLiteral("excluir");
    }
}

// Gathers all that RecusaDistribuicao needs, so that the decision itself touches neither the
// database nor the form. The title must be on a row that carries SITUACAO_APROVACAO and ORIGEM.
DireitosDistribuicao LeDireitosDistribuicao(const db::DataSet &Titulo) {
    DireitosDistribuicao d;
    const QString usuario = usuarioSessao();
    d.PERMITE_EXCLUIR_DISTRIB_FIN =
        umValor({QStringLiteral("SELECT /*PRG #4050*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM KOVRA_RH.FUNCIONARIO"),
                 QStringLiteral(" WHERE USERNAME = :usuario")},
                usuario);
    // A setting that is null or not a number converts to 0, which RecusaDistribuicao takes as
    // payment approval being off.
    d.APROVACAO_PAGAMENTO = foundation::ValorConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toDouble();
    d.SITUACAO_APROVACAO = Titulo.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    d.ORIGEM = Titulo.FieldByName(QStringLiteral("ORIGEM")).AsString();
    // Left as a function so that this second query runs only if the decision gets that far. The
    // user name is captured by copy because the function outlives this call.
    d.ALTERAR_DISTRIBUICAO = [usuario] {
        return umValor({QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM KOVRA_RH.FUNCIONARIO"),
                        QStringLiteral("WHERE USERNAME = :usuario")},
                       usuario);
    };
    return d;
}

// Returns the refusal text, or nullopt when the action may go on. The general right comes first;
// the stricter one applies only with approval switched on, a title in situation A or V and an
// origin other than P. For example, with the general right 1, the setting 1, situation "A" and
// ALTERAR_DISTRIBUICAO 0, a title of origin "M" is refused and one of origin "P" is allowed.
std::optional<QString> RecusaDistribuicao(const DireitosDistribuicao &d, int Acao) {
    const QString inicio = QString::fromUtf8("Usuário não possui permissão para ") + AcaoDistribuicao(Acao);
    // A user without an employee row counts as 0 here, so is refused just like one whose flag is
    // zero or null.
    if (d.PERMITE_EXCLUIR_DISTRIB_FIN.value_or(0) == 0)
        return inicio + QString::fromUtf8(" a Distribuição Financeira !");
    if (d.APROVACAO_PAGAMENTO != 1) return std::nullopt;
    if (d.SITUACAO_APROVACAO != QLatin1String("A") && d.SITUACAO_APROVACAO != QLatin1String("V")) return std::nullopt;
    if (d.ORIGEM == QLatin1String("P")) return std::nullopt;
    // An unset function gives nullopt, which does not refuse; only a flag that was read as zero or
    // null does.
    const std::optional<double> alterar = d.ALTERAR_DISTRIBUICAO ? d.ALTERAR_DISTRIBUICAO() : std::nullopt;
    if (alterar && *alterar == 0)
        return inicio + QString::fromUtf8(" a Distribuição Financeira de Títulos Aprovados ou Vistados !");
    return std::nullopt;
}

// Does not return false: a refusal shows its message and then leaves through Abort's exception.
// The click handlers rely on that and ignore the result, so code placed after the call runs only
// for a permitted user.
bool TF_Titulo_Pagar_Detalhe::PermiteAlterarDistribuicao(int Acao) {
    if (const auto recusa = RecusaDistribuicao(LeDireitosDistribuicao(*MainTable), Acao)) {
        ui::MessageDlg(*recusa, ui::TMsgDlgType::mtInformation, ui::mbOK);
        rtl::Abort();
    }
    return true;
}

void TF_Titulo_Pagar_Detalhe::createCusto() {
    ui::TTabSheet *p = TabSheet2;
    // The descriptions are joined or computed columns, so the insert and update statements leave
    // them out and write only the codes and ids. Cost object and history are outer joined, so a
    // row lacking either still shows; the EMPENHO join is an inner one, so a row whose code has no
    // match there would not appear. The insert stores a missing value as 0, and the delete finds
    // its row by the old key.
    const ConsultaEditavel c = CriaConsultaEditavel(
        this, "Q_Custo_Titulo_Pagar",
        {"SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO,",
         "       C.CODIGO_OBJETO_CUSTO, C.VALOR, C.ORIGEM, C.OBSERVACAO, C.ID_HISTORICO,",
         "       DECODE(C.CODIGO_OBJETO_CUSTO, NULL, NULL, '(' || C.CODIGO_OBJETO_CUSTO || ') ' || O.DESCRICAO)"
         " DESCRICAO_OBJETO_CUSTO,",
         "       '(' || C.CODIGO_EMPENHO || ') ' || E.DESCRICAO DESCRICAO_EMPENHO,",
         "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO",
         "  FROM KOVRA_FIN.CUSTO_TITULO_PAGAR C, KOVRA_GER.EMPENHO E, KOVRA_GER.OBJETO_CUSTO O, KOVRA_FIS.HISTORICO H",
         " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR", "   AND E.CODIGO_EMPENHO = C.CODIGO_EMPENHO",
         "   AND O.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO", "   AND H.ID_HISTORICO(+) = C.ID_HISTORICO",
         " ORDER BY C.CODIGO_OBJETO_CUSTO"},
        {"INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR",
         "  (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, OBSERVACAO,",
         "   ID_HISTORICO)",
         "VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO,",
         "        NVL(:VALOR, 0), :OBSERVACAO, :ID_HISTORICO)"},
        {"UPDATE KOVRA_FIN.CUSTO_TITULO_PAGAR",
         "   SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,",
         "       CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR, OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO",
         " WHERE ID_CUSTO_TITULO_PAGAR = :ID_CUSTO_TITULO_PAGAR"},
        {"DELETE FROM KOVRA_FIN.CUSTO_TITULO_PAGAR", " WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"});
    Q_Custo_Titulo_Pagar = c.query;
    Upd_Custo_Titulo_Pagar = c.update;
    DS_Custo_Titulo_Pagar = c.source;
    DBGrid2->SetDataSource(DS_Custo_Titulo_Pagar);
    // Cells cannot be typed into, which keeps edits on the path through the buttons and their
    // rights check.
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetPopupMenu(PopupMenu2);

    Q_Total_Custo = new db::Query(this); // the form frees it
    Q_Total_Custo->SetName(QStringLiteral("Q_Total_Custo"));
    Q_Total_Custo->SetDatabaseName(db::kQueryDatabase);
    // Grouping by the title's value means that a title with no split rows yields no row at all,
    // not a zero; readers must test IsEmpty and fall back to the title's own VALOR. With a title
    // of 1000 and rows of 300 and 250 it gives 550 distributed and 450 left. The title's value is
    // the stored one, so an unsaved edit is not in the figures.
    Q_Total_Custo->SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO,"),
                               QStringLiteral("       T.VALOR - SUM(C.VALOR) A_DISTRIBUIR"),
                               QStringLiteral("  FROM KOVRA_FIN.CUSTO_TITULO_PAGAR C, KOVRA_FIN.TITULO_PAGAR T"),
                               QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
                               QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"),
                               QStringLiteral(" GROUP BY T.VALOR")});
    DS_Total_Custo = new db::DataSource(this);
    DS_Total_Custo->setObjectName(QStringLiteral("DS_Total_Custo"));
    DS_Total_Custo->SetDataSet(Q_Total_Custo);

    Rotulo(this, p, "Label_ValorTitulo", QString::fromUtf8("Valor Título"), 640, 40);
    DBText_ValorTitulo = Coloca<ui::TDBText>(this, p, "DBText_ValorTitulo", 640, 56, 120, 17);
    DBText_ValorTitulo->SetDataSource(DS_TituloPagar);
    DBText_ValorTitulo->SetDataField(QStringLiteral("VALOR"));
    Rotulo(this, p, "Label_Distribuido", QString::fromUtf8("Distribuído"), 640, 80);
    DBText_Distribuido = Coloca<ui::TDBText>(this, p, "DBText_Distribuido", 640, 96, 120, 17);
    DBText_Distribuido->SetDataSource(DS_Total_Custo);
    DBText_Distribuido->SetDataField(QStringLiteral("VALOR_DISTRIBUIDO"));
    Rotulo(this, p, "Label_ADistribuir", QStringLiteral("A Distribuir"), 640, 120);
    // A plain label and not a data-bound text, because the totals query has no row to show while
    // nothing is distributed. Q_Total_CustoAfterOpen fills it in both cases.
    Label_ADistribuir_Valor = Rotulo(this, p, "Label_ADistribuir_Valor", QString(), 640, 136);

    // The rate-table selector, shown under the unified chart
    ui::TPanel *r = Panel_TabelaRateio;
    Rotulo(this, r, "Label_Tabela", QStringLiteral("Tabela"), 4, 8);
    Edit2 = Coloca<ui::TEdit>(this, r, "Edit2", 44, 4, 50, 21);
    SpeedButton4 = Botao(this, r, "SpeedButton4", QStringLiteral("..."), 96, 3, 23);
    Label_DescricaoTabela = Rotulo(this, r, "Label_DescricaoTabela", QString(), 124, 8);
    SpeedButton5 = Botao(this, r, "SpeedButton5", QStringLiteral("Aplicar"), 240, 3, 55);
}

// Dereferences the queries and controls directly, so they must exist by now.
void TF_Titulo_Pagar_Detalhe::wireCusto() {
    b_adiciona->OnClick = [this](ui::TObject *s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](ui::TObject *s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](ui::TObject *s) { b_excluiClick(s); };
    // The menu items and the grid's double click follow the matching button's enabled state.
    // Disabling the button is therefore enough to close these ways in as well.
    Adiciona1->OnClick = [this](ui::TObject *s) {
        if (b_adiciona->Enabled()) b_adicionaClick(s);
    };
    Modifica1->OnClick = [this](ui::TObject *s) {
        if (b_modifica->Enabled()) b_modificaClick(s);
    };
    Exclui1->OnClick = [this](ui::TObject *s) {
        if (b_exclui->Enabled()) b_excluiClick(s);
    };
    DBGrid2->OnDblClick = [this](ui::TObject *s) {
        if (b_modifica->Enabled()) b_modificaClick(s);
    };
    db::Query &q = *Q_Custo_Titulo_Pagar;
    q.AfterOpen = [this](db::DataSet *d) { Q_Custo_Titulo_PagarAfterOpen(d); };
    q.AfterInsert = [this](db::DataSet *d) { Q_Custo_Titulo_PagarAfterInsert(d); };
    q.BeforePost = [this](db::DataSet *d) { Q_Custo_Titulo_PagarBeforePost(d); };
    q.AfterPost = [this](db::DataSet *d) { Q_Custo_Titulo_PagarAfterPost(d); };
    q.BeforeDelete = [this](db::DataSet *d) { Q_Custo_Titulo_PagarBeforeDelete(d); };
    q.AfterScroll = [this](db::DataSet *d) { Q_Custo_Titulo_PagarAfterScroll(d); };
    Q_Total_Custo->AfterOpen = [this](db::DataSet *d) { Q_Total_CustoAfterOpen(d); };
    SpeedButton4->OnClick = [this](ui::TObject *s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](ui::TObject *s) { SpeedButton5Click(s); };
    Edit2->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { Edit2KeyDown(s, k, sh); };
}

// Compares the value now in the row with the one held before the edit. The totals query and the
// stored routines work from the database, so callers use this to decide whether the title must be
// saved first.
bool TF_Titulo_Pagar_Detalhe::valorMudou() const {
    const db::Field &v = MainTable->FieldByName(QStringLiteral("VALOR"));
    return v.Value() != v.OldValue();
}

// Loads the split rows of the title now current in MainTable. The parameter is set while the query
// is closed, so the rows of the previous key are dropped first. It is also the way to show rows
// that a stored procedure has written.
void TF_Titulo_Pagar_Detalhe::ReabreCusto() {
    Q_Custo_Titulo_Pagar->Close();
    Q_Custo_Titulo_Pagar->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Custo_Titulo_Pagar->Open();
}

// Once this returns, Q_Total_Custo can be read at once and the labels are already up to date,
// since its AfterOpen handler has run.
void TF_Titulo_Pagar_Detalhe::ReabreTotalCusto() {
    Q_Total_Custo->Close();
    Q_Total_Custo->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total_Custo->Open();
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterOpen(db::DataSet *DataSet) {
    DataSet->FieldByName(QStringLiteral("VALOR")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterScroll(db::DataSet *) { ReabreTotalCusto(); }

void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(db::DataSet *DataSet) {
    // FindField is used because MASCARA may be absent from the title's query; that case ends as an
    // empty mask, and the amount is then written as a plain number.
    const db::Field *campoMascara = MainTable->FindField(QStringLiteral("MASCARA"));
    const QString mascara = campoMascara ? campoMascara->AsString() : QString();
    for (const char *campo : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        DataSet->FieldByName(QLatin1String(campo)).SetDisplayFormat(mascara);
    // The totals' texts drew before their format was set.
    DS_Total_Custo->notify(db::DataSource::Event::DataSetChanged, nullptr);
    // No row means nothing has been distributed, so the whole title value is still open.
    const double valor = DataSet->IsEmpty() ? MainTable->FieldByName(QStringLiteral("VALOR")).AsFloat()
                                            : DataSet->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsFloat();
    Label_ADistribuir_Valor->SetCaption(mascara.isEmpty() ? rtl::FloatToStr(valor) : rtl::FormatFloat(mascara, valor));
    // The entry form exists only part of the time; when it does, it shows the very same text as
    // the tab.
    if (F_Custo) F_Custo->DBText_ADistribuir->SetCaption(Label_ADistribuir_Valor->Caption());
}

// Prepares a new split row with its key, its title and a proposed value. The proposal is whatever
// remains: on a title of 1000 with 700 already distributed it is 300, and on one with no rows it
// is the full 1000.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(db::DataSet *DataSet) {
    db::DataSet &c = *DataSet;
    c.FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR"))
        .SetAsFloat(foundation::ProximoValorSequencia(QStringLiteral("KOVRA_FIN.SQ_CUSTO_TITULO_PAGAR")));
    c.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    // Must come before the value is proposed. The new row is not stored yet, so the remainder
    // counts only the rows already in the database.
    ReabreTotalCusto();
    c.FieldByName(QStringLiteral("VALOR"))
        .SetAsFloat(Q_Total_Custo->IsEmpty() ? MainTable->FieldByName(QStringLiteral("VALOR")).AsFloat()
                                             : Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsFloat());
}

// Puts the row through VerificaRegrasCusto before it is posted. A refusal is shown with the
// message type that the rule chose, and Abort then stops the post.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(db::DataSet *DataSet) {
    db::DataSet &c = *DataSet;
    ContextoCusto ctx;
    // The entry form holds its own copy of the flag, and while that form exists its copy takes
    // precedence over the one of this form.
    ctx.unificado = F_Custo ? F_Custo->plano_contas_unificado == 1 : plano_contas_unificado == 1;
    ctx.metodoC =
        foundation::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
    ctx.usuario = rtl::UpperCase(usuarioSessao());
    ctx.empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    ctx.objeto = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    // Old and new codes travel together, along with the insert state, so that the rules can
    // compare them without access to the dataset.
    ctx.empenhoAntigo = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).OldValue();
    ctx.objetoAntigo = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).OldValue();
    ctx.novo = c.State() == db::DataSetState::Insert;
    ctx.titulo = MainTable;
    // Without the entry form this callback stays empty, so a caller has to test it before use.
    if (F_Custo)
        ctx.verifica_conta_contabil = [this, &c, &ctx] {
            F_Custo->verifica_conta_contabil(c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
            // The context holds a copy of the code, so it is read again here or the rules would go
            // on with the outdated one. The function refers to the local context and row, and must
            // not be kept beyond this call.
            ctx.objeto = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value(); // the account may fill it
        };
    // Code and description go together; otherwise the row would still show the name of an object
    // it no longer has.
    ctx.limpaObjeto = [&c] {
        c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
    };
    if (const auto recusa = VerificaRegrasCusto(ctx)) {
        ui::MessageDlg(recusa->texto, recusa->tipo, ui::mbOK);
        rtl::Abort();
    }
    // The row is edited by history code while the table stores the id, so the code is translated
    // just before the post, and only once the rules have passed.
    c.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(foundation::BuscarValor(QStringLiteral("KOVRA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                          QStringLiteral("Codigo_Historico"), QString(),
                                          c.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value()));
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(db::DataSet *) { Ganchos.GeraCustoTituloPagar(); }

// Guards the dataset itself and not just the button, so a deletion started elsewhere on this query
// is stopped too. Abort leaves before the row is removed.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(db::DataSet *) {
    if (!TituloComCustoDaNota(*MainTable)) return;
    ui::MessageDlg(QString::fromUtf8(kMensagemCustoDaNota), ui::TMsgDlgType::mtError, ui::mbOK);
    rtl::Abort();
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(ui::TObject *) {
    PermiteAlterarDistribuicao(0);
    db::Query *t = MainTable;
    const bool salva = t->IsEditOrInsert() || valorMudou();
    if (salva) {
        // A split row refers to the title's key and its proposed value comes from the stored
        // title, so the pending title is written before the new row is opened.
        Gravar(t);
        F_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
    } else if (t->State() == db::DataSetState::Browse) {
        t->Edit();
    }
    // Saving can take the title out of edit, so it is put back if needed before the hook runs.
    if (!emEdicao()) t->Edit();
    Ganchos.desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(ui::TObject *) {
    if (!b_modifica->Enabled()) return;
    PermiteAlterarDistribuicao(1);
    db::Query *t = MainTable;
    // Narrower than the test for adding: a title in edit whose value is unchanged is not saved
    // here. Only a title not stored yet, or a new value, would put the split at odds with the
    // database.
    if (t->State() == db::DataSetState::Insert || valorMudou()) {
        Gravar(t);
        Q_Custo_Titulo_Pagar->Edit();
    }
    F_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(ui::TObject *) {
    // Without a row there is nothing to delete, so nothing to ask.
    if (!Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty()) return;
    // Asked only after the empty test above, so a user without the right gets no refusal when
    // there is no row to delete.
    PermiteAlterarDistribuicao(2);
    F_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    // The warning below depends on the figures after the deletion. Removing a row of 400 from a
    // fully distributed title of 1000 leaves 400, and that is the amount reported.
    ReabreTotalCusto();
    const bool semLinhas = Q_Total_Custo->IsEmpty();
    // To the cent, as the tab shows it: what the engine leaves of a full split is binary noise.
    const db::Field &resto = semLinhas ? MainTable->FieldByName(QStringLiteral("VALOR"))
                                       : Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR"));
    // Rounding to two decimals turns a remainder such as 0.0000001 into 0, so no warning appears
    // for it. A negative remainder, from a split larger than the title, raises no warning here
    // either.
    const double falta = rtl::SimpleRoundTo(resto.AsFloat(), -2);
    if (semLinhas || falta > 0)
        ui::MessageDlg(QStringLiteral("Atenção! Faltam ") + rtl::FloatToStr(falta) +
                           QString::fromUtf8(" a serem distribuídos na apuração dos custos!!!"),
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
}

// Tells whether the split allows the title to be kept. It passes at once when the check is
// switched off, when the title's value is zero, or when the document type does not demand a split;
// otherwise the sum of the stored rows must equal the title's current value.
bool TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    db::Query &t = *MainTable;
    if (!AtivaOuDesativa || t.FieldByName(QStringLiteral("VALOR")).AsFloat() == 0) return true;
    const QVariant obrigatorio = foundation::BuscarValor(
        QStringLiteral("KOVRA_FIN.ESPECIE_TITULO"), QStringLiteral("obrigatorio_rateio_custo_pagar"),
        QStringLiteral("Codigo_especie"), QString(), t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
    // Only an explicit 1 makes the split compulsory; an unknown document type or a null flag lets
    // the title through.
    if (obrigatorio.isNull() || obrigatorio.toDouble() != 1) return true;
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    const QString T = rtl::FormatFloat(mascara, t.FieldByName(QStringLiteral("VALOR")).AsFloat());
    db::Query s;
    s.SetDatabaseName(db::kQueryDatabase);
    s.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ SUM(VALOR) TOTAL FROM KOVRA_FIN.CUSTO_TITULO_PAGAR "),
                  QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo ")});
    s.ParamByName(QStringLiteral("sequencial_titulo"))
        .SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    // A sum without grouping returns one row even when the title has no split, so the first field
    // can be read without an empty test.
    s.Open();
    const QString S = rtl::FormatFloat(mascara, s.Fields(0).AsFloat());
    // The amounts are compared as formatted texts, that is, at two decimals. A sum of 999.9999999
    // against a title of 1000 therefore matches, while a difference of one cent does not.
    if (S == T) return true;
    // On a mismatch the number is reset here and in the instalments form, if that is open, so the
    // two do not disagree; the title then goes back into edit for the user to correct it.
    v_new_sequencial = 0;
    if (F_Parcelas) F_Parcelas->v_new_sequencial = 0;
    if (!emEdicao()) t.Edit();
    ui::MessageDlg(QStringLiteral("O total do rateio custo ( ") + S + QString::fromUtf8(" ) não confere com o \n") +
                       QString::fromUtf8("valor do título ( ") + T + QStringLiteral(" ) !"),
                   ui::TMsgDlgType::mtError, ui::mbOK);
    return false;
}

// Has the database rebuild the split of a title that came from an entry invoice. Nothing happens
// without an invoice, when rows exist and the value is unchanged, or when the title was issued
// before the configured start date.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    db::Query &t = *MainTable;
    // Leaving a data-bound edit is what hands its text to the field, so the focus is moved away
    // before the value is compared below. With saindoDoValor set, the focus is left alone.
    if (!saindoDoValor && DBEdit7->Focused() && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
    const QVariant nota = t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    if (nota.isNull()) return;
    // Existing rows survive as long as the value is the same; only a changed value justifies
    // replacing them.
    if (!Q_Custo_Titulo_Pagar->IsEmpty() && !valorMudou()) return;
    const QVariant desde = foundation::ValorConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    // A missing start date turns the rebuild off. The comparison is strict: with a start of 1
    // March, a title issued on 28 February is skipped and one issued on 1 March goes on.
    if (desde.isNull() ||
        rtl::FromQDateTime(desde.toDateTime()) > t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsFloat())
        return;
    const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    if (t.State() == db::DataSetState::Edit) {
        // The invoice's routine may read the stored value, so it is written first; a refused or failed
        // save puts the stored value back, so the title is never left changed but unsaved.
        db::Query le;
        le.SetDatabaseName(db::kQueryDatabase);
        le.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ VALOR FROM KOVRA_FIN.TITULO_PAGAR"),
                       QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
        le.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
        le.Open();
        // Read from the database before the first write, since afterwards nothing there would tell
        // what to put back.
        const QVariant guardado = le.Fields(0).Value();
        // Writes the value by key, bypassing MainTable and its events. It serves both the early
        // write and the restoration.
        auto grava = [&](const QVariant &valor) {
            db::Query u;
            u.SetDatabaseName(db::kQueryDatabase);
            u.SQL.Assign({QStringLiteral("UPDATE /*PRG #4044*/ KOVRA_FIN.TITULO_PAGAR SET VALOR = :VALOR"),
                          QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
            u.ParamByName(QStringLiteral("VALOR")).SetValue(valor);
            u.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
            u.ExecSQL();
        };
        grava(t.FieldByName(QStringLiteral("VALOR")).Value());
        try {
            Gravar(&t);
        } catch (...) {
            grava(guardado);
            // Passing the exception on keeps the stored routine below from running on a title that
            // was not saved.
            throw;
        }
    }
    db::Query b;
    b.SetDatabaseName(db::kQueryDatabase);
    // The block commits by itself, so the rebuilt rows cannot be rolled back from here afterwards.
    b.SQL.Assign({QStringLiteral("BEGIN "),
                  QStringLiteral("KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
                                 ":SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); "),
                  QStringLiteral("COMMIT; "), QStringLiteral("END; ")});
    b.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(nota);
    b.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    // The due date comes from the date control and not from the title's field.
    b.ParamByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDateTime(DBDateEdit3->Date());
    b.ExecSQL();
    ReabreCusto();
}

// --- the rate table ---

void TF_Titulo_Pagar_Detalhe::MostraDescricaoTabela() {
    // Stays false for empty or non-numeric text. In that case, as for an id that is not in the
    // table, the label is cleared and does not keep the previous description.
    bool ok = false;
    const qint64 id = rtl::Trim(Edit2->Text()).toLongLong(&ok);
    QString descricao;
    if (ok) {
        db::Query q;
        q.SetDatabaseName(db::kQueryDatabase);
        q.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ t.descricao FROM kovra_ger.tabela_rateio t"),
                      QStringLiteral(" WHERE t.id_tabela_rateio = :id_tabela_rateio")});
        q.ParamByName(QStringLiteral("id_tabela_rateio")).SetAsInteger(id);
        q.Open();
        if (!q.IsEmpty()) descricao = q.Fields(0).AsString();
    }
    Label_DescricaoTabela->SetCaption(descricao);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(ui::TObject *) {
    if (Edit2->CanFocus()) Edit2->SetFocus();
    const QVariant v = foundation::F_PesquisaGlobal5->Open(
        QString::fromUtf8("SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM "
                          "kovra_ger.tabela_rateio t"),
        1, 2, 3, foundation::pgStyle::pgWordSearch, QString());
    // A search closed without a choice leaves the id and its description as they were.
    if (v.isNull() || !v.isValid()) return;
    Edit2->SetText(v.toString());
    // Edit2 is wired only for key presses, so setting its text does not refresh the description.
    MostraDescricaoTabela();
}

void TF_Titulo_Pagar_Detalhe::Edit2KeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton4->Click();
}

// Fills the split from the chosen rate table. The title is saved first, so that the procedure
// finds it stored with its current value, and this save stands even if the id is empty or the user
// answers No.
void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(ui::TObject *) {
    db::Query *t = MainTable;
    const bool novo = t->State() == db::DataSetState::Insert;
    // A title in edit counts only while DATA_BAIXA is null; one with that date is saved just when
    // its value has changed.
    const bool abertoEmEdicao =
        t->State() == db::DataSetState::Edit && t->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    if (novo || valorMudou() || abertoEmEdicao) Gravar(t);
    if (rtl::Trim(Edit2->Text()).isEmpty()) return;
    // The id is a number before anything runs: a conversion error otherwise.
    const qint64 id = rtl::StrToInt(rtl::Trim(Edit2->Text()));
    // The id may have been typed without a search, so the description is looked up again before
    // the question quotes it.
    MostraDescricaoTabela();
    if (ui::MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") +
                           Label_DescricaoTabela->Caption() + QStringLiteral("?"),
                       ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    db::Query b;
    b.SetDatabaseName(db::kQueryDatabase);
    b.SQL.Assign({QStringLiteral(" begin     "),
                  QStringLiteral("   kovra_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, "
                                 ":p_sequencial_titulo_pagar); "),
                  QStringLiteral("   commit; "), QStringLiteral(" end;      ")});
    b.ParamByName(QStringLiteral("p_id_tabela_rateio")).SetAsInteger(id);
    b.ParamByName(QStringLiteral("p_sequencial_titulo_pagar"))
        .SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    b.ExecSQL();
    ReabreCusto();
}

} // namespace kf::payables

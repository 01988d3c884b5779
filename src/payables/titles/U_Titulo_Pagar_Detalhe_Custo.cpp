/*
 * Edits one line of a title's financial distribution: its value, ledger code, cost object, note
 * and accounting history. The line lives in the data set behind DS_Custo_Titulo_Pagar, while the
 * company comes from the title row of the editor that owns the distribution. Each code field is
 * checked when left, and its search button writes the chosen code and then calls the same exit, so
 * typed and picked codes pass the same rules. Whether the chart of accounts is unified decides
 * which tables those rules use and whether the account or the user fixes the cost object. On
 * closing, the editor reopens its distribution total.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Graphics.h"

// foundation
#include "foundation/C_PesquisaGlobal2.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include <cmath>

namespace kf::payables {

TF_Titulo_Pagar_Detalhe_Custo *F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

// A number of the row written into a search's text: a whole-number literal, or NULL (matching nothing).
QString literal(const QVariant &v) {
    // Stays false for a null, so null, text that is not a number, and values beyond the limit all
    // give NULL. 12.6 gives 13. The 1e15 limit lies below 2^53, where a double still holds every
    // whole number exactly, and well inside qint64.
    bool ok = false;
    const double d = v.isNull() ? 0 : v.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::abs(d) > 1e15) return QStringLiteral("NULL");
    return QString::number(static_cast<qint64>(std::llround(d)));
}
// A text written into a search's text, quotes doubled.
QString textoLiteral(const QString &s) { return u'\'' + QString(s).replace(u'\'', QLatin1String("''")) + u'\''; }

// Trimmed and in upper case, the form in which the queries below compare it with OCF.USERNAME.
QString usuario() { return rtl::UpperCase(rtl::Trim(foundation::UsuarioBanco())); }

// True when the statement returns at least one row. Every parameter is passed by name, and a name
// that occurs twice in the text, such as :empresa in DBEdit3Exit, is listed once.
bool existe(const QStringList &sql, const QList<QPair<const char *, QVariant>> &valores) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign(sql);
    for (const auto &[nome, valor] : valores) q.ParamByName(QLatin1String(nome)).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

// The first column of the first row. No row and an empty column both come back as an empty text,
// so a caller cannot tell them apart.
QString umTexto(const QStringList &sql, const QList<QPair<const char *, QVariant>> &valores) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign(sql);
    for (const auto &[nome, valor] : valores) q.ParamByName(QLatin1String(nome)).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// Goes through literal so that a bound code is rounded and limited just like one written into a
// search: 12.6 is bound as 13, and whatever would be NULL there is bound as null here.
QVariant inteiro(const QVariant &v) {
    const QString l = literal(v);
    return l == QLatin1String("NULL") ? QVariant() : QVariant(l.toLongLong());
}

// The active financial ledger codes of an expense or non-operating group.
const char *const kEmpenhoValido = "E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.ID_GRUPO_EMPENHO = "
                                   "E.ID_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')";

} // namespace

// The editor is kept by reference and read on every check, so it must outlive this form. The
// controls are created first because the handlers are attached to them.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(ui::Component *owner, TF_Titulo_Pagar_Detalhe &editor,
                                                             db::DataSource *dsCusto, db::DataSource *dsTotal)
    : foundation::TF_DetailGrid2(owner), DS_Custo_Titulo_Pagar(dsCusto), DS_Total_Custo(dsTotal), m_editor(editor) {
    createControls();
    b_objeto->OnClick = [this](ui::TObject *s) { b_objetoClick(s); };
    b_empenho->OnClick = [this](ui::TObject *s) { b_empenhoClick(s); };
    btn_historico->OnClick = [this](ui::TObject *s) { btn_historicoClick(s); };
    DBEdit2->OnExit = [this](ui::TObject *s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](ui::TObject *s) { DBEdit3Exit(s); };
    DBEdit4->OnExit = [this](ui::TObject *s) { DBEdit4Exit(s); };
    DBEdit2->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
    DBEdit3->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { DBEdit3KeyDown(s, k, sh); };
    DBEdit4->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
}

// Builds the controls at fixed positions inside parent panels. Coordinates are relative to the
// parent, so the fields of the destination group start again near 8, 16.
void TF_Titulo_Pagar_Detalhe_Custo::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    SetCaption(QString::fromUtf8("Distribuição Financeira"));
    SetClientSize(560, 360);
    auto *p = Coloca<ui::TPanel>(this, this, "Panel_Custo", 0, 0, 560, 330);
    p->SetAlign(ui::TAlign::alClient);
    Rotulo(this, p, "Label_Valor", QStringLiteral("Valor"), 8, 8);
    DBEdit1 = EditDados(this, p, "DBEdit1", DS_Custo_Titulo_Pagar, "VALOR", 8, 24, 100);
    Rotulo(this, p, "Label_Distribuido", QString::fromUtf8("Distribuído"), 200, 8);
    DBText_Distribuido = Coloca<ui::TDBText>(this, p, "DBText_Distribuido", 200, 26, 110, 17);
    // The distributed amount comes from the total's own source, not from the line being edited; it
    // changes when that total is reopened.
    DBText_Distribuido->SetDataSource(DS_Total_Custo);
    DBText_Distribuido->SetDataField(QStringLiteral("VALOR_DISTRIBUIDO"));
    Rotulo(this, p, "Label_ADistribuir", QStringLiteral("A Distribuir"), 330, 8);
    DBText_ADistribuir = Coloca<ui::TDBText>(this, p, "DBText_ADistribuir", 330, 26, 110, 17);

    GroupBox_Destino = Coloca<ui::TPanel>(this, p, "GroupBox_Destino", 8, 52, 544, 120);
    GroupBox_Destino->SetCaption(QStringLiteral("Destino"));
    ui::TPanel *d = GroupBox_Destino;
    Rotulo(this, d, "Label_Objeto", QStringLiteral("Objeto Custo"), 8, 16);
    DBEdit2 = EditDados(this, d, "DBEdit2", DS_Custo_Titulo_Pagar, "CODIGO_OBJETO_CUSTO", 8, 32, 60);
    b_objeto = Botao(this, d, "b_objeto", QStringLiteral("..."), 70, 31, 23);
    DBText_Objeto = Coloca<ui::TDBText>(this, d, "DBText_Objeto", 98, 34, 430, 17);
    DBText_Objeto->SetDataSource(DS_Custo_Titulo_Pagar);
    DBText_Objeto->SetDataField(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    Label_Empenho = Rotulo(this, d, "Label_Empenho", QStringLiteral("Empenho"), 8, 60);
    DBEdit3 = EditDados(this, d, "DBEdit3", DS_Custo_Titulo_Pagar, "CODIGO_EMPENHO", 8, 76, 60);
    b_empenho = Botao(this, d, "b_empenho", QStringLiteral("..."), 70, 75, 23);
    DBText_Empenho = Coloca<ui::TDBText>(this, d, "DBText_Empenho", 98, 78, 430, 17);
    DBText_Empenho->SetDataSource(DS_Custo_Titulo_Pagar);
    DBText_Empenho->SetDataField(QStringLiteral("DESCRICAO_EMPENHO"));
    lbl_conta_contabil = Rotulo(this, d, "lbl_conta_contabil", QString(), 8, 100);

    Rotulo(this, p, "Label_Observacao", QString::fromUtf8("Observaçâo"), 8, 178);
    DBMemo1 = Coloca<ui::TDBMemo>(this, p, "DBMemo1", 8, 194, 544, 60);
    DBMemo1->SetDataSource(DS_Custo_Titulo_Pagar);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // Stops typing at 500 characters, before the text reaches the data set.
    DBMemo1->SetMaxLength(500);

    Panel_Historico = Coloca<ui::TPanel>(this, p, "Panel_Historico", 8, 260, 544, 60);
    Panel_Historico->SetCaption(QString::fromUtf8("Histórico Contábil"));
    DBEdit4 = EditDados(this, Panel_Historico, "DBEdit4", DS_Custo_Titulo_Pagar, "CODIGO_HISTORICO", 8, 24, 60);
    btn_historico = Botao(this, Panel_Historico, "btn_historico", QStringLiteral("..."), 70, 23, 23);
    DBText_Historico = Coloca<ui::TDBText>(this, Panel_Historico, "DBText_Historico", 98, 26, 430, 17);
    DBText_Historico->SetDataSource(DS_Custo_Titulo_Pagar);
    DBText_Historico->SetDataField(QStringLiteral("DESCRICAO_HISTORICO"));

    Q_ContaContabil = new db::Query(this); // the form frees it
    Q_ContaContabil->SetName(QStringLiteral("Q_ContaContabil"));
    Q_ContaContabil->SetDatabaseName(db::kQueryDatabase);
    // The statement is set once here; verifica_conta_contabil then only changes the parameters and
    // reopens it.
    Q_ContaContabil->SQL.Assign(SqlContaContabil());
    FirstTabField = DBEdit1;
}

// The data set is asked of the source on each call instead of being stored, so the code follows
// the source if it is pointed at another one.
db::DataSet &TF_Titulo_Pagar_Detalhe_Custo::custo() const { return *DS_Custo_Titulo_Pagar->DataSet(); }

// Prepares the form for the current line each time it is shown: the configuration first, then what
// may be edited, then the account data, and last the captions and the history panel.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(ui::TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    B_Grava->SetEnabled(true);
    // Read on every showing, ahead of the steps below that branch on unificado().
    plano_contas_unificado = foundation::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    db::DataSet &c = custo();
    // A line whose ORIGEM is "A" keeps its ledger code and cost object locked. Its value, note and
    // history stay open.
    const bool livre = c.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
    for (ui::Control *ctl : std::initializer_list<ui::Control *>{DBEdit2, DBEdit3, b_objeto, b_empenho})
        ctl->SetEnabled(livre);
    // A new line has no codes to look up yet, so the label is emptied instead of keeping the
    // account of the line shown before.
    if (c.State() == db::DataSetState::Insert)
        lbl_conta_contabil->SetCaption(QString());
    else
        preencheContaObjeto();
    // Limited to a line already in edit because the check below would otherwise put a line that is
    // only being viewed into edit. It restores the lock on the cost object that goes with the
    // stored account.
    if (c.State() == db::DataSetState::Edit && unificado())
        verifica_conta_contabil(c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    // With a unified chart the ledger code is itself the account number, so the field is renamed
    // and the separate account label is hidden as redundant.
    Label_Empenho->SetCaption(unificado() ? QString::fromUtf8("Conta Contábil") : QStringLiteral("Empenho"));
    lbl_conta_contabil->SetVisible(!unificado());
    const QVariant historico = foundation::BuscarValor(QStringLiteral("KOVRA_FIS.PARAMETRO_CONTABIL"),
                                                       QStringLiteral("VALOR_N"), QStringLiteral("NOME"), QString(),
                                                       QStringLiteral("p$_visualiza_historico_titulo_pagar"));
    // A parameter that is missing or not numeric counts as 0 and hides the panel.
    Panel_Historico->SetVisible(historico.toInt() == 1);
}

// Lets the account decide the cost object. With a cost centre and exactly one object, that object
// is filled in and locked; with a cost centre otherwise, the user chooses; with no cost centre,
// the object is cleared and locked. It writes to the line, so callers must expect
// CODIGO_OBJETO_CUSTO to change.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant &Empenho) {
    db::DataSet &c = custo();
    // Closed before the parameters change, so the reopened result belongs to the new account and
    // company.
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho")).SetValue(inteiro(Empenho));
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(m_editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ContaContabil->Open();
    // The branches below may write to the line, and a browsing data set must be in edit for that.
    if (!c.IsEditOrInsert()) c.Edit();
    // An account that is not found counts as one without a cost centre and ends in the last
    // branch.
    const bool centro = !Q_ContaContabil->IsEmpty() &&
                        Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 1;
    const bool livre = c.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
    if (centro && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() == 1) {
        c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            .SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            .SetValue(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO")).Value());
        b_objeto->SetEnabled(false);
        DBEdit2->SetReadOnly(true);
    } else if (centro) {
        // The choice is handed back to the user except on a line of origin "A", which stays locked
        // whatever the account allows.
        b_objeto->SetEnabled(livre);
        DBEdit2->SetReadOnly(!livre);
    } else {
        // Code and description go together, so no object name remains beside an empty code.
        c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
        b_objeto->SetEnabled(false);
        DBEdit2->SetReadOnly(true);
    }
}

// The account label: the ledger account the host finds for the row's ledger code and cost object.
void TF_Titulo_Pagar_Detalhe_Custo::preencheContaObjeto() {
    db::DataSet &c = custo();
    // The codes are bound as whole numbers or null. When the host finds no account the query has
    // no row and the label becomes blank.
    lbl_conta_contabil->SetCaption(
        umTexto({QStringLiteral("SELECT /*PRG #4046*/ C.CONTA || ' - ' || C.DESCRICAO FROM KOVRA_FIS.CONTA_CONTABIL C"),
                 QStringLiteral(" WHERE C.CONTA = KOVRA_FIN.PROCURA_CONTA_EMPENHO(:empenho, :empresa, :objeto)")},
                {{"empenho", inteiro(c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value())},
                 {"empresa", m_editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                 {"objeto", inteiro(c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value())}}));
}

// Checks the ledger code, then writes its description. A disabled field or an empty code is left
// alone, which is why an origin "A" line is not checked again; an empty code is stopped later, in
// B_GravaClick.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(ui::TObject *) {
    db::DataSet &c = custo();
    const QVariant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    if (!DBEdit3->Enabled() || empenho.isNull() || empenho.toString().isEmpty()) return;
    if (unificado()) verifica_conta_contabil(empenho);
    const QVariant empresa = m_editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    bool ok;
    if (unificado()) {
        // With a unified chart the code must be active, belong to an accepted group, and have an
        // account of the same number. The account may belong to the title's company or to one that
        // has it as a branch, and it must have no child accounts.
        ok = existe(
            {QStringLiteral("SELECT /*PRG #4046*/ 1 FROM KOVRA_GER.EMPENHO E, KOVRA_GER.GRUPO_EMPENHO G,"),
             QStringLiteral("       KOVRA_FIS.CONTA_CONTABIL C"),
             QStringLiteral(" WHERE E.CODIGO_EMPENHO = :empenho AND ") + QLatin1String(kEmpenhoValido),
             QStringLiteral("   AND C.CONTA = TO_CHAR(E.CODIGO_EMPENHO)"),
             QStringLiteral("   AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN"),
             QStringLiteral(
                 "        (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))"),
             QStringLiteral("   AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0")},
            {{"empenho", inteiro(empenho)}, {"empresa", empresa}});
    } else {
        // Without a unified chart the code must be tied, for the title's company, to at least one
        // active cost object that the user is allowed to use.
        ok = existe(
            {QStringLiteral("SELECT /*PRG #4046*/ 1 FROM KOVRA_GER.EMPENHO E, KOVRA_GER.GRUPO_EMPENHO G,"),
             QStringLiteral("       KOVRA_GER.EMPENHO_CONTA EC, KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF,"),
             QStringLiteral("       KOVRA_GER.OBJETO_CUSTO O"),
             QStringLiteral(" WHERE E.CODIGO_EMPENHO = :empenho AND ") + QLatin1String(kEmpenhoValido),
             QStringLiteral("   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :empresa"),
             QStringLiteral("   AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO AND OCF.USERNAME = :usuario"),
             QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1")},
            {{"empenho", inteiro(empenho)}, {"empresa", empresa}, {"usuario", usuario()}});
    }
    if (!ok) {
        ui::MessageDlg(
            unificado()
                ? QString::fromUtf8("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não "
                                    "estar marcada como visível para o módulo financeiro! Verifique o cadastro "
                                    "de Conta Contábil!")
                : QString::fromUtf8("Este empenho pode não estar cadastrado ou então não permitido para o "
                                    "usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique "
                                    "no cadastro de empenho!"),
            ui::TMsgDlgType::mtWarning, ui::mbOK);
        // The focus returns to the code and the abort ends the exit, so the description below is
        // written only for an accepted code.
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        rtl::Abort();
    }
    const QString descricao = umTexto({QStringLiteral("SELECT /*PRG #4046*/ DESCRICAO FROM KOVRA_GER.EMPENHO"),
                                       QStringLiteral(" WHERE CODIGO_EMPENHO = :empenho")},
                                      {{"empenho", inteiro(empenho)}});
    // The code is put in front of its name: 4101 with the name Fretes gives "(4101) Fretes".
    c.FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .SetAsString(QStringLiteral("(") + literal(empenho) + QStringLiteral(") ") + descricao);
    // The account also depends on the cost object. When that field is open, its own exit fills the
    // label later; when it is disabled or read-only the user has nothing to enter there, so the
    // label is worked out now.
    if (!DBEdit2->Enabled() || DBEdit2->ReadOnly()) preencheContaObjeto();
}

// Checks that the user may use the cost object and that it fits the ledger code, then writes its
// name and refreshes the account label. The statement is put together in pieces, and each added
// condition brings its own parameters.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(ui::TObject *) {
    db::DataSet &c = custo();
    const QVariant objeto = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    if (!DBEdit2->Enabled() || objeto.isNull() || objeto.toString().isEmpty()) return;
    const QVariant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const QVariant empresa = m_editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    if (unificado()) verifica_conta_contabil(empenho);
    QStringList sql = {QStringLiteral("SELECT /*PRG #4046*/ O.DESCRICAO"),
                       QStringLiteral("  FROM KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, KOVRA_GER.OBJETO_CUSTO O"),
                       QStringLiteral(" WHERE OCF.USERNAME = :usuario AND OCF.CODIGO_OBJETO_CUSTO = :objeto"),
                       QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1")};
    QList<QPair<const char *, QVariant>> valores = {{"usuario", usuario()}, {"objeto", inteiro(objeto)}};
    if (unificado()) {
        // The filter on the account's own objects is added only when it has more than one. With a
        // single object verifica_conta_contabil has already set it, and without any there is no
        // list to compare with.
        if (const auto conta = ContaContabilDoEmpenho(empenho, empresa); conta && conta->possui_objeto_custo > 1) {
            sql << QStringLiteral("   AND EXISTS (SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO")
                << QStringLiteral("                WHERE CO.CODIGO_CONTA_CONTABIL = :conta")
                << QStringLiteral("                  AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)");
            valores << qMakePair("conta", conta->CODIGO_CONTA_CONTABIL);
        }
    } else {
        // Without a unified chart the object must be linked to this ledger code in the title's
        // company. An empty ledger code is bound as null and matches no link, so the object is
        // refused until a code is entered.
        sql << QStringLiteral("   AND EXISTS (SELECT 1 FROM KOVRA_GER.EMPENHO_CONTA EC")
            << QStringLiteral("                WHERE EC.CODIGO_EMPENHO = :empenho AND EC.CODIGO_EMPRESA = :empresa")
            << QStringLiteral("                  AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)");
        valores << qMakePair("empenho", inteiro(empenho)) << qMakePair("empresa", empresa);
    }
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign(sql);
    for (const auto &[nome, valor] : valores) q.ParamByName(QLatin1String(nome)).SetValue(valor);
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg(
            unificado()
                ? QString::fromUtf8("Este objeto de custo pode não estar cadastrado ou então não permitido para "
                                    "o usuário, pode não estar ativo ou não pertencer a esta conta contábil! "
                                    "Verifique no cadastro de Conta Contábil!")
                : QString::fromUtf8("Este objeto de custo pode não estar cadastrado ou então não permitido para "
                                    "o usuário, pode não estar ativo ou não pertencer a este empenho! "
                                    "Verifique no cadastro de empenho!"),
            ui::TMsgDlgType::mtWarning, ui::mbOK);
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
        rtl::Abort();
    }
    // The name comes from the same row that proved the object valid, so no second query is needed.
    c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetAsString(q.Fields(0).AsString());
    // Last, because the account is looked up from the ledger code together with the cost object.
    preencheContaObjeto();
}

// Only fetches the description; an unknown history code leaves it blank and does not hold the user
// in the field.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(ui::TObject *) {
    db::DataSet &c = custo();
    c.FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
        .SetAsString(foundation::BuscarValor(QStringLiteral("KOVRA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("CODIGO_HISTORICO"), QString(),
                                             c.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value())
                         .toString());
}

// The list offered by the button. Its conditions match those of DBEdit2Exit, with the values
// written into the text because the search receives only a statement. Change both together, or the
// list will offer objects that the exit then refuses.
QString TF_Titulo_Pagar_Detalhe_Custo::SqlPesquisaObjeto() const {
    const db::DataSet &c = custo();
    const QVariant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const QVariant empresa = m_editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    QString sql = QString::fromUtf8("SELECT /*PRG #4046*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" "
                                    "FROM KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, KOVRA_GER.OBJETO_CUSTO O "
                                    "WHERE OCF.USERNAME = ") +
                  textoLiteral(usuario()) +
                  QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1");
    if (unificado()) {
        if (const auto conta = ContaContabilDoEmpenho(empenho, empresa); conta && conta->possui_objeto_custo > 1)
            sql += QStringLiteral(
                       " AND EXISTS (SELECT 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                       " WHERE CO.CODIGO_CONTA_CONTABIL = %1 AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)")
                       .arg(literal(conta->CODIGO_CONTA_CONTABIL));
    } else {
        // An empty code is written as NULL, and a comparison with NULL is never true, so the
        // search opens with no rows instead of failing on broken SQL.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM KOVRA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = %1"
                              " AND EC.CODIGO_EMPRESA = %2 AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)")
                   .arg(literal(empenho), literal(empresa));
    }
    return sql;
}

// The list for the ledger code, under the same rules as the two checks in DBEdit3Exit, and to be
// changed along with them. DISTINCT is needed because the joins repeat a code for each account or
// cost object that matches.
QString TF_Titulo_Pagar_Detalhe_Custo::SqlPesquisaEmpenho() const {
    // In the unified text the marker %1 stands twice, and a single arg call fills both places with
    // the company.
    const QVariant empresa = m_editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    if (unificado())
        return QString::fromUtf8(
                   "SELECT /*PRG #4046*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\" "
                   "FROM KOVRA_GER.EMPENHO E, KOVRA_GER.GRUPO_EMPENHO G, KOVRA_FIS.CONTA_CONTABIL C WHERE ") +
               QLatin1String(kEmpenhoValido) +
               QStringLiteral(
                   " AND C.CONTA = TO_CHAR(E.CODIGO_EMPENHO) AND (C.CODIGO_EMPRESA = %1 OR C.CODIGO_EMPRESA IN"
                   " (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))"
                   " AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0")
                   .arg(literal(empresa));
    // Both values go to one arg call, which replaces the markers in a single pass; with two
    // chained calls, a percent sign followed by a digit in the first value could be taken for a
    // marker.
    return QString::fromUtf8(
               "SELECT /*PRG #4046*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\" "
               "FROM KOVRA_GER.EMPENHO E, KOVRA_GER.GRUPO_EMPENHO G, KOVRA_GER.EMPENHO_CONTA EC, "
               "KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, KOVRA_GER.OBJETO_CUSTO O WHERE ") +
           QLatin1String(kEmpenhoValido) +
           QStringLiteral(" AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = %1"
                          " AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO AND OCF.USERNAME = %2"
                          " AND O.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1")
               .arg(literal(empresa), textoLiteral(usuario()));
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(ui::TObject *) {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    // The first number follows the position of the code in the select list: 2 here, where the
    // description comes first, and 1 in btn_historicoClick, where the code does. Reordering the
    // columns means changing these numbers.
    const QVariant v =
        foundation::F_PesquisaGlobal2->Open(SqlPesquisaObjeto(), 2, 1, 3, foundation::pgStyle::pgWordSearch);
    // No value means nothing was picked, and the line stays as it was.
    if (v.isNull() || !v.isValid()) return;
    db::DataSet &c = custo();
    // A line being inserted is already writable and keeps its state; only a browsing one is put
    // into edit.
    if (c.State() == db::DataSetState::Browse) c.Edit();
    c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(v);
    // Called directly so that a picked object goes through the same check as a typed one and gets
    // its description and account label.
    DBEdit2Exit(DBEdit2);
}

// Works like the cost object search. The closing call to DBEdit3Exit matters more here, because
// under a unified chart it can also set, open or clear the cost object.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(ui::TObject *) {
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    const QVariant v =
        foundation::F_PesquisaGlobal2->Open(SqlPesquisaEmpenho(), 2, 1, 3, foundation::pgStyle::pgWordSearch);
    if (v.isNull() || !v.isValid()) return;
    db::DataSet &c = custo();
    if (c.State() == db::DataSetState::Browse) c.Edit();
    c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(v);
    DBEdit3Exit(DBEdit3);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(ui::TObject *) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    const QVariant v = foundation::F_PesquisaGlobal2->Open(
        QString::fromUtf8(
            "SELECT /*PRG #4046*/ CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIS.HISTORICO "
            "ORDER BY DESCRICAO"),
        1, 2, 3, foundation::pgStyle::pgWordSearch);
    if (v.isNull() || !v.isValid()) return;
    db::DataSet &c = custo();
    if (c.State() == db::DataSetState::Browse) c.Edit();
    c.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(v);
    // The history's internal id is stored along with the code it was picked by, so the two refer
    // to the same record.
    c.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(foundation::BuscarValor(QStringLiteral("KOVRA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                          QStringLiteral("CODIGO_HISTORICO"), QString(), v));
    DBEdit4Exit(DBEdit4);
}

// Defines a key handler that makes F3 press the search button of its field. The test on the button
// matters: it is disabled when the code may not be changed, and the key must not get round that.
#define KF_TECLA(Handler, Botao)                                                                                       \
    void TF_Titulo_Pagar_Detalhe_Custo::Handler(ui::TObject *, ui::Word &Key, ui::TShiftState) {                       \
        if (Key == ui::VK_F3 && Botao->Enabled()) Botao->Click();                                                      \
    }
KF_TECLA(DBEdit2KeyDown, b_objeto)
KF_TECLA(DBEdit3KeyDown, b_empenho)
KF_TECLA(DBEdit4KeyDown, btn_historico)
#undef KF_TECLA

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(ui::TObject *Sender) {
    // Leaving the field accepts an empty ledger code, so the line is stopped here instead. The
    // abort comes before the base class's save, and nothing is written.
    if (custo().FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsString().isEmpty()) {
        ui::MessageDlg(QString::fromUtf8("Cadastre um empenho válido!"), ui::TMsgDlgType::mtInformation, ui::mbOK);
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        rtl::Abort();
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// The base class runs first because it may turn the close down by setting Action to caNone; the
// form then stays open and the total is not touched.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(ui::TObject *Sender, ui::TCloseAction &Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == ui::TCloseAction::caNone) return;
    // The line may have been changed, so the editor reopens the total that DBText_Distribuido
    // shows.
    m_editor.ReabreTotalCusto();
}

} // namespace kf::payables

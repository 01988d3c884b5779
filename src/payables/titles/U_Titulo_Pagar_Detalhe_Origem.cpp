// The title's origin in the editor: which items may be picked, what a pick shows, hides or undoes
// (the contract and enrolment fields, the invoice tab, the link to the purchase invoices), and the
// contract and enrolment searches and the contract check.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"

namespace kf::payables {

namespace {

// Translates the title's origin code into what the form shows and allows. wireOrigem binds the
// radio group and the title's data source, so a pick by the user and a move to another title both
// end in RG_OrigemChange, which sets visibility. RG_OrigemEnter stores the current item in
// oldOrigem; a refused or failed unlink later puts it back, so the group must have been entered
// before a click. RG_OrigemClick does the work with consequences: it locks the company and, when a
// pick abandons linked invoices, asks and calls desvinculaNotasEntrada.
bool notaContratoOuAdiantamento(const QString &origem) {
    return origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
}

// Only "Outras Despesas" among the first seven items, by position.
void soOutrasDespesas(ui::TcxDBRadioGroup &grupo) {
    // Indexes start at 0, so the item left enabled is the fourth; items beyond index 6 keep the
    // state they had.
    for (int i : {0, 1, 2, 4, 5, 6}) grupo.SetItemEnabled(i, false);
    grupo.SetItemEnabled(3, true);
}

// The group back on the item it had when it took the focus.
void voltaAoItem(ui::TcxDBRadioGroup &grupo, int item) {
    grupo.SetItemIndex(item);
    grupo.Repaint();
    if (grupo.CanFocus()) grupo.SetFocus();
}

} // namespace

namespace estados_titulo {
// Lists the controls that become editable for a forecast title under change. The table is a
// function-local static, built on the first call, so the returned reference stays valid for
// callers.
const std::vector<EstadoCtl> &PrevisaoEmAlteracao() {
    using C = CtlTitulo;
    constexpr Tri S = Tri::Sim, M = Tri::Mantem;
    static const std::vector<EstadoCtl> t = {
        {C::VencimentoOriginal, S, M, CorCtl::Window},
        {C::Vencimento, S, M, CorCtl::Window},
        {C::Valor, S, M, CorCtl::Window},
        {C::Numero, S, M, CorCtl::Window},
        {C::Especie, S, M, CorCtl::Window},
        {C::b_Especie, S},
        {C::Observacao, S},
        {C::ObservacaoPagfor, S},
        {C::CustoAdiciona, S},
        {C::CustoModifica, S},
        {C::CustoExclui, S},
        {C::Origem, S},
    };
    return t;
}
} // namespace estados_titulo

void TF_Titulo_Pagar_Detalhe::wireOrigem() {
    RG_Origem->OnEnter = [this](ui::TObject *s) { RG_OrigemEnter(s); };
    RG_Origem->OnClick = [this](ui::TObject *s) { RG_OrigemClick(s); };
    RG_Origem->Properties.OnChange = [this](ui::TObject *s) { RG_OrigemChange(s); };
    RG_Origem->OnExit = [this](ui::TObject *s) { RG_OrigemExit(s); };
    B_Contrato->OnClick = [this](ui::TObject *s) { B_ContratoClick(s); };
    DBEdit18->OnExit = [this](ui::TObject *s) { DBEdit18Exit(s); };
    b_Matricula->OnClick = [this](ui::TObject *s) { b_MatriculaClick(s); };
    Ganchos.desabilita_origem_avulso = [this] { desabilita_origem_avulso(); };
    Ganchos.habilita_origem_previsao = [this] { habilita_origem_previsao(); };
    // The group's value shown from another title row is a change of the value too.
    auto mudou = [this](db::Field *f) {
        // A null field means that more than one field may have changed, as after a scroll, so it
        // counts as a change of origin. Changes to other named fields are ignored.
        if (!f || f->FieldName().compare(QLatin1String("ORIGEM"), Qt::CaseInsensitive) == 0) RG_OrigemChange(RG_Origem);
    };
    // DS_TituloPagar is also the context object, so Qt drops these connections when it is
    // destroyed.
    QObject::connect(DS_TituloPagar, &db::DataSource::recordChanged, DS_TituloPagar, mudou);
    QObject::connect(DS_TituloPagar, &db::DataSource::scrolled, DS_TituloPagar, [mudou] { mudou(nullptr); });
    QObject::connect(DS_TituloPagar, &db::DataSource::dataSetChanged, DS_TituloPagar, [mudou] { mudou(nullptr); });
}

// The bound field wins when there is one; otherwise the value held by the group itself is used.
QString TF_Titulo_Pagar_Detalhe::valorOrigem() const {
    if (db::Field *f = RG_Origem->Field()) return f->AsString();
    return RG_Origem->EditValue().toString();
}

// A contract title that is not of an exchange contract. Openers whose query counts no exchange
// contracts read 0.
bool TF_Titulo_Pagar_Detalhe::mostraContrato() const {
    if (valorOrigem() != QLatin1String("T")) return false;
    // FindField gives null for a missing column where FieldByName would raise an error, which is
    // what lets openers without this count work. A count of 0 shows the contract fields, a count
    // of 2 hides them.
    const db::Field *cambio =
        MainTable && MainTable->Active() ? MainTable->FindField(QStringLiteral("CONTRATO_CAMBIO")) : nullptr;
    return !cambio || cambio->AsFloat() == 0;
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    if (!MainTable || !MainTable->Active() || !Lista.Visivel()) return;
    // Reads the dataset's field and not the group, so the decision follows the title's row. For
    // origins other than D and P the items stay as they are.
    const QString origem = MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (origem == QLatin1String("D") || origem == QLatin1String("P")) soOutrasDespesas(*RG_Origem);
}

void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    // All conditions must hold: the title is in Edit, its origin is P and its approval status is N
    // or V. Otherwise the form is left untouched.
    if (!MainTable || MainTable->State() != db::DataSetState::Edit || valorOrigem() != QLatin1String("P")) return;
    const QString situacao = MainTable->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    if (situacao != QLatin1String("N") && situacao != QLatin1String("V")) return;
    Aplica(estados_titulo::PrevisaoEmAlteracao());
    // Must follow Aplica: the table enables the origin group as a whole, and this then narrows it
    // to one item.
    soOutrasDespesas(*RG_Origem);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(ui::TObject *) { oldOrigem = RG_Origem->ItemIndex(); }

// Runs on each click of the group. The invoice tab and the company lock follow the new code at
// once; the question about linked invoices comes last and can send the group back to the earlier
// item.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(ui::TObject *) {
    const QString origem = valorOrigem();
    const bool comNota = notaContratoOuAdiantamento(origem);
    TabSheet6->SetTabVisible(comNota);
    Controle(CtlTitulo::Empresa)->SetEnabled(!comNota);
    // Only M is written to the field here, and only while the title is being edited.
    if (origem == QLatin1String("M") && emEdicao())
        MainTable->FieldByName(QStringLiteral("ORIGEM")).SetAsString(origem);
    if (MainTable && MainTable->State() == db::DataSetState::Edit) EmpresaPorReplicacao();
    // The colours are set after the company lock and EmpresaPorReplicacao, since they reflect the
    // enabled state left by both.
    for (CtlTitulo c : {CtlTitulo::Fornecedor, CtlTitulo::Empresa}) {
        ui::Control *ctl = Controle(c);
        ctl->SetColor(ctl->Enabled() ? ui::clWindow : ui::clBtnFace);
    }
    Ganchos.AplicaLocalCobrancaUsuario();
    // Moving between M, T and A keeps the links, so nothing is asked. Moving from M to C with
    // invoices in the list brings up the question; with an empty list it does not.
    if (comNota || !Ganchos.NotasEntradaTemLinhas()) return;
    const QString pergunta =
        QString::fromUtf8("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?");
    if (ui::MessageDlg(pergunta, ui::TMsgDlgType::mtWarning, ui::mbYes | ui::mbNo) == ui::mrYes) {
        desvinculaNotasEntrada();
        return;
    }
    voltaAoItem(*RG_Origem, oldOrigem);
}

// The title leaves its purchase invoices at once, whatever becomes of the title: its link and the
// invoices' instalments go in one transaction of their own, so a failure leaves both.
void TF_Titulo_Pagar_Detalhe::desvinculaNotasEntrada() {
    // The key is read once, and both statements are bound to the same value.
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    // The transaction is opened on the database the query itself uses; on another connection it
    // would not cover the two statements.
    db::Database &base = *q.database();
    auto executa = [&](const QStringList &sql) {
        q.SQL.Assign(sql);
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
        q.ExecSQL();
    };
    base.StartTransaction();
    try {
        executa({QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR"),
                 QStringLiteral("   SET SEQUENCIAL_NOTA_ENTRADA = NULL"),
                 QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
        executa({QStringLiteral("DELETE FROM KOVRA_MAT.VENCIMENTOS_NOTA"),
                 QStringLiteral("WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
        base.Commit();
    } catch (...) {
        // A failed commit may already have ended the transaction, hence the test before the
        // rollback. The group then returns to its old item, and the error is rethrown for the
        // caller.
        if (base.InTransaction()) base.Rollback();
        voltaAoItem(*RG_Origem, oldOrigem);
        throw;
    }
    // Reached only after the commit, so the list is reread from the final state.
    Ganchos.ReabreNotasEntrada();
}

// Touches visibility alone and writes no data, which is why it can run on each row move as well as
// on a pick.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(ui::TObject *) {
    const QString origem = valorOrigem();
    TabSheet6->SetTabVisible(notaContratoOuAdiantamento(origem));
    const bool contrato = mostraContrato();
    for (ui::Control *c : std::initializer_list<ui::Control *>{Label_Contrato, DBEdit18, B_Contrato})
        c->SetVisible(contrato);
    const bool matricula = origem == QLatin1String("C");
    for (ui::Control *c : std::initializer_list<ui::Control *>{Label_Documento, dbdtDocumento, b_Matricula})
        c->SetVisible(matricula);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(ui::TObject *) {
    // When the contract field is showing, leaving the group leads straight to it.
    if (mostraContrato() && DBEdit18->CanFocus()) DBEdit18->SetFocus();
}

// The contract and enrolment searches are rows of the header's search table (F3 comes with it).
void TF_Titulo_Pagar_Detalhe::B_ContratoClick(ui::TObject *) { Pesquisa(PesquisaCabecalho("contrato")); }

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(ui::TObject *) {
    if (valorOrigem() != QLatin1String("T") || DBEdit18->Text().isEmpty()) return;
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    // A contract without a supplier fits any title supplier: with 50 on the title, a null becomes
    // 50 and matches, while a contract of supplier 70 gives 70 = 50 and is refused. If the title
    // has no supplier, the comparison is against null and no contract passes.
    q.SQL.Assign({QStringLiteral(" select /*PRG #4044*/ id_contrato"),
                  QStringLiteral(" from   kovra_fin.contrato      C,"),
                  QStringLiteral("        kovra_fin.tipo_contrato T"),
                  QStringLiteral(" where  C.id_tipo_contrato  = T.id_tipo_contrato"),
                  QStringLiteral(" and    T.tipo              IN ('FO','DP','CG')"),
                  QStringLiteral(" and    C.id_contrato       = :p_id_contrato"),
                  QStringLiteral(" and    NVL(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor")});
    // Takes the contract from the field, not from the edit's text. Pesquisa writes the field
    // before it calls this method, so a contract picked in the search goes through the same check
    // as a typed one.
    q.ParamByName(QStringLiteral("p_id_contrato"))
        .SetValue(MainTable->FieldByName(QStringLiteral("ID_CONTRATO")).Value());
    q.ParamByName(QStringLiteral("p_fornecedor"))
        .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    q.Open();
    if (!q.IsEmpty()) return;
    ui::MessageDlg(QString::fromUtf8("Este contrato não pertence a este fornecedor !"), ui::TMsgDlgType::mtWarning,
                   ui::mbOK);
    if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
    // Stops the exit silently after the warning, with the focus already back on the contract.
    rtl::Abort();
}

void TF_Titulo_Pagar_Detalhe::DBEdit18KeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    TeclaPesquisa(PesquisaCabecalho("contrato"), Key);
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(ui::TObject *) { Pesquisa(PesquisaCabecalho("matricula")); }

void TF_Titulo_Pagar_Detalhe::dbdtDocumentoKeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    TeclaPesquisa(PesquisaCabecalho("matricula"), Key);
}

} // namespace kf::payables

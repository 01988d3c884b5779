// The editor's save, continuous entry and close.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"

// foundation
#include "foundation/RotinasBancoDados.h"

namespace kf::payables {

// Saves the title being edited, starts a new one and decides whether the editor may close. Saving
// posts the row, applies and commits the updates, then returns the dataset to edit mode; if a step
// after the post fails, edit mode is restored before the exception goes on to the caller. The save
// and new buttons run their own checks before handing over to the base form, while closing lets
// the base form decide first and can still be refused afterwards.
void TF_Titulo_Pagar_Detalhe::Gravar(db::Query *Titulo) {
    try {
        Titulo->Post();
        Titulo->ApplyUpdates();
        Titulo->CommitUpdates();
        Titulo->Edit();
    } catch (...) {
        if (Titulo->State() == db::DataSetState::Browse) Titulo->Edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(ui::TObject *Sender) {
    db::Query &t = *MainTable;
    // Abort raises an exception, so a blank title number or document kind ends the click here and
    // the base save is not reached.
    if (t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    if (t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().isEmpty()) {
        ui::MessageDlg(QString::fromUtf8("Espécie de Título não permitida para o usuário! Por favor, verifique!"),
                       ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    if (!emEdicao()) t.Edit();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(ui::TObject *Sender) {
    // Costs are generated before Verifica_Rateio runs, and a refusal returns ahead of the base
    // handler, so no new title is started.
    Ganchos.GeraCustoTituloPagar();
    if (!Ganchos.Verifica_Rateio()) return;
    if (!emEdicao()) MainTable->Edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
    Aplica({{CtlTitulo::Empresa, Tri::Sim, Tri::Nao, CorCtl::Window},
            {CtlTitulo::b_Empresa, Tri::Sim},
            {CtlTitulo::Desconto, Tri::Sim},
            {CtlTitulo::DataDesconto, Tri::Sim},
            {CtlTitulo::Observacao, Tri::Sim, Tri::Nao},
            {CtlTitulo::ObservacaoPagfor, Tri::Sim, Tri::Nao}});
}

// Returns true when the due date is too close to the issue date, after telling the user and moving
// to the date field. The company minimum applies unless a commitment linked to the title has its
// own: with 10 for the company and 5 for the commitment, 7 days pass; without a commitment row
// they are refused.
bool TF_Titulo_Pagar_Detalhe::minimoVencimentoRecusa() {
    db::Query &t = *MainTable;
    db::Query p;
    p.SetDatabaseName(db::kQueryDatabase);
    // Truncating both dates drops the time of day, so the difference is a whole number of days.
    p.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ dias_minimo_vencimento,"),
                  QStringLiteral("       trunc(:data_vencimento) - trunc(:data_emissao) dias"),
                  QStringLiteral("  FROM KOVRA_FIN.PARAMETROS"), QStringLiteral(" WHERE CODIGO_EMPRESA = :empresa")});
    p.ParamByName(QStringLiteral("data_vencimento")).SetValue(t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
    p.ParamByName(QStringLiteral("data_emissao")).SetValue(t.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
    p.ParamByName(QStringLiteral("empresa")).SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
    p.Open();
    double minimo = p.IsEmpty() ? 0 : p.Fields(0).AsFloat();
    const double dias = p.IsEmpty() ? 0 : p.Fields(1).AsFloat();
    if (!t.UpdatesPending() && !foundation::RegistroAlterado(&t)) return false;

    db::Query e;
    e.SetDatabaseName(db::kQueryDatabase);
    // An aggregate without GROUP BY returns one row even when nothing matches, so the field can be
    // read without an empty test; -1 then stands for no commitment minimum.
    e.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ NVL(MIN(PE.dias_minimo_vencimento), -1)"),
                  QStringLiteral("  FROM kovra_fin.parametros_empenho PE, KOVRA_FIN.CUSTO_TITULO_PAGAR C"),
                  QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :titulo"),
                  QStringLiteral("   AND PE.CODIGO_EMPENHO = C.CODIGO_EMPENHO"),
                  QStringLiteral("   AND PE.CODIGO_EMPRESA = :empresa")});
    e.ParamByName(QStringLiteral("titulo")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    e.ParamByName(QStringLiteral("empresa")).SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    e.Open();
    const double empenho = e.Fields(0).AsFloat();
    // Zero counts as a setting here: it replaces the company minimum, and the next line then lets
    // every term through.
    if (empenho >= 0) minimo = empenho;
    if (minimo <= 0 || dias >= minimo || !Ganchos.ConversaoVazia() || t.Modified()) return false;
    ui::MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo) +
                       QStringLiteral(" dias!"),
                   ui::TMsgDlgType::mtInformation, ui::mbOK);
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    return true;
}

void TF_Titulo_Pagar_Detalhe::FormClose(ui::TObject *Sender, ui::TCloseAction &Action) {
    TF_DetailGrid2::FormClose(Sender, Action); // 1
    // The base form may already have refused; leaving now keeps the captions, controls and pending
    // edit as they are.
    if (Action == ui::TCloseAction::caNone) return;
    if (AtivaOuDesativa && MainTable) { // 2
        if (!Ganchos.Verifica_Rateio()) {
            Action = ui::TCloseAction::caNone;
            return;
        }
        if (gerou_parcela == 1) Lista.PesquisaDeNovo();
        if (minimoVencimentoRecusa()) {
            Action = ui::TCloseAction::caNone;
            return;
        }
    }
    Ganchos.RestauraLegendasBaixa(); // 3
    Aplica(estados_titulo::Reabilitados());
    tela_aprovacao_titulo_chamou.clear();
    // Reached only once closing is accepted, so edits still open are dropped here and not on a
    // refused close.
    if (emEdicao()) MainTable->Cancel();
}

} // namespace kf::payables

// The title editor's instalments ("G&erar Parcelas"): the dialog prepared from the title, and the
// editor brought to the last instalment created (or back to the title) through the list's query.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/instalments/U_GerarParcelasContasPagar.h"

namespace kf::payables {

// Generates instalments from the open title through a modal dialog, then moves the editor to the
// result. The title is checked, its costs generated and its changes saved before the dialog opens;
// afterwards the main query is rebuilt and reopened on the chosen key, in edit, with the cost
// queries refreshed.
void TF_Titulo_Pagar_Detalhe::b_parcelaClick(ui::TObject *) {
    db::Query &t = *MainTable;
    if (t.FieldByName(QStringLiteral("VALOR")).IsNull()) { // 1
        ui::MessageDlg(QStringLiteral("Valor deve ser digitado !"), ui::TMsgDlgType::mtError, ui::mbOK);
        if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
        return;
    }
    Ganchos.GeraCustoTituloPagar(); // 2
    if (AtivaOuDesativa && t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && emEdicao()) Gravar(&t);

    TF_GerarParcelasContasPagar &d = *F_Parcelas; // 3
    d.Edit1->SetText(QStringLiteral("1"));
    d.Label7->SetCaption(
        rtl::FormatFloat(QStringLiteral("##,###,##0.00"), t.FieldByName(QStringLiteral("VALOR")).AsFloat()));
    d.cxDateEdit1->SetEditValue(DiaDoCampo(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))));
    d.QuarnoRadioGroup1->SetItemIndex(int(ModoVencimento::ProjecaoDias));
    d.QuarnoRadioGroup1Click(d.QuarnoRadioGroup1);
    d.ShowModal();

    // Zero means the dialog created nothing, so the editor returns to the same title; a value of
    // 812 opens title 812. The key must be taken before the Close below, while the current row can
    // still be read.
    const QVariant chave = d.v_new_sequencial != 0 // 4
                               ? QVariant(d.v_new_sequencial)
                               : t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    // Drops any edit still pending, so closing does not meet a half-changed row.
    if (emEdicao()) t.Cancel();
    t.Close();
    const QString principal = Lista.SQLPrincipal ? Lista.SQLPrincipal() : QString();
    // Without a main SQL from the list, the query keeps its present text.
    if (!principal.isEmpty()) t.SQL.SetText(principal);
    t.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(0);
    t.ParamByName(QStringLiteral("USUARIO")).SetAsString(foundation::UsuarioBanco());
    t.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    // All three status filters are switched on so that none of them hides the title being opened.
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        t.ParamByName(QLatin1String(p)).SetAsString(QStringLiteral("S"));
    if (Lista.AbreNaChave)
        Lista.AbreNaChave(t);
    else
        t.Open();
    t.Edit();
    ReabreCusto();
    ReabreTotalCusto();
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit2->Enabled() && DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    gerou_parcela = 1;
}

} // namespace kf::payables

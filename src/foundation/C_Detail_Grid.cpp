#include "foundation/C_Detail_Grid.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Dialogs.h"

// this subsystem
#include "foundation/C_DetailGrid2.h"
#include "foundation/C_Global_Form.h"

namespace kf::foundation {

namespace {

const QColor kAzulClaro(157, 157, 255);

bool emEdicao(const db::DataSet *t) { return t && t->IsEditOrInsert(); }

} // namespace

TF_Detail_Grid::TF_Detail_Grid(ui::Component *owner) : ui::Form(owner) {
    createControls();
    OnActivate = [this](ui::TObject *s) { FormActivate(s); };
    OnClose = [this](ui::TObject *s, ui::TCloseAction &a) { FormClose(s, a); };
    OnKeyPress = [this](ui::TObject *s, QChar &k) { FormKeyPress(s, k); };
    B_OK->OnClick = [this](ui::TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject *s) { B_CancelaClick(s); };
}

void TF_Detail_Grid::createControls() {
    SetName(QStringLiteral("F_Detail_Grid"));
    SetCaption(QStringLiteral("Inserir o nome"));
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    SetClientSize(461, 252);
    SetPosition(ui::TPosition::poScreenCenter);
    SetKeyPreview(true);
    Panel_ToolBar = new ui::TPanel(this); // the form frees its components
    Panel_ToolBar->SetName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetParent(this);
    Panel_ToolBar->SetAlign(ui::TAlign::alTop);
    Panel_ToolBar->SetHeight(37);
    Panel_ToolBar->SetColor(kAzulClaro);
    Panel_ToolBar->SetBevelOuter(ui::TPanelBevel::bvNone);
    Panel_ToolBar->SetCaption(QString());
    Panel_TopToolBar = new ui::TPanel(this);
    Panel_TopToolBar->SetName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->SetParent(Panel_ToolBar);
    Panel_TopToolBar->SetAlign(ui::TAlign::alTop);
    Panel_TopToolBar->SetHeight(2);
    Panel_TopToolBar->SetColor(kAzulClaro);
    Panel_TopToolBar->SetBevelOuter(ui::TPanelBevel::bvNone);
    Panel_TopToolBar->SetCaption(QString());
    ToolBar1 = new ui::TToolBar(this);
    ToolBar1->SetName(QStringLiteral("ToolBar1"));
    ToolBar1->SetParent(Panel_ToolBar);
    ToolBar1->SetAlign(ui::TAlign::alClient);
    ToolBar1->SetColor(Qt::white);
    B_OK = BotaoBarra(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = BotaoBarra(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
}

void TF_Detail_Grid::abre(QChar op, db::DataSet *table) {
    operation = op;
    MainTable = table;
    ShowModal();
}

void TF_Detail_Grid::NovoRegistro(db::DataSet *CurrentTable) { abre(QLatin1Char('N'), CurrentTable); }
void TF_Detail_Grid::AlteraRegistro(db::DataSet *CurrentTable) { abre(QLatin1Char('A'), CurrentTable); }
void TF_Detail_Grid::ConsultaRegistro(db::DataSet *CurrentTable) { abre(QLatin1Char('C'), CurrentTable); }

void TF_Detail_Grid::focaPrimeiro() {
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TF_Detail_Grid::FormActivate(ui::TObject *) {
    press_ok = false;
    if (!MainTable) {
        // The dialog runs on the host's user-interface thread: it closes itself, never the application.
        ui::MessageDlg(QString::fromUtf8("Procedimento inválido de ativação do formulário."), ui::TMsgDlgType::mtError,
                       ui::mbOK);
        SetModalResult(ui::mrCancel);
        return;
    }
    // The window is activated again whenever another window (an error message, say) gives the
    // activation back: a record already being entered or changed is kept as it stands. Starting
    // again would post it unconfirmed, or fail once more and bring the error back without end.
    if ((operation == QLatin1Char('A') || operation == QLatin1Char('N')) && MainTable->IsEditOrInsert()) return;
    if (operation == QLatin1Char('A')) {
        MainTable->Edit();
        focaPrimeiro();
    } else if (operation == QLatin1Char('N')) {
        MainTable->Insert();
        focaPrimeiro();
    } else if (operation == QLatin1Char('C')) {
        // The tool bar stays usable, so OK can end the look.
        const std::vector<ui::Control *> ordem = tabList();
        for (ui::Control *c : ordem) {
            if (c == Panel_ToolBar || c->Parent() != this || !c->CanFocus()) continue;
            ObjectField = c;
            ObjectFieldClass = QLatin1String(c->ClassName());
            c->SetEnabled(false);
        }
        B_OK->SetEnabled(true);
    }
}

void TF_Detail_Grid::B_OKClick(ui::TObject *) {
    press_ok = true;
    if (operation == QLatin1Char('A')) {
        MainTable->Post();
        MainTable->Refresh();
        Close();
    } else if (operation == QLatin1Char('C')) {
        Close();
    } else if (operation == QLatin1Char('N')) {
        MainTable->Post();
        MainTable->Refresh();
        MainTable->Insert();
        focaPrimeiro();
    }
}

void TF_Detail_Grid::B_CancelaClick(ui::TObject *) {
    if (MainTable) MainTable->Cancel();
    Close();
}

void TF_Detail_Grid::FormClose(ui::TObject *Sender, ui::TCloseAction &) {
    // After OK the dataset may still be open: the fresh record of continuous entry, or an OK whose
    // post failed. Neither outlives the dialog.
    if (!press_ok || emEdicao(MainTable)) B_CancelaClick(Sender);
}

void TF_Detail_Grid::FormKeyPress(ui::TObject *, QChar &Key) { detalhe::EnterDoEditor(*this, Key); }

} // namespace kf::foundation

/*
 * Builds a print dialog whose preview and print buttons run through a common guard. The
 * constructor creates the controls and ties each event to a method; FormCreate then stores the two
 * button handlers and puts clickGuardado in front of them. A click thus passes the guard first and
 * then reaches the virtual method that a subclass overrides. Both buttons share the flag
 * BotaoClicado, so a print is also refused while a preview is running.
 */
#include "foundation/C_Print_Form.h"

#include "foundation/RotinasBancoDados.h"
#include "platform/ui/Application.h"

namespace kf::foundation {

TF_Print_Form::TF_Print_Form(ui::Component *owner) : ui::Form(owner) {
    SetCaption(QStringLiteral("Relatorio"));
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    SetClientSize(467, 199);
    SetPosition(ui::TPosition::poScreenCenter);
    // Lets the form's OnKeyPress see a key before the focused control does, which FormKeyPress
    // depends on.
    SetKeyPreview(true);
    const BarraFerramentas b = MontarBarraFerramentas(this, 26);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    B_Visualiza = BotaoBarra(this, ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                             QStringLiteral("Exibe o relatório no vídeo"));
    B_Imprime = BotaoBarra(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                           QStringLiteral("Imprime o relatório"));
    ToolButton1 = new ui::TToolButton(this); // the form frees it
    ToolButton1->SetName(QStringLiteral("ToolButton1"));
    ToolButton1->SetParent(ToolBar1);
    ToolButton1->SetStyle(ui::TToolButtonStyle::tbsDivider);
    B_Sair =
        BotaoBarra(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"));
    PrintDialog1 = new ui::TPrintDialog(this);
    PrintDialog1->SetName(QStringLiteral("PrintDialog1"));
    PrintDialog1->PageNumbers = true;
    PopupMenu1 = new ui::TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Visualiza1 =
        PopupMenu1->AddItem(QStringLiteral("Visualiza1"), QStringLiteral("&Visualiza"), ui::ShortCut('L', ui::ssCtrl));
    Imprime1 =
        PopupMenu1->AddItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), ui::ShortCut('P', ui::ssCtrl));
    N1 = PopupMenu1->AddItem(QStringLiteral("N1"), QStringLiteral("-"));
    Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), ui::ShortCut(ui::VK_ESCAPE, 0));
    SetPopupMenu(PopupMenu1);

    OnCreate = [this](ui::TObject *s) { FormCreate(s); };
    OnKeyPress = [this](ui::TObject *s, QChar &k) { FormKeyPress(s, k); };
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    B_Visualiza->OnClick = [this](ui::TObject *s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](ui::TObject *s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](ui::TObject *s) { B_SairClick(s); };
}

// Has to run once, after the button handlers are set. A second run would store the guard as its
// own handler, and each click would then abort on the raised flag. A handler assigned to a button
// later would replace the guard.
void TF_Print_Form::FormCreate(ui::TObject *) {
    ui::app().ProcessMessages();
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](ui::TObject *s) { clickGuardado(s, EventoVisualizaFilho); };
    B_Imprime->OnClick = [this](ui::TObject *s) { clickGuardado(s, EventoImprimeFilho); };
    BotaoClicado = false;
}

void TF_Print_Form::clickGuardado(ui::TObject *Sender, const ui::TNotifyEvent &handler) {
    SetActiveControl(nullptr);
    // The abort comes before the flag is touched, so a refused click leaves it raised for the
    // handler still running.
    if (BotaoClicado) rtl::Abort();
    BotaoClicado = true;
    // Lowers the flag on leaving the method, also when the handler throws; otherwise one failed
    // print would block both buttons from then on.
    struct Liberar {
        bool &flag;
        ~Liberar() { flag = false; }
    } liberar{BotaoClicado};
    if (handler) handler(Sender);
}

void TF_Print_Form::FormKeyPress(ui::TObject *, QChar &Key) { TratarEnter(*this, Key, EnterMantido::SoGrade); }

// Both buttons depend on the same "print" permission, looked up under the form's Name, so a
// subclass needs the name its permission is registered under. It is checked again at each showing.
void TF_Print_Form::FormShow(ui::TObject *) {
    B_Imprime->SetEnabled(TemPermissao(QStringLiteral("print"), Name()));
    B_Visualiza->SetEnabled(TemPermissao(QStringLiteral("print"), Name()));
}

void TF_Print_Form::B_VisualizaClick(ui::TObject *) {}
void TF_Print_Form::B_ImprimeClick(ui::TObject *) {}
void TF_Print_Form::B_SairClick(ui::TObject *) { Close(); }
void TF_Print_Form::B_ConfiguraClick(ui::TObject *) { PrintDialog1->Execute(); }

} // namespace kf::foundation

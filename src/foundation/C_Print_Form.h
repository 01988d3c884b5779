#pragma once
// TF_Print_Form: the print dialog with preview and print buttons, each guarded against a second
// click while its handler still runs.

#include "foundation/C_Global_Form.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace kf::foundation {

class TF_Print_Form : public ui::Form {
public:
    explicit TF_Print_Form(ui::Component *owner);
    const char *ClassName() const override { return "TF_Print_Form"; }

    ui::TPanel *Panel_ToolBar;
    ui::TPanel *Panel_TopToolBar;
    ui::TToolBar *ToolBar1;
    ui::TBevel *Bevel_Panel;
    ui::TSpeedButton *B_Visualiza;
    ui::TSpeedButton *B_Imprime;
    ui::TToolButton *ToolButton1;
    ui::TSpeedButton *B_Sair;
    ui::TPrintDialog *PrintDialog1;
    ui::TPopupMenu *PopupMenu1;
    ui::TMenuItem *Visualiza1, *Imprime1, *N1, *Sair1;

    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormKeyPress(ui::TObject *Sender, QChar &Key);
    virtual void FormShow(ui::TObject *Sender);
    // Empty here: subclasses give the preview and print actions.
    virtual void B_VisualizaClick(ui::TObject *Sender);
    virtual void B_ImprimeClick(ui::TObject *Sender);
    virtual void B_SairClick(ui::TObject *Sender);
    // For a printer set-up button a subclass adds.
    virtual void B_ConfiguraClick(ui::TObject *Sender);

private:
    void clickGuardado(ui::TObject *Sender, const ui::TNotifyEvent &handler);

    bool BotaoClicado = false;
    ui::TNotifyEvent EventoVisualizaFilho;
    ui::TNotifyEvent EventoImprimeFilho;
};

} // namespace kf::foundation

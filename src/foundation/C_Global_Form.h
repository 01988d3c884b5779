#pragma once
// TF_Global_Form: the root frame of the library's screens, a white tool bar across the top.

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"

namespace kf::foundation {

// The common tool bar: a 37-pixel white panel with a 5-pixel strip, the bar and a bottom line.
struct BarraFerramentas {
    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TPanel *Panel_TopToolBar = nullptr;
    ui::TToolBar *ToolBar1 = nullptr;
    ui::TBevel *Bevel_Panel = nullptr;
};
BarraFerramentas MontarBarraFerramentas(ui::Form *form, int alturaBotoes);

// A flat speed button on the tool bar; the form owns it.
ui::TSpeedButton *BotaoBarra(ui::Form *form, ui::TToolBar *bar, const QString &name, const QString &caption,
                             const QString &hint);

// Enter moves to the next control unless the active control is of a class that keeps the key.
enum class EnterMantido { SoGrade, GradeEMemo, GradeMemoESiteGrade };
void TratarEnter(ui::Form &form, QChar &Key, EnterMantido mantido);

class TF_Global_Form : public ui::Form {
public:
    explicit TF_Global_Form(ui::Component *owner);
    const char *ClassName() const override { return "TF_Global_Form"; }

    ui::TPanel *Panel_ToolBar;
    ui::TPanel *Panel_TopToolBar;
    ui::TToolBar *ToolBar1;
    ui::TBevel *Bevel_Panel;

    // Closes the form, for subclasses that add a B_Sair.
    virtual void B_SairClick(ui::TObject *Sender);
};

} // namespace kf::foundation

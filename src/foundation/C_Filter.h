#pragma once
// TFilter: an OK/Cancel dialog. Subclasses do their work in B_OKClick and call the base one to close;
// the dialog keeps no result of its own.

#include "foundation/C_Global_Form.h"

namespace kf::foundation {

class TFilter : public ui::Form {
public:
    explicit TFilter(ui::Component *owner);
    const char *ClassName() const override { return "TFilter"; }

    ui::TPanel *Panel_ToolBar;
    ui::TPanel *Panel_TopToolBar;
    ui::TToolBar *ToolBar1;
    ui::TBevel *Bevel_Panel;
    ui::TSpeedButton *B_OK;
    ui::TSpeedButton *B_Cancela;

    virtual void FormKeyPress(ui::TObject *Sender, QChar &Key);
    virtual void B_OKClick(ui::TObject *Sender);
    virtual void B_CancelaClick(ui::TObject *Sender);
};

} // namespace kf::foundation

#pragma once
// TF_Global_Form5: the root frame of the second generation of screens.

#include "foundation/C_Global_Form.h"

namespace kf::foundation {

class TF_Global_Form5 : public ui::Form {
public:
    explicit TF_Global_Form5(ui::Component *owner);
    const char *ClassName() const override { return "TF_Global_Form5"; }

    ui::TPanel *Panel_ToolBar;
    ui::TPanel *Panel_TopToolBar;
    ui::TToolBar *ToolBar1;
    ui::TBevel *Bevel_Panel;
    ui::TPanel *Panel_Separator_1;
};

} // namespace kf::foundation

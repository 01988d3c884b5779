#pragma once
// Copies a bar-code type with its field rows to another bank, in one block that commits with the
// dialog's transaction; the copy is never the destination's default type.

// platform
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_Filter.h"
#include "foundation/NumEdit.h"

namespace kf::payables {

// The copy block, in the server's dialect; parameters codigo_banco_destino and id_tipo_codbar_origem.
QString SqlCopiaTipoCodBar();

class TF_Copia_Config_Boleto : public foundation::TFilter {
public:
    explicit TF_Copia_Config_Boleto(ui::Component *owner);
    const char *ClassName() const override { return "TF_Copia_Config_Boleto"; }

    ui::TLabel *Label_BancoOrigem, *LBL_BancoOrigem, *Label_TipoCodBar, *LBL_TipoCodBar, *Label_BancoDestino;
    foundation::TNumEdit *ED_BancoDestino;
    ui::TSpeedButton *B_PesquisaBanco;
    ui::TLabel *LBL_NomeBancoDestino;
    db::Query *Q_Copia;

    qint64 CodigoBancoOrigem = 0;
    qint64 idTipoCodBarOrigem = 0;

    void ED_BancoDestinoExit(ui::TObject *Sender);
    void ED_BancoDestinoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void B_PesquisaBancoClick(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;

private:
    void createControls();
};

} // namespace kf::payables

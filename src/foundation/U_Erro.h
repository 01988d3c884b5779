#pragma once
// The error form: the application's exception handler shows the database's translation of an
// error and keeps the raw text for copying; online-accounting failures list their inconsistencies.
// platform
#include "platform/ui/Form.h"

#include <QString>

namespace kf::ui {
class TImage;
class TMemo;
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
} // namespace kf::ui

namespace kf::foundation {

class TF_Erro : public ui::Form {
public:
    explicit TF_Erro(ui::Component *owner);
    const char *ClassName() const override { return "TF_Erro"; }

    ui::TImage *Image1 = nullptr;
    ui::TSpeedButton *SpeedButton1 = nullptr;
    ui::TImage *Image2 = nullptr;
    ui::TMemo *Memo1 = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Copiarinformaestcnicas1 = nullptr;
    ui::TMenuItem *Fechar1 = nullptr;

    // The raw message of the last exception handled.
    QString sMensagemTecnica;

    void Translate(ui::TObject *Sender, const std::exception &E);
    void SpeedButton1Click(ui::TObject *Sender);
    void Copiarinformaestcnicas1Click(ui::TObject *Sender);

private:
    void createControls();
    void translateError(const QString &message);
    void processAccountingError();
};

// The marker of the database's online-accounting failures.
inline constexpr const char *kMarcadorContabilizacao = "CTB_ONLINE";

extern TF_Erro *F_Erro;

} // namespace kf::foundation

/*
 * Builds a small modal dialog that asks for one cheque copy number. The constructor lays out the
 * controls, and B_OKClick ends the dialog with mrOk, leaving the number in ED_Copia for the caller
 * to read.
 */
#include "payables/cheques/U_Impressao_Cheque_Pelvora_Numero.h"

// this subsystem
#include "payables/banks/Controles.h"

namespace kf::payables {

TF_Impressao_Cheque_Pelvora_Numero::TF_Impressao_Cheque_Pelvora_Numero(ui::Component *owner)
    : foundation::TFilter(owner) {
    createControls();
}

void TF_Impressao_Cheque_Pelvora_Numero::createControls() {
    SetName(QStringLiteral("F_Impressao_Cheque_Pelvora_Numero"));
    SetCaption(QStringLiteral("Informe o número da cópia cheque..."));
    SetClientSize(300, 100);
    auto *p = Coloca<ui::TPanel>(this, this, "Panel_Copia", 0, 37, 300, 63);
    p->SetAlign(ui::TAlign::alClient);
    p->SetCaption(QString());
    Label_Copia = Rotulo(this, p, "Label_Copia", QStringLiteral("Cópia"), 16, 10);
    ED_Copia = Coloca<foundation::TNumEdit>(this, p, "ED_Copia", 16, 26, 100, 21);
    // A copy number is a whole number, so it shows as 1234, with no thousands separator.
    ED_Copia->SetDecimals(0);
    ED_Copia->SetShowSeparator(false);
}

void TF_Impressao_Cheque_Pelvora_Numero::B_OKClick(ui::TObject *) {
    SetActiveControl(nullptr);
    SetModalResult(ui::mrOk);
}

} // namespace kf::payables

/*
 * Builds a read-only window for a remark: the constructor creates a memo that fills the client
 * area, and FormCreate empties it, so the text has to be put into Memo1 after that event.
 */
#include "payables/titles/U_Titulo_Pagar_Ocorrencia.h"

// this subsystem
#include "payables/banks/Controles.h"

namespace kf::payables {

TF_Titulo_Pagar_Ocorrencia *F_Titulo_Pagar_Ocorrencia = nullptr;

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(ui::Component *owner) : foundation::TF_Single_Form5(owner) {
    createControls();
}

void TF_Titulo_Pagar_Ocorrencia::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    SetCaption(QString::fromUtf8("Observação"));
    SetClientSize(480, 260);
    Memo1 = Coloca<ui::TMemo>(this, this, "Memo1", 0, 0, 480, 230);
    Memo1->SetAlign(ui::TAlign::alClient);
    Memo1->SetReadOnly(true);
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(ui::TObject *Sender) {
    TF_Single_Form5::FormCreate(Sender);
    Memo1->SetText(QString());
}

} // namespace kf::payables

/*
 * Changes the payee of the queued cheque on which the cheque print's work table stands. The
 * constructor builds the fields over the owner's data source, so the owner must have created
 * DS_Work_Cheque before it creates this dialog. Number and value appear only for reference.
 */
#include "payables/cheques/U_Impressao_Cheque_Modifica_Pelvora.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/cheques/U_Impressao_Cheque_Pelvora.h"

namespace kf::payables {

TF_Impressao_Cheque_Modifica_Pelvora::TF_Impressao_Cheque_Modifica_Pelvora(ui::Component *owner)
    : foundation::TF_Detail_Grid(owner) {
    createControls();
}

void TF_Impressao_Cheque_Modifica_Pelvora::createControls() {
    SetName(QStringLiteral("F_Impressao_Cheque_Modifica_Pelvora"));
    SetCaption(QStringLiteral("Modificar Cheque"));
    SetClientSize(461, 170);
    // The cheque print that owns the dialog: its work table's row is the record edited.
    auto *cheques = dynamic_cast<TF_Impressao_Cheque_Pelvora *>(Owner());
    // With an owner of another class there is no source, and the three edits are bound to no data.
    db::DataSource *fonte = cheques ? cheques->DS_Work_Cheque : nullptr;
    Panel_Cheque = Coloca<ui::TPanel>(this, this, "Panel_Cheque", 0, 37, 461, 133);
    Panel_Cheque->SetAlign(ui::TAlign::alClient);
    Panel_Cheque->SetCaption(QString());
    Label_Numero = Rotulo(this, Panel_Cheque, "Label_Numero", QStringLiteral("Nº"), 12, 10);
    DBE_Documento = EditDados(this, Panel_Cheque, "DBE_Documento", fonte, "DOCUMENTO", 12, 26, 100);
    Label_Nominal = Rotulo(this, Panel_Cheque, "Label_Nominal", QStringLiteral("Nominal"), 12, 52);
    DBE_Nominal = EditDados(this, Panel_Cheque, "DBE_Nominal", fonte, "NOMINAL", 12, 68, 430);
    DBE_Nominal->SetMaxLength(40); // the work table's width
    Label_Valor = Rotulo(this, Panel_Cheque, "Label_Valor", QStringLiteral("Valor"), 12, 94);
    DBE_Valor = EditDados(this, Panel_Cheque, "DBE_Valor", fonte, "VALOR", 12, 110, 120);
    // Number and value are disabled, which leaves the payee as the one field the user can change.
    DBE_Documento->SetEnabled(false);
    DBE_Valor->SetEnabled(false);
    FirstTabField = DBE_Nominal;
}

} // namespace kf::payables

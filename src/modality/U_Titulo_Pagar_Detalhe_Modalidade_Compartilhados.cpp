// Handlers several bank pages share: the bank register buttons, the Banco do Brasil payee bank of
// the account sheet, and the two changes that run the screen dispatcher again.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

// foundation
#include "foundation/RotinasBancoDados.h"

namespace kf::modality {

// Every bank register button of the form: the register opens modally and is released when it
// closes; nothing here is refreshed, a bank added there is found by the next search or exit.
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton5Click(ui::TObject *) {
    if (Titulo.MostraCadastroBancos) Titulo.MostraCadastroBancos();
}

// The payee bank of the Banco do Brasil account sheet: its name, and no clearing channel when the
// payee bank is the paying bank itself. A row that is not being edited takes nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbeCodBancoFornExit(ui::TObject *) {
    if (!MainTable || !MainTable->Active()) return;
    if (MainTable->State() != db::DataSetState::Edit && MainTable->State() != db::DataSetState::Insert) return;
    const db::Field &banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    if (banco.AsString().isEmpty()) return;
    const QVariant nome = foundation::BuscarValor(QStringLiteral("KOVRA_FIN.BANCO"), QStringLiteral("NOME"),
                                                  QStringLiteral("CODIGO_BANCO"), QString(), banco.AsVariant());
    MainTable->FieldByName(QStringLiteral("BANCO_CREDITO")).SetAsString(nome.isNull() ? QString() : nome.toString());
    if (banco.AsFloat() == 1) MainTable->FieldByName(QStringLiteral("CODIGO_COMPENSACAO")).SetAsString(QString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange(ui::TObject *) {
    DefineModalidadeBB();
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(ui::TObject *) { ConfiguraTelaModalidade(); }

} // namespace kf::modality

// Handlers several bank pages share: the bank register buttons, the keyboard lock of the PagFor and
// HSBC lists, and the two changes that run the screen dispatcher again.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

// Every bank register button of the form: the register opens modally and is released when it
// closes; nothing here is refreshed, a bank added there is found by the next search or exit.
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton5Click(ui::TObject *) {
    if (Titulo.MostraCadastroBancos) Titulo.MostraCadastroBancos();
}

namespace {

// The forma-de-lançamento lists of the PagFor and HSBC pages change only by a choice with the mouse,
// which runs their change handlers; a key changes nothing.
constexpr const char *kListasSemTeclado[] = {"DBComboBox1", "DBComboBox2"};

bool semTeclado(const ui::Form &f, const ui::TObject *Sender) {
    for (const char *nome : kListasSemTeclado)
        if (Sender && f.FindComponent(QLatin1String(nome)) == Sender) return true;
    return false;
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ListaSemTecladoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState) {
    if (semTeclado(*this, Sender)) Key = 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ListaSemTecladoKeyPress(ui::TObject *Sender, QChar &Key) {
    if (semTeclado(*this, Sender)) Key = QChar(0);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange(ui::TObject *) {
    DefineModalidadeBB();
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(ui::TObject *) { ConfiguraTelaModalidade(); }

} // namespace kf::modality

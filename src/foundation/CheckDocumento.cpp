/*
 * Keeps a verdict beside the stored number and checks the attached edit by putting its own handler
 * in place of the edit's OnExit; the saved handler runs after a valid text.
 */
#include "foundation/CheckDocumento.h"

#include "platform/ui/Application.h"
#include "platform/ui/StdCtrls.h"

namespace kf::foundation {

TCheckDocumento::~TCheckDocumento() { SetFocusControl(nullptr); }

void TCheckDocumento::setNumero(const QString &numero) {
    if (numero == m_numero) return;
    m_numero = numero;
    m_valid = IsValid(numero);
}

void TCheckDocumento::SetFocusControl(ui::TCustomEdit *edit) {
    // A freed edit reads as null here, so detaching it touches nothing.
    if (edit == m_focusControl.data()) return;
    if (m_focusControl) m_focusControl->OnExit = m_saidaSalva;
    m_saidaSalva = nullptr;
    m_focusControl = edit;
    if (edit) {
        m_saidaSalva = edit->OnExit;
        edit->OnExit = [this](ui::TObject *sender) { verificarSaida(sender); };
    }
}

void TCheckDocumento::verificarSaida(ui::TObject *Sender) {
    ui::TCustomEdit *edit = m_focusControl.data();
    if (!edit) return;
    if (!IsValid(edit->Text())) {
        if (OnError)
            OnError(Sender);
        else
            ui::app().Beep();
        edit->SelectAll();
        // Abort throws, so the saved handler below is not run for an invalid text.
        rtl::Abort(); // the layer keeps the focus on a control whose exit aborts
    }
    if (m_saidaSalva) m_saidaSalva(Sender);
}

} // namespace kf::foundation

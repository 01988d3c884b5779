/*
 * Creates the cheque print form through the application object and passes it to MostraFormulario,
 * which frees it when modal.
 */
#include "bridge/ImpressaoChequePelvora.h"

// this subsystem
#include "bridge/Biblioteca.h"
// platform
#include "platform/ui/Application.h"
// payables
#include "payables/cheques/U_Impressao_Cheque_Pelvora.h"

namespace kf::bridge {

void ImpressaoChequePelvora(bool Modal) {
    MostraFormulario(ui::app().CreateForm(payables::F_Impressao_Cheque_Pelvora), Modal);
}

} // namespace kf::bridge

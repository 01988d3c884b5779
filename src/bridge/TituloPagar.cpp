/*
 * Creates the payable-title form and leaves showing it, and freeing it when modal, to
 * MostraFormulario.
 */
#include "bridge/TituloPagar.h"

// this subsystem
#include "bridge/Biblioteca.h"
// platform
#include "platform/ui/Application.h"
// payables
#include "payables/titles/U_Titulo_Pagar.h"

namespace kf::bridge {

void TituloPagar(bool Modal) { MostraFormulario(ui::app().CreateForm(payables::F_Titulo_Pagar), Modal); }

} // namespace kf::bridge

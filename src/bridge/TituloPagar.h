#pragma once
// The worker of ex_titulo_pagar: the payable-title list created into F_Titulo_Pagar, owned by the
// application object, and handed to the show routine.

namespace kf::bridge {

void TituloPagar(bool Modal);

} // namespace kf::bridge

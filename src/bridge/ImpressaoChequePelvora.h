#pragma once
// The worker of ex_impressao_cheque_pelvora: the customer cheque print created into
// F_Impressao_Cheque_Pelvora, owned by the application object, and handed to the show routine.

namespace kf::bridge {

void ImpressaoChequePelvora(bool Modal);

} // namespace kf::bridge

/*
 * Puts the unit's port and types into a pair of SOAP registries; the initialiser does so once for
 * the process-wide pair.
 */
#include "soap/transport/U_AverbacaoSeguroATM.h"
#include "soap/transport/generated/U_AverbacaoSeguroATMSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::atm {

// The port first, then the types.
void RegisterU_AverbacaoSeguroATM(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeU_AverbacaoSeguroATM() {
    // The counter is atomic so that two threads entering together cannot both read 0 and both
    // register.
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterU_AverbacaoSeguroATM(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::atm

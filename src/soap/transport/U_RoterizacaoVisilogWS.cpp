/*
 * Fills the SOAP registries with the unit's port and types; the initialiser picks the process-wide
 * registries and lets only its first call through.
 */
#include "soap/transport/U_RoterizacaoVisilogWS.h"
#include "soap/transport/generated/U_RoterizacaoVisilogWSSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::visilog {

// The port first, then the types.
void RegisterU_RoterizacaoVisilogWS(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeU_RoterizacaoVisilogWS() {
    static std::atomic<int> initialised{0};
    // The count rises before registration starts, so a later caller returns at once without
    // waiting for it to finish.
    if (initialised.fetch_add(1) != 0) return;
    RegisterU_RoterizacaoVisilogWS(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::visilog

/*
 * Gives the SOAP registries this unit's ports and types, in that order; a static counter turns
 * later initialisation calls back, so the process-wide registries are filled from here once.
 */
#include "soap/transport/WS_PamCard.h"
#include "soap/transport/generated/WS_PamCardSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::pamcard {

// The port first, then the types.
void RegisterWS_PamCard(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeWS_PamCard() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterWS_PamCard(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::pamcard

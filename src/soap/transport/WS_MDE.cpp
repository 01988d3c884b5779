/*
 * Registers the ports and then the types of a single SOAP unit, with a function-local atomic
 * counter that lets just the first initialisation call through to the process-wide registries.
 */
#include "soap/transport/WS_MDE.h"
#include "soap/transport/generated/WS_MDESchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::mde {

// The port first, then the types.
void RegisterWS_MDE(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeWS_MDE() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterWS_MDE(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::mde

/*
 * Connects the unit's generated port and type registration to the SOAP registries, once per
 * process when entered through the initialiser.
 */
#include "soap/transport/WSIntegracaoSafeTrace.h"
#include "soap/transport/generated/WSIntegracaoSafeTraceSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::safetrace {

// The port first, then the types.
void RegisterWSIntegracaoSafeTrace(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeWSIntegracaoSafeTrace() {
    static std::atomic<int> initialised{0};
    // The count is never lowered, so if registration throws, a later call still returns here and
    // does not try again.
    if (initialised.fetch_add(1) != 0) return;
    RegisterWSIntegracaoSafeTrace(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::safetrace

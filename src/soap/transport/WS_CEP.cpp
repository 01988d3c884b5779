/*
 * Puts one SOAP unit's ports and types into two registries; the parameterless entry does so for
 * the process-wide pair on its first call alone, when the shared counter still returns 0.
 */
#include "soap/transport/WS_CEP.h"
#include "soap/transport/generated/WS_CEPSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::cep {

// The port first, then the types.
void RegisterWS_CEP(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeWS_CEP() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterWS_CEP(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::cep

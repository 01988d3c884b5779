/*
 * Registers the unit's ports and types in the given registries, with a one-time entry for the
 * process-wide ones.
 */
#include "soap/transport/WSIntegracaoRavex.h"
#include "soap/transport/generated/WSIntegracaoRavexSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::ravex {

// The three ports first, then the types.
void RegisterWSIntegracaoRavex(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeWSIntegracaoRavex() {
    static std::atomic<int> initialised{0};
    // This count guards only this entry: a direct call to RegisterWSIntegracaoRavex neither reads
    // nor raises it.
    if (initialised.fetch_add(1) != 0) return;
    RegisterWSIntegracaoRavex(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::ravex

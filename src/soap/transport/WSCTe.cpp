#include "soap/transport/WSCTe.h"
#include "soap/transport/generated/WSCTeSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::cte {

// The port first, then the types (each type class before its item names and its element class).
void RegisterWSCTe(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeWSCTe() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterWSCTe(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::cte

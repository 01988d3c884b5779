#include "soap/transport/ApisulLog.h"
#include "soap/transport/generated/ApisulLogSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::apisul {

// The port first, then the types (each type class before its item names and its element class).
void RegisterApisulLog(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeApisulLog() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterApisulLog(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::apisul

#include "soap/cargo/WSCargas.h"
#include "soap/cargo/generated/WSCargasSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::cargo {

// The port first, then the types (each type class before its item names and its element class).
void RegisterWSCargas(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeWSCargas() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterWSCargas(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::cargo

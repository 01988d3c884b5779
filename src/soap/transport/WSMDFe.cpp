#include "soap/transport/WSMDFe.h"
#include "soap/transport/generated/WSMDFeSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::mdfe {

// The port first, then the types (each type class before its item names and its element class).
void RegisterWSMDFe(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeWSMDFe() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterWSMDFe(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::mdfe

#include "soap/transport/WSNFe.h"
#include "soap/transport/generated/WSNFeSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::nfe {

// The port first, then the types (each type class before its item names and its element class).
void RegisterWSNFe(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeWSNFe() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterWSNFe(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::nfe

#include "soap/transport/ApisulLogProd.h"
#include "soap/transport/generated/ApisulLogProdSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::apisulprod {

// The port first, then the types (each type class before its item names and its element class).
void RegisterApisulLogProd(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeApisulLogProd() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0) return;
    RegisterApisulLogProd(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::apisulprod

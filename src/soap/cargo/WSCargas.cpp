#include "soap/cargo/WSCargas.h"
#include "soap/cargo/generated/WSCargasSchema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::cargo {

void RegisterWSCargas(TRemotableTypeRegistry &types, TInvokableClassRegistry &) {
    RegisterUnitTypes(types);
}

void InitializeWSCargas() {
    static std::atomic<int> initialised{0};
    if (initialised.fetch_add(1) != 0)
        return;
    RegisterWSCargas(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::cargo

/*
 * Registers the unit's port and types, either in registries the caller passes or, through the
 * guarded initialiser, in the process-wide ones.
 */
#include "soap/transport/InvoiceCareServices1.h"
#include "soap/transport/generated/InvoiceCareServices1Schema.h"

// platform
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <atomic>

namespace kf::soap::invoicecare {

// The port first, then the types.
void RegisterInvoiceCareServices1(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces) {
    RegisterUnitPorts(interfaces);
    RegisterUnitTypes(types);
}

void InitializeInvoiceCareServices1() {
    static std::atomic<int> initialised{0};
    // fetch_add returns the count before adding, so the first caller sees 0 and goes on; the next
    // sees 1 and returns.
    if (initialised.fetch_add(1) != 0) return;
    RegisterInvoiceCareServices1(RemClassRegistry(), InvRegistry());
}

} // namespace kf::soap::invoicecare

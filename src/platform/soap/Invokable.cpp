/*
 * Finds an operation by its exact, case-sensitive name; nullptr when none matches.
 */
#include "platform/soap/Invokable.h"

namespace kf::soap {

const OperationInfo *InterfaceInfo::operation(QStringView operationName) const {
    for (const OperationInfo &op : operations)
        if (operationName == QLatin1StringView(op.name)) return &op;
    return nullptr;
}

} // namespace kf::soap

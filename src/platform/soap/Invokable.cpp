#include "platform/soap/Invokable.h"

namespace kf::soap {

const OperationInfo *InterfaceInfo::operation(QStringView name) const {
    for (const OperationInfo &op : operations)
        if (name == QLatin1StringView(op.name))
            return &op;
    return nullptr;
}

} // namespace kf::soap

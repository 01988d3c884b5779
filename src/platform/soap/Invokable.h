#pragma once
// The invokable base of every port and the port's run-time description: its operations with their
// parameters and result, in the order of the interface.

#include "platform/soap/TypeInfo.h"

#include <span>

namespace kf::soap {

class IInvokable {
public:
    virtual ~IInvokable() = default;
};

struct ParamInfo {
    const char *name;
    ValueKind kind;
    const char *typeName;  // "int", "string", "boolean", "decimal" or the client type name
    const TypeInfo *type;  // description of an enumeration or array type; nullptr otherwise
    const ClassInfo *(*objectClass)();
};

struct OperationInfo {
    const char *name;
    std::span<const ParamInfo> params;
    const char *resultTypeName;
    const ClassInfo *(*resultClass)();
};

struct InterfaceInfo {
    const char *name;
    const char *guid; // "{84AE44A1-...}"
    std::span<const OperationInfo> operations;

    const OperationInfo *operation(QStringView name) const;
};

} // namespace kf::soap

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

// In-out and out parameters are references of the interface: the call gives back their values.
enum class ParamDirection { In, InOut, Out };

struct ParamInfo {
    const char *name;
    ValueKind kind;
    const char *typeName; // "int", "string", "boolean", "decimal", "WideString", ... or the client type name
    const TypeInfo *type; // description of an enumeration or array type; nullptr otherwise
    const ClassInfo *(*objectClass)();
    ParamDirection direction;
};

struct OperationInfo {
    const char *name;
    std::span<const ParamInfo> params;
    const char *resultTypeName;        // empty when the operation returns nothing
    const ClassInfo *(*resultClass)(); // the class of an object result; nullptr otherwise
    bool hasResult;
    ValueKind resultKind;       // Object, Array, a text or number kind
    const TypeInfo *resultType; // description of an array or text type result; nullptr otherwise
};

struct InterfaceInfo {
    const char *name;
    const char *guid; // "{84AE44A1-...}"
    std::span<const OperationInfo> operations;

    const OperationInfo *operation(QStringView operationName) const;
};

} // namespace kf::soap

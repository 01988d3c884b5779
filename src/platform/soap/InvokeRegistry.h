#pragma once
// The invokable-interface registry: each port's binding (namespace, encoding, SOAP action, options)
// and the names, namespaces and flags of its operations' parameters and results, in registration
// order. A port is its description together with the unit that registered it. Each operation holds
// the registry's lock.

#include "platform/soap/Invokable.h"

#include <QString>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace kf::soap {

enum TIntfInvokeOption {
    ioDefault,
    ioDocument,
    ioLiteral,
    ioHasDefaultSOAPAction,
    ioHasReturnParamNames,
    ioHasNamespace,
    ioSOAP12,
};

struct MethodRegistration {
    QString internalName;
    QString externalName;
    QString returnName; // attribute text
    unsigned xmlOptions = 0;
};

struct ParamRegistration {
    QString methodName;
    QString internalParamName;
    QString externalParamName;
    QString nameSpace; // attribute text
    unsigned xmlOptions = 0;
};

struct InterfaceRegistration {
    QString unit;
    const InterfaceInfo *info = nullptr;
    QString nameSpace;
    QString wsdlEncoding;
    QString doc;
    QString extName;
    QString defaultSOAPAction;
    std::set<TIntfInvokeOption> registeredOptions;
    std::vector<MethodRegistration> methods;
    std::vector<ParamRegistration> params;

    // The options in force: those registered, ioHasNamespace when a namespace was given and
    // ioHasDefaultSOAPAction when a default action was.
    std::set<TIntfInvokeOption> options() const;
    bool hasOption(TIntfInvokeOption option) const { return options().count(option) != 0; }
    // The default action with "%operationName%" replaced by the operation's name.
    QString soapAction(const QString &operation) const;
    const MethodRegistration *method(const QString &name) const;
    std::vector<ParamRegistration> paramsOf(const QString &method) const;
};

class TInvokableClassRegistry {
public:
    // A second registration of one port by one unit is ignored, as are the others' repeats.
    void RegisterInterface(const QString &Unit, const InterfaceInfo &Info, const QString &Namespace,
                           const QString &WSDLEncoding, const QString &Doc = {}, const QString &ExtName = {});
    // The calls below are ignored for a port that the unit has not registered.
    void RegisterDefaultSOAPAction(const QString &Unit, const InterfaceInfo &Info, const QString &DefSOAPAction);
    void RegisterInvokeOptions(const QString &Unit, const InterfaceInfo &Info, TIntfInvokeOption InvokeOption);
    void RegisterMethodInfo(const QString &Unit, const InterfaceInfo &Info, const QString &InternalName,
                            const QString &ExternalName, const QString &ReturnName, unsigned XMLOptions = 0);
    void RegisterParamInfo(const QString &Unit, const InterfaceInfo &Info, const QString &MethodName,
                           const QString &InternalParamName, const QString &ExternalParamName, const QString &Namespace,
                           unsigned XMLOptions = 0);

    std::optional<InterfaceRegistration> lookup(const InterfaceInfo &info, const QString &unit = {}) const;
    std::vector<InterfaceRegistration> registrations() const;

private:
    InterfaceRegistration *find(const QString &unit, const InterfaceInfo &info);

    mutable std::mutex m_lock;
    std::vector<InterfaceRegistration> m_ports;
};

// The process-wide registry, filled when the library loads; nothing is ever removed from it.
TInvokableClassRegistry &InvRegistry();

} // namespace kf::soap

/*
 * Keeps what is registered about each interface and answers queries with copies. An entry is
 * identified by its unit and the address of its InterfaceInfo, and RegisterInterface must create
 * it before the other Register calls can add to it. Every registry method that registers or
 * queries takes the same lock, so the calls may come from several threads.
 */
#include "platform/soap/InvokeRegistry.h"

namespace kf::soap {

// The two namespace and action options are worked out at each call from the texts, so they hold
// whatever the order of registration; they are not stored in registeredOptions.
std::set<TIntfInvokeOption> InterfaceRegistration::options() const {
    std::set<TIntfInvokeOption> inForce = registeredOptions;
    if (!nameSpace.isEmpty()) inForce.insert(ioHasNamespace);
    if (!defaultSOAPAction.isEmpty()) inForce.insert(ioHasDefaultSOAPAction);
    return inForce;
}

// Works on a copy, because replace changes its string in place. "urn:Svc#%operationName%" with
// "Login" gives "urn:Svc#Login"; a text without the placeholder comes back as it is.
QString InterfaceRegistration::soapAction(const QString &operation) const {
    QString action = defaultSOAPAction;
    return action.replace(QStringLiteral("%operationName%"), operation);
}

const MethodRegistration *InterfaceRegistration::method(const QString &name) const {
    for (const MethodRegistration &m : methods)
        if (m.internalName == name) return &m;
    return nullptr;
}

std::vector<ParamRegistration> InterfaceRegistration::paramsOf(const QString &methodName) const {
    std::vector<ParamRegistration> result;
    for (const ParamRegistration &p : params)
        if (p.methodName == methodName) result.push_back(p);
    return result;
}

// Takes no lock itself: the caller must hold m_lock and use the pointer only while holding it, as
// a later registration may move the entries.
InterfaceRegistration *TInvokableClassRegistry::find(const QString &unit, const InterfaceInfo &info) {
    for (InterfaceRegistration &r : m_ports)
        if (r.info == &info && r.unit == unit) return &r;
    return nullptr;
}

void TInvokableClassRegistry::RegisterInterface(const QString &Unit, const InterfaceInfo &Info,
                                                const QString &Namespace, const QString &WSDLEncoding,
                                                const QString &Doc, const QString &ExtName) {
    std::lock_guard guard(m_lock);
    // The first registration wins; repeating it changes nothing.
    if (find(Unit, Info)) return;
    InterfaceRegistration r;
    r.unit = Unit;
    // Only the address is kept, so the description must outlive the registry's entry.
    r.info = &Info;
    r.nameSpace = Namespace;
    r.wsdlEncoding = WSDLEncoding;
    r.doc = Doc;
    r.extName = ExtName;
    m_ports.push_back(std::move(r));
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const QString &Unit, const InterfaceInfo &Info,
                                                        const QString &DefSOAPAction) {
    std::lock_guard guard(m_lock);
    // An interface not yet registered is passed over silently.
    if (InterfaceRegistration *r = find(Unit, Info)) r->defaultSOAPAction = DefSOAPAction;
}

void TInvokableClassRegistry::RegisterInvokeOptions(const QString &Unit, const InterfaceInfo &Info,
                                                    TIntfInvokeOption InvokeOption) {
    std::lock_guard guard(m_lock);
    if (InterfaceRegistration *r = find(Unit, Info)) r->registeredOptions.insert(InvokeOption);
}

void TInvokableClassRegistry::RegisterMethodInfo(const QString &Unit, const InterfaceInfo &Info,
                                                 const QString &InternalName, const QString &ExternalName,
                                                 const QString &ReturnName, unsigned XMLOptions) {
    std::lock_guard guard(m_lock);
    InterfaceRegistration *r = find(Unit, Info);
    // A method is entered once per interface, by internal name; a second call does not replace its
    // external or return name.
    if (!r || r->method(InternalName)) return;
    r->methods.push_back({InternalName, ExternalName, ReturnName, XMLOptions});
}

void TInvokableClassRegistry::RegisterParamInfo(const QString &Unit, const InterfaceInfo &Info,
                                                const QString &MethodName, const QString &InternalParamName,
                                                const QString &ExternalParamName, const QString &Namespace,
                                                unsigned XMLOptions) {
    std::lock_guard guard(m_lock);
    InterfaceRegistration *r = find(Unit, Info);
    if (!r) return;
    // The same parameter name may occur in several methods, so a duplicate is one where both
    // method and parameter match.
    for (const ParamRegistration &p : r->params)
        if (p.methodName == MethodName && p.internalParamName == InternalParamName) return;
    r->params.push_back({MethodName, InternalParamName, ExternalParamName, Namespace, XMLOptions});
}

// Returns a copy, which stays valid after the lock is released. An empty unit matches any, and the
// earliest registration of the interface is then taken.
std::optional<InterfaceRegistration> TInvokableClassRegistry::lookup(const InterfaceInfo &info,
                                                                     const QString &unit) const {
    std::lock_guard guard(m_lock);
    for (const InterfaceRegistration &r : m_ports)
        if (r.info == &info && (unit.isEmpty() || r.unit == unit)) return r;
    return std::nullopt;
}

std::vector<InterfaceRegistration> TInvokableClassRegistry::registrations() const {
    std::lock_guard guard(m_lock);
    return m_ports;
}

// Built at the first call, so code that registers during static initialization finds it ready.
TInvokableClassRegistry &InvRegistry() {
    static TInvokableClassRegistry registry;
    return registry;
}

} // namespace kf::soap

/*
 * Stores type and item-name registrations in two lists and answers lookups by scanning them. Type
 * lookups return the earliest match in registration order. Descriptions are kept as pointers and
 * compared by address, so they must outlive their entries. Results are copies, which stay usable
 * after the lock is released.
 */
#include "platform/soap/TypeRegistry.h"
#include "platform/soap/AttributeText.h"

namespace kf::soap {

namespace {

// The caller must hold the lock. An entry is a repeat when description, unit and name agree, so a
// different URI alone adds nothing, while a new name does.
void addType(std::vector<TypeRegistration> &types, TypeRegistration entry) {
    for (const TypeRegistration &t : types)
        if (t.info == entry.info && t.unit == entry.unit && t.name == entry.name) return;
    types.push_back(std::move(entry));
}

} // namespace

void TRemotableTypeRegistry::RegisterXSClass(const QString &Unit, const ClassInfo &AClass, const QString &URI,
                                             const QString &Name, const QString &ExtName, bool IsScalar,
                                             TObjMultiOptions MultiRefOpt) {
    std::lock_guard guard(m_lock);
    addType(m_types, {Unit, &AClass, URI, Name, ExtName, IsScalar, MultiRefOpt});
}

void TRemotableTypeRegistry::RegisterXSInfo(const QString &Unit, const TypeInfo &Info, const QString &URI,
                                            const QString &Name, const QString &ExtName) {
    std::lock_guard guard(m_lock);
    addType(m_types, {Unit, &Info, URI, Name, ExtName, false, ocDefault});
}

void TRemotableTypeRegistry::RegisterExternalPropName(const QString &Unit, const ClassInfo &Info,
                                                      const QString &InternalName, const QString &ExternalName) {
    std::lock_guard guard(m_lock);
    if (!holds(Unit, Info)) return;
    // The first external name for a property stays; a later, different one from the same unit is
    // dropped.
    for (const ItemNameRegistration &r : m_items)
        if (r.unit == Unit && r.info == &Info && r.internalName == InternalName) return;
    m_items.push_back({Unit, &Info, InternalName, ExternalName});
}

// Takes no lock itself: std::mutex is not recursive and RegisterExternalPropName already holds it.
bool TRemotableTypeRegistry::holds(const QString &unit, const TypeInfo &info) const {
    for (const TypeRegistration &t : m_types)
        if (t.info == &info && t.unit == unit) return true;
    return false;
}

std::optional<TypeRegistration> TRemotableTypeRegistry::lookup(const TypeInfo &info, const QString &unit) const {
    std::lock_guard guard(m_lock);
    for (const TypeRegistration &t : m_types)
        if (t.info == &info && (unit.isEmpty() || t.unit == unit)) return t;
    return std::nullopt;
}

std::optional<TypeRegistration> TRemotableTypeRegistry::lookup(const QString &uri, const QString &xmlName) const {
    std::lock_guard guard(m_lock);
    // A type with an external name is found under that one, not under its plain name.
    for (const TypeRegistration &t : m_types)
        if (t.uri == uri && t.xmlName() == xmlName) return t;
    return std::nullopt;
}

QString TRemotableTypeRegistry::itemName(const ClassInfo &info, const QString &property) const {
    std::lock_guard guard(m_lock);
    // Starts at the class itself and climbs, so a derived class's item name beats its base's,
    // whichever was registered first.
    for (const ClassInfo *c = &info; c; c = c->parent)
        for (const ItemNameRegistration &r : m_items)
            if (r.info == c && r.internalName == property)
                return AttributeValue(r.externalName, QStringLiteral("ArrayItemName"));
    return {};
}

std::vector<TypeRegistration> TRemotableTypeRegistry::registrations() const {
    std::lock_guard guard(m_lock);
    return m_types;
}

std::vector<ItemNameRegistration> TRemotableTypeRegistry::itemNames() const {
    std::lock_guard guard(m_lock);
    return m_items;
}

TRemotableTypeRegistry &RemClassRegistry() {
    // Built on the first call, so registrations made during static initialisation of other units
    // find it ready.
    static TRemotableTypeRegistry registry;
    return registry;
}

} // namespace kf::soap

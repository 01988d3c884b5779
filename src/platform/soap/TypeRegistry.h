#pragma once
// The remotable type registry: which namespace and XML name each class, enumeration and array type
// travels under, and the item names of array elements. Every registration records the unit that made
// it; a type is its description together with that unit. Each operation holds the registry's lock.

#include "platform/soap/TypeInfo.h"

#include <QString>
#include <mutex>
#include <optional>
#include <vector>

namespace kf::soap {

enum TObjMultiOptions { ocDefault, ocMultiRef, ocNoMultiRef };

struct TypeRegistration {
    QString unit;
    const TypeInfo *info = nullptr;
    QString uri;
    QString name;
    QString extName; // empty when the XML name is the name
    bool isScalar = false;
    TObjMultiOptions multiRef = ocDefault;

    QString xmlName() const { return extName.isEmpty() ? name : extName; }
};

struct ItemNameRegistration {
    QString unit;
    const ClassInfo *info = nullptr;
    QString internalName;
    QString externalName; // attribute text
};

class TRemotableTypeRegistry {
public:
    // A second registration of one type (description and unit) under one name is ignored.
    void RegisterXSClass(const QString &Unit, const ClassInfo &AClass, const QString &URI, const QString &Name,
                         const QString &ExtName = {}, bool IsScalar = false, TObjMultiOptions MultiRefOpt = ocDefault);
    void RegisterXSInfo(const QString &Unit, const TypeInfo &Info, const QString &URI, const QString &Name,
                        const QString &ExtName = {});
    // Ignored for a class that the unit has not registered.
    void RegisterExternalPropName(const QString &Unit, const ClassInfo &Info, const QString &InternalName,
                                  const QString &ExternalName);

    // The namespace and XML name of a type, from its first registration (of Unit, when one is given).
    std::optional<TypeRegistration> lookup(const TypeInfo &info, const QString &unit = {}) const;
    // The first class or type registered under the pair.
    std::optional<TypeRegistration> lookup(const QString &uri, const QString &xmlName) const;
    // The item name of an array element, inherited by derived and element classes; empty when none.
    QString itemName(const ClassInfo &info, const QString &property) const;

    std::vector<TypeRegistration> registrations() const;
    std::vector<ItemNameRegistration> itemNames() const;

private:
    bool holds(const QString &unit, const TypeInfo &info) const;

    mutable std::mutex m_lock;
    std::vector<TypeRegistration> m_types;
    std::vector<ItemNameRegistration> m_items;
};

// The process-wide registry, filled when the library loads; nothing is ever removed from it.
TRemotableTypeRegistry &RemClassRegistry();

} // namespace kf::soap

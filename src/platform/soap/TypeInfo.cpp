/*
 * Answers questions about the type descriptions: enumeration texts, ownership of element values,
 * and the properties a class gathers along its parent chain. Ordinals are positions in the member
 * list. Classes are compared by address, so a class needs a single description object.
 */
#include "platform/soap/TypeInfo.h"

namespace kf::soap {

QString EnumInfo::wireText(int ordinal) const {
    if (ordinal < 0 || ordinal >= count()) return {};
    return QString::fromUtf8(members[std::size_t(ordinal)].wireText);
}

int EnumInfo::ordinalOf(QStringView text) const {
    for (int i = 0; i < count(); ++i)
        if (text == QString::fromUtf8(members[std::size_t(i)].wireText)) return i;
    return -1;
}

bool PropertyInfo::isOwned() const {
    switch (kind) {
    case ValueKind::Decimal:
    case ValueKind::DateTime:
    case ValueKind::Object: return true;
    // An array without a description counts as not owned; the cast needs the type of an Array
    // property to point to an ArrayInfo.
    case ValueKind::Array: return type && static_cast<const ArrayInfo *>(type)->ownsItems();
    default: return false;
    }
}

std::vector<const PropertyInfo *> ClassInfo::properties() const {
    std::vector<const PropertyInfo *> all = parent ? parent->properties() : std::vector<const PropertyInfo *>{};
    for (const PropertyInfo &p : ownProperties) all.push_back(&p);
    return all;
}

const PropertyInfo *ClassInfo::property(QStringView propertyName) const {
    // Base properties come first, so a base's name wins over the same name in a derived class.
    for (const PropertyInfo *p : properties())
        if (propertyName == QLatin1StringView(p->name)) return p;
    return nullptr;
}

bool ClassInfo::inheritsFrom(const ClassInfo &other) const {
    for (const ClassInfo *c = this; c; c = c->parent)
        if (c == &other) return true;
    return false;
}

bool ClassInfo::ownsObjects() const {
    for (const PropertyInfo *p : properties())
        if (p->isOwned()) return true;
    return false;
}

} // namespace kf::soap

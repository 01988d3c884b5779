#pragma once
// Run-time descriptions of the remotable classes, enumerations and array types: what the type
// registry and the serializer that reads the registry know of a type.

#include <QString>
#include <QStringView>
#include <memory>
#include <span>
#include <vector>

namespace kf::soap {

class TRemotable;

// Element flags, as the flag value of an element property (1 optional, 4 nillable, 5 both, 0 required;
// 0x80 an element written as a reference to the global element of its name).
enum ElementFlag : unsigned {
    efOptional = 0x01,
    efUnbounded = 0x02,
    efNillable = 0x04,
    efUnqualified = 0x08,
    efReference = 0x80,
};

// What an element holds.
enum class ValueKind {
    String,
    WideString,
    Integer,
    SmallInt,
    Byte,
    Int64,
    Double,
    Boolean,
    Decimal,  // owned TXSDecimal
    DateTime, // owned TXSDateTime
    Variant,  // anyType
    Enumeration,
    Object, // owned remotable object
    Array,
    XMLDocument, // counted reference to a shared document (IXMLDocument)
};

enum class TypeKind { Class, Enumeration, Array, Text };

struct TypeInfo {
    TypeKind kind;
    const char *name; // the client name
};

struct EnumMember {
    const char *identifier;
    const char *wireText; // UTF-8; differs from the identifier only where that cannot be an identifier
};

struct EnumInfo : TypeInfo {
    std::span<const EnumMember> members;

    int count() const { return int(members.size()); }
    // The text an element of this type carries for the member; empty for an ordinal out of range.
    QString wireText(int ordinal) const;
    // The member whose wire text this is, or -1.
    int ordinalOf(QStringView wireText) const;
};

struct ArrayInfo : TypeInfo {
    ValueKind itemKind;        // Object, Enumeration, String, Integer or Variant
    const char *itemTypeName;  // client name of the item type ("Pedido7", "DiaSemana", "string")
    const char *itemXmlName;   // XML name of the item type, also the item element's name
    const char *itemNamespace; // namespace path of the item type; empty for the built-in ones

    bool ownsItems() const { return itemKind == ValueKind::Object; }
};

// A text type of its own (a restriction of string or WideString), registered as an XML type.
struct TextInfo : TypeInfo {
    ValueKind underlying; // String or WideString
};

struct ClassInfo;

struct PropertyInfo {
    const char *name;
    ValueKind kind;
    const char *typeName;              // client type name: "string", "Integer", "TXSDecimal", "Endereco2", ...
    const TypeInfo *type;              // description of an enumeration or array type; nullptr otherwise
    const ClassInfo *(*objectClass)(); // class of an object element; nullptr otherwise
    unsigned flags;
    const char *itemName; // array elements only
    bool (*stored)(const TRemotable &);

    bool isOptional() const { return flags & efOptional; }
    // An element whose value this object frees with itself.
    bool isOwned() const;
};

struct ClassInfo : TypeInfo {
    // A derived contract's base, or an element class's type class; nullptr under TRemotable.
    const ClassInfo *parent;
    bool isElementClass;
    std::span<const PropertyInfo> ownProperties;
    std::unique_ptr<TRemotable> (*create)();

    // Every element property, the base's first.
    std::vector<const PropertyInfo *> properties() const;
    const PropertyInfo *property(QStringView propertyName) const;
    bool inheritsFrom(const ClassInfo &other) const;
    // True when some element of this class or its bases holds objects it frees.
    bool ownsObjects() const;
};

} // namespace kf::soap
